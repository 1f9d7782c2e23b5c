// CRectTracker: hit testing, cursors, drawing and the mouse loop of a movable, resizable rectangle.
#include <classlib/gdi.h>
#include <classlib/tracker.h>
#include <classlib/wnd.h>

#include <algorithm>
#include <cstdlib>

namespace
{
enum Edge : int
{
    EDGE_NONE,
    EDGE_LEFT,
    EDGE_TOP,
    EDGE_RIGHT,
    EDGE_BOTTOM,
};

// Where each handle sits on the normalised rectangle and what it moves.
struct HandleInfo
{
    Edge xEdge;   // edge the handle's x is taken from
    Edge yEdge;   // edge the handle's y is taken from
    int insetX;   // -1: the handle lies left of xEdge, so that it stays inside
    int insetY;   // -1: above yEdge
    bool centreX; // centred along the width (top and bottom handles)
    bool centreY; // centred along the height (left and right handles)
    int invertX;  // the handle that takes its place when the width is negative
    int invertY;  // when the height is negative
};
constexpr HandleInfo kHandles[8] = {
    {EDGE_LEFT, EDGE_TOP, 0, 0, false, false, 1, 3},       // top-left
    {EDGE_RIGHT, EDGE_TOP, -1, 0, false, false, 0, 2},     // top-right
    {EDGE_RIGHT, EDGE_BOTTOM, -1, -1, false, false, 3, 1}, // bottom-right
    {EDGE_LEFT, EDGE_BOTTOM, 0, -1, false, false, 2, 0},   // bottom-left
    {EDGE_LEFT, EDGE_TOP, 0, 0, true, false, 4, 6},        // top
    {EDGE_RIGHT, EDGE_TOP, -1, 0, false, true, 7, 5},      // right
    {EDGE_LEFT, EDGE_BOTTOM, 0, -1, true, false, 6, 4},    // bottom
    {EDGE_LEFT, EDGE_TOP, 0, 0, false, true, 5, 7},        // left
};

// The edges a handle moves on each axis: a handle that stays itself when an axis inverts moves nothing
// on that axis. The middle moves the top-left corner (and drags the rest along).
Edge MovedXEdge(int handle)
{
    if (handle == CRectTracker::hitMiddle)
        handle = CRectTracker::hitTopLeft;
    return kHandles[handle].invertX == handle ? EDGE_NONE : kHandles[handle].xEdge;
}

Edge MovedYEdge(int handle)
{
    if (handle == CRectTracker::hitMiddle)
        handle = CRectTracker::hitTopLeft;
    return kHandles[handle].invertY == handle ? EDGE_NONE : kHandles[handle].yEdge;
}

LONG* EdgeOf(RECT& rect, Edge edge)
{
    switch (edge)
    {
    case EDGE_LEFT:
        return &rect.left;
    case EDGE_TOP:
        return &rect.top;
    case EDGE_RIGHT:
        return &rect.right;
    case EDGE_BOTTOM:
        return &rect.bottom;
    default:
        return nullptr;
    }
}

int ValueOf(const RECT& rect, Edge edge)
{
    return *EdgeOf(const_cast<RECT&>(rect), edge);
}

// The cursor of each normalised hit code, and of the border between handles.
HCURSOR CursorOf(int hit)
{
    LPCSTR shape = IDC_SIZEALL;
    switch (hit)
    {
    case CRectTracker::hitTopLeft:
    case CRectTracker::hitBottomRight:
        shape = IDC_SIZENWSE;
        break;
    case CRectTracker::hitTopRight:
    case CRectTracker::hitBottomLeft:
        shape = IDC_SIZENESW;
        break;
    case CRectTracker::hitTop:
    case CRectTracker::hitBottom:
        shape = IDC_SIZENS;
        break;
    case CRectTracker::hitRight:
    case CRectTracker::hitLeft:
        shape = IDC_SIZEWE;
        break;
    default:
        break;
    }
    return ::LoadCursor(nullptr, shape);
}

// A grey checkerboard: XOR with it shows on any background and a second pass removes it.
HBRUSH CreateHalftoneBrush()
{
    static const WORD pattern[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    HBITMAP bitmap = ::CreateBitmap(8, 8, 1, 1, pattern);
    HBRUSH brush = bitmap ? ::CreatePatternBrush(bitmap) : nullptr;
    if (bitmap)
        ::DeleteObject(bitmap);
    return brush;
}

// The frame of a rectangle, size.cx wide on the sides and size.cy on top and bottom; null for an empty
// frame.
HRGN CreateFrameRegion(const RECT& rect, SIZE size)
{
    if (size.cx <= 0 && size.cy <= 0)
        return nullptr;
    HRGN outer = ::CreateRectRgnIndirect(&rect);
    HRGN inner = ::CreateRectRgn(rect.left + size.cx, rect.top + size.cy, rect.right - size.cx, rect.bottom - size.cy);
    ::CombineRgn(outer, outer, inner, RGN_DIFF);
    ::DeleteObject(inner);
    return outer;
}

// Replaces the XOR frame last drawn with a new one in a single pass, so that the unchanged parts do not
// flicker. A zero size draws no new frame; a zero last size removes nothing.
void DrawDragFrame(HDC dc, const RECT& rect, SIZE size, const RECT& last, SIZE lastSize)
{
    HRGN now = CreateFrameRegion(rect, size);
    HRGN before = CreateFrameRegion(last, lastSize);
    HRGN region = now ? now : before;
    if (now && before)
        ::CombineRgn(now, now, before, RGN_XOR);
    if (region)
    {
        HBRUSH brush = CreateHalftoneBrush();
        const int saved = ::SaveDC(dc);
        ::SelectClipRgn(dc, region);
        RECT box{};
        ::GetClipBox(dc, &box);
        HGDIOBJ oldBrush = ::SelectObject(dc, brush);
        ::PatBlt(dc, box.left, box.top, box.right - box.left, box.bottom - box.top, PATINVERT);
        ::SelectObject(dc, oldBrush);
        ::RestoreDC(dc, saved);
        ::DeleteObject(brush);
    }
    if (now)
        ::DeleteObject(now);
    if (before)
        ::DeleteObject(before);
}

// Field by field: the system's comparison may treat empty or inverted rectangles alike.
bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

int DefaultHandleSize()
{
    return 8;
}
} // namespace

CRectTracker::CRectTracker() = default;

CRectTracker::CRectTracker(LPCRECT lpSrcRect, UINT nStyle) : m_nStyle(nStyle)
{
    if (lpSrcRect)
        m_rect = *lpSrcRect;
}

CRectTracker::~CRectTracker() = default;

int CRectTracker::GetHandleSize(LPCRECT lpRect) const
{
    if (!lpRect)
        lpRect = &m_rect;
    int size = m_nHandleSize > 0 ? m_nHandleSize : DefaultHandleSize();
    // Handles inside a small rectangle must not cover all of it.
    if (!(m_nStyle & resizeOutside))
    {
        const int sizeMax = std::min(std::abs(lpRect->right - lpRect->left), std::abs(lpRect->bottom - lpRect->top));
        if (size * 2 > sizeMax)
            size = sizeMax / 2;
    }
    return size;
}

UINT CRectTracker::GetHandleMask() const
{
    UINT mask = 0x0F; // the four corners always
    const int size = (m_nHandleSize > 0 ? m_nHandleSize : DefaultHandleSize()) * 3;
    if (std::abs(m_rect.Width()) - size > 4)
        mask |= 0x50; // top and bottom
    if (std::abs(m_rect.Height()) - size > 4)
        mask |= 0xA0; // right and left
    return mask;
}

int CRectTracker::NormalizeHit(int nHandle) const
{
    if (nHandle < hitTopLeft || nHandle > hitLeft)
        return nHandle;
    if (m_rect.Width() < 0)
        nHandle = kHandles[nHandle].invertX;
    if (m_rect.Height() < 0)
        nHandle = kHandles[nHandle].invertY;
    return nHandle;
}

void CRectTracker::GetHandleRect(int nHandle, CRect* pHandleRect) const
{
    if (!pHandleRect || nHandle < hitTopLeft || nHandle > hitLeft)
        return;
    CRect outline = m_rect;
    outline.NormalizeRect();
    if (m_nStyle & (solidLine | dottedLine))
        outline.InflateRect(1, 1);
    // The handles are laid out on the normalised rectangle, so an inverted one swaps them.
    const HandleInfo& info = kHandles[NormalizeHit(nHandle)];
    const int size = GetHandleSize();
    if (m_nStyle & resizeOutside)
        outline.InflateRect(size - 1, size - 1);
    int left = ValueOf(outline, info.xEdge) + size * info.insetX;
    int top = ValueOf(outline, info.yEdge) + size * info.insetY;
    if (info.centreX)
        left += (outline.Width() - size) / 2;
    if (info.centreY)
        top += (outline.Height() - size) / 2;
    pHandleRect->SetRect(left, top, left + size, top + size);
}

void CRectTracker::GetTrueRect(LPRECT lpTrueRect) const
{
    if (!lpTrueRect)
        return;
    CRect rect = m_rect;
    rect.NormalizeRect();
    int inflate = 0;
    if (m_nStyle & (resizeOutside | hatchedBorder))
        inflate += GetHandleSize() - 1;
    if (m_nStyle & (solidLine | dottedLine))
        ++inflate;
    rect.InflateRect(inflate, inflate);
    *lpTrueRect = rect;
}

int CRectTracker::HitTestHandles(CPoint point) const
{
    CRect rect;
    GetTrueRect(&rect);
    if (!rect.PtInRect(point))
        return hitNothing;
    const UINT mask = GetHandleMask();
    for (int handle = hitTopLeft; handle <= hitLeft; ++handle)
    {
        if (!(mask & (1u << handle)))
            continue;
        GetHandleRect(handle, &rect);
        if (rect.PtInRect(point))
            return handle;
    }
    // Between handles outside the outline is a miss, unless a hatched border fills it.
    if (!(m_nStyle & hatchedBorder))
    {
        rect = m_rect;
        rect.NormalizeRect();
        if (m_nStyle & (solidLine | dottedLine))
            rect.InflateRect(1, 1);
        if (!rect.PtInRect(point))
            return hitNothing;
    }
    return hitMiddle;
}

int CRectTracker::HitTest(CPoint point) const
{
    CRect rect;
    GetTrueRect(&rect);
    if (!rect.PtInRect(point))
        return hitNothing;
    if (m_nStyle & (resizeInside | resizeOutside))
        return HitTestHandles(point);
    return hitMiddle;
}

BOOL CRectTracker::SetCursor(CWnd* pWnd, UINT nHitTest) const
{
    if (nHitTest != HTCLIENT || !pWnd || !pWnd->m_hWnd)
        return FALSE;
    CPoint point;
    ::GetCursorPos(&point);
    ::ScreenToClient(pWnd->m_hWnd, &point);
    const int hit = HitTestHandles(point);
    if (hit < 0)
        return FALSE;
    ::SetCursor(CursorOf(NormalizeHit(hit)));
    return TRUE;
}

void CRectTracker::Draw(CDC* pDC) const
{
    if (!pDC || !pDC->m_hDC)
        return;
    HDC dc = pDC->m_hDC;
    const int saved = ::SaveDC(dc);
    ::SetMapMode(dc, MM_TEXT);
    ::SetViewportOrgEx(dc, 0, 0, nullptr);
    ::SetWindowOrgEx(dc, 0, 0, nullptr);
    CRect rect = m_rect;
    rect.NormalizeRect();
    if (m_nStyle & (solidLine | dottedLine))
    {
        HPEN pen = ::CreatePen((m_nStyle & dottedLine) ? PS_DOT : PS_SOLID, 0, RGB(0, 0, 0));
        ::SelectObject(dc, pen);
        ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
        ::SetROP2(dc, R2_COPYPEN);
        ::SetBkMode(dc, OPAQUE);
        ::SetBkColor(dc, RGB(255, 255, 255));
        // The line lies one pixel outside the rectangle.
        ::Rectangle(dc, rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1);
        ::SelectObject(dc, ::GetStockObject(BLACK_PEN));
        ::DeleteObject(pen);
    }
    if (m_nStyle & (hatchInside | hatchedBorder))
    {
        HBRUSH hatch = ::CreateHatchBrush(HS_BDIAGONAL, RGB(0, 0, 0));
        ::SelectObject(dc, hatch);
        if (m_nStyle & hatchInside)
        {
            ::SelectObject(dc, ::GetStockObject(NULL_PEN));
            ::SetBkMode(dc, TRANSPARENT);
            ::SetROP2(dc, R2_MASKNOTPEN);
            ::Rectangle(dc, rect.left + 1, rect.top + 1, rect.right + 1, rect.bottom + 1);
            ::SetROP2(dc, R2_COPYPEN);
        }
        if (m_nStyle & hatchedBorder)
        {
            ::SetBkMode(dc, OPAQUE);
            CRect whole;
            GetTrueRect(&whole);
            ::PatBlt(dc, whole.left, whole.top, whole.Width(), rect.top - whole.top, PATCOPY);
            ::PatBlt(dc, whole.left, rect.bottom, whole.Width(), whole.bottom - rect.bottom, PATCOPY);
            ::PatBlt(dc, whole.left, rect.top, rect.left - whole.left, rect.Height(), PATCOPY);
            ::PatBlt(dc, rect.right, rect.top, whole.right - rect.right, rect.Height(), PATCOPY);
        }
        ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
        ::DeleteObject(hatch);
    }
    if (m_nStyle & (resizeInside | resizeOutside))
    {
        const UINT mask = GetHandleMask();
        HBRUSH black = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
        for (int handle = hitTopLeft; handle <= hitLeft; ++handle)
        {
            if (!(mask & (1u << handle)))
                continue;
            CRect box;
            GetHandleRect(handle, &box);
            ::FillRect(dc, &box, black);
        }
    }
    ::RestoreDC(dc, saved);
}

void CRectTracker::DrawTrackerRect(LPCRECT lpRect, CWnd* pWndClipTo, CDC* pDC, CWnd* pWnd)
{
    if (!lpRect || !pDC || !pDC->m_hDC)
        return;
    CRect rect = *lpRect;
    rect.NormalizeRect();
    if (pWndClipTo && pWnd && pWndClipTo->m_hWnd && pWnd->m_hWnd)
        ::MapWindowPoints(pWnd->m_hWnd, pWndClipTo->m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
    CSize size(0, 0);
    if (!m_bFinalErase)
    {
        if (m_nStyle & hatchedBorder)
        {
            size.cx = size.cy = std::max(1, GetHandleSize(&rect) - 1);
            rect.InflateRect(size.cx, size.cy);
        }
        else
            size.cx = size.cy = 1;
    }
    // An erase step draws nothing: the next drawing replaces the old frame in one pass.
    if (m_bFinalErase || !m_bErase)
    {
        DrawDragFrame(pDC->m_hDC, rect, size, m_rectLast, m_sizeLast);
        m_rectLast = rect;
        m_sizeLast = size;
    }
}

void CRectTracker::GetModifyPointers(int nHandle, int** ppx, int** ppy, int* px, int* py)
{
    const Edge xEdge = MovedXEdge(nHandle);
    const Edge yEdge = MovedYEdge(nHandle);
    int* xValue = reinterpret_cast<int*>(EdgeOf(m_rect, xEdge));
    int* yValue = reinterpret_cast<int*>(EdgeOf(m_rect, yEdge));
    if (ppx)
        *ppx = xValue;
    if (ppy)
        *ppy = yValue;
    // An axis the handle does not move is grabbed at the rectangle's middle.
    if (px)
        *px = xValue ? *xValue : m_rect.left + std::abs(m_rect.Width()) / 2;
    if (py)
        *py = yValue ? *yValue : m_rect.top + std::abs(m_rect.Height()) / 2;
}

void CRectTracker::AdjustRect(int nHandle, LPRECT lpRect)
{
    if (!lpRect || nHandle == hitMiddle || nHandle < hitTopLeft || nHandle > hitLeft)
        return;
    struct Axis
    {
        Edge moved;
        LONG RECT::*low;
        LONG RECT::*high;
        int minimum;
    };
    const Axis axes[2] = {{MovedXEdge(nHandle), &RECT::left, &RECT::right, m_sizeMin.cx},
                          {MovedYEdge(nHandle), &RECT::top, &RECT::bottom, m_sizeMin.cy}};
    for (const Axis& axis : axes)
    {
        if (axis.moved == EDGE_NONE)
            continue;
        const int extent = lpRect->*axis.high - lpRect->*axis.low;
        const int measured = m_bAllowInvert ? std::abs(extent) : extent;
        if (measured >= axis.minimum)
            continue;
        // Keep the direction the user dragged to when inversion is allowed, else the normal one.
        const int sign = (m_bAllowInvert && extent < 0) ? -1 : 1;
        const bool movesLow = axis.moved == EDGE_LEFT || axis.moved == EDGE_TOP;
        if (movesLow)
            lpRect->*axis.low = lpRect->*axis.high - sign * axis.minimum;
        else
            lpRect->*axis.high = lpRect->*axis.low + sign * axis.minimum;
    }
}

void CRectTracker::OnChangedRect(const CRect&) {}

BOOL CRectTracker::Track(CWnd* pWnd, CPoint point, BOOL bAllowInvert, CWnd* pWndClipTo)
{
    const int handle = HitTestHandles(point);
    if (handle < 0)
        return FALSE;
    m_bAllowInvert = bAllowInvert;
    return TrackHandle(handle, pWnd, point, pWndClipTo);
}

BOOL CRectTracker::TrackRubberBand(CWnd* pWnd, CPoint point, BOOL bAllowInvert)
{
    m_bAllowInvert = bAllowInvert;
    m_rect.SetRect(point.x, point.y, point.x, point.y);
    return TrackHandle(hitBottomRight, pWnd, point, nullptr);
}

BOOL CRectTracker::TrackHandle(int nHandle, CWnd* pWnd, CPoint point, CWnd* pWndClipTo)
{
    // Another window holding the mouse is in a drag of its own.
    if (!pWnd || !pWnd->m_hWnd || ::GetCapture() != nullptr)
        return FALSE;
    const int width = m_rect.Width();
    const int height = m_rect.Height();
    ::SetCapture(pWnd->m_hWnd);
    ::UpdateWindow(pWnd->m_hWnd);
    if (pWndClipTo && pWndClipTo->m_hWnd)
        ::UpdateWindow(pWndClipTo->m_hWnd);
    const CRect saved = m_rect;
    int* px = nullptr;
    int* py = nullptr;
    int grabX = 0;
    int grabY = 0;
    GetModifyPointers(nHandle, &px, &py, &grabX, &grabY);
    // The distance from the mouse to the edge it drags stays the same all along.
    const int offsetX = point.x - grabX;
    const int offsetY = point.y - grabY;
    HWND drawWnd = (pWndClipTo && pWndClipTo->m_hWnd) ? pWndClipTo->m_hWnd : pWnd->m_hWnd;
    HDC hdc = ::GetDCEx(drawWnd, nullptr, DCX_CACHE);
    CDC* pDrawDC = CDC::FromHandle(hdc);
    m_rectLast.SetRectEmpty();
    m_sizeLast = CSize(0, 0);
    m_bErase = FALSE;
    m_bFinalErase = FALSE;
    bool moved = false;
    for (;;)
    {
        MSG msg{};
        const BOOL got = ::GetMessage(&msg, nullptr, 0, 0);
        if (got <= 0)
        {
            // The quit message belongs to the loop outside: cancel and hand it back.
            if (got == 0)
                ::PostQuitMessage(static_cast<int>(msg.wParam));
            if (moved)
            {
                m_bErase = m_bFinalErase = TRUE;
                DrawTrackerRect(&m_rect, pWndClipTo, pDrawDC, pWnd);
            }
            m_rect = saved;
            break;
        }
        if (::GetCapture() != pWnd->m_hWnd)
            break;
        bool cancel = false;
        switch (msg.message)
        {
        case WM_LBUTTONUP:
        case WM_MOUSEMOVE: {
            const CRect before = m_rect;
            if (px)
                *px = static_cast<short>(LOWORD(msg.lParam)) - offsetX;
            if (py)
                *py = static_cast<short>(HIWORD(msg.lParam)) - offsetY;
            if (nHandle == hitMiddle)
            {
                m_rect.right = m_rect.left + width;
                m_rect.bottom = m_rect.top + height;
            }
            AdjustRect(nHandle, &m_rect);
            m_bFinalErase = msg.message == WM_LBUTTONUP;
            const bool changed = !SameRect(before, m_rect);
            if (changed || m_bFinalErase)
            {
                if (moved)
                {
                    m_bErase = TRUE;
                    DrawTrackerRect(&before, pWndClipTo, pDrawDC, pWnd);
                }
                OnChangedRect(before);
                if (!m_bFinalErase)
                    moved = true;
            }
            if (m_bFinalErase)
                break;
            if (changed)
            {
                m_bErase = FALSE;
                DrawTrackerRect(&m_rect, pWndClipTo, pDrawDC, pWnd);
            }
            continue;
        }
        case WM_KEYDOWN:
            cancel = msg.wParam == VK_ESCAPE;
            if (!cancel)
                continue;
            break;
        case WM_RBUTTONDOWN:
            cancel = true;
            break;
        default:
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
            continue;
        }
        if (cancel)
        {
            if (moved)
            {
                m_bErase = m_bFinalErase = TRUE;
                DrawTrackerRect(&m_rect, pWndClipTo, pDrawDC, pWnd);
            }
            m_rect = saved;
        }
        break;
    }
    ::ReleaseDC(drawWnd, hdc);
    if (::GetCapture() == pWnd->m_hWnd)
        ::ReleaseCapture();
    // A press and release without a move changes nothing.
    if (!moved)
        m_rect = saved;
    m_bFinalErase = FALSE;
    m_bErase = FALSE;
    return !SameRect(saved, m_rect);
}
