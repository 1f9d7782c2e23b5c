// The print page.
#include "pages/output/printpage.h"

#include "core/qvxscan.h"
#include "pages/pagepicture.h"
#include "qvxscan/wscaninterface.h"

namespace
{
// The values are matched to PrinterPanelIds by position, so their order must follow its fields.
// The closing 0 makes ReadPrinterInfo leave the OK button out.
constexpr PrinterPanelIds kPageIds{IDC_PRINT_LIST,    IDC_PRINT_NAME,   IDC_PRINT_PORT,       IDC_PRINT_STATUS,
                                   IDC_PRINT_COMMENT, IDC_PRINT_COPIES, IDC_PRINT_PROPERTIES, 0};
}

IMPLEMENT_DYNCREATE(CPrintPage, CScanPropertyPage)

BEGIN_MESSAGE_MAP(CPrintPage, CScanPropertyPage)
    ON_BN_CLICKED(IDC_PRINT_PROPERTIES, OnProperties)
    ON_CBN_SELCHANGE(IDC_PRINT_LIST, OnPrinterChanged)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CPrintPage::CPrintPage() : CScanPropertyPage(IDD_PAGE_PRINT), m_Panel(kPageIds) {}

void CPrintPage::DoDataExchange(CDataExchange* pDX)
{
    CScanPropertyPage::DoDataExchange(pDX);
    m_Panel.Exchange(pDX);
}

BOOL CPrintPage::OnInitDialog()
{
    CScanPropertyPage::OnInitDialog();
    CScanController* controller = CScanController::Get();
    if (!controller)
        return TRUE;
    // List and copies box are set up before UpdatePrinterInfo, because that call reads both back
    // and writes them to the controller; run earlier, it would replace the stored choice with
    // whatever the bare controls show.
    FillPrinters(controller->m_Printer);
    m_Panel.InitCopies(*this, controller->m_Copies);
    UpdatePrinterInfo();
    return TRUE;
}

void CPrintPage::UpdatePrinterInfo()
{
    CScanController* controller = CScanController::Get();
    // This fills m_PrinterText, which the lines below hand to the controller.
    const BOOL chosen = m_Panel.ReadPrinterInfo(*this);
    if (controller)
    {
        if (!chosen)
        {
            controller->SetPrinter(CString());
            controller->SetCopies(1);
        }
        if (!m_Panel.m_PrinterText.IsEmpty())
            controller->SetPrinter(m_Panel.m_PrinterText);
        controller->SetCopies(m_Panel.GetCopiesValue(*this));
    }
    // Comes last, as it copies the texts just read into the controls.
    UpdateData(FALSE);
}

void CPrintPage::OnPrinterChanged()
{
    // The texts fetched here are replaced at once by UpdatePrinterInfo, which goes by the list's
    // new selection.
    UpdateData(TRUE);
    UpdatePrinterInfo();
}

void CPrintPage::OnProperties()
{
    CScanController* controller = CScanController::Get();
    if (!controller || !controller->m_pInterface || !controller->m_pInterface->m_pWizard)
        return;
    WScanWizard* wizard = controller->m_pInterface->m_pWizard;
    // The copies go to the controller before the set-up dialog opens, since typing in the box does
    // not by itself update it. The printer needs no such step: UpdatePrinterInfo passed it on when
    // it was selected.
    controller->SetCopies(m_Panel.GetCopiesValue(*this));
    wizard->PrinterSetup(this);
    // The dialog may have changed the copies, so its figure goes both to the box and to the
    // controller to keep the two equal.
    const int copies = wizard->GetCopies();
    m_Panel.SetCopiesValue(*this, copies);
    controller->SetCopies(copies);
}

LRESULT CPrintPage::OnWizardNext()
{
    CScanController* controller = CScanController::Get();
    const CPrinterPanel::Verdict verdict = m_Panel.CheckChoice();
    if (verdict == CPrinterPanel::PRINTER_ACCEPTED)
    {
        if (controller)
        {
            // Printer and copies are handed over once more before the base class moves on, which
            // catches copies typed since the last selection.
            controller->SetPrinter(m_Panel.m_PrinterText);
            controller->SetCopies(m_Panel.GetCopiesValue(*this));
        }
        return CScanPropertyPage::OnWizardNext();
    }
    m_Panel.ExplainAndOfferAnother(*this, verdict);
    // The refilled list may have another selection, so texts and controller are brought in line
    // with it; the -1 then keeps the wizard on this page.
    UpdatePrinterInfo();
    return -1;
}

void CPrintPage::OnPaint()
{
    // The paint DC must be created even if nothing is drawn, as it validates the window; otherwise
    // WM_PAINT would keep coming.
    CPaintDC dc(this);
    DrawPagePicture(this, dc, IDC_PRINT_PICTURE, IDB_PRINT_PICTURE);
}
