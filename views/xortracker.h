// The crop rectangle of a preview view: a rectangle tracker that keeps the rectangle inside its bounds and
// above a minimum size while it is dragged, tells its view of every step, and keeps the edges that the
// user did not drag exactly where they were when a dragged rectangle is mapped back from view pixels.
// The view holds it in image pixels and drags a copy in view pixels.
#pragma once

#include <classlib/classlib.h>

// Tracker styles.
enum XorTrackerStyle : UINT
{
    XTS_SOLID_LINE = CRectTracker::solidLine,
    XTS_DOTTED_LINE = CRectTracker::dottedLine,
    XTS_HATCHED_BORDER = CRectTracker::hatchedBorder,
    XTS_RESIZE_INSIDE = CRectTracker::resizeInside,
    XTS_RESIZE_OUTSIDE = CRectTracker::resizeOutside,
    XTS_HATCH_INSIDE = CRectTracker::hatchInside,
};
// The crop rectangle's look: a dotted line with its handles inside.
constexpr UINT kCropTrackerStyle = XTS_DOTTED_LINE | XTS_RESIZE_INSIDE;

// Handle codes: the corners 0 to 3 (top-left, top-right, bottom-right, bottom-left), the edges 4 to 7 (top,
// right, bottom, left), 8 the middle (moving), -1 none.
enum XorTrackerHit : int
{
    XTH_NOTHING = CRectTracker::hitNothing,
    XTH_TOP_LEFT = CRectTracker::hitTopLeft,
    XTH_TOP_RIGHT = CRectTracker::hitTopRight,
    XTH_BOTTOM_RIGHT = CRectTracker::hitBottomRight,
    XTH_BOTTOM_LEFT = CRectTracker::hitBottomLeft,
    XTH_TOP = CRectTracker::hitTop,
    XTH_RIGHT = CRectTracker::hitRight,
    XTH_BOTTOM = CRectTracker::hitBottom,
    XTH_LEFT = CRectTracker::hitLeft,
    XTH_MIDDLE = CRectTracker::hitMiddle,
};

// The drag rules without a window: a step's rectangle for the handle, inside the bounds (the middle
// shifts the whole rectangle, any other handle clamps each edge) and then widened or heightened to the
// minimum by the edge that the handle moves. The minimum is applied after the clamp, so it may push the
// moved edge back past a bound. Empty bounds leave the rectangle alone.
void AdjustCropStep(int handle, RECT& rect, const RECT& bounds, int minWidth, int minHeight);

class CXorTracker : public CRectTracker
{
public:
    // The window is not owned; it receives the tracker's notifications. Null for none.
    explicit CXorTracker(CWnd* pNotifyWnd = nullptr);
    CXorTracker(const CXorTracker&) = default;
    CXorTracker& operator=(const CXorTracker&) = default;

    // The step rules of AdjustCropStep in view pixels, then "UpdateCrop" with the step's rectangle.
    void AdjustRect(int nHandle, LPRECT lpRect) override;
    // "RectChanged", then "UpdateCrop" with the rectangle; nothing as the drag ends.
    void OnChangedRect(const CRect& rectOld) override;

    virtual void SetNotifyWnd(CWnd* pWnd) { m_pNotifyWnd = pWnd; }
    // quad holds the corners top-left, top-right, bottom-right, bottom-left of the dragged rectangle mapped
    // to image pixels; the edges that m_Handle does not move get their values from m_LastRect.
    virtual void FixUnmovedEdges(POINT quad[4]);

    // The final look: a black dotted frame and the eight handles, black with a white rim.
    void DrawTracker(CDC* pDC);

    CWnd* m_pNotifyWnd;             // not owned
    CRect m_ViewBounds{0, 0, 0, 0}; // view pixels, used during a drag
    CRect m_Bounds{0, 0, 0, 0};     // image pixels
    CRect m_LastRect{0, 0, 0, 0};   // image pixels, as last drawn
    int m_MinWidth = 1;
    int m_MinHeight = 1;
    int m_Handle = XTH_NOTHING; // XorTrackerHit of the handle being dragged
};
