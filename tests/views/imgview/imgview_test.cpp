// A real image view in a window on the reference host: a small image shown centred, zoom to the clicked
// point, the end of a pan rendering once and telling the other pane once, and red-eye areas made by clicks:
// added, merged, cut, deleted, the selection dropped whenever areas go, a click on the border seeded inside
// the image, and every host object freed exactly once on every path.
#include "../../core/pipeline/pipeline_fixture.h"
#include "core/scanlib.h"
#include "imaging/table_wrap.h"
#include "qvxscan/imagetypes.h"
#include "qvxscan/messages.h"
#include "resources/resource.h"
#include "support/hostwindows.h"
#include "views/imgview.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace qvxtest;

namespace
{
// The view's parent: records "UpdateZoom" notices.
class HolderFrame : public CWnd, public CXorViewHolder
{
public:
    void SetXorView(CXorView* pView) override { view = pView; }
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
    std::vector<ZoomState> zooms;
};

constexpr int kClientWidth = 320;
constexpr int kClientHeight = 240;
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kSkin = RGB(225, 190, 160); // light enough for the XOR outlines to show on it
constexpr COLORREF kRed = RGB(220, 20, 20);
constexpr COLORREF kGreen = RGB(20, 200, 20);

void Paint(_rimage& image, int left, int top, int right, int bottom, COLORREF c)
{
    for (int y = std::max(top, 0); y < std::min(bottom, image.height); ++y)
        for (int x = std::max(left, 0); x < std::min(right, image.width); ++x)
        {
            BYTE* pixel = image.bits + (image.height - 1 - y) * image.rowBytes + 3 * x;
            pixel[0] = GetBValue(c);
            pixel[1] = GetGValue(c);
            pixel[2] = GetRValue(c);
        }
}

class ImageViewTest : public PipelineTest
{
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        Controller().m_pHostDisplay = m_pHostApp->display;
        m_pFrame = new HolderFrame;
        ASSERT_TRUE(m_pFrame->CreateEx(0, AfxRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)),
                                       "Image view", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 20, 20, 360, 300, nullptr,
                                       nullptr));
        // The preview frame creates the view through its run-time class.
        CObject* made = RUNTIME_CLASS(CImageView)->CreateObject();
        m_pView = dynamic_cast<CImageView*>(made);
        ASSERT_TRUE(m_pView);
        ASSERT_TRUE(m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE,
                                    CRect(10, 10, 10 + kClientWidth, 10 + kClientHeight), m_pFrame, 1));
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
        EXPECT_EQ(GetHostImagingCounters().colorRanges, 0);
    }

    // A current record of this size, its preview and working image grey (or as painted), shown in the view.
    CScanExpert& ShowRecord(int width, int height, int toolFlags, COLORREF fill = kGrey)
    {
        CScanExpert& record = AddRecord(width, height, 100);
        record.m_pImage = MakeImage(IMAGE_RGB24, width, height, 100);
        record.m_pWorking = MakeImage(IMAGE_RGB24, width, height, 100);
        Paint(*record.m_pImage, 0, 0, width, height, fill);
        Paint(*record.m_pWorking, 0, 0, width, height, fill);
        m_pView->SetImage(record.m_pImage.get(), m_pFrame, toolFlags, TRUE);
        m_pView->RefreshPreview();
        Pump();
        return record;
    }
    // Paints the same rectangle into the preview and the working image.
    static void PaintBoth(CScanExpert& record, int left, int top, int right, int bottom, COLORREF c)
    {
        Paint(*record.m_pImage, left, top, right, bottom, c);
        Paint(*record.m_pWorking, left, top, right, bottom, c);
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
    void LeftClick(CPoint p)
    {
        m_pView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        m_pView->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
        Pump();
    }
    // The view point of an image point, with the view at 100 per cent.
    CPoint ViewPoint(int x, int y)
    {
        POINT p{x, y};
        m_pView->ImageToViewPoint(&p);
        return CPoint(p);
    }
    void Shot(const char* name)
    {
        if (const char* folder = std::getenv("QVX_VIEW_SHOTS"))
            SaveWindowPicture(m_pFrame->m_hWnd, std::string(folder) + name);
    }

    HolderFrame* m_pFrame = nullptr;
    CImageView* m_pView = nullptr;
};

TEST_F(ImageViewTest, ASmallImageIsCentredAndZoomGoesToThePointClicked)
{
    ShowRecord(200, 100, XVT_ZOOM_PAN, kRed);
    // The image's corners sit 60 and 70 pixels in from the view's edges.
    EXPECT_EQ(PixelAt(62, 72), kRed);
    EXPECT_EQ(PixelAt(257, 167), kRed);
    EXPECT_EQ(PixelAt(57, 72), ::GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(PixelAt(62, 67), ::GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(PixelAt(262, 72), ::GetSysColor(COLOR_WINDOW));
    Shot("imgview_small.bmp");

    struct Case
    {
        int width, height;
        CPoint click;
        CPoint centre; // after one step in
    } cases[] = {
        // Image x 110 lies under view x 170 of the centred image; without its offset the zoom would go to 120.
        {200, 100, {170, 120}, {110, 60}},
        // A large image shown from its top-left corner: the point under the click.
        {400, 300, {100, 80}, {100, 80}},
    };
    for (const Case& c : cases)
    {
        ShowRecord(c.width, c.height, XVT_ZOOM_PAN);
        m_pFrame->zooms.clear();
        LeftClick(c.click);
        EXPECT_EQ(m_pView->m_ScaleX, 0.5);
        EXPECT_EQ(m_pView->m_ImageCentre, c.centre) << c.width;
        ASSERT_FALSE(m_pFrame->zooms.empty());
        EXPECT_EQ(m_pFrame->zooms.back().centerX, c.centre.x);
        EXPECT_EQ(m_pFrame->zooms.back().centerY, c.centre.y);
        Controller().FreeExperts();
    }
}

TEST_F(ImageViewTest, TheEndOfAPanRendersTheEffectOnceAndTellsTheOtherPaneOnce)
{
    ShowRecord(400, 300, XVT_ZOOM_PAN);
    SwitchOn(PAGE_BRIGHT);
    Page(PAGE_BRIGHT).m_bShowEffect = 1;
    m_pView->m_pPage = &Page(PAGE_BRIGHT);
    m_pFrame->zooms.clear();
    m_Log.clear();
    const CPoint start = m_pView->m_ImageCentre;
    m_pView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 100));
    for (int x = 140; x >= 100; x -= 10)
        m_pView->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, 100));
    // While panning only the plain image is shown, and the other pane waits.
    EXPECT_EQ(m_pView->m_ImageCentre, CPoint(start.x + 50, start.y));
    EXPECT_TRUE(m_Log.empty());
    EXPECT_TRUE(m_pFrame->zooms.empty());
    m_pView->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(100, 100));
    Pump();
    EXPECT_EQ(m_pView->m_ScaleX, 1.0); // a pan does not zoom
    EXPECT_EQ(m_Log, (std::vector<std::string>{"page " + std::to_string(PAGE_BRIGHT)}));
    ASSERT_EQ(m_pFrame->zooms.size(), 1u);
    EXPECT_EQ(m_pFrame->zooms[0].rerender, 1);
    EXPECT_EQ(m_pFrame->zooms[0].centerX, start.x + 50);
    EXPECT_FALSE(m_pView->m_bPanning);
    EXPECT_FALSE(m_pView->m_bMoved);
}

TEST_F(ImageViewTest, ABusyViewIgnoresClicks)
{
    CScanExpert& record = ShowRecord(200, 100, XVT_REDEYE_DRAW);
    PaintBoth(record, 20, 20, 40, 40, kRed);
    m_pView->SetBusy(TRUE);
    LeftClick(ViewPoint(30, 30));
    m_pView->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(100, 100));
    EXPECT_EQ(record.GetRedEyeAreaCount(), 0);
    EXPECT_EQ(m_pView->m_ScaleX, 1.0);
    m_pView->SetBusy(FALSE);
}

class RedEyeAreas : public ImageViewTest
{
protected:
    void SetUp() override
    {
        ImageViewTest::SetUp();
        Controller().m_RedEyeAddToMask = 1;
        m_pView->SetShowAreas(TRUE);
    }
    // Skin with two red pupils 40 pixels apart.
    CScanExpert& ShowPupils()
    {
        CScanExpert& record = ShowRecord(200, 100, XVT_REDEYE_DRAW, kSkin);
        PaintBoth(record, 40, 30, 60, 50, kRed);
        PaintBoth(record, 100, 30, 120, 50, kRed);
        m_pView->RefreshPreview();
        Pump();
        return record;
    }
    static RECT Bounds(const RedEyeArea& area)
    {
        RECT r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        for (POSITION p = area.pPoints->GetHeadPosition(); p;)
        {
            const CPoint& q = *static_cast<CPoint*>(area.pPoints->GetNext(p));
            r.left = std::min(r.left, q.x);
            r.top = std::min(r.top, q.y);
            r.right = std::max(r.right, q.x);
            r.bottom = std::max(r.bottom, q.y);
        }
        return r;
    }
};

TEST_F(RedEyeAreas, ClicksAddMergeCutAndDeleteAreas)
{
    CScanExpert& record = ShowPupils();
    LeftClick(ViewPoint(50, 40));
    LeftClick(ViewPoint(110, 40));
    ASSERT_EQ(record.GetRedEyeAreaCount(), 2);
    const RECT first = Bounds(*record.GetRedEyeArea(0));
    EXPECT_EQ(first.left, 40);
    EXPECT_EQ(first.top, 30);
    EXPECT_EQ(first.right, 59);
    EXPECT_EQ(first.bottom, 49);
    Shot("imgview_areas.bmp");

    // In add mode a click inside an area changes nothing.
    ClearRecordedScanLibCalls();
    LeftClick(ViewPoint(45, 35));
    EXPECT_EQ(record.GetRedEyeAreaCount(), 2);
    EXPECT_EQ(CountScanLibCalls(ScanLibSlot::SelectSimilarColor), 0);

    // A red bridge joins the pupils: a click on it makes one area of the three.
    m_pView->m_SelectedArea = 1;
    PaintBoth(record, 60, 38, 100, 42, kRed);
    LeftClick(ViewPoint(80, 40));
    ASSERT_EQ(record.GetRedEyeAreaCount(), 1);
    EXPECT_EQ(m_pView->m_SelectedArea, -1); // the index named an area that is gone
    const RECT merged = Bounds(*record.GetRedEyeArea(0));
    EXPECT_EQ(merged.left, 40);
    EXPECT_EQ(merged.right, 119);

    // Cutting: the right pupil turns green, so a click on the left one's red takes the red part only.
    Controller().m_RedEyeAddToMask = 0;
    PaintBoth(record, 100, 30, 120, 50, kGreen);
    LeftClick(ViewPoint(30, 80)); // outside every area: nothing
    EXPECT_EQ(record.GetRedEyeAreaCount(), 1);
    LeftClick(ViewPoint(50, 40));
    ASSERT_EQ(record.GetRedEyeAreaCount(), 1);
    const RECT left = Bounds(*record.GetRedEyeArea(0));
    EXPECT_EQ(left.left, 100); // the outline follows the pixels left: the green pupil
    EXPECT_EQ(left.right, 119);
    EXPECT_EQ(left.top, 30);
    // Cutting the rest removes the area.
    LeftClick(ViewPoint(110, 40));
    EXPECT_EQ(record.GetRedEyeAreaCount(), 0);
}

TEST_F(RedEyeAreas, DeletingDropsTheSelection)
{
    CScanExpert& record = ShowPupils();
    LeftClick(ViewPoint(50, 40));
    LeftClick(ViewPoint(110, 40));
    ASSERT_EQ(record.GetRedEyeAreaCount(), 2);

    // Tab selects, Delete removes the selected area.
    m_pView->m_SelectedArea = 0;
    m_pView->SendMessage(WM_CHAR, VK_TAB, 0);
    EXPECT_EQ(m_pView->m_SelectedArea, 1);
    m_pView->SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    ASSERT_EQ(record.GetRedEyeAreaCount(), 1);
    EXPECT_EQ(Bounds(*record.GetRedEyeArea(0)).left, 40);
    EXPECT_EQ(m_pView->m_SelectedArea, -1);

    // The menu's "delete all" leaves no selection behind either.
    m_pView->m_SelectedArea = 0;
    m_pView->SendMessage(WM_COMMAND, ID_REDEYE_DELETE_ALL_AREAS, 0);
    EXPECT_EQ(record.GetRedEyeAreaCount(), 0);
    EXPECT_EQ(m_pView->m_SelectedArea, -1);
}

TEST_F(RedEyeAreas, AClickOnTheBorderSeedsInsideTheImage)
{
    CScanExpert& record = ShowRecord(200, 100, XVT_REDEYE_DRAW);
    PaintBoth(record, 180, 80, 200, 100, kRed);
    PaintBoth(record, 0, 0, 20, 20, kRed);
    // Column 200 and row 100 are outside the image; so is a point in the background beyond them.
    const CPoint clicks[] = {ViewPoint(200, 100), ViewPoint(215, 110), ViewPoint(0, 0), ViewPoint(-10, -10)};
    int expected = 0;
    for (const CPoint& click : clicks)
    {
        record.ClearRedEyeAreas();
        LeftClick(click);
        EXPECT_EQ(record.GetRedEyeAreaCount(), 1) << click.x << "," << click.y;
        EXPECT_EQ(GetHostImagingCounters().faults, 0) << GetLastHostImagingFault();
        ++expected;
    }
    EXPECT_EQ(expected, 4);
}

TEST_F(RedEyeAreas, AFailingHostLeavesTheAreasAsTheyWereAndFreesEverything)
{
    struct Case
    {
        const char* what;
        ScanLibSlot slot;
        int addMode;
    } cases[] = {
        {"no context", ScanLibSlot::CreateContext, 1},
        {"no colour range", ScanLibSlot::CreateColorRange, 1},
        {"no selection", ScanLibSlot::SelectSimilarColor, 1},
        {"no copy of the selection", ScanLibSlot::CreateImage, 1},
        {"no mask", ScanLibSlot::CreateMask, 0},
    };
    for (const Case& c : cases)
    {
        CScanExpert& record = ShowPupils();
        Controller().m_RedEyeAddToMask = 1;
        LeftClick(ViewPoint(50, 40));
        ASSERT_EQ(record.GetRedEyeAreaCount(), 1) << c.what;
        const RECT before = Bounds(*record.GetRedEyeArea(0));
        const int images = LiveImages();
        Controller().m_RedEyeAddToMask = c.addMode;
        FailScanLibSlot(c.slot);
        LeftClick(ViewPoint(c.addMode ? 110 : 50, 40));
        StopFailingScanLibSlot();
        ASSERT_EQ(record.GetRedEyeAreaCount(), 1) << c.what;
        EXPECT_EQ(Bounds(*record.GetRedEyeArea(0)).right, before.right) << c.what;
        EXPECT_EQ(LiveImages(), images) << c.what;
        EXPECT_EQ(GetHostImagingCounters().contexts, 0) << c.what;
        EXPECT_EQ(GetHostImagingCounters().colorRanges, 0) << c.what;
        EXPECT_EQ(GetHostImagingCounters().masks, 0) << c.what;
        EXPECT_FALSE(m_pView->m_pNewArea) << c.what;
        EXPECT_FALSE(m_pView->m_bCreatingArea) << c.what;
        Controller().FreeExperts();
    }
}

TEST_F(RedEyeAreas, CopiesForTheCorrectionAreClippedToTheImage)
{
    CScanExpert& record = ShowPupils();
    LeftClick(ViewPoint(50, 40));
    ASSERT_EQ(record.GetRedEyeAreaCount(), 1);
    record.GetRedEyeArea(0)->color = MakeRgbColor(1, 2, 3);
    // A preview at half the size: the copy's points are halved, and keep the area's colour.
    ImagePtr half = MakeImage(IMAGE_RGB24, 100, 50, 50);
    CPtrArray* copies = m_pView->BuildClippedAreas(&record, half.get());
    ASSERT_TRUE(copies);
    ASSERT_EQ(copies->GetSize(), 1);
    auto* copy = static_cast<RedEyeArea*>(copies->GetAt(0));
    EXPECT_FALSE(copy->image);
    EXPECT_EQ(copy->color.rgb.red, 1);
    const RECT bounds = Bounds(*copy);
    EXPECT_EQ(bounds.left, 20);
    EXPECT_EQ(bounds.top, 15);
    FreeRedEyeArea(copy);
    delete copies;
    EXPECT_EQ(m_pView->BuildClippedAreas(nullptr, half.get()), nullptr);
}
} // namespace
