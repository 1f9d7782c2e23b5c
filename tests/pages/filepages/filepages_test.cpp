// The two file pages and the quick file dialog in the real sheet, against the reference host's file
// filters (Halvo picture, Windows bitmap and JPEG with two options) and a folder whose path has a dot,
// a blank and more than a hundred characters.
#include "pages/filtman.h"
#include "pages/output/explcbx.h"
#include "pages/output/filesavepage.h"
#include "pages/output/quickfile.h"
#include "pages/output/rawpage.h"
#include "pages/summary/sumctrl.h"
#include "resource.h"
#include "wizardfixture.h"

#include <gtest/gtest.h>

#include <dlgs.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
const char kBitmap[] = "Windows bitmap (*.bmp)";
const char kJpeg[] = "JPEG picture (*.jpg)";
const char kSmallerFile[] = "Smaller file";
constexpr int kSmallerFileIndex = 1;

std::string WindowText(HWND window)
{
    char text[600] = {};
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

std::vector<std::string> Entries(HWND list)
{
    std::vector<std::string> entries;
    const int count = static_cast<int>(::SendMessageA(list, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
    {
        char text[300] = {};
        ::SendMessageA(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        entries.push_back(text);
    }
    return entries;
}

std::string Selected(HWND list)
{
    const int index = static_cast<int>(::SendMessageA(list, CB_GETCURSEL, 0, 0));
    return index < 0 ? std::string() : Entries(list)[index];
}

// Picks an entry as the user does: the selection, then the list's notification to its window.
void Choose(HWND window, int listId, const char* entry)
{
    HWND list = ::GetDlgItem(window, listId);
    ::SendMessageA(list, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(entry));
    ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(listId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    PumpMessages();
}

// Types a name and leaves the field.
void TypeName(HWND window, const char* name)
{
    HWND edit = ::GetDlgItem(window, IDC_FILE_NAME);
    ::SetWindowTextA(edit, name);
    ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_FILE_NAME, EN_KILLFOCUS), reinterpret_cast<LPARAM>(edit));
    PumpMessages();
}

// With QVX_PAGE_SHOTS set to a folder (ending in a separator), a picture of a window for looking at.
void ShotOf(HWND window, const char* name)
{
    if (const char* folder = std::getenv("QVX_PAGE_SHOTS"))
        SaveWindowPicture(window, (std::string(folder) + name).c_str());
}

// Presses Alt with a letter as the dialog manager of the window takes it; true when the key was a mnemonic.
bool PressMnemonic(HWND dialog, char letter)
{
    MSG msg{::GetFocus(), WM_SYSCHAR, static_cast<WPARAM>(letter), 1 | (1 << 29)};
    const BOOL taken = ::IsDialogMessageA(dialog, &msg);
    PumpMessages();
    return taken != FALSE;
}

bool IsChecked(HWND window, int id)
{
    return ::IsDlgButtonChecked(window, id) == BST_CHECKED;
}

// Answers the next wizard question (a window with the question's message control) with a button, and
// keeps its text.
struct QuestionAnswer
{
    static inline int button = 0;
    static inline int asked = 0;
    static inline std::string text;
    static BOOL CALLBACK Find(HWND window, LPARAM)
    {
        constexpr int kMessageControl = 341;
        if (!::IsWindowVisible(window) || !::GetDlgItem(window, kMessageControl))
            return TRUE;
        ++asked;
        text = WindowText(::GetDlgItem(window, kMessageControl));
        ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(window, button)));
        return FALSE;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD)
    {
        if (!::EnumThreadWindows(::GetCurrentThreadId(), Find, 0))
            ::KillTimer(nullptr, id);
    }
    static void Arm(int answer)
    {
        button = answer;
        asked = 0;
        text.clear();
        ::SetTimer(nullptr, 0, 50, Tick);
    }
};

// Runs a step on the quick file dialog once the controller has opened it.
struct QuickFileDriver
{
    static inline void (*step)(HWND) = nullptr;
    static inline int seen = 0;
    static BOOL CALLBACK Find(HWND window, LPARAM)
    {
        if (!::IsWindowVisible(window) || !::GetDlgItem(window, IDC_FILE_TYPE) ||
            (::GetWindowLongA(window, GWL_STYLE) & WS_CHILD))
            return TRUE;
        ++seen;
        step(window);
        return FALSE;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD)
    {
        ::KillTimer(nullptr, id);
        if (::EnumThreadWindows(::GetCurrentThreadId(), Find, 0))
            ::SetTimer(nullptr, 0, 50, Tick);
    }
    static void Arm(void (*what)(HWND))
    {
        step = what;
        seen = 0;
        ::SetTimer(nullptr, 0, 50, Tick);
    }
};

// Presses OK of the next common file dialog, after a step on it.
struct FileDialogDriver
{
    static inline void (*step)(HWND) = nullptr;
    static inline int seen = 0;
    static BOOL CALLBACK Find(HWND window, LPARAM)
    {
        char name[32] = {};
        ::GetClassNameA(window, name, sizeof name);
        if (!::IsWindowVisible(window) || lstrcmpA(name, "#32770") || !::GetDlgItem(window, IDOK) ||
            ::GetDlgItem(window, IDC_FILE_TYPE))
            return TRUE;
        ++seen;
        if (step)
            step(window);
        ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(window, IDOK)));
        return FALSE;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD)
    {
        ::KillTimer(nullptr, id);
        if (::EnumThreadWindows(::GetCurrentThreadId(), Find, 0))
            ::SetTimer(nullptr, 0, 100, Tick);
    }
    static void Arm(void (*what)(HWND))
    {
        step = what;
        seen = 0;
        ::SetTimer(nullptr, 0, 100, Tick);
    }
};

class FilePagesTest : public WizardTest
{
protected:
    void SetUp() override
    {
        char temp[MAX_PATH] = {};
        ::GetTempPathA(MAX_PATH, temp);
        // A dot, a blank and a long path.
        std::string folder = std::string(temp) + "file pages";
        ::CreateDirectoryA(folder.c_str(), nullptr);
        folder += "\\my.scans";
        ::CreateDirectoryA(folder.c_str(), nullptr);
        folder += "\\holiday pictures of the summer by the sea in the south with the family and friends";
        ::CreateDirectoryA(folder.c_str(), nullptr);
        m_folder = folder + "\\";
        for (const char* name : {"old.zpm", "old.bmp", "my.old.bmp", "scan.zpm"})
            ::DeleteFileA((m_folder + name).c_str());
        m_controller.m_pFilterManager = new CFilterManager;
        ASSERT_TRUE(m_controller.m_pFilterManager->RegisterWithHost());
        ASSERT_TRUE(m_controller.m_pFilterManager->LoadFilters());
        m_controller.m_ScanProcess = SCANPROCESS_ARCHIVE;
        m_controller.SetOutputColor(OUTPUT_COLOR24);
        m_controller.m_ImageType = 7;
        m_controller.m_WizardMode = 1;
        // Images from the scanner's own dialog: welcome, image type, destination, resolution, this page.
        m_controller.m_UIState = 1;
        m_controller.m_pDefaultFileName = new CString("scan");
        m_controller.m_SavePath = m_folder.substr(0, m_folder.size() - 1).c_str();
    }

    void TearDown() override
    {
        WizardTest::TearDown();
        delete m_controller.m_pFilterManager;
        m_controller.m_pFilterManager = nullptr;
        delete m_controller.m_pDefaultFileName;
        m_controller.m_pDefaultFileName = nullptr;
    }

    void OpenOnRawPage()
    {
        Open();
        WalkTo(PAGE_RAW);
        m_page = PageAt<CRawPage>(PAGE_RAW);
        m_window = m_page->m_hWnd;
    }

    // Opens the test's folder in the combo, as walking down to it by double-clicks does.
    void OpenFolder(CFileDestination& destination)
    {
        ASSERT_TRUE(destination.m_pCombo);
        ASSERT_TRUE(destination.m_pCombo->NavigateToFolder(m_folder.substr(0, m_folder.size() - 1).c_str()));
        PumpMessages();
        CString chosen;
        ASSERT_TRUE(destination.m_pCombo->GetSelectedPath(chosen));
        ASSERT_EQ(0, lstrcmpiA(chosen, m_folder.c_str())) << chosen;
    }

    void Touch(const char* name)
    {
        HANDLE file = ::CreateFileA((m_folder + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ::CloseHandle(file);
    }

    std::string m_folder;
    CRawPage* m_page = nullptr;
    HWND m_window = nullptr;
};

TEST_F(FilePagesTest, ChoosesFolderNameTypeAndOptionAndTheNextRunOpensThere)
{
    OpenOnRawPage();
    EXPECT_EQ((std::vector<std::string>{"Halvo picture (*.zpm)", kBitmap, kJpeg}),
              Entries(::GetDlgItem(m_window, IDC_FILE_TYPE)));
    EXPECT_EQ("scan.zpm", WindowText(::GetDlgItem(m_window, IDC_FILE_NAME)));
    // The native type has one option: the list and its label are disabled.
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(m_window, IDC_FILE_OPTION)));
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(m_window, IDC_FILE_OPTION_LABEL)));
    // One image: no batch switch.
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(m_window, IDC_FILE_ALL_IMAGES)));
    OpenFolder(m_page->m_Destination);

    Choose(m_window, IDC_FILE_TYPE, kJpeg);
    EXPECT_EQ("scan.jpg", WindowText(::GetDlgItem(m_window, IDC_FILE_NAME)));
    EXPECT_EQ(CString(".jpg"), m_controller.m_pFilterManager->GetCurrentExtension());
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(m_window, IDC_FILE_OPTION)));
    Choose(m_window, IDC_FILE_OPTION, kSmallerFile);
    TypeName(m_window, "beach");
    EXPECT_EQ("beach.jpg", WindowText(::GetDlgItem(m_window, IDC_FILE_NAME)));
    Shot("filepage-raw.bmp");

    Press(PSBTN_NEXT);
    EXPECT_EQ(PAGE_SCANPROGRESS, ActivePageIndex());
    EXPECT_EQ(0, lstrcmpiA(m_controller.m_OutputPath, (m_folder + "beach.jpg").c_str())) << m_controller.m_OutputPath;
    EXPECT_EQ(0, lstrcmpiA(m_controller.m_SavePath, m_folder.c_str()));
    EXPECT_EQ(CString("beach"), *m_controller.m_pDefaultFileName);
    EXPECT_EQ(kSmallerFileIndex, m_controller.m_pFilterManager->GetChosenOption());
    ASSERT_TRUE(m_controller.m_pLoadPaths);
    EXPECT_EQ(CString("holiday pictures of the summer by the sea in the south with the family and friends"),
              m_controller.m_pLoadPaths->GetTail());

    // Back shows the name as it was left, and Next commits it again.
    Press(PSBTN_BACK);
    EXPECT_EQ(PAGE_RAW, ActivePageIndex());
    EXPECT_EQ("beach.jpg", WindowText(::GetDlgItem(m_window, IDC_FILE_NAME)));
    Press(PSBTN_NEXT);
    EXPECT_EQ(PAGE_SCANPROGRESS, ActivePageIndex());
    EXPECT_EQ(0, lstrcmpiA(m_controller.m_OutputPath, (m_folder + "beach.jpg").c_str()));

    // The next run opens in the chosen folder and lists what the chosen type lets through.
    Close();
    m_controller.m_ScanProcess = 3; // a destination whose own type is JPEG keeps the chosen option
    OpenOnRawPage();
    CString opened;
    ASSERT_TRUE(m_page->m_Destination.m_pCombo);
    ASSERT_TRUE(m_page->m_Destination.m_pCombo->GetSelectedPath(opened));
    EXPECT_EQ(0, lstrcmpiA(opened, m_folder.c_str())) << opened;
    EXPECT_EQ(kJpeg, Selected(::GetDlgItem(m_window, IDC_FILE_TYPE)));
    EXPECT_EQ(kSmallerFile, Selected(::GetDlgItem(m_window, IDC_FILE_OPTION)));
    EXPECT_EQ("beach.jpg", WindowText(::GetDlgItem(m_window, IDC_FILE_NAME)));
}

// Every field of the pages and the dialog is reached by its label's letter, the folder combo that takes
// its frame's place too. On the pages no letter is the sheet's: Alt+N stays the Next button's.
TEST_F(FilePagesTest, EachLabelLetterReachesItsField)
{
    struct Case
    {
        char letter;
        int field;
    };
    const Case onPage[] = {{'v', IDC_EXPLORE_COMBO}, {'m', IDC_FILE_NAME}, {'t', IDC_FILE_TYPE}, {'o', IDC_FILE_OPTION}};
    const Case inDialog[] = {{'v', IDC_EXPLORE_COMBO}, {'n', IDC_FILE_NAME}, {'t', IDC_FILE_TYPE}};
    OpenOnRawPage();
    Choose(m_window, IDC_FILE_TYPE, kJpeg); // a type with options: the option list takes the focus
    for (const Case& c : onPage)
    {
        ::SetFocus(::GetDlgItem(m_window, IDC_FILE_RAW_DATA));
        EXPECT_TRUE(PressMnemonic(m_sheet->m_hWnd, c.letter)) << c.letter;
        EXPECT_EQ(::GetDlgItem(m_window, c.field), ::GetFocus()) << "page, Alt+" << c.letter;
    }
    EXPECT_EQ(PAGE_RAW, ActivePageIndex());

    CQuickFile dialog(0, ".bmp", m_sheet);
    ASSERT_TRUE(dialog.Create(IDD_QUICK_FILE, m_sheet));
    dialog.ShowWindow(SW_SHOW);
    for (const Case& c : inDialog)
    {
        ::SetFocus(::GetDlgItem(dialog.m_hWnd, IDOK));
        EXPECT_TRUE(PressMnemonic(dialog.m_hWnd, c.letter)) << c.letter;
        EXPECT_EQ(::GetDlgItem(dialog.m_hWnd, c.field), ::GetFocus()) << "dialog, Alt+" << c.letter;
    }
    dialog.DestroyWindow();
}

TEST_F(FilePagesTest, TheFileListShowsTheChosenTypeAndGivesItsNames)
{
    Touch("old.zpm");
    Touch("old.bmp");
    Touch("my.old.bmp");
    OpenOnRawPage();
    OpenFolder(m_page->m_Destination);
    Choose(m_window, IDC_FILE_TYPE, kBitmap);
    HWND list = ::GetDlgItem(m_window, IDC_EXPLORE_LIST);
    ASSERT_TRUE(list);
    std::vector<std::string> listed;
    const int count = static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
    {
        char text[MAX_PATH] = {};
        LVITEMA item{};
        item.pszText = text;
        item.cchTextMax = MAX_PATH;
        ::SendMessageA(list, LVM_GETITEMTEXTA, i, reinterpret_cast<LPARAM>(&item));
        listed.push_back(text);
    }
    // Only old.bmp: the other bitmap's extension runs from its first dot.
    ASSERT_EQ(1u, listed.size());
    EXPECT_EQ(0, listed[0].find("old"));

    // A file picked in the list gives its name, with the current extension.
    CString picked = (m_folder + "old.bmp").c_str();
    ::SendMessageA(m_window, WM_EXPLORE_FILESELECTED, 0, reinterpret_cast<LPARAM>(&picked));
    EXPECT_EQ("old.bmp", WindowText(::GetDlgItem(m_window, IDC_FILE_NAME)));
    // A typed extension of another filter selects it; an unknown one keeps the previous.
    TypeName(m_window, "other.zpm");
    EXPECT_EQ("Halvo picture (*.zpm)", Selected(::GetDlgItem(m_window, IDC_FILE_TYPE)));
    TypeName(m_window, "other.abc");
    EXPECT_EQ("other.zpm", WindowText(::GetDlgItem(m_window, IDC_FILE_NAME)));
}

TEST_F(FilePagesTest, ANameThatCannotBeSavedKeepsTheUserOnThePage)
{
    OpenOnRawPage();
    OpenFolder(m_page->m_Destination);
    const CString before = m_controller.m_OutputPath;
    for (const char* name : {"", ".zpm", "a:b.zpm", "what?.zpm"})
    {
        SCOPED_TRACE(name);
        ::SetWindowTextA(::GetDlgItem(m_window, IDC_FILE_NAME), name);
        QuestionAnswer::Arm(IDOK);
        Press(PSBTN_NEXT);
        EXPECT_EQ(PAGE_RAW, ActivePageIndex());
        EXPECT_EQ(1, QuestionAnswer::asked);
        EXPECT_NE(std::string::npos, QuestionAnswer::text.find("Choose the folder")) << QuestionAnswer::text;
        EXPECT_EQ(before, m_controller.m_OutputPath);
    }
}

TEST_F(FilePagesTest, TheRawDataSwitchShowsTheSavedChoice)
{
    m_controller.m_SaveRawData = 1;
    OpenOnRawPage();
    EXPECT_TRUE(IsChecked(m_window, IDC_FILE_RAW_DATA));
    OpenFolder(m_page->m_Destination);
    Press(PSBTN_NEXT);
    EXPECT_EQ(1, m_controller.m_SaveRawData);
    Press(PSBTN_BACK);
    ::CheckDlgButton(m_window, IDC_FILE_RAW_DATA, BST_UNCHECKED);
    Press(PSBTN_NEXT);
    EXPECT_EQ(0, m_controller.m_SaveRawData);
}

TEST_F(FilePagesTest, ABatchToOneUnnumberedNameAsksAtEveryImage)
{
    // Three scanned images and a file that the first of them would replace.
    m_controller.m_ExpertCount = 3;
    Touch("scan.zpm");
    OpenOnRawPage();
    OpenFolder(m_page->m_Destination);
    EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(m_window, IDC_FILE_ALL_IMAGES)));
    EXPECT_TRUE(IsChecked(m_window, IDC_FILE_ALL_IMAGES));
    ::CheckDlgButton(m_window, IDC_FILE_ALL_IMAGES, BST_UNCHECKED);
    m_controller.m_bAskOverwrite = 0;
    // No batch question: the numbered names are not the images' names.
    Press(PSBTN_NEXT);
    EXPECT_EQ(PAGE_SCANPROGRESS, ActivePageIndex());
    EXPECT_EQ(0, m_controller.m_bDeliveringAll);
    EXPECT_EQ(1, m_controller.m_bAskOverwrite);
}

TEST_F(FilePagesTest, TheCorrectionsFilePageFollowsItsBatchSwitch)
{
    m_controller.m_ExpertCount = 3;
    Open();
    CFileSavePage page;
    ASSERT_TRUE(page.Create(IDD_PAGE_FILESAVE, m_sheet));
    page.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
    page.EnableWindow(TRUE);
    PumpMessages();
    ShotOf(page.m_hWnd, "filepage-save.bmp");
    EXPECT_TRUE(IsChecked(page.m_hWnd, IDC_FILE_ALL_IMAGES));
    ::SendMessageA(::GetDlgItem(page.m_hWnd, IDC_FILE_ALL_IMAGES), BM_CLICK, 0, 0);
    PumpMessages();
    EXPECT_EQ(0, m_controller.m_bDeliveringAll);
    OpenFolder(page.m_Destination);
    ::SetWindowTextA(::GetDlgItem(page.m_hWnd, IDC_FILE_NAME), "");
    QuestionAnswer::Arm(IDOK);
    EXPECT_EQ(-1, page.OnWizardNext());
    EXPECT_EQ(1, QuestionAnswer::asked);
    page.DestroyWindow();
}

TEST_F(FilePagesTest, TheQuickDialogKeepsTheChosenOption)
{
    Open();
    CQuickFile dialog(0, ".bmp", m_sheet);
    ASSERT_TRUE(dialog.Create(IDD_QUICK_FILE, m_sheet));
    HWND window = dialog.m_hWnd;
    EXPECT_EQ(kBitmap, Selected(::GetDlgItem(window, IDC_FILE_TYPE)));
    EXPECT_EQ("scan.bmp", WindowText(::GetDlgItem(window, IDC_FILE_NAME)));
    OpenFolder(dialog.m_Destination);
    Choose(window, IDC_FILE_TYPE, kJpeg);
    Choose(window, IDC_FILE_OPTION, kSmallerFile);
    ::SetWindowTextA(::GetDlgItem(window, IDC_FILE_NAME), "my.sea.jpg");
    dialog.ShowWindow(SW_SHOW);
    PumpMessages();
    ShotOf(window, "quickfile.bmp");

    ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_EQ(kSmallerFileIndex, m_controller.m_pFilterManager->GetChosenOption());
    EXPECT_EQ(kSmallerFile, Selected(::GetDlgItem(window, IDC_FILE_OPTION)));
    EXPECT_EQ(0, lstrcmpiA(m_controller.m_OutputPath, (m_folder + "my.sea.jpg").c_str())) << m_controller.m_OutputPath;
    EXPECT_EQ(CString("my.sea"), *m_controller.m_pDefaultFileName);
    dialog.DestroyWindow();
}

TEST_F(FilePagesTest, TheQuickDialogTellsWhatIsMissing)
{
    Open();
    CQuickFile dialog(0, "", m_sheet);
    ASSERT_TRUE(dialog.Create(IDD_QUICK_FILE, m_sheet));
    OpenFolder(dialog.m_Destination);
    ::SetWindowTextA(::GetDlgItem(dialog.m_hWnd, IDC_FILE_NAME), "a|b");
    ::SendMessageA(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    ASSERT_EQ(1u, m_recorder.boxes.size());
    EXPECT_EQ(0u, m_recorder.boxes[0].find("HalvoSCAN|Choose the folder")) << m_recorder.boxes[0];
    m_recorder.boxes.clear();
    EXPECT_TRUE(::IsWindow(dialog.m_hWnd));
    dialog.DestroyWindow();
}

TEST_F(FilePagesTest, DeliveryAsksForAnotherNameThroughTheQuickDialog)
{
    Open();
    QuickFileDriver::Arm([](HWND window) {
        ::SetWindowTextA(::GetDlgItem(window, IDC_FILE_NAME), "renamed.zpm");
        ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    m_controller.m_OutputPath = (m_folder + "scan.zpm").c_str();
    // The dialog opens in the controller's default folder.
    CString name;
    EXPECT_TRUE(m_controller.AskOutputFileName(name));
    EXPECT_EQ(1, QuickFileDriver::seen);
    EXPECT_EQ(m_controller.m_OutputPath, name);
    EXPECT_EQ(name.GetLength() - 12, name.Find("\\renamed.zpm")) << name;

    QuickFileDriver::Arm([](HWND window) { ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); });
    EXPECT_FALSE(m_controller.AskOutputFileName(name));
}
// The two common dialogs that stand in where the file pages cannot be used.
TEST_F(FilePagesTest, TheSaveAsDialogGivesTheFileAndItsFilter)
{
    static std::string target;
    target = m_folder + "dune.bmp";
    FileDialogDriver::Arm([](HWND window) {
        // The file types hold the export filters in the host's order: the bitmap is the second.
        HWND types = ::GetDlgItem(window, cmb1);
        ::SendMessageA(types, CB_SETCURSEL, 1, 0);
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(cmb1, CBN_SELENDOK), reinterpret_cast<LPARAM>(types));
        ::SetDlgItemTextA(window, ::GetDlgItem(window, cmb13) ? cmb13 : edt1, target.c_str());
    });
    ASSERT_TRUE(m_controller.m_pFilterManager->DoSaveAsDialog());
    EXPECT_EQ(1, FileDialogDriver::seen);
    EXPECT_EQ(0, lstrcmpiA(m_controller.m_OutputPath, target.c_str())) << m_controller.m_OutputPath;
    EXPECT_EQ(CString("dune"), *m_controller.m_pDefaultFileName);
    EXPECT_EQ(CString(".bmp"), m_controller.m_pFilterManager->GetCurrentExtension());
}

TEST_F(FilePagesTest, TheFolderChoiceKeepsTheFileName)
{
    CString path = (m_folder + "scan.zpm").c_str();
    FileDialogDriver::Arm(nullptr);
    ASSERT_TRUE(m_controller.BrowseForFolder(path, TRUE));
    EXPECT_EQ(1, FileDialogDriver::seen);
    CString folder = m_folder.substr(0, m_folder.size() - 1).c_str();
    folder.MakeUpper();
    EXPECT_EQ(folder + "\\scan.zpm", path);
}
TEST_F(FilePagesTest, TheSummaryListChoosesAFileInTheQuickDialog)
{
    Open();
    m_controller.m_OutputPath = (m_folder + "photo.bmp").c_str();
    CSummaryCtrl list(1);
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 400, 300), m_sheet, 100));
    static std::string offered;
    QuickFileDriver::Arm([](HWND window) {
        HWND types = ::GetDlgItem(window, IDC_FILE_TYPE);
        offered = Selected(types);
        ::SetWindowTextA(::GetDlgItem(window, IDC_FILE_NAME), "picked.bmp");
        ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    list.SendMessage(WM_COMMAND, MAKEWPARAM(ID_SUMMARY_EDIT_DESTINATION, 0), 0);
    EXPECT_EQ(1, QuickFileDriver::seen);
    // The type the destination names is offered first.
    EXPECT_EQ(kBitmap, offered);
    const CString shown = list.GetRow(CSummaryCtrl::ROW_DESTINATION).value;
    EXPECT_EQ(shown.GetLength() - 11, shown.Find("\\picked.bmp")) << shown;
    EXPECT_EQ(0, lstrcmpiA(shown, m_controller.m_OutputPath)) << m_controller.m_OutputPath;
    list.DestroyWindow();
}
} // namespace
