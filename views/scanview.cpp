// CScanView: layout, zoom, drawing and the notices to the page of the scanner-bed preview. The mouse
// gestures are in scanview_mouse.cpp.
#include "views/scanview.h"

#include "core/qvxscan.h"
#include "pages/expert.h"
#include "qvxscan/messages.h"
#include "views/ruler.h"

#include <algorithm>
#include <cstdio>

IMPLEMENT_DYNCREATE(CScanView, CXorView)

namespace
{
// The page's shadow, in pixels.
constexpr int kShadowDepth = 7;
const COLORREF kShadowColour = RGB(128, 128, 128);
// The crop's smallest size, in image pixels.
constexpr int kMinCropSize = 10;

// The minimum size of a drag in view pixels: to the nearest pixel, at least one.
int MinimumInView(int minimum, double scale)
{
    // The scale is image pixels per view pixel. A minimum of 10 image pixels is 2 view pixels at
    // scale 5; at scale 40 it rounds to 0 and is raised to 1. A scale of 0, which means no layout
    // yet, leaves the minimum unconverted.
    return std::max(1, RoundHalfAway(scale != 0 ? minimum / scale : minimum));
}
} // namespace

CScanView::CScanView()
{
    m_Axis.Reset();
}

CScanView::~CScanView() = default;

// ---- Scan record and frame ----

bool CScanView::HasScanRecord()
{
    CScanController* controller = CScanController::Get();
    return controller && controller->GetExpert(-1);
}

namespace
{
// Asks the current scan record for its image, not the view's m_pImage. Drawing and page-to-image
// conversion depend on this answer.
bool RecordHasImage()
{
    CScanController* controller = CScanController::Get();
    CScanExpert* record = controller ? controller->GetExpert(-1) : nullptr;
    return record && record->m_pImage;
}

// Leaves both sizes at 0 when there is no controller, so callers get a zero result instead of an
// uninitialised one.
void GetArea(double& width, double& height)
{
    width = height = 0;
    if (CScanController* controller = CScanController::Get())
        controller->GetPreviewArea(width, height);
}
} // namespace

// Finds the frame through the parent window, casting across to the holder interface. Null when the
// view has no window yet or its parent is not a holder, so callers must test it.
CXorViewHolder* CScanView::GetHolder()
{
    if (!m_hWnd)
        return nullptr;
    return dynamic_cast<CXorViewHolder*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
}

// ---- Conversions ----

POINT CScanView::PagePointToImage(int x, int y)
{
    // The conversion uses the page size and the image extent, not the current zoom. With an extent
    // of 1700 and a page 425 wide, x = 100 becomes 400. Without an image or a page the point comes
    // back unchanged.
    const int pageWidth = m_PageRect.Width();
    const int pageHeight = m_PageRect.Height();
    if (!RecordHasImage() || pageWidth == 0 || pageHeight == 0)
        return POINT{x, y};
    return POINT{static_cast<int>(static_cast<double>(m_ImageExtent.cx) * x / pageWidth + 0.5),
                 static_cast<int>(static_cast<double>(m_ImageExtent.cy) * y / pageHeight + 0.5)};
}

// Scales a page position to the preview area: on a page 425 pixels wide standing for 8.5 inches, x
// = 100 is 2.0. Either output may be null, and an empty page gives 0.
void CScanView::PagePointToPhysical(double x, double y, double* px, double* py)
{
    double width = 0;
    double height = 0;
    GetArea(width, height);
    if (px)
        *px = m_PageRect.Width() ? x * width / m_PageRect.Width() : 0.0;
    if (py)
        *py = m_PageRect.Height() ? y * height / m_PageRect.Height() : 0.0;
}

void CScanView::ImagePointToPhysical(double x, double y, double* px, double* py)
{
    double width = 0;
    double height = 0;
    GetArea(width, height);
    if (px)
        *px = m_ImageExtent.cx ? width * x / m_ImageExtent.cx : 0.0;
    if (py)
        *py = m_ImageExtent.cy ? height * y / m_ImageExtent.cy : 0.0;
}

PhysicalCropRect CScanView::ImageRectToPhysicalRect(const RECT& rect)
{
    double width = 0;
    double height = 0;
    GetArea(width, height);
    return ImageRectToPhysical(rect, m_ImageExtent, width, height);
}

// Reports a crop to the page in physical units. The structure lives on this stack frame, so the
// message has to be sent and not posted, and the receiver must copy what it wants to keep.
// m_pNotifyWnd must be set.
void CScanView::NotifyCrop(const RECT& imageRect)
{
    PhysicalCropRect crop = ImageRectToPhysicalRect(imageRect);
    m_pNotifyWnd->SendMessage(g_msgUpdateCrop, 0, reinterpret_cast<LPARAM>(&crop));
}

// Makes a working copy for a drag. The view's own tracker stays in image pixels, so zoom and pan
// do not disturb it, while the copy's rectangle, limits and minimum sizes are in view pixels. The
// image bounds go into the copy's m_ViewBounds.
CXorTracker CScanView::MakeViewTracker()
{
    CXorTracker drag = m_Tracker;
    const CRect& rect = m_Tracker.m_rect;
    const CRect& bounds = m_Tracker.m_Bounds;
    ImageRectToView(rect.left, rect.top, rect.right, rect.bottom, &drag.m_rect);
    ImageRectToView(bounds.left, bounds.top, bounds.right, bounds.bottom, &drag.m_ViewBounds);
    drag.m_MinWidth = MinimumInView(m_Tracker.m_MinWidth, m_ScaleX);
    drag.m_MinHeight = MinimumInView(m_Tracker.m_MinHeight, m_ScaleY);
    return drag;
}

// Converts a copy of the deskew axis to view pixels for drawing and dragging; m_Axis itself stays
// in image pixels. StoreViewAxis is the way back.
CXorAxis CScanView::MakeViewAxis()
{
    auto toView = [this](POINT p) {
        POINT out{};
        ImageToView(p.x, p.y, &out);
        return out;
    };
    CXorAxis axis = m_Axis;
    axis.SetAngle(m_Axis.GetAngle());
    axis.SetCentre(toView(m_Axis.m_Centre));
    axis.SetBase1(toView(m_Axis.m_Base1));
    axis.SetBase2(toView(m_Axis.m_Base2));
    // The arrow heads are laid out again at their size on the screen.
    axis.SetEnd1(toView(m_Axis.m_End1));
    axis.SetEnd2(toView(m_Axis.m_End2));
    const RECT& bounds = m_Axis.m_Bounds;
    ImageRectToView(bounds.left, bounds.top, bounds.right, bounds.bottom, &axis.m_Bounds);
    return axis;
}

// Writes a view-pixel axis back into m_Axis in image pixels. The bounds are left alone, so they do
// not pick up rounding from the trip through view coordinates.
void CScanView::StoreViewAxis(CXorAxis& axis)
{
    auto toImage = [this](POINT p) {
        POINT out{};
        ViewToImage(p.x, p.y, &out);
        return out;
    };
    m_Axis.SetAngle(axis.GetAngle());
    m_Axis.SetCentre(toImage(axis.m_Centre));
    m_Axis.SetBase1(toImage(axis.m_Base1));
    m_Axis.SetBase2(toImage(axis.m_Base2));
    m_Axis.SetEnd1(toImage(axis.m_End1));
    m_Axis.SetEnd2(toImage(axis.m_End2));
}

// ---- Layout and zoom ----

void CScanView::SetPageRect(RECT page, RECT second)
{
    // The page must be stored before SetCropRect runs, because that method derives the crop bounds
    // from m_PageRect.
    m_PageRect = page;
    m_PageRect2 = second;
    SetCropRect(page.left, page.top, page.right, page.bottom);
}

void CScanView::SetImageExtent(int width, int height)
{
    // The extent can differ from the image's own size: it is the number of image pixels that
    // stands for the whole page. The crop may reach over all of it.
    m_ImageExtent = CSize(width, height);
    m_Tracker.m_Bounds = CRect(0, 0, width, height);
}

void CScanView::SetCropRectPhysical(const PhysicalCropRect* crop)
{
    // Ignored while the crop tool is off or there is no scan record. The page is not notified, so
    // a page that sets the crop does not get its own change back.
    if (!crop || !(m_ToolFlags & XVT_CROP_TRACKER) || !HasScanRecord())
        return;
    double width = 0;
    double height = 0;
    GetArea(width, height);
    m_Tracker.m_rect = PhysicalToImageRect(*crop, m_ImageExtent, width, height);
    if (m_hWnd)
        Invalidate(FALSE);
}

void CScanView::SetDeskewAngle(double degrees, BOOL redraw)
{
    m_Axis.SetAngle(degrees);
    m_Axis.Rotate(degrees);
    if (redraw && m_hWnd)
        Invalidate(FALSE);
}

void CScanView::SetImage(_rimage* image, CWnd* notify, int toolFlags, BOOL redraw)
{
    // Takes the full image size as the extent until a page layout sets another. A null image keeps
    // the previous extent.
    if (image)
        m_ImageExtent = CSize(image->width, image->height);
    CXorView::SetImage(image, notify, toolFlags, redraw);
}

// Resets the crop limits and the axis for the current page. The limits come from m_PageRect, while
// the four arguments go to the base class untouched.
void CScanView::SetCropRect(int left, int top, int right, int bottom)
{
    const POINT topLeft = PagePointToImage(m_PageRect.left, m_PageRect.top);
    const POINT bottomRight = PagePointToImage(m_PageRect.right, m_PageRect.bottom);
    m_Tracker.m_Bounds = CRect(topLeft, bottomRight);
    m_Tracker.m_Bounds.NormalizeRect();
    m_Tracker.m_ViewBounds = m_PageRect;
    m_Tracker.m_MinWidth = kMinCropSize;
    m_Tracker.m_MinHeight = kMinCropSize;
    m_Tracker.SetNotifyWnd(this);
    if (m_pImage)
    {
        // Every new crop starts with a straight axis at the image's centre.
        const POINT centre{m_ImageWidth >> 1, m_ImageHeight >> 1};
        // Half the shorter side keeps both arms inside the image. A 1700 by 2200 image gets its
        // centre at (850, 1100), an arm of 850, and base points at (1700, 1100) and (850, 250).
        const int arm = std::min(m_ImageWidth, m_ImageHeight) >> 1;
        m_Axis.SetAngle(0.0);
        m_Axis.SetCentre(centre);
        m_Axis.SetBase1(POINT{centre.x + arm, centre.y});
        m_Axis.SetBase2(POINT{centre.x, centre.y - arm});
        m_Axis.SetEnd1(POINT{centre.x + arm, centre.y});
        m_Axis.SetEnd2(POINT{centre.x, centre.y - arm});
        // The axis copies the tracker's limits, so this has to follow the tracker setup above.
        m_Axis.m_Bounds = m_Tracker.m_Bounds;
        m_Axis.SetView(this);
    }
    CXorView::SetCropRect(left, top, right, bottom);
}

void CScanView::InitialLayout()
{
    if (!m_pImage)
        return;
    // The base layout runs first, and the page zoom then replaces the zoom it chose.
    CXorView::InitialLayout();
    ZoomToPage();
}

// Keeps the current scale and shows the image from its top left corner: the centre is placed at
// half the visible size. A page width of 425 at scale 4 makes 1700 image pixels visible.
void CScanView::ResetView()
{
    m_ClientSize = m_PageRect.Size();
    m_ViewCentre = CPoint(m_ClientSize.cx >> 1, m_ClientSize.cy >> 1);
    m_VisibleSize =
        CSize(static_cast<int>(m_ClientSize.cx * m_ScaleX + 0.5), static_cast<int>(m_ClientSize.cy * m_ScaleY + 0.5));
    m_ImageCentre = CPoint(m_VisibleSize.cx >> 1, m_VisibleSize.cy >> 1);
    if (m_hWnd)
        Invalidate(FALSE);
}

void CScanView::ZoomToPage()
{
    const CSize page = m_PageRect.Size();
    // Without a page there is nothing to fit.
    if (page.cx <= 0 || page.cy <= 0)
        return;
    m_ClientSize = page;
    m_ViewCentre = CPoint(page.cx >> 1, page.cy >> 1);
    m_VisibleSize = m_ImageExtent;
    m_ImageCentre = CPoint(m_ImageExtent.cx >> 1, m_ImageExtent.cy >> 1);
    // Scales are image pixels per view pixel and separate for the two axes: 1700 over 425 gives 4.
    // The check above keeps the divisors positive.
    m_ScaleX = static_cast<double>(m_ImageExtent.cx) / page.cx;
    m_ScaleY = static_cast<double>(m_ImageExtent.cy) / page.cy;
    m_bPageMode = TRUE;
    if (m_hWnd)
        Invalidate(TRUE);
}

void CScanView::ZoomToActualSize(int x, int y)
{
    CRect client(0, 0, 0, 0);
    if (m_hWnd)
        GetClientRect(&client);
    // Here the client size is the whole window, unlike in page mode, where it is the page's size.
    m_ClientSize = client.Size();
    m_ScaleX = m_ScaleY = 1.0;
    m_ViewCentre = CPoint(m_ClientSize.cx >> 1, m_ClientSize.cy >> 1);
    // The clicked point is read as a page position and becomes the centre. The visible size must
    // be set before the clamping below, which uses it to limit the centre against the extent.
    m_ImageCentre = PagePointToImage(x, y);
    m_VisibleSize = m_ClientSize;
    m_ImageCentre.x = ClampCentreAxis(m_ImageCentre.x, m_ImageExtent.cx, m_VisibleSize.cx);
    m_ImageCentre.y = ClampCentreAxis(m_ImageCentre.y, m_ImageExtent.cy, m_VisibleSize.cy);
    m_bPageMode = FALSE;
    if (m_hWnd)
        Invalidate(TRUE);
}

void CScanView::Pan(int x, int y)
{
    // Moving the mouse 10 pixels right lowers the centre by 10, so the picture follows the hand.
    // No scale is applied: one view pixel counts as one image pixel, as at actual size.
    m_ImageCentre.x += m_LastMouse.x - x;
    m_ImageCentre.y += m_LastMouse.y - y;
    m_ImageCentre.x = ClampCentreAxis(m_ImageCentre.x, m_ImageExtent.cx, m_VisibleSize.cx);
    m_ImageCentre.y = ClampCentreAxis(m_ImageCentre.y, m_ImageExtent.cy, m_VisibleSize.cy);
    // The position is stored even when the centre was clamped, so the next step measures from
    // where the mouse is now.
    m_LastMouse = CPoint(x, y);
    UpdateRulers();
    if (m_hWnd)
        Invalidate(TRUE);
}

void CScanView::UpdateRulers()
{
    // The tracker's view limits follow the scroll position even if there are no rulers to update,
    // so this stands before the early return.
    const CRect& bounds = m_Tracker.m_Bounds;
    ImageRectToView(bounds.left, bounds.top, bounds.right, bounds.bottom, &m_Tracker.m_ViewBounds);
    CXorViewHolder* holder = GetHolder();
    if (!holder || !HasScanRecord())
        return;
    const int halfWidth = m_VisibleSize.cx >> 1;
    const int halfHeight = m_VisibleSize.cy >> 1;
    // The visible part is the centre plus and minus half the visible size. With 1700 pixels for
    // 8.5 inches, a centre of 850 and 400 pixels visible, it spans 650 to 1050, or 3.25 to 5.25
    // inches; 400 view pixels over 2 inches give the ruler 200 per inch.
    const RECT visible{m_ImageCentre.x - halfWidth, m_ImageCentre.y - halfHeight, m_ImageCentre.x + halfWidth,
                       m_ImageCentre.y + halfHeight};
    const PhysicalCropRect range = ImageRectToPhysicalRect(visible);
    const BOOL actualSize = !m_bPageMode;
    struct Feed
    {
        CRuler* ruler;
        double start;
        double end;
        int pixels;
    } feeds[2] = {{holder->GetTopRuler(), range.left, range.right, m_ClientSize.cx},
                  {holder->GetLeftRuler(), range.top, range.bottom, m_ClientSize.cy}};
    for (const Feed& feed : feeds)
    {
        // An empty range has no scale to show.
        if (!feed.ruler || !(feed.end > feed.start))
            continue;
        feed.ruler->SetRange(feed.start, feed.end, feed.pixels / (feed.end - feed.start), actualSize);
        if (feed.ruler->m_hWnd)
        {
            // UpdateWindow paints at once, so the rulers keep up with the picture during a pan
            // instead of waiting for the message queue to empty.
            feed.ruler->Invalidate(TRUE);
            feed.ruler->UpdateWindow();
        }
    }
}

// ---- Drawing ----

void CScanView::GetDrawRects(POINT* destOrigin, SIZE* destSize, POINT* srcOrigin, SIZE* srcSize)
{
    // The input is filled by position, so the values must stay in the order of the ScanDrawInput
    // fields. Output pointers that are null are skipped.
    const ScanDrawInput input{m_VisibleSize, m_ImageExtent, m_ImageHeight, m_ImageCentre,
                              m_ViewCentre,  m_ClientSize,  m_ScaleX,      m_ScaleY};
    const ScanDrawRects rects = ComputeScanDrawRects(input);
    if (destOrigin)
        *destOrigin = rects.destOrigin;
    if (destSize)
        *destSize = rects.destSize;
    if (srcOrigin)
        *srcOrigin = rects.srcOrigin;
    if (srcSize)
        *srcSize = rects.srcSize;
}

void CScanView::DrawPageWithShadow(CDC* pDC)
{
    HDC dc = pDC->m_hDC;
    // Seven device pixels are converted to logical units through two points; taking the difference
    // removes the origin's offset, so the shadow keeps its depth under another mapping.
    POINT depth[2] = {{0, 0}, {kShadowDepth, kShadowDepth}};
    ::DPtoLP(dc, depth, 2);
    const int d = depth[1].x - depth[0].x;
    const CRect& page = m_PageRect;
    CBrush shadow(kShadowColour);
    const RECT right{page.right, page.top + d, page.right + d, page.bottom + d};
    const RECT below{page.left + d, page.bottom, page.right + d, page.bottom + d};
    ::FillRect(dc, &right, shadow);
    ::FillRect(dc, &below, shadow);
    // The page is filled white only while there is no image. The null brush below makes the frame
    // an outline, leaving the inside as it is.
    if (!m_pImage)
        ::FillRect(dc, &page, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    HGDIOBJ oldBrush = ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
    ::Rectangle(dc, page.left, page.top, page.right, page.bottom);
    ::SelectObject(dc, oldBrush);
}

void CScanView::OnDraw(CDC* pDC)
{
    if (!pDC || !pDC->m_hDC || !m_hWnd)
        return;
    // The picture and its overlays are put together off the screen and shown in one copy, so that
    // panning and dragging never show the picture without its frame and handles.
    CRect client;
    GetClientRect(&client);
    // The bitmap outlives the memory DC it is selected into.
    CBitmap bitmap;
    CDC memory;
    // When the off-screen surface cannot be made, the scene is drawn straight to the target, so
    // the view still shows its content.
    if (!memory.CreateCompatibleDC(pDC) || !bitmap.CreateCompatibleBitmap(pDC, client.Width(), client.Height()))
    {
        DrawScene(pDC);
        return;
    }
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    ::FillRect(memory.m_hDC, &client, ::GetSysColorBrush(COLOR_WINDOW));
    DrawScene(&memory);
    ::BitBlt(pDC->m_hDC, 0, 0, client.Width(), client.Height(), memory.m_hDC, 0, 0, SRCCOPY);
    // The bitmap has to leave the DC before it is deleted, since GDI does not delete a selected
    // bitmap.
    memory.SelectObject(oldBitmap);
}

BOOL CScanView::OnEraseBkgnd(CDC*)
{
    // OnDraw paints every pixel of the client.
    return TRUE;
}

// Paints from back to front: page, picture, crop, axis, then the drag outline and the crosshair.
// The last two are later removed by drawing them again, so they must go over finished pixels.
// Without a scanned image just the page is drawn.
void CScanView::DrawScene(CDC* pDC)
{
    if (m_bPageMode && !m_PageRect.IsRectEmpty())
        DrawPageWithShadow(pDC);
    if (!RecordHasImage())
        return;
    DrawDIB(pDC);
    if (!m_Tracker.m_rect.IsRectEmpty() && m_bShowTracker)
    {
        // During a drag the edges not dragged come back from the rectangle the drag began with.
        if (!m_pDragTracker)
            m_Tracker.m_LastRect = m_Tracker.m_rect;
        // The tracker is drawn from a copy in view pixels, which leaves m_Tracker in image pixels.
        CXorTracker shown = m_Tracker;
        const CRect& rect = m_Tracker.m_rect;
        ImageRectToView(rect.left, rect.top, rect.right, rect.bottom, &shown.m_rect);
        shown.DrawTracker(pDC);
    }
    if (!m_Axis.IsDegenerate() && (m_ToolFlags & XVT_DESKEW_AXIS))
    {
        CXorAxis shown = MakeViewAxis();
        shown.Draw(pDC);
    }
    // A paint during a drag wipes the drag's outline: draw it again, so that the next step removes it.
    if (m_pDragTracker && (m_pDragTracker->m_sizeLast.cx > 0 || m_pDragTracker->m_sizeLast.cy > 0))
    {
        // The outline is copied before the tracker's last rectangle and size are cleared. Clearing
        // them makes DrawTrackerRect treat this as a first drawing, with nothing to erase.
        const CRect outline = m_pDragTracker->m_rectLast;
        m_pDragTracker->m_rectLast.SetRectEmpty();
        m_pDragTracker->m_sizeLast = CSize(0, 0);
        m_pDragTracker->m_bErase = FALSE;
        m_pDragTracker->DrawTrackerRect(&outline, nullptr, pDC, this);
    }
    // A paint wipes the crosshair: draw it again so that the next move removes it.
    if (m_CrossPoint.x != 0 || m_CrossPoint.y != 0)
    {
        DrawCrossLines(pDC, m_CrossPoint);
        DrawCrossReadout(pDC, m_CrossPoint);
    }
}

// ---- Crosshair ----

void CScanView::DrawCrosshair(POINT point)
{
    if (!m_hWnd)
        return;
    CClientDC dc(this);
    const int oldRop = dc.SetROP2(R2_XORPEN);
    HGDIOBJ oldPen = ::SelectObject(dc.m_hDC, ::GetStockObject(WHITE_PEN));
    HGDIOBJ oldBrush = ::SelectObject(dc.m_hDC, ::GetStockObject(NULL_BRUSH));
    if (m_CrossPoint.x != 0 || m_CrossPoint.y != 0)
    {
        DrawCrossLines(&dc, m_CrossPoint);
        DrawCrossReadout(&dc, m_CrossPoint);
    }
    if (point.x != 0 || point.y != 0)
    {
        DrawCrossLines(&dc, point);
        DrawCrossReadout(&dc, point);
    }
    m_CrossPoint = point;
    ::SelectObject(dc.m_hDC, oldBrush);
    ::SelectObject(dc.m_hDC, oldPen);
    dc.SetROP2(oldRop);
}

void CScanView::DrawCrossLines(CDC* pDC, POINT point)
{
    if (!pDC || !m_hWnd)
        return;
    CRect client;
    GetClientRect(&client);
    // The lines set XOR mode and pen themselves because DrawScene calls this with a DC in its
    // ordinary state. The saved state is restored afterwards.
    const int saved = ::SaveDC(pDC->m_hDC);
    ::SetROP2(pDC->m_hDC, R2_XORPEN);
    ::SelectObject(pDC->m_hDC, ::GetStockObject(WHITE_PEN));
    pDC->MoveTo(point.x, 0);
    pDC->LineTo(point.x, client.Height());
    pDC->MoveTo(0, point.y);
    pDC->LineTo(client.Width(), point.y);
    ::RestoreDC(pDC->m_hDC, saved);
}

void CScanView::DrawCrossReadout(CDC* pDC, POINT point)
{
    if (!pDC || !pDC->m_hDC)
        return;
    double x = 0;
    double y = 0;
    CScanController* controller = CScanController::Get();
    CScanExpert* record = controller ? controller->GetExpert(-1) : nullptr;
    // With an image the point goes through image pixels and the record's own conversion, so the
    // readout follows zoom and pan. Otherwise the position on the empty page is scaled.
    if (m_pImage && record)
    {
        POINT image = point;
        ViewToImageInPlace(&image, nullptr, nullptr);
        x = image.x;
        y = image.y;
        record->PixelsToInches(x, y);
    }
    else
        PagePointToPhysical(point.x, point.y, &x, &y);
    char text[64];
    const int length = std::snprintf(text, sizeof text, "%2.1fx%2.1f", x, y);
    if (length <= 0)
        return;
    // The text goes white on black into a one-bit bitmap, which is then XORed onto the view.
    // The bitmap outlives the memory DC it is selected into.
    CBitmap bitmap;
    CDC memory;
    if (!memory.CreateCompatibleDC(pDC))
        return;
    // The font is selected before the text is measured, since the bitmap takes its size from that
    // measurement.
    const int saved = memory.SaveDC();
    ::SelectObject(memory.m_hDC, ::GetStockObject(DEFAULT_GUI_FONT));
    SIZE extent{};
    ::GetTextExtentPoint32A(memory.m_hDC, text, length, &extent);
    if (!bitmap.CreateBitmap(extent.cx, extent.cy, 1, 1, nullptr))
    {
        memory.RestoreDC(saved);
        return;
    }
    memory.SelectObject(&bitmap);
    ::SetTextColor(memory.m_hDC, RGB(255, 255, 255));
    ::SetBkColor(memory.m_hDC, RGB(0, 0, 0));
    ::SetBkMode(memory.m_hDC, OPAQUE);
    ::TextOutA(memory.m_hDC, 0, 0, text, length);
    // When a one-bit bitmap is copied to a colour DC, its 0 bits take the text colour and its 1
    // bits the background colour. Black and white set here make the letters white, which inverts
    // the view, and the ground black, which XOR leaves unchanged. The readout sits two pixels up
    // and left of the point.
    const COLORREF oldText = ::SetTextColor(pDC->m_hDC, RGB(0, 0, 0));
    const COLORREF oldBack = ::SetBkColor(pDC->m_hDC, RGB(255, 255, 255));
    ::BitBlt(pDC->m_hDC, point.x - 2 - extent.cx, point.y - 2 - extent.cy, extent.cx, extent.cy, memory.m_hDC, 0, 0,
             SRCINVERT);
    ::SetTextColor(pDC->m_hDC, oldText);
    ::SetBkColor(pDC->m_hDC, oldBack);
    // Restoring the DC takes the bitmap and the font out of it, so the bitmap can be deleted when
    // it goes out of scope.
    memory.RestoreDC(saved);
}
