// The crop rectangle's drag rules, notifications, look and edge rule for rectangles mapped back from view
// pixels.
#include "views/xortracker.h"

#include "qvxscan/messages.h"

#include <cstdlib>

namespace
{
// Which edges a handle moves.
struct HandleEdges
{
    bool left, top, right, bottom;
};
// Indexed by the handle code, so the rows must keep the order of XTH_TOP_LEFT to XTH_LEFT. The
// middle has no row.
constexpr HandleEdges kMovedEdges[8] = {
    {true, true, false, false},  // top-left
    {false, true, true, false},  // top-right
    {false, false, true, true},  // bottom-right
    {true, false, false, true},  // bottom-left
    {false, true, false, false}, // top
    {false, false, true, false}, // right
    {false, false, false, true}, // bottom
    {true, false, false, false}, // left
};

LONG Clamp(LONG value, LONG low, LONG high)
{
    return value < low ? low : (value > high ? high : value);
}

// The whole rectangle shifted back inside the bounds, its size kept.
void ShiftInside(RECT& rect, const RECT& bounds)
{
    // A later shift overrules an earlier one. A rectangle from 10 to 130 in bounds from 0 to 100
    // ends at -20 to 100, so one that is too large lines up with the right and bottom bounds.
    if (rect.left < bounds.left)
        ::OffsetRect(&rect, bounds.left - rect.left, 0);
    if (rect.top < bounds.top)
        ::OffsetRect(&rect, 0, bounds.top - rect.top);
    if (rect.bottom > bounds.bottom)
        ::OffsetRect(&rect, 0, bounds.bottom - rect.bottom);
    if (rect.right > bounds.right)
        ::OffsetRect(&rect, bounds.right - rect.right, 0);
}

// The edge the handle drags on an axis goes to the minimum distance from the other edge, on the side it
// lies on now.
void WidenTo(LONG& moved, LONG fixed, int minimum)
{
    // With the other edge at 50 and a minimum of 10, an edge at 47 goes to 40 and one at 52 to 60.
    // Equal edges count as right or below.
    moved = moved >= fixed ? fixed + minimum : fixed - minimum;
}
} // namespace

void AdjustCropStep(int handle, RECT& rect, const RECT& bounds, int minWidth, int minHeight)
{
    if (::IsRectEmpty(&bounds))
        return;
    // Moving keeps the size, so the minimum needs no test here.
    if (handle == XTH_MIDDLE)
    {
        ShiftInside(rect, bounds);
        return;
    }
    rect.left = Clamp(rect.left, bounds.left, bounds.right);
    rect.right = Clamp(rect.right, bounds.left, bounds.right);
    rect.top = Clamp(rect.top, bounds.top, bounds.bottom);
    rect.bottom = Clamp(rect.bottom, bounds.top, bounds.bottom);
    // The difference can be negative, because a handle may be dragged across the opposite edge.
    if (std::abs(rect.right - rect.left) < minWidth)
    {
        if (handle == XTH_TOP_LEFT || handle == XTH_BOTTOM_LEFT || handle == XTH_LEFT)
            WidenTo(rect.left, rect.right, minWidth);
        else if (handle == XTH_TOP_RIGHT || handle == XTH_BOTTOM_RIGHT || handle == XTH_RIGHT)
            WidenTo(rect.right, rect.left, minWidth);
    }
    // The range takes in the corners and the top, right and bottom edges. The right edge is
    // skipped below, since it does not change the height.
    if (std::abs(rect.bottom - rect.top) < minHeight && handle >= XTH_TOP_LEFT && handle < XTH_LEFT)
    {
        if (handle == XTH_BOTTOM_RIGHT || handle == XTH_BOTTOM_LEFT || handle == XTH_BOTTOM)
            WidenTo(rect.bottom, rect.top, minHeight);
        else if (handle != XTH_RIGHT)
            WidenTo(rect.top, rect.bottom, minHeight);
    }
}

CXorTracker::CXorTracker(CWnd* pNotifyWnd) : m_pNotifyWnd(pNotifyWnd) {}

void CXorTracker::AdjustRect(int nHandle, LPRECT lpRect)
{
    if (!lpRect || m_ViewBounds.IsRectEmpty())
        return;
    AdjustCropStep(nHandle, *lpRect, m_ViewBounds, m_MinWidth, m_MinHeight);
    // The view gets the rectangle after the rules were applied. The pointer belongs to the caller
    // and holds only while the message is handled.
    if (m_pNotifyWnd && !m_bFinalErase)
        m_pNotifyWnd->SendMessage(g_msgUpdateCrop, 0, reinterpret_cast<LPARAM>(lpRect));
}

void CXorTracker::OnChangedRect(const CRect&)
{
    if (!m_pNotifyWnd || m_bFinalErase)
        return;
    m_pNotifyWnd->SendMessage(g_msgRectChanged, 0, 0);
    m_pNotifyWnd->SendMessage(g_msgUpdateCrop, 0, reinterpret_cast<LPARAM>(&m_rect));
}

// Mapping to view pixels and back loses fractions, so an edge the user never touched could drift
// with each drag. Each edge belongs to two corners, and both are set: the left one to corners 0
// and 3.
void CXorTracker::FixUnmovedEdges(POINT quad[4])
{
    // Without a drag, and when the whole rectangle is moved, there is no edge to keep.
    if (m_Handle < XTH_TOP_LEFT || m_Handle > XTH_LEFT)
        return;
    // The table speaks of left and right, so the stored rectangle must not be inverted.
    m_LastRect.NormalizeRect();
    const HandleEdges& moved = kMovedEdges[m_Handle];
    if (!moved.left)
        quad[0].x = quad[3].x = m_LastRect.left;
    if (!moved.top)
        quad[0].y = quad[1].y = m_LastRect.top;
    if (!moved.right)
        quad[1].x = quad[2].x = m_LastRect.right;
    if (!moved.bottom)
        quad[2].y = quad[3].y = m_LastRect.bottom;
}

void CXorTracker::DrawTracker(CDC* pDC)
{
    if (!pDC || !pDC->m_hDC)
        return;
    HDC dc = pDC->m_hDC;
    const int saved = ::SaveDC(dc);
    // A pen cannot be deleted while it is selected, so RestoreDC has to run before this object
    // goes out of scope.
    CPen dotted(PS_DOT, 1, RGB(0, 0, 0));
    ::SelectObject(dc, dotted);
    ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
    ::SetROP2(dc, R2_COPYPEN);
    ::Rectangle(dc, m_rect.left, m_rect.top, m_rect.right, m_rect.bottom);
    // The handles: black with a white rim, so that they show on dark and light pictures alike.
    ::SelectObject(dc, ::GetStockObject(WHITE_PEN));
    ::SelectObject(dc, ::GetStockObject(BLACK_BRUSH));
    for (int handle = XTH_TOP_LEFT; handle <= XTH_LEFT; ++handle)
    {
        CRect box;
        GetHandleRect(handle, &box);
        // One pixel is taken off each side, so neighbouring handles and the frame stay apart.
        box.DeflateRect(1, 1);
        ::Rectangle(dc, box.left, box.top, box.right, box.bottom);
    }
    ::RestoreDC(dc, saved);
}
