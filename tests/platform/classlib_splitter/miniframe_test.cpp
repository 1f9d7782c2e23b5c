// The mini frame: a popup with the small caption of a tool window owned by its parent, and a child pane
// of a splitter whose view comes from the creation context and goes once with its window.
#include "testapp.h"

#include <gtest/gtest.h>

namespace
{
// Two small classes count their destructions, and the view its constructions too, in static
// counters that the fixture resets before each test, next to creating a visible host window. One
// test creates a popup frame directly on the host and reads back its styles, owner, title and
// caption height. The other puts two frames into a splitter, lets each build a view from a shared
// creation context, then destroys the host and compares the counters. The counters outlive the
// windows, so they can still be read once the objects have deleted themselves.
class CCountingView : public CView
{
    DECLARE_DYNCREATE(CCountingView)
public:
    static int s_nCreated;
    static int s_nDestroyed;
    CCountingView() { s_nCreated++; }
    ~CCountingView() override { s_nDestroyed++; }
    void OnDraw(CDC* pDC) override
    {
        CRect client;
        GetClientRect(&client);
        pDC->FillSolidRect(&client, RGB(255, 255, 255));
    }
};

int CCountingView::s_nCreated = 0;
int CCountingView::s_nDestroyed = 0;
IMPLEMENT_DYNCREATE(CCountingView, CView)

class CPaneFrame : public CMiniFrameWnd
{
    DECLARE_DYNCREATE(CPaneFrame)
public:
    static int s_nDestroyed;
    ~CPaneFrame() override { s_nDestroyed++; }
};

int CPaneFrame::s_nDestroyed = 0;
IMPLEMENT_DYNCREATE(CPaneFrame, CMiniFrameWnd)

class MiniFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The counters are static and keep their values from one test to the next, so without this
        // reset the exact counts below would depend on test order.
        CCountingView::s_nCreated = CCountingView::s_nDestroyed = CPaneFrame::s_nDestroyed = 0;
        ASSERT_TRUE(m_host.CreateEx(0, TestWindowClass(), "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 500, 300,
                                    nullptr, nullptr));
    }
    void TearDown() override
    {
        // The splitter test destroys the host itself, which leaves the handle null here.
        if (m_host.m_hWnd != nullptr)
            m_host.DestroyWindow();
    }
    CWnd m_host;
};

TEST_F(MiniFrameTest, APopupHasTheSmallCaptionAndBelongsToItsParent)
{
    auto* pFrame = new CMiniFrameWnd;
    ASSERT_TRUE(
        pFrame->Create(nullptr, "Palette", WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect(50, 50, 250, 200), &m_host));
    EXPECT_TRUE(pFrame->GetExStyle() & WS_EX_TOOLWINDOW);
    EXPECT_FALSE(pFrame->GetExStyle() & WS_EX_CLIENTEDGE);
    // For a WS_POPUP window the parent argument becomes the owner, so the link is read with
    // GW_OWNER.
    EXPECT_EQ(::GetWindow(pFrame->m_hWnd, GW_OWNER), m_host.m_hWnd);
    EXPECT_EQ(pFrame->m_strTitle, "Palette");
    CString caption;
    pFrame->GetWindowText(caption);
    EXPECT_EQ(caption, "Palette");
    // The client starts below a caption of the small height.
    CRect window;
    CRect client;
    pFrame->GetWindowRect(&window);
    pFrame->GetClientRect(&client);
    // Both rectangles must be in screen coordinates before their tops can be subtracted.
    pFrame->ClientToScreen(&client);
    EXPECT_GE(client.top - window.top, ::GetSystemMetrics(SM_CYSMCAPTION));
    EXPECT_LT(client.top - window.top, ::GetSystemMetrics(SM_CYCAPTION) + 2 * ::GetSystemMetrics(SM_CYFRAME));
    pFrame->DestroyWindow(); // the frame deletes itself
}

TEST_F(MiniFrameTest, AFramePaneMakesItsViewFromTheContextAndBothGoOnce)
{
    CSplitterWnd splitter;
    ASSERT_TRUE(splitter.CreateStatic(&m_host, 1, 2));
    CCreateContext context;
    // Both CreateView calls below share this context, and each frame makes its own view from it,
    // hence two views created.
    context.m_pNewViewClass = RUNTIME_CLASS(CCountingView);
    ASSERT_TRUE(splitter.CreateView(0, 0, RUNTIME_CLASS(CPaneFrame), CSize(200, 200), &context));
    ASSERT_TRUE(splitter.CreateView(0, 1, RUNTIME_CLASS(CPaneFrame), CSize(200, 200), &context));
    splitter.MoveWindow(0, 0, 480, 260);
    EXPECT_EQ(CCountingView::s_nCreated, 2);

    auto* pPane = dynamic_cast<CPaneFrame*>(splitter.GetPane(0, 1));
    ASSERT_NE(pPane, nullptr);
    // The lookup runs inside the pane frame, not the splitter: the view carries this ID as a child
    // of its frame.
    CWnd* pView = pPane->GetDlgItem(AFX_IDW_PANE_FIRST);
    ASSERT_NE(dynamic_cast<CCountingView*>(pView), nullptr);
    EXPECT_EQ(pPane->GetActiveView(), pView);
    // The frame gives its view the whole client.
    CRect paneClient;
    CRect viewRect;
    pPane->GetClientRect(&paneClient);
    pView->GetWindowRect(&viewRect);
    EXPECT_EQ(viewRect.Size(), paneClient.Size());

    // Destroying the host takes the splitter, both frames and both views with it while the
    // splitter object is still in scope. Exact counts of two catch a leaked object as well as one
    // deleted twice.
    m_host.DestroyWindow();
    EXPECT_EQ(CCountingView::s_nDestroyed, 2);
    EXPECT_EQ(CPaneFrame::s_nDestroyed, 2);
}
} // namespace
