// The text dialog of the about box: the notices or the agreement of the product file in a read-only
// edit, which the user can print.
#pragma once
#include <classlib/classlib.h>

class WCopyrightsDlg : public CDialog
{
    DECLARE_DYNAMIC(WCopyrightsDlg)
public:
    // A null caption keeps the template's.
    WCopyrightsDlg(const CString& text, const char* caption, CWnd* parent);

    BOOL OnInitDialog() override;

    CString m_strText;
    CFont m_Font;
    const char* m_pszCaption;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnPrint();
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()
};
