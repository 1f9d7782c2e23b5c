// The preview rulers: ticks and labels for visible ranges at several zooms, label placement at the
// edges, and real ruler bars beside a view with the corner's crosshair button.
#include "foundation/rdlutils.h"
#include "pages/controls/pushbtn.h"
#include "support/hostwindows.h"
#include "support/isolated_test.h"
#include "views/ruler.h"
#include "views/rulerticks.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace qvxtest;

namespace
{
struct Tick
{
    int position;
    RulerTickKind kind;
    double label; // -1: none
    bool operator==(const Tick&) const = default;
};

std::vector<Tick> TicksOf(const RulerLayout& layout)
{
    std::vector<Tick> ticks;
    for (const RulerTick& t : layout.ticks)
        ticks.push_back(Tick{t.position, t.kind, t.labelled ? t.label : -1});
    return ticks;
}

constexpr RulerTickKind S = RULER_TICK_SHORT;
constexpr RulerTickKind M = RULER_TICK_MEDIUM;
constexpr RulerTickKind L = RULER_TICK_LONG;

TEST(RulerLayout, TicksAndLabelsOfVisibleRanges)
{
    struct Case
    {
        const char* name;
        double start, end, pixelsPerUnit;
        bool halfUnits;
        std::vector<Tick> ticks;
    } cases[] = {
        {"under three units: labels at the halves",
         0.3,
         1.9,
         100,
         true,
         // 0.5 and 0.75 before the first whole unit; (0.7 - 0.5) x 100 falls just short of 20.
         {{19, M, -1},
          {44, S, -1},
          {69, L, 1.0},
          {94, S, -1},
          {119, M, 1.5},
          {144, S, -1},
          {169, L, 2.0},
          {194, S, -1},
          {219, M, 2.5},
          {244, S, -1}}},
        {"whole bed: labels every third unit",
         0,
         8,
         40,
         false,
         {{0, L, 0},
          {20, S, -1},
          {40, M, -1},
          {60, S, -1},
          {80, M, -1},
          {100, S, -1},
          {120, L, 3},
          {140, S, -1},
          {160, M, -1},
          {180, S, -1},
          {200, M, -1},
          {220, S, -1},
          {240, L, 6},
          {260, S, -1},
          {280, M, -1},
          {300, S, -1},
          {320, M, -1},
          {340, S, -1}}},
        {"a start of 1.2: quarter ticks up to 2",
         1.2,
         5,
         100,
         false,
         {{5, S, -1},
          {30, M, -1},
          {55, S, -1},
          {80, M, -1},
          {130, S, -1},
          {180, L, 3},
          {230, S, -1},
          {280, M, -1},
          {330, S, -1},
          {380, M, -1},
          {430, S, -1}}},
        {"nothing visible", 0, 0, 100, false, {}},
    };
    for (const Case& c : cases)
    {
        const RulerLayout layout = LayoutRuler(c.start, c.end, c.pixelsPerUnit);
        EXPECT_EQ(layout.halfUnits, c.halfUnits) << c.name;
        EXPECT_TRUE(TicksOf(layout) == c.ticks) << c.name;
    }
}

TEST(RulerLayout, LabelsNearTheEdgesArePushedInside)
{
    struct Case
    {
        POINT tick;
        SIZE text;
        bool vertical;
        POINT expected;
    } cases[] = {
        {{50, 10}, {20, 8}, false, {40, 2}}, // centred above the tick
        {{5, 10}, {20, 8}, false, {0, 2}},   // at the left edge
        {{5, 4}, {20, 8}, false, {0, 0}},    // and at the top
        {{10, 50}, {6, 8}, true, {4, 46}},   // left of the tick, centred on it
        {{10, 3}, {15, 8}, true, {2, 2}},    // kept 2 pixels inside
    };
    for (const Case& c : cases)
    {
        const POINT at = PlaceRulerLabel(c.tick.x, c.tick.y, c.text, c.vertical);
        EXPECT_EQ(at.x, c.expected.x) << c.tick.x << "," << c.tick.y;
        EXPECT_EQ(at.y, c.expected.y) << c.tick.x << "," << c.tick.y;
    }
}

// Stands for the scan view: records the corner button's reports.
class RecordingView : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_PUSHBUTTONSTATE)
            states.push_back(static_cast<int>(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<int> states;
};

class RulerWindows : public IsolatedTest
{
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        static HINSTANCE resources = LoadLibraryA((Isolated().buildBin + "scnintl.dll").c_str());
        ASSERT_TRUE(resources);
        SetResourceInstance(resources);
        ASSERT_TRUE(m_frame.CreateEx(0, AfxRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)),
                                     "Rulers", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE | WS_CLIPCHILDREN, 20, 20, 400,
                                     300, nullptr, nullptr));
        ASSERT_TRUE(m_view.CreateEx(WS_EX_CLIENTEDGE, "STATIC", "", WS_CHILD | WS_VISIBLE, 20, 20, 340, 220,
                                    m_frame.m_hWnd, nullptr));
        ASSERT_TRUE(m_top.Create(&m_frame, 2));
        ASSERT_TRUE(m_left.Create(&m_frame, 3));
        ASSERT_TRUE(m_corner.Create(&m_frame, 4));
        // As the frame lays them out: the corner, the top ruler right of it, the left ruler below it.
        const CSize top = m_top.CalcFixedLayout(FALSE, TRUE);
        const CSize left = m_left.CalcFixedLayout(FALSE, FALSE);
        const CSize corner = m_corner.CalcFixedLayout(FALSE, FALSE);
        m_top.SetWindowPos(nullptr, corner.cx, 0, top.cx, top.cy, SWP_NOZORDER);
        m_left.SetWindowPos(nullptr, 0, corner.cy, left.cx, left.cy, SWP_NOZORDER);
        m_corner.SetWindowPos(nullptr, 0, 0, corner.cx, corner.cy, SWP_NOZORDER);
        m_corner.CalcFixedLayout(FALSE, FALSE); // the button goes over the corner where it now lies
    }
    void TearDown() override
    {
        m_frame.DestroyWindow();
        IsolatedTest::TearDown();
    }
    void Show(double startX, double endX, double startY, double endY, double pixelsPerUnit, const char* shot)
    {
        m_top.SetRange(startX, endX, pixelsPerUnit, FALSE);
        m_left.SetRange(startY, endY, pixelsPerUnit, FALSE);
        m_top.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        m_left.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
        if (const char* folder = std::getenv("QVX_VIEW_SHOTS"))
            SaveWindowPicture(m_frame.m_hWnd, std::string(folder) + shot);
    }
    static bool IsBlack(CWnd& wnd, int x, int y)
    {
        HDC dc = ::GetDC(wnd.m_hWnd);
        const COLORREF c = ::GetPixel(dc, x, y);
        ::ReleaseDC(wnd.m_hWnd, dc);
        return c == RGB(0, 0, 0);
    }

    CWnd m_frame;
    RecordingView m_view;
    CRulerTop m_top{&m_view};
    CRulerLeft m_left{&m_view};
    CRulerCorner m_corner{&m_view};
};

TEST_F(RulerWindows, RulersFollowTheViewAndDrawTheirTicks)
{
    CRect client;
    m_view.GetClientRect(&client);
    EXPECT_EQ(m_top.CalcFixedLayout(FALSE, TRUE), CSize(client.Width(), 20));
    EXPECT_EQ(m_left.CalcFixedLayout(FALSE, FALSE), CSize(20, client.Height()));

    // The whole bed of a page mode: 40 pixels an inch.
    Show(0, 8.5, 0, 11, 40, "rulers_page.bmp");
    EXPECT_FALSE(m_top.m_bHalfUnits);
    // A medium tick at 1 inch reaches 7 pixels up from the bottom edge, not 10.
    EXPECT_TRUE(IsBlack(m_top, 40, 15));
    EXPECT_FALSE(IsBlack(m_top, 40, 11));
    EXPECT_TRUE(IsBlack(m_left, 15, 40));
    EXPECT_FALSE(IsBlack(m_left, 11, 40));
    // The long tick at 3 inches reaches 10 pixels.
    EXPECT_TRUE(IsBlack(m_top, 120, 11));

    // Actual size of a 150 dpi preview, scrolled in: labels at the halves.
    Show(1.2, 2.9, 0.3, 1.8, 150, "rulers_actual.bmp");
    EXPECT_TRUE(m_top.m_bHalfUnits);
    EXPECT_TRUE(IsBlack(m_top, 121, 11)); // 2.0: 7 to 1.25, then three quarters of 38

    // Nothing visible: no ticks.
    Show(0, 0, 0, 0, 40, "rulers_empty.bmp");
    EXPECT_FALSE(IsBlack(m_top, 40, 15));
}

TEST_F(RulerWindows, TheCornerButtonSwitchesTheCrosshair)
{
    ASSERT_TRUE(m_corner.m_pButton && m_corner.m_pButton->m_hWnd);
    EXPECT_EQ(::GetParent(m_corner.m_pButton->m_hWnd), m_frame.m_hWnd);
    EXPECT_EQ(::GetDlgCtrlID(m_corner.m_pButton->m_hWnd), 1);
    m_corner.m_pButton->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    m_corner.m_pButton->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(m_view.states, (std::vector<int>{1, 0}));
    // The button goes with the corner.
    m_corner.DestroyWindow();
    EXPECT_FALSE(m_corner.m_pButton->m_hWnd);
}
} // namespace
