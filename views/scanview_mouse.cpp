// CScanView: the mouse, keyboard and cursor of the scanner-bed preview: the axis and crop drags, the
// clicks between page mode and actual size, panning, the crosshair and the notices from the tracker.
#include "pages/controls/pushbtn.h"
#include "qvxscan/messages.h"
#include "views/scanview.h"

BEGIN_MESSAGE_MAP(CScanView, CXorView)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_RBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_SETCURSOR()
    ON_WM_CONTEXTMENU()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_PUSHBUTTONSTATE, OnPushButtonState)
    ON_REGISTERED_MESSAGE(g_msgUpdateCrop, OnUpdateCrop)
    ON_REGISTERED_MESSAGE(g_msgRectChanged, OnRectChanged)
    ON_REGISTERED_MESSAGE(g_msgUpdateAngle, OnUpdateAngle)
END_MESSAGE_MAP()

int CScanView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return CXorView::OnCreate(lpCreateStruct);
}

bool CScanView::TrackCrop(CPoint point)
{
    bool panKey = false;
    if (m_VisibleSize.cx < m_ImageExtent.cx || m_VisibleSize.cy < m_ImageExtent.cy)
    {
        m_bPanning = TRUE;
        m_LastMouse = point;
        panKey = IsPanKeyDown() != FALSE;
    }
    CXorTracker drag = MakeViewTracker();
    m_Tracker.m_ViewBounds = drag.m_ViewBounds;
    m_Tracker.m_Handle = drag.HitTest(point);
    // With the pan key held the press pans, even over the rectangle.
    if (m_Tracker.m_Handle < 0 || panKey)
        return false;
    m_bPanning = m_bMoved = FALSE;
    // The edges the user does not drag are taken back from here, exactly.
    m_Tracker.m_LastRect = m_Tracker.m_rect;
    m_pDragTracker = &drag;
    const BOOL changed = drag.Track(this, point, FALSE, nullptr);
    m_pDragTracker = nullptr;
    if (changed)
    {
        RestoreSavedRegion();
        CRect image;
        ViewRectToImage(drag.m_rect.left, drag.m_rect.top, drag.m_rect.right, drag.m_rect.bottom, &image);
        m_Tracker.m_rect = image;
        // The page reads the view's own rectangle when it is told of a crop: tell it once more now that
        // the view holds the dragged one.
        if (m_pNotifyWnd && HasScanRecord())
            NotifyCrop(m_Tracker.m_rect);
        if (m_bCropChanged)
        {
            Invalidate(FALSE);
            UpdateWindow();
        }
    }
    else if (m_bCropChanged && m_pNotifyWnd && HasScanRecord())
    {
        // A drag that was cancelled, or came back to where it began: the page has heard of rectangles on
        // the way and must get the one that stays. It is no click, so it does not zoom.
        NotifyCrop(m_Tracker.m_rect);
    }
    else if (!m_bCropChanged)
    {
        if (m_bPageMode)
            ZoomToActualSize(point.x, point.y);
        UpdateRulers();
    }
    m_bCropChanged = FALSE;
    return true;
}

void CScanView::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_BusyCount > 0)
        return;
    // The ruler corner's button holds the mouse while the crosshair shows.
    if (m_bCornerButton)
    {
        CView::OnLButtonDown(nFlags, point);
        return;
    }
    if (m_pImage && (m_ToolFlags & XVT_DESKEW_AXIS))
    {
        CXorAxis axis = MakeViewAxis();
        const int hit = axis.HitTest(point.x, point.y);
        if (hit != XAH_NOTHING)
        {
            CXorAxis before = axis;
            axis.Track(hit, this, point.x, point.y);
            if (!axis.IsSameAs(&before))
                StoreViewAxis(axis);
            Invalidate(FALSE);
            UpdateWindow();
            return;
        }
    }
    if (m_pImage && (m_ToolFlags & XVT_CROP_TRACKER) && TrackCrop(point))
        return;
    CXorView::OnLButtonDown(nFlags, point);
}

void CScanView::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_BusyCount > 0)
        return;
    if (m_bCornerButton || (m_ToolFlags & XVT_ZOOM_PAN))
    {
        DrawCrosshair(POINT{0, 0});
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
        if (m_ToolFlags & XVT_ZOOM_PAN)
        {
            if (m_bMoved)
                UpdateRulers();
            else if (!m_bCornerButton)
            {
                if (m_bPageMode && point.x > 0 && point.y > 0)
                    ZoomToActualSize(point.x, point.y);
                UpdateRulers();
            }
        }
        else if (m_bMoved)
            UpdateRulers();
    }
    m_bPanning = m_bMoved = FALSE;
    CView::OnLButtonUp(nFlags, point);
}

void CScanView::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bCornerButton)
    {
        DrawCrosshair(point);
        CView::OnMouseMove(nFlags, point);
        return;
    }
    CXorView::OnMouseMove(nFlags, point);
}

void CScanView::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (m_BusyCount > 0)
        return;
    if ((m_ToolFlags & XVT_ZOOM_PAN) && !m_bMoved && !m_bPageMode)
    {
        ZoomToPage();
        UpdateRulers();
    }
    CView::OnRButtonDown(nFlags, point);
}

bool CScanView::IsMouseOverView()
{
    POINT cursor{};
    return m_hWnd && ::GetCursorPos(&cursor) && ::WindowFromPoint(cursor) == m_hWnd;
}

void CScanView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // The cursor shows the pan at once, without waiting for the mouse to move.
    if (nChar == static_cast<UINT>(GetPanKey()) && IsMouseOverView())
    {
        SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return;
    }
    CView::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CScanView::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == static_cast<UINT>(GetPanKey()) && IsMouseOverView())
    {
        SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return;
    }
    CView::OnKeyUp(nChar, nRepCnt, nFlags);
}

BOOL CScanView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (pWnd && pWnd->m_hWnd == m_hWnd && nHitTest == HTCLIENT && m_pImage)
    {
        if (m_ToolFlags & XVT_DESKEW_AXIS)
        {
            CXorAxis axis = MakeViewAxis();
            if (axis.SetAxisCursor(this, nHitTest))
                return TRUE;
        }
        if (m_ToolFlags & XVT_CROP_TRACKER)
        {
            if (IsPanKeyDown())
            {
                ::SetCursor(m_hCursor);
                return TRUE;
            }
            if (MakeViewTracker().SetCursor(this, nHitTest))
                return TRUE;
        }
        if (m_ToolFlags & XVT_ZOOM_PAN)
        {
            ::SetCursor(m_hCursor);
            return TRUE;
        }
    }
    return CView::OnSetCursor(pWnd, nHitTest, message);
}

void CScanView::OnContextMenu(CWnd*, CPoint) {}

LRESULT CScanView::OnPushButtonState(WPARAM wParam, LPARAM)
{
    m_bCornerButton = static_cast<BOOL>(wParam);
    return 0;
}

LRESULT CScanView::OnUpdateCrop(WPARAM, LPARAM lParam)
{
    const auto* rect = reinterpret_cast<const RECT*>(lParam);
    if (!rect || !m_pNotifyWnd || !HasScanRecord())
        return -1;
    CRect image;
    ViewRectToImage(rect->left, rect->top, rect->right, rect->bottom, &image);
    NotifyCrop(image);
    return 1;
}

LRESULT CScanView::OnRectChanged(WPARAM, LPARAM)
{
    m_bCropChanged = TRUE;
    return 1;
}

LRESULT CScanView::OnUpdateAngle(WPARAM, LPARAM lParam)
{
    if (!m_pNotifyWnd || !lParam)
        return -1;
    double degrees = *reinterpret_cast<const double*>(lParam);
    m_pNotifyWnd->SendMessage(g_msgUpdateAngle, 0, reinterpret_cast<LPARAM>(&degrees));
    return 1;
}
