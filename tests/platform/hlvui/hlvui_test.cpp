// HLVUI80.dll: a frame with two property bars of one manager, whose items follow the manager's mode, send
// their commands to another frame and take their states from its update handlers.
#include <hlvui/frames.h>
#include <hlvui/hlvui.h>

#include <gtest/gtest.h>

#include <vector>

#include "resources/resource.h"

namespace
{
// The modes of the test bars and the items each shows.
constexpr UINT MODE_BUTTONS = 1001;
constexpr UINT MODE_VALUES = 1002;
constexpr UINT MODE_CHOICES = 1003;
// Left out of kModes on purpose of the test that asks for it, so the manager has no group of items
// to show for it.
constexpr UINT MODE_UNKNOWN = 1999;
// The order matters: the first mode shows the first group of kItems, the second mode the second,
// and so on.
constexpr UINT kModes[] = {MODE_BUTTONS, MODE_VALUES, MODE_CHOICES};
// Groups end at HTB_GROUP_END, and the last one ends with the array. A 0 is a spacer and counts as
// an item of its bar, so the groups hold 6, 4 and 3 items.
constexpr int kItems[] = {
    // MODE_BUTTONS
    ID_TB_PRESCAN, ID_TB_CROP_AUTO, 0, ID_TB_EFFECTS_SHOW, ID_TB_NAVIGATOR, ID_TB_REDEYE_PLUS, HTB_GROUP_END,
    // MODE_VALUES
    ID_TB_BRIGHTNESS_SLIDER, 0, ID_TB_PROGRESS, ID_TB_BCI_LABEL, HTB_GROUP_END,
    // MODE_CHOICES
    ID_TB_BCI_ONOFF, ID_TB_DEST_EDIT, ID_TB_BRIGHTNESS_SPIN};

// What the items were told.
struct ItemLog
{
    // Counted items that exist now, over both bars. The destructors bring it back to 0, which
    // TearDown checks.
    int live = 0;
    int endTracks = 0;
    // -1 means that no position was reported yet, since the slider's own range starts at 0.
    int trackedPos = -1;
    int selChanges = 0;
    int selected = -1;
    int spinChanges = 0;
    int spinKillFocus = 0;
    int oks = 0;
    int updates = 0;
    // Set by the list after it refreshed the bars from inside its own handler: true if its window
    // and its selection outlived that refresh.
    bool aliveAfterOwnRefresh = false;
};
// The bars create the items through the catalogue's factories, so the items report to this one
// global log. SetUp resets it before any item is made.
ItemLog g_log;
CFrameWnd* g_host = nullptr;
// Set by a test: the mode the list's own handler switches to before it brings the bars up to date.
UINT g_modeFromHandler = 0;

class TestManager : public WHalvoToolBarManager
{
public:
    // The bars ask here which group to show. A test changes the mode and then calls ForceUpdate to
    // make the bars take it up.
    UINT GetPropertyBarMode() override { return mode; }
    UINT mode = MODE_BUTTONS;
};
TestManager* g_manager = nullptr;

// Sits between a library item class and the test's own class, so the counting works the same for
// each item type. The destructor overrides a virtual one, which keeps the count right when a bar
// deletes an item through a base pointer.
template <class Base>
struct Counted : Base
{
    Counted() { ++g_log.live; }
    ~Counted() override { --g_log.live; }
    void UpdateItem() override
    {
        // Counted first, then passed on: the base call does the real update, and without it the
        // items would not take their states.
        ++g_log.updates;
        Base::UpdateItem();
    }
};

struct TestSlider : Counted<WHalvoToolBarSlider>
{
    TestSlider() { SetIconCell(CRect(0, 0, 13, 13)); }
    BOOL CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data) override
    {
        const BOOL created = WHalvoToolBarSlider::CreateHalvoToolBarItem(pToolBar, data);
        // The range is set after the base call because the slider's window has to exist by then.
        SetRange(0, 10, TRUE);
        return created;
    }
    BOOL OnTBEndTrack() override
    {
        ++g_log.endTracks;
        // Read at the moment the tracking ends, so a test can compare the position the item saw
        // with the one it expects.
        g_log.trackedPos = GetPos();
        return TRUE;
    }
};

struct TestLabel : Counted<WHalvoToolBarStatic>
{
    BOOL CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data) override
    {
        // Unlike the other items here, the label makes its own window before the base call, with
        // the place and id that the creation data gives.
        Create("Brightness and contrast", WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE, data.rect, pToolBar, data.nID);
        return WHalvoToolBarStatic::CreateHalvoToolBarItem(pToolBar, data);
    }
};

// A list whose own selection handler brings every bar of the frame up to date, as the wizard's lists do.
struct SelfRefreshingList : Counted<WHalvoToolBarCombo>
{
    BOOL CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data) override
    {
        const BOOL created = WHalvoToolBarCombo::CreateHalvoToolBarItem(pToolBar, data);
        for (const char* text : {"On", "Off", "Automatic"})
            AddString(text);
        // Selecting from code sends no CBN_SELCHANGE, so filling the list does not run
        // OnCBNSelChange.
        SetCurSel(0);
        return created;
    }
    // The refresh runs while the bar is still dispatching this item's notification. A bar that
    // deleted its items at once would destroy the object whose method is running, so a rebuild has
    // to wait until the handler has returned.
    BOOL OnCBNSelChange() override
    {
        ++g_log.selChanges;
        g_log.selected = GetCurSel();
        // With 0 the mode stays as it is and the refresh is a plain update; another value makes
        // the refresh ask for a rebuild.
        if (g_modeFromHandler)
            g_manager->mode = g_modeFromHandler;
        WHalvoToolBar::ForceUpdate(0, g_host);
        // Touches the item again after the refresh. The selection is compared as well, because a
        // list that was rebuilt would be back at entry 0.
        g_log.aliveAfterOwnRefresh = GetSafeHwnd() != nullptr && GetCurSel() == g_log.selected;
        return TRUE;
    }
};

struct TestEdit : Counted<WHalvoToolBarEdit>
{
    TestEdit() { SetDefaultSizes(CSize(160, 22), CSize(22, 160)); }
    BOOL CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data) override
    {
        const BOOL created = WHalvoToolBarEdit::CreateHalvoToolBarItem(pToolBar, data);
        SetWindowText("C:\\Scans\\scan0001.tif");
        return created;
    }
    BOOL Ok() override
    {
        ++g_log.oks;
        return TRUE;
    }
};

struct TestSpin : Counted<WTBStackedSpinCtrl>
{
    TestSpin() { SetIconCell(CRect(13, 0, 26, 13)); }
    // The fourth test value to remember is 5: the spin starts there within -100 to 100, and the
    // notification test steps it to 6 and then 7.
    void Initialize() override { GetSpin()->Initialize(-100, 100, 5, 17, 0, 1.0, -1, 0.0, 1.0, nullptr); }
    void OnSpinChange(int) override { ++g_log.spinChanges; }
    void OnSpinKillFocus(int) override { ++g_log.spinKillFocus; }
};

struct TestProgress : Counted<WHalvoToolBarProgress>
{
    BOOL CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data) override
    {
        const BOOL created = WHalvoToolBarProgress::CreateHalvoToolBarItem(pToolBar, data);
        SetPos(40);
        return created;
    }
};

using TestButton = Counted<WHalvoToolBarButton>;
using TestCheck = Counted<WHalvoToolBarAutoCheck>;

// Ties each id used in kItems to the factory that makes its item; the row with id 0 makes the
// spacers. An id added to kItems needs a row here. The factories name the counted test classes, so
// the bars hold those and not the plain library types.
constexpr THalvoToolBarItemDef kCatalogue[] = {
    {0, 0, HlvCreateSpacerItem, 0, 0, 0},
    {ID_TB_PRESCAN, 0, HlvCreateItem<TestButton>, HTBI_TEXT, 0, 0},
    {ID_TB_CROP_AUTO, 0, HlvCreateItem<TestCheck>, 0, 1, 0},
    {ID_TB_EFFECTS_SHOW, 0, HlvCreateItem<TestButton>, 0, 3, 0},
    {ID_TB_NAVIGATOR, 0, HlvCreateItem<TestButton>, 0, 6, 0},
    {ID_TB_REDEYE_PLUS, 0, HlvCreateItem<TestCheck>, HTBI_TEXT, 7, 0},
    {ID_TB_BRIGHTNESS_SLIDER, 0, HlvCreateItem<TestSlider>, 0, 0, 0},
    {ID_TB_PROGRESS, 0, HlvCreateItem<TestProgress>, 0, 0, 0},
    {ID_TB_BCI_LABEL, 0, HlvCreateItem<TestLabel>, 0, 0, 0},
    {ID_TB_BCI_ONOFF, 0, HlvCreateItem<SelfRefreshingList>, 0, 0, 0},
    {ID_TB_DEST_EDIT, 0, HlvCreateItem<TestEdit>, 0, 0, 0},
    {ID_TB_BRIGHTNESS_SPIN, 0, HlvCreateItem<TestSpin>, 0, 0, 0},
};

// The frame the bars work for: it counts commands and answers update queries. The navigator has neither a
// command nor an update handler, so the bar disables it.
class TargetFrame : public CFrameWnd
{
public:
    // Ids in the order they arrived, so a test can compare the whole sequence and notice an extra
    // command.
    std::vector<UINT> commands;
    std::vector<UINT> queries;
    int cropCheck = 0;
    BOOL effectsEnabled = TRUE;

protected:
    void OnCommandRange(UINT nID) { commands.push_back(nID); }
    // Notes each query, then answers it. Crop takes its check from cropCheck, and effects is
    // enabled only while effectsEnabled is set. The other ids in the range are enabled.
    void OnUpdateRange(CCmdUI* pCmdUI)
    {
        queries.push_back(pCmdUI->m_nID);
        if (pCmdUI->m_nID == ID_TB_CROP_AUTO)
            pCmdUI->SetCheck(cropCheck);
        pCmdUI->Enable(pCmdUI->m_nID != ID_TB_EFFECTS_SHOW || effectsEnabled);
    }
    DECLARE_MESSAGE_MAP()
};

// clang-format off
BEGIN_MESSAGE_MAP(TargetFrame, CFrameWnd)
    ON_COMMAND_RANGE(ID_TB_PRESCAN, ID_TB_REDEYE_DROPPER, OnCommandRange)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TB_PRESCAN, ID_TB_REDEYE_DROPPER, OnUpdateRange)
END_MESSAGE_MAP()
// clang-format on

// The frame that holds the bars; it refreshes them while it erases, as the wizard's split frame does.
class HostFrame : public WHalvoSDIFrameWnd
{
public:
    int erases = 0;
    BOOL refreshOnErase = FALSE;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC*)
    {
        ++erases;
        if (refreshOnErase)
        {
            // Hides and shows toolbar 1 in one go. When it was already the one on view, the net
            // change is nothing, and the frame must not be invalidated by the steps in between, or
            // each erase would lead to another.
            WHalvoToolBar::ShowHalvoToolBar(2, FALSE, this);
            WHalvoToolBar::ShowHalvoToolBar(1, FALSE, this);
            WHalvoToolBar::ShowHalvoToolBar(1, TRUE, this);
            WHalvoToolBar::ForceUpdate(0, this);
        }
        // Default() hands the current message with its original parameters to the window's default
        // procedure, which does the erasing.
        return static_cast<BOOL>(Default());
    }
    DECLARE_MESSAGE_MAP()
};

// clang-format off
BEGIN_MESSAGE_MAP(HostFrame, WHalvoSDIFrameWnd)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()
// clang-format on

void Pump(DWORD milliseconds = 50)
{
    // Handles messages for at least the given time. The outer loop keeps going after the queue is
    // empty, so messages that are posted late are still dispatched; the short sleep keeps it from
    // spinning.
    const DWORD end = GetTickCount() + milliseconds;
    do
    {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(5);
    } while (GetTickCount() < end);
}

// Each window has its own update region, so the children are searched too, down the whole tree.
// GetUpdateRect with FALSE neither erases nor validates, so asking does not alter the answer.
bool HasUpdateRegion(HWND window)
{
    if (GetUpdateRect(window, nullptr, FALSE))
        return true;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (HasUpdateRegion(child))
            return true;
    return false;
}

// Spacers appear as 0, so the result can be compared directly with a group of kItems.
std::vector<UINT> IdsOf(const WHalvoToolBar& bar)
{
    std::vector<UINT> ids;
    for (int i = 0; i < bar.GetItemCount(); ++i)
        ids.push_back(bar.GetItem(i)->GetID());
    return ids;
}

// The pointers serve to tell whether a bar kept the very same objects. They belong to the bar and
// must not be followed after a rebuild.
std::vector<WHalvoToolBarItem*> ItemsOf(const WHalvoToolBar& bar)
{
    std::vector<WHalvoToolBarItem*> items;
    for (int i = 0; i < bar.GetItemCount(); ++i)
        items.push_back(bar.GetItem(i));
    return items;
}

CPoint CentreOf(const WHalvoToolBarItem& item)
{
    return item.GetItemRect().CenterPoint();
}

// SendMessage returns when the bar has handled the message, so the effects of a click can be
// checked at once. The point is in the bar's client coordinates, as GetItemRect gives it.
void Click(WHalvoToolBar& bar, CPoint point)
{
    const LPARAM at = MAKELPARAM(point.x, point.y);
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    bar.SendMessage(WM_LBUTTONUP, 0, at);
}

class ToolBars : public testing::Test
{
protected:
    void SetUp() override
    {
        // Loaded once for the whole run and kept, since the static is initialised by the first
        // test only.
        static HINSTANCE resources = LoadLibraryA("scnintl.dll");
        ASSERT_TRUE(resources);
        AfxSetResourceHandle(resources);
        THlvUiInitData init{};
        init.hResources = resources;
        ASSERT_TRUE(HLVUIInit(&init));

        // The globals are set before the bars are loaded, because creating the items already
        // counts in g_log.
        g_log = ItemLog();
        g_modeFromHandler = 0;
        g_manager = &m_manager;
        ASSERT_TRUE(m_manager.RegisterPropertyBarModes(kModes, 3));
        ASSERT_TRUE(m_manager.Initialize(kCatalogue, static_cast<int>(std::size(kCatalogue)), nullptr, 0,
                                         IDB_TOOLBAR_GLYPHS, IDB_TOOLBAR_ICONS, 0, 0, IDB_TOOLBAR_HOT_GLYPHS, 1));
        // Both bars get the same items, but only toolbar 2 carries HTB_VISIBLE. Tests can
        // therefore compare a hidden bar with a visible one.
        ASSERT_TRUE(m_manager.AddDefaultToolBar(IDS_TOOLBAR_PREVIEW, 1, kItems, static_cast<int>(std::size(kItems)),
                                                HTB_PROPERTYBAR | HTB_ALIGN_TOP));
        ASSERT_TRUE(m_manager.AddDefaultToolBar(IDS_TOOLBAR_EFFECT_PREVIEW, 2, kItems,
                                                static_cast<int>(std::size(kItems)),
                                                HTB_PROPERTYBAR | HTB_ALIGN_TOP | HTB_VISIBLE | HTB_STRETCH));

        // Made with new and never deleted here: a CFrameWnd deletes itself once its window is
        // destroyed.
        m_target = new TargetFrame;
        ASSERT_TRUE(m_target->Create(nullptr, "Target", WS_POPUP, CRect(0, 0, 50, 50)));
        m_host = new HostFrame;
        g_host = m_host;
        ASSERT_TRUE(m_host->Create(nullptr, "Bars", WS_POPUP | WS_VISIBLE | WS_BORDER, CRect(10, 10, 730, 110)));
        // The host holds the bars, while their commands and update queries go to the target.
        // Keeping the two apart shows that the bars do not simply use their parent frame.
        ASSERT_TRUE(WHalvoToolBar::LoadHalvoToolBars(&m_manager, m_host, m_target, TRUE));
        m_bar1 = WHalvoToolBar::FindToolBar(1, m_host);
        m_bar2 = WHalvoToolBar::FindToolBar(2, m_host);
        ASSERT_TRUE(m_bar1 && m_bar2);
        Pump();
    }

    void TearDown() override
    {
        // The bars go first, while their frame still exists. The count of live items must then be
        // 0, so an item that a rebuild left behind fails whichever test caused it.
        WHalvoToolBar::DeleteHalvoToolBars(m_host);
        EXPECT_EQ(g_log.live, 0);
        m_host->DestroyWindow();
        // Null when a test has already destroyed the target itself.
        if (m_target)
            m_target->DestroyWindow();
        g_host = nullptr;
    }

    // Shows toolbar 1 alone, as the wizard does, and waits until the frame has painted it.
    void ShowBarOneSettled()
    {
        WHalvoToolBar::ShowHalvoToolBar(2, FALSE, m_host);
        WHalvoToolBar::ShowHalvoToolBar(1, FALSE, m_host);
        WHalvoToolBar::ShowHalvoToolBar(1, TRUE, m_host);
        Pump();
        // RDW_UPDATENOW paints before the call returns, and RDW_ALLCHILDREN takes the bars and
        // their items along.
        m_host->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        Pump();
        // Gives the tests a clean start: an update region found later was caused by the step under
        // test. The check leaves only this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_FALSE(HasUpdateRegion(m_host->m_hWnd));
    }

    TestManager m_manager;
    TargetFrame* m_target = nullptr;
    HostFrame* m_host = nullptr;
    WHalvoToolBar* m_bar1 = nullptr;
    WHalvoToolBar* m_bar2 = nullptr;
};

TEST_F(ToolBars, HoldOnlyTheCurrentModesItemsAndRebuildWhenItChanges)
{
    const std::vector<UINT> buttons = {ID_TB_PRESCAN,      ID_TB_CROP_AUTO, 0,
                                       ID_TB_EFFECTS_SHOW, ID_TB_NAVIGATOR, ID_TB_REDEYE_PLUS};
    EXPECT_EQ(IdsOf(*m_bar1), buttons);
    EXPECT_EQ(IdsOf(*m_bar2), buttons);
    // Five buttons and checks in each of two bars; the spacer in each group has no counter.
    EXPECT_EQ(g_log.live, 10); // spacers are not counted
    EXPECT_FALSE(m_bar1->IsWindowVisible());
    EXPECT_TRUE(m_bar2->IsWindowVisible());

    m_manager.mode = MODE_VALUES;
    // Toolbar id 0 addresses both bars, the hidden one included.
    WHalvoToolBar::ForceUpdate(0, m_host);
    const std::vector<UINT> values = {ID_TB_BRIGHTNESS_SLIDER, 0, ID_TB_PROGRESS, ID_TB_BCI_LABEL};
    EXPECT_EQ(IdsOf(*m_bar2), values);
    EXPECT_EQ(IdsOf(*m_bar1), values);
    // Three counted items in each bar. Had the ten old ones not been deleted, the count would be
    // 16.
    EXPECT_EQ(g_log.live, 6);
    EXPECT_EQ(m_bar2->GetShownMode(), MODE_VALUES);

    // Every item shows whole inside its bar, right of the one before.
    CRect client;
    m_bar2->GetClientRect(&client);
    int right = 0;
    for (WHalvoToolBarItem* pItem : ItemsOf(*m_bar2))
    {
        const CRect& place = pItem->GetItemRect();
        // right holds the right edge of the item before, so an overlap fails here; a gap is
        // allowed.
        EXPECT_GE(place.left, right);
        EXPECT_GE(place.top, client.top);
        EXPECT_LE(place.bottom, client.bottom);
        right = place.right;
        // Items without a window of their own give null, and for them only the place is checked.
        if (CWnd* pWnd = pItem->GetItemWnd())
        {
            EXPECT_TRUE(pWnd->IsWindowVisible()) << pItem->GetID();
        }
    }
    EXPECT_LE(right, client.right);

    // A mode the manager does not know shows an empty bar.
    m_manager.mode = MODE_UNKNOWN;
    // Only toolbar 2 is refreshed, so toolbar 1 keeps the four items of the mode before.
    WHalvoToolBar::ForceUpdate(2, m_host);
    EXPECT_EQ(m_bar2->GetItemCount(), 0);
    EXPECT_EQ(m_bar1->GetItemCount(), 4);
}

TEST_F(ToolBars, BroughtUpToDateFromAnItemsOwnHandlerKeepItsItemsAndDrawNothing)
{
    m_manager.mode = MODE_CHOICES;
    WHalvoToolBar::ForceUpdate(0, m_host);
    ASSERT_NO_FATAL_FAILURE(ShowBarOneSettled());
    // The pointers and the build count are taken after the bar has settled, so the checks below
    // measure the handler's refresh alone.
    const std::vector<WHalvoToolBarItem*> before = ItemsOf(*m_bar1);
    const int builds = m_bar1->GetBuildCount();
    const int updates = g_log.updates;

    // The list tells the bar of a new selection, as it does when the user picks one.
    CComboBox* pList = static_cast<SelfRefreshingList*>(m_bar1->FindItem(ID_TB_BCI_ONOFF));
    pList->SetCurSel(2);
    // SetCurSel does not notify, so the message is sent by hand: the id in the low word, the
    // notification code in the high word, and the list's window as the sender.
    m_bar1->SendMessage(WM_COMMAND, MAKEWPARAM(ID_TB_BCI_ONOFF, CBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(pList->m_hWnd));
    EXPECT_EQ(g_log.selChanges, 1);
    EXPECT_EQ(g_log.selected, 2);
    EXPECT_TRUE(g_log.aliveAfterOwnRefresh);
    // More updates with an unchanged build count show that the items were refreshed in place and
    // not made anew.
    EXPECT_GT(g_log.updates, updates);
    EXPECT_EQ(ItemsOf(*m_bar1), before);
    EXPECT_EQ(m_bar1->GetBuildCount(), builds);
    EXPECT_FALSE(HasUpdateRegion(m_host->m_hWnd));
    // Work that was put off would run now, so the same checks are made once more afterwards.
    Pump();
    EXPECT_EQ(ItemsOf(*m_bar1), before);
    EXPECT_FALSE(HasUpdateRegion(m_host->m_hWnd));
}

TEST_F(ToolBars, RefreshedWhileTheFrameErasesKeepItemsAndDrawNothing)
{
    ASSERT_NO_FATAL_FAILURE(ShowBarOneSettled());
    const std::vector<WHalvoToolBarItem*> before = ItemsOf(*m_bar1);
    const int builds = m_bar1->GetBuildCount();
    m_host->refreshOnErase = TRUE;
    // Reset after settling, because showing the bar has already erased the frame.
    m_host->erases = 0;

    m_host->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    Pump(200);
    // One erase only: the refresh did not invalidate the frame again.
    EXPECT_EQ(m_host->erases, 1);
    EXPECT_EQ(ItemsOf(*m_bar1), before);
    EXPECT_EQ(m_bar1->GetBuildCount(), builds);
    EXPECT_TRUE(m_bar1->IsWindowVisible());
    EXPECT_FALSE(m_bar2->IsWindowVisible());
    EXPECT_FALSE(HasUpdateRegion(m_host->m_hWnd));
}

TEST_F(ToolBars, AModeChangedFromAnItemsOwnHandlerRebuildsOnceTheHandlerReturned)
{
    m_manager.mode = MODE_CHOICES;
    WHalvoToolBar::ForceUpdate(0, m_host);
    // Set only after the bars show the choices, so the switch happens inside the list's handler.
    g_modeFromHandler = MODE_VALUES;
    CComboBox* pList = static_cast<SelfRefreshingList*>(m_bar2->FindItem(ID_TB_BCI_ONOFF));
    pList->SetCurSel(1);
    m_bar2->SendMessage(WM_COMMAND, MAKEWPARAM(ID_TB_BCI_ONOFF, CBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(pList->m_hWnd));
    EXPECT_TRUE(g_log.aliveAfterOwnRefresh);
    // Although the handler has asked for the new mode, the bar still shows the old one when
    // SendMessage returns. The rebuild comes with the messages that Pump handles.
    EXPECT_EQ(m_bar2->GetShownMode(), MODE_CHOICES);
    Pump();
    EXPECT_EQ(m_bar2->GetShownMode(), MODE_VALUES);
    EXPECT_EQ(m_bar1->GetShownMode(), MODE_VALUES);
    // Both bars were rebuilt, each with three counted items, and the old ones are gone.
    EXPECT_EQ(g_log.live, 6);
}

TEST_F(ToolBars, IgnoreAnUnknownToolBarId)
{
    const int builds = m_bar2->GetBuildCount();
    EXPECT_FALSE(WHalvoToolBar::ShowHalvoToolBar(3, TRUE, m_host));
    WHalvoToolBar::SetToolBarFocus(3, m_host);
    // The mode is changed so that an update reaching the wrong bar would be seen: toolbar 2 would
    // rebuild and its build count would rise.
    m_manager.mode = MODE_VALUES;
    WHalvoToolBar::ForceUpdate(3, m_host);
    EXPECT_EQ(WHalvoToolBar::FindToolBar(3, m_host), nullptr);
    EXPECT_EQ(m_bar2->GetBuildCount(), builds);
    EXPECT_TRUE(m_bar2->IsWindowVisible());
    EXPECT_FALSE(m_bar1->IsWindowVisible());
}

TEST_F(ToolBars, SendCommandsToTheTargetAndTakeItsStates)
{
    m_target->cropCheck = 1;
    m_target->effectsEnabled = FALSE;
    // Queries left from SetUp would otherwise satisfy the search below.
    m_target->queries.clear();
    WHalvoToolBar::ForceUpdate(2, m_host);
    // Checks that each id was asked about, not how often or in which order.
    for (UINT id : {ID_TB_PRESCAN, ID_TB_CROP_AUTO, ID_TB_EFFECTS_SHOW, ID_TB_REDEYE_PLUS})
        EXPECT_NE(std::find(m_target->queries.begin(), m_target->queries.end(), id), m_target->queries.end()) << id;
    WHalvoToolBarItem& prescan = *m_bar2->FindItem(ID_TB_PRESCAN);
    WHalvoToolBarItem& crop = *m_bar2->FindItem(ID_TB_CROP_AUTO);
    WHalvoToolBarItem& effects = *m_bar2->FindItem(ID_TB_EFFECTS_SHOW);
    WHalvoToolBarItem& navigator = *m_bar2->FindItem(ID_TB_NAVIGATOR);
    EXPECT_EQ(crop.GetItemCheck(), 1);
    EXPECT_FALSE(effects.IsItemEnabled());
    EXPECT_FALSE(navigator.IsItemEnabled()); // no handler in the target
    EXPECT_TRUE(prescan.IsItemEnabled());

    // Text and tip come from the command's string; a text button is wider than a glyph alone.
    const auto& text = static_cast<const WHalvoToolBarButton&>(prescan);
    EXPECT_TRUE(text.IsTextMode());
    EXPECT_STREQ(text.GetText(), "Scan a new preview of the scanner bed");
    EXPECT_STREQ(prescan.GetToolTipText(), "New preview");
    EXPECT_GT(prescan.GetItemRect().Width(), crop.GetItemRect().Width());

    Click(*m_bar2, CentreOf(prescan));
    Click(*m_bar2, CentreOf(effects));   // disabled: nothing
    Click(*m_bar2, CentreOf(navigator)); // disabled: nothing
    Click(*m_bar2, CentreOf(crop));
    EXPECT_EQ(m_target->commands, (std::vector<UINT>{ID_TB_PRESCAN, ID_TB_CROP_AUTO}));
    // The target's cropCheck is still 1. The click turns the item from 1 to 0 on its own, and the
    // next update brings back the target's value.
    EXPECT_EQ(crop.GetItemCheck(), 0); // a check turns over when clicked
    m_target->effectsEnabled = TRUE;
    WHalvoToolBar::ForceUpdate(0, m_host);
    EXPECT_EQ(crop.GetItemCheck(), 1); // until the target says otherwise
    Click(*m_bar2, CentreOf(effects));
    EXPECT_EQ(m_target->commands.back(), static_cast<UINT>(ID_TB_EFFECTS_SHOW));

    // A press that leaves the button before it is let go sends nothing.
    const size_t sent = m_target->commands.size();
    const CPoint inside = CentreOf(prescan);
    m_bar2->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(inside.x, inside.y));
    // The frame is 100 high, so a y of 200 lies below the bar and the button is let go outside.
    m_bar2->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(inside.x, 200));
    EXPECT_EQ(m_target->commands.size(), sent);
}

// The page may destroy the frame the bars work for before the bars themselves.
TEST_F(ToolBars, OutliveTheirTargetFrame)
{
    m_target->DestroyWindow();
    // The frame object deleted itself with its window; clearing the pointer keeps TearDown from
    // destroying it again.
    m_target = nullptr;
    WHalvoToolBar::ForceUpdate(0, m_host);
    // Neither the update nor the click may reach the deleted frame. The bar has to notice that its
    // target is gone, and it keeps its six items.
    Click(*m_bar2, CentreOf(*m_bar2->FindItem(ID_TB_PRESCAN)));
    EXPECT_EQ(m_bar2->GetTargetFrame(), nullptr);
    EXPECT_EQ(m_bar2->GetItemCount(), 6);
}

TEST_F(ToolBars, PassSliderListSpinAndEditNotificationsToTheItems)
{
    m_manager.mode = MODE_VALUES;
    WHalvoToolBar::ForceUpdate(0, m_host);
    CWnd* pSlider = m_bar2->FindItem(ID_TB_BRIGHTNESS_SLIDER)->GetItemWnd();
    // A key moves the thumb; the change is complete when the key is let go.
    pSlider->SendMessage(WM_KEYDOWN, VK_RIGHT, 1);
    EXPECT_EQ(g_log.endTracks, 0);
    // The value is what Windows sends with a key release: repeat count 1, with the two top bits
    // for a key that was down and is now let go.
    pSlider->SendMessage(WM_KEYUP, VK_RIGHT, 0xC0000001);
    EXPECT_EQ(g_log.endTracks, 1);
    EXPECT_EQ(g_log.trackedPos, 1);

    m_manager.mode = MODE_CHOICES;
    WHalvoToolBar::ForceUpdate(0, m_host);
    CWnd* pList = m_bar2->FindItem(ID_TB_BCI_ONOFF)->GetItemWnd();
    // Here the list itself notifies the bar, since a key press counts as the user's choice: entry
    // 0 moves to entry 1.
    pList->SendMessage(WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ(g_log.selChanges, 1);
    EXPECT_EQ(g_log.selected, 1);

    auto* pSpin = static_cast<TestSpin*>(m_bar2->FindItem(ID_TB_BRIGHTNESS_SPIN));
    WTBUnitSpin* pEdit = pSpin->GetSpin();
    ASSERT_TRUE(pEdit && pEdit->GetSafeHwnd());
    EXPECT_DOUBLE_EQ(pEdit->GetValue(), 5);
    pEdit->SendMessage(WM_KEYDOWN, VK_UP, 1);
    EXPECT_EQ(g_log.spinChanges, 1);
    EXPECT_DOUBLE_EQ(pEdit->GetValue(), 6);
    // The arrows beside the edit step it too.
    CWnd* pArrows = pSpin->GetDlgItem(WTBStackedSpinCtrl::kArrowsId);
    ASSERT_TRUE(pArrows);
    CRect arrows;
    pArrows->GetClientRect(&arrows);
    // A y of 2 falls into the upper arrow, so the value goes from 6 to 7. The button is let go
    // straight away, before a held arrow could repeat.
    pArrows->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(arrows.Width() / 2, 2));
    pArrows->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(arrows.Width() / 2, 2));
    EXPECT_EQ(g_log.spinChanges, 2);
    EXPECT_DOUBLE_EQ(pEdit->GetValue(), 7);
    // Sent directly, so the test does not depend on whether this window really has the focus.
    pEdit->SendMessage(WM_KILLFOCUS, 0, 0);
    EXPECT_EQ(g_log.spinKillFocus, 1);

    CWnd* pName = m_bar2->FindItem(ID_TB_DEST_EDIT)->GetItemWnd();
    pName->SendMessage(WM_KEYDOWN, VK_RETURN, 1);
    EXPECT_EQ(g_log.oks, 1);
}

// A plug-in sees the frame's messages before its procedure and may answer instead of it.
class AnsweringPlugIn : public WWndPlugIn
{
public:
    int seenAfter = 0;
    // TRUE ends the message with the value left in pResult; FALSE lets it go on to the frame. Only
    // WM_USER + 7 is answered, so the frame's creation and destruction are not disturbed.
    BOOL OnPreMessage(HWND, UINT message, WPARAM, LPARAM, LRESULT* pResult) override
    {
        if (message != WM_USER + 7)
            return FALSE;
        *pResult = 42;
        return TRUE;
    }
    void OnPostMessage(HWND, UINT message, WPARAM, LPARAM, LRESULT) override { seenAfter += message == WM_USER + 8; }
};

class PlainView : public CView
{
    DECLARE_DYNCREATE(PlainView)
public:
    // CView declares OnDraw as pure virtual, so even an empty view has to define it.
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(PlainView, CView)

TEST(Frames, HoldAPlainViewAndLetPlugInsSeeTheirMessages)
{
    auto* pFrame = new WHalvoMDIFrameWnd;
    CCreateContext context;
    // The frame creates the view from this runtime class while its own window is being created,
    // which is why PlainView needs DYNCREATE. It gets the id AFX_IDW_PANE_FIRST, by which it is
    // found below.
    context.m_pNewViewClass = RUNTIME_CLASS(PlainView);
    ASSERT_TRUE(pFrame->Create(nullptr, "Preview", WS_POPUP, CRect(0, 0, 200, 150), nullptr, nullptr, 0, &context));
    CWnd* pView = pFrame->GetDlgItem(AFX_IDW_PANE_FIRST);
    ASSERT_TRUE(pView);
    EXPECT_TRUE(pView->IsKindOf(RUNTIME_CLASS(PlainView)));

    auto* pPlugIn = new AnsweringPlugIn;
    pFrame->AddPlugIn(pPlugIn);
    EXPECT_EQ(pFrame->SendMessage(WM_USER + 7), 42);
    // The plug-in does not answer this one, so it passes through the frame and comes back through
    // OnPostMessage, which counts it once.
    pFrame->SendMessage(WM_USER + 8);
    EXPECT_EQ(pPlugIn->seenAfter, 1);
    pFrame->DestroyWindow();
}
} // namespace
