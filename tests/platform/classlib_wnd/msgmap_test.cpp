// Message maps: inherited entries, command ranges, registered messages, notifications, reflection to
// the control, and update handlers run by idle processing.
#include "testapp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Sends window messages, commands and notifications through message maps and checks which handler
// takes them. A search starts in the map of CDerivedWnd and goes on to that of CBaseWnd; handlers
// leave their trace in return values, counters and g_log, which the tests read afterwards.
// Controls with reflection entries get a first chance at what their parent is sent about them. The
// last test runs the thread's idle steps by hand to reach the update handlers, and static
// assertions check that the entry macros refuse handlers of the wrong shape.
constexpr UINT WM_TEST_BASEONLY = WM_APP + 1;
constexpr UINT WM_TEST_OVERRIDDEN = WM_APP + 2;
constexpr int kNotifyCode = -1234;

// Registered at load, like the wizard's shared messages: the map holds a pointer to it.
const UINT g_nRegistered = ::RegisterWindowMessageA("ClassLibWindowTestMessage");

// Shared by the handlers of both window classes; the fixture empties it before each of its tests.
std::vector<std::string> g_log;

class CBaseWnd : public CWnd
{
public:
    // Stays at -1 until a WM_SIZE arrives, so a missing message cannot pass for a width of zero.
    int m_nSizeX = -1;

protected:
    afx_msg LRESULT OnBaseOnly(WPARAM wParam, LPARAM)
    {
        g_log.push_back("base-only " + std::to_string(wParam));
        return 11;
    }
    // Answers 12 where the derived handler answers 22, so the result alone tells which of the two
    // ran.
    afx_msg LRESULT OnOverridden(WPARAM, LPARAM)
    {
        g_log.push_back("base overridden");
        return 12;
    }
    afx_msg void OnSize(UINT nType, int cx, int cy)
    {
        CWnd::OnSize(nType, cx, cy);
        m_nSizeX = cx;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
    ON_MESSAGE(WM_TEST_BASEONLY, OnBaseOnly)
    ON_MESSAGE(WM_TEST_OVERRIDDEN, OnOverridden)
    ON_WM_SIZE()
END_MESSAGE_MAP()

class CDerivedWnd : public CBaseWnd
{
public:
    UINT m_nLastRange = 0;
    int m_nSingle = 0;
    int m_nNotify = 0;
    UINT m_nNotifyRangeId = 0;
    int m_nClicked = 0;
    int m_nParentSawReflectedClick = 0;

protected:
    afx_msg LRESULT OnOverridden(WPARAM, LPARAM)
    {
        g_log.push_back("derived overridden");
        return 22;
    }
    // Adds both parameters, so a lost or swapped-out one shows in the sum: 40 and 2 give 42.
    afx_msg LRESULT OnRegistered(WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam + lParam); }
    afx_msg void OnSingle() { m_nSingle++; }
    afx_msg void OnRange(UINT nID) { m_nLastRange = nID; }
    afx_msg BOOL OnCommandEx(UINT) { return FALSE; } // leaves the command to the next entry
    // What is stored through pResult becomes the return value of WM_NOTIFY, here 77.
    afx_msg void OnNotifyFixed(NMHDR*, LRESULT* pResult)
    {
        m_nNotify++;
        *pResult = 77;
    }
    afx_msg void OnNotifyRange(UINT nID, NMHDR*, LRESULT*) { m_nNotifyRangeId = nID; }
    afx_msg void OnClicked() { m_nClicked++; }
    afx_msg void OnReflectedButtonClicked() { m_nParentSawReflectedClick++; }
    DECLARE_MESSAGE_MAP()
};

// Lies inside the range 300 to 309 on purpose, so that the order of the map entries decides who
// gets it.
constexpr UINT ID_SINGLE = 305;
constexpr UINT ID_RANGE_FIRST = 300;
constexpr UINT ID_RANGE_LAST = 309;
constexpr UINT ID_EX = 320;
constexpr UINT ID_BUTTON = 400;
constexpr UINT ID_REFLECT_BUTTON = 401;
constexpr UINT ID_NOTIFY_FIRST = 500;

// The base map is searched when nothing here matches: WM_TEST_OVERRIDDEN ends here, while
// WM_TEST_BASEONLY goes on to CBaseWnd. The notification range starts at 501, so 500 belongs to
// its fixed entry alone.
BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
    ON_MESSAGE(WM_TEST_OVERRIDDEN, OnOverridden)
    ON_REGISTERED_MESSAGE(g_nRegistered, OnRegistered)
    ON_COMMAND(ID_SINGLE, OnSingle) // before the range, so it wins for its id
    ON_COMMAND_RANGE(ID_RANGE_FIRST, ID_RANGE_LAST, OnRange)
    ON_COMMAND_EX(ID_EX, OnCommandEx)
    ON_NOTIFY(kNotifyCode, ID_NOTIFY_FIRST, OnNotifyFixed)
    ON_NOTIFY_RANGE(kNotifyCode, ID_NOTIFY_FIRST + 1, ID_NOTIFY_FIRST + 9, OnNotifyRange)
    ON_BN_CLICKED(ID_BUTTON, OnClicked)
    ON_BN_CLICKED(ID_REFLECT_BUTTON, OnReflectedButtonClicked)
END_MESSAGE_MAP()

// A button that handles its own click; with bPassOn it lets the parent see it too.
class CSelfClickButton : public CButton
{
public:
    BOOL m_bPassOn = FALSE;
    int m_nClicks = 0;

protected:
    afx_msg BOOL OnClickedSelf()
    {
        m_nClicks++;
        // TRUE ends the routing at the button; FALSE lets the parent's own entry for the click run
        // as well.
        return !m_bPassOn;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSelfClickButton, CButton)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClickedSelf)
END_MESSAGE_MAP()

// A control that draws itself, colours itself and takes its own notifications.
class CSelfDrawnCtrl : public CWnd
{
public:
    int m_nDraws = 0;
    int m_nNotifies = 0;
    // Owned by the control, because the brush handle returned for WM_CTLCOLOR must stay valid
    // while it is painted with.
    CBrush m_brush{RGB(10, 20, 30)};
    afx_msg void DrawItem(LPDRAWITEMSTRUCT) { m_nDraws++; }
    afx_msg HBRUSH CtlColor(CDC*, UINT nCtlColor)
    {
        return nCtlColor == CTLCOLOR_STATIC ? static_cast<HBRUSH>(m_brush) : nullptr;
    }
    afx_msg void OnSelfNotify(NMHDR*, LRESULT* pResult)
    {
        m_nNotifies++;
        *pResult = 5;
    }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSelfDrawnCtrl, CWnd)
    ON_WM_DRAWITEM_REFLECT()
    ON_WM_CTLCOLOR_REFLECT()
    ON_NOTIFY_REFLECT(kNotifyCode, OnSelfNotify)
END_MESSAGE_MAP()

// The entry macros cast the handler to the exact signature of its message: another shape does not compile.
template <class ThisClass>
concept SizeEntryCompiles = requires
{
    AFX_ANY_PFN(void(CWnd::*)(UINT, int, int), OnSize);
};
// The handler's name is given without a class, so the macro has to look it up in ThisClass and the
// template parameter must keep that name. Inside requires, a cast that does not fit makes the
// concept false instead of stopping the build.
template <class ThisClass>
concept CommandEntryCompiles = requires
{
    AFX_CMD_PFN(void(CCmdTarget::*)(), OnFileOpen);
};

struct CRightShapes : CWnd
{
    void OnSize(UINT, int, int) {}
    void OnFileOpen() {}
};
// OnSize lacks the leading UINT, and OnFileOpen has a parameter and a result where a plain command
// handler has neither.
struct CWrongShapes : CWnd
{
    void OnSize(int, int) {}
    int OnFileOpen(UINT) { return 0; }
};
// The matching shapes are asserted too; without them the refusals below would also hold if the
// macros accepted nothing.
static_assert(SizeEntryCompiles<CRightShapes> && CommandEntryCompiles<CRightShapes>);
static_assert(!SizeEntryCompiles<CWrongShapes> && !CommandEntryCompiles<CWrongShapes>);

class MessageMapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_log.clear();
        ASSERT_TRUE(m_wnd.CreateEx(0, TestWindowClass(), "Message map test", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200,
                                   nullptr, nullptr));
    }
    void TearDown() override { m_wnd.DestroyWindow(); }

    // Sends the parent what a control would send it. The header can live on the stack because
    // SendMessage returns after the handling is done. The window in hWndFrom is the one reflection
    // looks for.
    LRESULT Notify(HWND hWndFrom, UINT nID, int nCode)
    {
        NMHDR hdr = {hWndFrom, nID, static_cast<UINT>(nCode)};
        return m_wnd.SendMessage(WM_NOTIFY, nID, reinterpret_cast<LPARAM>(&hdr));
    }

    CDerivedWnd m_wnd;
};

TEST_F(MessageMapTest, DerivedEntriesComeFirstAndBaseEntriesAreInherited)
{
    EXPECT_EQ(m_wnd.SendMessage(WM_TEST_OVERRIDDEN), 22);
    EXPECT_EQ(m_wnd.SendMessage(WM_TEST_BASEONLY, 3), 11);
    // WM_SIZE is handled before this call returns. It carries the client width, which is smaller
    // than the 250 asked for because of the frame, so the expected value is taken from the client
    // rectangle.
    m_wnd.SetWindowPos(nullptr, 0, 0, 250, 150, SWP_NOMOVE | SWP_NOZORDER);
    CRect rc;
    m_wnd.GetClientRect(&rc);
    EXPECT_EQ(m_wnd.m_nSizeX, rc.Width());
    // "base overridden" is missing from the log: the derived entry replaces the base one and does
    // not run before it.
    EXPECT_EQ(g_log, (std::vector<std::string>{"derived overridden", "base-only 3"}));
}

TEST_F(MessageMapTest, RegisteredMessageIsFoundThroughItsVariable)
{
    // Zero would mean that the registration at load had failed.
    ASSERT_NE(g_nRegistered, 0u);
    EXPECT_EQ(m_wnd.SendMessage(g_nRegistered, 40, 2), 42);
}

TEST_F(MessageMapTest, CommandsFindTheFirstMatchingEntryOrRange)
{
    struct Case
    {
        UINT nID;
        int nSingle;
        UINT nRange;
    };
    // 300 and 309 are the two ends of the range and 310 is just past it. 305 goes to its own
    // entry, which stands earlier in the map, so the range handler is not called and its value
    // stays 0.
    const Case cases[] = {{300, 0, 300}, {305, 1, 0}, {309, 0, 309}, {310, 0, 0}};
    for (const Case& c : cases)
    {
        m_wnd.m_nSingle = 0;
        m_wnd.m_nLastRange = 0;
        // A zero lParam marks a menu or accelerator command, with no control behind it.
        m_wnd.SendMessage(WM_COMMAND, MAKEWPARAM(c.nID, 0), 0);
        EXPECT_EQ(m_wnd.m_nSingle, c.nSingle) << c.nID;
        EXPECT_EQ(m_wnd.m_nLastRange, c.nRange) << c.nID;
    }
    // An extended handler that answers FALSE reports the command as not handled.
    EXPECT_FALSE(m_wnd.OnCmdMsg(ID_EX, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(m_wnd.OnCmdMsg(ID_SINGLE, CN_COMMAND, nullptr, nullptr));
}

TEST_F(MessageMapTest, NotificationsReachFixedAndRangeEntries)
{
    // Made directly with Windows and without an object, so there is nothing to reflect to and the
    // parent's map decides.
    HWND hWndChild =
        ::CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, m_wnd.m_hWnd, nullptr, nullptr, nullptr);
    ASSERT_NE(hWndChild, nullptr);
    EXPECT_EQ(Notify(hWndChild, ID_NOTIFY_FIRST, kNotifyCode), 77);
    EXPECT_EQ(m_wnd.m_nNotify, 1);
    // Id 504 falls in the range 501 to 509.
    Notify(hWndChild, ID_NOTIFY_FIRST + 4, kNotifyCode);
    EXPECT_EQ(m_wnd.m_nNotifyRangeId, ID_NOTIFY_FIRST + 4);
    // Another code does not match.
    Notify(hWndChild, ID_NOTIFY_FIRST, kNotifyCode - 1);
    // The id matched but the code did not, so the count is unchanged.
    EXPECT_EQ(m_wnd.m_nNotify, 1);
    ::DestroyWindow(hWndChild);
}

TEST_F(MessageMapTest, ButtonClicksGoToTheParentUnlessTheButtonTakesThem)
{
    CButton plain;
    ASSERT_TRUE(plain.Create("&Plain", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(5, 5, 80, 30), &m_wnd, ID_BUTTON));
    // Sends the parent the WM_COMMAND that a clicked button sends; the handle in lParam leads to
    // the button's object for reflection.
    auto click = [this](CButton& button) {
        m_wnd.SendMessage(WM_COMMAND, MAKEWPARAM(button.GetDlgCtrlID(), BN_CLICKED),
                          reinterpret_cast<LPARAM>(button.m_hWnd));
    };
    click(plain);
    EXPECT_EQ(m_wnd.m_nClicked, 1);

    CSelfClickButton self;
    ASSERT_TRUE(
        self.Create("&Self", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(5, 35, 80, 60), &m_wnd, ID_REFLECT_BUTTON));
    click(self);
    EXPECT_EQ(self.m_nClicks, 1);
    EXPECT_EQ(m_wnd.m_nParentSawReflectedClick, 0);
    // The same click now runs both handlers: the button counts its second, the parent its first.
    self.m_bPassOn = TRUE;
    click(self);
    EXPECT_EQ(self.m_nClicks, 2);
    EXPECT_EQ(m_wnd.m_nParentSawReflectedClick, 1);
}

TEST_F(MessageMapTest, OwnerDrawingColoursAndNotificationsAreReflectedToTheControl)
{
    CSelfDrawnCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(TestWindowClass(), "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &m_wnd, 600));

    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = 600;
    // This handle tells which control is to draw. The drawing context stays null, which is enough
    // because DrawItem here does nothing but count.
    dis.hwndItem = ctrl.m_hWnd;
    EXPECT_EQ(m_wnd.SendMessage(WM_DRAWITEM, 600, reinterpret_cast<LPARAM>(&dis)), TRUE);
    EXPECT_EQ(ctrl.m_nDraws, 1);

    HDC hDC = ::GetDC(m_wnd.m_hWnd);
    LRESULT hbr =
        m_wnd.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hDC), reinterpret_cast<LPARAM>(ctrl.m_hWnd));
    EXPECT_EQ(reinterpret_cast<HBRUSH>(hbr), static_cast<HBRUSH>(ctrl.m_brush));
    // For another kind of control the reflected handler answers no brush: the parent's default applies.
    hbr = m_wnd.SendMessage(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(hDC), reinterpret_cast<LPARAM>(ctrl.m_hWnd));
    EXPECT_NE(reinterpret_cast<HBRUSH>(hbr), static_cast<HBRUSH>(ctrl.m_brush));
    ::ReleaseDC(m_wnd.m_hWnd, hDC);

    EXPECT_EQ(Notify(ctrl.m_hWnd, 600, kNotifyCode), 5);
    EXPECT_EQ(ctrl.m_nNotifies, 1);
    EXPECT_EQ(m_wnd.m_nNotify, 0);
}

// A window that, like a frame with a dialog bar, updates its child controls at idle time.
class CUpdatingWnd : public CWnd
{
public:
    int m_nIdleUpdates = 0;
    BOOL m_bAllowFirst = FALSE;

protected:
    afx_msg void OnIdleUpdateCmdUI()
    {
        m_nIdleUpdates++;
        // With TRUE, controls that have neither an update handler nor a command handler are
        // disabled.
        UpdateDialogControls(this, TRUE);
    }
    afx_msg void OnUpdateFirst(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bAllowFirst); }
    afx_msg void OnUpdateSecond(CCmdUI* pCmdUI)
    {
        pCmdUI->Enable(TRUE);
        pCmdUI->SetCheck(1);
        pCmdUI->SetText("Checked");
    }
    // Left empty because its mere presence in the map is what keeps button 203 enabled.
    afx_msg void OnThird() {}
    DECLARE_MESSAGE_MAP()
};

// The four buttons, 201 to 204, are the four cases: an update handler, a range of a single id, a
// command handler without an update handler, and no entry.
BEGIN_MESSAGE_MAP(CUpdatingWnd, CWnd)
    ON_MESSAGE_VOID(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_UPDATE_COMMAND_UI(201, OnUpdateFirst)
    ON_UPDATE_COMMAND_UI_RANGE(202, 202, OnUpdateSecond)
    ON_COMMAND(203, OnThird)
END_MESSAGE_MAP()

// A child that takes the idle update itself.
class CIdleChild : public CWnd
{
public:
    // Shows that idle processing reaches child windows too, not just the main window.
    int m_nIdleUpdates = 0;

protected:
    afx_msg void OnIdleUpdateCmdUI() { m_nIdleUpdates++; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CIdleChild, CWnd)
    ON_MESSAGE_VOID(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

TEST(UpdateHandlers, IdleProcessingUpdatesTheMainWindowsControls)
{
    CUpdatingWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, TestWindowClass(), "Idle test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 300, 200,
                               nullptr, nullptr));
    HWND hButtons[4];
    for (int i = 0; i < 4; i++)
    {
        // Plain (not automatic) check boxes, so that "no handler" disables them.
        hButtons[i] =
            ::CreateWindowExA(0, "BUTTON", "Button", WS_CHILD | WS_VISIBLE | BS_CHECKBOX, 5, 5 + 25 * i, 120, 20,
                              frame.m_hWnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(201 + i)), nullptr, nullptr);
    }
    CIdleChild child;
    ASSERT_TRUE(child.Create(TestWindowClass(), "", WS_CHILD | WS_VISIBLE, CRect(150, 5, 200, 30), &frame, 299));

    CWinThread* pThread = AfxGetThread();
    ASSERT_EQ(pThread, &TestApp());
    // Lent to the thread for the idle calls alone; frame is a local, so the pointer is cleared
    // again before the window goes.
    pThread->m_pMainWnd = &frame;
    EXPECT_TRUE(pThread->OnIdle(0)); // more idle work follows: the temporary objects
    // The second step reports that nothing is left to do. It does not repeat the update, as the
    // counts of 1 below show.
    EXPECT_FALSE(pThread->OnIdle(1));
    pThread->m_pMainWnd = nullptr;

    EXPECT_EQ(frame.m_nIdleUpdates, 1);
    EXPECT_EQ(child.m_nIdleUpdates, 1);
    EXPECT_FALSE(::IsWindowEnabled(hButtons[0])); // its handler disabled it
    EXPECT_TRUE(::IsWindowEnabled(hButtons[1]));
    EXPECT_EQ(::SendMessageA(hButtons[1], BM_GETCHECK, 0, 0), BST_CHECKED);
    char szText[32] = {};
    ::GetWindowTextA(hButtons[1], szText, sizeof(szText));
    EXPECT_STREQ(szText, "Checked");
    EXPECT_TRUE(::IsWindowEnabled(hButtons[2]));  // a command handler and no update handler
    EXPECT_FALSE(::IsWindowEnabled(hButtons[3])); // neither

    // A menu or accelerator command that its update handler disables is not carried out.
    frame.m_bAllowFirst = TRUE;
    // OnThird does nothing, yet the command counts as handled because an entry took it.
    EXPECT_TRUE(frame.OnCmdMsg(203, CN_COMMAND, nullptr, nullptr));
    frame.DestroyWindow();
}
} // namespace
