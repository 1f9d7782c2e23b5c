// The numeric box's properties dialog: the value to edit, and the range and arrow step shown in the box's
// unit. Changes the box only on OK.
#pragma once
#include "uilib/numbox/numboxparts.h"
#include "uilib/propsht/propsht.h"

class WNumboxPropDlg : public WProdDialog
{
    DECLARE_DYNAMIC(WNumboxPropDlg)
public:
    WNumboxPropDlg();
    BOOL SetBox(WNumbox* box);
    double GetDialogValue() const { return m_dValue; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnValueKillFocus();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    CStatic m_minimum;
    CStatic m_maximum;
    CStatic m_increment;
    WNbxBaseEdit m_value;
    CString m_unitCaptions[4];
    WNumbox* m_pBox;
    double m_dValue;
    double m_dIncrement;
    int m_nUnit;
};
