// The engine's small utilities: the search for data source files below a folder, the welcome page's scanner
// tree, path splitting, and the resolution lists' array of doubles with its archive form.
#include "engine/doublearr.h"
#include "engine/scanutil.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// A fresh folder under the temporary folder, removed with everything in it.
class TempTree
{
public:
    // The process number keeps test programs running at the same time apart. Clearing the folder
    // first removes what an aborted run with the same number may have left.
    TempTree()
    {
        char base[MAX_PATH];
        GetTempPathA(sizeof base, base);
        // GetTempPathA returns a path that ends in a backslash, so none is added here.
        m_Root = std::string(base) + "qvxfind" + std::to_string(GetCurrentProcessId());
        Remove(m_Root);
        CreateDirectoryA(m_Root.c_str(), nullptr);
    }
    ~TempTree() { Remove(m_Root); }

    const std::string& Root() const { return m_Root; }

    // Creates every missing level of the relative path and returns the full path. Called for an
    // existing folder it only gives its path, since the failure of CreateDirectoryA is ignored.
    std::string Folder(const std::string& relative) const
    {
        std::string path = m_Root;
        size_t start = 0;
        // CreateDirectoryA makes one level at a time, so the path grows part by part:
        // "vendor\\models\\flatbed" takes three turns. After the last part start is one past the
        // length, which ends the loop.
        while (start <= relative.size())
        {
            size_t end = relative.find('\\', start);
            if (end == std::string::npos)
                end = relative.size();
            path += "\\" + relative.substr(start, end - start);
            CreateDirectoryA(path.c_str(), nullptr);
            start = end + 1;
        }
        return path;
    }

    // Creates an empty file. Its folder must already exist, so Folder has to be called first.
    void File(const std::string& relative) const
    {
        HANDLE file = CreateFileA((m_Root + "\\" + relative).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        // The file was opened without sharing, so an open handle would keep Remove from deleting
        // it.
        CloseHandle(file);
    }

private:
    // Deletes depth first, because RemoveDirectoryA takes only empty folders. For a path that does
    // not exist the search finds nothing and the final call fails without effect.
    static void Remove(const std::string& path)
    {
        WIN32_FIND_DATAA data;
        HANDLE find = FindFirstFileA((path + "\\*").c_str(), &data);
        if (find != INVALID_HANDLE_VALUE)
        {
            do
            {
                const std::string name = data.cFileName;
                // Without this the recursion would enter the same folder again through "." and
                // leave the tree through "..". The continue still runs FindNextFileA, as that is
                // the loop's condition.
                if (name == "." || name == "..")
                    continue;
                const std::string child = path + "\\" + name;
                if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    Remove(child);
                else
                    DeleteFileA(child.c_str());
            } while (FindNextFileA(find, &data));
            // Closed before the folder is removed, since an open search keeps the folder in use.
            FindClose(find);
        }
        RemoveDirectoryA(path.c_str());
    }

    std::string m_Root;
};

} // namespace

TEST(FindFiles, DataSourcesAreFoundAtAnyDepthAndOnlyThere)
{
    TempTree tree;
    tree.Folder("empty");
    tree.Folder("vendor\\models\\flatbed");
    tree.File("vendor\\models\\readme.txt");
    // There are folders and a file, but nothing that matches "*.ds", so neither counts as a hit.
    EXPECT_FALSE(FindFileRecursive(tree.Root().c_str(), "*.ds"));

    tree.File("vendor\\models\\flatbed\\scanner.ds");
    EXPECT_TRUE(FindFileRecursive(tree.Root().c_str(), "*.ds"));
    // The same file is found from halfway down, while the sibling folder "empty" gives no match:
    // the search goes down from its start and not sideways or up.
    EXPECT_TRUE(FindFileRecursive(tree.Folder("vendor").c_str(), "*.ds"));
    EXPECT_FALSE(FindFileRecursive(tree.Folder("empty").c_str(), "*.ds"));
}

TEST(FindFiles, FoldersTooDeepForAPathAreSkipped)
{
    TempTree tree;
    // Each level adds 41 characters: the seventh no longer fits a path of 260 characters.
    const std::string level(40, 'd');
    std::string relative = level;
    std::string path = tree.Folder(relative);
    // Goes on while one more level and its backslash still stay below MAX_PATH. CreateDirectoryA
    // has a lower limit for folders than MAX_PATH, so the last level asked for may not exist; the
    // search must cope either way.
    while (path.size() + level.size() + 1 < MAX_PATH)
    {
        relative += "\\" + level;
        path = tree.Folder(relative);
    }
    // The deepest folder that Windows could create still holds no data source.
    EXPECT_FALSE(FindFileRecursive(tree.Root().c_str(), "*.ds"));
    // A folder name longer than a path: no overrun, only no match.
    EXPECT_FALSE(FindFileRecursive(std::string(MAX_PATH + 20, 'x').c_str(), "*.ds"));
}

TEST(EngineUtil, SplitPathAndTreeImages)
{
    // The last backslash divides the path and belongs to neither part. A path that ends in one has
    // an empty name, and one without any gives FALSE.
    const struct
    {
        const char* path;
        BOOL result;
        const char* directory;
        const char* name;
    } cases[] = {
        {"c:\\scans\\page.bmp", TRUE, "c:\\scans", "page.bmp"},
        {"c:\\a\\b\\", TRUE, "c:\\a\\b", ""},
        {"\\page", TRUE, "", "page"},
        {"page.bmp", FALSE, "", ""},
        {"", FALSE, "", ""},
    };
    for (const auto& c : cases)
    {
        // Old contents show that both results are overwritten, also when SplitPath returns FALSE.
        CString directory = "old";
        CString name = "old";
        EXPECT_EQ(c.result, SplitPath(c.path, directory, name)) << c.path;
        EXPECT_STREQ(c.directory, directory) << c.path;
        EXPECT_STREQ(c.name, name) << c.path;
    }
    // Types 1, 2 and 3 have pictures of their own. Anything else, below or above that range, gets
    // picture 0.
    const int images[][2] = {{0, 0}, {1, 3}, {2, 4}, {3, 2}, {4, 0}, {-1, 0}};
    for (const auto& image : images)
        EXPECT_EQ(image[1], ScannerTypeToImageIndex(image[0])) << image[0];
}

namespace
{

struct TreeItem
{
    std::string text;
    int image;
    int selectedImage;
    UINT state;
    // What the control itself reports, which can be checked separately from the items read into
    // below.
    int children;
    std::vector<TreeItem> below;
};

// Copies the control's contents from the given item on, with its following siblings and everything
// below them. A null item gives an empty list, which ends the recursion at items without children.
std::vector<TreeItem> ReadItems(HWND tree, HTREEITEM first)
{
    std::vector<TreeItem> items;
    for (HTREEITEM item = first; item; item = TreeView_GetNextSibling(tree, item))
    {
        char text[128] = "";
        TVITEMA data{};
        data.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE | TVIF_CHILDREN;
        data.hItem = item;
        data.pszText = text;
        data.cchTextMax = sizeof text;
        data.stateMask = TVIS_EXPANDED | TVIS_SELECTED;
        // The ANSI message is sent explicitly, so the text fits the char buffer whatever character
        // set the TreeView macros are built for.
        SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&data));
        items.push_back({text, data.iImage, data.iSelectedImage, data.state, data.cChildren,
                         ReadItems(tree, TreeView_GetChild(tree, item))});
    }
    return items;
}

// Returns an empty string when nothing is selected, which the test of an unknown choice relies on.
std::string SelectedText(HWND tree)
{
    HTREEITEM item = TreeView_GetSelection(tree);
    if (!item)
        return "";
    char text[128] = "";
    TVITEMA data{};
    data.mask = TVIF_TEXT;
    data.hItem = item;
    data.pszText = text;
    data.cchTextMax = sizeof text;
    SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&data));
    return text;
}

class ScannerTree : public testing::Test
{
protected:
    void SetUp() override
    {
        // Registers the tree view's window class; without it CreateWindowExA could fail.
        InitCommonControls();
        // A popup without a parent and without the visible style, so the test shows no window.
        m_Tree = CreateWindowExA(0, WC_TREEVIEWA, "", WS_POPUP | TVS_HASLINES | TVS_SHOWSELALWAYS, 0, 0, 200, 200,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, m_Tree);
        m_Protocols.SetAt("Flatbed (new)", "TWAIN");
        m_Protocols.SetAt("Feeder (new)", "TWAIN");
        m_Protocols.SetAt("Camera (new)", "Other");
        // The map stores the scanner type itself in the pointer's place, not an address, so
        // nothing has to be freed. "Camera (new)" is left out on purpose to test a setting without
        // a type.
        m_Types.SetAt("Flatbed (new)", reinterpret_cast<void*>(static_cast<INT_PTR>(3)));
        m_Types.SetAt("Feeder (new)", reinterpret_cast<void*>(static_cast<INT_PTR>(1)));
    }
    void TearDown() override { DestroyWindow(m_Tree); }

    HWND m_Tree = nullptr;
    CMapStringToString m_Protocols;
    CMapStringToPtr m_Types;
};

// Searches one level only. The pointer leads into the given list and is valid only as long as that
// list is kept unchanged.
const TreeItem* Find(const std::vector<TreeItem>& items, const std::string& text)
{
    for (const TreeItem& item : items)
        if (item.text == text)
            return &item;
    return nullptr;
}

} // namespace

TEST_F(ScannerTree, ProtocolsAreExpandedRootsAndSettingsTheirChildren)
{
    CString current = "Feeder (new)";
    FillScannerTree(current, m_Tree, m_Protocols, m_Types);
    EXPECT_STREQ("Feeder (new)", current);

    const std::vector<TreeItem> roots = ReadItems(m_Tree, TreeView_GetRoot(m_Tree));
    // Three settings use two protocols, so each protocol must appear once. The roots are looked up
    // by name because the map promises no order.
    ASSERT_EQ(2u, roots.size());
    const TreeItem* twain = Find(roots, "TWAIN");
    const TreeItem* other = Find(roots, "Other");
    ASSERT_TRUE(twain && other);
    for (const TreeItem* root : {twain, other})
    {
        EXPECT_EQ(1, root->image);
        EXPECT_EQ(1, root->selectedImage);
        EXPECT_TRUE(root->state & TVIS_EXPANDED) << root->text;
        EXPECT_EQ(1, root->children);
    }
    ASSERT_EQ(2u, twain->below.size());
    ASSERT_EQ(1u, other->below.size());
    const TreeItem* flatbed = Find(twain->below, "Flatbed (new)");
    const TreeItem* feeder = Find(twain->below, "Feeder (new)");
    ASSERT_TRUE(flatbed && feeder);
    // The pictures follow ScannerTypeToImageIndex: type 3 gives picture 2, and type 1 gives
    // picture 3.
    EXPECT_EQ(2, flatbed->image);
    EXPECT_EQ(2, flatbed->selectedImage);
    EXPECT_EQ(3, feeder->image);
    // Without a scanner type the plain scanner picture.
    EXPECT_EQ(0, other->below[0].image);
    EXPECT_EQ("Feeder (new)", SelectedText(m_Tree));
}

TEST_F(ScannerTree, AnEmptyChoiceBecomesTheFirstSettingVisited)
{
    // The map's order comes from its hashing and not from the order of insertion, so the expected
    // first setting is read from the map itself.
    POSITION position = m_Protocols.GetStartPosition();
    CString first;
    CString protocol;
    m_Protocols.GetNextAssoc(position, first, protocol);

    CString current;
    FillScannerTree(current, m_Tree, m_Protocols, m_Types);
    EXPECT_STREQ(first, current);
    EXPECT_EQ(std::string(first), SelectedText(m_Tree));
}

TEST_F(ScannerTree, NoSettingsNoTreeAndAnUnknownChoiceSelectsNothing)
{
    CString current;
    CMapStringToString none;
    // Without settings there is nothing to choose, so the empty choice stays empty instead of
    // being filled in as in the test above.
    FillScannerTree(current, m_Tree, none, m_Types);
    EXPECT_EQ(nullptr, TreeView_GetRoot(m_Tree));
    EXPECT_TRUE(current.IsEmpty());

    // A setting that no longer exists keeps its name in the variable. The tree is still filled,
    // but no other item is selected in its place.
    current = "Gone (new)";
    FillScannerTree(current, m_Tree, m_Protocols, m_Types);
    EXPECT_STREQ("Gone (new)", current);
    EXPECT_NE(nullptr, TreeView_GetRoot(m_Tree));
    EXPECT_EQ("", SelectedText(m_Tree));
}

TEST(DoubleArray, GrowsZeroFilledAndKeepsItsValues)
{
    CDoubleArray values;
    // Writing at index 2 of an empty array makes its size 3, with zeros in the gap.
    values.SetAtGrow(2, 2.5);
    ASSERT_EQ(3, values.GetSize());
    EXPECT_EQ(0.0, values[0]);
    EXPECT_EQ(0.0, values[1]);
    EXPECT_EQ(2.5, values[2]);

    // Shrinking and growing again within the allocation zero-fills what comes back.
    values.SetSize(1);
    // Index 2 held 2.5 before the array shrank, so a 0 here shows that the place was cleared and
    // not merely uncovered again.
    values.SetSize(3);
    EXPECT_EQ(0.0, values[2]);

    for (int i = 0; i < 100; ++i)
        values.Add(i * 0.5);
    // The 100 values follow the three already there. The last, 99 * 0.5 = 49.5, is therefore at
    // index 102.
    ASSERT_EQ(103, values.GetSize());
    EXPECT_EQ(49.5, values[102]);

    values.SetSize(0);
    EXPECT_EQ(0, values.GetSize());
    // Size 0 also gives up the memory, unlike shrinking to 1.
    EXPECT_EQ(nullptr, values.GetData());
}

TEST(DoubleArray, RoundTripsThroughAnArchive)
{
    CDoubleArray stored;
    // Each of these has an exact binary form, and the archive stores raw doubles, so comparing for
    // equality is sound.
    for (double value : {75.0, 150.0, 300.0, 600.5})
        stored.Add(value);
    CMemFile file;
    {
        CArchive archive(&file, CArchive::store);
        stored.Serialize(archive);
        // Writes the archive's buffer out to the file; the length checked below is complete only
        // after this.
        archive.Close();
    }
    // The count, then the raw doubles.
    EXPECT_EQ(2u + 4 * sizeof(double), file.GetLength());

    // Storing left the position at the end, where loading would find no data.
    file.SeekToBegin();
    CDoubleArray loaded;
    // Loading must replace what the array held. If it appended, the size below would be 5 instead
    // of 4.
    loaded.Add(1.0);
    {
        CArchive archive(&file, CArchive::load);
        loaded.Serialize(archive);
        archive.Close();
    }
    ASSERT_EQ(4, loaded.GetSize());
    for (INT_PTR i = 0; i < 4; ++i)
        EXPECT_EQ(stored[i], loaded[i]) << i;
}
