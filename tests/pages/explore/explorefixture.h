// The folder combo and the file list in a dialog of the owner's kind, and the folder tree the suites walk.
#pragma once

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
// One call as the list made it: the point in screen coordinates, and the window handle of the
// parent, or null if none was given.
struct MenuCall
{
    CPoint point;
    HWND parent;
};
std::vector<MenuCall> g_menuCalls; // every call of the list's background menu

// Takes the place of the owner's menu. It only records the call, since a real popup menu would
// wait for input and hold up the test.
void BackgroundMenu(CPoint point, CWnd* pParent)
{
    g_menuCalls.push_back({point, pParent ? pParent->m_hWnd : nullptr});
}

// A dialog of the owner's kind: the two placeholders, the list made first, then the combo; every
// message of the two controls recorded.
class CExploreTestDialog : public CDialog
{
public:
    // m_list takes the address of m_combo, so the combo is declared before it. Members are
    // destroyed in reverse order, so the list also goes first.
    CExploreTestDialog(const CStringList* restore, int listStyle, ExploreFileFilter filter)
        : m_combo(restore, EXPLORE_COMBO_UPBUTTON), m_list(&m_combo, listStyle, BackgroundMenu, filter)
    {
    }

    // Creates a modeless dialog: the call returns at once and the test body drives the controls
    // itself, pumping messages where it needs them.
    BOOL Open()
    {
        BuildTemplate();
        return CreateIndirect(reinterpret_cast<LPCDLGTEMPLATE>(m_template.data()));
    }

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // The list comes first because the combo walks to its folder while it is being made, and
        // that walk already fills the list.
        m_listMade = m_list.CreateInDialog(this);
        m_comboMade = m_combo.CreateInDialog(this);
        return TRUE;
    }

    struct Message
    {
        UINT message;
        WPARAM wParam;
        // A copy of the text, because lParam points to a string that belongs to the sender and
        // need not outlive the message.
        std::string path;
    };
    std::vector<Message> m_messages;
    CExploreCombo m_combo;
    CExploreList m_list;
    BOOL m_listMade = FALSE;
    // OpenDialog compares this with TRUE exactly, so any other nonzero answer from the combo
    // counts as a failure.
    int m_comboMade = FALSE;

protected:
    // Catches the controls' messages before the dialog's message map sees them and answers 0.
    // Everything else takes the normal way.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        // The range check needs the message numbers to lie together, with WM_EXPLORE_FILESELECTED
        // lowest and WM_EXPLORE_LISTEMPTIED highest.
        if (message >= WM_EXPLORE_FILESELECTED && message <= WM_EXPLORE_LISTEMPTIED)
        {
            const CString* path = reinterpret_cast<const CString*>(lParam);
            // A message without a path is recorded with an empty one, so tests can compare the
            // field without a null check.
            m_messages.push_back({message, wParam, path ? std::string(static_cast<LPCSTR>(*path)) : std::string()});
            *pResult = 0;
            return TRUE;
        }
        return CDialog::OnWndMsg(message, wParam, lParam, pResult);
    }

private:
    void Word(WORD value) { m_template.push_back(value); }
    // Widens each byte to one 16-bit character without a code page, which is right for the plain
    // ASCII texts used here.
    void Text(const char* text)
    {
        for (; *text; ++text)
            Word(static_cast<WORD>(static_cast<unsigned char>(*text)));
        Word(0);
    }
    // Each item of a dialog template must start on a four-byte boundary. The header and its texts
    // take 9 + 1 + 1 + 16 + 1 + 13 = 41 words here, so one zero word is put in and the first item
    // starts at word 42.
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
        // This mark says that the number of a predefined window class follows in place of a class
        // name.
        Word(0xFFFF);
        Word(0x0082); // static
        Text("");
        // No creation data follows the item.
        Word(0);
    }
    void BuildTemplate()
    {
        // Without this a second Open would append another template behind the first.
        m_template.clear();
        // The third value is the number of items and must match the count of Item calls below.
        // DS_SETFONT makes the point size and the font name after the title part of the template;
        // without the flag they would be read as the first item.
        DLGTEMPLATE dialog{WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_SETFONT, 0, 2, 10, 10, 260, 200};
        const WORD* words = reinterpret_cast<const WORD*>(&dialog);
        m_template.insert(m_template.end(), words, words + sizeof(dialog) / sizeof(WORD));
        Word(0); // no menu
        Word(0); // the dialog class
        Text("Choose a folder");
        // The font size in points.
        Word(8);
        Text("MS Shell Dlg");
        Item(IDC_EXPLORE_COMBO_PLACE, 7, 7, 246, 14);
        Item(IDC_EXPLORE_LIST_PLACE, 7, 26, 246, 167);
    }

    std::vector<WORD> m_template;
};

std::vector<std::string> g_filtered; // every path the filter was asked about

// Records the path before judging it, so that tests also see the files it refused. A name must be
// longer than the extension itself, and the case of .bmp does not matter.
BOOL BitmapsOnly(const CString& path, CExploreList*)
{
    g_filtered.emplace_back(static_cast<LPCSTR>(path));
    return path.GetLength() > 4 && path.Right(4).CompareNoCase(".bmp") == 0;
}

// A null list gives no names, so callers may pass GetCurrentPath on as it is.
inline std::vector<std::string> Names(const CStringList* list)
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

// Column 0 holds the names. The report view also has the sizes in column 1.
std::vector<std::string> ListTexts(CExploreList& list, int column = 0)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetItemCount(); ++i)
        texts.emplace_back(static_cast<LPCSTR>(list.GetItemText(i, column)));
    return texts;
}

// Compares the whole shown text with regard to case and gives the first match, or -1.
inline int FindItem(CExploreList& list, const std::string& text)
{
    std::vector<std::string> texts = ListTexts(list);
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i] == text)
            return static_cast<int>(i);
    return -1;
}

inline bool Contains(const std::vector<std::string>& texts, const std::string& text)
{
    for (const std::string& t : texts)
        if (t == text)
            return true;
    return false;
}

// Sets the length without writing data, because the list shows only names and sizes. That makes a
// file of 2.5 million bytes cheap. An existing file is replaced.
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

// Works when the folder is missing too: the search finds nothing and the last calls fail without
// effect, so SetUp can call it every time.
void RemoveTree(const std::string& folder)
{
    WIN32_FIND_DATAA found{};
    HANDLE search = ::FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE)
    {
        do
        {
            std::string name = found.cFileName;
            // The parent entry would lead the recursion out of the folder. In a do loop, continue
            // still runs the condition, so the search moves on to the next entry.
            if (name == "." || name == "..")
                continue;
            std::string path = folder + "\\" + name;
            ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            // found still holds the attributes read by the search, so the directory flag is there
            // although the call above has just reset them on disk. That reset is needed because
            // read-only entries cannot be deleted.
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
// What follows the dot could be mistaken for an extension and cut off, above all when the shell
// hides extensions.
const char kDotted[] = "Scans.2026";
const char kLong[] = "A folder whose name is long enough to need more than the list is wide, with blanks";

class ExploreTest : public WizardTest
{
protected:
    void SetUp() override
    {
        char temp[MAX_PATH] = {};
        ::GetTempPathA(MAX_PATH, temp);
        // The temporary path already ends in a backslash, so the name is appended directly.
        m_root = std::string(temp) + kTop;
        // Clears what a broken earlier run may have left; CreateDirectoryA fails on a folder that
        // exists.
        RemoveTree(m_root);
        m_deep = m_root + "\\" + kDotted + "\\" + kLong;
        // CreateDirectoryA makes one level at a time, so the folders are made from the top down.
        ASSERT_TRUE(::CreateDirectoryA(m_root.c_str(), nullptr));
        ASSERT_TRUE(::CreateDirectoryA((m_root + "\\" + kDotted).c_str(), nullptr));
        ASSERT_TRUE(::CreateDirectoryA(m_deep.c_str(), nullptr));
        ASSERT_TRUE(::CreateDirectoryA((m_deep + "\\Inner folder").c_str(), nullptr));
        MakeFile(m_deep + "\\page one.bmp", 2500000);
        MakeFile(m_deep + "\\small.v1.bmp", 999);
        MakeFile(m_deep + "\\notes.txt", 1500);
        MakeFile(m_deep + "\\middle.bmp", 1500);
        // These two are globals that outlive a test, so calls from the test before would otherwise
        // be counted again.
        g_filtered.clear();
        g_menuCalls.clear();
    }

    void TearDown() override
    {
        // The dialog goes first, so that its controls no longer show the folders when they are
        // deleted.
        m_dialog.reset();
        RemoveTree(m_root);
        WizardTest::TearDown();
    }

    // Opens the dialog with the default folder (or a stored chain) and waits for it to settle.
    CExploreTestDialog& OpenDialog(const CStringList* restore = nullptr, int listStyle = EXPLORE_LIST_OUTPUT_STYLE,
                                   ExploreFileFilter filter = BitmapsOnly)
    {
        // Replaces any dialog still open, and a reference from an earlier call is then no longer
        // valid.
        m_dialog = std::make_unique<CExploreTestDialog>(restore, listStyle, filter);
        // A fatal assertion needs a function that returns void, so a failure is noted here and the
        // test goes on.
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
        // On failure this leaves only the helper; the test itself runs on.
        ASSERT_TRUE(dialog.m_combo.NavigateToFolder(folder.c_str())) << folder;
        PumpMessages();
    }

    void Save(const char* name)
    {
        // Pictures are saved only if the variable is set. Its value is joined to the name
        // directly, so it has to end with a separator.
        if (const char* folder = std::getenv("QVX_PAGE_SHOTS"))
            SaveWindowPicture(m_dialog->m_hWnd, (std::string(folder) + name).c_str());
    }

    // What the combo's entries must say from the desktop down to the deep folder.
    std::vector<std::string> DeepChain(CExploreCombo& combo)
    {
        std::vector<std::string> entries = Entries(combo);
        // An empty answer cannot equal a combo with one or two entries, so the comparison fails
        // properly and nothing is read past the end.
        if (entries.size() < 3)
            return {};
        // The names of the desktop, My Computer and the drive depend on the system's language and
        // labels, so they are taken from the combo itself.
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

} // namespace
