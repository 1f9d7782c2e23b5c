// The folder combo and the file list in a real dialog of the test prefix: the walk to a stored or the
// default folder (with dots, blanks and a long name in its chain), what the owner is told, the folder
// accepted as the output folder, the up button and the list's texts, and the two class factories.
#include "explorefixture.h"

namespace
{
// No stored chain is passed, so the combo has to find the folder itself. Its entries, its current
// path, its selection and the path it reports are four separate answers, and they must all agree
// on the same folder.
TEST_F(ExploreTest, OpensOnTheDefaultFolder)
{
    const std::string folder = DefaultFolder();
    ASSERT_FALSE(folder.empty());
    CExploreTestDialog& dialog = OpenDialog();
    CExploreCombo& combo = dialog.m_combo;
    std::vector<std::string> entries = Entries(combo);
    // The first three entries are the desktop, My Computer and the drive, so more than three means
    // that the walk went below the drive.
    ASSERT_GT(entries.size(), 3u);
    EXPECT_EQ(entries, Names(combo.GetCurrentPath()));
    // The selection must rest on the last entry, the deepest folder of the chain.
    EXPECT_EQ(static_cast<int>(entries.size()) - 1, combo.GetCurSel());
    CString path;
    ASSERT_TRUE(combo.GetSelectedPath(path));
    // Only the case of letters is ignored here. A trailing backslash on one side alone would fail
    // the comparison.
    EXPECT_EQ(0, lstrcmpiA(path, folder.c_str())) << path << " " << folder;
    // The first folder listed was told to the owner, and the walk emptied the list before each fill.
    ASSERT_GT(dialog.m_messages.size(), 2u);
    // The order counts: an owner that clears its state on the first message and reads the new
    // folder on the second would end up with nothing if they came the other way round.
    EXPECT_EQ(WM_EXPLORE_LISTEMPTIED, dialog.m_messages[0].message);
    EXPECT_EQ(WM_EXPLORE_FOLDEROPENED, dialog.m_messages[1].message);
}

// Where the shell hides known extensions, as users often have it.
class HiddenExtensions
{
public:
    // Remembers the user's own setting before it writes 1. The key is opened if it exists and
    // created if not.
    HiddenExtensions()
    {
        RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &m_key, nullptr);
        DWORD size = sizeof m_old;
        // A failed read means the value was absent. That is kept apart from a stored 0, because
        // the destructor must then delete the value and not write one.
        m_had = RegQueryValueExA(m_key, kValue, nullptr, nullptr, reinterpret_cast<BYTE*>(&m_old), &size) == 0;
        DWORD hide = 1;
        RegSetValueExA(m_key, kValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&hide), sizeof hide);
    }
    // Puts back the old number or the old absence, so a test run leaves the user's Explorer
    // setting as it found it.
    ~HiddenExtensions()
    {
        if (m_had)
            RegSetValueExA(m_key, kValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&m_old), sizeof m_old);
        else
            RegDeleteValueA(m_key, kValue);
        RegCloseKey(m_key);
    }

private:
    static constexpr char kKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced";
    static constexpr char kValue[] = "HideFileExt";
    HKEY m_key = nullptr;
    DWORD m_old = 0;
    bool m_had = false;
};

TEST_F(ExploreTest, WalksToAFolderWithDotsBlanksAndALongPath)
{
    // Has to be in force before the dialog opens, because the list takes its texts while it is
    // filled. With it page one.bmp is shown as "page one" and small.v1.bmp as "small.v1", so a
    // path built from the shown text would miss the file.
    HiddenExtensions hidden;
    CExploreTestDialog& dialog = OpenDialog();
    CExploreCombo& combo = dialog.m_combo;
    OpenDeep(dialog, m_deep);

    std::vector<std::string> entries = Entries(combo);
    // DeepChain takes its first three names from this same combo, so this comparison proves only
    // the entries from the fourth on. The drive entry gets its own check below.
    ASSERT_EQ(DeepChain(combo), entries);
    EXPECT_EQ(entries, Names(combo.GetCurrentPath()));
    EXPECT_EQ(static_cast<int>(entries.size()) - 1, combo.GetCurSel());
    // The drive may carry a label in front, which differs between machines, so only the ending is
    // compared.
    EXPECT_TRUE(EntryNamesDrive(entries[2].c_str(), " (C:)")) << entries[2];

    CString path;
    ASSERT_TRUE(combo.GetSelectedPath(path));
    EXPECT_EQ(CString((m_deep + "\\").c_str()), path);
    // For a folder below a drive both calls give the same path with a trailing backslash. They
    // part on the desktop, where GetSelectedPath succeeds and GetItemFolder refuses.
    ASSERT_TRUE(combo.GetItemFolder(path));
    EXPECT_EQ(CString((m_deep + "\\").c_str()), path);

    // The filter judged files by their real paths, and the folder passed without it.
    EXPECT_TRUE(Contains(g_filtered, m_deep + "\\notes.txt"));
    // The shown text has lost .bmp by now, so this entry can only come from the file's real name.
    EXPECT_TRUE(Contains(g_filtered, m_deep + "\\small.v1.bmp"));
    EXPECT_FALSE(Contains(g_filtered, m_deep + "\\Inner folder"));
    std::vector<std::string> texts = ListTexts(dialog.m_list);
    // The folder stands before the files, and the files follow by name. notes.txt is missing
    // because BitmapsOnly turned it down.
    std::vector<std::string> shown = {"Inner folder", "middle", "page one", "small.v1"};
    EXPECT_EQ(shown, texts);

    Save("explore-list.bmp");
    combo.ShowDropDown(TRUE);
    PumpMessages();
    EXPECT_EQ(1, combo.m_bDroppedDown);
    // The open drop-down is a window of its own that can reach outside the dialog, so the picture
    // is taken of the whole desktop and not of the dialog as in Save.
    if (const char* folder = std::getenv("QVX_PAGE_SHOTS"))
        SaveWindowPicture(::GetDesktopWindow(), (std::string(folder) + "explore-dropped.bmp").c_str());
    combo.ShowDropDown(FALSE);
    PumpMessages();
    EXPECT_EQ(0, combo.m_bDroppedDown);

    // A folder that is not there, or no folder of a drive, leaves the combo where it was.
    for (const std::string& missing : {m_root + "\\Missing folder", std::string("\\\\server\\share")})
    {
        // The entries were read before the first attempt. Comparing both the entries and the
        // current path shows that a refused walk does not stop halfway with part of the chain
        // replaced.
        EXPECT_FALSE(combo.NavigateToFolder(missing.c_str())) << missing;
        EXPECT_EQ(entries, Entries(combo)) << missing;
        EXPECT_EQ(entries, Names(combo.GetCurrentPath())) << missing;
    }
}

TEST_F(ExploreTest, ReadOnlyFolderIsNotOpened)
{
    // This is the middle folder of the tree, so its parent can still be listed while it is marked
    // itself.
    const std::string readOnly = m_root + "\\" + kDotted;
    ::SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY);
    // Reads the attribute back, because not every file system keeps it on a folder. Where it did
    // not stick, the refusal below cannot be tested and is passed over.
    const bool marked = (::GetFileAttributesA(readOnly.c_str()) & FILE_ATTRIBUTE_READONLY) != 0;
    CExploreTestDialog& dialog = OpenDialog();
    std::vector<std::string> entries = Entries(dialog.m_combo);
    if (marked)
    {
        EXPECT_FALSE(dialog.m_combo.NavigateToFolder(readOnly.c_str()));
        EXPECT_EQ(entries, Entries(dialog.m_combo));
    }
    ::SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);
    // The same folder opens in the same dialog once the mark is gone, so the refusal above came
    // from the attribute and not from the path.
    EXPECT_TRUE(dialog.m_combo.NavigateToFolder(readOnly.c_str()));
}

TEST_F(ExploreTest, StoredChainIsWalkedAgainAndStaysTheOwners)
{
    // Holds copies of the names as plain strings, since the list they come from goes with the
    // first dialog.
    std::vector<std::string> chain;
    {
        CExploreTestDialog& dialog = OpenDialog();
        OpenDeep(dialog, m_deep);
        chain = Names(dialog.m_combo.GetCurrentPath());
        // Destroys the dialog that the reference above names, so the reference must not be used
        // after this line. The inner block ends its scope at once.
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
        // The combo keeps the owner's pointer itself and not a copy, so it must neither change nor
        // delete the list.
        EXPECT_EQ(stored.get(), dialog.m_combo.m_pRestorePath);
        // Closes the dialog while stored is still alive, so that the check below would notice a
        // combo that emptied the list on its way out.
        m_dialog.reset();
    }
    // The combo is gone; the owner's list is whole.
    EXPECT_EQ(chain, Names(stored.get()));

    // A chain whose third name no longer exists stops at the second folder.
    CStringList gone;
    gone.AddTail(chain[0].c_str());
    gone.AddTail(chain[1].c_str());
    // This has the form SplitFolderChain gives to a drive without a label. The test relies on the
    // machine having no drive Q:.
    gone.AddTail(" (Q:)");
    gone.AddTail("Scans");
    {
        CExploreTestDialog& dialog = OpenDialog(&gone);
        // The two names that could be found, the desktop and My Computer. A partly valid chain is
        // walked as far as it goes and is not thrown away.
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
    // The desktop is the root of the shell's tree, yet it also has a directory on disk. That
    // directory is what GetSelectedPath must answer with.
    ASSERT_TRUE(::SHGetSpecialFolderPathA(nullptr, desktop, CSIDL_DESKTOPDIRECTORY, FALSE));
    CString path;
    EXPECT_TRUE(dialog.m_combo.GetSelectedPath(path));
    EXPECT_EQ(CString((std::string(desktop) + "\\").c_str()), path);
    // The desktop entry yields a path above but no item folder here, so a caller cannot use one
    // call in place of the other.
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
    // SetCurSel sends no notification, so the test sends the one that a user's pick would cause.
    // Without it the combo would show the new selection but never walk there.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EXPLORE_COMBO, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo.m_hWnd));
    PumpMessages();
    // Picking an entry higher up cuts off everything below it: only entries 0 and 1 stay, and the
    // current path shrinks with them.
    EXPECT_EQ(std::vector<std::string>(entries.begin(), entries.begin() + 2), Entries(combo));
    EXPECT_EQ(Entries(combo), Names(combo.GetCurrentPath()));
    // Starts with some text, so that the next two checks prove that a refused call empties the
    // string and does not leave an old path in it.
    CString path = "unchanged";
    EXPECT_FALSE(combo.GetSelectedPath(path));
    EXPECT_TRUE(path.IsEmpty());
    EXPECT_FALSE(combo.GetItemFolder(path));
    EXPECT_NE(-1, FindItem(dialog.m_list, entries[2])) << "My Computer lists the drive";

    combo.SetCurSel(0);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EXPLORE_COMBO, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo.m_hWnd));
    PumpMessages();
    // Entry 0 is the desktop, so the chain is cut to that single name.
    EXPECT_EQ(std::vector<std::string>{entries[0]}, Entries(combo));
    EXPECT_EQ(std::vector<std::string>{entries[0]}, Names(combo.GetCurrentPath()));
}

TEST_F(ExploreTest, DoubleClickOpensFoldersAndReportsFiles)
{
    CExploreTestDialog& dialog = OpenDialog();
    CExploreList& list = dialog.m_list;
    OpenDeep(dialog, m_root);
    // A failed assertion inside the lambda leaves only the lambda, and the test body runs on after
    // it.
    auto doubleClick = [&](int item) {
        ASSERT_GE(item, 0);
        CRect rect;
        list.GetItemRect(item, &rect, LVIR_LABEL);
        // Forgets what came before, so the messages left afterwards are those of this double click
        // alone.
        dialog.m_messages.clear();
        // These are the four messages of a real double click: down, up, the double click in place
        // of the second down, and up. The first pair selects the item and the third message opens
        // it, which is why a file is reported twice.
        list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rect.left + 4, rect.top + 4));
        list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(rect.left + 4, rect.top + 4));
        list.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(rect.left + 4, rect.top + 4));
        list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(rect.left + 4, rect.top + 4));
        PumpMessages();
    };
    // Each double click refills the list, so the next item is looked up only after the previous
    // call has returned.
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
    // Compares only the start of the text, because the user's shell setting decides whether .bmp
    // is shown.
    for (int i = 0; i < list.GetItemCount() && file < 0; ++i)
        if (list.GetItemText(i, 0).Find("small.v1") == 0)
            file = i;
    doubleClick(file);
    bool selected = false;
    bool opened = false;
    for (const auto& m : dialog.m_messages)
    {
        // The same message serves both events, and wParam tells them apart: 0 for a file selected,
        // 1 for a file opened.
        selected |= m.message == WM_EXPLORE_FILESELECTED && m.wParam == 0 && m.path == m_deep + "\\small.v1.bmp";
        opened |= m.message == WM_EXPLORE_FILESELECTED && m.wParam == 1 && m.path == m_deep + "\\small.v1.bmp";
    }
    EXPECT_TRUE(selected);
    EXPECT_TRUE(opened);
    dialog.m_messages.clear();
    // State 0 under the mask LVIS_SELECTED clears the selection. The owner hears of it within this
    // call, so no messages are pumped before the count is checked.
    list.SetItemState(file, 0, LVIS_SELECTED);
    ASSERT_EQ(1u, dialog.m_messages.size());
    EXPECT_EQ(WM_EXPLORE_FILEDESELECTED, dialog.m_messages[0].message);
    EXPECT_EQ(m_deep + "\\small.v1.bmp", dialog.m_messages[0].path);

    // A right click outside the items is the owner's.
    CRect client;
    list.GetClientRect(&client);
    CPoint empty(client.right - 10, client.bottom - 10);
    // Makes sure that the chosen corner really is free of items; on an item the click would test
    // something else.
    ASSERT_EQ(-1, list.HitTest(empty));
    // The list follows the mouse after the button goes down until it comes up: the up is queued first.
    list.PostMessage(WM_RBUTTONUP, 0, MAKELPARAM(empty.x, empty.y));
    list.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(empty.x, empty.y));
    PumpMessages();
    ASSERT_EQ(1u, g_menuCalls.size());
    // The list hands the menu callback a screen position, while the point was made in client
    // coordinates, so it is converted before the comparison.
    list.ClientToScreen(&empty);
    EXPECT_EQ(empty, g_menuCalls[0].point);
    EXPECT_EQ(dialog.m_hWnd, g_menuCalls[0].parent);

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
    // The button belongs to the combo, so a click on it could also be taken as one on the combo's
    // own arrow.
    EXPECT_FALSE(dialog.m_combo.GetDroppedState());
    ASSERT_TRUE(dialog.m_combo.GetSelectedPath(path));
    EXPECT_EQ(CString((m_root + "\\").c_str()), path);
    EXPECT_EQ(Entries(dialog.m_combo), Names(dialog.m_combo.GetCurrentPath()));
}

TEST_F(ExploreTest, ReportViewShowsSizes)
{
    // The last argument switches the filter off, so notes.txt is listed as well: four files and
    // one folder make the five items expected below.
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
        // Each name is matched by its start, since the extension may be hidden. The folder matches
        // none of them and must have no size text.
        const char* expected = name.rfind("page one", 0) == 0   ? "2.5MB"
                               : name.rfind("small.v1", 0) == 0 ? "1.0KB"
                               : name.rfind("notes", 0) == 0    ? "1.5KB"
                               : name.rfind("middle", 0) == 0   ? "1.5KB"
                                                                : "";
        EXPECT_EQ(expected, sizes[i]) << name;
    }
    // F5 lists the folder again, with what came into it meanwhile.
    MakeFile(m_deep + "\\later scan.bmp", 3000);
    list.SendMessage(WM_KEYDOWN, VK_F5, 0);
    PumpMessages();
    EXPECT_EQ(6, list.GetItemCount());
    EXPECT_NE(-1, FindItem(list, "later scan.bmp"));

    char header[32] = {};
    HDITEMA item{};
    item.mask = HDI_TEXT;
    item.pszText = header;
    item.cchTextMax = sizeof header;
    // Index 1 is the second column, the one whose texts were read into sizes above. The header
    // control copies its title into the buffer given in item.
    ASSERT_TRUE(list.GetHeaderCtrl()->SendMessage(HDM_GETITEMA, 1, reinterpret_cast<LPARAM>(&item)));
    EXPECT_STREQ("Size", header);
    Save("explore-report.bmp");
}

TEST(ExploreOle, FactoriesMakeBothClassesUnderTheLibraryLock)
{
    for (const ExploreOleClass* oleClass : {&ExploreComboOleClass, &ExploreListOleClass})
    {
        WCHAR wide[64] = {};
        // The class id is kept as narrow text, while CLSIDFromString takes wide text. The length
        // -1 converts the closing zero too.
        MultiByteToWideChar(CP_ACP, 0, oleClass->classId, -1, wide, 64);
        CLSID clsid{};
        ASSERT_EQ(S_OK, CLSIDFromString(wide, &clsid));
        IClassFactory* factory = GetExploreClassFactory(clsid);
        ASSERT_NE(nullptr, factory) << oleClass->progId;
        // Read after the factory was obtained, so that only what the object and LockServer add is
        // measured.
        const LONG before = ExploreOleLockCount();
        IUnknown* object = nullptr;
        ASSERT_EQ(S_OK, factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&object)));
        EXPECT_EQ(before + 1, ExploreOleLockCount());
        IClassFactory* wrong = nullptr;
        // A refused query hands out no reference, so the Release that follows is the last one and
        // must destroy the object and give its lock back.
        EXPECT_EQ(E_NOINTERFACE, object->QueryInterface(IID_IClassFactory, reinterpret_cast<void**>(&wrong)));
        object->Release();
        EXPECT_EQ(before, ExploreOleLockCount());
        // LockServer raises the same count as a living object, so either one keeps the library in
        // use.
        factory->LockServer(TRUE);
        EXPECT_EQ(before + 1, ExploreOleLockCount());
        factory->LockServer(FALSE);
        // Any non-null outer object will do to ask for aggregation. The factory is simply at hand.
        IUnknown* outer = factory;
        EXPECT_EQ(CLASS_E_NOAGGREGATION, factory->CreateInstance(outer, IID_IUnknown, reinterpret_cast<void**>(&object)));
        factory->Release();
    }
    // An id that belongs to neither class must give null and not a factory that fails later.
    EXPECT_EQ(nullptr, GetExploreClassFactory(IID_IUnknown));
}
} // namespace
