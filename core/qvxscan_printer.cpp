// The controller's printer: the default one, the one that suits a destination kind, and the printer and
// copies handed to the host.
#include "core/printerchoice.h"
#include "core/qvxscan.h"
#include "foundation/rdlutils.h"
#include "pages/scnsheet.h"
#include "qvxscan/wscaninterface.h"
#include "resource.h"

namespace
{
void ShowPrinterMessage(UINT textId)
{
    // Either the controller or its sheet may be absent. The box then has no owner window, and
    // MB_TOPMOST keeps it in view.
    CScanController* controller = CScanController::Get();
    CString text;
    CString caption;
    LoadResString(text, textId);
    LoadResString(caption, IDS_WIZARD_CAPTION);
    HWND owner = controller && controller->m_pSheet ? controller->m_pSheet->GetSafeHwnd() : nullptr;
    ::MessageBoxA(owner, text, caption, MB_TOPMOST | MB_SETFOREGROUND | MB_ICONINFORMATION);
}
} // namespace

BOOL FindPrinter(CString& printer, int kind, BOOL showMessages)
{
    CSystemPrinterProfile profile;
    switch (SearchPrinter(profile, printer, kind, !showMessages))
    {
    case PRINTER_FOUND:
        return TRUE;
    case PRINTER_NONE_INSTALLED:
        if (showMessages)
            ShowPrinterMessage(IDS_NO_PRINTER);
        return FALSE;
    case PRINTER_NONE_SUITABLE:
        ShowPrinterMessage(IDS_NO_SUITABLE_PRINTER);
        return FALSE;
    }
    return FALSE;
}

// A colour printer suits any job. A monochrome one is accepted only while the controller's process
// is PRINT_MONOCHROME, and without a controller it is refused.
BOOL IsPrinterUsable(const CString& printer)
{
    CScanController* controller = CScanController::Get();
    switch (GetPrinterColorMode(printer))
    {
    case PRINTER_MONOCHROME:
        return controller && controller->m_ScanProcess == PRINT_MONOCHROME;
    case PRINTER_COLOR:
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CScanController::GetDefaultPrinter(CString& printer)
{
    CSystemPrinterProfile profile;
    return GetDefaultPrinterFrom(profile, printer);
}

BOOL CScanController::SelectPrinterByKind(int kind)
{
    // Other kinds put no demand on the printer, so the current one stays and the answer is TRUE.
    if (kind != PRINT_COLOR && kind != PRINT_MONOCHROME)
        return TRUE;
    // The search works on a copy, so m_Printer keeps its value when nothing is found.
    CString printer = m_Printer;
    if (!FindPrinter(printer, kind, TRUE))
        return FALSE;
    SetPrinter(printer);
    return TRUE;
}

void CScanController::SetPrinter(const CString& printer)
{
    if (!m_bStandalone)
        return;
    if (!QVX_CHECK(m_pInterface) || !QVX_CHECK(m_pInterface->m_pWizard))
        return;
    // The host gets the name without its port, while m_Printer keeps the full name. Both are set
    // after the checks, so a failed check changes neither.
    m_pInterface->m_pWizard->SetPrinter(PrinterWithoutPort(printer));
    m_Printer = printer;
}

void CScanController::SetCopies(int copies)
{
    // The count is kept even when there is no wizard to tell. Unlike SetPrinter, this works in
    // both modes.
    m_Copies = copies;
    if (m_pInterface && m_pInterface->m_pWizard)
        m_pInterface->m_pWizard->SetCopies(copies);
}
