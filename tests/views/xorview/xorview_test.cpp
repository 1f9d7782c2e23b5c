// A view window drawing a host image: upright from its top-left corner, zooming to the clicked point in
// powers of two, panning once small moves add up, ignoring the mouse while busy, and, in quick one-page
// mode, showing effects in the scanned preview and putting its pixels back exactly.
#include "../../core/pipeline/pipeline_fixture.h"
#include "core/scanlib.h"
#include "qvxscan/imagetypes.h"
#include "qvxscan/messages.h"
#include "support/hostwindows.h"
#include "views/xorview.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace qvxtest;

namespace
{
// A view that shows the visible part of its image from the top-left corner, as the effect previews do.
class TestView : public CXorView
{
public:
    void GetDrawRects(POINT* destOrigin, SIZE* destSize, POINT* srcOrigin, SIZE* srcSize) override
    {
        const int vw = m_VisibleSize.cx;
        const int vh = m_VisibleSize.cy;
        const int x = std::max(0, static_cast<int>(m_ImageCentre.x) - (vw >> 1));
        const int y = std::max(0, m_ImageHeight - static_cast<int>(m_ImageCentre.y) - (vh >> 1));
        const int w = std::max(0, std::min(vw, m_ImageWidth - x));
        const int h = std::max(0, std::min(vh, m_ImageHeight - y));
        *destOrigin = POINT{0, 0};
        *destSize = SIZE{static_cast<int>(w / m_ScaleX), static_cast<int>(h / m_ScaleY)};
        *srcOrigin = POINT{x, y};
        *srcSize = SIZE{w, h};
    }
    void OnDraw(CDC* pDC) override { DrawDIB(pDC); }
    // The gestures end here, as in the real views.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const LRESULT result = CXorView::WindowProc(message, wParam, lParam);
        if (message == WM_LBUTTONUP || message == WM_RBUTTONDOWN)
            m_bPanning = m_bMoved = FALSE;
        return result;
    }
};

// The view's parent: records the zoom captions and the "UpdateZoom" notices.
class HolderFrame : public CWnd, public CXorViewHolder
{
public:
    void SetXorView(CXorView* pView) override { view = pView; }
    void ShowZoomPercent(double percent) override { percents.push_back(percent); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == g_msgUpdateZoom)
        {
            zooms.push_back(*reinterpret_cast<const ZoomState*>(lParam));
            return 1;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    CXorView* view = nullptr;
    std::vector<double> percents;
    std::vector<ZoomState> zooms;
};

constexpr int kWidth = 200;
constexpr int kHeight = 120;

class XorViewTest : public PipelineTest
{
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        Controller().m_pHostDisplay = m_pHostApp->display;
        m_pFrame = new HolderFrame;
        ASSERT_TRUE(m_pFrame->CreateEx(0, AfxRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)),
                                       "View", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 20, 20, 360, 300, nullptr,
                                       nullptr));
        m_pView = new TestView;
        ASSERT_TRUE(m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 10, 330, 250), m_pFrame, 1));
        EXPECT_EQ(m_pFrame->view, m_pView);
    }
    void TearDown() override
    {
        if (m_pFrame)
        {
            m_pFrame->DestroyWindow(); // the view deletes itself with its window
            delete m_pFrame;
        }
        PipelineTest::TearDown();
    }

    // A current record whose preview and working image are the quadrants, shown in the view.
    CScanExpert& ShowRecord(int toolFlags)
    {
        CScanExpert& record = AddRecord(kWidth, kHeight, 100);
        record.m_pImage = QuadrantImage(kWidth, kHeight);
        record.m_pWorking = QuadrantImage(kWidth, kHeight);
        m_pView->SetImage(record.m_pImage.get(), m_pFrame, toolFlags, TRUE);
        Pump();
        return record;
    }

    void Pump()
    {
        m_pFrame->UpdateWindow();
        m_pView->UpdateWindow();
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
    }

    COLORREF PixelAt(int x, int y)
    {
        Pump();
        return ClientPixel(m_pView->m_hWnd, x, y);
    }

    void Click(UINT down, UINT up, int x, int y)
    {
        m_pView->SendMessage(down, down == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON, MAKELPARAM(x, y));
        if (up)
            m_pView->SendMessage(up, 0, MAKELPARAM(x, y));
        Pump();
    }

    void Shot(const char* name)
    {
        if (const char* folder = std::getenv("QVX_VIEW_SHOTS"))
            SaveWindowPicture(m_pFrame->m_hWnd, std::string(folder) + name);
    }

    HolderFrame* m_pFrame = nullptr;
    TestView* m_pView = nullptr;
};

TEST_F(XorViewTest, ShowsTheImageUprightFromItsTopLeftCorner)
{
    ShowRecord(XVT_ZOOM_PAN);
    Shot("view_100.bmp");
    EXPECT_EQ(PixelAt(5, 5), kQuadrants[0]);
    EXPECT_EQ(PixelAt(kWidth - 5, 5), kQuadrants[1]);
    EXPECT_EQ(PixelAt(5, kHeight - 5), kQuadrants[2]);
    EXPECT_EQ(PixelAt(kWidth - 5, kHeight - 5), kQuadrants[3]);
    // Beyond the image the background shows, and nothing of it is drawn twice.
    EXPECT_EQ(PixelAt(kWidth + 5, 5), ::GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(PixelAt(5, kHeight + 5), ::GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(m_pView->m_ScaleX, 1.0);
    EXPECT_EQ(m_pView->m_ImageCentre, CPoint(160, 120));
}

TEST_F(XorViewTest, ZoomGoesToTheClickedPointInPowersOfTwoUpToTheLimits)
{
    ShowRecord(XVT_ZOOM_PAN);
    // The image point under the click becomes the centre, then the centre is kept inside the image.
    Click(WM_LBUTTONDOWN, WM_LBUTTONUP, 150, 100);
    EXPECT_EQ(m_pView->m_ScaleX, 0.5);
    EXPECT_EQ(m_pView->m_ScaleY, 0.5);
    EXPECT_EQ(m_pView->m_ImageCentre, CPoint(120, 60));
    EXPECT_EQ(m_pView->m_VisibleSize, CSize(160, 120));
    ASSERT_FALSE(m_pFrame->zooms.empty());
    EXPECT_EQ(m_pFrame->zooms.back().scale, 0.5);
    EXPECT_EQ(m_pFrame->zooms.back().rerender, 1);
    Shot("view_200.bmp");
    // At 200 per cent the view starts at image x 40: the green half begins at view x 120.
    EXPECT_EQ(PixelAt(117, 10), kQuadrants[0]);
    EXPECT_EQ(PixelAt(122, 10), kQuadrants[1]);
    EXPECT_EQ(PixelAt(10, 125), kQuadrants[2]);

    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(m_pView->ZoomIn(160, 120));
    EXPECT_EQ(m_pView->m_ScaleX, kZoomScaleMin);
    const CPoint centre = m_pView->m_ImageCentre;
    const size_t notices = m_pFrame->zooms.size();
    EXPECT_FALSE(m_pView->ZoomIn(0, 0));
    EXPECT_EQ(m_pView->m_ImageCentre, centre);
    EXPECT_EQ(m_pFrame->zooms.size(), notices);
    EXPECT_EQ(m_pFrame->percents, (std::vector<double>{100, 200, 400, 800, 1600}));

    // A right click zooms out around its point.
    Click(WM_RBUTTONDOWN, 0, 160, 120);
    EXPECT_EQ(m_pView->m_ScaleX, 0.125);
    EXPECT_EQ(m_pView->m_ScaleY, 0.125);
}

TEST_F(XorViewTest, PanFollowsTheMouseOnceTheMovesAddUpToAPixel)
{
    ShowRecord(XVT_ZOOM_PAN);
    ASSERT_TRUE(m_pView->ZoomIn(100, 60));
    const CPoint start = m_pView->m_ImageCentre;
    m_pView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    EXPECT_TRUE(m_pView->m_bPanning);
    // Half an image pixel: nothing yet.
    m_pView->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(99, 100));
    EXPECT_EQ(m_pView->m_ImageCentre, start);
    // Two view pixels left from the press: one image pixel, and the image follows the mouse.
    m_pView->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(98, 100));
    EXPECT_EQ(m_pView->m_ImageCentre, CPoint(start.x + 1, start.y));
    m_pView->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(98, 100));
    Pump();
    // The release after a pan does not zoom.
    EXPECT_EQ(m_pView->m_ScaleX, 0.5);
}

TEST_F(XorViewTest, AHostOutOfMemoryLeavesThePaneBlankWithoutAFaultReport)
{
    ShowRecord(XVT_ZOOM_PAN);
    ScheduleHostFault(HostFault::ImageCreation, 1);
    m_pView->RenderVisibleRegion();
    EXPECT_FALSE(m_pView->m_pDisplayImage);
    ScheduleHostFault(HostFault::ImageCreation, 1);
    m_pView->RenderPreviewKeepingOriginal(FALSE);
    EXPECT_FALSE(m_pView->m_pDisplayImage);
    ScheduleHostFault(HostFault::ImageCreation, 0);
    EXPECT_TRUE(TakeAssertionReports().empty());
    EXPECT_EQ(m_pView->m_BusyCount, 0);

    // With memory again the next rendering shows the image.
    m_pView->RenderVisibleRegion();
    EXPECT_TRUE(m_pView->m_pDisplayImage);
    Controller().FreeExperts();
}

TEST_F(XorViewTest, ABusyViewIgnoresTheMouse)
{
    ShowRecord(XVT_ZOOM_PAN);
    m_pView->SetBusy(TRUE);
    Click(WM_LBUTTONDOWN, WM_LBUTTONUP, 50, 50);
    Click(WM_RBUTTONDOWN, 0, 50, 50);
    EXPECT_EQ(m_pView->m_ScaleX, 1.0);
    EXPECT_FALSE(m_pView->m_bPanning);
    m_pView->SetBusy(FALSE);
    EXPECT_EQ(m_pView->m_BusyCount, 0);
}

class KeepingOriginal : public XorViewTest
{
protected:
    void SetUp() override
    {
        XorViewTest::SetUp();
        Controller().m_WizardMode = 0;
        Controller().m_UIState = 0;
        SwitchOn(PAGE_BRIGHT); // its scripted effect changes the first byte of what it gets
    }
    static std::vector<BYTE> Bytes(const _rimage* image)
    {
        return std::vector<BYTE>(image->bits, image->bits + image->dataSize);
    }
};

TEST_F(KeepingOriginal, EffectsGoIntoTheCropAndTheScannedPixelsComeBackExactly)
{
    struct Case
    {
        CRect crop;
    } cases[] = {
        {CRect(20, 10, 120, 70)},          // a patch inside the image
        {CRect(0, 0, kWidth, kHeight)},    // the whole image: every image still has one owner
        {CRect(150, 60, kWidth, kHeight)}, // at the far corner: the paste ends at the image's edge
    };
    for (const Case& c : cases)
    {
        CScanExpert& record = ShowRecord(XVT_ZOOM_PAN);
        _rimage* shown = record.m_pImage.get();
        const std::vector<BYTE> original = Bytes(shown);
        m_pView->m_Tracker.m_Bounds = CRect(0, 0, kWidth, kHeight);
        m_pView->SetCropRect(c.crop.left, c.crop.top, c.crop.right, c.crop.bottom);

        m_pView->RenderPreviewKeepingOriginal(TRUE);
        ASSERT_TRUE(m_pView->m_pSavedRegion);
        ASSERT_TRUE(m_pView->m_pDisplayImage);
        ASSERT_TRUE(record.m_pWorking);
        const std::vector<const _rimage*> held = {shown, record.m_pWorking.get(), m_pView->m_pSavedRegion.get(),
                                                  m_pView->m_pDisplayImage.get()};
        for (size_t i = 0; i < held.size(); ++i)
            for (size_t j = i + 1; j < held.size(); ++j)
                EXPECT_NE(held[i], held[j]) << i << " and " << j;
        EXPECT_EQ(record.m_pWorking->width, c.crop.Width());
        EXPECT_EQ(record.m_pWorking->height, c.crop.Height());
        EXPECT_EQ(m_pView->m_SavedOrigin, CPoint(c.crop.left, kHeight - c.crop.bottom));

        // Exactly one byte changed: the first of the patch, where the crop's bottom-left corner lies.
        const std::vector<BYTE> applied = Bytes(shown);
        const size_t corner = static_cast<size_t>(kHeight - c.crop.bottom) * shown->rowBytes + 3 * c.crop.left;
        size_t changed = 0;
        for (size_t i = 0; i < applied.size(); ++i)
            if (applied[i] != original[i])
            {
                ++changed;
                EXPECT_EQ(i, corner);
            }
        EXPECT_EQ(changed, 1u);

        m_pView->RenderPreviewKeepingOriginal(FALSE);
        EXPECT_FALSE(m_pView->m_pSavedRegion);
        EXPECT_TRUE(Bytes(shown) == original);
        EXPECT_EQ(m_pView->m_BusyCount, 0);
        Controller().FreeExperts();
    }
}

TEST_F(KeepingOriginal, ANewImageDropsTheKeptPixelsOfTheOldOne)
{
    CScanExpert& record = ShowRecord(XVT_ZOOM_PAN);
    m_pView->m_Tracker.m_Bounds = CRect(0, 0, kWidth, kHeight);
    m_pView->SetCropRect(20, 10, 120, 70);
    m_pView->RenderPreviewKeepingOriginal(TRUE);
    ASSERT_TRUE(m_pView->m_pSavedRegion);

    // The next scan: a new preview in the record and the view.
    record.m_pImage = MakeImage(IMAGE_RGB24, kWidth, kHeight, 100, 7);
    record.m_pWorking = CopyImage(record.m_pImage.get());
    m_pView->SetImage(record.m_pImage.get(), m_pFrame, 0, TRUE);
    EXPECT_FALSE(m_pView->m_pSavedRegion);
    m_pView->RenderPreviewKeepingOriginal(FALSE);
    const std::vector<BYTE> bytes = Bytes(record.m_pImage.get());
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](BYTE b) { return b == 7; }));
}

TEST_F(KeepingOriginal, WithoutAScanImageNothingIsRendered)
{
    ImagePtr image = QuadrantImage(kWidth, kHeight);
    m_pView->SetImage(image.get(), m_pFrame, XVT_ZOOM_PAN, TRUE);
    m_pView->RenderPreviewKeepingOriginal(TRUE);
    EXPECT_FALSE(m_pView->m_pDisplayImage);
    EXPECT_FALSE(m_pView->m_pSavedRegion);
    EXPECT_EQ(m_pView->m_BusyCount, 0);
}
} // namespace
