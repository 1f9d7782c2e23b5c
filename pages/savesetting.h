// The final page's dialog that stores the current values under a name, to be chosen again on the welcome
// page. The names the wizard keeps for its own sections, and the default setting's, are refused.
#pragma once

#include "pages/settings/menucombo.h"

#include <classlib/classlib.h>

class CSaveSettingDlg : public CDialog
{
public:
    explicit CSaveSettingDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The first of "Setting", "Setting1", "Setting2", ... that no entry of the combo starts with.
    CString ProposeName();

    CMenuComboBox m_NameCombo; // control 180: the saved settings, and the name typed
    CString m_Name;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg LRESULT OnHelp(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
