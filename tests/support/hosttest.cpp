// The end-to-end fixture: a fresh configuration per test, the host's start and end, waiting for its
// windows, and catching what no one waited for.
#include "support/hosttest.h"

#include "host/app/hostids.h"
#include "resources/resource.h"

#include <commctrl.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace qvxtest
{
namespace
{
// A dialog that no one claims within this time is stray; younger ones may be what the test waits for next.
constexpr ULONGLONG kStrayAfterMilliseconds = 1500;

// When each dialog of the host was first seen, for the stray check.
std::map<HWND, ULONGLONG>& FirstSeen()
{
    // GoogleTest builds a new fixture object for each test, but this static map lives as long as
    // the process. SetUp clears it, because Windows reuses handle values and an entry left by an
    // earlier test would make a new dialog look old at once.
    static std::map<HWND, ULONGLONG> seen;
    return seen;
}

// Deletes the files that lie directly in the folder; sub-folders and what they hold stay. The
// folder must end with a backslash, since the pattern and the file names are simply appended. The
// file named by `keep` is spared, whatever its case.
void EmptyFolder(const std::string& folder, const std::string& keep = "")
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do
    {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && lstrcmpiA(found.cFileName, keep.c_str()) != 0)
            DeleteFileA((folder + found.cFileName).c_str());
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

// Loaded on first use and kept until the process ends. As a data file the library gives its
// strings without any of its code being run.
HINSTANCE WizardResources()
{
    static HINSTANCE resources =
        LoadLibraryExA((Isolated().buildBin + "scnintl.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    return resources;
}

// The wizard's sheet is the dialog with the wizard buttons.
bool IsSheet(HWND window)
{
    // GetDlgItem looks only at direct children, so this matches the sheet itself. The sheet has
    // the dialog class too, which is why the dialog searches below have to exclude it by this
    // test.
    return IsDialogWindow(window) && GetDlgItem(window, kNextButton) && GetDlgItem(window, kCloseButton);
}

// The status dialog comes and goes by itself while the wizard works.
bool IsStatusDialog(HWND window)
{
    constexpr int kStatusText = 322;
    constexpr int kStatusAnimation = 323;
    return GetDlgItem(window, kStatusText) && GetDlgItem(window, kStatusAnimation);
}

// Closes a dialog with the most harmless of its buttons.
void Dismiss(HWND dialog)
{
    // The order is the point: PressId fails for a button that is missing, hidden or disabled, and
    // the next id is tried. A Yes/No box has no Cancel, so it gets No; a plain message box gets
    // its OK last. The press is posted, so the dialog may still be there on return.
    for (int id : {IDCANCEL, IDNO, IDIGNORE, IDOK})
    {
        if (PressId(dialog, id))
            return;
    }
    PostMessageA(dialog, WM_CLOSE, 0, 0);
}

// "images=0 palettes=0 ...": every count is 0.
bool AllZero(const std::string& counts)
{
    std::istringstream words(counts);
    int fields = 0;
    // In "images=0 palettes=2" the first word leaves "0" and the second "2", which ends the loop
    // with false. A word without '=' is compared whole, because find answers npos and npos + 1 is
    // 0.
    for (std::string word; words >> word; ++fields)
    {
        if (word.substr(word.find('=') + 1) != "0")
            return false;
    }
    // A trace without any field proves nothing, so it does not count as all zero.
    return fields > 0;
}
} // namespace

void HostTest::SetUp()
{
    IsolatedTest::SetUp();
    const IsolatedSetup& setup = Isolated();
    m_program = setup.binDir + "halvoscan.exe";
    // A fatal failure here makes GoogleTest skip the test body but still run TearDown, which
    // therefore has to cope with a null m_host. An existing copy is overwritten.
    ASSERT_TRUE(CopyFileA((setup.buildBin + "halvoscan.exe").c_str(), m_program.c_str(), FALSE));
    // Each test starts with a configuration that no wizard run has touched: no settings and no scanner
    // profiles, so the virtual scanner is new and shows its own dialog.
    EmptyFolder(setup.configDir);
    // The call fails when the folder exists already, which is fine: the next line empties it
    // either way.
    CreateDirectoryA(OutputFolder().c_str(), nullptr);
    EmptyFolder(OutputFolder());
    WriteBytes(setup.iniPath, "[Config]\r\nDataDir=" + setup.root + "data\\\r\nProgramsDir=" + OutputFolder() +
                                  "\r\n[Debug]\r\nAssert=0\r\n3DLook=1\r\n");
    // Without this file StartHost passes an empty settings path, until the test writes one with
    // SetScannerSettings.
    m_scannerSettings = setup.root + "vscanner.ini";
    DeleteFileA(m_scannerSettings.c_str());
    FirstSeen().clear();
    m_expected.clear();
}

// Can follow a test that stopped at any point: with no host, with an ended one or with one still
// running. The output is added only if the test had failed before TearDown's own checks.
void HostTest::TearDown()
{
    if (m_host)
    {
        // What the host said helps to see why a test failed.
        if (HasFailure())
        {
            std::string said;
            for (const std::string& line : m_host->Output())
                said += "  " + line + "\n";
            ADD_FAILURE() << "the host's debugger output:\n" << said;
        }
        if (m_host->Running())
        {
            // This reports and dismisses the dialogs that are old enough to be stray. The loop
            // after it names the younger ones, which would otherwise go unmentioned when the host
            // is killed.
            CatchStrayDialogs();
            for (HWND window : TopWindowsOf(m_host->Id()))
            {
                if (IsDialogWindow(window) && !IsSheet(window) && !IsExpected(window) && !IsStatusDialog(window))
                {
                    ADD_FAILURE() << "a dialog is still open: \"" << WindowText(window) << "\"\n" << ChildTexts(window);
                }
            }
            // A test has to end its host itself, usually with CloseHost, so a running one is a
            // failure of its own. It is killed because a running process keeps its program file in
            // use, and the next SetUp overwrites that file.
            ADD_FAILURE() << "the host is still running at the end of the test";
            m_host->Kill();
        }
        m_host.reset();
    }
    // Done with or without a host, so that the registry key goes even when the start failed.
    ForgetOverrides();
    IsolatedTest::TearDown();
}

// May be called again within a test once the earlier host has ended; the old process object and
// its traces are dropped then. A failed ASSERT leaves only this function, not the test that called
// it.
void HostTest::StartHost(const std::vector<std::string>& arguments, const std::vector<std::string>& disabled)
{
    ASSERT_TRUE(!m_host || !m_host->Running()) << "the host runs already";
    m_host.reset();
    // The settings path is passed only if the file exists at this moment, so SetScannerSettings
    // has to come before the start.
    HostLaunch launch{disabled.empty() ? m_program : ProgramWithout(disabled), arguments,
                      GetFileAttributesA(m_scannerSettings.c_str()) != INVALID_FILE_ATTRIBUTES ? m_scannerSettings
                                                                                               : ""};
    m_host = std::make_unique<HostProcess>(launch);
    ASSERT_NE(m_host->Id(), 0u) << "the host did not start";
    WaitFor([this] { return HostWindow() != nullptr; }, "the host's main window");
}

std::string HostTest::ProgramWithout(const std::vector<std::string>& disabled)
{
    // Wine reads its overrides when a program starts, from its environment or from the registry key of
    // the program's file name: a copy of the host under a name of its own gets the key to itself.
    const std::string name = "halvoscan-" + std::to_string(GetCurrentProcessId()) + ".exe";
    // For process 4711 this is halvoscan-4711.exe, so test processes running side by side do not
    // share a key. Later starts in the same process reuse the name and overwrite the copy.
    const std::string program = Isolated().binDir + name;
    EXPECT_TRUE(CopyFileA(m_program.c_str(), program.c_str(), FALSE));
    // The name is the same for each start in this process, so the values of an earlier start would
    // add to the new list if the key were not deleted first.
    ForgetOverrides();
    m_overridesKey = "Software\\Wine\\AppDefaults\\" + name + "\\DllOverrides";
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, m_overridesKey.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS);
    for (const std::string& library : disabled)
        RegSetValueExA(key, library.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(""), 1);
    RegCloseKey(key);
    return program;
}

void HostTest::ForgetOverrides()
{
    if (m_overridesKey.empty())
        return;
    // The inner key goes first, because RegDeleteKey refuses a key that still has subkeys. Cutting
    // the path at its last backslash then gives the program's own key.
    RegDeleteKeyA(HKEY_CURRENT_USER, m_overridesKey.c_str());
    RegDeleteKeyA(HKEY_CURRENT_USER, m_overridesKey.substr(0, m_overridesKey.rfind('\\')).c_str());
    // An empty path means that there is nothing to delete, so a second call returns at once.
    m_overridesKey.clear();
}

void HostTest::ChooseScan()
{
    HWND window = HostWindow();
    ASSERT_TRUE(window);
    // Posted, not sent: a sent message would hold the test for as long as the host works on the
    // command, and the test must go on to operate the wizard.
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(ID_HOST_SCAN, 0), 0);
}

void HostTest::CloseHost()
{
    ASSERT_TRUE(m_host);
    HWND window = HostWindow();
    // Without a main window the host may be ending by itself, so only the wait remains.
    if (window)
        PostMessageA(window, WM_CLOSE, 0, 0);
    if (!m_host->WaitForExit(30000))
    {
        // A dialog left open is a likely reason for a host that does not end, so it is reported
        // before the test fails. m_host stays set, and TearDown kills the process.
        CatchStrayDialogs();
        FAIL() << "the host did not end when its window was closed";
    }
    CheckEndedHost();
}

// Needs a host that has ended, since its exit code and its last trace exist only then. m_host is
// kept, so the test can still read the traces.
void HostTest::CheckEndedHost()
{
    EXPECT_FALSE(m_host->Crashed());
    EXPECT_EQ(m_host->ExitCode(), 0u);
    for (const std::string& report : m_host->AssertionReports())
        ADD_FAILURE() << "unexpected " << report;
    std::vector<std::string> exit = Traces("exit");
    // Exactly one such trace is expected. The check is fatal because the next line reads exit[0].
    ASSERT_EQ(exit.size(), 1u) << "the host traced no objects at its end";
    EXPECT_TRUE(AllZero(exit[0])) << "alive at the host's end: " << exit[0];
}

HWND HostTest::HostWindow()
{
    if (!m_host)
        return nullptr;
    for (HWND window : TopWindowsOf(m_host->Id()))
    {
        // The menu bar tells the main window from the host's other top-level windows.
        if (!IsDialogWindow(window) && GetMenu(window))
            return window;
    }
    return nullptr;
}

HWND HostTest::Sheet()
{
    if (!m_host)
        return nullptr;
    for (HWND window : TopWindowsOf(m_host->Id()))
    {
        if (IsSheet(window))
            return window;
    }
    return nullptr;
}

// Null can mean that there is no sheet, or that it was too busy to answer within 5 seconds. The
// waiting methods therefore take null as "not known yet" and ask again.
HWND HostTest::CurrentPage(HWND sheet)
{
    DWORD_PTR page = 0;
    if (!sheet || !SendMessageTimeoutA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0, SMTO_ABORTIFHUNG, 5000, &page))
        return nullptr;
    return reinterpret_cast<HWND>(page);
}

HWND HostTest::WaitForSheet(DWORD milliseconds)
{
    // Strays are caught between the polls, so a message box that blocks the wizard is reported by
    // its text and closed instead of showing up only as a timeout.
    HWND sheet = WaitForWindow([this] { return Sheet(); }, milliseconds, [this] { CatchStrayDialogs(); });
    EXPECT_TRUE(sheet) << "the wizard did not show";
    return sheet;
}

// Skips dialogs already taken as expected: one that was answered but has not closed yet is not
// returned again, and a second question with the same text counts as new. The host must have been
// started.
HWND HostTest::WaitForDialogWhere(const std::function<bool(HWND)>& wanted, const std::string& what, DWORD milliseconds)
{
    auto find = [&]() -> HWND {
        for (HWND window : TopWindowsOf(m_host->Id()))
        {
            if (IsDialogWindow(window) && !IsSheet(window) && !IsExpected(window) && wanted(window))
                return window;
        }
        return nullptr;
    };
    HWND dialog = WaitForWindow(find, milliseconds, [this] { CatchStrayDialogs(); });
    EXPECT_TRUE(dialog) << "no dialog showed " << what << "; the host shows:\n" << DescribeWindows();
    // From here on the dialog is no stray. It stays expected until it is closed or hidden, when
    // the next clean-up of m_expected drops it.
    if (dialog)
        m_expected.push_back(dialog);
    return dialog;
}

HWND HostTest::WaitForDialog(const std::string& text, DWORD milliseconds)
{
    // The text may be a part of what the control shows, and line breaks, blanks and mnemonic marks
    // do not matter, as ChildWithText compares without them.
    return WaitForDialogWhere([&](HWND window) { return ChildWithText(window, text) != nullptr; }, "\"" + text + "\"",
                              milliseconds);
}

HWND HostTest::WaitForDialogWithControl(int id, DWORD milliseconds)
{
    return WaitForDialogWhere([&](HWND window) { return VisibleChild(window, id) != nullptr; },
                              "control " + std::to_string(id), milliseconds);
}

// Also finds a dialog that is already expected, so it answers whether the dialog is showing at
// all. PageAfter relies on that to see when it has gone. Needs a started host.
HWND HostTest::ScannerDialog()
{
    for (HWND window : TopWindowsOf(m_host->Id()))
    {
        if (IsDialogWindow(window) && WindowText(window) == kScannerCaption)
            return window;
    }
    return nullptr;
}

HWND HostTest::WaitForScannerDialog(DWORD milliseconds)
{
    HWND dialog = WaitForWindow([this] { return ScannerDialog(); }, milliseconds, [this] { CatchStrayDialogs(); });
    EXPECT_TRUE(dialog) << "the scanner's own dialog did not show";
    // The same handle may get into the list twice. That changes nothing, since IsExpected asks
    // only for membership and the clean-up removes all copies.
    if (dialog)
        m_expected.push_back(dialog);
    return dialog;
}

// Success means that the press was posted, not that the window has handled it. Callers wait for
// the effect themselves.
void HostTest::Click(HWND window, int id)
{
    // A page still at work refuses Next without a word: press only once the host waits for input.
    m_host->WaitUntilIdle(10000);
    // A button that is disabled just now may be enabled once the window has done its work.
    bool pressed = WaitUntil([&] { return PressId(window, id); }, 5000);
    EXPECT_TRUE(pressed) << "button " << id << " of \"" << WindowText(window) << "\" cannot be pressed";
}

// Answers null when the sheet closed. After a timeout the failure is recorded and the result is
// what the last poll saw, which may be `page` itself or null.
HWND HostTest::WaitForPageChange(HWND sheet, HWND page, DWORD milliseconds)
{
    HWND now = nullptr;
    WaitFor(
        [&] {
            now = IsWindow(sheet) ? CurrentPage(sheet) : nullptr;
            return !IsWindow(sheet) || (now && now != page);
        },
        "another page", milliseconds);
    return now;
}

// The failure is not fatal: the caller goes on after a timeout and must cope with the condition
// not being met.
void HostTest::WaitFor(const std::function<bool()>& condition, const char* what, DWORD milliseconds)
{
    bool done = WaitUntil(condition, milliseconds, [this] { CatchStrayDialogs(); });
    EXPECT_TRUE(done) << "waited in vain for " << what;
}

HWND HostTest::NextPage(HWND sheet, const std::function<void(HWND scanner)>& scan)
{
    // Read before the click. Afterwards the sheet might show the next page already, and PageAfter
    // would wait in vain for yet another one.
    HWND page = CurrentPage(sheet);
    Click(sheet, kNextButton);
    return PageAfter(sheet, page, scan);
}

HWND HostTest::PageAfter(HWND sheet, HWND page, const std::function<void(HWND scanner)>& scan)
{
    HWND now = nullptr;
    // Each call also refreshes `now`, so the last poll leaves the result there. The scanner's
    // dialog counts as an end too, because the page does not change until it is answered.
    auto moved = [&] {
        now = IsWindow(sheet) ? CurrentPage(sheet) : nullptr;
        return !IsWindow(sheet) || (now && now != page) || ScannerDialog();
    };
    WaitFor(moved, "the next page");
    if (HWND scanner = ScannerDialog())
    {
        // Taken as expected before it is answered, or it would be reported as stray while `scan`
        // works on it. A `scan` given by the test has to press a button itself; after it, the wait
        // ends only when the dialog is gone and the page has changed or the sheet has closed.
        m_expected.push_back(scanner);
        if (scan)
            scan(scanner);
        else
            Click(scanner, kScannerScanButton);
        // The scan itself takes a while.
        WaitFor([&] { return moved() && !ScannerDialog(); }, "the page after the scan", 120000);
    }
    return IsWindow(sheet) ? now : nullptr;
}

void HostTest::CloseWizard(HWND sheet)
{
    Click(sheet, kCloseButton);
    // The text comes from the wizard's own resources, so the test does not repeat its wording.
    HWND question = WaitForDialog(Resource(IDS_ASK_CLOSE_WIZARD));
    if (question)
        Click(question, IDYES);
    // A sheet that is hidden but not yet destroyed counts as closed.
    WaitFor([&] { return !IsWindow(sheet) || !IsWindowVisible(sheet); }, "the wizard to close");
}

HWND HostTest::WalkToFinalPage(HWND sheet, HWND page, const std::string& shots,
                               const std::function<HWND(HWND page)>& visit)
{
    constexpr int kLongestPath = 20;
    // The limit ends a walk that goes round in circles. The pictures are numbered from 0, so at
    // most SHOTS-0 to SHOTS-19 are taken.
    for (int step = 0; page && step < kLongestPath; ++step)
    {
        SaveShot(sheet, shots + "-" + std::to_string(step));
        // Looked at before anything is pressed, so a walk that starts on the final page returns it
        // at once.
        if (VisibleChild(page, IDC_FINAL_SAVE))
            return page;
        if (VisibleChild(page, IDC_RESAMPLE_SCANNER))
            Click(page, IDC_RESAMPLE_SCANNER);
        // `visit` answers a page only if it has moved on itself; pressing Next again would then
        // skip that page. On null, Next is pressed here.
        HWND next = visit ? visit(page) : nullptr;
        if (!next)
            next = NextPage(sheet);
        // The same page again means that the wait ran out, null that the sheet closed or showed no
        // page. Neither can be walked on from.
        if (!next || next == page)
            break;
        page = next;
    }
    ADD_FAILURE() << "the final page was not reached";
    return nullptr;
}

HWND HostTest::TakeDialog()
{
    if (!m_host)
        return nullptr;
    // Windows that are gone must leave the list, because Windows may give their handle to a new
    // dialog, which would then pass as expected.
    std::erase_if(m_expected, [](HWND window) { return !IsWindow(window) || !IsWindowVisible(window); });
    for (HWND window : TopWindowsOf(m_host->Id()))
    {
        // A dialog is disabled while a modal one stands over it, so the enabled one is the one
        // that can be answered. Unlike WaitForDialogWhere this also returns expected dialogs, so
        // the same one comes again until it closes.
        if (IsDialogWindow(window) && !IsSheet(window) && !IsStatusDialog(window) && IsWindowEnabled(window))
        {
            if (!IsExpected(window))
                m_expected.push_back(window);
            return window;
        }
    }
    return nullptr;
}

void HostTest::SetUpScannerWithoutDialog()
{
    const IsolatedSetup& setup = Isolated();
    const std::string program = setup.binDir + "scancfg.exe";
    // The program finds its resource library beside itself, and the configuration by the product file there.
    ASSERT_TRUE(CopyFileA((setup.buildBin + "scancfg.exe").c_str(), program.c_str(), FALSE));
    ASSERT_TRUE(CopyFileA((setup.buildBin + "scnintl.dll").c_str(), (setup.binDir + "scnintl.dll").c_str(), FALSE));
    // Set in the test's own environment, which the program inherits because CreateProcess gets no
    // environment block. It stays set for later child processes.
    SetEnvironmentVariableA("VSCANNER_INI", m_scannerSettings.c_str());
    std::string line = "\"" + program + "\" /setup";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, setup.binDir.c_str(),
                               &startup, &process));
    // A program that hangs is ended after a minute, so that it does not outlive the test.
    const DWORD waited = WaitForSingleObject(process.hProcess, 60000);
    if (waited != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    // Closed before the checks below, since a failing ASSERT returns at once and would leak the
    // handles.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    ASSERT_EQ(waited, WAIT_OBJECT_0);
    ASSERT_EQ(code, 0u) << "the set-up program could not measure the scanner";
}

std::string HostTest::Resource(UINT id)
{
    // An id that is not in the library leaves the buffer empty, and so does a library that did not
    // load with that string. Longer strings are cut at 1023 characters.
    char text[1024] = {};
    LoadStringA(WizardResources(), id, text, sizeof text);
    return text;
}

void HostTest::SetScannerSettings(const std::string& text)
{
    WriteBytes(m_scannerSettings, text);
}

void HostTest::SaveShot(HWND window, const std::string& name)
{
    // The folder lies beside the build's bin folder, outside the folders that SetUp empties, so
    // the pictures outlast the tests.
    const std::string folder = Isolated().buildBin + "..\\e2e-shots\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    EXPECT_TRUE(SaveWindowPicture(window, folder + name + ".bmp")) << "no picture of " << name;
}

std::string HostTest::DescribeWindows()
{
    std::string all;
    for (HWND window : TopWindowsOf(m_host->Id()))
        all += ClassOf(window) + " \"" + WindowText(window) + "\"\n" + ChildTexts(window);
    return all;
}

bool HostTest::IsExpected(HWND window) const
{
    return std::find(m_expected.begin(), m_expected.end(), window) != m_expected.end();
}

// Runs between the polls of the waiting methods, so a stray is noticed only while a test waits,
// and in CloseHost's timeout and TearDown. It reports a failure but lets the test go on.
void HostTest::CatchStrayDialogs()
{
    if (!m_host)
        return;
    std::erase_if(m_expected, [](HWND window) { return !IsWindow(window) || !IsWindowVisible(window); });
    const ULONGLONG now = GetTickCount64();
    for (HWND window : TopWindowsOf(m_host->Id()))
    {
        if (!IsDialogWindow(window) || IsSheet(window) || IsExpected(window) || IsStatusDialog(window))
            continue;
        // try_emplace keeps the time of the first sighting. A dialog first seen at 10000 is passed
        // over at 11450, being 1450 ms old, and reported from 11500 on.
        auto [seen, fresh] = FirstSeen().try_emplace(window, now);
        if (fresh || now - seen->second < kStrayAfterMilliseconds)
            continue;
        ADD_FAILURE() << "unexpected dialog \"" << WindowText(window) << "\":\n" << ChildTexts(window);
        Dismiss(window);
        // If the dialog survives its dismissal, it counts as new at the next check and gets the
        // full time again before it is reported once more.
        FirstSeen().erase(window);
    }
}
} // namespace qvxtest
