// CXorView: zoom and pan, the coordinate maps, the display bitmap, host drawing, effect previews and the
// window handling common to the image displays.
#include "views/xorview.h"

#include "core/qvxscan.h"
#include "core/scanlib.h"
#include "foundation/busycount.h"
#include "foundation/rdlutils.h"
#include "pages/expert.h"
#include "pages/scnprpg.h"
#include "qvxscan/imagetypes.h"
#include "qvxscan/messages.h"
#include "resources/resource.h"
#include "views/scnimg.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CXorView, CView)

BEGIN_MESSAGE_MAP(CXorView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_CHAR()
    ON_WM_GETDLGCODE()
    ON_WM_HELPINFO()
    ON_WM_CONTEXTMENU()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

void XorLine(CDC* pDC, POINT from, POINT to)
{
    if (!pDC)
        return;
    // XOR with a white pen inverts the pixels, so the same line drawn twice leaves the picture as
    // it was. CXorAxis relies on this to remove its outline.
    const int oldRop = pDC->SetROP2(R2_XORPEN);
    HGDIOBJ oldPen = ::SelectObject(pDC->m_hDC, ::GetStockObject(WHITE_PEN));
    HGDIOBJ oldBrush = ::SelectObject(pDC->m_hDC, ::GetStockObject(NULL_BRUSH));
    pDC->MoveTo(from.x, from.y);
    pDC->LineTo(to.x, to.y);
    ::SelectObject(pDC->m_hDC, oldBrush);
    ::SelectObject(pDC->m_hDC, oldPen);
    pDC->SetROP2(oldRop);
}

CXorView::CXorView()
{
    m_Tracker.m_nStyle = kCropTrackerStyle;
    m_hCursor = ::LoadCursorA(GetResourceInstance(), MAKEINTRESOURCEA(IDC_CURSOR_PAN));
}

CXorView::~CXorView()
{
    DiscardSavedRegion();
    FreeDisplayDIB();
}

// ---- Window ----

BOOL CXorView::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                      UINT nID, CCreateContext* pContext)
{
    if (!CView::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext))
        return FALSE;
    // FromHandlePermanent finds only window objects that the program itself attached, so the cast
    // never sees a temporary wrapper. A parent that is not a holder is simply not told.
    if (auto* holder = dynamic_cast<CXorViewHolder*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd))))
        holder->SetXorView(this);
    return TRUE;
}

BOOL CXorView::PreCreateWindow(CREATESTRUCT& cs)
{
    // A class name given by the caller is kept; the view registers its own class only when there
    // is none.
    if (cs.lpszClass == nullptr)
        cs.lpszClass =
            AfxRegisterWndClass(CS_DBLCLKS | CS_SAVEBITS | CS_BYTEALIGNWINDOW, ::LoadCursor(nullptr, IDC_ARROW),
                                reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    return CView::PreCreateWindow(cs);
}

int CXorView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    ModifyStyle(0, WS_CLIPSIBLINGS);
    return 0;
}

void CXorView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    InitialLayout();
    // Moving the cursor to where it is makes Windows ask for its shape again.
    POINT cursor{};
    if (::GetCursorPos(&cursor))
        ::SetCursorPos(cursor.x, cursor.y);
    // From here on InitialLayout returns at once, until SetImage clears the flag.
    m_bLayoutDone = TRUE;
}

void CXorView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    // Covers a drawing that arrives before the first layout, when the scales and sizes are not set
    // yet.
    if (!m_bLayoutDone)
        InitialLayout();
    CView::OnPrepareDC(pDC, pInfo);
}

void CXorView::OnDraw(CDC*) {}

void CXorView::OnSize(UINT nType, int cx, int cy)
{
    // A size message that arrives while the base class still handles the previous one is dropped.
    // The extents are computed once, after the base class is done.
    if (m_bInSize)
        return;
    m_bInSize = TRUE;
    CView::OnSize(nType, cx, cy);
    m_bInSize = FALSE;
    RecalcExtents();
    m_LastSize = CSize(cx, cy);
}

void CXorView::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The rendering methods hold this count while they work, so mouse input that arrives meanwhile
    // is ignored and cannot change the zoom or the centre under them.
    if (m_BusyCount > 0)
        return;
    if (m_ToolFlags & XVT_ZOOM_PAN)
    {
        SetFocus();
        SetCapture();
        // Panning makes sense only when the image exceeds the visible part in at least one
        // direction.
        m_bPanning = m_VisibleSize.cx < m_ImageWidth || m_VisibleSize.cy < m_ImageHeight;
        if (m_bPanning)
            m_LastMouse = point;
    }
    CView::OnLButtonDown(nFlags, point);
}

void CXorView::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_BusyCount > 0)
        return;
    if (m_bPanning && (m_ToolFlags & XVT_ZOOM_PAN))
    {
        m_bMoved = TRUE;
        Pan(point.x, point.y);
    }
    CView::OnMouseMove(nFlags, point);
}

void CXorView::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_BusyCount > 0)
        return;
    if (m_ToolFlags & XVT_ZOOM_PAN)
    {
        ::ReleaseCapture();
        if (!m_bMoved)
            ZoomIn(point.x, point.y);
    }
    CView::OnLButtonUp(nFlags, point);
}

void CXorView::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (m_BusyCount > 0)
        return;
    SetFocus();
    if (m_ToolFlags & XVT_ZOOM_PAN)
        ZoomOut(point.x, point.y);
    CView::OnRButtonDown(nFlags, point);
}

void CXorView::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // The pan key is held, not typed.
    if (nChar == static_cast<UINT>(GetPanKey()))
        return;
    CView::OnChar(nChar, nRepCnt, nFlags);
}

UINT CXorView::OnGetDlgCode()
{
    // In a dialog this also brings Tab, Enter and the arrow keys to the view, which the dialog
    // would otherwise use to move between controls.
    return DLGC_WANTALLKEYS;
}

BOOL CXorView::OnHelpInfo(HELPINFO*)
{
    return FALSE;
}

// The message ends here and does not go on to the parent; the right button already zooms out.
void CXorView::OnContextMenu(CWnd*, CPoint) {}

BOOL CXorView::OnEraseBkgnd(CDC* pDC)
{
    POINT destOrigin{};
    SIZE destSize{};
    POINT srcOrigin{};
    SIZE srcSize{};
    GetDrawRects(&destOrigin, &destSize, &srcOrigin, &srcSize);
    CRect client;
    GetClientRect(&client);
    const int saved = pDC->SaveDC();
    // The picture covers its rectangle: erasing it first would make it flicker.
    const bool drawn = (m_hDib || m_pDisplayImage) && !m_bDrawingDisabled;
    // Where GetDrawRects gives the empty rectangles of the base class, nothing is excluded and the
    // whole client area is filled.
    if (drawn && destSize.cx > 0 && destSize.cy > 0)
        pDC->ExcludeClipRect(destOrigin.x, destOrigin.y, destOrigin.x + destSize.cx, destOrigin.y + destSize.cy);
    ::FillRect(pDC->m_hDC, &client, ::GetSysColorBrush(COLOR_WINDOW));
    pDC->RestoreDC(saved);
    return TRUE;
}

// ---- Coordinate maps ----

ZoomMapping CXorView::Mapping() const
{
    // The image centre is the image point shown at the view centre. The scale counts image pixels
    // per view pixel, so 2 shows the image at half size.
    return ZoomMapping{m_ScaleX, m_ScaleY, m_ViewCentre, m_ImageCentre};
}

namespace
{
using MapFunction = void (*)(const ZoomMapping&, double, double, double&, double&);
using PointMap = POINT (*)(const ZoomMapping&, int, int);

// Either result pointer may be null when the caller needs only one coordinate.
void MapToOptional(MapFunction map, const ZoomMapping& mapping, double x, double y, double* outX, double* outY)
{
    double mappedX = 0;
    double mappedY = 0;
    map(mapping, x, y, mappedX, mappedY);
    if (outX)
        *outX = mappedX;
    if (outY)
        *outY = mappedY;
}

// The exact values go to the doubles, the truncated point replaces p.
void MapInPlace(MapFunction map, PointMap truncated, const ZoomMapping& mapping, POINT* p, double* outX, double* outY)
{
    if (!p)
        return;
    // The exact values must be computed first, because the next line overwrites the point they
    // come from.
    MapToOptional(map, mapping, p->x, p->y, outX, outY);
    *p = truncated(mapping, p->x, p->y);
}

// Two opposite corners are enough for an upright rectangle. Normalizing puts the edges in order
// when a drag has crossed them.
CRect NormalizedDiagonal(const POINT quad[4])
{
    CRect rect(quad[0].x, quad[0].y, quad[2].x, quad[2].y);
    rect.NormalizeRect();
    return rect;
}
} // namespace

void CXorView::ImageToViewF(double x, double y, double* vx, double* vy)
{
    MapToOptional(MapImageToView, Mapping(), x, y, vx, vy);
}

void CXorView::ImageToView(int x, int y, POINT* out)
{
    // Rounds to the nearest pixel, while the in-place version truncates. A mapped value of 10.7
    // gives 11 here and 10 there, so the two are not interchangeable.
    if (out)
        *out = MapImageToViewRounded(Mapping(), x, y);
}

void CXorView::ImageToViewInPlace(POINT* p, double* vx, double* vy)
{
    MapInPlace(MapImageToView, MapImageToViewTruncated, Mapping(), p, vx, vy);
}

void CXorView::ImageRectToView(int left, int top, int right, int bottom, RECT* out)
{
    if (!out)
        return;
    POINT quad[4];
    MakeQuad(quad, left, top, right, bottom);
    for (POINT& corner : quad)
        ImageToViewInPlace(&corner, nullptr, nullptr);
    *out = NormalizedDiagonal(quad);
}

void CXorView::ViewToImageF(double x, double y, double* ix, double* iy)
{
    MapToOptional(MapViewToImage, Mapping(), x, y, ix, iy);
}

void CXorView::ViewToImage(int x, int y, POINT* out)
{
    if (out)
        *out = MapViewToImageRounded(Mapping(), x, y);
}

void CXorView::ViewToImageInPlace(POINT* p, double* ix, double* iy)
{
    MapInPlace(MapViewToImage, MapViewToImageTruncated, Mapping(), p, ix, iy);
}

void CXorView::ViewRectToImage(int left, int top, int right, int bottom, RECT* out)
{
    if (!out)
        return;
    POINT quad[4];
    MakeQuad(quad, left, top, right, bottom);
    for (POINT& corner : quad)
        ViewToImageInPlace(&corner, nullptr, nullptr);
    // Corrects the corners while they are in image pixels. The result thus depends on
    // m_Tracker.m_Handle: with an edge or corner handle set, the edges it does not move come from
    // the tracker's last rectangle, whatever rectangle was passed in. With XTH_NOTHING or the
    // middle it is a plain mapping.
    m_Tracker.FixUnmovedEdges(quad);
    *out = NormalizedDiagonal(quad);
}

void CXorView::MakeQuad(POINT quad[4], int left, int top, int right, int bottom)
{
    quad[0] = POINT{left, top};
    quad[1] = POINT{right, top};
    quad[2] = POINT{right, bottom};
    quad[3] = POINT{left, bottom};
}

// The base class shows nothing. GetVisibleRegion takes the empty source as a sign that there is
// nothing to render, so a view that shows a picture has to override this. Each pointer may be
// null.
void CXorView::GetDrawRects(POINT* destOrigin, SIZE* destSize, POINT* srcOrigin, SIZE* srcSize)
{
    if (destOrigin)
        *destOrigin = POINT{0, 0};
    if (destSize)
        *destSize = SIZE{0, 0};
    if (srcOrigin)
        *srcOrigin = POINT{0, 0};
    if (srcSize)
        *srcSize = SIZE{0, 0};
}

void CXorView::GetHostDrawRects(POINT* destOrigin, SIZE* destSize, POINT* srcOrigin, SIZE* srcSize)
{
    // The qualified name bypasses an override, so this version gives zeros even in a class that
    // overrides GetDrawRects.
    CXorView::GetDrawRects(destOrigin, destSize, srcOrigin, srcSize);
}

// ---- Zoom and pan ----

POINT CXorView::ZoomPointToImage(int x, int y)
{
    POINT point{};
    ViewToImage(x, y, &point);
    return point;
}

void CXorView::ShowZoomCaption()
{
    if (!m_hWnd)
        return;
    // A scale of 2 is shown as 50 percent and 0.5 as 200 percent. The test keeps a scale of 0 from
    // being divided by.
    if (auto* holder = dynamic_cast<CXorViewHolder*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd))))
        holder->ShowZoomPercent(m_ScaleX > 0 ? 100.0 / m_ScaleX : 0.0);
}

BOOL CXorView::ZoomIn(int x, int y)
{
    return ZoomStep(x, y, true);
}

BOOL CXorView::ZoomOut(int x, int y)
{
    return ZoomStep(x, y, false);
}

BOOL CXorView::ZoomStep(int x, int y, bool zoomIn)
{
    // The step works on copies, so a refused step leaves the view exactly as it was.
    double scaleX = m_ScaleX;
    double scaleY = m_ScaleY;
    if (!StepZoomScales(scaleX, scaleY, zoomIn))
        return FALSE;
    // The clicked point becomes the new centre. It has to be mapped before the new scales are
    // stored, because the mapping reads the members.
    m_ImageCentre = ZoomPointToImage(x, y);
    m_ScaleX = scaleX;
    m_ScaleY = scaleY;
    ShowZoomCaption();
    // RefreshPreview clamps the centre with this size, so it must already match the new scale.
    m_VisibleSize = CSize(VisibleExtent(m_ClientSize.cx, m_ScaleX), VisibleExtent(m_ClientSize.cy, m_ScaleY));
    OnViewChanged();
    RefreshPreview();
    return TRUE;
}

// Depends on m_VisibleSize and the image size being current. Callers that change the scale update
// the visible size before they come here.
void CXorView::ClampCentre()
{
    m_ImageCentre.x = ClampCentreAxis(m_ImageCentre.x, m_ImageWidth, m_VisibleSize.cx);
    m_ImageCentre.y = ClampCentreAxis(m_ImageCentre.y, m_ImageHeight, m_VisibleSize.cy);
}

void CXorView::Pan(int x, int y)
{
    const int dx = PanDelta(m_LastMouse.x, x, m_ScaleX);
    const int dy = PanDelta(m_LastMouse.y, y, m_ScaleY);
    // Returning without moving m_LastMouse lets small mouse moves add up until they make a whole
    // image pixel. When zoomed in, a slow drag would otherwise have no effect.
    if (dx == 0 && dy == 0)
        return;
    m_ImageCentre.x += dx;
    m_ImageCentre.y += dy;
    ClampCentre();
    // The anchor follows the mouse even when the clamp held the image back, so a drag that turns
    // round at the edge works at once.
    m_LastMouse = CPoint(x, y);
    RenderVisibleRegion();
}

BOOL CXorView::IsPanKeyDown()
{
    // The top bit of the key state says that the key is down; the lowest bit is only its toggle
    // state.
    return (::GetKeyState(GetPanKey()) & 0x8000) != 0;
}

short CXorView::GetPanKey()
{
    // The low byte is the virtual-key code in the current keyboard layout. The high byte, which
    // holds the shift state, is dropped.
    return static_cast<short>(LOBYTE(::VkKeyScanA('h')));
}

void CXorView::OnViewChanged() {}

// ---- Rendering ----

bool CXorView::GetVisibleRegion(CRect& region)
{
    POINT destOrigin{};
    SIZE destSize{};
    POINT srcOrigin{};
    SIZE srcSize{};
    GetDrawRects(&destOrigin, &destSize, &srcOrigin, &srcSize);
    // An empty source makes the callers skip the rendering.
    if (srcSize.cx <= 0 || srcSize.cy <= 0)
        return false;
    region = HostRegionOf(srcOrigin, srcSize);
    return true;
}

void CXorView::RenderPreview(CScanPropertyPage* page, BOOL before)
{
    BusyCountHold busy(m_BusyCount);
    CRect region;
    CScanController* controller = CScanController::Get();
    if (!GetVisibleRegion(region) || !QVX_CHECK(controller))
        return;
    const int type = controller->GetImageTypeForOutputColor();
    // The old picture is released before the new one is requested, so that both need not fit into
    // memory at once.
    m_pDisplayImage.reset();
    // Null when the host has no memory for it: the pane then stays blank until the next rendering.
    m_pDisplayImage = before ? controller->ApplyPage(region, type, page) : controller->ReapplyPage(region, type, page);
    Refresh(TRUE);
}

// Renders without a page for panning. RDW_UPDATENOW paints before the call returns, so the picture
// keeps up with the mouse. Unlike RenderPreview it does not go through Refresh, so the
// notification window is not sent a new zoom state. The window is redrawn even when nothing could
// be rendered.
void CXorView::RenderVisibleRegion()
{
    BusyCountHold busy(m_BusyCount);
    CRect region;
    CScanController* controller = CScanController::Get();
    if (GetVisibleRegion(region) && controller)
    {
        m_pDisplayImage.reset();
        // Null when the host has no memory for it, as above.
        m_pDisplayImage = controller->ApplyPage(region, controller->GetImageTypeForOutputColor(), nullptr);
    }
    if (m_hWnd)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CXorView::RefreshPreview()
{
    // The part to render is found from the centre, so the centre has to be valid before
    // RenderPreview asks for it.
    ClampCentre();
    RenderPreview(m_pPage, m_bBeforeImage);
    if (m_pPage && ::IsWindow(m_pPage->GetSafeHwnd()))
        m_pPage->UpdateData(TRUE);
}

// The view holds a plain pointer while the record owns the image. Just the addresses are compared,
// so m_pImage is not read here and the test also works after the record has changed its image.
bool CXorView::IsRecordImage()
{
    CScanController* controller = CScanController::Get();
    CScanExpert* record = controller ? controller->GetExpert(-1) : nullptr;
    return m_pImage && record && record->m_pImage.get() == m_pImage;
}

namespace
{
// Copies the patch into the image at (x, row counted from the bottom), at the patch's own size.
bool PastePatch(_rimage& image, _rimage& patch, CPoint origin)
{
    // The source and target sizes are the same, so the pixels are copied without scaling. The
    // result is false without a context or when the copy fails.
    ContextPtr context = CreateContext();
    return context && ScanLib::StretchImageRect(context.get(), &image, origin.x, origin.y, patch.width, patch.height, 0,
                                                &patch, 0, 0, patch.width, patch.height, 0, STRETCH_COPY);
}
} // namespace

// Previews the effect inside the crop rectangle. When the effect goes into the image itself, the
// pixels it covers are first kept in m_pSavedRegion, and a later call with apply off puts them
// back through RestoreSavedRegion. Otherwise only the display image changes.
void CXorView::RenderPreviewKeepingOriginal(BOOL apply)
{
    BusyCountHold busy(m_BusyCount);
    CRect region;
    CScanController* controller = CScanController::Get();
    if (!GetVisibleRegion(region) || !controller)
        return;
    CScanExpert* record = controller->GetExpert(-1);
    if (!record)
        return;
    // The effects go into the scanned preview itself only in quick one-page mode with our own interface,
    // and only while the view still shows the record's preview.
    const bool inImage = controller->m_WizardMode == 0 && controller->m_UIState == 0 && IsRecordImage();
    const CRect crop = m_Tracker.m_rect;
    const int type = controller->GetImageTypeForOutputColor();
    // After the first preview the crop area of the image already carries the effect. The working
    // copy then comes from the saved region, so that repeated previews do not put one effect on
    // top of another.
    if (inImage)
    {
        // Each of the working image, the saved region and the display image is an image of its own.
        ImagePtr working = m_pSavedRegion ? CopyImage(m_pSavedRegion.get()) : CopyImageRect(m_pImage, crop);
        if (working)
        {
            // Only the first preview saves the pixels; a later one would save pixels that were
            // already changed.
            if (apply && !m_pSavedRegion)
            {
                m_pSavedRegion = CopyImage(working.get());
                // Rows are counted from the bottom here: with an image height of 1000 and a crop
                // bottom of 700 the patch starts at row 300.
                m_SavedOrigin = CPoint(crop.left, m_ImageHeight - crop.bottom);
            }
            // The record takes ownership, and the pointer is empty afterwards. This comes before
            // ApplyPageWithCrop is called below.
            record->m_pWorking = std::move(working);
        }
    }
    if (apply)
    {
        m_pDisplayImage.reset();
        // Null when the host has no memory for it, as above; the scanned pixels stay as they are then.
        m_pDisplayImage = controller->ApplyPageWithCrop(region, type, TRUE);
        // Nothing is pasted unless the old pixels were kept, because the image could not be
        // restored otherwise.
        if (inImage && m_pDisplayImage && m_pSavedRegion)
        {
            PastePatch(*m_pImage, *m_pDisplayImage, m_SavedOrigin);
            // The pointer stays the same but the pixels have changed, so the display bitmap has to
            // be built again. FALSE keeps the zoom and the position.
            ReplaceImage(m_pImage, FALSE);
        }
    }
    else if (m_pSavedRegion)
        RestoreSavedRegion();
    else
    {
        m_pDisplayImage.reset();
        m_pDisplayImage = controller->ApplyPageWithCrop(region, type, FALSE); // null as above
    }
    Refresh(TRUE);
}

void CXorView::RestoreSavedRegion()
{
    if (!m_pSavedRegion)
        return;
    CScanController* controller = CScanController::Get();
    // Without a record the saved pixels are kept, so a later call can still put them back.
    if (!controller || !controller->GetExpert(-1))
        return;
    // An image that the record no longer holds is not the view's to write into.
    if (IsRecordImage())
    {
        PastePatch(*m_pImage, *m_pSavedRegion, m_SavedOrigin);
        ReplaceImage(m_pImage, FALSE);
        Refresh(TRUE);
    }
    // Dropped even when nothing was pasted, because pixels saved from a replaced image have no
    // place to return to.
    m_pSavedRegion.reset();
}

// Gives up the saved pixels without writing them back, so an effect already pasted stays in the
// image.
void CXorView::DiscardSavedRegion()
{
    m_pSavedRegion.reset();
}

void CXorView::Refresh(BOOL erase)
{
    BusyCountHold busy(m_BusyCount);
    ClampCentre();
    if (m_hWnd)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | (erase ? RDW_ERASE : RDW_NOERASE));
    // The notification window may have been destroyed before the view, so the handle is checked as
    // well as the pointer.
    if (m_pNotifyWnd && ::IsWindow(m_pNotifyWnd->GetSafeHwnd()))
    {
        // The message carries the address of a member, which the next Refresh or GetZoomState
        // overwrites. A receiver that needs the values later must copy them.
        m_ZoomState = ZoomState{m_ScaleX, m_ImageCentre.x, m_ImageCentre.y, 1, 0};
        m_pNotifyWnd->SendMessage(g_msgUpdateZoom, 0, reinterpret_cast<LPARAM>(&m_ZoomState));
    }
}

ZoomState* CXorView::GetZoomState()
{
    // Fills the same member that Refresh sends. The view keeps ownership of what the pointer
    // refers to.
    m_ZoomState = ZoomState{m_ScaleX, m_ImageCentre.x, m_ImageCentre.y, 0, 0};
    return &m_ZoomState;
}

void CXorView::SetZoomState(const ZoomState* state)
{
    if (!state)
        return;
    // One scale serves both directions, so a state taken over from another view always gives
    // square pixels.
    m_ScaleX = state->scale;
    m_ScaleY = state->scale;
    // Computed before the clamp, which needs the visible size at the new scale.
    m_VisibleSize = CSize(VisibleExtent(m_ClientSize.cx, m_ScaleX), VisibleExtent(m_ClientSize.cy, m_ScaleY));
    m_ImageCentre = CPoint(state->centerX, state->centerY);
    ClampCentre();
    ShowZoomCaption();
    // Without a new rendering the existing picture is merely drawn again.
    if (state->rerender)
        RenderPreview(m_pPage, m_bBeforeImage);
    else if (m_hWnd)
        Invalidate(FALSE);
}

// ---- Display bitmap and drawing ----

HGLOBAL CXorView::BuildDisplayDIB(_rimage* image)
{
    // The old bitmap and palette go first, so after a failure there is no bitmap at all and
    // DrawDIB draws nothing, rather than showing an outdated picture.
    FreeDisplayDIB();
    CScanController* controller = CScanController::Get();
    if (!image || !controller || !controller->m_pHostDisplay)
        return nullptr;
    const int displayBits = controller->m_pHostDisplay->bitsPerPixel;
    // Displays with 4 or 8 bits per pixel show colours through a palette, so every image is
    // brought to a paletted type for them. On others IMAGE_RGB32 and IMAGE_COLOR24 become
    // IMAGE_RGB24 and the remaining types stay as they are.
    const bool paletteDisplay = displayBits == 8 || displayBits == 4;
    int exportType = image->type;
    if (image->type == IMAGE_RGB32 || image->type == IMAGE_COLOR24)
        exportType = paletteDisplay ? IMAGE_PALETTED : IMAGE_RGB24;
    else if (paletteDisplay && image->type != IMAGE_PALETTED)
        exportType = IMAGE_PALETTED;
    ImagePtr converted;
    // Points either to the caller's image or to the converted one. The converted image is owned by
    // the local pointer above, which must live until the bitmap has been made from it.
    _rimage* source = image;
    if (exportType != image->type)
    {
        converted = ConvertForDisplay(image, exportType);
        if (!converted)
            return nullptr;
        m_bDisplayConverted = TRUE;
        source = converted.get();
    }
    m_hDib = ImageToPackedDib(source);
    if (!m_hDib)
        return nullptr;
    if (const auto* header = static_cast<const BITMAPINFOHEADER*>(::GlobalLock(m_hDib)))
    {
        int entries = 0;
        m_hPalette = CreatePaletteFromDib(header, &entries);
        ::GlobalUnlock(m_hDib);
    }
    // When the bitmap itself yields no palette, the colours of the original image are tried.
    if (!m_hPalette && image->palette)
        m_hPalette = CreatePaletteFromImage(image);
    // The handle still belongs to the view, which frees it in FreeDisplayDIB. The caller must not
    // free it.
    return m_hDib;
}

// Setting both handles to null makes a repeated call harmless; the destructor and each new build
// come through here.
void CXorView::FreeDisplayDIB()
{
    if (m_hDib)
        ::GlobalFree(m_hDib);
    m_hDib = nullptr;
    if (m_hPalette)
        ::DeleteObject(m_hPalette);
    m_hPalette = nullptr;
}

void CXorView::DrawDIB(CDC* pDC)
{
    if (!m_hDib || !pDC || !pDC->m_hDC || m_bDrawingDisabled)
        return;
    POINT destOrigin{};
    SIZE destSize{};
    POINT srcOrigin{};
    SIZE srcSize{};
    GetDrawRects(&destOrigin, &destSize, &srcOrigin, &srcSize);
    auto* header = static_cast<BITMAPINFOHEADER*>(::GlobalLock(m_hDib));
    if (!header)
        return;
    // In a packed bitmap the pixels follow the header and the colour table, which has 4 bytes per
    // entry. With a header of 40 bytes and 256 colours they start at byte 1064.
    const BYTE* bits = reinterpret_cast<const BYTE*>(header) + header->biSize + 4 * GetDibColorCount(header);
    // Shrinking drops rows and columns instead of merging them, which would spoil the colours.
    pDC->SetStretchBltMode(COLORONCOLOR);
    HPALETTE oldPalette = nullptr;
    if (m_hPalette)
    {
        // The palette must be selected and realized before the bitmap is drawn, and the old one is
        // put back afterwards so that the device context does not keep a palette the view may
        // delete.
        oldPalette = ::SelectPalette(pDC->m_hDC, m_hPalette, FALSE);
        ::RealizePalette(pDC->m_hDC);
    }
    ClipSourceToImage(srcOrigin, srcSize, m_ImageWidth, m_ImageHeight);
    ::StretchDIBits(pDC->m_hDC, destOrigin.x, destOrigin.y, destSize.cx, destSize.cy, srcOrigin.x, srcOrigin.y,
                    srcSize.cx, srcSize.cy, bits, reinterpret_cast<const BITMAPINFO*>(header), DIB_RGB_COLORS, SRCCOPY);
    if (oldPalette)
        ::SelectPalette(pDC->m_hDC, oldPalette, FALSE);
    ::GlobalUnlock(m_hDib);
}

void CXorView::DrawViaHost(CDC* pDC)
{
    CScanController* controller = CScanController::Get();
    if (!controller)
        return;
    // Owns a display context made just for this drawing and releases it on return. The host's own
    // display is only borrowed and must not end up in here.
    DisplayPtr made;
    ScanLibDisplay* display = controller->m_pHostDisplay;
    if (!display)
    {
        made.reset(ScanLib::CreateDisplayContext());
        display = made.get();
    }
    if (!display || !pDC || !pDC->m_hDC)
        return;
    ScanLib::SetDisplayMode(display, 2);
    if (controller->m_pHostApp)
    {
        ScanLib::PrepareDisplay(controller->m_pHostApp, 1);
        ScanLib::AttachDisplayDC(controller->m_pHostApp, pDC->m_hDC);
        ScanLib::SyncDisplayDC(controller->m_pHostApp, pDC->m_hDC);
    }
    // The display and the host's device context are set up even when there is no picture to draw.
    if (!m_pDisplayImage)
        return;
    POINT destOrigin{};
    SIZE destSize{};
    POINT srcOrigin{};
    SIZE srcSize{};
    GetDrawRects(&destOrigin, &destSize, &srcOrigin, &srcSize);
    ScanLibRect source{};
    // These are the indices of the last pixels, not sizes, and the larger row comes first: an
    // image of 200 by 100 gives 0, 99, 199, 0.
    ScanLib::SetImageRect(&source, 0, m_pDisplayImage->height - 1, m_pDisplayImage->width - 1, 0);
    ScanLibRect destination{};
    ScanLib::SetDeviceRect(&destination, destOrigin.x, destOrigin.y, destOrigin.x + destSize.cx,
                           destOrigin.y + destSize.cy);
    ScanLib::DrawImage(display, pDC->m_hDC, m_pDisplayImage.get(), &destination, &source);
}

// ---- Image, tools, crop rectangle and layout ----

void CXorView::ReadImageExtent()
{
    _rimage* image = m_pImage;
    // Without an image of its own the view takes the size of the record's working image. With
    // neither, the size is 0 by 0.
    if (!image)
    {
        CScanController* controller = CScanController::Get();
        CScanExpert* record = controller ? controller->GetExpert(-1) : nullptr;
        image = record ? record->m_pWorking.get() : nullptr;
    }
    m_ImageWidth = image ? image->width : 0;
    m_ImageHeight = image ? image->height : 0;
}

void CXorView::SetImage(_rimage* image, CWnd* notify, int toolFlags, BOOL redraw)
{
    if (!image)
        return;
    // Pixels kept from another image must never be pasted into this one.
    DiscardSavedRegion();
    // The view stores only the pointer and never frees the image, so the image must live as long
    // as the view uses it.
    m_pImage = image;
    m_pNotifyWnd = notify;
    // 0 means that the current tools are kept.
    if (toolFlags != 0)
        m_ToolFlags = toolFlags;
    // InitialLayout does nothing while this flag is set, and the new image's size and display
    // bitmap would then never be read or built.
    m_bLayoutDone = FALSE;
    InitialLayout();
    // InitialLayout centres the image; this moves its top-left corner to that of the view.
    ResetView();
    if (redraw && m_hWnd)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

// Unlike SetImage this keeps the saved region, the tools and the scale.
// RenderPreviewKeepingOriginal and RestoreSavedRegion depend on that when they pass in the image
// they have just changed.
void CXorView::ReplaceImage(_rimage* image, BOOL refit)
{
    if (!image)
        return;
    m_pImage = image;
    ReadImageExtent();
    BuildDisplayDIB(image);
    if (refit)
        ResetView();
    if (m_hWnd)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

void CXorView::ChangeToolFlags(int bits, BOOL set, BOOL redraw)
{
    // Goes through SetToolFlags so that the redraw of the axis and the reset of the band apply
    // here too.
    SetToolFlags(set ? (m_ToolFlags | bits) : (m_ToolFlags & ~bits), redraw);
}

void CXorView::SetToolFlags(int flags, BOOL redraw)
{
    if (flags == m_ToolFlags)
        return;
    // XOR leaves the bits that differ, so this is true only when the axis is being switched on or
    // off and has to appear or vanish.
    const bool axisChanged = ((flags ^ m_ToolFlags) & XVT_DESKEW_AXIS) != 0;
    m_ToolFlags = flags;
    if (axisChanged && redraw && m_hWnd)
    {
        Invalidate(FALSE);
        UpdateWindow();
    }
    // A band left from an earlier use must not show up when drawing begins, so both of its points
    // go back to the origin.
    if (flags & XVT_REDEYE_DRAW)
    {
        m_BandAnchor = CPoint(0, 0);
        m_BandPoint = CPoint(0, 0);
    }
}

void CXorView::SetCropRect(int left, int top, int right, int bottom)
{
    m_Tracker.m_nHandleSize = 8;
    m_Tracker.m_nStyle = kCropTrackerStyle;
    // The bounds must be set first: with bounds from 0 to 800, edges at -5 and 900 become 0 and
    // 800, but with the tracker's initial empty bounds a right edge of 900 would become 0.
    const CRect& bounds = m_Tracker.m_Bounds;
    m_Tracker.m_rect =
        CRect(std::max(left, static_cast<int>(bounds.left)), std::max(top, static_cast<int>(bounds.top)),
              std::min(right, static_cast<int>(bounds.right)), std::min(bottom, static_cast<int>(bounds.bottom)));
}

// The result points to an array inside the view, which the next call overwrites. The values are
// image pixels.
double* CXorView::GetCropRectF()
{
    const CRect& rect = m_Tracker.m_rect;
    m_CropRectF[0] = rect.left;
    m_CropRectF[1] = rect.top;
    m_CropRectF[2] = rect.right;
    m_CropRectF[3] = rect.bottom;
    m_CropRectF[4] = 0;
    return m_CropRectF;
}

namespace
{
// Gives 0 by 0 without a window, so that an image can be set before the window is created.
CSize ClientSizeOf(CWnd& wnd)
{
    CRect client(0, 0, 0, 0);
    if (wnd.m_hWnd)
        wnd.GetClientRect(&client);
    return CSize(client.Width(), client.Height());
}
} // namespace

void CXorView::RecalcExtents()
{
    m_ClientSize = ClientSizeOf(*this);
    // The scale and the image centre are left alone, so after a resize the same image point stays
    // in the middle.
    m_ViewCentre = CPoint(m_ClientSize.cx >> 1, m_ClientSize.cy >> 1);
    m_VisibleSize = CSize(VisibleExtent(m_ClientSize.cx, m_ScaleX), VisibleExtent(m_ClientSize.cy, m_ScaleY));
}

void CXorView::ResetView()
{
    RecalcExtents();
    // The image's top-left corner at the view's top-left corner.
    m_ImageCentre = CPoint(m_VisibleSize.cx >> 1, m_VisibleSize.cy >> 1);
    if (m_hWnd)
        Invalidate(FALSE);
}

void CXorView::InitialLayout()
{
    if (m_bLayoutDone)
        return;
    m_ClientSize = ClientSizeOf(*this);
    // At the scale of 1 set below, one view pixel shows one image pixel, so the visible part is as
    // large as the client area.
    m_VisibleSize = m_ClientSize;
    m_ViewCentre = CPoint(m_ClientSize.cx >> 1, m_ClientSize.cy >> 1);
    m_ScaleX = 1.0;
    m_ScaleY = 1.0;
    // The centre on the next line is half of the size read here.
    ReadImageExtent();
    m_ImageCentre = CPoint(m_ImageWidth >> 1, m_ImageHeight >> 1);
    ShowZoomCaption();
    if (m_pImage)
        BuildDisplayDIB(m_pImage);
    m_bLayoutDone = TRUE;
}
