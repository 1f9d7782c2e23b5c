// The rectangle tracker in a real window: what each point hits, the mouse loop that moves and resizes the
// rectangle (accepted by the release, cancelled by Escape or the right button), the minimum size, the
// rubber band, the cursors, and a drag that leaves no trace of its outline on the window.
#include "../classlib_wnd/testapp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr UINT kStyle = CRectTracker::dottedLine | CRectTracker::resizeInside;

// Records the calls the loop makes, in order.
class LoggingTracker : public CRectTracker
{
public:
    LoggingTracker() : CRectTracker(CRect(40, 40, 140, 120), kStyle) { m_nHandleSize = 8; }
    void AdjustRect(int nHandle, LPRECT lpRect) override
    {
        m_log.push_back("adjust " + std::to_string(nHandle) + (m_bFinalErase ? " final" : ""));
        CRectTracker::AdjustRect(nHandle, lpRect);
    }
    void OnChangedRect(const CRect& rectOld) override
    {
        m_log.push_back(std::string("changed") + (m_bFinalErase ? " final" : ""));
        m_olds.push_back(rectOld);
    }
    std::vector<std::string> m_log;
    std::vector<CRect> m_olds;
};

class TrackerWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            m_wnd.CreateEx(0, TestWindowClass(), "Tracker", WS_POPUP | WS_VISIBLE, 30, 30, 240, 200, nullptr, nullptr));
        m_wnd.UpdateWindow();
        PumpPending();
    }
    void TearDown() override
    {
        if (::GetCapture())
            ::ReleaseCapture();
        m_wnd.DestroyWindow();
    }
    // Queues mouse messages for the loop, which reads them as it runs.
    void Post(UINT message, int x, int y, WPARAM flags = MK_LBUTTON)
    {
        m_wnd.PostMessage(message, flags, MAKELPARAM(x, y));
    }
    std::vector<COLORREF> Pixels()
    {
        std::vector<COLORREF> pixels;
        HDC dc = ::GetDC(m_wnd.m_hWnd);
        for (int y = 0; y < 200; y += 1)
            for (int x = 0; x < 240; x += 3)
                pixels.push_back(::GetPixel(dc, x, y));
        ::ReleaseDC(m_wnd.m_hWnd, dc);
        return pixels;
    }
    CWnd m_wnd;
};

TEST(RectTracker, HitCodesFollowTheHandlesOfTheRectangleAsShown)
{
    CRectTracker tracker(CRect(20, 20, 120, 100), kStyle);
    tracker.m_nHandleSize = 8;
    CRect whole;
    tracker.GetTrueRect(&whole);
    EXPECT_EQ(whole, CRect(19, 19, 121, 101)); // the dotted line lies one pixel outside
    struct Case
    {
        POINT point;
        int hit;
    } cases[] = {
        {{21, 21}, CRectTracker::hitTopLeft},      {{117, 21}, CRectTracker::hitTopRight},
        {{117, 97}, CRectTracker::hitBottomRight}, {{21, 97}, CRectTracker::hitBottomLeft},
        {{70, 21}, CRectTracker::hitTop},          {{117, 60}, CRectTracker::hitRight},
        {{70, 97}, CRectTracker::hitBottom},       {{21, 60}, CRectTracker::hitLeft},
        {{70, 60}, CRectTracker::hitMiddle},       {{10, 10}, CRectTracker::hitNothing},
        {{125, 60}, CRectTracker::hitNothing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tracker.HitTest(c.point), c.hit) << c.point.x << "," << c.point.y;

    // Turned inside out, the handle under the top-left corner moves the rectangle's right edge.
    CRectTracker inverted(CRect(120, 20, 20, 100), kStyle);
    inverted.m_nHandleSize = 8;
    EXPECT_EQ(inverted.HitTest(CPoint(21, 21)), CRectTracker::hitTopRight);
    EXPECT_EQ(inverted.NormalizeHit(CRectTracker::hitTopRight), CRectTracker::hitTopLeft);
    EXPECT_EQ(inverted.NormalizeHit(CRectTracker::hitMiddle), CRectTracker::hitMiddle);

    // A narrow rectangle keeps only its corner handles.
    CRectTracker narrow(CRect(20, 20, 40, 100), kStyle);
    narrow.m_nHandleSize = 8;
    EXPECT_EQ(narrow.GetHandleMask(), 0xAFu);
}

TEST(RectTracker, CopiesAreIndependentValues)
{
    LoggingTracker original;
    original.m_sizeMin = CSize(5, 6);
    LoggingTracker copy = original;
    copy.m_rect.OffsetRect(10, 0);
    EXPECT_EQ(original.m_rect, CRect(40, 40, 140, 120));
    EXPECT_EQ(copy.m_sizeMin, CSize(5, 6));
    CRect step(0, 0, 2, 2);
    CRectTracker& base = copy;
    base.AdjustRect(CRectTracker::hitBottomRight, &step); // still the derived tracker
    EXPECT_EQ(copy.m_log.size(), 1u);
}

TEST_F(TrackerWindowTest, DraggingAnEdgeStepsThroughAdjustAndChangeAndEndsWithTheFinalErase)
{
    LoggingTracker tracker;
    const std::vector<COLORREF> before = Pixels();
    // Grabbed three pixels inside the right edge; the edge keeps that distance to the mouse.
    Post(WM_MOUSEMOVE, 157, 80);
    Post(WM_MOUSEMOVE, 177, 90);
    Post(WM_LBUTTONUP, 177, 90, 0);
    EXPECT_TRUE(tracker.Track(&m_wnd, CPoint(137, 80)));
    EXPECT_EQ(tracker.m_rect, CRect(40, 40, 180, 120));
    EXPECT_EQ(tracker.m_log,
              (std::vector<std::string>{"adjust 5", "changed", "adjust 5", "changed", "adjust 5", "changed final"}));
    EXPECT_EQ(tracker.m_olds.front(), CRect(40, 40, 140, 120));
    EXPECT_FALSE(tracker.m_bFinalErase);
    EXPECT_EQ(::GetCapture(), nullptr);
    // The outline of the drag was drawn with XOR and is gone again, every pixel of it.
    EXPECT_TRUE(Pixels() == before);
}

TEST_F(TrackerWindowTest, TheDragOutlineIsInvertedAndReplacedInOnePass)
{
    CRectTracker tracker(CRect(40, 40, 140, 120), kStyle);
    const std::vector<COLORREF> before = Pixels();
    CClientDC dc(&m_wnd);
    auto inverted = [&](int x, int y) {
        // The outline is a checkerboard: of two pixels one above the other, one is inverted.
        const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
        return dc.GetPixel(x, y) != face || dc.GetPixel(x, y + 1) != face;
    };
    CRect first(40, 40, 140, 120);
    tracker.DrawTrackerRect(&first, nullptr, &dc, &m_wnd);
    EXPECT_TRUE(inverted(40, 80));
    EXPECT_FALSE(inverted(60, 80));
    // The next step removes the first outline as it draws the second.
    CRect second(60, 40, 160, 120);
    tracker.m_bErase = TRUE;
    tracker.DrawTrackerRect(&first, nullptr, &dc, &m_wnd);
    tracker.m_bErase = FALSE;
    tracker.DrawTrackerRect(&second, nullptr, &dc, &m_wnd);
    EXPECT_FALSE(inverted(40, 80));
    EXPECT_TRUE(inverted(60, 80));
    tracker.m_bErase = tracker.m_bFinalErase = TRUE;
    tracker.DrawTrackerRect(&second, nullptr, &dc, &m_wnd);
    EXPECT_TRUE(Pixels() == before);
}

TEST_F(TrackerWindowTest, EscapeTheRightButtonOrAClickLeaveTheRectangleAsItWas)
{
    struct Case
    {
        const char* name;
        UINT message;
        WPARAM wParam;
    } cases[] = {
        {"escape", WM_KEYDOWN, VK_ESCAPE},
        {"right button", WM_RBUTTONDOWN, MK_RBUTTON},
        {"click", WM_LBUTTONUP, 0},
    };
    const std::vector<COLORREF> before = Pixels();
    for (const Case& c : cases)
    {
        LoggingTracker tracker;
        if (c.message != WM_LBUTTONUP)
            Post(WM_MOUSEMOVE, 100, 100); // moving the whole rectangle first
        m_wnd.PostMessage(c.message, c.wParam, MAKELPARAM(100, 100));
        EXPECT_FALSE(tracker.Track(&m_wnd, CPoint(90, 80))) << c.name;
        EXPECT_EQ(tracker.m_rect, CRect(40, 40, 140, 120)) << c.name;
        EXPECT_EQ(::GetCapture(), nullptr) << c.name;
        EXPECT_TRUE(Pixels() == before) << c.name;
    }
}

TEST_F(TrackerWindowTest, TheMinimumSizeHoldsUnlessInversionIsAllowed)
{
    LoggingTracker tracker;
    tracker.m_sizeMin = CSize(20, 20);
    // The left edge dragged past the right one stops 20 pixels short of it.
    Post(WM_MOUSEMOVE, 200, 80);
    Post(WM_LBUTTONUP, 200, 80, 0);
    EXPECT_TRUE(tracker.Track(&m_wnd, CPoint(42, 80)));
    EXPECT_EQ(tracker.m_rect, CRect(120, 40, 140, 120));

    LoggingTracker invertible;
    invertible.m_sizeMin = CSize(20, 20);
    Post(WM_MOUSEMOVE, 200, 80);
    Post(WM_LBUTTONUP, 200, 80, 0);
    EXPECT_TRUE(invertible.Track(&m_wnd, CPoint(42, 80), TRUE));
    EXPECT_EQ(invertible.m_rect, CRect(198, 40, 140, 120));
    EXPECT_TRUE(invertible.m_bAllowInvert);
}

TEST_F(TrackerWindowTest, ARubberBandDrawsANewRectangleFromThePress)
{
    CRectTracker band;
    band.m_nStyle = kStyle;
    Post(WM_MOUSEMOVE, 80, 70);
    Post(WM_MOUSEMOVE, 30, 20);
    Post(WM_LBUTTONUP, 30, 20, 0);
    EXPECT_TRUE(band.TrackRubberBand(&m_wnd, CPoint(60, 50)));
    EXPECT_EQ(band.m_rect, CRect(60, 50, 30, 20)); // drawn up and left: inverted, as allowed
}

TEST_F(TrackerWindowTest, TheCursorShowsWhichWayAHandleResizes)
{
    CRectTracker tracker(CRect(40, 40, 140, 120), kStyle);
    tracker.m_nHandleSize = 8;
    struct Case
    {
        POINT point;
        LPCSTR cursor;
    } cases[] = {{{42, 42}, IDC_SIZENWSE},
                 {{137, 42}, IDC_SIZENESW},
                 {{90, 42}, IDC_SIZENS},
                 {{137, 80}, IDC_SIZEWE},
                 {{90, 80}, IDC_SIZEALL}};
    for (const Case& c : cases)
    {
        POINT screen = c.point;
        ::ClientToScreen(m_wnd.m_hWnd, &screen);
        ::SetCursorPos(screen.x, screen.y);
        ::SetCursor(nullptr);
        EXPECT_TRUE(tracker.SetCursor(&m_wnd, HTCLIENT)) << c.point.x;
        EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, c.cursor)) << c.point.x;
    }
    POINT outside{5, 5};
    ::ClientToScreen(m_wnd.m_hWnd, &outside);
    ::SetCursorPos(outside.x, outside.y);
    EXPECT_FALSE(tracker.SetCursor(&m_wnd, HTCLIENT));
    EXPECT_FALSE(tracker.SetCursor(&m_wnd, HTCAPTION));
}

TEST_F(TrackerWindowTest, DrawShowsTheOutlineAndTheHandles)
{
    CRectTracker tracker(CRect(40, 40, 140, 120), kStyle);
    tracker.m_nHandleSize = 8;
    CClientDC dc(&m_wnd);
    tracker.Draw(&dc);
    EXPECT_EQ(dc.GetPixel(43, 43), RGB(0, 0, 0));                 // inside the top-left handle
    EXPECT_EQ(dc.GetPixel(90, 80), ::GetSysColor(COLOR_BTNFACE)); // the inside is left alone
    // The dotted line lies one pixel outside the rectangle: black dots on white.
    int black = 0;
    int white = 0;
    for (int y = 50; y < 110; ++y)
    {
        const COLORREF c = dc.GetPixel(39, y);
        black += c == RGB(0, 0, 0);
        white += c == RGB(255, 255, 255);
    }
    EXPECT_GT(black, 10);
    EXPECT_GT(white, 10);
    EXPECT_EQ(black + white, 60);
}
} // namespace
