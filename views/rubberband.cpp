// The views' XOR rubber band: a rectangle with corner handles, drawn new from a point, moved from inside
// or resized by a corner. Each step erases the band by drawing it again and draws it at its new place.
#include "views/xorview.h"

namespace
{
// XOR with white flips every colour bit under the line, and a second pass flips them back.
constexpr COLORREF kBandColor = RGB(255, 255, 255);
// Cyan leaves the red bits alone, so a highlighted band is erased only by drawing it highlighted
// again.
constexpr COLORREF kBandHighlight = RGB(0, 255, 255);
constexpr int kHandleHalf = 4;

// Pen, brush and raster operation of a band, put back when the drawing ends.
class BandPen
{
public:
    // The members are initialised in the order they are declared, so the pen exists before it is
    // selected. The null brush keeps Rectangle and Ellipse from touching the pixels inside the
    // outline.
    BandPen(CDC& dc, COLORREF colour, int rop)
        : m_dc(dc), m_pen(::CreatePen(PS_SOLID, 1, colour)), m_oldRop(dc.SetROP2(rop)),
          m_oldPen(::SelectObject(dc.m_hDC, m_pen)), m_oldBrush(::SelectObject(dc.m_hDC, ::GetStockObject(NULL_BRUSH)))
    {
    }
    // The old pen goes back first, since GDI does not delete a pen that is still selected into a
    // device context.
    ~BandPen()
    {
        ::SelectObject(m_dc.m_hDC, m_oldBrush);
        ::SelectObject(m_dc.m_hDC, m_oldPen);
        m_dc.SetROP2(m_oldRop);
        ::DeleteObject(m_pen);
    }
    // A copy would restore the context and delete the pen a second time.
    BandPen(const BandPen&) = delete;
    BandPen& operator=(const BandPen&) = delete;

private:
    CDC& m_dc;
    HPEN m_pen;
    int m_oldRop;
    HGDIOBJ m_oldPen;
    HGDIOBJ m_oldBrush;
};
} // namespace

// Starts one of three drags by where the point hits the band: 0 outside begins a new band, 5
// inside moves it, 1 to 4 resize by that corner. A call during a running drag is ignored, so the
// drag keeps its kind and corner.
void CXorView::BeginRubberBand(POINT* point)
{
    if (!point || m_bBandNew || m_bBandMove || m_bBandResize)
        return;
    SetCapture();
    m_BandHit = HitTestRubberBand(point);
    if (m_BandHit == 0)
    {
        if (!m_BandRect.IsRectEmpty())
            DrawCurrentRubberBand(FALSE);
        // The new band is not drawn yet. Its four handles coincide and cancel under XOR, so the
        // erasing draw of the first TrackRubberBand leaves no handle behind.
        m_BandRect = CRect(point->x, point->y, point->x, point->y);
        m_bBandNew = TRUE;
    }
    else if (m_BandHit == 5)
        m_bBandMove = TRUE;
    else
        m_bBandResize = TRUE;
    m_BandAnchor = *point;
    m_BandPoint = *point;
}

void CXorView::TrackRubberBand(POINT* point)
{
    if (!point || !(m_bBandNew || m_bBandMove || m_bBandResize))
        return;
    // Must come before the rectangle changes: XOR erases only when exactly the same shape is drawn
    // again.
    DrawCurrentRubberBand(FALSE);
    // The anchor becomes the previous point, so a move shifts the band by the last step and not by
    // the distance from the start.
    m_BandAnchor = m_BandPoint;
    m_BandPoint = *point;
    if (m_bBandNew)
    {
        m_BandRect.right = point->x;
        m_BandRect.bottom = point->y;
    }
    else if (m_bBandMove)
        MoveRubberBand();
    else
        ResizeRubberBandCorner();
    DrawCurrentRubberBand(FALSE);
}

void CXorView::EndRubberBand(POINT* point)
{
    if (!point || !(m_bBandNew || m_bBandMove || m_bBandResize))
        return;
    TrackRubberBand(point);
    // The band is taken off while its coordinates are still those it was drawn with, then
    // normalised and drawn again. Normalising makes corner 1 the top-left again after a drag
    // across the opposite side, which the corner numbers of the next resize rely on.
    DrawCurrentRubberBand(FALSE);
    NormalizeRubberBand();
    m_bBandNew = m_bBandMove = m_bBandResize = FALSE;
    ::ReleaseCapture();
    DrawCurrentRubberBand(FALSE);
}

void CXorView::NormalizeRubberBand()
{
    m_BandRect.NormalizeRect();
}

BOOL CXorView::IsNearPoint(int x, int y, POINT corner)
{
    return IsNearBandPoint(x, y, corner);
}

int CXorView::HitTestRubberBand(POINT* point)
{
    return point ? HitTestBand(m_BandRect, *point) : 0;
}

// The second pass undoes the first, so the pixels end as they were.
void CXorView::DrawRubberBandTwice(CDC* pDC, RECT* rect)
{
    DrawRubberBand(pDC, rect, FALSE, R2_XORPEN);
    DrawRubberBand(pDC, rect, FALSE, R2_XORPEN);
}

void CXorView::DrawRubberBandNotXor(CDC* pDC, RECT* rect)
{
    DrawRubberBand(pDC, rect, FALSE, R2_NOTXORPEN);
}

// The handles are drawn while the band's pen and raster operation are still selected; they come
// off when the function returns.
void CXorView::DrawRubberBand(CDC* pDC, RECT* rect, BOOL highlight, int rop)
{
    if (!pDC || !rect)
        return;
    BandPen pen(*pDC, highlight ? kBandHighlight : kBandColor, rop);
    pDC->Rectangle(rect);
    DrawCornerHandles(pDC, rect);
}

void CXorView::DrawCurrentRubberBand(BOOL highlight)
{
    if (!m_hWnd)
        return;
    CClientDC dc(this);
    DrawRubberBand(&dc, &m_BandRect, highlight, R2_XORPEN);
}

// Draws one vertical line per column, so a rectangle with left at or beyond right draws nothing.
void CXorView::XorFillRect(CDC* pDC, RECT* rect)
{
    if (!pDC || !rect)
        return;
    for (int x = rect->left; x < rect->right; ++x)
        XorLine(pDC, POINT{x, rect->top}, POINT{x, rect->bottom});
}

// Uses whatever pen, brush and raster operation the caller has selected.
void CXorView::DrawHandle(CDC* pDC, POINT* point)
{
    if (pDC && point)
        pDC->Rectangle(point->x - kHandleHalf, point->y - kHandleHalf, point->x + kHandleHalf, point->y + kHandleHalf);
}

void CXorView::DrawCornerHandles(CDC* pDC, RECT* rect)
{
    if (!rect)
        return;
    POINT corners[4] = {
        {rect->left, rect->top}, {rect->right, rect->top}, {rect->left, rect->bottom}, {rect->right, rect->bottom}};
    for (POINT& corner : corners)
        DrawHandle(pDC, &corner);
}

void CXorView::DrawAnchorHandles(CDC* pDC)
{
    DrawHandle(pDC, &m_BandAnchor);
    DrawHandle(pDC, &m_BandPoint);
}

// From (100,100) to (103,98) the band shifts by 3 and -2, its size unchanged.
void CXorView::MoveRubberBand()
{
    m_BandRect.OffsetRect(m_BandPoint.x - m_BandAnchor.x, m_BandPoint.y - m_BandAnchor.y);
}

void CXorView::ResizeRubberBandCorner()
{
    // Corners 1 to 4: top-left, top-right, bottom-left, bottom-right.
    if (m_BandHit < 1 || m_BandHit > 4)
        return;
    // Corner 2 gives left false and top true, so the right and top edges follow the mouse and the
    // other two stay.
    const bool left = m_BandHit == 1 || m_BandHit == 3;
    const bool top = m_BandHit <= 2;
    (left ? m_BandRect.left : m_BandRect.right) = m_BandPoint.x;
    (top ? m_BandRect.top : m_BandRect.bottom) = m_BandPoint.y;
}

void CXorView::XorCircle(CDC* pDC, POINT* centre, int radius)
{
    if (!pDC || !centre)
        return;
    BandPen pen(*pDC, kBandColor, R2_XORPEN);
    pDC->Ellipse(centre->x - radius, centre->y + radius, centre->x + radius, centre->y - radius);
}

void CXorView::XorDot(CDC* pDC, POINT* centre)
{
    XorCircle(pDC, centre, 2);
}
