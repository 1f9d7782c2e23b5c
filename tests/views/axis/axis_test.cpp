// The deskew axis: arm hits by the foot of the perpendicular, turning, moving the centre within its
// bounds, and drags in a window that report every turn, end on release and step back on Escape.
#include "qvxscan/messages.h"
#include "support/hostwindows.h"
#include "support/isolated_test.h"
#include "views/xoraxis.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace qvxtest;

namespace
{
// The axis of a 200 x 200 image: centre (100, 100), arms of 100 to the right and up.
CXorAxis ImageAxis()
{
    // The end points start out equal to the base points, so a test begins with an unturned axis.
    // Since y grows downwards, the second arm's end at y = 0 lies above the centre.
    CXorAxis axis;
    axis.m_Centre = POINT{100, 100};
    axis.m_Base1 = axis.m_End1 = POINT{200, 100};
    axis.m_Base2 = axis.m_End2 = POINT{100, 0};
    axis.m_Bounds = RECT{0, 0, 200, 200};
    return axis;
}

TEST(DeskewAxis, ArmsAreHitAlongTheirWholeLength)
{
    // The pointer may be up to 4 pixels off the line through the arm, measured at right angles to
    // it: (150, 104) hits the level arm and (150, 105) misses. For the slanted arm to (83, 2), the
    // point (97, 51) is about 5.4 away and misses. The foot of the perpendicular must also lie
    // between centre and end, which rules out (100, 101) for the arm going up.
    struct Case
    {
        POINT end;
        POINT point;
        bool hits;
    } cases[] = {
        // A nearly vertical arm: every point on it can be grabbed.
        {{101, 0}, {100, 50}, true},
        {{101, 0}, {101, 2}, true},
        {{101, 0}, {100, 98}, true},
        {{104, 0}, {104, 48}, true},
        {{101, 0}, {106, 50}, false},
        {{101, 0}, {101, -3}, false}, // beyond the arm's end
        // A slanted arm: points lying on it, and beside it.
        {{83, 2}, {92, 51}, true},
        {{83, 2}, {86, 19}, true},
        {{83, 2}, {98, 88}, true},
        {{83, 2}, {97, 51}, false},
        // Straight arms.
        {{200, 100}, {150, 104}, true},
        {{200, 100}, {150, 105}, false},
        {{100, 0}, {96, 30}, true},
        {{100, 0}, {100, 101}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPointNearArm(c.point.x, c.point.y, POINT{100, 100}, c.end), c.hits)
            << "arm to " << c.end.x << "," << c.end.y << " at " << c.point.x << "," << c.point.y;
}

TEST(DeskewAxis, TurningKeepsTheArmsAtRightAngles)
{
    // End points are rounded to whole pixels. At 45 degrees an arm of 100 reaches 70.71 each way,
    // so 170.71 becomes 171 and 29.29 becomes 29. An angle too small to move a pixel leaves the
    // ends where they were.
    struct Case
    {
        double degrees;
        POINT end1, end2;
    } cases[] = {
        {0, {200, 100}, {100, 0}}, {90, {100, 200}, {200, 100}}, // clockwise on the screen
        {-90, {100, 0}, {0, 100}}, {0.0000004, {200, 100}, {100, 0}}, {45, {171, 171}, {171, 29}},
    };
    for (const Case& c : cases)
    {
        CXorAxis axis = ImageAxis();
        axis.Rotate(c.degrees);
        EXPECT_EQ(axis.m_End1.x, c.end1.x) << c.degrees;
        EXPECT_EQ(axis.m_End1.y, c.end1.y) << c.degrees;
        EXPECT_EQ(axis.m_End2.x, c.end2.x) << c.degrees;
        EXPECT_EQ(axis.m_End2.y, c.end2.y) << c.degrees;
    }
}

TEST(DeskewAxis, HitsTheCentreFirstAndClampsItToTheBounds)
{
    CXorAxis axis = ImageAxis();
    // This point is 5 pixels off both arms, too far to hit either, yet still counts as the centre.
    // One pixel further right, on the first arm itself, the arm is hit instead.
    EXPECT_EQ(axis.HitTest(105, 95), XAH_CENTRE);
    EXPECT_EQ(axis.HitTest(106, 100), XAH_FIRST_ARM);
    EXPECT_EQ(axis.HitTest(100, 60), XAH_SECOND_ARM);
    EXPECT_EQ(axis.HitTest(150, 150), XAH_NOTHING);

    // The clamp moves the centre by (-50, 20), from (250, -20) to (200, 0). The arm's end moves by
    // the same amount, so the arm keeps its length and direction. The right bound of 200 is itself
    // a permitted position.
    axis.m_Centre = POINT{250, -20};
    axis.m_End1 = POINT{350, -20};
    axis.ClampToBounds();
    EXPECT_EQ(axis.m_Centre.x, 200);
    EXPECT_EQ(axis.m_Centre.y, 0);
    EXPECT_EQ(axis.m_End1.x, 300); // the arms may reach outside
    EXPECT_EQ(axis.m_End1.y, 0);
    EXPECT_NEAR(axis.AngleOf(0, 0, 10, 0, 0, 10), 90.0, 1e-9);
    // A point that coincides with the vertex gives no direction to measure from, and the expected
    // answer is exactly 0.
    EXPECT_EQ(axis.AngleOf(0, 0, 0, 0, 0, 10), 0.0);
}

// Stands for the scan view: the window the drag runs in, recording the angles it is sent.
class AngleView : public CWnd
{
public:
    // The angle arrives as a pointer to a double in lParam. The value is copied while the message
    // is handled, so the list does not depend on how long the sender's variable lives.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == g_msgUpdateAngle)
        {
            angles.push_back(*reinterpret_cast<const double*>(lParam));
            return 1;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<double> angles;
};

// Tests queue the mouse and key messages first and then call Track, which takes them from the
// queue and returns when the drag ends. No real mouse is needed.
class AxisDrag : public IsolatedTest
{
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        ASSERT_TRUE(m_view.CreateEx(0, AfxRegisterWndClass(0), "Axis", WS_POPUP | WS_VISIBLE, 10, 10, 240, 240, nullptr,
                                    nullptr));
        m_axis = ImageAxis();
        m_axis.SetView(&m_view);
    }
    void TearDown() override
    {
        m_view.DestroyWindow();
        IsolatedTest::TearDown();
    }
    // Coordinates are relative to the view's client area. The message that ends the drag must be
    // queued before Track is called, because the test cannot post anything while Track runs.
    void Post(UINT message, int x, int y, WPARAM wParam = 0) { m_view.PostMessage(message, wParam, MAKELPARAM(x, y)); }
    AngleView m_view;
    CXorAxis m_axis;
};

TEST_F(AxisDrag, DraggingTheSecondArmTurnsBothAndReportsEachStep)
{
    // The reported angles are totals since the start of the drag, not increments. The arm starts
    // pointing up, the move to the right gives 90, and the release below the centre gives 180, so
    // the release position counts as a step too.
    Post(WM_MOUSEMOVE, 200, 100);
    Post(WM_LBUTTONUP, 100, 200);
    EXPECT_TRUE(m_axis.Track(XAH_SECOND_ARM, &m_view, 100, 10));
    EXPECT_EQ(m_view.angles, (std::vector<double>{90.0, 180.0}));
    EXPECT_EQ(m_axis.m_End1.x, 0);
    EXPECT_EQ(m_axis.m_End1.y, 100);
    EXPECT_EQ(m_axis.m_End2.x, 100);
    EXPECT_EQ(m_axis.m_End2.y, 200);
    // The capture must be free again when Track returns, since a drag is refused while another
    // window holds it.
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(AxisDrag, TheCentreFollowsTheMouseExactly)
{
    Post(WM_MOUSEMOVE, 60, 70);
    Post(WM_MOUSEMOVE, 250, 70);
    Post(WM_LBUTTONUP, 250, 70);
    // The grab is 3 pixels right of the centre and 2 above it. That offset is not kept: the centre
    // goes to the pointer itself, hence y = 70 at the end. The first arm's end follows to 200 +
    // 100 = 300, and moving the centre sends no angle.
    EXPECT_TRUE(m_axis.Track(XAH_CENTRE, &m_view, 103, 98));
    EXPECT_EQ(m_axis.m_Centre.x, 200); // stopped at the image's edge
    EXPECT_EQ(m_axis.m_Centre.y, 70);
    EXPECT_EQ(m_axis.m_End1.x, 300);
    EXPECT_TRUE(m_view.angles.empty());
}

TEST_F(AxisDrag, EscapeStepsBackByTheLastMove)
{
    Post(WM_MOUSEMOVE, 100, 200); // 90 degrees
    Post(WM_MOUSEMOVE, 0, 100);   // 180 degrees
    // No button release is queued, so Escape alone has to end the drag. It undoes the step from 90
    // to 180 but not the whole drag, and the view gets no further angle for the step back.
    m_view.PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(m_axis.Track(XAH_FIRST_ARM, &m_view, 200, 100));
    EXPECT_EQ(m_axis.m_End1.x, 100);
    EXPECT_EQ(m_axis.m_End1.y, 200);
    EXPECT_EQ(m_view.angles, (std::vector<double>{90.0, 180.0}));
}

TEST_F(AxisDrag, TheAxisShowsOnDarkAndLightAlike)
{
    CClientDC dc(&m_view);
    // The border at x = 120 crosses the first arm, which runs from 100 to 200, so one drawing
    // covers both white and dark grey.
    const auto paper = [&dc] {
        ::FillRect(dc.m_hDC, CRect(0, 0, 120, 240), static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        ::FillRect(dc.m_hDC, CRect(120, 0, 240, 240), static_cast<HBRUSH>(::GetStockObject(DKGRAY_BRUSH)));
    };
    paper();
    m_axis.Draw(&dc);
    // Black on the second arm, white one pixel right of it.
    EXPECT_EQ(::GetPixel(dc.m_hDC, 100, 60), RGB(0, 0, 0));
    EXPECT_EQ(::GetPixel(dc.m_hDC, 101, 61), RGB(255, 255, 255));
    // Painting the background again removes the unturned cross before the turned one is drawn.
    paper();
    m_axis.Rotate(-10);
    m_axis.Draw(&dc);
    // The picture is written only when the variable is set. The file name is appended directly, so
    // the folder must end with a separator.
    if (const char* folder = std::getenv("QVX_VIEW_SHOTS"))
        SaveWindowPicture(m_view.m_hWnd, std::string(folder) + "axis.bmp");
}

TEST_F(AxisDrag, NoDragWhileAnotherWindowHoldsTheMouse)
{
    CWnd other;
    ASSERT_TRUE(
        other.CreateEx(0, AfxRegisterWndClass(0), "Other", WS_POPUP | WS_VISIBLE, 300, 10, 50, 50, nullptr, nullptr));
    // Track must give up at once here: the axis stays unturned and no angle is sent, although a
    // move is waiting.
    other.SetCapture();
    Post(WM_MOUSEMOVE, 100, 200);
    EXPECT_FALSE(m_axis.Track(XAH_FIRST_ARM, &m_view, 200, 100));
    EXPECT_EQ(m_axis.m_End1.x, 200);
    EXPECT_TRUE(m_view.angles.empty());
    ::ReleaseCapture();
    other.DestroyWindow();
    MSG msg;
    // A refused drag may leave the posted move in the queue, so it is emptied before the test
    // ends.
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        ::DispatchMessageA(&msg);
}
} // namespace
