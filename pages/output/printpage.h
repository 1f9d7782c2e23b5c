// The print page: the printer and the number of copies of a scan that goes to a printer. Every change
// goes to the controller at once.
#pragma once

#include "pages/output/printerpanel.h"
#include "pages/scnprpg.h"

class CPrintPage : public CScanPropertyPage
{
    DECLARE_DYNCREATE(CPrintPage)
public:
    CPrintPage();

    BOOL OnInitDialog() override;
    LRESULT OnWizardNext() override;

    BOOL FillPrinters(const CString& select) { return m_Panel.FillPrinters(*this, select); }
    // Refreshes the texts and gives the controller the printer and copies shown.
    void UpdatePrinterInfo();

    CPrinterPanel m_Panel;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnProperties();
    afx_msg void OnPrinterChanged();
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};
