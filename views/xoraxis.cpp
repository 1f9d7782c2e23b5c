// The deskew axis: turning, hit tests, the drag loop with its XOR outline, and drawing.
#include "views/xoraxis.h"

#include "foundation/rdlutils.h"
#include "foundation/xform2d.h"
#include "qvxscan/messages.h"
#include "resources/resource.h"
#include "views/xorview.h"

#include <cmath>
#include <cstdlib>

namespace
{
constexpr int kArmTolerance = 4;
// As large as kCentreRadius, so that the hit square covers the drawn circle.
constexpr int kCentreTolerance = 5;
constexpr int kCentreRadius = 5;
constexpr int kArrowLength = 8;

// Rounds half away from zero, since the cast alone cuts towards zero: -1.2345678 degrees becomes
// -1234567.8, then -1234568.3, then -1234568. An int holds about 2147 degrees either way, so the
// angle must stay below that.
int ToMicroDegrees(double degrees)
{
    const double micro = degrees * 1000000;
    return static_cast<int>(micro > 0 ? micro + 0.5 : micro - 0.5);
}

// The point is passed by value, so the caller's point stays as it is. The result is in whole
// pixels, and repeated turning of a result would add up the rounding.
POINT Turned(POINT point, int microDegrees, POINT about)
{
    Xform2D xform;
    XformSetIdentity(&xform);
    XformRotate(&xform, microDegrees, about.x, about.y);
    XformApplyPoints(&point, &xform, 1);
    return point;
}

// Both ends count as inside and may come in either order, because an arm can point in any
// direction.
bool Between(double value, int a, int b)
{
    return a <= b ? (a <= value && value <= b) : (b <= value && value <= a);
}

bool operator==(POINT a, POINT b)
{
    return a.x == b.x && a.y == b.y;
}

void Shift(POINT& p, int dx, int dy)
{
    p.x += dx;
    p.y += dy;
}
} // namespace

// Upright and level arms return early, so below them dx and dy are both non-zero and the division
// cannot be by zero. An arm of no length falls into the first case and is hit only in the centre's
// own row.
bool IsPointNearArm(int x, int y, POINT centre, POINT end)
{
    if (centre.x == end.x)
        return Between(y, centre.y, end.y) && std::abs(x - centre.x) <= kArmTolerance;
    if (centre.y == end.y)
        return Between(x, centre.x, end.x) && std::abs(y - centre.y) <= kArmTolerance;
    // The foot of the perpendicular from the point onto the arm's line.
    const double dx = end.x - centre.x;
    const double dy = end.y - centre.y;
    // The position of the foot as a fraction of the arm, 0 at the centre and 1 at the end. For an
    // arm from (0, 0) to (30, 40) and the point (18, 26), t is 1580 / 2500 = 0.632, the foot is
    // (18.96, 25.28) and the distance 1.2, which is a hit.
    const double t = ((x - centre.x) * dx + (y - centre.y) * dy) / (dx * dx + dy * dy);
    const double footX = centre.x + t * dx;
    const double footY = centre.y + t * dy;
    if (std::hypot(x - footX, y - footY) > kArmTolerance)
        return false;
    // A foot beyond either end is a miss, even when the point itself is within the tolerance of
    // that end.
    return Between(footX, centre.x, end.x) && Between(footY, centre.y, end.y);
}

CXorAxis::CXorAxis()
{
    Reset();
}

CXorAxis::CXorAxis(const CXorAxis& other)
{
    Reset();
    CopyFrom(other);
    m_Angle = other.m_Angle;
}

CXorAxis& CXorAxis::operator=(const CXorAxis& other)
{
    if (this != &other)
    {
        Reset();
        CopyFrom(other);
    }
    return *this;
}

// Leaves out the angle, the outline drawn last and the two drawing flags, which keep the values
// that Reset gave them. The copy constructor adds the angle itself; after an assignment it is 0.
void CXorAxis::CopyFrom(const CXorAxis& other)
{
    m_Centre = other.m_Centre;
    m_End1 = other.m_End1;
    m_End2 = other.m_End2;
    m_Base1 = other.m_Base1;
    m_Base2 = other.m_Base2;
    m_Arrow1[0] = other.m_Arrow1[0];
    m_Arrow1[1] = other.m_Arrow1[1];
    m_Arrow2[0] = other.m_Arrow2[0];
    m_Arrow2[1] = other.m_Arrow2[1];
    m_pView = other.m_pView;
    m_Bounds = other.m_Bounds;
}

void CXorAxis::Reset()
{
    const POINT zero{0, 0};
    m_Centre = m_Base1 = m_Base2 = m_End1 = m_End2 = zero;
    m_Arrow1[0] = m_Arrow1[1] = m_Arrow2[0] = m_Arrow2[1] = zero;
    m_Angle = 0.0;
    // This pair marks that no outline is on the screen, and EraseOutline tests for it.
    m_DrawnCentre = POINT{-1, -1};
    m_DrawnEnd1 = m_DrawnEnd2 = zero;
    m_Bounds = RECT{0, 0, 0, 0};
    m_bFinalPass = FALSE;
    m_bRecordOnly = FALSE;
    // Until SetView is called, NotifyAngle has nobody to tell and does nothing.
    m_pView = nullptr;
}

// ---- Geometry ----

void CXorAxis::Rotate(double degrees)
{
    // The turn starts from the base and not from the present end, so the rounding of one drag step
    // is not carried into the next.
    m_End1 = Turned(m_Base1, ToMicroDegrees(degrees), m_Centre);
    // The second arm stays a right angle counter-clockwise from the first.
    m_End2 = Turned(m_End1, -90000000, m_Centre);
}

namespace
{
// Two points at the arrow's length back from the end along the arm, turned by +30 and -30 degrees.
void ArrowHead(POINT centre, POINT end, POINT head[2])
{
    // The vector from the end back to the centre. With the centre at (0, 0) and the end at (100,
    // 0) the point back is (92, 0), and the two head points are that point turned about the end.
    // An arm of no length has no direction, so its head collapses onto the end.
    const double dx = centre.x - end.x;
    const double dy = centre.y - end.y;
    const double length = std::hypot(dx, dy);
    POINT back = end;
    if (length > 0)
        back = POINT{static_cast<LONG>(std::lround(end.x + dx / length * kArrowLength)),
                     static_cast<LONG>(std::lround(end.y + dy / length * kArrowLength))};
    head[0] = Turned(back, 30000000, end);
    head[1] = Turned(back, -30000000, end);
}
} // namespace

// The arrow head is computed from the centre as it is now, so the centre must be set before the
// end. Rotate writes the ends directly and does not recompute the heads.
void CXorAxis::SetEnd1(POINT p)
{
    m_End1 = p;
    ArrowHead(m_Centre, m_End1, m_Arrow1);
}

void CXorAxis::SetEnd2(POINT p)
{
    m_End2 = p;
    ArrowHead(m_Centre, m_End2, m_Arrow2);
}

int CXorAxis::HitTest(int x, int y)
{
    // The centre is tested first because both arms start there and would otherwise claim every
    // point around it.
    if (IsNearCentre(x, y))
        return XAH_CENTRE;
    if (IsNearArm(x, y, m_Centre.x, m_Centre.y, m_End1.x, m_End1.y))
        return XAH_FIRST_ARM;
    if (IsNearArm(x, y, m_Centre.x, m_Centre.y, m_End2.x, m_End2.y))
        return XAH_SECOND_ARM;
    return XAH_NOTHING;
}

BOOL CXorAxis::IsNearArm(int x, int y, int centreX, int centreY, int endX, int endY)
{
    return IsPointNearArm(x, y, POINT{centreX, centreY}, POINT{endX, endY});
}

BOOL CXorAxis::IsNearCentre(int x, int y)
{
    // A square test of 11 by 11 pixels, not a circle.
    return std::abs(x - m_Centre.x) <= kCentreTolerance && std::abs(y - m_Centre.y) <= kCentreTolerance;
}

// Only the centre decides the shift; the arm ends may lie outside the bounds. All five points move
// by the same amount, which keeps the arm lengths and the angle. The bounds must be set before a
// centre is dragged, because the zero rectangle from Reset pulls any centre to (0, 0).
void CXorAxis::ClampToBounds()
{
    int dx = 0;
    int dy = 0;
    if (m_Centre.x < m_Bounds.left)
        dx = m_Bounds.left - m_Centre.x;
    else if (m_Centre.x > m_Bounds.right)
        dx = m_Bounds.right - m_Centre.x;
    if (m_Centre.y < m_Bounds.top)
        dy = m_Bounds.top - m_Centre.y;
    else if (m_Centre.y > m_Bounds.bottom)
        dy = m_Bounds.bottom - m_Centre.y;
    for (POINT* p : {&m_Centre, &m_Base1, &m_Base2, &m_End1, &m_End2})
        Shift(*p, dx, dy);
}

double CXorAxis::AngleOf(int cx, int cy, int x1, int y1, int x2, int y2)
{
    const double ux = x1 - cx;
    const double uy = y1 - cy;
    const double vx = x2 - cx;
    const double vy = y2 - cy;
    const double lengths = std::hypot(ux, uy) * std::hypot(vx, vy);
    // The coordinates are integers, so a vector that is not zero has a length of at least 1. This
    // test therefore catches just the zero vectors, before the division by their length.
    if (lengths < 0.1)
        return 0.0;
    double cosine = (ux * vx + uy * vy) / lengths;
    // Rounding can carry the quotient slightly past 1 or -1, where acos has no result.
    cosine = cosine > 1 ? 1 : (cosine < -1 ? -1 : cosine);
    const double degrees = std::acos(cosine) * 57.29577951308329;
    // The cross product gives the side. As y grows downwards, a positive angle is clockwise on the
    // screen: from (1, 0) to (0, 1) is +90.
    return ux * vy - uy * vx < 0 ? -degrees : degrees;
}

BOOL CXorAxis::IsDegenerate()
{
    return m_Centre == m_End1 || m_Centre == m_End2;
}

// Compares the drawn points only, not the angle or the bases. Track uses it to skip drawing after
// a mouse step that moved nothing on the screen.
BOOL CXorAxis::IsSameAs(CXorAxis* other)
{
    return other && other->m_End1 == m_End1 && other->m_End2 == m_End2 && other->m_Centre == m_Centre;
}

void CXorAxis::NotifyAngle(int, CXorAxis* axis)
{
    if (!axis || !m_pView || !::IsWindow(m_pView->GetSafeHwnd()))
        return;
    // The address of a local variable is sent. That works because SendMessage returns only after
    // the handler has run; the receiver must copy the value and not keep the pointer.
    double degrees = axis->GetAngle();
    m_pView->SendMessage(g_msgUpdateAngle, 0, reinterpret_cast<LPARAM>(&degrees));
}

// ---- Drag ----

BOOL CXorAxis::TrackAtPoint(CWnd* pView, int x, int y)
{
    const int hit = HitTest(x, y);
    return hit == XAH_NOTHING ? FALSE : Track(hit, pView, x, y);
}

void CXorAxis::Step(int hit, POINT mouse)
{
    if (hit == XAH_CENTRE)
    {
        const int dx = mouse.x - m_Centre.x;
        const int dy = mouse.y - m_Centre.y;
        // The bases move along with the ends, so that a later Rotate starts from the same shape at
        // the new place.
        for (POINT* p : {&m_Centre, &m_Base1, &m_Base2, &m_End1, &m_End2})
            Shift(*p, dx, dy);
        ClampToBounds();
        return;
    }
    // The angle is measured from the base of the arm that was grabbed, so either arm yields the
    // turn of the whole axis. The factor turns millionths of a degree into degrees.
    const POINT base = hit == XAH_SECOND_ARM ? m_Base2 : m_Base1;
    m_Angle = XformAngleBetween(m_Centre.x, m_Centre.y, base.x, base.y, mouse.x, mouse.y) * 0.000001;
    Rotate(m_Angle);
    // Sent after the ends are turned, so the view finds the axis in its new state. Moving the
    // centre changes no angle and sends nothing.
    NotifyAngle(hit, this);
}

void CXorAxis::EraseOutline(CDC* pDC)
{
    if (m_DrawnCentre.x == -1 && m_DrawnCentre.y == -1)
        return;
    // Drawing the same lines a second time with XOR brings the old pixels back. This needs the
    // points as they were drawn, not the present ones, and the reset afterwards keeps a repeated
    // call from drawing them again.
    XorLine(pDC, m_DrawnCentre, m_DrawnEnd1);
    XorLine(pDC, m_DrawnCentre, m_DrawnEnd2);
    m_DrawnCentre = POINT{-1, -1};
}

BOOL CXorAxis::Track(int hit, CWnd* pView, int, int)
{
    CXorAxis saved(*this);
    if (!pView || ::GetCapture() != nullptr)
        return FALSE;
    pView->SetCapture();
    // Pending painting is finished before the first outline. A later repaint would wipe the
    // outline, and erasing it would then draw it.
    pView->UpdateWindow();
    CClientDC dc(pView);
    bool drawn = false;
    bool cancelled = false;
    MSG msg;
    // The loop also ends when a dispatched message makes the view lose the mouse capture.
    while (::GetCapture() == pView->m_hWnd)
    {
        const BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
        if (got <= 0)
        {
            // The quit message is for the loop that ran before the drag.
            if (got == 0)
                ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        const bool cancel = (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) || msg.message == WM_RBUTTONDOWN;
        if (cancel)
        {
            cancelled = true;
            break;
        }
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP)
        {
            // The halves are signed: with the mouse captured, a position left of or above the view
            // is negative, and -5 read without the cast would be 65531.
            const POINT mouse{static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
            // Taken anew before each step, so it holds the points from before the latest step and
            // not those from the start of the drag.
            saved.m_Centre = m_Centre;
            saved.m_End1 = m_End1;
            saved.m_End2 = m_End2;
            Step(hit, mouse);
            // The position of the button release still counts as a step, but it needs no outline
            // because the drag is over.
            if (msg.message == WM_LBUTTONUP)
                break;
            if (!IsSameAs(&saved))
            {
                DrawXor(this, &dc, pView);
                drawn = true;
            }
            continue;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    EraseOutline(&dc);
    // A click without a move ends up here as well: nothing was drawn, so the centre and the ends
    // return to where they were before the release.
    if (cancelled || !drawn)
    {
        // Back by the last mouse step: the page keeps the last angle it was sent.
        m_Centre = saved.m_Centre;
        m_End1 = saved.m_End1;
        m_End2 = saved.m_End2;
    }
    if (::GetCapture() == pView->m_hWnd)
        ::ReleaseCapture();
    m_DrawnCentre = POINT{-1, -1};
    m_bFinalPass = FALSE;
    m_bRecordOnly = FALSE;
    return TRUE;
}

// ---- Drawing ----

void CXorAxis::DrawXor(CXorAxis* axis, CDC* pDC, CWnd*)
{
    if (!axis || !pDC)
        return;
    // With m_bRecordOnly set and no final pass, the points are noted but nothing is drawn.
    if (!(m_bRecordOnly && !m_bFinalPass))
    {
        EraseOutline(pDC);
        XorLine(pDC, axis->m_Centre, axis->m_End1);
        XorLine(pDC, axis->m_Centre, axis->m_End2);
    }
    m_DrawnCentre = axis->m_Centre;
    m_DrawnEnd1 = axis->m_End1;
    m_DrawnEnd2 = axis->m_End2;
}

namespace
{
// Pen, brush and raster operation of an axis drawing, put back afterwards.
class AxisPen
{
public:
    // The old objects are kept in the order of the member declarations. Stock objects belong to
    // Windows, so nothing has to be deleted afterwards.
    AxisPen(CDC& dc, int stockPen, int stockBrush)
        : m_dc(dc), m_oldRop(dc.SetROP2(R2_COPYPEN)), m_oldPen(::SelectObject(dc.m_hDC, ::GetStockObject(stockPen))),
          m_oldBrush(::SelectObject(dc.m_hDC, ::GetStockObject(stockBrush)))
    {
    }
    ~AxisPen()
    {
        ::SelectObject(m_dc.m_hDC, m_oldBrush);
        ::SelectObject(m_dc.m_hDC, m_oldPen);
        m_dc.SetROP2(m_oldRop);
    }
    // A copy would restore the device context twice.
    AxisPen(const AxisPen&) = delete;
    AxisPen& operator=(const AxisPen&) = delete;

private:
    CDC& m_dc;
    int m_oldRop;
    HGDIOBJ m_oldPen;
    HGDIOBJ m_oldBrush;
};
} // namespace

void CXorAxis::DrawArms(CDC* pDC, int offset, int stockPen)
{
    if (!pDC)
        return;
    AxisPen pen(*pDC, stockPen, NULL_BRUSH);
    for (const POINT& end : {m_End1, m_End2})
    {
        pDC->MoveTo(m_Centre.x + offset, m_Centre.y + offset);
        pDC->LineTo(end.x + offset, end.y + offset);
    }
}

void CXorAxis::DrawArrowHeads(CDC* pDC, int offset, BOOL filled, int stockPen)
{
    if (!pDC)
        return;
    AxisPen pen(*pDC, stockPen, filled ? BLACK_BRUSH : NULL_BRUSH);
    for (const POINT* head : {m_Arrow1, m_Arrow2})
    {
        const POINT& end = head == m_Arrow1 ? m_End1 : m_End2;
        // Polyline does not close a figure, so the first point is repeated as the fourth. Polygon
        // closes it itself and takes only three.
        POINT points[4] = {{end.x + offset, end.y + offset},
                           {head[0].x + offset, head[0].y + offset},
                           {head[1].x + offset, head[1].y + offset},
                           {end.x + offset, end.y + offset}};
        if (filled)
            ::Polygon(pDC->m_hDC, points, 3);
        else
            ::Polyline(pDC->m_hDC, points, 4);
    }
}

void CXorAxis::DrawCentre(CDC* pDC, int offset, BOOL filled, int stockPen)
{
    if (!pDC)
        return;
    AxisPen pen(*pDC, stockPen, filled ? BLACK_BRUSH : NULL_BRUSH);
    const int x = m_Centre.x + offset;
    const int y = m_Centre.y + offset;
    pDC->Ellipse(x - kCentreRadius, y - kCentreRadius, x + kCentreRadius, y + kCentreRadius);
}

void CXorAxis::Draw(CDC* pDC)
{
    if (!pDC)
        return;
    // The axis is given in view pixels, so any mapping of the device context is switched off for
    // the drawing and comes back with RestoreDC.
    const int saved = pDC->SaveDC();
    ::SetMapMode(pDC->m_hDC, MM_TEXT);
    ::SetViewportOrgEx(pDC->m_hDC, 0, 0, nullptr);
    ::SetWindowOrgEx(pDC->m_hDC, 0, 0, nullptr);
    DrawArms(pDC, 0, BLACK_PEN);
    DrawArms(pDC, 1, WHITE_PEN);
    // The centre comes after the arms, so that its filled circle covers the place where they meet.
    DrawCentre(pDC, 0, TRUE, BLACK_PEN);
    DrawCentre(pDC, 1, FALSE, WHITE_PEN);
    pDC->RestoreDC(saved);
}

// FALSE leaves the choice of the cursor to the caller. Over the axis the result is TRUE even if
// the cursor cannot be loaded; the shape then stays as it was.
BOOL CXorAxis::SetAxisCursor(CWnd* pView, int hitTestCode)
{
    if (hitTestCode != HTCLIENT || !pView)
        return FALSE;
    POINT cursor{};
    ::GetCursorPos(&cursor);
    ::ScreenToClient(pView->m_hWnd, &cursor);
    int id = 0;
    switch (HitTest(cursor.x, cursor.y))
    {
    case XAH_FIRST_ARM:
        id = IDC_AXIS_FIRST_ARM;
        break;
    case XAH_SECOND_ARM:
        id = IDC_AXIS_SECOND_ARM;
        break;
    case XAH_CENTRE:
        id = IDC_AXIS_CENTRE;
        break;
    default:
        return FALSE;
    }
    if (HCURSOR shape = ::LoadCursorA(GetResourceInstance(), MAKEINTRESOURCEA(id)))
        ::SetCursor(shape);
    return TRUE;
}
