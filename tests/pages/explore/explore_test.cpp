// The folder combo and the file list in a real dialog of the test prefix: the walk to a stored or the
// default folder (with dots, blanks and a long name in its chain, and on a labelled drive), what the
// owner is told, the folder accepted as the output folder, the up button and the list's texts.
#include "pages/output/explorecombo.h"
#include "pages/output/explorelist.h"
#include "pages/output/exploreole.h"
#include "pages/output/shellitems.h"
#include "pages/controls/pushbtn.h"
#include "resource.h"
#include "wizardfixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A dialog of the owner's kind: the two placeholders, the list made first, then the combo; every
// message of the two controls recorded.
class CExploreTestDialog : public CDialog
{
public:
    CExploreTestDialog(const CStringList* restore, int listStyle, ExploreFileFilter filter)
        : m_combo(restore, EXPLORE_COMBO_UPBUTTON), m_list(&m_combo, listStyle, nullptr, filter)
    {
    }

    BOOL Open()
    {
        BuildTemplate();
        return CreateIndirect(reinterpret_cast<LPCDLGTEMPLATE>(m_template.data()));
    }

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_listMade = m_list.CreateInDialog(this);
        m_comboMade = m_combo.CreateInDialog(this);
        return TRUE;
    }

    struct Message
    {
        UINT message;
        WPARAM wParam;
        std::string path;
    };
    std::vector<Message> m_messages;
    CExploreCombo m_combo;
    CExploreList m_list;
    BOOL m_listMade = FALSE;
    int m_comboMade = FALSE;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message >= WM_EXPLORE_FILESELECTED && message <= WM_EXPLORE_LISTEMPTIED)
        {
            const CString* path = reinterpret_cast<const CString*>(lParam);
            m_messages.push_back({message, wParam, path ? std::string(static_cast<LPCSTR>(*path)) : std::string()});
            *pResult = 0;
            return TRUE;
        }
        return CDialog::OnWndMsg(message, wParam, lParam, pResult);
    }

private:
    void Word(WORD value) { m_template.push_back(value); }
    void Text(const char* text)
    {
        for (; *text; ++text)
            Word(static_cast<WORD>(static_cast<unsigned char>(*text)));
        Word(0);
    }
    void Align()
    {
        if (m_template.size() % 2)
            Word(0);
    }
    void Item(WORD id, short x, short y, short cx, short cy)
    {
        Align();
        DLGITEMTEMPLATE item{WS_CHILD | WS_VISIBLE | SS_LEFT, 0, x, y, cx, cy, id};
        const WORD* words = reinterpret_cast<const WORD*>(&item);
        m_template.insert(m_template.end(), words, words + sizeof(item) / sizeof(WORD));
        Word(0xFFFF);
        Word(0x0082); // static
        Text("");
        Word(0);
    }
    void BuildTemplate()
    {
        m_template.clear();
        DLGTEMPLATE dialog{WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_SETFONT, 0, 2, 10, 10, 260, 200};
        const WORD* words = reinterpret_cast<const WORD*>(&dialog);
        m_template.insert(m_template.end(), words, words + sizeof(dialog) / sizeof(WORD));
        Word(0); // no menu
        Word(0); // the dialog class
        Text("Choose a folder");
        Word(8);
        Text("MS Shell Dlg");
        Item(IDC_EXPLORE_COMBO_PLACE, 7, 7, 246, 14);
        Item(IDC_EXPLORE_LIST_PLACE, 7, 26, 246, 167);
    }

    std::vector<WORD> m_template;
};

std::vector<std::string> g_filtered; // every path the filter was asked about

BOOL BitmapsOnly(const CString& path, CExploreList*)
{
    g_filtered.emplace_back(static_cast<LPCSTR>(path));
    return path.GetLength() > 4 && path.Right(4).CompareNoCase(".bmp") == 0;
}

std::vector<std::string> Names(const CStringList* list)
{
    std::vector<std::string> names;
    for (POSITION pos = list ? list->GetHeadPosition() : nullptr; pos;)
        names.emplace_back(static_cast<LPCSTR>(list->GetNext(pos)));
    return names;
}

std::vector<std::string> Entries(CExploreCombo& combo)
{
    std::vector<std::string> entries;
    for (int i = 0; i < combo.GetCount(); ++i)
    {
        CString text;
        combo.GetLBText(i, text);
        entries.emplace_back(static_cast<LPCSTR>(text));
    }
    return entries;
}

std::vector<std::string> ListTexts(CExploreList& list, int column = 0)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetItemCount(); ++i)
        texts.emplace_back(static_cast<LPCSTR>(list.GetItemText(i, column)));
    return texts;
}

int FindItem(CExploreList& list, const std::string& text)
{
    std::vector<std::string> texts = ListTexts(list);
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i] == text)
            return static_cast<int>(i);
    return -1;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text)
{
    for (const std::string& t : texts)
        if (t == text)
            return true;
    return false;
}

void MakeFile(const std::string& path, LONGLONG bytes)
{
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file) << path;
    LARGE_INTEGER size{};
    size.QuadPart = bytes;
    ::SetFilePointerEx(file, size, nullptr, FILE_BEGIN);
    ::SetEndOfFile(file);
    ::CloseHandle(file);
}

void RemoveTree(const std::string& folder)
{
    WIN32_FIND_DATAA found{};
    HANDLE search = ::FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE)
    {
        do
        {
            std::string name = found.cFileName;
            if (name == "." || name == "..")
                continue;
            std::string path = folder + "\\" + name;
            ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                ::DeleteFileA(path.c_str());
        } while (::FindNextFileA(search, &found));
        ::FindClose(search);
    }
    ::SetFileAttributesA(folder.c_str(), FILE_ATTRIBUTE_NORMAL);
    ::RemoveDirectoryA(folder.c_str());
}

// The folder names of the tree every test walks: a dot, a blank, and a name long enough that the whole
// path is well past a hundred characters.
const char kTop[] = "Explore tests";
const char kDotted[] = "Scans.2026";
const char kLong[] = "A folder whose name is long enough to need more than the list is wide, with blanks";

class ExploreTest : public WizardTest
{
protected:
    void SetUp() override
    {
        char temp[MAX_PATH] = {};
        ::GetTempPathA(MAX_PATH, temp);
        m_root = std::string(temp) + kTop;
        RemoveTree(m_root);
        m_deep = m_root + "\\" + kDotted + "\\" + kLong;
        ASSERT_TRUE(::CreateDirectoryA(m_root.c_str(), nullptr));
        ASSERT_TRUE(::CreateDirectoryA((m_root + "\\" + kDotted).c_str(), nullptr));
        ASSERT_TRUE(::CreateDirectoryA(m_deep.c_str(), nullptr));
        ASSERT_TRUE(::CreateDirectoryA((m_deep + "\\Inner folder").c_str(), nullptr));
        MakeFile(m_deep + "\\page one.bmp", 2500000);
        MakeFile(m_deep + "\\small.v1.bmp", 999);
        MakeFile(m_deep + "\\notes.txt", 1500);
        MakeFile(m_deep + "\\middle.bmp", 1500);
        g_filtered.clear();
    }

    void TearDown() override
    {
        m_dialog.reset();
        RemoveTree(m_root);
        WizardTest::TearDown();
    }

    // Opens the dialog with the default folder (or a stored chain) and waits for it to settle.
    CExploreTestDialog& OpenDialog(const CStringList* restore = nullptr, int listStyle = EXPLORE_LIST_OUTPUT_STYLE,
                                   ExploreFileFilter filter = BitmapsOnly)
    {
        m_dialog = std::make_unique<CExploreTestDialog>(restore, listStyle, filter);
        EXPECT_TRUE(m_dialog->Open());
        PumpMessages();
        EXPECT_TRUE(m_dialog->m_listMade);
        EXPECT_EQ(TRUE, m_dialog->m_comboMade);
        return *m_dialog;
    }

    // The controller's default folder: the test prefix's programs folder, where the test programs lie.
    std::string DefaultFolder()
    {
        CString folder;
        m_controller.GetDefaultFolder(folder);
        return static_cast<LPCSTR>(folder);
    }

    // Walks the combo to a folder as it walks to the default folder when it is made.
    void OpenDeep(CExploreTestDialog& dialog, const std::string& folder)
    {
        ASSERT_TRUE(dialog.m_combo.NavigateToFolder(folder.c_str())) << folder;
        PumpMessages();
    }

    void Save(const char* name)
    {
        if (const char* folder = std::getenv("QVX_PAGE_SHOTS"))
            SaveWindowPicture(m_dialog->m_hWnd, (std::string(folder) + name).c_str());
    }

    // What the combo's entries must say from the desktop down to the deep folder.
    std::vector<std::string> DeepChain(CExploreCombo& combo)
    {
        std::vector<std::string> entries = Entries(combo);
        if (entries.size() < 3)
            return {};
        std::vector<std::string> chain(entries.begin(), entries.begin() + 3);
        char temp[MAX_PATH] = {};
        ::GetTempPathA(MAX_PATH, temp);
        std::string rest = std::string(temp).substr(3); // below "C:\"
        for (size_t slash; (slash = rest.find('\\')) != std::string::npos; rest = rest.substr(slash + 1))
            chain.push_back(rest.substr(0, slash));
        chain.insert(chain.end(), {kTop, kDotted, kLong});
        return chain;
    }

    std::string m_root;
    std::string m_deep;
    std::unique_ptr<CExploreTestDialog> m_dialog;
};

TEST_F(ExploreTest, OpensOnTheDefaultFolder)
{
    const std::string folder = DefaultFolder();
    ASSERT_FALSE(folder.empty());
    CExploreTestDialog& dialog = OpenDialog();
    CExploreCombo& combo = dialog.m_combo;
    std::vector<std::string> entries = Entries(combo);
    ASSERT_GT(entries.size(), 3u);
    EXPECT_EQ(entries, Names(combo.GetCurrentPath()));
    EXPECT_EQ(static_cast<int>(entries.size()) - 1, combo.GetCurSel());
    CString path;
    ASSERT_TRUE(combo.GetSelectedPath(path));
    EXPECT_EQ(0, lstrcmpiA(path, folder.c_str())) << path << " " << folder;
    // The first folder listed was told to the owner, and the walk emptied the list before each fill.
    ASSERT_GT(dialog.m_messages.size(), 2u);
    EXPECT_EQ(WM_EXPLORE_LISTEMPTIED, dialog.m_messages[0].message);
    EXPECT_EQ(WM_EXPLORE_FOLDEROPENED, dialog.m_messages[1].message);
}

TEST_F(ExploreTest, WalksToAFolderWithDotsBlanksAndALongPath)
{
    CExploreTestDialog& dialog = OpenDialog();
    CExploreCombo& combo = dialog.m_combo;
    OpenDeep(dialog, m_deep);

    std::vector<std::string> entries = Entries(combo);
    ASSERT_EQ(DeepChain(combo), entries);
    EXPECT_EQ(entries, Names(combo.GetCurrentPath()));
    EXPECT_EQ(static_cast<int>(entries.size()) - 1, combo.GetCurSel());
    EXPECT_TRUE(EntryNamesDrive(entries[2].c_str(), " (C:)")) << entries[2];

    CString path;
    ASSERT_TRUE(combo.GetSelectedPath(path));
    EXPECT_EQ(CString((m_deep + "\\").c_str()), path);
    ASSERT_TRUE(combo.GetItemFolder(path));
    EXPECT_EQ(CString((m_deep + "\\").c_str()), path);

    // The filter judged files by their real paths, and the folder passed without it.
    EXPECT_TRUE(Contains(g_filtered, m_deep + "\\notes.txt"));
    EXPECT_TRUE(Contains(g_filtered, m_deep + "\\small.v1.bmp"));
    EXPECT_FALSE(Contains(g_filtered, m_deep + "\\Inner folder"));
    std::vector<std::string> texts = ListTexts(dialog.m_list);
    EXPECT_EQ(4u, texts.size());
    EXPECT_TRUE(Contains(texts, "Inner folder"));
    for (const std::string& text : texts)
        EXPECT_EQ(std::string::npos, text.find("notes")) << text;

    Save("explore-list.bmp");
    combo.ShowDropDown(TRUE);
    PumpMessages();
    EXPECT_EQ(1, combo.m_bDroppedDown);
    if (const char* folder = std::getenv("QVX_PAGE_SHOTS"))
        SaveWindowPicture(::GetDesktopWindow(), (std::string(folder) + "explore-dropped.bmp").c_str());
    combo.ShowDropDown(FALSE);
    PumpMessages();
    EXPECT_EQ(0, combo.m_bDroppedDown);

    // A folder that is not there, or no folder of a drive, leaves the combo where it was.
    for (const std::string& missing : {m_root + "\\Missing folder", std::string("\\\\server\\share")})
    {
        EXPECT_FALSE(combo.NavigateToFolder(missing.c_str())) << missing;
        EXPECT_EQ(entries, Entries(combo)) << missing;
        EXPECT_EQ(entries, Names(combo.GetCurrentPath())) << missing;
    }
}

TEST_F(ExploreTest, FindsTheDriveByItsLabel)
{
    char label[MAX_PATH] = {};
    ASSERT_TRUE(::GetVolumeInformationA("C:\\", label, MAX_PATH, nullptr, nullptr, nullptr, nullptr, 0));
    ASSERT_TRUE(::SetVolumeLabelA("C:\\", "Scans disk"));
    CExploreTestDialog& dialog = OpenDialog();
    const BOOL walked = dialog.m_combo.NavigateToFolder(m_deep.c_str());
    std::vector<std::string> entries = Entries(dialog.m_combo);
    ::SetVolumeLabelA("C:\\", label);
    ASSERT_TRUE(walked);
    ASSERT_EQ(DeepChain(dialog.m_combo), entries);
    EXPECT_EQ("Scans disk (C:)", entries[2]);
    CString path;
    EXPECT_TRUE(dialog.m_combo.GetSelectedPath(path));
    EXPECT_EQ(CString((m_deep + "\\").c_str()), path);
}

TEST_F(ExploreTest, ReadOnlyFolderIsNotOpened)
{
    const std::string readOnly = m_root + "\\" + kDotted;
    ::SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY);
    const bool marked = (::GetFileAttributesA(readOnly.c_str()) & FILE_ATTRIBUTE_READONLY) != 0;
    CExploreTestDialog& dialog = OpenDialog();
    std::vector<std::string> entries = Entries(dialog.m_combo);
    if (marked)
    {
        EXPECT_FALSE(dialog.m_combo.NavigateToFolder(readOnly.c_str()));
        EXPECT_EQ(entries, Entries(dialog.m_combo));
    }
    ::SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_TRUE(dialog.m_combo.NavigateToFolder(readOnly.c_str()));
}

TEST_F(ExploreTest, StoredChainIsWalkedAgainAndStaysTheOwners)
{
    std::vector<std::string> chain;
    {
        CExploreTestDialog& dialog = OpenDialog();
        OpenDeep(dialog, m_deep);
        chain = Names(dialog.m_combo.GetCurrentPath());
        m_dialog.reset();
    }
    ASSERT_GT(chain.size(), 5u);
    auto stored = std::make_unique<CStringList>();
    for (const std::string& name : chain)
        stored->AddTail(name.c_str());
    {
        CExploreTestDialog& dialog = OpenDialog(stored.get());
        EXPECT_EQ(chain, Entries(dialog.m_combo));
        EXPECT_EQ(chain, Names(dialog.m_combo.GetCurrentPath()));
        EXPECT_EQ(stored.get(), dialog.m_combo.m_pRestorePath);
        m_dialog.reset();
    }
    // The combo is gone; the owner's list is whole.
    EXPECT_EQ(chain, Names(stored.get()));

    // A chain whose third name no longer exists stops at the second folder.
    CStringList gone;
    gone.AddTail(chain[0].c_str());
    gone.AddTail(chain[1].c_str());
    gone.AddTail(" (Q:)");
    gone.AddTail("Scans");
    {
        CExploreTestDialog& dialog = OpenDialog(&gone);
        std::vector<std::string> two(chain.begin(), chain.begin() + 2);
        EXPECT_EQ(two, Entries(dialog.m_combo));
        EXPECT_EQ(two, Names(dialog.m_combo.GetCurrentPath()));
        m_dialog.reset();
    }

    // A chain whose first name is not the desktop's leaves the desktop, with a path that says so.
    CStringList foreign;
    foreign.AddTail("Somewhere else");
    CExploreTestDialog& dialog = OpenDialog(&foreign);
    EXPECT_EQ(std::vector<std::string>{chain[0]}, Entries(dialog.m_combo));
    EXPECT_EQ(std::vector<std::string>{chain[0]}, Names(dialog.m_combo.GetCurrentPath()));
    char desktop[MAX_PATH] = {};
    ASSERT_TRUE(::SHGetSpecialFolderPathA(nullptr, desktop, CSIDL_DESKTOPDIRECTORY, FALSE));
    CString path;
    EXPECT_TRUE(dialog.m_combo.GetSelectedPath(path));
    EXPECT_EQ(CString((std::string(desktop) + "\\").c_str()), path);
    EXPECT_FALSE(dialog.m_combo.GetItemFolder(path));
}

TEST_F(ExploreTest, MyComputerIsNoOutputFolderAndTheDesktopCutsTheChain)
{
    CExploreTestDialog& dialog = OpenDialog();
    CExploreCombo& combo = dialog.m_combo;
    OpenDeep(dialog, m_deep);
    std::vector<std::string> entries = Entries(combo);
    ASSERT_GT(entries.size(), 5u);

    // As the user picks it from the drop-down list.
    combo.SetCurSel(1);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EXPLORE_COMBO, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo.m_hWnd));
    PumpMessages();
    EXPECT_EQ(std::vector<std::string>(entries.begin(), entries.begin() + 2), Entries(combo));
    EXPECT_EQ(Entries(combo), Names(combo.GetCurrentPath()));
    CString path = "unchanged";
    EXPECT_FALSE(combo.GetSelectedPath(path));
    EXPECT_TRUE(path.IsEmpty());
    EXPECT_FALSE(combo.GetItemFolder(path));
    EXPECT_NE(-1, FindItem(dialog.m_list, entries[2])) << "My Computer lists the drive";

    combo.SetCurSel(0);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EXPLORE_COMBO, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo.m_hWnd));
    PumpMessages();
    EXPECT_EQ(std::vector<std::string>{entries[0]}, Entries(combo));
    EXPECT_EQ(std::vector<std::string>{entries[0]}, Names(combo.GetCurrentPath()));
}

TEST_F(ExploreTest, DoubleClickOpensFoldersAndReportsFiles)
{
    CExploreTestDialog& dialog = OpenDialog();
    CExploreList& list = dialog.m_list;
    OpenDeep(dialog, m_root);
    auto doubleClick = [&](int item) {
        ASSERT_GE(item, 0);
        CRect rect;
        list.GetItemRect(item, &rect, LVIR_LABEL);
        dialog.m_messages.clear();
        list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rect.left + 4, rect.top + 4));
        list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(rect.left + 4, rect.top + 4));
        list.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(rect.left + 4, rect.top + 4));
        list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(rect.left + 4, rect.top + 4));
        PumpMessages();
    };
    doubleClick(FindItem(list, kDotted));
    doubleClick(FindItem(list, kLong));
    ASSERT_FALSE(dialog.m_messages.empty());
    EXPECT_EQ(WM_EXPLORE_FOLDEROPENED, dialog.m_messages.back().message);
    CString path;
    ASSERT_TRUE(dialog.m_combo.GetSelectedPath(path));
    EXPECT_EQ(CString((m_deep + "\\").c_str()), path);
    EXPECT_EQ(Entries(dialog.m_combo), Names(dialog.m_combo.GetCurrentPath()));

    // A file is told by its full path: selected, double-clicked, and when the selection leaves it.
    int file = -1;
    for (int i = 0; i < list.GetItemCount() && file < 0; ++i)
        if (list.GetItemText(i, 0).Find("small.v1") == 0)
            file = i;
    doubleClick(file);
    bool selected = false;
    bool opened = false;
    for (const auto& m : dialog.m_messages)
    {
        selected |= m.message == WM_EXPLORE_FILESELECTED && m.wParam == 0 && m.path == m_deep + "\\small.v1.bmp";
        opened |= m.message == WM_EXPLORE_FILESELECTED && m.wParam == 1 && m.path == m_deep + "\\small.v1.bmp";
    }
    EXPECT_TRUE(selected);
    EXPECT_TRUE(opened);
    dialog.m_messages.clear();
    list.SetItemState(file, 0, LVIS_SELECTED);
    ASSERT_EQ(1u, dialog.m_messages.size());
    EXPECT_EQ(WM_EXPLORE_FILEDESELECTED, dialog.m_messages[0].message);
    EXPECT_EQ(m_deep + "\\small.v1.bmp", dialog.m_messages[0].path);

    // Backspace in the list and the up button each go one level up; the button opens no drop-down.
    list.SendMessage(WM_KEYDOWN, VK_BACK, 0);
    PumpMessages();
    ASSERT_TRUE(dialog.m_combo.GetSelectedPath(path));
    EXPECT_EQ(CString((m_root + "\\" + kDotted + "\\").c_str()), path);
    CPushButton* up = dialog.m_combo.m_pUpButton.get();
    ASSERT_NE(nullptr, up);
    up->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    up->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    PumpMessages();
    EXPECT_FALSE(dialog.m_combo.GetDroppedState());
    ASSERT_TRUE(dialog.m_combo.GetSelectedPath(path));
    EXPECT_EQ(CString((m_root + "\\").c_str()), path);
    EXPECT_EQ(Entries(dialog.m_combo), Names(dialog.m_combo.GetCurrentPath()));
}

TEST_F(ExploreTest, ReportViewShowsSizes)
{
    CExploreTestDialog& dialog =
        OpenDialog(nullptr, EXPLORE_LIST_REPORT | EXPLORE_LIST_VSCROLL | EXPLORE_LIST_NOLABELEDIT, nullptr);
    CExploreList& list = dialog.m_list;
    OpenDeep(dialog, m_deep);
    ASSERT_EQ(5, list.GetItemCount());
    std::vector<std::string> names = ListTexts(list);
    std::vector<std::string> sizes = ListTexts(list, 1);
    for (size_t i = 0; i < names.size(); ++i)
    {
        const std::string& name = names[i];
        const char* expected = name.rfind("page one", 0) == 0   ? "2.5MB"
                               : name.rfind("small.v1", 0) == 0 ? "1.0KB"
                               : name.rfind("notes", 0) == 0    ? "1.5KB"
                               : name.rfind("middle", 0) == 0   ? "1.5KB"
                                                                : "";
        EXPECT_EQ(expected, sizes[i]) << name;
    }
    char header[32] = {};
    HDITEMA item{};
    item.mask = HDI_TEXT;
    item.pszText = header;
    item.cchTextMax = sizeof header;
    ASSERT_TRUE(list.GetHeaderCtrl()->SendMessage(HDM_GETITEMA, 1, reinterpret_cast<LPARAM>(&item)));
    EXPECT_STREQ("Size", header);
    Save("explore-report.bmp");
}

TEST(ExploreOle, FactoriesMakeBothClassesUnderTheLibraryLock)
{
    for (const ExploreOleClass* oleClass : {&ExploreComboOleClass, &ExploreListOleClass})
    {
        WCHAR wide[64] = {};
        MultiByteToWideChar(CP_ACP, 0, oleClass->classId, -1, wide, 64);
        CLSID clsid{};
        ASSERT_EQ(S_OK, CLSIDFromString(wide, &clsid));
        IClassFactory* factory = GetExploreClassFactory(clsid);
        ASSERT_NE(nullptr, factory) << oleClass->progId;
        const LONG before = ExploreOleLockCount();
        IUnknown* object = nullptr;
        ASSERT_EQ(S_OK, factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&object)));
        EXPECT_EQ(before + 1, ExploreOleLockCount());
        IClassFactory* wrong = nullptr;
        EXPECT_EQ(E_NOINTERFACE, object->QueryInterface(IID_IClassFactory, reinterpret_cast<void**>(&wrong)));
        object->Release();
        EXPECT_EQ(before, ExploreOleLockCount());
        factory->LockServer(TRUE);
        EXPECT_EQ(before + 1, ExploreOleLockCount());
        factory->LockServer(FALSE);
        IUnknown* outer = factory;
        EXPECT_EQ(CLASS_E_NOAGGREGATION, factory->CreateInstance(outer, IID_IUnknown, reinterpret_cast<void**>(&object)));
        factory->Release();
    }
    EXPECT_EQ(nullptr, GetExploreClassFactory(IID_IUnknown));
}
} // namespace
