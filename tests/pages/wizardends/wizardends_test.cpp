// The welcome page (scanner tree, saved settings, quick path, set-up program), the final page (the four
// answers of the finish question, a batch of three, Next and close while it delivers, saving a setting
// that is back after a restart) and the preview-scan page, on the real sheet window.
#include "../../core/controller/fixture.h"
#include "core/profile.h"
#include "core/qvxscan.h"
#include "core/scanlib.h"
#include "core/toolbartables.h"
#include "engine/scanapp.h"
#include "engine/scancfg.h"
#include "foundation/inifile.h"
#include "foundation/rdlutils.h"
#include "imaging/hostimaging.h"
#include "pages/filtman.h"
#include "pages/prescanpg.h"
#include "pages/progresspg.h"
#include "pages/scnsheet.h"
#include "pages/setupprogram.h"
#include "pages/welcpg.h"
#include "qvxscan/hostimage.h"
#include "qvxscan/imagetypes.h"
#include "qvxscan/messages.h"
#include "resource.h"
#include "testsupport.h"
#include "foundation/controls/slider.h"
#include "uilib/numbox/numbox.h"

#include <gtest/gtest.h>

#include <classlib/classlib.h>
#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
class CWizardEndsApp : public CWinApp
{
public:
    CWizardEndsApp() : CWinApp("Wizard ends tests") {}
};
CWizardEndsApp theApp;

// ---- Answering the wizard's dialogs ----

// One answer: the first shown, enabled dialog of this thread with control `marker` gets the text typed
// into control `edit`, radio `radio` clicked, then `button` clicked. `before` runs first, while the
// dialog is up.
struct Answer
{
    int marker = IDC_QUESTION_TEXT;
    int radio = 0;
    int button = IDOK;
    const char* text = nullptr;
    int edit = 0;
    std::function<void()> before;
};

class DialogScript
{
public:
    static void Start(std::vector<Answer> answers)
    {
        s_answers = std::move(answers);
        s_next = 0;
        s_texts.clear();
        s_unexpected.clear();
        if (!s_timer)
            s_timer = ::SetTimer(nullptr, 0, 40, Tick);
    }
    static void Stop()
    {
        if (s_timer)
            ::KillTimer(nullptr, s_timer);
        s_timer = 0;
    }
    static size_t Answered() { return s_next; }
    // The message of each question answered, in order.
    static const std::vector<std::string>& Texts() { return s_texts; }
    static const std::vector<std::string>& Unexpected() { return s_unexpected; }

private:
    struct Search
    {
        int marker;
        HWND found;
    };
    static BOOL CALLBACK Find(HWND window, LPARAM lParam)
    {
        auto* search = reinterpret_cast<Search*>(lParam);
        if (::IsWindowVisible(window) && ::IsWindowEnabled(window) && ::GetDlgItem(window, search->marker))
        {
            search->found = window;
            return FALSE;
        }
        return TRUE;
    }
    static HWND FindDialog(int marker)
    {
        Search search{marker, nullptr};
        ::EnumThreadWindows(::GetCurrentThreadId(), Find, reinterpret_cast<LPARAM>(&search));
        return search.found;
    }
    static void Click(HWND dialog, int id)
    {
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        if (s_inStep)
            return;
        if (s_next >= s_answers.size())
        {
            // A question nobody expected: note it and let it go, so that the test fails instead of hanging.
            if (HWND stray = FindDialog(IDC_QUESTION_TEXT))
            {
                char text[512] = "";
                ::GetDlgItemTextA(stray, IDC_QUESTION_TEXT, text, sizeof(text));
                s_unexpected.push_back(text);
                Click(stray, ::GetDlgItem(stray, IDOK) ? IDOK : IDNO);
            }
            return;
        }
        const Answer answer = s_answers[s_next];
        HWND dialog = FindDialog(answer.marker);
        if (!dialog)
            return;
        // The answer is taken before it is given: giving it may open the next dialog inside this call.
        ++s_next;
        char text[512] = "";
        ::GetDlgItemTextA(dialog, IDC_QUESTION_TEXT, text, sizeof(text));
        s_texts.push_back(text);
        if (answer.before)
        {
            // The step may pump messages: the dialog it waits on must not be taken for a stray one.
            s_inStep = true;
            answer.before();
            s_inStep = false;
        }
        if (answer.text)
            ::SetDlgItemTextA(dialog, answer.edit, answer.text);
        if (answer.radio)
            ::SendMessageA(::GetDlgItem(dialog, answer.radio), BM_CLICK, 0, 0);
        Click(dialog, answer.button);
    }

    static inline std::vector<Answer> s_answers;
    static inline size_t s_next = 0;
    static inline std::vector<std::string> s_texts;
    static inline std::vector<std::string> s_unexpected;
    static inline UINT_PTR s_timer = 0;
    static inline bool s_inStep = false;
};

Answer Finish(int radio, std::function<void()> before = nullptr)
{
    Answer answer;
    answer.radio = radio;
    answer.before = std::move(before);
    return answer;
}

Answer Button(int button)
{
    Answer answer;
    answer.button = button;
    return answer;
}

Answer SaveAs(const char* name)
{
    Answer answer;
    answer.marker = IDC_SAVE_NAME;
    answer.edit = IDC_SAVE_NAME;
    answer.text = name;
    return answer;
}

void Pump()
{
    MSG msg;
    for (int round = 0; round < 3; ++round)
    {
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            if (msg.message == WM_QUIT)
            {
                ::PostQuitMessage(static_cast<int>(msg.wParam));
                return;
            }
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        ::Sleep(10);
    }
}

// ---- The fixture: a controller with its settings file, a scan manager and the sheet ----

// The controller only keeps its creator; these tests never let it be called (m_pInterface is cleared).
WScanInterface* UncalledInterface()
{
    static char placeholder;
    return reinterpret_cast<WScanInterface*>(&placeholder);
}

// A folder of this suite under the temporary folder, with a final backslash.
std::string TestFolder()
{
    char temp[MAX_PATH] = "";
    GetTempPathA(sizeof(temp), temp);
    const std::string folder = std::string(temp) + "qvx_wizardends\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

class WizardEndsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static BOOL started = FALSE;
        if (!started)
        {
            char commandLine[] = "";
            AfxWinInit(::GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOWNORMAL);
            started = TRUE;
        }
        AfxSetResourceHandle(LoadTestResources());
        // Page templates hold numeric boxes; the library registers their class when it loads.
        WNumbox::RegisterClass(::GetModuleHandleA(nullptr));
        // So do the correction pages' sliders, for the program and for the resources.
        SliderRegisterClass(::GetModuleHandleA(nullptr));
        SliderRegisterClass(AfxGetResourceHandle());
        // Controls take their look from the application's main window, the host's in a real run.
        static CWnd mainWindow;
        if (!mainWindow.m_hWnd)
            mainWindow.CreateEx(0, AfxRegisterWndClass(0), "Host", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr);
        AfxGetApp()->m_pMainWnd = &mainWindow;
        // The host's table, for the settings that ask it about colour management.
        static ScanLibTable table{};
        FillHostImagingTable(&table);
        InitScanLibTable(&table);
    }

    void SetUp() override
    {
        DeleteFileA(IniPath().c_str());
        DeleteFileA(ScanConfigPath().c_str());
        EmptyOutputFolder();
        CScanSheet::ResetFeatureRows();
        MakeController();
    }

    void TearDown() override
    {
        DialogScript::Stop();
        EXPECT_TRUE(DialogScript::Unexpected().empty()) << DialogScript::Unexpected().front();
        DestroySheet();
        EndController();
        DeleteFileA(ScanConfigPath().c_str());
        EXPECT_TRUE(m_recorder.boxes.empty()) << m_recorder.boxes.front();
        EXPECT_TRUE(m_recorder.reports.empty()) << m_recorder.reports.front();
    }

    // The controller as a run starts it: the settings read from "ScanMgr.ini", the scanners from
    // "scancfg.cfg". A controller made before is ended first, as a restart of the wizard does.
    CScanController& MakeController()
    {
        EndController();
        m_pController = std::make_unique<CScanController>(UncalledInterface());
        CScanController& c = *m_pController;
        c.m_pInterface = nullptr;
        c.m_bStandalone = 1;
        c.m_Profile.SetPath(IniPath().c_str());
        c.m_Profile.ResetToDefaults();
        c.m_SettingName = CScanProfile::DefaultSettingName();
        c.LoadSettings();
        if (!c.m_pSettingNames)
            c.m_pSettingNames = new CStringList(10);
        if (!c.m_pSettingNames->Find(CScanProfile::DefaultSettingName()))
            c.m_pSettingNames->AddHead(CScanProfile::DefaultSettingName());
        c.m_pScanManager = new CScanManager(nullptr);
        c.m_pScanManager->LoadSettings();
        // Scans are saved as files of the reference host's filters, into a folder emptied for each test.
        c.m_ScanProcess = SCANPROCESS_ARCHIVE;
        c.SetOutputColor(OUTPUT_COLOR24);
        c.m_SavePath = OutputFolder().substr(0, OutputFolder().size() - 1).c_str();
        c.m_pDefaultFileName = new CString("scan");
        c.m_pFilterManager = new CFilterManager;
        EXPECT_TRUE(c.m_pFilterManager->RegisterWithHost());
        EXPECT_TRUE(c.m_pFilterManager->LoadFilters());
        return c;
    }

    void EndController()
    {
        if (!m_pController)
            return;
        m_pController->CloseStatusDialog();
        m_pController->FreeExperts();
        delete m_pController->m_pFilterManager;
        m_pController->m_pFilterManager = nullptr;
        delete m_pController->m_pDefaultFileName;
        m_pController->m_pDefaultFileName = nullptr;
        m_pController.reset();
    }

    // The files saved so far, by name.
    static std::vector<std::string> SavedFiles()
    {
        std::vector<std::string> names;
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((OutputFolder() + "*.*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return names;
        do
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                names.push_back(found.cFileName);
        while (FindNextFileA(search, &found));
        FindClose(search);
        std::sort(names.begin(), names.end());
        return names;
    }
    static void EmptyOutputFolder()
    {
        for (const std::string& name : SavedFiles())
            DeleteFileA((OutputFolder() + name).c_str());
    }
    static std::string OutputFolder()
    {
        const std::string folder = TestFolder() + "out\\";
        CreateDirectoryA(folder.c_str(), nullptr);
        return folder;
    }

    void MakeSheet()
    {
        CScanController& c = *m_pController;
        m_sheet = new CScanSheet(IDS_WIZARD_CAPTION, nullptr, 0);
        c.m_pSheet = m_sheet;
        c.m_pMainWnd = m_sheet;
        ASSERT_TRUE(m_sheet->m_bConstructed);
        m_sheet->ShowWindow(SW_SHOW);
        Welcome()->FillSourceTree();
        Pump();
    }

    void DestroySheet()
    {
        if (!m_sheet)
            return;
        if (m_sheet->m_hWnd)
            m_sheet->DestroyWindow();
        if (m_pController)
        {
            m_pController->m_pSheet = nullptr;
            m_pController->m_pMainWnd = nullptr;
        }
        delete m_sheet;
        m_sheet = nullptr;
        Pump();
    }

    static std::string IniPath() { return TestFolder() + "ScanMgr.ini"; }
    static std::string ScanConfigPath() { return std::string(GetScanConfigPath()); }
    static std::string ReadIni(const char* section, const char* key)
    {
        char text[512] = {};
        GetPrivateProfileStringA(section, key, "<missing>", text, sizeof(text), IniPath().c_str());
        return text;
    }
    static void WriteIni(const char* section, const char* key, const char* value)
    {
        WritePrivateProfileStringA(section, key, value, IniPath().c_str());
    }

    static void WriteScanner(const char* name, int uiState, int type)
    {
        const std::string path = ScanConfigPath();
        WritePrivateProfileStringA(name, "UIState", std::to_string(uiState).c_str(), path.c_str());
        WritePrivateProfileStringA(name, "Protocol", "1", path.c_str());
        WritePrivateProfileStringA(name, "ScannerType", std::to_string(type).c_str(), path.c_str());
        WritePrivateProfileStringA(name, "BaseSetting", "1", path.c_str());
        WritePrivateProfileStringA(name, "EntryValid", "1", path.c_str());
        WritePrivateProfileStringA(name, "DriverName", name, path.c_str());
    }

    // The next scan of the same settings starts from a blank preview, which needs a scanner: without one
    // the acquisition reports that its source cannot be opened. Those reports are expected here.
    void ForgetBlankPreviewReports()
    {
        auto fromAcquisition = [](const std::string& line) {
            return line.find("qvxscan_acquire") != std::string::npos;
        };
        std::erase_if(m_recorder.reports, fromAcquisition);
        std::erase_if(m_recorder.boxes, fromAcquisition);
    }

    CWelcomePage* Welcome() { return static_cast<CWelcomePage*>(m_sheet->GetPage(PAGE_WELCOME)); }
    CScanProgressPage* Final() { return static_cast<CScanProgressPage*>(m_sheet->GetPage(PAGE_SCANPROGRESS)); }
    int ActivePageIndex() { return m_sheet->GetPageIndex(m_sheet->GetActivePage()); }

    void Press(int button)
    {
        m_sheet->PressButton(button);
        Pump();
    }

    // Puts the final page right after the welcome page, as the end of a walked path.
    void GoToFinalPage()
    {
        m_sheet->AddPage(Final());
        m_sheet->m_History.AddTail(PAGE_SCANPROGRESS);
        m_sheet->m_nCurrentIndex = PAGE_SCANPROGRESS;
        m_sheet->SetActivePage(Final());
        m_sheet->SetButtonsForPage(PAGE_SCANPROGRESS);
        Pump();
        ASSERT_EQ(ActivePageIndex(), PAGE_SCANPROGRESS);
    }

    // n scan records, as a scan through the scanner's own dialog leaves them.
    void AddScanImages(int n)
    {
        CScanController& c = *m_pController;
        const int kDotsPerKilometre = static_cast<int>(100 * DPKM_PER_DPI); // 100 dpi
        const ScanLibColor white{};
        for (int i = 0; i < n; ++i)
            c.AddScannedImage(ImagePtr(ScanLib::CreateImage(IMAGE_RGB24, 30, 20, kDotsPerKilometre, kDotsPerKilometre,
                                                            IMAGE_CREATE_FILL, &white, 0)),
                              nullptr, FALSE);
        c.m_ExpertCount = n;
        c.m_CurrentExpert = 0;
    }

    std::vector<std::string> TreeItems()
    {
        std::vector<std::string> items;
        CTreeCtrl& tree = Welcome()->m_ScannerTree;
        for (HTREEITEM root = tree.GetRootItem(); root; root = tree.GetNextSiblingItem(root))
        {
            items.push_back(std::string(tree.GetItemText(root)));
            for (HTREEITEM child = tree.GetChildItem(root); child; child = tree.GetNextSiblingItem(child))
                items.push_back("  " + std::string(tree.GetItemText(child)));
        }
        return items;
    }

    // With QVX_PAGE_SHOTS set to a folder (ending in a backslash), a picture of a window to look at.
    void Shot(HWND window, const char* name)
    {
        char folder[MAX_PATH] = "";
        if (!GetEnvironmentVariableA("QVX_PAGE_SHOTS", folder, sizeof(folder)))
            return;
        const std::string path = std::string(folder) + name;
        ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        Pump();
        SaveWindowPicture(window, path.c_str());
    }

    AssertionRecorder m_recorder;
    std::unique_ptr<CScanController> m_pController;
    CScanSheet* m_sheet = nullptr;
    std::string m_proposed; // the name the save dialog proposed
};

// ---- The welcome page ----

TEST_F(WizardEndsTest, WelcomeTreeOffersOnlyScannersAndCopiesTheChosenName)
{
    WriteScanner("Flatbed A", 0, 1);
    WriteScanner("Feeder B", 1, 2);
    WritePrivateProfileStringA("Protocols", "CurrSetting", "Flatbed A", ScanConfigPath().c_str());
    MakeController();
    m_pController->m_pScanManager->SelectSetting("Flatbed A");
    MakeSheet();
    const std::vector<std::string> items = TreeItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], "TWAIN");
    EXPECT_EQ(Welcome()->m_ScannerName, "Flatbed A");
    Shot(m_sheet->m_hWnd, "welcome.bmp");

    CTreeCtrl& tree = Welcome()->m_ScannerTree;
    HTREEITEM protocol = tree.GetRootItem();
    EXPECT_FALSE(tree.SelectItem(protocol) && tree.GetSelectedItem() == protocol);
    EXPECT_EQ(Welcome()->m_ScannerName, "Flatbed A");
    HTREEITEM feeder = nullptr;
    for (HTREEITEM child = tree.GetChildItem(protocol); child; child = tree.GetNextSiblingItem(child))
        if (tree.GetItemText(child) == "Feeder B")
            feeder = child;
    ASSERT_TRUE(feeder);
    tree.SelectItem(feeder);
    EXPECT_EQ(Welcome()->m_ScannerName, "Feeder B");

    // Next makes the chosen scanner current. Its own dialog cannot acquire here: the page stays. The
    // toolbar a page of an earlier run showed is forgotten, since its frame may be gone.
    m_pController->m_ShownToolBar.id = TOOLBAR_PREVIEW;
    Press(PSBTN_NEXT);
    EXPECT_EQ(m_pController->m_ShownToolBar.id, 0);
    EXPECT_EQ(m_pController->m_pScanManager->m_CurrentSetting, "Feeder B");
    EXPECT_EQ(m_pController->m_ScannerDefault, "Feeder B");
    EXPECT_EQ(m_pController->m_UIState, 1);
    EXPECT_EQ(ActivePageIndex(), PAGE_WELCOME);
    EXPECT_EQ(Welcome()->m_nBusy, 0);

    // A scanner without its own dialog moves on to the crop page.
    for (HTREEITEM child = tree.GetChildItem(protocol); child; child = tree.GetNextSiblingItem(child))
        if (tree.GetItemText(child) == "Flatbed A")
            tree.SelectItem(child);
    Press(PSBTN_NEXT);
    EXPECT_EQ(m_pController->m_UIState, 0);
    EXPECT_EQ(ActivePageIndex(), PAGE_CROP);
}

TEST_F(WizardEndsTest, QuickBoxFollowsTheStoredModeAndChoosesThePath)
{
    // The wizard mode is kept with the main settings; a saved setting brings its own values but not it.
    WriteIni(kMainSection, "Setting", "0");
    WriteIni("Photos", "bciB", "25");
    MakeController();
    m_pController->m_pSettingNames->AddTail("Photos");
    MakeSheet();
    CComboBox& combo = Welcome()->m_SettingsCombo;
    ASSERT_EQ(combo.GetCount(), 2);
    EXPECT_EQ(combo.GetCurSel(), combo.FindStringExact(-1, CScanProfile::DefaultSettingName()));
    EXPECT_TRUE(IsDlgButtonChecked(Welcome()->m_hWnd, IDC_WELCOME_QUICK));

    combo.SetCurSel(combo.FindStringExact(-1, "Photos"));
    Welcome()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WELCOME_SETTINGS, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(combo.m_hWnd));
    EXPECT_EQ(m_pController->m_SettingName, "Photos");
    EXPECT_EQ(m_pController->m_Brightness, 25);
    EXPECT_TRUE(IsDlgButtonChecked(Welcome()->m_hWnd, IDC_WELCOME_QUICK));
    Press(PSBTN_NEXT);
    EXPECT_EQ(m_pController->m_WizardMode, 0);
    EXPECT_EQ(ActivePageIndex(), PAGE_QUICK);

    // Back on the welcome page, clearing the box takes the full path.
    Press(PSBTN_BACK);
    ASSERT_EQ(ActivePageIndex(), PAGE_WELCOME);
    EXPECT_EQ(combo.GetCurSel(), combo.FindStringExact(-1, "Photos"));
    CheckDlgButton(Welcome()->m_hWnd, IDC_WELCOME_QUICK, BST_UNCHECKED);
    Press(PSBTN_NEXT);
    EXPECT_EQ(m_pController->m_WizardMode, 1);
    EXPECT_EQ(ActivePageIndex(), PAGE_CROP);
}

// The stand-in set-up program as "scancfg.exe" in a programs folder of its own.
class SetupProgramTest : public WizardEndsTest
{
protected:
    void SetUp() override
    {
        WizardEndsTest::SetUp();
        char module[MAX_PATH] = "";
        GetModuleFileNameA(nullptr, module, sizeof(module));
        std::string bin(module);
        bin.resize(bin.rfind('\\') + 1);
        m_programs = TestFolder() + "programs\\";
        CreateDirectoryA(m_programs.c_str(), nullptr);
        ASSERT_TRUE(CopyFileA((bin + "pages_fake_setup.exe").c_str(), (m_programs + "scancfg.exe").c_str(), FALSE));
        m_log = TestFolder() + "setup.log";
        m_config = TestFolder() + "scancfg.cfg";
        DeleteFileA(m_log.c_str());
        DeleteFileA(m_config.c_str());
        SetEnvironmentVariableA("QVX_FAKE_SETUP_LOG", m_log.c_str());
        SetEnvironmentVariableA("QVX_FAKE_SETUP_CFG", m_config.c_str());
    }
    static DWORD HandleCount()
    {
        DWORD count = 0;
        GetProcessHandleCount(GetCurrentProcess(), &count);
        return count;
    }
    std::string m_programs;
    std::string m_log;
    std::string m_config;
};

TEST_F(SetupProgramTest, ProgramRunsInItsFolderWithItsWordAndLeavesNoHandle)
{
    // Started once before counting, so that the loader's own handles are there already.
    ASSERT_EQ(RunProgramAndWait(m_programs.c_str(), "scancfg.exe", "HalvoSCAN8"), ProgramRun::Ended);
    DeleteFileA(m_log.c_str());
    const DWORD before = HandleCount();
    // Given without the closing backslash, the folder gets one.
    const std::string folder = m_programs.substr(0, m_programs.size() - 1);
    EXPECT_EQ(RunProgramAndWait(folder.c_str(), "scancfg.exe", "HalvoSCAN8"), ProgramRun::Ended);
    EXPECT_LE(HandleCount(), before);
    char log[1024] = "";
    HANDLE file = CreateFileA(m_log.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD read = 0;
    ReadFile(file, log, sizeof(log) - 1, &read, nullptr);
    CloseHandle(file);
    EXPECT_EQ(std::string(log), "HalvoSCAN8\n" + folder + "\n");
    char section[64] = "";
    GetPrivateProfileStringA("Protocols", "CurrSetting", "", section, sizeof(section), m_config.c_str());
    EXPECT_STREQ(section, "Feeder C");

    // A program that is not there, or a folder as long as the settings allow, starts nothing and
    // overruns nothing.
    EXPECT_EQ(RunProgramAndWait(m_programs.c_str(), "missing.exe", "HalvoSCAN8"), ProgramRun::NotStarted);
    const CString longFolder(std::string(255, 'd').c_str());
    EXPECT_EQ(JoinProgramPath(longFolder, "scancfg.exe").GetLength(), 255 + 1 + 11);
    EXPECT_EQ(RunProgramAndWait(longFolder, "scancfg.exe", "HalvoSCAN8"), ProgramRun::NotStarted);
    EXPECT_LE(HandleCount(), before);
}

TEST_F(SetupProgramTest, QuitWhileWaitingIsPostedAgain)
{
    struct Quit
    {
        static void CALLBACK Post(HWND, UINT, UINT_PTR id, DWORD)
        {
            ::KillTimer(nullptr, id);
            ::PostQuitMessage(7);
        }
    };
    ::SetTimer(nullptr, 0, 100, Quit::Post);
    EXPECT_EQ(RunProgramAndWait(m_programs.c_str(), "scancfg.exe", "HalvoSCAN8"), ProgramRun::Quit);
    MSG msg;
    ASSERT_TRUE(::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 7u);
    ::Sleep(400); // the program ends by itself
}

// ---- The final page ----

struct FinishCase
{
    const char* name;
    int uiState;
    int radio; // the finish question's choice
    int expectedPage;
    int sameSettingsNext;
};

TEST_F(WizardEndsTest, FinishQuestionAnswersLeadOn)
{
    const FinishCase cases[] = {
        {"same settings", 0, IDC_FINISH_FIRST, PAGE_CROP, 1},
        {"revisit the pages", 0, IDC_FINISH_REVISIT, PAGE_CROP, 0},
        {"revisit through the scanner's dialog", 1, IDC_FINISH_REVISIT, PAGE_IMGTYPE, 0},
        {"same settings through the scanner's dialog", 1, IDC_FINISH_FIRST, PAGE_WELCOME, 0},
        {"start over", 0, IDC_FINISH_START_OVER, PAGE_WELCOME, 0},
    };
    for (const FinishCase& c : cases)
    {
        DestroySheet();
        CScanController& controller = MakeController();
        EmptyOutputFolder();
        MakeSheet();
        AddScanImages(1);
        GoToFinalPage();
        // The summary stands in the placeholder's place, read-only.
        HWND summary = ::GetDlgItem(Final()->m_hWnd, IDC_FINAL_SUMMARY);
        ASSERT_TRUE(summary) << c.name;
        EXPECT_GT(::SendMessageA(summary, LVM_GETITEMCOUNT, 0, 0), 5) << c.name;
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(Final()->m_hWnd, IDC_FINAL_SUMMARY_FRAME))) << c.name;
        Shot(m_sheet->m_hWnd, "final.bmp");
        controller.m_UIState = c.uiState;
        controller.m_Brightness = 42;
        // An earlier batch's Yes to all covers that batch only.
        controller.m_bYesToAll = 1;
        controller.m_bAskOverwrite = 0;
        if (c.uiState)
        {
            // Through the scanner's dialog the acquisition comes first; here it fails and the question
            // comes again, answered the same way before the wizard moves on without a new scan.
            DialogScript::Start({Finish(c.radio), Finish(IDC_FINISH_START_OVER)});
        }
        else
        {
            DialogScript::Start({Finish(c.radio)});
        }
        Press(PSBTN_NEXT);
        ForgetBlankPreviewReports();
        EXPECT_EQ(SavedFiles(), std::vector<std::string>{"scan.zpm"}) << c.name;
        EXPECT_EQ(DialogScript::Answered(), c.uiState ? 2u : 1u) << c.name;
        const int expected = c.uiState ? PAGE_WELCOME : c.expectedPage;
        EXPECT_EQ(ActivePageIndex(), expected) << c.name;
        EXPECT_EQ(controller.m_bYesToAll, 0) << c.name;
        EXPECT_EQ(controller.m_bAskOverwrite, 1) << c.name;
        EXPECT_EQ(controller.m_bSameSettingsNext, c.uiState ? 0 : c.sameSettingsNext) << c.name;
        EXPECT_EQ(m_sheet->m_bInCycle, 1) << c.name;
        // The second answer, not the first, says where the new cycle starts.
        EXPECT_EQ(m_sheet->m_nCycleStartPage, expected) << c.name;
        EXPECT_EQ(m_sheet->m_bRevisitEffects, 1) << c.name;
        EXPECT_EQ(Final()->m_nBusy, 0) << c.name;
        // The values of this scan come back for the next one, and the passing section is gone.
        if (!c.uiState && expected != PAGE_WELCOME)
        {
            EXPECT_EQ(controller.m_Brightness, 42) << c.name;
        }
        EXPECT_EQ(ReadIni(kLastSettingSection, "bciB"), "<missing>") << c.name;
        DialogScript::Stop();
    }
}

TEST_F(WizardEndsTest, FinishClosesTheHostedWizardEndsItsLoopAndTellsTheHost)
{
    // A host window that the wizard tells of the new file and of its end.
    qvxtest::RecordingHost host;
    ASSERT_TRUE(host.CreateEx(0, "STATIC", "host", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    host.hostPath = OutputFolder() + "scan.zpm";
    WScanInterface hosting(nullptr, nullptr);
    std::erase_if(m_recorder.reports,
                  [](const std::string& line) { return line.find("interface") != std::string::npos; });
    std::erase_if(m_recorder.boxes,
                  [](const std::string& line) { return line.find("interface") != std::string::npos; });
    hosting.m_pWizard = &host;
    m_pController->m_pInterface = &hosting;
    m_pController->m_bStandalone = 0;
    MakeSheet();
    AddScanImages(1);
    GoToFinalPage();
    DialogScript::Start({Finish(IDC_FINISH_FINISH)});
    struct Press
    {
        static void CALLBACK Next(HWND, UINT, UINT_PTR id, DWORD)
        {
            ::KillTimer(nullptr, id);
            CScanController::Get()->m_pSheet->PressButton(PSBTN_NEXT);
        }
    };
    ::SetTimer(nullptr, 0, 50, Press::Next);
    EXPECT_EQ(m_sheet->RunModalLoop(MLF_NOIDLEMSG | MLF_SHOWONIDLE), 0);
    EXPECT_EQ(DialogScript::Answered(), 1u);
    EXPECT_FALSE(::IsWindow(m_sheet->m_hWnd));
    EXPECT_EQ(host.files.size(), 1u);
    MSG msg;
    EXPECT_TRUE(::PeekMessageA(&msg, host.m_hWnd, g_msgTerminateHalvoSCAN, g_msgTerminateHalvoSCAN, PM_REMOVE));
    m_pController->m_pInterface = nullptr;
    host.DestroyWindow();
}

TEST_F(WizardEndsTest, NextAndCloseWhileTheFinalPageWorksAreRefused)
{
    MakeSheet();
    AddScanImages(1);
    GoToFinalPage();
    // While the question is up the sheet is enabled: a second Next and a close arrive.
    DialogScript::Start({Finish(IDC_FINISH_REVISIT, [this] {
        m_sheet->PressButton(PSBTN_NEXT);
        m_sheet->SendMessage(WM_CLOSE);
        Pump();
    })});
    Press(PSBTN_NEXT);
    ForgetBlankPreviewReports();
    EXPECT_EQ(DialogScript::Answered(), 1u);
    EXPECT_TRUE(::IsWindow(m_sheet->m_hWnd));
    // One delivery: a second one would have asked whether to replace the file.
    EXPECT_EQ(SavedFiles(), std::vector<std::string>{"scan.zpm"});
    EXPECT_EQ(ActivePageIndex(), PAGE_CROP);
    EXPECT_EQ(Final()->m_nBusy, 0);
}

TEST_F(WizardEndsTest, BatchOfThreeDeliversTheRestOnYes)
{
    CScanController& controller = MakeController();
    controller.m_UIState = 1;
    MakeSheet();
    GoToFinalPage();
    AddScanImages(3);
    DialogScript::Start({Button(IDYES), Finish(IDC_FINISH_FINISH)});
    Press(PSBTN_NEXT);
    ASSERT_EQ(DialogScript::Answered(), 2u);
    EXPECT_NE(DialogScript::Texts()[0].find("2 more"), std::string::npos) << DialogScript::Texts()[0];
    EXPECT_FALSE(::IsWindow(m_sheet->m_hWnd));
    EXPECT_EQ(SavedFiles().size(), 3u);
}

TEST_F(WizardEndsTest, BatchAnsweredNoWithoutEffectPagesWaitsOnTheFinalPage)
{
    // A black-and-white batch has no effect page: No keeps the remaining images on this page, one by one.
    CScanController& controller = MakeController();
    controller.m_UIState = 1;
    controller.m_ScanImageType = 6;
    MakeSheet();
    GoToFinalPage();
    AddScanImages(3);
    DialogScript::Start({Button(IDNO)});
    Press(PSBTN_NEXT);
    EXPECT_EQ(DialogScript::Answered(), 1u);
    EXPECT_EQ(ActivePageIndex(), PAGE_SCANPROGRESS);
    EXPECT_EQ(controller.m_CurrentExpert, 1);
    EXPECT_EQ(m_sheet->GetRemainingScanCount(), 2);
    EXPECT_EQ(m_sheet->m_bInCycle, 1);
    EXPECT_EQ(Final()->m_nBusy, 0);

    DialogScript::Start({Button(IDNO)});
    Press(PSBTN_NEXT);
    EXPECT_NE(DialogScript::Texts()[0].find("1 more"), std::string::npos) << DialogScript::Texts()[0];
    EXPECT_EQ(controller.m_CurrentExpert, 2);
    EXPECT_EQ(ActivePageIndex(), PAGE_SCANPROGRESS);

    // The last image is delivered without that question.
    DialogScript::Start({Finish(IDC_FINISH_START_OVER)});
    Press(PSBTN_NEXT);
    EXPECT_EQ(DialogScript::Answered(), 1u);
    EXPECT_EQ(ActivePageIndex(), PAGE_WELCOME);
    EXPECT_EQ(SavedFiles().size(), 3u);
}

TEST_F(WizardEndsTest, BatchAnsweredNoGoesToTheFirstEffectPage)
{
    CScanController& controller = MakeController();
    controller.m_UIState = 1;
    controller.m_ScanImageType = 1; // colour
    MakeSheet();
    GoToFinalPage();
    AddScanImages(3);
    ASSERT_NE(m_sheet->GetFirstChosenEffectPage(), nullptr);
    const int firstEffect = m_sheet->GetPageIndex(m_sheet->GetFirstChosenEffectPage());
    DialogScript::Start({Button(IDNO)});
    Press(PSBTN_NEXT);
    EXPECT_EQ(ActivePageIndex(), firstEffect);
    EXPECT_EQ(m_sheet->m_nCycleStartPage, firstEffect);
    EXPECT_EQ(Final()->m_nBusy, 0);
}

// ---- Saving a setting ----

TEST_F(WizardEndsTest, SaveSettingRefusesTheWizardsOwnNamesAndIsBackAfterARestart)
{
    MakeController();
    MakeSheet();
    GoToFinalPage();
    m_pController->m_Brightness = 31;
    std::vector<Answer> answers;
    const char* refused[] = {"LastSetting", "main settings", " PrescanSection ", "Default Settings", "a]b"};
    for (const char* name : refused)
    {
        answers.push_back(SaveAs(name));
        answers.push_back(Button(IDOK)); // the refusal
    }
    answers.push_back(SaveAs("Photos"));
    answers.front().before = [this] {
        HWND dialog = ::GetActiveWindow();
        char proposed[64] = "";
        ::GetDlgItemTextA(dialog, IDC_SAVE_NAME, proposed, sizeof(proposed));
        m_proposed = proposed;
        Shot(dialog, "savesetting.bmp");
    };
    DialogScript::Start(answers);
    Final()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FINAL_SAVE, BN_CLICKED),
                         reinterpret_cast<LPARAM>(Final()->GetDlgItem(IDC_FINAL_SAVE)->m_hWnd));
    Pump();
    EXPECT_EQ(m_proposed, "Setting");
    ASSERT_EQ(DialogScript::Answered(), answers.size());
    for (size_t i = 1; i < answers.size() - 1; i += 2)
        EXPECT_NE(DialogScript::Texts()[i].find("taken by the wizard"), std::string::npos) << refused[i / 2];
    EXPECT_EQ(m_pController->m_SettingName, "Photos");
    for (const char* name : {"LastSetting", "main settings", "a]b"})
        EXPECT_EQ(ReadIni(name, "bciB"), "<missing>") << name;
    EXPECT_EQ(ReadIni("Photos", "bciB"), "31");

    // A restart: the welcome page offers the setting, and choosing it brings its values back.
    DestroySheet();
    CScanController& again = MakeController();
    EXPECT_NE(again.m_pSettingNames->Find("Photos"), nullptr);
    again.m_Brightness = 0;
    MakeSheet();
    CComboBox& combo = Welcome()->m_SettingsCombo;
    ASSERT_GE(combo.FindStringExact(-1, "Photos"), 0);
    combo.SetCurSel(combo.FindStringExact(-1, "Photos"));
    Welcome()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WELCOME_SETTINGS, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(combo.m_hWnd));
    EXPECT_EQ(again.m_Brightness, 31);

    // With the default setting current, the next free name is proposed.
    again.SelectSetting(CScanProfile::DefaultSettingName());
    GoToFinalPage();
    Answer cancel = SaveAs(nullptr);
    cancel.button = IDCANCEL;
    cancel.before = [this] {
        char proposed[64] = "";
        ::GetDlgItemTextA(::GetActiveWindow(), IDC_SAVE_NAME, proposed, sizeof(proposed));
        m_proposed = proposed;
    };
    again.SaveSettingAs("Setting");
    again.SelectSetting(CScanProfile::DefaultSettingName());
    DialogScript::Start({cancel});
    Final()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FINAL_SAVE, BN_CLICKED),
                         reinterpret_cast<LPARAM>(Final()->GetDlgItem(IDC_FINAL_SAVE)->m_hWnd));
    Pump();
    EXPECT_EQ(m_proposed, "Setting1");
}

// ---- The preview-scan page ----

TEST_F(WizardEndsTest, PrescanPageShowsAndStoresTheChoice)
{
    MakeSheet();
    m_pController->m_PrescanImage = 1;
    auto* page = static_cast<CPrescanPage*>(RUNTIME_CLASS(CPrescanPage)->CreateObject());
    ASSERT_TRUE(page);
    m_sheet->AddPage(page);
    m_sheet->SetActivePage(page);
    Pump();
    EXPECT_TRUE(IsDlgButtonChecked(page->m_hWnd, IDC_PRESCAN_YES));
    EXPECT_FALSE(IsDlgButtonChecked(page->m_hWnd, IDC_PRESCAN_NO));
    Shot(m_sheet->m_hWnd, "prescan.bmp");
    ::SendMessageA(::GetDlgItem(page->m_hWnd, IDC_PRESCAN_NO), BM_CLICK, 0, 0);
    page->UpdateData(TRUE);
    EXPECT_EQ(m_pController->m_PrescanImage, 0);
    m_pController->m_PrescanImage = 1;
    page->UpdateData(FALSE);
    EXPECT_TRUE(IsDlgButtonChecked(page->m_hWnd, IDC_PRESCAN_YES));
    m_sheet->SetActivePage(0);
    m_sheet->RemovePage(page);
    delete page;
}
} // namespace
