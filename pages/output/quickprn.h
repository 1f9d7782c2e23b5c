// The quick print dialog of the quick page's summary: the same choice as the print page, kept in the
// dialog until OK.
#pragma once

#include "pages/output/printerpanel.h"

class CQuickPrintDlg : public CDialog
{
public:
    explicit CQuickPrintDlg(CWnd* pParent);

    BOOL OnInitDialog() override;

    BOOL FillPrinters(const CString& select) { return m_Panel.FillPrinters(*this, select); }
    void UpdatePrinterInfo();
    // After OK the chosen printer and copies; after a cancel the printer last selected (empty without any).
    CString GetPrinter() const { return m_Panel.m_PrinterText; }
    int GetCopies() const { return m_Copies; }

    int m_Copies = 1;
    CPrinterPanel m_Panel;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    afx_msg void OnProperties();
    afx_msg void OnPrinterChanged();
    DECLARE_MESSAGE_MAP()
};
