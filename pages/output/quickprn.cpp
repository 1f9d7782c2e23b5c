// The quick print dialog.
#include "pages/output/quickprn.h"

#include "core/qvxscan.h"
#include "qvxscan/wscaninterface.h"

namespace
{
// Filled by position, like the print page's ids, but with IDOK at the end, so ReadPrinterInfo
// disables OK while no printer is selected.
constexpr PrinterPanelIds kDialogIds{
    IDC_QUICKPRINT_LIST,    IDC_QUICKPRINT_NAME,   IDC_QUICKPRINT_PORT,       IDC_QUICKPRINT_STATUS,
    IDC_QUICKPRINT_COMMENT, IDC_QUICKPRINT_COPIES, IDC_QUICKPRINT_PROPERTIES, IDOK};
}

BEGIN_MESSAGE_MAP(CQuickPrintDlg, CDialog)
    ON_BN_CLICKED(IDC_QUICKPRINT_PROPERTIES, OnProperties)
    ON_CBN_SELCHANGE(IDC_QUICKPRINT_LIST, OnPrinterChanged)
END_MESSAGE_MAP()

CQuickPrintDlg::CQuickPrintDlg(CWnd* pParent) : CDialog(IDD_QUICK_PRINT, pParent), m_Panel(kDialogIds) {}

void CQuickPrintDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    m_Panel.Exchange(pDX);
}

BOOL CQuickPrintDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CScanController* controller = CScanController::Get();
    // Without a controller the empty text selects the first printer, and the copies start at 1.
    FillPrinters(controller ? controller->m_Printer : CString());
    m_Copies = controller ? controller->m_Copies : 1;
    m_Panel.InitCopies(*this, m_Copies);
    UpdatePrinterInfo();
    return TRUE;
}

void CQuickPrintDlg::UpdatePrinterInfo()
{
    // Unlike the print page's method of this name, this one leaves the controller alone; the
    // choice stays in m_Panel for the caller to fetch with GetPrinter.
    m_Panel.ReadPrinterInfo(*this);
    UpdateData(FALSE);
}

void CQuickPrintDlg::OnPrinterChanged()
{
    UpdateData(TRUE);
    UpdatePrinterInfo();
}

void CQuickPrintDlg::OnProperties()
{
    CScanController* controller = CScanController::Get();
    if (!controller || !controller->m_pInterface || !controller->m_pInterface->m_pWizard)
        return;
    WScanWizard* wizard = controller->m_pInterface->m_pWizard;
    // The host's set-up dialog works on the controller's printer: lend it the dialog's, then give it back.
    const CString kept = controller->m_Printer;
    // Copies and printer are both lent before the set-up dialog opens, so that it starts from what
    // this dialog shows.
    controller->SetCopies(m_Panel.GetCopiesValue(*this));
    controller->SetPrinter(m_Panel.m_PrinterText);
    wizard->PrinterSetup(this);
    // The figure is kept in m_Copies as well as in the box, as GetCopies answers from the member.
    m_Copies = wizard->GetCopies();
    controller->SetCopies(m_Copies);
    m_Panel.SetCopiesValue(*this, m_Copies);
    controller->SetPrinter(kept);
}

void CQuickPrintDlg::OnOK()
{
    const CPrinterPanel::Verdict verdict = m_Panel.CheckChoice();
    if (verdict == CPrinterPanel::PRINTER_ACCEPTED)
    {
        // The box is read before the dialog ends, while its window exists. Typed copies do not
        // reach m_Copies any earlier than this.
        m_Copies = m_Panel.GetCopiesValue(*this);
        EndDialog(IDOK);
        return;
    }
    m_Panel.ExplainAndOfferAnother(*this, verdict);
    // The dialog stays open after a refusal, and the texts have to follow the refilled list.
    UpdatePrinterInfo();
}
