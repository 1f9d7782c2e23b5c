// The properties of a saved setting: a modal dialog with a read-only two-column list of the settings the
// next scan would use (label and value) under a title line that names the setting. It reads the
// controller's current values when it opens and changes nothing.
#pragma once

#include <classlib/classlib.h>

struct SettingPropertyRow
{
    CString label;
    CString value;
};

class CSettingProperties : public CDialog
{
public:
    static constexpr int ROW_COUNT = 12;

    // settingName: the text of the combo entry the properties are shown for.
    CSettingProperties(const char* settingName, CWnd* pParent = nullptr);
    ~CSettingProperties() override;

    BOOL OnInitDialog() override;
    // Computes the twelve rows from the controller (also done by OnInitDialog).
    void FillRows();

    SettingPropertyRow m_Rows[ROW_COUNT];
    int m_LabelWidth = 0;
    int m_ValueWidth = 0;
    CString m_SettingText;
    CString m_DestinationText;
    CString m_EffectText;
    CString m_ShownName;
    CListCtrl m_PropertyList;
    CString m_HeaderText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Inserts the two columns and the rows; FALSE when an insertion failed.
    BOOL InsertRows();
    void FitColumns();
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    DECLARE_MESSAGE_MAP()
};
