// The scan fixture: a started controller on the virtual scanner, its hidden sheet, the dialog log and
// the user's hand.
#include "scan_fixture.h"

#include "foundation/rdlutils.h"
#include "hlvctl/flatlook.h"
#include "imaging/hostimaging.h"
#include "pages/scnsheet.h"
#include "pages/status/statusdlg.h"
#include "qvxscan/messages.h"
#include "resources/resource.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

using namespace qvxtest;

namespace acquiretest
{
namespace
{
// The hook and window procedures below receive no object pointer, so what they record goes through
// these globals.
std::vector<std::string> g_DialogLines;
std::set<HWND> g_Logged; // the dialogs logged, while they live
ProgressBar* g_pBar = nullptr;
WNDPROC g_BarProc = nullptr;

constexpr UINT kUserTick = 40;
constexpr DWORD kOwnPressDelay = 600; // the box answerer may press the scanner's Scan before us
constexpr char kScannerCaption[] = "Virtual Scanner";

// A null window gives an empty string, and text beyond 511 characters is cut. The result has
// passed through Flat, so whatever it is compared with must have single spaces as well.
std::string TextOf(HWND window)
{
    char text[512] = "";
    if (window)
        GetWindowTextA(window, text, sizeof text);
    return AcquireTest::Flat(text);
}

BOOL CALLBACK MatchScannerDialog(HWND window, LPARAM data)
{
    if (!IsWindowVisible(window) || TextOf(window) != kScannerCaption)
        return TRUE;
    *reinterpret_cast<HWND*>(data) = window;
    // FALSE ends the enumeration, so the first visible match is the one kept; the TRUE above moves
    // on to the next window.
    return FALSE;
}

// Looks only at top-level windows of the calling thread, and gives null while the dialog is not
// up.
HWND FindScannerDialog()
{
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), MatchScannerDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

// With QVX_ACQUIRE_SHOTS naming a folder (with a final backslash), a picture of the dialog as it is now.
void PictureStatus(CStatusDialog& status, const char* name)
{
    const char* folder = std::getenv("QVX_ACQUIRE_SHOTS");
    if (!folder)
        return;
    RedrawWindow(status.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
    Sleep(200); // the display shows what was drawn a moment later
    SaveWindowPicture(status.GetSafeHwnd(), (std::string(folder) + name).c_str());
}

// State of the user's hand on the scanner's dialog.
struct ScannerHand
{
    bool scan = true;
    DWORD firstSeen = 0;
    bool pressed = false;
} g_Hand;
} // namespace

// -1 means the scanner's dialog has not been seen yet; UseScannerDialog sets 0 or 1 at its first
// sight of it.
int AcquireTest::s_FlatLookDuringDialog = -1;

// ---- Dialog log ----

DialogLog::DialogLog() : m_hook(SetWindowsHookExA(WH_CBT, Watch, nullptr, GetCurrentThreadId())) {}

DialogLog::~DialogLog()
{
    if (m_hook)
        UnhookWindowsHookEx(m_hook);
}

// Swapping with an empty vector hands over the lines and clears the log in one step, so each line
// is reported once.
std::vector<std::string> DialogLog::Take()
{
    std::vector<std::string> lines;
    lines.swap(g_DialogLines);
    return lines;
}

// Logs a dialog at its first activation. Forgetting the handle on destruction matters because
// Windows can reuse it, and a new dialog with an old handle would otherwise go unlogged.
LRESULT CALLBACK DialogLog::Watch(int code, WPARAM wParam, LPARAM lParam)
{
    HWND window = reinterpret_cast<HWND>(wParam);
    // A dialog is activated again whenever another program's window took the activation for a moment.
    if (code == HCBT_DESTROYWND)
        g_Logged.erase(window);
    // Wine also tells of the window of another program that takes the activation from ours.
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (code == HCBT_ACTIVATE && process == GetCurrentProcessId() && g_Logged.insert(window).second)
    {
        // A window with neither control adds no line, though its handle is remembered.
        if (HWND question = GetDlgItem(window, IDC_QUESTION_TEXT))
            g_DialogLines.push_back("question: " + TextOf(question));
        else if (HWND detail = GetDlgItem(window, IDC_STATUS_DETAIL))
            g_DialogLines.push_back("status: " + TextOf(detail));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// ---- Progress bar ----

ProgressBar::ProgressBar()
{
    HWND window =
        CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    g_pBar = this;
    // The former procedure is kept because Proc passes every message on to it. With one global for
    // the bar and one for the procedure, only one ProgressBar can be in use at a time.
    g_BarProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Proc)));
    m_Window.Attach(window);
}

ProgressBar::~ProgressBar()
{
    // Detaching first leaves m_Window without a handle to a window that is about to go. Messages
    // sent during destruction still arrive in Proc, so g_pBar is cleared afterwards.
    HWND window = m_Window.Detach();
    DestroyWindow(window);
    g_pBar = nullptr;
}

LRESULT CALLBACK ProgressBar::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == PBM_SETPOS && g_pBar)
        g_pBar->positions.push_back(static_cast<int>(wParam));
    return CallWindowProcA(g_BarProc, window, message, wParam, lParam);
}

// ---- Fixture ----

void AcquireTest::SetUp()
{
    EngineTest::SetUp();
    // MFC is initialised once per process, while the rest of SetUp runs for each test.
    static BOOL started = FALSE;
    if (!started)
    {
        char commandLine[] = "";
        AfxWinInit(GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOWNORMAL);
        started = TRUE;
    }
    AfxSetResourceHandle(GetResourceInstance());
    m_pHostApp = CreateHostApp();
    m_info = ScanAppInfo{nullptr, 0, m_pHostApp};
    m_pInterface = std::make_unique<WScanInterface>(&m_host, &m_info);
    // Drops lines left from before this test, so that TearDown judges only its own dialogs.
    m_Dialogs.Take();
    s_FlatLookDuringDialog = -1;
}

void AcquireTest::TearDown()
{
    // The order matters: the timer stops before the controller its callbacks use goes away, the
    // controller goes before the interface it was given, and the host application, which m_info
    // points to, goes last. Only then is the context count compared with zero.
    StopUser();
    EndController();
    m_pInterface.reset();
    FreeHostApp(m_pHostApp);
    m_pHostApp = nullptr;
    EXPECT_EQ(GetHostImagingCounters().contexts, 0) << "host contexts leaked";
    for (const SeenBox& box : TakeMessageBoxes())
        ADD_FAILURE() << "unexpected message box \"" << box.caption << "\": " << box.text;
    // Questions a test did not take fail it; leftover status lines are accepted.
    for (const std::string& line : m_Dialogs.Take())
        if (line.rfind("question:", 0) == 0)
            ADD_FAILURE() << "unexpected " << line;
    EngineTest::TearDown();
}

CScanController& AcquireTest::StartController(int uiState, int adfState)
{
    // A test may call this again: the former controller is shut down before the configuration is
    // rewritten.
    EndController();
    WriteScanConfig(uiState, adfState);
    m_pController = std::make_unique<CScanController>(m_pInterface.get());
    CScanController& c = *m_pController;
    const std::string ini = Isolated().configDir + "ScanMgr.ini";
    c.m_Profile.SetPath(ini.c_str());
    EXPECT_EQ(c.CreateEngine(ini.c_str()), 1);
    c.m_Profile.ResetToDefaults();
    CScanSheet::ResetFeatureRows();
    c.m_pSheet = new CScanSheet(IDS_WIZARD_CAPTION, nullptr, 0);
    EXPECT_TRUE(c.m_pSheet->m_bConstructed);
    // Both members point to the same sheet, so EndController deletes it once and clears both.
    c.m_pMainWnd = c.m_pSheet;
    EXPECT_TRUE(c.InitEngine(s_Parent));
    c.m_UIState = uiState;
    c.m_ScanMode = SCANMODE_PREVIEW;
    c.SetPreviewArea(8.5, 11.7);
    return c;
}

void AcquireTest::EndController()
{
    if (!m_pController)
        return;
    CScanController& c = *m_pController;
    EXPECT_EQ(c.m_pStatusDialog, nullptr) << "the status dialog was left open";
    c.m_pProgressCtrl = nullptr;
    if (c.m_pSheet)
    {
        // The sheet object exists from StartController on, but its window may never have been
        // created.
        if (c.m_pSheet->GetSafeHwnd())
            c.m_pSheet->DestroyWindow();
        delete c.m_pSheet;
        c.m_pSheet = nullptr;
        c.m_pMainWnd = nullptr;
    }
    c.Shutdown();
    m_pController.reset();
    CScanSheet::ResetFeatureRows();
}

// Removes at most one posted message, so a second call tells whether it was posted twice. Needs a
// started controller.
bool AcquireTest::TakeAllScansDone()
{
    MSG message;
    HWND sheet = m_pController->m_pSheet->GetSafeHwnd();
    return PeekMessageA(&message, sheet, g_msgAllScansDone, g_msgAllScansDone, PM_REMOVE) != 0;
}

std::vector<SeenBox> AcquireTest::TakeMessageBoxes()
{
    // Message boxes carry their text in control 0xFFFF; the wizard's dialogs and the sheet do not.
    std::vector<SeenBox> boxes;
    for (const SeenBox& box : TakeBoxes())
        if (!box.text.empty() && box.caption != kScannerCaption)
            boxes.push_back(box);
    return boxes;
}

// Runs of blanks become one space and leading ones vanish, but a trailing one stays: " Scan\r\n
// now " becomes "Scan now ".
std::string AcquireTest::Flat(const std::string& text)
{
    std::string flat;
    for (char ch : text)
    {
        const bool blank = ch == ' ' || ch == '\r' || ch == '\n';
        if (!blank)
            flat += ch;
        else if (!flat.empty() && flat.back() != ' ')
            flat += ' ';
    }
    return flat;
}

std::string AcquireTest::StringOf(UINT id)
{
    CString text;
    LoadResString(text, id);
    return static_cast<const char*>(text);
}

void AcquireTest::StopUser()
{
    if (m_UserTimer)
        KillTimer(nullptr, m_UserTimer);
    m_UserTimer = 0;
}

void AcquireTest::CancelOnceTheScanRuns()
{
    StopUser();
    m_UserTimer = SetTimer(nullptr, 0, kUserTick, PressCancel);
}

void CALLBACK AcquireTest::PressCancel(HWND, UINT, UINT_PTR id, DWORD)
{
    // The timer has no window, so this runs when a message loop on this thread dispatches it, and
    // there may be no controller or dialog yet. A status beginning "0 " waits for a later tick;
    // one beginning "10" goes on.
    CScanController* c = CScanController::Get();
    CStatusDialog* status = c ? c->m_pStatusDialog : nullptr;
    // Once the scan has got somewhere.
    if (!status || !status->GetSafeHwnd() || !IsWindowVisible(status->GetSafeHwnd()) ||
        status->m_Status.Left(2) == "0 ")
        return;
    PictureStatus(*status, "status_scanning.bmp");
    // SendMessage returns after the dialog has handled Cancel, so the second picture shows its
    // response. Killing the timer makes this a single press.
    status->SendMessage(WM_COMMAND, IDCANCEL);
    PictureStatus(*status, "status_cancelling.bmp");
    KillTimer(nullptr, id);
}

void AcquireTest::ScanInTheScannerDialog(bool scan)
{
    StopUser();
    g_Hand = ScannerHand{};
    g_Hand.scan = scan;
    m_UserTimer = SetTimer(nullptr, 0, kUserTick, UseScannerDialog);
}

void CALLBACK AcquireTest::UseScannerDialog(HWND, UINT, UINT_PTR, DWORD)
{
    HWND dialog = FindScannerDialog();
    CScanController* c = CScanController::Get();
    if (!dialog || !c)
        return;
    // Zero stands for not seen yet, so the time and the flat look are taken on the first tick that
    // finds the dialog.
    if (!g_Hand.firstSeen)
    {
        g_Hand.firstSeen = GetTickCount();
        s_FlatLookDuringDialog = IsFlatLookEnabled() ? 1 : 0;
    }
    const bool scanned = c->m_ExpertCount > 0;
    if (!g_Hand.scan || scanned)
    {
        // Posted rather than sent, so the callback returns before the dialog acts on it. It is
        // repeated on each tick while the dialog remains visible.
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return;
    }
    // First seen at tick 1000, the press comes on the first timer call after 1600. The unsigned
    // difference stays right when the tick count wraps, and pressed limits it to one.
    if (!g_Hand.pressed && GetTickCount() - g_Hand.firstSeen > kOwnPressDelay)
    {
        g_Hand.pressed = true;
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    }
}

} // namespace acquiretest
