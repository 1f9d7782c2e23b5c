/*
 * Runs the wizard from the host's main window and answers its callbacks. The Scan command creates
 * the interface object and launches the wizard; the run ends when the terminate message arrives,
 * when the launch fails or when the window is destroyed. All three go through EndRun, and a set
 * m_pInterface is the one sign that a run is active. The chosen printer and the number of copies
 * live in the window and so carry over from one run to the next.
 */
#include "hostwindow.h"

#include "hostids.h"
#include "hostprint.h"
#include "hosttrace.h"

#include "qvxscan/messages.h"
#include "qvxscan/scanlib_table.h"
#include "qvxscan/wscaninterface.h"

#include <commdlg.h>

BEGIN_MESSAGE_MAP(CHostWindow, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_COMMAND(ID_HOST_SCAN, OnScan)
    ON_COMMAND(ID_HOST_PRINTER_SETUP, OnPrinterSetupCommand)
    ON_COMMAND(ID_HOST_EXIT, OnExit)
    ON_REGISTERED_MESSAGE(g_msgTerminateHalvoSCAN, OnTerminateWizard)
END_MESSAGE_MAP()

CHostWindow::CHostWindow(const HostOptions& options, const ScanLibTable& table, ScanLibHostApp* hostApp)
    : m_options(options), m_table(table), m_pHostApp(hostApp)
{
}

CHostWindow::~CHostWindow() = default;

BOOL CHostWindow::CreateHostWindow()
{
    CString title;
    title.LoadString(m_options.hosted ? IDS_HOST_TITLE_HOSTED : IDS_HOST_TITLE);
    HINSTANCE instance = AfxGetInstanceHandle();
    // GDI takes a system colour in place of a brush handle only as its index plus one.
    LPCTSTR windowClass =
        AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
                            ::LoadIcon(instance, MAKEINTRESOURCE(IDI_HOST)));
    HMENU menu = ::LoadMenu(instance, MAKEINTRESOURCE(IDR_HOST_MENU));
    return CreateEx(0, windowClass, title, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT, 640,
                    420, nullptr, menu);
}

int CHostWindow::OnCreate(LPCREATESTRUCT create)
{
    if (CWnd::OnCreate(create) == -1)
        return -1;
    // The size is a placeholder until OnSize fits the list to the window. Answering -1 from here
    // makes the creation of the window fail.
    if (!m_log.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_NOSEL, CRect(0, 0, 10, 10), this,
                      IDC_HOST_LOG))
        return -1;
    m_log.SetFont(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
    CString ready;
    ready.LoadString(IDS_HOST_READY);
    Log(ready);
    return 0;
}

void CHostWindow::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    // A size message can arrive while the list has no window yet.
    if (m_log.GetSafeHwnd())
        m_log.MoveWindow(0, 0, cx, cy);
}

void CHostWindow::OnDestroy()
{
    // The run is closed while this window's handle still exists, because a modal wizard has it as
    // its owner, and before the message loop is told to quit.
    EndRun();
    CWnd::OnDestroy();
    ::PostQuitMessage(0);
}

// Deleting the object here would make the application's unique_ptr free it a second time.
void CHostWindow::PostNcDestroy()
{
    // The application object owns this window object.
}

void CHostWindow::Log(const CString& line)
{
    // Lines logged before the list exists or after it is gone are dropped.
    if (!m_log.GetSafeHwnd())
        return;
    int index = m_log.AddString(line);
    // Scrolls the newest line into view.
    m_log.SetTopIndex(index);
}

void CHostWindow::OnPrinterSetupCommand()
{
    PrinterSetup(this);
}

void CHostWindow::OnExit()
{
    DestroyWindow();
}

void CHostWindow::OnScan()
{
    if (m_pInterface)
    {
        // One run at a time: bring the running wizard to the front instead.
        if (CWnd* sheet = m_pInterface->GetQvxScanWnd())
            sheet->SetForegroundWindow();
        return;
    }
    // Hosted, the wizard runs modally over this window, as inside another application, unless the host
    // was told to pass no owner; standalone it is a modeless window beside it.
    const bool modal = m_options.hosted && !m_options.modeless;
    HostTrace("launch", !m_options.hosted ? "standalone" : modal ? "hosted-modal" : "hosted-modeless");
    ScanAppInfo info{modal ? GetSafeHwnd() : nullptr, 0, m_pHostApp};
    // The member is set before the launch because a modal launch does not return until the sheet
    // closes; a Scan command handled in the meantime must find the run already marked as active.
    m_pInterface = std::make_unique<WScanInterface>(this, &info);
    // A modal launch returns when the sheet has closed; the run still ends with "TerminateHalvoSCAN".
    HWND sheet = m_pInterface->LaunchWizard();
    HostTrace("launched", sheet ? "1" : "0");
    if (!sheet)
    {
        // A run that did not start posts no "TerminateHalvoSCAN": end it here.
        EndRun();
    }
}

void CHostWindow::EndRun()
{
    // Makes a second call harmless, for example when the window is destroyed after the wizard has
    // already closed.
    if (!m_pInterface)
        return;
    // The wizard is shut down before its interface object is destroyed, and the counts are traced
    // last so that they show what the run left behind.
    m_pInterface->ShutdownWizard();
    m_pInterface.reset();
    HostTraceObjects("run-ended");
}

LRESULT CHostWindow::OnTerminateWizard(WPARAM, LPARAM)
{
    HostTrace("TerminateHalvoSCAN");
    EndRun();
    CString text;
    text.LoadString(IDS_HOST_WIZARD_CLOSED);
    Log(text);
    return 0;
}

void CHostWindow::OnNewImage(_rimage* image)
{
    CString text;
    // A null image is logged with the size 0 by 0.
    text.Format(IDS_HOST_NEW_IMAGE, image ? image->width : 0, image ? image->height : 0);
    Log(text);
    HostTrace("OnNewImage");
}

void CHostWindow::OnNewFile(CString path)
{
    m_files.emplace_back(static_cast<LPCTSTR>(path));
    HostTrace("OnNewFile", path);
    CString text;
    text.Format(IDS_HOST_NEW_FILE, static_cast<LPCTSTR>(path));
    Log(text);
}

// The run is ended in OnTerminateWizard, so there is nothing to release here.
void CHostWindow::OnWizardExit() {}

void CHostWindow::GetFullPathFilename(CString* path)
{
    // The path is empty in a standalone run, since only "--hosted" sets it.
    if (path)
        *path = m_options.outputPath.c_str();
}

int CHostWindow::IsStandalone()
{
    return m_options.hosted ? 0 : 1;
}

void CHostWindow::PrinterSetup(CWnd* parent)
{
    PRINTDLGA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = parent ? parent->GetSafeHwnd() : GetSafeHwnd();
    dialog.Flags = PD_PRINTSETUP | PD_RETURNDC;
    dialog.nCopies = static_cast<WORD>(m_copies);
    // Cancelling leaves the printer and the number of copies as they were.
    if (!PrintDlgA(&dialog))
        return;
    if (dialog.hDevNames)
    {
        auto* names = static_cast<DEVNAMES*>(::GlobalLock(dialog.hDevNames));
        if (names)
        {
            const char* base = reinterpret_cast<const char*>(names);
            // The three offsets count characters from the start of the structure. The result has
            // the form "name,driver,port", which the printing code cuts back to the name.
            m_printer.Format("%s,%s,%s", base + names->wDeviceOffset, base + names->wDriverOffset,
                             base + names->wOutputOffset);
            ::GlobalUnlock(dialog.hDevNames);
        }
        ::GlobalFree(dialog.hDevNames);
    }
    if (dialog.hDevMode)
    {
        auto* mode = static_cast<DEVMODEA*>(::GlobalLock(dialog.hDevMode));
        if (mode)
        {
            // The number of copies in the structure means something only when its flag is set.
            if (mode->dmFields & DM_COPIES)
                m_copies = mode->dmCopies;
            ::GlobalUnlock(dialog.hDevMode);
        }
        ::GlobalFree(dialog.hDevMode);
    }
    // PD_RETURNDC leaves a device context that the caller must delete.
    if (dialog.hDC)
        ::DeleteDC(dialog.hDC);
}

void CHostWindow::SetPrinter(CString printer)
{
    m_printer = printer;
}

void CHostWindow::SetCopies(int copies)
{
    // Zero and negative counts become one copy.
    m_copies = copies > 0 ? copies : 1;
}

int CHostWindow::GetCopies()
{
    return m_copies;
}

void CHostWindow::PrintImage(_rimage* image, int scanIndex, ScanLibHostApp*, HWND)
{
    if (!image)
        return;
    // The test switch: this print fails as if the printer had refused the job.
    const bool fail = ++m_prints == m_options.failPrint;
    // Prints are counted from 1, so a failPrint of 0 never matches. With "--fail print:2" the
    // second print fails and the third reaches the printer again.
    if (fail)
        HostTrace("fault", "print");
    bool printed = !fail && PrintHostImage(m_table, static_cast<LPCTSTR>(m_printer), *image, m_copies);
    CString text;
    // The scan index starts at 0 and is shown from 1.
    text.Format(printed ? IDS_HOST_PRINTED : IDS_HOST_PRINT_FAILED, scanIndex + 1, static_cast<LPCTSTR>(m_printer));
    Log(text);
}

void CHostWindow::GetPrinterResolution(int* dotsPerInch)
{
    // An empty m_printer asks the default printer, and 0 comes back when no device context can be
    // opened.
    if (dotsPerInch)
        *dotsPerInch = GetPrinterDotsPerInch(static_cast<LPCTSTR>(m_printer));
}
