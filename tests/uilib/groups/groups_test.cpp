// Roll-up groups in a frame window, with pages of the test's own templates, driven by mouse, key and
// command messages: opening with the page tree, rolling up and down by the caption buttons, docking in
// both columns, the context menu's commands, dragging a page and a whole group onto another group,
// Return and Escape inside a page, an unpinned group closing when left, drops that do not belong to the
// manager, and archives: a round trip, a truncated archive and elements of the wrong kind.
#include "groups_test.h"

#include "../libresources.h"
#include "foundation/rdlutils.h"
#include "resource.h"
#include "support/hostwindows.h"
#include "uilib/groups/wgroup.h"
#include "uilib/groups/rollup.h"
#include "uilib/groups/wrollupm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

void Pump(int milliseconds = 0)
{
    const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    do
    {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            if (!AfxGetThread() || !AfxGetThread()->PreTranslateMessage(&msg))
            {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
        if (milliseconds > 0)
            Sleep(10);
    } while (GetTickCount() < end);
}

// A picture of the screen area under the window, when QVX_GROUP_SHOTS names a folder.
void Shot(HWND window, const char* name)
{
    const char* folder = std::getenv("QVX_GROUP_SHOTS");
    if (folder == nullptr)
        return;
    Pump(200);
    RECT area;
    GetWindowRect(window, &area);
    EXPECT_TRUE(qvxtest::SaveScreenPicture(area, std::string(folder) + name)) << name;
}

// The frame: the groups' parent and command target; it records the commands it gets.
class CTestFrame : public CWnd
{
public:
    std::vector<UINT> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        commands.push_back(LOWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
};

// A real mouse click at a screen point.
void ClickAt(POINT point, bool right = false)
{
    SetCursorPos(point.x, point.y);
    Pump(30);
    INPUT input[2] = {};
    input[0].type = INPUT_MOUSE;
    input[0].mi.dwFlags = right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    input[1].type = INPUT_MOUSE;
    input[1].mi.dwFlags = right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    SendInput(1, &input[0], sizeof(INPUT));
    Pump(50);
    SendInput(1, &input[1], sizeof(INPUT));
    Pump(100);
}

void PressKey(WORD key)
{
    INPUT input[2] = {};
    input[0].type = INPUT_KEYBOARD;
    input[0].ki.wVk = key;
    input[1].type = INPUT_KEYBOARD;
    input[1].ki.wVk = key;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
    Pump(100);
}

POINT ButtonCentre(WGroup& group, UINT hitCode)
{
    RECT window;
    group.GetWindowRect(&window);
    const RECT button = group.CaptionButtonRect(hitCode);
    return POINT{window.left + (button.left + button.right) / 2, window.top + (button.top + button.bottom) / 2};
}

class GroupsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const HINSTANCE resources = uilibtest::UseLibraryResources();
        ASSERT_NE(resources, nullptr);
        // The pages' templates are the test program's own.
        static CDynLinkLibrary* programResources =
            new CDynLinkLibrary(GetModuleHandleA(nullptr), GetModuleHandleA(nullptr));
        (void)programResources;
        m_pFrame = new CTestFrame;
        ASSERT_TRUE(m_pFrame->CreateEx(
            0, AfxRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1)), "Roll-ups",
            WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 100, 80, 760, 560, nullptr, nullptr));
        m_pFrame->SetForegroundWindow();
        m_pManager = new WRollupManager;
        m_pManager->SetFrame(m_pFrame);
        Pump(50);
    }
    void TearDown() override
    {
        delete m_pManager;
        m_pFrame->DestroyWindow();
        delete m_pFrame;
        Pump();
    }

    WGroup* NewGroup(LPCSTR title, int column = GROUP_COLUMN_LEFT)
    {
        auto* group = new WGroup(m_pManager, m_pFrame, title, column, FALSE);
        m_pManager->AddGroup(group);
        return group;
    }
    static WRollup* Colours() { return new WRollup(1, IDD_PAGE_COLOURS, ID_SHOW_COLOURS); }
    static WRollup* Size() { return new WRollup(2, IDD_PAGE_SIZE, ID_SHOW_SIZE); }
    static WRollup* Notes() { return new WRollup(3, IDD_PAGE_NOTES, ID_SHOW_NOTES, TRUE); }

    // A group with the colours and size pages, open on the colours page.
    WGroup* OpenTwoPageGroup(POINT at = {300, 200})
    {
        WGroup* group = NewGroup("Tools");
        m_pManager->AddPage(group, Colours(), TRUE, 0, TRUE, &at);
        group->AddPageObject(Size());
        group->SendMessage(WM_COMMAND, ID_GROUP_OPEN);
        Pump(50);
        return group;
    }

    CTestFrame* m_pFrame = nullptr;
    WRollupManager* m_pManager = nullptr;
};

TEST_F(GroupsTest, GroupOpensWithItsTreeAndRollsByItsCaptionButtons)
{
    WGroup* group = OpenTwoPageGroup();
    WRollup* colours = group->m_Pages[0];
    ASSERT_NE(group->m_hWnd, nullptr);
    EXPECT_TRUE(group->IsWindowVisible());
    EXPECT_FALSE(group->m_bRolledUp);
    EXPECT_EQ(group->m_pCurPage, colours);
    EXPECT_TRUE(colours->IsOpen());
    EXPECT_TRUE(group->m_Tree.IsWindowVisible());
    EXPECT_EQ(group->m_Tree.GetCount(), 3u); // the title and two pages
    // The page sits below the tree, inside the group.
    RECT tree;
    RECT page;
    RECT window;
    group->m_Tree.GetWindowRect(&tree);
    colours->GetWindowRect(&page);
    group->GetWindowRect(&window);
    EXPECT_GE(page.top, tree.bottom);
    EXPECT_LE(page.bottom, window.bottom);
    EXPECT_STREQ(static_cast<LPCSTR>(colours->GetTitle()), "Colours");
    Shot(m_pFrame->m_hWnd, "group_open.bmp");

    // Roll up with the caption's button: only the caption is left.
    ClickAt(ButtonCentre(*group, HTREDUCE));
    EXPECT_TRUE(group->m_bRolledUp);
    EXPECT_FALSE(colours->IsOpen());
    RECT client;
    group->GetClientRect(&client);
    EXPECT_EQ(client.bottom, 0);
    Shot(m_pFrame->m_hWnd, "group_rolled.bmp");

    // And down again with the same button, now the roll-down one.
    ClickAt(ButtonCentre(*group, HTREDUCE));
    EXPECT_FALSE(group->m_bRolledUp);
    EXPECT_TRUE(colours->IsOpen());

    // The pin button toggles; the close button closes the window but keeps the object.
    ClickAt(ButtonCentre(*group, HT_GROUP_PIN));
    EXPECT_FALSE(group->m_bPinned);
    ClickAt(ButtonCentre(*group, HT_GROUP_PIN));
    EXPECT_TRUE(group->m_bPinned);
    ClickAt(ButtonCentre(*group, HTCLOSE));
    EXPECT_EQ(group->m_hWnd, nullptr);
    EXPECT_FALSE(group->m_bOpen);
    EXPECT_EQ(m_pManager->LastGroup(GROUP_COLUMN_LEFT), group);
}

TEST_F(GroupsTest, TreeSelectionKeepsHiddenPageAndDoubleClickRolls)
{
    WGroup* group = OpenTwoPageGroup();
    WRollup* colours = group->m_Pages[0];
    WRollup* size = group->m_Pages[1];
    EXPECT_TRUE(size->m_bPersistent || !size->IsOpen());

    // Choosing the size page in the tree closes the colours page and opens the one that keeps.
    HTREEITEM item = group->m_Tree.FindItemByData(reinterpret_cast<DWORD_PTR>(size));
    ASSERT_NE(item, nullptr);
    group->m_Tree.SelectItem(item);
    Pump(50);
    EXPECT_EQ(group->m_pCurPage, size);
    EXPECT_TRUE(size->IsOpen());
    EXPECT_TRUE(size->m_bPersistent);
    EXPECT_STREQ(static_cast<LPCSTR>(size->GetTitle()), "Size");
    EXPECT_FALSE(colours->IsOpen());

    // Back to colours: the keeping page is hidden, not destroyed.
    group->m_Tree.SelectItem(group->m_Tree.FindItemByData(reinterpret_cast<DWORD_PTR>(colours)));
    Pump(50);
    EXPECT_TRUE(size->IsOpen());
    EXPECT_FALSE(size->IsWindowVisible());
    EXPECT_TRUE(colours->IsWindowVisible());

    // A double click on the caption rolls up; closing the group destroys even the keeping page.
    RECT window;
    group->GetWindowRect(&window);
    const POINT caption = {window.left + 20, window.top + group->CaptionHeight() / 2 + 1};
    group->SendMessage(WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(caption.x, caption.y));
    EXPECT_TRUE(group->m_bRolledUp);
    group->SendMessage(WM_CLOSE);
    EXPECT_FALSE(size->IsOpen());
}

TEST_F(GroupsTest, MenuCommandsPinDockShowTreeAndSplitOffAPage)
{
    WGroup* group = OpenTwoPageGroup();
    group->SendMessage(WM_COMMAND, ID_GROUP_HIDE_TREE);
    EXPECT_FALSE(group->m_Tree.IsWindowVisible());
    group->SendMessage(WM_COMMAND, ID_GROUP_SHOW_TREE);
    EXPECT_TRUE(group->m_Tree.IsWindowVisible());
    group->SendMessage(WM_COMMAND, ID_GROUP_UNPIN);
    EXPECT_FALSE(group->m_bPinned);
    group->SendMessage(WM_COMMAND, ID_GROUP_PIN);
    EXPECT_TRUE(group->m_bPinned);

    // Docking puts the group at the left edge of the frame's client area.
    group->SendMessage(WM_COMMAND, ID_GROUP_DOCK);
    EXPECT_TRUE(group->m_bDocked);
    RECT window;
    group->GetWindowRect(&window);
    POINT origin = {0, 0};
    m_pFrame->ClientToScreen(&origin);
    EXPECT_EQ(window.left, origin.x);
    EXPECT_EQ(window.top, origin.y);

    // The current page moves into a group of its own beside it.
    group->SendMessage(WM_COMMAND, ID_GROUP_NEW_FROM_PAGE);
    Pump(50);
    ASSERT_EQ(m_pManager->m_LeftColumn.GetSize(), 2);
    WGroup* split = m_pManager->m_LeftColumn[1];
    EXPECT_EQ(split->GetPageCount(), 1);
    EXPECT_EQ(group->GetPageCount(), 1);
    EXPECT_EQ(split->m_nGroupNumber, -1);
    EXPECT_NE(split->m_hWnd, nullptr);
    EXPECT_STREQ(static_cast<LPCSTR>(split->m_strTitle), "Group 1");
    EXPECT_EQ(m_pManager->MakeUniqueGroupName(), CString("Group 2"));
}

TEST_F(GroupsTest, DockedColumnsStackRolledUpGroups)
{
    WGroup* left1 = NewGroup("Left one");
    WGroup* left2 = NewGroup("Left two");
    WGroup* right1 = NewGroup("Right one", GROUP_COLUMN_RIGHT);
    for (WGroup* group : {left1, left2, right1})
    {
        group->m_bDocked = TRUE;
        m_pManager->AddPage(group, Colours(), FALSE, 0, TRUE);
    }
    m_pManager->DockAll(FALSE);
    left2->SendMessage(WM_COMMAND, ID_GROUP_OPEN);
    right1->SendMessage(WM_COMMAND, ID_GROUP_OPEN);
    Pump(50);
    RECT client;
    m_pFrame->GetClientRect(&client);
    m_pFrame->ClientToScreen(&client);
    RECT a;
    RECT b;
    RECT c;
    left1->GetWindowRect(&a);
    left2->GetWindowRect(&b);
    right1->GetWindowRect(&c);
    EXPECT_EQ(a.left, client.left);
    EXPECT_EQ(a.top, client.top);
    EXPECT_EQ(b.left, client.left);
    EXPECT_EQ(b.top, a.bottom); // the open group hangs below the caption of the rolled-up one
    EXPECT_TRUE(left1->m_bRolledUp);
    EXPECT_FALSE(left2->m_bRolledUp);
    EXPECT_EQ(c.right, client.right);
    EXPECT_EQ(c.top, client.top);
    Shot(m_pFrame->m_hWnd, "group_docked.bmp");

    // Opening the rolled-up group of a column rolls up the open one and moves it to the end.
    left1->SendMessage(WM_COMMAND, ID_GROUP_OPEN);
    Pump(50);
    EXPECT_TRUE(left2->m_bRolledUp);
    EXPECT_FALSE(left1->m_bRolledUp);
    EXPECT_EQ(m_pManager->LastGroup(GROUP_COLUMN_LEFT), left1);

    m_pManager->CloseAll(TRUE, FALSE);
    for (WGroup* group : {left1, left2, right1})
        EXPECT_EQ(group->m_hWnd, nullptr);
}

TEST_F(GroupsTest, ReturnAndEscapeKeepTheGroupAndUnpinnedGroupClosesWhenLeft)
{
    WGroup* group = OpenTwoPageGroup();
    WRollup* colours = group->m_Pages[0];
    group->SetForegroundWindow();
    CWnd* edit = colours->GetDlgItem(IDC_PAGE_EDIT);
    ASSERT_NE(edit, nullptr);
    edit->SetFocus();
    Pump(50);
    PressKey(VK_RETURN);
    PressKey(VK_ESCAPE);
    EXPECT_NE(group->m_hWnd, nullptr);
    EXPECT_TRUE(colours->IsOpen());

    // A page that asks to stay keeps an unpinned group open when another window is activated.
    group->SendMessage(WM_COMMAND, ID_GROUP_UNPIN);
    colours->SendMessage(WM_ROLLUP_STAYOPEN);
    m_pFrame->SetForegroundWindow();
    m_pFrame->SetActiveWindow();
    Pump(100);
    ASSERT_NE(group->m_hWnd, nullptr);
    colours->SendMessage(WM_ROLLUP_MAYCLOSE);
    group->SetForegroundWindow();
    group->SetActiveWindow();
    Pump(100);
    m_pFrame->SetForegroundWindow();
    m_pFrame->SetActiveWindow();
    Pump(100);
    EXPECT_EQ(group->m_hWnd, nullptr);
}

// The items of the popup menu on the screen, read from inside its loop and then closed.
std::vector<UINT> g_menuItems;
std::vector<UINT> g_menuChecks;

void CALLBACK ReadMenuAndClose(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(nullptr, id);
    HWND popup = FindWindowA("#32768", nullptr);
    HMENU menu = popup != nullptr ? reinterpret_cast<HMENU>(SendMessageA(popup, MN_GETHMENU, 0, 0)) : nullptr;
    for (int i = 0; menu != nullptr && i < GetMenuItemCount(menu); i++)
    {
        const UINT item = GetMenuItemID(menu, i);
        g_menuItems.push_back(item);
        if (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED)
            g_menuChecks.push_back(item);
    }
    EndMenu();
}

// A right click on the caption that does not move: no drag, the context menu.
std::vector<UINT> ContextMenuOf(WGroup& group)
{
    g_menuItems.clear();
    g_menuChecks.clear();
    RECT window;
    group.GetWindowRect(&window);
    const POINT caption = {window.left + 20, window.top + 8};
    POINT client = caption;
    group.ScreenToClient(&client);
    PostMessageA(group.m_hWnd, WM_RBUTTONUP, 0, MAKELPARAM(client.x, client.y));
    SetTimer(nullptr, 0, 200, ReadMenuAndClose);
    group.SendMessage(WM_NCRBUTTONDOWN, HTCAPTION, MAKELPARAM(caption.x, caption.y));
    Pump(50);
    return g_menuItems;
}

bool Has(const std::vector<UINT>& items, UINT id)
{
    return std::find(items.begin(), items.end(), id) != items.end();
}

TEST_F(GroupsTest, ContextMenuFitsTheGroupsState)
{
    WGroup* group = OpenTwoPageGroup();
    // Open with its tree: no "show the list", no page list.
    std::vector<UINT> items = ContextMenuOf(*group);
    ASSERT_FALSE(items.empty());
    EXPECT_TRUE(Has(items, ID_GROUP_HIDE_TREE));
    EXPECT_FALSE(Has(items, ID_GROUP_SHOW_TREE));
    EXPECT_FALSE(Has(items, ID_SHOW_COLOURS));
    EXPECT_TRUE(Has(items, ID_GROUP_DOCK));
    EXPECT_TRUE(Has(items, ID_GROUP_UNPIN));
    EXPECT_FALSE(Has(items, ID_GROUP_PIN));

    // Rolled up: the page list at the top with the current page checked.
    group->SendMessage(WM_COMMAND, ID_GROUP_ROLLUP);
    items = ContextMenuOf(*group);
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[0], static_cast<UINT>(ID_SHOW_COLOURS));
    EXPECT_EQ(items[1], static_cast<UINT>(ID_SHOW_SIZE));
    EXPECT_EQ(g_menuChecks, std::vector<UINT>{ID_SHOW_COLOURS});
    EXPECT_FALSE(Has(items, ID_GROUP_NEW_FROM_PAGE));
    // Its command opens that page.
    group->SendMessage(WM_COMMAND, ID_SHOW_SIZE);
    EXPECT_EQ(group->m_pCurPage, group->m_Pages[1]);
    EXPECT_FALSE(group->m_bRolledUp);

    // One page, docked: no page list, no tree commands, no dock.
    WGroup* single = NewGroup("Single");
    const POINT at = {520, 300};
    m_pManager->AddPage(single, Notes(), TRUE, 0, TRUE, &at);
    single->SendMessage(WM_COMMAND, ID_GROUP_DOCK);
    items = ContextMenuOf(*single);
    ASSERT_FALSE(items.empty());
    EXPECT_NE(items[0], 0u); // no separator left at the top
    for (UINT id : {static_cast<UINT>(ID_GROUP_SHOW_TREE), static_cast<UINT>(ID_GROUP_HIDE_TREE),
                    static_cast<UINT>(ID_GROUP_NEW_FROM_PAGE), static_cast<UINT>(ID_GROUP_DOCK),
                    static_cast<UINT>(ID_SHOW_NOTES)})
        EXPECT_FALSE(Has(items, id)) << id;
    EXPECT_FALSE(single->m_Tree.IsWindowVisible());
}

// The page menu's popup: its items and place are read, then the second item is chosen with the keys.
RECT g_menuPlace;

void CALLBACK ReadMenuAndChooseSecond(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(nullptr, id);
    g_menuPlace = RECT{};
    HWND popup = FindWindowA("#32768", nullptr);
    if (popup == nullptr)
        return;
    GetWindowRect(popup, &g_menuPlace);
    HMENU menu = reinterpret_cast<HMENU>(SendMessageA(popup, MN_GETHMENU, 0, 0));
    for (int i = 0; menu != nullptr && i < GetMenuItemCount(menu); i++)
    {
        const UINT item = GetMenuItemID(menu, i);
        g_menuItems.push_back(item);
        if (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED)
            g_menuChecks.push_back(item);
    }
    INPUT keys[6] = {};
    const WORD codes[3] = {VK_DOWN, VK_DOWN, VK_RETURN};
    for (int i = 0; i < 3; i++)
    {
        keys[2 * i].type = keys[2 * i + 1].type = INPUT_KEYBOARD;
        keys[2 * i].ki.wVk = keys[2 * i + 1].ki.wVk = codes[i];
        keys[2 * i + 1].ki.dwFlags = KEYEVENTF_KEYUP;
    }
    SendInput(6, keys, sizeof(INPUT));
}

TEST_F(GroupsTest, PageMenuButtonOffersThePagesToTheCommandTarget)
{
    WGroup* group = OpenTwoPageGroup();
    const RECT button = group->CaptionButtonRect(HT_GROUP_PAGEMENU);
    ASSERT_FALSE(IsRectEmpty(&button));
    const POINT centre = ButtonCentre(*group, HT_GROUP_PAGEMENU);
    EXPECT_EQ(group->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(centre.x, centre.y)), HT_GROUP_PAGEMENU);
    Shot(m_pFrame->m_hWnd, "group_pagemenu.bmp");

    // A click drops the pages at the group's top-left corner, the current one checked; the chosen page's
    // command goes to the frame.
    g_menuItems.clear();
    g_menuChecks.clear();
    m_pFrame->commands.clear();
    SetTimer(nullptr, 0, 300, ReadMenuAndChooseSecond);
    ClickAt(centre);
    Pump(300);
    RECT window;
    group->GetWindowRect(&window);
    EXPECT_EQ(g_menuItems, (std::vector<UINT>{ID_SHOW_COLOURS, ID_SHOW_SIZE}));
    EXPECT_EQ(g_menuChecks, std::vector<UINT>{ID_SHOW_COLOURS});
    EXPECT_EQ(g_menuPlace.left, window.left);
    EXPECT_EQ(g_menuPlace.top, window.top);
    EXPECT_TRUE(Has(m_pFrame->commands, ID_SHOW_SIZE));

    // A group of one page has no such button: the caption's left is caption.
    WGroup* single = NewGroup("Single");
    const POINT at = {520, 300};
    m_pManager->AddPage(single, Notes(), TRUE, 0, TRUE, &at);
    const RECT none = single->CaptionButtonRect(HT_GROUP_PAGEMENU);
    EXPECT_TRUE(IsRectEmpty(&none));
    RECT singleWindow;
    single->GetWindowRect(&singleWindow);
    const POINT left = {singleWindow.left + button.left + 4, singleWindow.top + button.top + 4};
    EXPECT_EQ(single->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(left.x, left.y)), HTCAPTION);
}

// Answers the message box that is up.
int g_boxesAnswered = 0;

void CALLBACK PressOkOnBox(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(nullptr, id);
    if (HWND box = FindWindowA("#32770", nullptr))
    {
        g_boxesAnswered++;
        PostMessageA(box, WM_COMMAND, IDOK, 0);
    }
}

TEST_F(GroupsTest, GroupTitleIsRenamedInTheTree)
{
    WGroup* group = OpenTwoPageGroup();
    NewGroup("Taken");
    auto endEdit = [&](LPCSTR text) {
        NMTVDISPINFOA info = {};
        info.hdr.hwndFrom = group->m_Tree.m_hWnd;
        info.hdr.idFrom = IDC_GROUP_TREE;
        info.hdr.code = TVN_ENDLABELEDITA;
        info.item.hItem = group->m_Tree.GetRoot();
        info.item.pszText = const_cast<LPSTR>(text);
        group->SendMessage(WM_NOTIFY, IDC_GROUP_TREE, reinterpret_cast<LPARAM>(&info));
    };
    // Only the title may be edited.
    NMTVDISPINFOA begin = {};
    begin.hdr.code = TVN_BEGINLABELEDITA;
    begin.hdr.idFrom = IDC_GROUP_TREE;
    begin.item.hItem = group->m_Tree.GetChildItem(group->m_Tree.GetRoot());
    EXPECT_EQ(group->SendMessage(WM_NOTIFY, IDC_GROUP_TREE, reinterpret_cast<LPARAM>(&begin)), 1);

    endEdit("  Palette  ");
    EXPECT_STREQ(static_cast<LPCSTR>(group->m_strTitle), "Palette");
    EXPECT_STREQ(static_cast<LPCSTR>(group->m_Tree.GetItemText(group->m_Tree.GetRoot())), "Palette");

    // A name another group has, or none, is refused with a message and the title stays.
    g_boxesAnswered = 0;
    for (LPCSTR refused : {"Taken", "   "})
    {
        SetTimer(nullptr, 0, 200, PressOkOnBox);
        endEdit(refused);
        EXPECT_STREQ(static_cast<LPCSTR>(group->m_strTitle), "Palette");
        Pump(50);
        if (HWND editor = reinterpret_cast<HWND>(group->m_Tree.SendMessage(TVM_GETEDITCONTROL)))
            SendMessageA(editor, WM_KEYDOWN, VK_ESCAPE, 0);
        Pump(50);
    }
    EXPECT_EQ(g_boxesAnswered, 2);
}

// A page driven by a callback: it sees every message, answers the template's module, and leaves what it
// does not handle to the dialog.
std::vector<UINT> g_callbackMessages;
bool g_callbackRefusesClose = false;

LRESULT CallbackPage(HWND, UINT message, WPARAM, LPARAM lParam)
{
    g_callbackMessages.push_back(message);
    if (message == WM_ROLLUP_GETINSTANCE)
    {
        *reinterpret_cast<HINSTANCE*>(lParam) = GetModuleHandleA(nullptr);
        return 0;
    }
    if (message == WM_USER + 1)
        return 42;
    if (message == WM_ROLLUP_QUERYCLOSE && g_callbackRefusesClose)
    {
        *reinterpret_cast<BOOL*>(lParam) = TRUE;
        return 0;
    }
    return ROLLUP_UNHANDLED;
}

TEST_F(GroupsTest, CallbackPageGetsItsMessages)
{
    g_callbackMessages.clear();
    g_callbackRefusesClose = false;
    WGroup* group = NewGroup("Driven");
    auto* page = new WRollup(7, IDD_PAGE_COLOURS, ID_SHOW_COLOURS, FALSE, CallbackPage);
    EXPECT_EQ(page->GetTemplateInstance(), GetModuleHandleA(nullptr));
    const POINT at = {300, 300};
    ASSERT_EQ(m_pManager->AddPage(group, page, TRUE, 0, TRUE, &at), page);
    ASSERT_TRUE(page->IsOpen());
    EXPECT_TRUE(Has(g_callbackMessages, WM_INITDIALOG));
    EXPECT_FALSE(IsRectEmpty(&page->m_rectInit));
    EXPECT_EQ(page->SendMessage(WM_USER + 1), 42);
    // Left by the callback to the page: the stay-open request still works.
    page->SendMessage(WM_ROLLUP_STAYOPEN);
    EXPECT_TRUE(page->AsksToStay());

    // A page that refuses to close keeps its group open and unrolled.
    g_callbackRefusesClose = true;
    group->SendMessage(WM_COMMAND, ID_GROUP_ROLLUP);
    EXPECT_FALSE(group->m_bRolledUp);
    group->SendMessage(WM_CLOSE);
    EXPECT_NE(group->m_hWnd, nullptr);
    EXPECT_TRUE(page->IsOpen());
    g_callbackRefusesClose = false;
    // The system menu's close goes through the group's own close command.
    group->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    Pump(50);
    EXPECT_EQ(group->m_hWnd, nullptr);
    EXPECT_FALSE(page->IsOpen());
    EXPECT_TRUE(Has(g_callbackMessages, WM_DESTROY));
}

// Drags run the real loop: the mouse messages wait in the queue before the drag starts.
void QueueDragTo(HWND source, POINT screen, UINT upMessage)
{
    POINT client = screen;
    ScreenToClient(source, &client);
    PostMessageA(source, WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
    PostMessageA(source, upMessage, 0, MAKELPARAM(client.x, client.y));
}

POINT CentreOf(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

TEST_F(GroupsTest, PagesAndGroupsDragOntoOtherGroups)
{
    WGroup* tools = OpenTwoPageGroup({200, 200});
    WGroup* notes = NewGroup("Notes");
    const POINT at = {520, 200};
    m_pManager->AddPage(notes, Notes(), TRUE, 0, TRUE, &at);
    Pump(50);
    WRollup* size = tools->m_Pages[1];

    // A page dragged from the tree onto the notes group moves there and becomes its page.
    NMTREEVIEWA begin = {};
    begin.hdr.hwndFrom = tools->m_Tree.m_hWnd;
    begin.hdr.idFrom = IDC_GROUP_TREE;
    begin.hdr.code = TVN_BEGINDRAGA;
    begin.itemNew.lParam = reinterpret_cast<LPARAM>(size);
    begin.ptDrag = {10, 10};
    QueueDragTo(tools->m_hWnd, CentreOf(notes->m_hWnd), WM_LBUTTONUP);
    tools->SendMessage(WM_NOTIFY, IDC_GROUP_TREE, reinterpret_cast<LPARAM>(&begin));
    Pump(100);
    EXPECT_EQ(tools->GetPageCount(), 1);
    ASSERT_EQ(notes->GetPageCount(), 2);
    EXPECT_EQ(notes->m_Pages[1], size);
    EXPECT_EQ(notes->m_pCurPage, size);
    EXPECT_TRUE(size->IsOpen());
    EXPECT_EQ(size->GetParent(), notes);

    // A group dropped on itself changes nothing.
    RECT window;
    tools->GetWindowRect(&window);
    const POINT caption = {window.left + 20, window.top + 8};
    QueueDragTo(tools->m_hWnd, {window.left + 40, window.top + 30}, WM_RBUTTONUP);
    tools->SendMessage(WM_NCRBUTTONDOWN, HTCAPTION, MAKELPARAM(caption.x, caption.y));
    Pump(50);
    EXPECT_EQ(tools->GetPageCount(), 1);
    EXPECT_EQ(m_pManager->m_LeftColumn.GetSize(), 2);

    // The whole group dragged by its caption onto the notes group gives it its pages and goes.
    const HWND toolsWindow = tools->m_hWnd;
    QueueDragTo(tools->m_hWnd, CentreOf(notes->m_hWnd), WM_RBUTTONUP);
    tools->SendMessage(WM_NCRBUTTONDOWN, HTCAPTION, MAKELPARAM(caption.x, caption.y));
    Pump(100);
    EXPECT_FALSE(IsWindow(toolsWindow));
    EXPECT_EQ(notes->GetPageCount(), 3);
    ASSERT_EQ(m_pManager->m_LeftColumn.GetSize(), 1);
    EXPECT_EQ(m_pManager->m_LeftColumn[0], notes);
}

TEST_F(GroupsTest, DropsAcceptOnlyWhatTheManagerHolds)
{
    WGroup* tools = OpenTwoPageGroup();
    WGroup* other = NewGroup("Other");
    m_pManager->AddPage(other, Notes(), TRUE, 0, TRUE);
    WRollupManager stranger;
    int notAnObject = 0;
    struct Case
    {
        RollupDragRecord record;
        SIZE_T size;
        BOOL accepted;
    };
    const UINT format = GetRollupClipboardFormat();
    const Case cases[] = {
        {{AfxGetApp(), m_pManager, other}, sizeof(RollupDragRecord), TRUE},
        {{AfxGetApp(), m_pManager, other->m_Pages[0]}, sizeof(RollupDragRecord), TRUE},
        {{AfxGetApp(), m_pManager, other}, sizeof(RollupDragRecord) - 1, FALSE},
        {{reinterpret_cast<CWinApp*>(&notAnObject), m_pManager, other}, sizeof(RollupDragRecord), FALSE},
        {{AfxGetApp(), &stranger, other}, sizeof(RollupDragRecord), FALSE},
        // Addresses that are no group or page of this manager are never followed.
        {{AfxGetApp(), m_pManager, reinterpret_cast<CObject*>(&notAnObject)}, sizeof(RollupDragRecord), FALSE},
        {{AfxGetApp(), m_pManager, reinterpret_cast<CObject*>(static_cast<UINT_PTR>(0x12345678))},
         sizeof(RollupDragRecord),
         FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tools->AcceptDrop(format, &c.record, c.size, POINT{0, 0}), c.accepted);
    const RollupDragRecord good = {AfxGetApp(), m_pManager, other};
    EXPECT_FALSE(tools->AcceptDrop(format + 1, &good, sizeof good, POINT{0, 0}));
    EXPECT_FALSE(tools->OnDrop(format, &cases[5].record, sizeof good, POINT{0, 0}));
    EXPECT_EQ(tools->GetPageCount(), 2);
}

// ---------------------------------------------------------------------------------------------------
// Archives
// ---------------------------------------------------------------------------------------------------

std::vector<BYTE> Store(WRollupManager& manager)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        manager.Serialize(ar);
        ar.Close();
    }
    const auto length = static_cast<size_t>(file.GetLength());
    std::vector<BYTE> bytes(length);
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(length));
    return bytes;
}

// Loads the bytes into the manager; the archive exception's cause, or 0 when the load succeeded.
int Load(WRollupManager& manager, std::vector<BYTE> bytes)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    try
    {
        manager.Serialize(ar);
    }
    catch (CArchiveException* e)
    {
        const int cause = e->m_cause;
        e->Delete();
        return cause == 0 ? -1 : cause;
    }
    return 0;
}

TEST_F(GroupsTest, ArrangementSurvivesAnArchiveRoundTrip)
{
    // Left of and above the frame's client origin, and a group number below zero.
    POINT origin = {0, 0};
    m_pFrame->ClientToScreen(&origin);
    WGroup* tools = OpenTwoPageGroup({origin.x - 10, origin.y - 6});
    tools->m_nGroupNumber = -1;
    WGroup* empty = NewGroup("Empty", GROUP_COLUMN_RIGHT);
    empty->m_bDocked = TRUE;
    empty->m_bPinned = FALSE;
    WGroup* notes = NewGroup("Notes", GROUP_COLUMN_RIGHT);
    m_pManager->AddPage(notes, Notes(), TRUE, 0, TRUE);
    notes->m_Pages[0]->m_nReserved = 0xBEEF;
    // Rolled up, no page has a window: a loaded page has none either, so the bytes can match.
    tools->SendMessage(WM_COMMAND, ID_GROUP_ROLLUP);
    notes->SendMessage(WM_COMMAND, ID_GROUP_ROLLUP);
    RECT before = tools->WindowRectInParent();
    ASSERT_EQ(before.left, -10);
    const std::vector<BYTE> bytes = Store(*m_pManager);

    WRollupManager loaded;
    loaded.SetFrame(m_pFrame);
    ASSERT_EQ(Load(loaded, bytes), 0);
    ASSERT_EQ(loaded.m_LeftColumn.GetSize(), 1);
    ASSERT_EQ(loaded.m_RightColumn.GetSize(), 2);
    WGroup* back = loaded.m_LeftColumn[0];
    EXPECT_STREQ(static_cast<LPCSTR>(back->m_strTitle), "Tools");
    EXPECT_EQ(back->m_nGroupNumber, -1);
    EXPECT_EQ(back->m_rectSaved.left, -10);
    EXPECT_EQ(back->m_rectSaved.top, -6);
    EXPECT_TRUE(back->m_bPinned);
    EXPECT_TRUE(back->m_bRolledUp);
    EXPECT_FALSE(loaded.m_RightColumn[0]->m_bPinned);
    EXPECT_TRUE(back->m_bOpen);
    EXPECT_EQ(back->m_pManager, &loaded);
    ASSERT_EQ(back->GetPageCount(), 2);
    EXPECT_EQ(back->m_pCurPage, back->m_Pages[0]);
    EXPECT_EQ(back->m_Pages[0]->m_nTemplateId, IDD_PAGE_COLOURS);
    EXPECT_EQ(back->m_Pages[1]->m_nCommandId, ID_SHOW_SIZE);
    EXPECT_EQ(loaded.m_RightColumn[0]->m_pCurPage, nullptr);
    EXPECT_TRUE(loaded.m_RightColumn[0]->m_bDocked);
    WRollup* notesBack = loaded.m_RightColumn[1]->m_Pages[0];
    EXPECT_TRUE(notesBack->m_bResizable);
    EXPECT_EQ(notesBack->m_nReserved, 0xBEEF); // identifiers come back without sign
    EXPECT_FALSE(notesBack->m_bCreated);

    // Stored again, the loaded arrangement gives the same bytes, but for the size of the resizable page
    // at the end: sizes go through dialog units truncated both ways and may shrink by a unit.
    const std::vector<BYTE> again = Store(loaded);
    ASSERT_EQ(again.size(), bytes.size());
    const size_t sizeWords = bytes.size() - 4;
    EXPECT_TRUE(std::equal(again.begin(), again.begin() + static_cast<long>(sizeWords), bytes.begin()));
    for (size_t at = sizeWords; at < bytes.size(); at += 2)
    {
        const int stored = *reinterpret_cast<const short*>(bytes.data() + at);
        const int restored = *reinterpret_cast<const short*>(again.data() + at);
        EXPECT_LE(std::abs(stored - restored), 1) << at;
    }

    // Reopened, the group stands where it stood.
    loaded.RestoreGroups();
    Pump(50);
    ASSERT_NE(back->m_hWnd, nullptr);
    EXPECT_EQ(back->WindowRectInParent().left, -10);
    EXPECT_EQ(back->WindowRectInParent().top, -6);
    back->SendMessage(WM_COMMAND, ID_GROUP_OPEN);
    EXPECT_TRUE(back->m_Pages[0]->IsOpen());
}

TEST_F(GroupsTest, LoadingAppliesTheOpenMode)
{
    WGroup* closed = NewGroup("Closed");
    closed->m_bPinned = FALSE;
    WGroup* open = NewGroup("Open", GROUP_COLUMN_RIGHT);
    open->m_bOpen = TRUE;
    struct Case
    {
        int mode;
        BOOL closedOpen;
        BOOL closedPinned;
        BOOL openOpen;
    };
    const Case cases[] = {{ROLLUP_OPEN_CLOSED, FALSE, FALSE, FALSE},
                          {ROLLUP_OPEN_PINNED, TRUE, TRUE, TRUE},
                          {ROLLUP_OPEN_AS_STORED, FALSE, FALSE, TRUE}};
    for (const Case& c : cases)
    {
        m_pManager->m_nOpenMode = c.mode;
        WRollupManager loaded;
        ASSERT_EQ(Load(loaded, Store(*m_pManager)), 0);
        EXPECT_EQ(loaded.m_nOpenMode, c.mode);
        EXPECT_EQ(loaded.m_LeftColumn[0]->m_bOpen, c.closedOpen) << c.mode;
        EXPECT_EQ(loaded.m_LeftColumn[0]->m_bPinned, c.closedPinned) << c.mode;
        EXPECT_EQ(loaded.m_RightColumn[0]->m_bOpen, c.openOpen) << c.mode;
    }
}

TEST_F(GroupsTest, DefaultNamesRunOutAfterTwoHundred)
{
    EXPECT_EQ(m_pManager->MakeUniqueGroupName(), CString("Group 1"));
    for (int number = 1; number <= 200; number++)
    {
        if (number == 7)
            continue;
        CString name;
        name.Format("Group %d", number);
        NewGroup(name);
    }
    EXPECT_EQ(m_pManager->MakeUniqueGroupName(), CString("Group 7"));
    NewGroup("Group 7", GROUP_COLUMN_RIGHT);
    EXPECT_TRUE(m_pManager->MakeUniqueGroupName().IsEmpty());
    EXPECT_EQ(m_pManager->FindGroupByTitle("Group 7"), m_pManager->m_RightColumn[0]);
    EXPECT_EQ(m_pManager->FindGroupByTitle("group 7"), nullptr);
}

TEST_F(GroupsTest, PageWithoutSizeStoresItsPositionTwice)
{
    WGroup* group = NewGroup("One");
    WRollup* page = Colours();
    page->m_rectLast = {12, 34, 112, 84};
    group->AddPageObject(page);
    const std::vector<BYTE> bytes = Store(*m_pManager);
    // The page's last four words: left, top, then left and top again instead of the size.
    ASSERT_GE(bytes.size(), 12u);
    const WORD* tail = reinterpret_cast<const WORD*>(bytes.data() + bytes.size() - 2 - 8);
    EXPECT_EQ(tail[0], 12);
    EXPECT_EQ(tail[1], 34);
    EXPECT_EQ(tail[2], 12);
    EXPECT_EQ(tail[3], 34);
}

TEST_F(GroupsTest, DamagedArchivesFailCleanly)
{
    WGroup* tools = OpenTwoPageGroup();
    (void)tools;
    NewGroup("Empty", GROUP_COLUMN_RIGHT);
    const std::vector<BYTE> bytes = Store(*m_pManager);

    // Every truncation fails with the archive exception and leaves the manager empty.
    for (size_t length = 0; length < bytes.size(); length++)
    {
        WRollupManager loaded;
        EXPECT_NE(Load(loaded, std::vector<BYTE>(bytes.begin(), bytes.begin() + static_cast<long>(length))), 0)
            << length;
        EXPECT_EQ(loaded.m_LeftColumn.GetSize() + loaded.m_RightColumn.GetSize(), 0);
    }

    // A page that is another serializable class of the same name length.
    std::string text(bytes.begin(), bytes.end());
    const size_t name = text.find("WRollup");
    ASSERT_NE(name, std::string::npos);
    std::vector<BYTE> wrongClass = bytes;
    memcpy(wrongClass.data() + name, "CObList", 7);
    WRollupManager foreign;
    EXPECT_NE(Load(foreign, wrongClass), 0);
    EXPECT_EQ(foreign.m_LeftColumn.GetSize(), 0);

    // One page in two groups: the archive refers back to it, and no group may own it twice.
    {
        WRollupManager sharing;
        auto* first = new WGroup(&sharing, m_pFrame, "First", GROUP_COLUMN_LEFT, FALSE);
        auto* second = new WGroup(&sharing, m_pFrame, "Second", GROUP_COLUMN_LEFT, FALSE);
        sharing.AddGroup(first);
        sharing.AddGroup(second);
        first->AddPageObject(Colours());
        second->m_Pages.Add(first->m_Pages[0]);
        second->m_bOwnsPages = FALSE;
        const std::vector<BYTE> shared = Store(sharing);
        second->m_Pages.RemoveAll();
        WRollupManager loaded;
        EXPECT_EQ(Load(loaded, shared), CArchiveException::badIndex);
        EXPECT_EQ(loaded.m_LeftColumn.GetSize(), 0);
    }

    // A null page: the empty group of the right column is told it holds one.
    // Its page count is the archive's last word: 0 becomes 1, followed by a null object tag.
    std::vector<BYTE> nullPage(bytes.begin(), bytes.end() - 2);
    nullPage.insert(nullPage.end(), {1, 0, 0, 0});
    WRollupManager withNull;
    EXPECT_NE(Load(withNull, nullPage), 0);
    EXPECT_EQ(withNull.m_RightColumn.GetSize(), 0);
}

} // namespace
