// The static splitter: where its panes go for given sizes, dragging a bar, the bars it draws, panes
// made from run-time classes and a creation context, and commands passed on to the splitter's parent.
#include "testapp.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The tests build a real host window with a splitter inside it, fill every cell with a pane that
// counts its own constructions and destructions, and then compare pixel positions with sums of the
// border and bar widths. Build creates and lays out the windows, PaneRect and ColumnWidth read the
// result back, and Drag plays a mouse gesture by sending messages straight to the splitter. Tests
// that run a table of cases call SetUp and TearDown themselves in each round, so each case gets
// fresh windows and counters.
constexpr int kBorder = 2; // the sunken edge around each pane
constexpr int kBar = 7;    // the bar between two panes
constexpr UINT ID_TEST_COMMAND = 0x8123;

// A pane that counts its lives and remembers what its creation was given.
class CCountingPane : public CWnd
{
    DECLARE_DYNCREATE(CCountingPane)
public:
    static int s_nCreated;
    static int s_nDestroyed;
    // Stays null when the pane is created without a context.
    LPVOID m_pCreateParams = nullptr;

    CCountingPane() { s_nCreated++; }
    ~CCountingPane() override { s_nDestroyed++; }

protected:
    // The pane frees itself after its window's last message, so it must live on the heap, as it
    // does when made from its run-time class. Anything that must be checked after destruction has
    // to be in the static counters.
    void PostNcDestroy() override { delete this; }
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        // The creation parameter is available during WM_CREATE, so it is saved here for a test to
        // compare later.
        m_pCreateParams = lpcs->lpCreateParams;
        return CWnd::OnCreate(lpcs);
    }
    DECLARE_MESSAGE_MAP()
};

int CCountingPane::s_nCreated = 0;
int CCountingPane::s_nDestroyed = 0;

IMPLEMENT_DYNCREATE(CCountingPane, CWnd)

BEGIN_MESSAGE_MAP(CCountingPane, CWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

// The splitter's parent, which hears the panes' commands.
class CHostWnd : public CWnd
{
public:
    int m_nCommands = 0;

protected:
    afx_msg void OnTestCommand() { m_nCommands++; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CHostWnd, CWnd)
    ON_COMMAND(ID_TEST_COMMAND, OnTestCommand)
END_MESSAGE_MAP()

class SplitterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CCountingPane::s_nCreated = 0;
        CCountingPane::s_nDestroyed = 0;
    }

    void TearDown() override
    {
        // Destroying the host also destroys the splitter and its panes. The check matters because
        // the table tests call TearDown in each round, and the framework calls it once more
        // afterwards with the handle already null.
        if (m_host.m_hWnd != nullptr)
            m_host.DestroyWindow();
    }

    // A shown host whose client the splitter fills, with every pane created.
    void Build(int rows, int cols, int width, int height, const std::vector<int>& columnWidths = {},
               const std::vector<int>& rowHeights = {})
    {
        // The host is 40 pixels larger each way than the splitter, which leaves room around it
        // when it is placed at 10, 10.
        ASSERT_TRUE(m_host.CreateEx(0, TestWindowClass(), "Splitter", WS_POPUP | WS_VISIBLE, 0, 0, width + 40,
                                    height + 40, nullptr, nullptr));
        ASSERT_TRUE(m_splitter.CreateStatic(&m_host, rows, cols));
        for (int row = 0; row < rows; row++)
            for (int col = 0; col < cols; col++)
                ASSERT_TRUE(m_splitter.CreateView(row, col, RUNTIME_CLASS(CCountingPane), CSize(50, 50), nullptr));
        // Columns without an entry keep the ideal width of 50 that CreateView received. The
        // minimum is 0, so no column is hidden for being too small unless a test sets another
        // minimum.
        for (size_t col = 0; col < columnWidths.size(); col++)
            m_splitter.SetColumnInfo(static_cast<int>(col), columnWidths[col], 0);
        for (size_t row = 0; row < rowHeights.size(); row++)
            m_splitter.SetRowInfo(static_cast<int>(row), rowHeights[row], 0);
        m_splitter.MoveWindow(10, 10, width, height);
        m_splitter.RecalcLayout();
        m_host.UpdateWindow();
        PumpPending();
    }

    // A pane's rectangle in the splitter's client coordinates.
    CRect PaneRect(int row, int col)
    {
        CWnd* pPane = m_splitter.GetPane(row, col);
        CRect rect;
        if (pPane == nullptr)
            return rect;
        pPane->GetWindowRect(&rect);
        // GetWindowRect answers in screen coordinates; converting them makes the result
        // independent of where the host and the splitter stand.
        m_splitter.ScreenToClient(&rect);
        return rect;
    }

    int ColumnWidth(int col)
    {
        int cur = 0;
        int min = 0;
        m_splitter.GetColumnInfo(col, cur, min);
        return cur;
    }

    void Drag(CPoint from, CPoint to, bool cancel = false)
    {
        // SendMessage runs each handler before it returns, so the whole gesture is finished when
        // Drag returns. Points are in the splitter's client coordinates and may be negative: x =
        // -693 is packed as the low word 0xFD4B and has to be read back as a signed value.
        m_splitter.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        m_splitter.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM((from.x + to.x) / 2, (from.y + to.y) / 2));
        m_splitter.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
        // Escape comes while the button is still down, and the release that follows must not apply
        // the cancelled move.
        if (cancel)
            m_splitter.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
        m_splitter.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    }

    // The host and the splitter are members, so both objects outlive their windows, which TearDown
    // destroys before the fixture goes.
    CHostWnd m_host;
    CSplitterWnd m_splitter;
};

TEST_F(SplitterTest, PanesFollowTheIdealSizesAndTheLastTakesTheRest)
{
    struct Case
    {
        const char* name;
        int width;
        std::vector<int> ideal; // column widths asked for
        std::vector<int> mins;
        std::vector<int> expected; // column widths laid out
    };
    // Each pane costs two borders of 2 and each gap a bar of 7. Two columns in 600 leave 600 - 200
    // - 8 - 7 = 385 for the last. A first column of 100 under a minimum of 150 gets 0, and the
    // other takes 585. In a splitter 100 wide the first is cut to 96 and the second gets nothing.
    // Three columns leave 500 - 250 - 12 - 14 = 224.
    const Case cases[] = {
        {"two columns", 600, {200, 0}, {0, 0}, {200, 600 - 200 - 4 * kBorder - kBar}},
        {"below its minimum a column is hidden", 600, {100, 0}, {150, 0}, {0, 600 - 4 * kBorder - kBar}},
        {"too narrow for the first column", 100, {200, 0}, {0, 0}, {100 - 2 * kBorder, 0}},
        {"three columns", 500, {100, 150, 0}, {0, 0, 0}, {100, 150, 500 - 250 - 6 * kBorder - 2 * kBar}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once; running it again pairs with the TearDown at
        // the end of the round, which frees m_host to be created anew.
        SetUp();
        Build(1, static_cast<int>(c.ideal.size()), c.width, 300);
        // Build has laid the panes out with the default widths; the case's ideals and minimums
        // take effect at the RecalcLayout that follows.
        for (size_t col = 0; col < c.ideal.size(); col++)
            m_splitter.SetColumnInfo(static_cast<int>(col), c.ideal[col], c.mins[col]);
        m_splitter.RecalcLayout();
        int x = kBorder;
        for (size_t col = 0; col < c.ideal.size(); col++)
        {
            const CRect pane = PaneRect(0, static_cast<int>(col));
            EXPECT_EQ(ColumnWidth(static_cast<int>(col)), c.expected[col]) << "column " << col;
            EXPECT_EQ(pane.Width(), c.expected[col]) << "column " << col;
            EXPECT_EQ(pane.left, x) << "column " << col;
            EXPECT_EQ(pane.top, kBorder);
            EXPECT_EQ(pane.Height(), 300 - 2 * kBorder);
            // The step covers this pane's right border, the bar and the next pane's left border,
            // 11 pixels in all. With widths 200 and 385 the panes start at 2 and 213. A hidden
            // column still takes its borders and bar, so after a width of 0 the next pane starts
            // at 13.
            x += c.expected[col] + 2 * kBorder + kBar;
        }
        TearDown();
    }
}

TEST_F(SplitterTest, RowsAndColumnsTileTheGrid)
{
    Build(2, 2, 400, 300, {150, 0}, {100, 0});
    // The second column starts at 150 + 4 + 7 + 2 = 163 and the second row at 113, so the bottom
    // right pane spans 163 to 398 across and 113 to 298 down.
    const int secondX = 150 + 2 * kBorder + kBar + kBorder;
    const int secondY = 100 + 2 * kBorder + kBar + kBorder;
    EXPECT_EQ(PaneRect(0, 0), CRect(kBorder, kBorder, kBorder + 150, kBorder + 100));
    EXPECT_EQ(PaneRect(0, 1), CRect(secondX, kBorder, 400 - kBorder, kBorder + 100));
    EXPECT_EQ(PaneRect(1, 0), CRect(kBorder, secondY, kBorder + 150, 300 - kBorder));
    EXPECT_EQ(PaneRect(1, 1), CRect(secondX, secondY, 400 - kBorder, 300 - kBorder));

    int row = -1;
    int col = -1;
    EXPECT_TRUE(m_splitter.IsChildPane(m_splitter.GetPane(1, 0), &row, &col));
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 0);
    // Pane IDs advance by 16 for each row and by 1 for each column, so row 1, column 0 lies 16
    // above the first.
    EXPECT_EQ(m_splitter.GetPane(1, 0)->GetDlgCtrlID(), AFX_IDW_PANE_FIRST + 16);
    EXPECT_FALSE(m_splitter.IsChildPane(&m_host, &row, &col));
    EXPECT_EQ(m_splitter.GetPane(2, 0), nullptr);
}

TEST_F(SplitterTest, DraggingABarResizesThePanesWhenTheButtonComesUp)
{
    struct Case
    {
        const char* name;
        std::vector<int> ideal;
        int bar; // which vertical bar
        int dx;  // how far the mouse moves
        bool cancel;
        std::vector<int> expected;
    };
    const int total = 600;
    // A drag moves width between the two columns beside the bar. From 300, a move of -100 gives
    // 200 and 385; moves far past an edge stop at 0 and give the other column all 585. In the last
    // case 100 and 200 become 150 and 150, while the third column keeps its 274.
    const Case cases[] = {
        {"to the left", {300, 0}, 0, -100, false, {200, total - 200 - 4 * kBorder - kBar}},
        {"to the right", {300, 0}, 0, 50, false, {350, total - 350 - 4 * kBorder - kBar}},
        {"past the left edge", {300, 0}, 0, -1000, false, {0, total - 4 * kBorder - kBar}},
        {"past the right edge", {300, 0}, 0, 1000, false, {total - 4 * kBorder - kBar, 0}},
        {"escape puts it back", {300, 0}, 0, -100, true, {300, total - 300 - 4 * kBorder - kBar}},
        {"the next bar stays", {100, 200, 0}, 0, 50, false, {150, 150, total - 300 - 6 * kBorder - 2 * kBar}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        Build(1, static_cast<int>(c.ideal.size()), total, 300, c.ideal);
        int barLeft = 0;
        // Adds up the columns and borders left of the bar, plus any earlier bars. For bar 0 after
        // a column of 300 the sum is 304, so the bar covers 304 to 310.
        for (int col = 0; col <= c.bar; col++)
            barLeft += c.ideal[col] + 2 * kBorder + (col < c.bar ? kBar : 0);
        // Three pixels in is the middle of the 7-pixel bar. The drag also moves 30 pixels down,
        // which must make no difference to a vertical bar.
        const CPoint grab(barLeft + 3, 120);
        Drag(grab, CPoint(grab.x + c.dx, grab.y + 30), c.cancel);
        // However the drag ended, by release or by Escape, tracking must be over and the mouse
        // capture given back.
        EXPECT_FALSE(m_splitter.IsTracking());
        EXPECT_EQ(::GetCapture(), nullptr);
        for (size_t col = 0; col < c.expected.size(); col++)
        {
            EXPECT_EQ(ColumnWidth(static_cast<int>(col)), c.expected[col]) << "column " << col;
            EXPECT_EQ(PaneRect(0, static_cast<int>(col)).Width(), c.expected[col]) << "column " << col;
        }
        TearDown();
    }
}

TEST_F(SplitterTest, ARowBarDragsVertically)
{
    Build(2, 1, 300, 400, {}, {150, 0});
    // The bar starts at 154. The mouse goes from 155 to 215, so the upper row grows by 60 to 210,
    // and the lower pane starts at 210 + 6 + 7 = 223. The 40 pixels sideways are ignored.
    const int barTop = 150 + 2 * kBorder;
    Drag(CPoint(100, barTop + 1), CPoint(140, barTop + 61));
    EXPECT_EQ(PaneRect(0, 0).Height(), 210);
    EXPECT_EQ(PaneRect(1, 0).top, 210 + 3 * kBorder + kBar);
    EXPECT_EQ(PaneRect(1, 0).bottom, 400 - kBorder);
}

TEST_F(SplitterTest, AClickOutsideTheBarsStartsNoDrag)
{
    Build(1, 2, 600, 300, {300, 0});
    m_splitter.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 100)); // the first pane's border
    EXPECT_FALSE(m_splitter.IsTracking());
    m_splitter.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(1, 100));
    EXPECT_EQ(ColumnWidth(0), 300);
}

TEST_F(SplitterTest, TheBarAndTheBordersAreDrawn)
{
    Build(1, 2, 600, 300, {300, 0});
    // GetPixel reads what is on the screen, so the host is raised above other windows that could
    // cover the sampled points.
    m_host.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    m_splitter.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpPending();
    CClientDC dc(&m_splitter);
    // The bar covers 304 to 310: its first pixel is the highlight, 307 the face and 310 the
    // shadow. Pixel 311 already belongs to the second pane's border.
    const int barLeft = 300 + 2 * kBorder;
    EXPECT_EQ(dc.GetPixel(barLeft + kBar / 2, 150), ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(dc.GetPixel(barLeft, 150), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(dc.GetPixel(barLeft + kBar - 1, 150), ::GetSysColor(COLOR_BTNSHADOW));
    // A sunken edge is dark at the top left of each pane.
    EXPECT_EQ(dc.GetPixel(0, 150), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(dc.GetPixel(barLeft + kBar, 150), ::GetSysColor(COLOR_BTNSHADOW));
}

TEST_F(SplitterTest, PanesAreMadeFromTheirClassWithTheContextAndDestroyedOnce)
{
    ASSERT_TRUE(m_host.CreateEx(0, TestWindowClass(), "Splitter", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
    ASSERT_TRUE(m_splitter.CreateStatic(&m_host, 1, 2));
    // The splitter hands the context on without reading it.
    auto* pContext = reinterpret_cast<CCreateContext*>(&m_host);
    ASSERT_TRUE(m_splitter.CreateView(0, 0, RUNTIME_CLASS(CCountingPane), CSize(120, 80), pContext));
    ASSERT_TRUE(m_splitter.CreateView(0, 1, RUNTIME_CLASS(CCountingPane), CSize(60, 80), nullptr));
    EXPECT_FALSE(m_splitter.CreateView(0, 1, RUNTIME_CLASS(CCountingPane), CSize(60, 80), nullptr)) << "taken";
    EXPECT_FALSE(m_splitter.CreateView(1, 0, RUNTIME_CLASS(CCountingPane), CSize(60, 80), nullptr)) << "no row 1";
    // Still two after the refused calls, so neither of them constructed a pane.
    EXPECT_EQ(CCountingPane::s_nCreated, 2);

    // The permanent map gives the C++ object attached to the handle, not a temporary wrapper, so
    // the cast can reach the pane's own members.
    auto* pFirst = dynamic_cast<CCountingPane*>(CWnd::FromHandlePermanent(m_splitter.GetPane(0, 0)->m_hWnd));
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->m_pCreateParams, pContext);
    int cur = 0;
    int min = 0;
    m_splitter.GetColumnInfo(0, cur, min);
    m_splitter.MoveWindow(0, 0, 300, 200);
    m_splitter.GetColumnInfo(0, cur, min);
    // The 120 comes from the size given to CreateView; the splitter is 300 wide, so the column
    // gets its ideal in full.
    EXPECT_EQ(cur, 120) << "the initial size is the column's ideal";

    m_host.DestroyWindow();
    EXPECT_EQ(CCountingPane::s_nDestroyed, 2);
    // The splitter object is a fixture member and survives, but its handle must be cleared when
    // the host's destruction takes its window.
    EXPECT_EQ(m_splitter.m_hWnd, nullptr);
}

TEST_F(SplitterTest, CommandsOfThePanesReachTheParent)
{
    Build(1, 2, 300, 200);
    // The pane's parent is the splitter, so the command arrives there as a pane's notification
    // would. An lParam of 0 names no control. The host's counter rises only if the splitter
    // forwards the command.
    m_splitter.GetPane(0, 1)->GetParent()->SendMessage(WM_COMMAND, ID_TEST_COMMAND, 0);
    EXPECT_EQ(m_host.m_nCommands, 1);
}
} // namespace
