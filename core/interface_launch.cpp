// Starting and ending a wizard run for the host: the controller and the sheet are made, the owner
// window disabled for a modal run, and everything freed again by ShutdownWizard.
#include "core/qvxscan.h"
#include "foundation/rdlutils.h"
#include "pages/scnsheet.h"
#include "pages/welcpg.h"
#include "qvxscan/scanlib_types.h"
#include "qvxscan/wscaninterface.h"
#include "resources/resource.h"

namespace
{
// The four sheet cursors, in the order of CScanController::m_SheetCursors.
constexpr UINT kSheetCursorIds[SHEET_CURSOR_COUNT] = {IDC_CURSOR_ZOOM, IDC_CURSOR_PAN, IDC_CURSOR_MOVE,
                                                      IDC_CURSOR_CROSS};

// The windows a modal run disables, remembered so that they are enabled again however the run ends.
struct DisabledOwners
{
    HWND owner = nullptr;
    HWND top = nullptr;

    // As the class library's modal dialogs do: the first non-child ancestor, and the top-level window
    // above it when that differs and is enabled.
    void Disable(HWND given)
    {
        HWND top = nullptr;
        HWND safe = CWnd::GetSafeOwner_(given, &top);
        if (top && top != safe)
            this->top = top; // GetSafeOwner_ disabled it
        if (safe && IsWindowEnabled(safe))
        {
            EnableWindow(safe, FALSE);
            owner = safe;
        }
        HWND capture = GetCapture();
        if (capture)
            SendMessageA(capture, WM_CANCELMODE, 0, 0);
    }

    void Enable()
    {
        if (owner)
            EnableWindow(owner, TRUE);
        if (top)
            EnableWindow(top, TRUE);
        owner = nullptr;
        top = nullptr;
    }
};
} // namespace

HWND WScanInterface::LaunchWizard()
{
    // One run at a time: a second launch would lose the first run's controller.
    if (!QVX_CHECK(!m_pController))
        return nullptr;
    HWND owner = m_hwndOwner ? m_hwndOwner : GetDesktopWindow();

    m_pController = new CScanController(this);
    CScanController* controller = m_pController;
    controller->m_bStandalone = m_pWizard ? m_pWizard->IsStandalone() : 0;
    controller->m_pHostApp = m_pHostApp;
    controller->m_pHostDisplay = m_pHostApp ? m_pHostApp->display : nullptr;
    // Without its settings path, engine objects and filters the run cannot work: stop before any window.
    if (!controller->Startup())
        return nullptr;

    DisabledOwners disabled;
    if (m_hwndOwner)
        disabled.Disable(m_hwndOwner);

    HWND result = nullptr;
    auto* sheet = new CScanSheet(IDS_WIZARD_CAPTION, CWnd::FromHandle(owner), 0);
    controller->m_pSheet = sheet;
    controller->m_pMainWnd = sheet;
    HWND sheetWindow = sheet->GetSafeHwnd();
    if (!QVX_CHECK(sheetWindow))
    {
        disabled.Enable();
        return nullptr;
    }

    if (!controller->InitEngine(m_hwndOwner ? m_hwndOwner : sheetWindow))
    {
        CString text;
        CString caption;
        LoadResString(text, IDS_ENGINE_START_FAILED);
        LoadResString(caption, IDS_WIZARD_CAPTION);
        sheet->MessageBox(text, caption, MB_TOPMOST | MB_SETFOREGROUND | MB_ICONINFORMATION);
        disabled.Enable();
        return nullptr;
    }

    // The engine has listed the scanners: the welcome page shows them.
    if (auto* welcome = DYNAMIC_DOWNCAST(CWelcomePage, sheet->GetPage(PAGE_WELCOME)))
        welcome->FillSourceTree();
    else
        QVX_ASSERT(FALSE);

    HICON icon = LoadIconA(GetResourceInstance(), MAKEINTRESOURCEA(IDI_WIZARD));
    sheet->SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    for (int i = 0; i < SHEET_CURSOR_COUNT; ++i)
        controller->m_SheetCursors[i] = LoadCursorA(GetResourceInstance(), MAKEINTRESOURCEA(kSheetCursorIds[i]));

    if (m_hwndOwner)
        sheet->CenterWindow(CWnd::FromHandle(m_hwndOwner));
    sheet->SetWindowPos(nullptr, 0, 0, 0, 0,
                        SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_SHOWWINDOW);

    m_pSheetWnd = sheet;
    result = sheetWindow;

    if (m_hwndOwner)
    {
        // The host's ShutdownWizard may run inside this loop and delete the sheet, the controller and
        // even this object: after it returns only locals are used.
        sheet->RunModalLoop(MLF_NOIDLEMSG | MLF_SHOWONIDLE);
    }
    disabled.Enable();
    return result;
}

void WScanInterface::ShutdownWizard()
{
    if (!m_pController)
        return;
    CScanController* controller = m_pController;
    m_pController = nullptr;
    m_pSheetWnd = nullptr;
    controller->Shutdown();
    delete controller;
    if (m_hwndOwner)
        EnableWindow(m_hwndOwner, TRUE);
}
