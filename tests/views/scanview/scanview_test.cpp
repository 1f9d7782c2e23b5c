// The scanner-bed preview in a real window, driven by mouse messages through the crop tracker's own loop:
// page mode with its shadow, the crop drag in image pixels (edges not dragged stay exact, the rectangle
// stays on the page, a cancel leaves the page with the rectangle that stays), clicks between page mode
// and actual size, the pan key, the physical rectangles of "UpdateCrop", the axis, the rulers and the
// crosshair, and no trace of a drag left on the screen.
#include "../../core/pipeline/pipeline_fixture.h"
#include "pages/controls/pushbtn.h"
#include "qvxscan/imagetypes.h"
#include "qvxscan/messages.h"
#include "resources/resource.h"
#include "support/hostwindows.h"
#include "views/ruler.h"
#include "views/scanview.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace qvxtest;

namespace
{
// The preview frame as the view sees it: it keeps the view and the rulers and hears the page's notices.
class PreviewFrame : public CWnd, public CXorViewHolder
{
public:
    void SetXorView(CXorView* pView) override { view = pView; }
    CRuler* GetTopRuler() override { return top; }
    CRuler* GetLeftRuler() override { return left; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == g_msgUpdateCrop)
        {
            crops.push_back(*reinterpret_cast<const PhysicalCropRect*>(lParam));
            // As a page may that redraws its preview at once; only while the drag holds the mouse, so that
            // a later paint cannot hide what the drag left.
            if (repaintOnCrop && view && ::GetCapture() == view->m_hWnd)
            {
                view->Invalidate(FALSE);
                view->UpdateWindow();
            }
            return 1;
        }
        if (message == g_msgUpdateAngle)
        {
            angles.push_back(*reinterpret_cast<const double*>(lParam));
            return 1;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    CXorView* view = nullptr;
    CRuler* top = nullptr;
    CRuler* left = nullptr;
    std::vector<PhysicalCropRect> crops;
    std::vector<double> angles;
    bool repaintOnCrop = false;
};

// A 400 x 300 preview of an 8 x 6 inch area (50 dots an inch) on a page of 200 x 150 view pixels.
constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr double kAreaWidth = 8.0;
constexpr double kAreaHeight = 6.0;
const CRect kPage(0, 0, 200, 150);
constexpr int kClientWidth = 320;
constexpr int kClientHeight = 240;
const CRect kCrop(37, 23, 301, 211); // odd edges, which page mode's two image pixels a view pixel cannot show

// Every pixel tells where it lies: red and green are x and y modulo 256, blue holds what is above.
COLORREF ColourOf(int x, int y)
{
    return RGB(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8));
}

POINT ImagePointOf(COLORREF c)
{
    return POINT{GetRValue(c) + 256 * (GetBValue(c) >> 4), GetGValue(c) + 256 * (GetBValue(c) & 15)};
}

class ScanViewTest : public PipelineTest
{
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        Controller().m_pHostDisplay = m_pHostApp->display;
        Controller().SetPreviewArea(kAreaWidth, kAreaHeight);
        m_pFrame = new PreviewFrame;
        ASSERT_TRUE(m_pFrame->CreateEx(0, AfxRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)),
                                       "Preview", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 20, 20, 380, 300, nullptr,
                                       nullptr));
        m_pView = new CScanView;
        ASSERT_TRUE(m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE,
                                    CRect(30, 30, 30 + kClientWidth, 30 + kClientHeight), m_pFrame, 1));
        EXPECT_EQ(m_pFrame->view, m_pView);
    }
    void TearDown() override
    {
        if (::GetCapture())
            ::ReleaseCapture();
        if (m_pFrame)
        {
            m_pFrame->DestroyWindow(); // the view deletes itself with its window
            delete m_pFrame;
        }
        PipelineTest::TearDown();
    }

    static ImagePtr PositionImage(int width, int height)
    {
        ImagePtr image = MakeImage(IMAGE_RGB24, width, height, 50);
        for (int row = 0; row < height; ++row)
            for (int x = 0; x < width; ++x)
            {
                const COLORREF c = ColourOf(x, height - 1 - row); // rows are stored bottom-up
                BYTE* pixel = image->bits + row * image->rowBytes + 3 * x;
                pixel[0] = GetBValue(c);
                pixel[1] = GetGValue(c);
                pixel[2] = GetRValue(c);
            }
        return image;
    }

    // As the frame and the crop page lay the preview out.
    CScanExpert& ShowPreview(int toolFlags, int width = kWidth, int height = kHeight)
    {
        CScanExpert& record = AddRecord(width, height, 50);
        record.m_pImage = PositionImage(width, height);
        m_pView->SetPageRect(kPage, kPage);
        m_pView->SetImageExtent(width, height);
        m_pView->SetImage(record.m_pImage.get(), m_pFrame, toolFlags, TRUE);
        m_pView->SetCropRect(kCrop.left, kCrop.top, kCrop.right, kCrop.bottom);
        m_pFrame->crops.clear();
        Pump();
        return record;
    }

    void Pump()
    {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        m_pFrame->UpdateWindow();
        m_pView->UpdateWindow();
    }

    // A press, moves and an end (the release, or a cancel) posted at once: the tracker's loop reads them.
    void Gesture(POINT from, const std::vector<POINT>& moves, UINT end = WM_LBUTTONUP, WPARAM endParam = 0)
    {
        m_pView->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        POINT last = from;
        for (POINT p : moves)
        {
            m_pView->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x, p.y));
            last = p;
        }
        m_pView->PostMessage(end, endParam, MAKELPARAM(last.x, last.y));
        Pump();
    }

    // Where the crop rectangle's handle lies on the screen now.
    POINT HandleCentre(int handle)
    {
        CRectTracker shown;
        const CRect& crop = m_pView->m_Tracker.m_rect;
        m_pView->ImageRectToView(crop.left, crop.top, crop.right, crop.bottom, &shown.m_rect);
        shown.m_nStyle = kCropTrackerStyle;
        shown.m_nHandleSize = 8;
        CRect box;
        shown.GetHandleRect(handle, &box);
        return box.CenterPoint();
    }

    COLORREF PixelAt(int x, int y)
    {
        return ClientPixel(m_pView->m_hWnd, x, y);
    }

    std::vector<COLORREF> Screen()
    {
        Pump();
        std::vector<COLORREF> pixels;
        HDC dc = ::GetDC(m_pView->m_hWnd);
        for (int y = 0; y < kClientHeight; ++y)
            for (int x = 0; x < kClientWidth; ++x)
                pixels.push_back(::GetPixel(dc, x, y));
        ::ReleaseDC(m_pView->m_hWnd, dc);
        return pixels;
    }

    // What a full repaint of the present state shows: a drag must have left exactly this.
    std::vector<COLORREF> Repainted()
    {
        m_pView->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return Screen();
    }

    void Shot(const char* name)
    {
        Pump();
        if (const char* folder = std::getenv("QVX_VIEW_SHOTS"))
            SaveWindowPicture(m_pFrame->m_hWnd, std::string(folder) + name);
    }

    PreviewFrame* m_pFrame = nullptr;
    CScanView* m_pView = nullptr;
};

TEST_F(ScanViewTest, PageModeStretchesThePreviewIntoThePageWithAShadow)
{
    ShowPreview(XVT_CROP_TRACKER | XVT_ZOOM_PAN);
    Shot("scanview_page.bmp");
    EXPECT_TRUE(m_pView->m_bPageMode);
    EXPECT_EQ(m_pView->m_ScaleX, 2.0);
    EXPECT_EQ(m_pView->m_ScaleY, 2.0);
    // Two image pixels a view pixel, upright (either pixel of a pair may be the one shown).
    for (POINT view : {POINT{10, 5}, POINT{190, 140}, POINT{77, 101}})
    {
        const POINT image = ImagePointOf(PixelAt(view.x, view.y));
        EXPECT_NEAR(image.x, 2 * view.x, 1) << view.x;
        EXPECT_NEAR(image.y, 2 * view.y, 1) << view.y;
    }
    // The shadow right of and below the page, the background beyond it.
    EXPECT_EQ(PixelAt(203, 80), RGB(128, 128, 128));
    EXPECT_EQ(PixelAt(100, 153), RGB(128, 128, 128));
    EXPECT_EQ(PixelAt(250, 80), ::GetSysColor(COLOR_WINDOW));
    // The crop rectangle's dotted frame and a handle in black with a white rim.
    const POINT handle = HandleCentre(XTH_TOP_LEFT);
    EXPECT_EQ(PixelAt(handle.x, handle.y), RGB(0, 0, 0));
}

TEST_F(ScanViewTest, DraggingTheRightEdgeKeepsTheOtherEdgesExactly)
{
    ShowPreview(XVT_CROP_TRACKER | XVT_ZOOM_PAN);
    // Also when the view paints in the middle of the drag.
    for (bool echo : {false, true})
    {
        m_pView->SetCropRect(kCrop.left, kCrop.top, kCrop.right, kCrop.bottom);
        Pump();
        m_pFrame->crops.clear();
        m_pFrame->repaintOnCrop = echo;
        const POINT grab = HandleCentre(XTH_RIGHT);
        Gesture(grab, {{grab.x + 10, grab.y + 3}, {grab.x + 30, grab.y + 7}});
        m_pFrame->repaintOnCrop = false;
        if (!echo)
            Shot("scanview_dragged.bmp");
        const CRect& crop = m_pView->m_Tracker.m_rect;
        EXPECT_EQ(crop.left, kCrop.left) << echo;
        EXPECT_EQ(crop.top, kCrop.top) << echo;
        EXPECT_EQ(crop.bottom, kCrop.bottom) << echo;
        EXPECT_EQ(crop.right, (150 + 30) * 2) << echo; // the edge followed the mouse, in image pixels
        EXPECT_TRUE(m_pView->m_bPageMode) << echo;     // a drag is no click
        EXPECT_FALSE(m_pView->m_bCropChanged) << echo;
        // The page heard every step; the last one is the rectangle that stays, in inches.
        ASSERT_FALSE(m_pFrame->crops.empty());
        const PhysicalCropRect& last = m_pFrame->crops.back();
        EXPECT_DOUBLE_EQ(last.left, kCrop.left * kAreaWidth / kWidth) << echo;
        EXPECT_DOUBLE_EQ(last.top, kCrop.top * kAreaHeight / kHeight) << echo;
        EXPECT_DOUBLE_EQ(last.right, 360 * kAreaWidth / kWidth) << echo;
        EXPECT_DOUBLE_EQ(last.bottom, kCrop.bottom * kAreaHeight / kHeight) << echo;
        EXPECT_EQ(last.reserved, 0.0);
        // Nothing of the drag's outline is left: the screen is what a full repaint draws.
        const std::vector<COLORREF> after = Screen();
        EXPECT_TRUE(after == Repainted()) << echo;
    }
}

TEST_F(ScanViewTest, TheRectangleCannotLeaveThePage)
{
    struct Case
    {
        const char* name;
        int handle;
        POINT by;
        CRect expected;
    } cases[] = {
        // Moved far down and right: shifted back inside, its size kept.
        {"middle", XTH_MIDDLE, {300, 300}, CRect(136, 112, 400, 300)},
        {"left edge", XTH_LEFT, {-300, 0}, CRect(0, kCrop.top, kCrop.right, kCrop.bottom)},
        {"top-left corner", XTH_TOP_LEFT, {-300, -300}, CRect(0, 0, kCrop.right, kCrop.bottom)},
    };
    ShowPreview(XVT_CROP_TRACKER | XVT_ZOOM_PAN);
    for (const Case& c : cases)
    {
        m_pView->SetCropRect(kCrop.left, kCrop.top, kCrop.right, kCrop.bottom);
        POINT grab = c.handle == XTH_MIDDLE ? POINT{80, 60} : HandleCentre(c.handle);
        Gesture(grab, {{grab.x + c.by.x / 2, grab.y + c.by.y / 2}, {grab.x + c.by.x, grab.y + c.by.y}});
        EXPECT_EQ(m_pView->m_Tracker.m_rect, c.expected) << c.name;
        for (const PhysicalCropRect& p : m_pFrame->crops)
        {
            EXPECT_GE(p.left, 0.0) << c.name;
            EXPECT_GE(p.top, 0.0) << c.name;
            EXPECT_LE(p.right, kAreaWidth) << c.name;
            EXPECT_LE(p.bottom, kAreaHeight) << c.name;
        }
    }
}

TEST_F(ScanViewTest, ACancelledDragSendsTheRectangleThatStaysAndDoesNotZoom)
{
    struct Case
    {
        const char* name;
        UINT end;
        WPARAM param;
        bool repaint; // the view paints during the drag, which must not leave the drag's outline behind
    } cases[] = {{"escape", WM_KEYDOWN, VK_ESCAPE, false},
                 {"right button", WM_RBUTTONDOWN, MK_RBUTTON, false},
                 {"escape with paints", WM_KEYDOWN, VK_ESCAPE, true}};
    ShowPreview(XVT_CROP_TRACKER | XVT_ZOOM_PAN);
    const std::vector<COLORREF> before = Screen();
    for (const Case& c : cases)
    {
        m_pFrame->crops.clear();
        m_pFrame->repaintOnCrop = c.repaint;
        const POINT grab = HandleCentre(XTH_BOTTOM_RIGHT);
        Gesture(grab, {{grab.x + 10, grab.y + 10}, {grab.x + 20, grab.y + 20}}, c.end, c.param);
        m_pFrame->repaintOnCrop = false;
        EXPECT_EQ(m_pView->m_Tracker.m_rect, kCrop) << c.name;
        EXPECT_TRUE(m_pView->m_bPageMode) << c.name;
        EXPECT_EQ(m_pView->m_ScaleX, 2.0) << c.name;
        ASSERT_GE(m_pFrame->crops.size(), 2u) << c.name;
        // The page was told of the abandoned rectangle on the way, and then of the one that stays.
        EXPECT_GT(m_pFrame->crops.front().right, kCrop.right * kAreaWidth / kWidth) << c.name;
        const PhysicalCropRect& last = m_pFrame->crops.back();
        EXPECT_DOUBLE_EQ(last.right, kCrop.right * kAreaWidth / kWidth) << c.name;
        EXPECT_DOUBLE_EQ(last.bottom, kCrop.bottom * kAreaHeight / kHeight) << c.name;
        EXPECT_TRUE(Screen() == before) << c.name;
    }
}

TEST_F(ScanViewTest, AClickZoomsToActualSizeAroundThePointAndARightClickGoesBack)
{
    ShowPreview(XVT_CROP_TRACKER | XVT_ZOOM_PAN);
    // On the crop rectangle without a move: the page point (100, 60) is image point (200, 120).
    Gesture(POINT{100, 60}, {});
    EXPECT_FALSE(m_pView->m_bPageMode);
    EXPECT_EQ(m_pView->m_ScaleX, 1.0);
    EXPECT_EQ(m_pView->m_ImageCentre, CPoint(200, 120));
    EXPECT_EQ(m_pView->m_Tracker.m_rect, kCrop);
    Shot("scanview_actual.bmp");
    // The clicked point is in the middle of the view, one image pixel a view pixel.
    EXPECT_EQ(CPoint(ImagePointOf(PixelAt(kClientWidth / 2 + 3, kClientHeight / 2 + 4))), CPoint(203, 124));
    EXPECT_EQ(CPoint(ImagePointOf(PixelAt(5, 5))), CPoint(45, 5));
    // The rulers show the visible inches: image x 40 to 360 at 50 pixels an inch.
    CRulerTop top(m_pView);
    CRulerLeft left(m_pView);
    m_pFrame->top = &top;
    m_pFrame->left = &left;
    m_pView->UpdateRulers();
    EXPECT_DOUBLE_EQ(top.m_Start, 0.8);
    EXPECT_DOUBLE_EQ(top.m_End, 7.2);
    EXPECT_DOUBLE_EQ(top.m_PixelsPerUnit, 50.0);
    EXPECT_DOUBLE_EQ(left.m_Start, 0.0);
    EXPECT_DOUBLE_EQ(left.m_End, 4.8);
    m_pFrame->top = m_pFrame->left = nullptr;

    m_pView->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(50, 50));
    EXPECT_TRUE(m_pView->m_bPageMode);
    EXPECT_EQ(m_pView->m_ScaleX, 2.0);
}

TEST_F(ScanViewTest, ThePanKeyPansOverTheRectangleAndShowsThePanCursor)
{
    ShowPreview(XVT_CROP_TRACKER | XVT_ZOOM_PAN);
    m_pView->ZoomToActualSize(100, 60);
    Pump();
    BYTE keys[256];
    ASSERT_TRUE(::GetKeyboardState(keys));
    const BYTE saved = keys[m_pView->GetPanKey()];
    keys[m_pView->GetPanKey()] = 0x80;
    ::SetKeyboardState(keys);

    m_pView->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_pView->m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_TRUE(m_pView->m_hCursor);
    EXPECT_EQ(::GetCursor(), m_pView->m_hCursor);
    // Pressed inside the crop rectangle: the picture follows the mouse, the rectangle stays.
    Gesture(POINT{100, 100}, {{90, 95}, {80, 90}});
    keys[m_pView->GetPanKey()] = saved;
    ::SetKeyboardState(keys);
    EXPECT_EQ(m_pView->m_ImageCentre, CPoint(220, 130));
    EXPECT_EQ(m_pView->m_Tracker.m_rect, kCrop);
    EXPECT_FALSE(m_pView->m_bPageMode);
    EXPECT_FALSE(m_pView->m_bPanning);
    EXPECT_EQ(CPoint(ImagePointOf(PixelAt(kClientWidth / 2, kClientHeight / 2))), CPoint(220, 130));
}

TEST_F(ScanViewTest, InActualSizeTheMinimumIsTenImagePixels)
{
    ShowPreview(XVT_CROP_TRACKER | XVT_ZOOM_PAN);
    m_pView->ZoomToActualSize(100, 60);
    Pump();
    const POINT grab = HandleCentre(XTH_RIGHT);
    // To four view pixels from the left edge: the right edge goes back to ten from it.
    Gesture(grab, {{grab.x - 150, grab.y}, {grab.x - 260, grab.y}});
    EXPECT_EQ(m_pView->m_Tracker.m_rect, CRect(kCrop.left, kCrop.top, kCrop.left + 10, kCrop.bottom));
}

TEST_F(ScanViewTest, UpdateCropSendsInchesWithoutANegativeLeftOrTop)
{
    ShowPreview(XVT_CROP_TRACKER | XVT_ZOOM_PAN);
    m_pView->m_Tracker.m_Handle = XTH_NOTHING;
    struct Case
    {
        RECT view;
        PhysicalCropRect inches;
    } cases[] = {
        {{-10, -5, 100, 75}, {0.0, 0.0, 4.0, 3.0, 0}},    // image (-20, -10, 200, 150)
        {{150, 100, 250, 200}, {6.0, 4.0, 10.0, 8.0, 0}}, // beyond the area: sent as it is
        {{100, 75, -10, -5}, {0.0, 0.0, 4.0, 3.0, 0}},    // inverted: ordered
    };
    for (const Case& c : cases)
    {
        RECT rect = c.view;
        EXPECT_EQ(m_pView->SendMessage(g_msgUpdateCrop, 0, reinterpret_cast<LPARAM>(&rect)), 1);
        ASSERT_FALSE(m_pFrame->crops.empty());
        const PhysicalCropRect& p = m_pFrame->crops.back();
        EXPECT_DOUBLE_EQ(p.left, c.inches.left);
        EXPECT_DOUBLE_EQ(p.top, c.inches.top);
        EXPECT_DOUBLE_EQ(p.right, c.inches.right);
        EXPECT_DOUBLE_EQ(p.bottom, c.inches.bottom);
    }
    // Without a rectangle or a page to tell, nothing is sent.
    const size_t sent = m_pFrame->crops.size();
    EXPECT_EQ(m_pView->SendMessage(g_msgUpdateCrop, 0, 0), -1);
    m_pView->m_pNotifyWnd = nullptr;
    RECT rect{0, 0, 10, 10};
    EXPECT_EQ(m_pView->SendMessage(g_msgUpdateCrop, 0, reinterpret_cast<LPARAM>(&rect)), -1);
    double angle = 3;
    EXPECT_EQ(m_pView->SendMessage(g_msgUpdateAngle, 0, reinterpret_cast<LPARAM>(&angle)), -1);
    EXPECT_EQ(m_pFrame->crops.size(), sent);

    // In inches back to pixels, rounded and not clamped.
    m_pView->m_pNotifyWnd = m_pFrame;
    const PhysicalCropRect typed{1.0125, 0.5, 8.5, 6.0, 0};
    m_pView->SetCropRectPhysical(&typed);
    EXPECT_EQ(m_pView->m_Tracker.m_rect, CRect(51, 25, 425, 300));
}

TEST_F(ScanViewTest, SetCropRectPutsTheAxisBackStraightAtTheCentre)
{
    ShowPreview(XVT_CROP_TRACKER | XVT_DESKEW_AXIS);
    m_pView->SetDeskewAngle(12.5, TRUE);
    EXPECT_EQ(m_pView->m_Axis.GetAngle(), 12.5);
    EXPECT_NE(m_pView->m_Axis.m_End1.y, 150);
    m_pView->SetCropRect(10, 10, 100, 100);
    EXPECT_EQ(m_pView->m_Axis.GetAngle(), 0.0);
    EXPECT_EQ(CPoint(m_pView->m_Axis.m_Centre), CPoint(200, 150));
    EXPECT_EQ(CPoint(m_pView->m_Axis.m_End1), CPoint(350, 150));
    EXPECT_EQ(CPoint(m_pView->m_Axis.m_End2), CPoint(200, 0));
    EXPECT_EQ(m_pView->m_Axis.GetView(), m_pView);
    EXPECT_EQ(m_pView->m_Axis.m_Bounds.right, kWidth);
}

TEST_F(ScanViewTest, TurningTheAxisTellsThePageTheAngle)
{
    ShowPreview(XVT_CROP_TRACKER | XVT_DESKEW_AXIS);
    m_pView->SetCropRect(kCrop.left, kCrop.top, kCrop.right, kCrop.bottom);
    Shot("scanview_axis.bmp");
    const std::vector<COLORREF> before = Screen();
    // The first arm runs from the centre (100, 75) to (175, 75) on the screen; it is grabbed on the way.
    const POINT end1 = m_pView->m_Axis.m_End1;
    Gesture(POINT{160, 75}, {{160, 85}, {160, 95}});
    ASSERT_FALSE(m_pFrame->angles.empty());
    EXPECT_NE(m_pFrame->angles.back(), 0.0);
    EXPECT_NE(CPoint(m_pView->m_Axis.m_End1), CPoint(end1));
    EXPECT_EQ(m_pView->m_Tracker.m_rect, kCrop); // the axis went first
    Shot("scanview_axis_turned.bmp");
    EXPECT_FALSE(Screen() == before);
    EXPECT_TRUE(Screen() == Repainted());
}

TEST_F(ScanViewTest, AnExtentSmallerThanTheViewStartsAtItsTopLeftCornerUnderTheRectangle)
{
    // 200 x 150 at actual size in a 320 x 240 view.
    ShowPreview(XVT_CROP_TRACKER | XVT_ZOOM_PAN, 200, 150);
    m_pView->SetCropRect(20, 10, 120, 90);
    m_pView->ZoomToActualSize(50, 50);
    Shot("scanview_small.bmp");
    EXPECT_EQ(CPoint(ImagePointOf(PixelAt(3, 4))), CPoint(3, 4));
    EXPECT_EQ(CPoint(ImagePointOf(PixelAt(190, 140))), CPoint(190, 140));
    EXPECT_EQ(PixelAt(250, 100), ::GetSysColor(COLOR_WINDOW));
    // The rectangle's frame lies where the picture's pixels are.
    POINT corner{};
    m_pView->ImageToView(20, 10, &corner);
    EXPECT_EQ(CPoint(corner), CPoint(20, 10));
}

TEST_F(ScanViewTest, TheCrosshairShowsWhileTheCornerButtonIsHeldAndLeavesNoTrace)
{
    ShowPreview(XVT_CROP_TRACKER | XVT_ZOOM_PAN);
    const std::vector<COLORREF> before = Screen();
    EXPECT_EQ(m_pView->SendMessage(WM_PUSHBUTTONSTATE, 1, 0), 0);
    EXPECT_TRUE(m_pView->m_bCornerButton);
    m_pView->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(120, 90));
    m_pView->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(140, 100));
    EXPECT_EQ(m_pView->m_CrossPoint, CPoint(140, 100));
    Shot("scanview_crosshair.bmp");
    // The lines cross the whole view; the first pair is gone.
    EXPECT_NE(PixelAt(140, 5), before[5 * kClientWidth + 140]);
    EXPECT_NE(PixelAt(300, 100), before[100 * kClientWidth + 300]);
    EXPECT_EQ(PixelAt(120, 5), before[5 * kClientWidth + 120]);
    // The read-out of the position stands above and left of the point.
    const std::vector<COLORREF> crossed = Screen();
    int changed = 0;
    for (int y = 100 - 30; y < 100 - 2; ++y)
        for (int x = 140 - 80; x < 140 - 2; ++x)
            changed += crossed[y * kClientWidth + x] != before[y * kClientWidth + x];
    EXPECT_GT(changed, 0);
    // A repaint keeps the crosshair, so that the next move still removes it.
    m_pView->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    m_pView->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(140, 100));
    m_pView->SendMessage(WM_PUSHBUTTONSTATE, 0, 0);
    EXPECT_EQ(m_pView->m_CrossPoint, CPoint(0, 0));
    EXPECT_TRUE(Screen() == before);
    EXPECT_TRUE(m_pView->m_bPageMode); // the release ends the crosshair, it does not zoom
}
} // namespace
