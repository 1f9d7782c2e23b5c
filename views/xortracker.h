// The crop rectangle of a preview view: the rectangle in image pixels, its bounds and minimum size, the
// handle being dragged, and the rule that keeps the edges the user did not drag exactly where they were
// when a dragged rectangle is mapped back from view pixels. The scan view drives the drag itself.
#pragma once

#include <classlib/classlib.h>

// Tracker styles.
enum XorTrackerStyle : UINT
{
    XTS_SOLID_LINE = 1,
    XTS_DOTTED_LINE = 2,
    XTS_HATCHED_BORDER = 4,
    XTS_RESIZE_INSIDE = 8,
    XTS_RESIZE_OUTSIDE = 16,
    XTS_HATCH_INSIDE = 32,
};
// The crop rectangle's look: a dotted line with its handles inside.
constexpr UINT kCropTrackerStyle = XTS_DOTTED_LINE | XTS_RESIZE_INSIDE;

// Handle codes: the corners 0 to 3 (top-left, top-right, bottom-right, bottom-left), the edges 4 to 7 (top,
// right, bottom, left), 8 the middle (moving), -1 none.
enum XorTrackerHit : int
{
    XTH_NOTHING = -1,
    XTH_TOP_LEFT = 0,
    XTH_TOP_RIGHT = 1,
    XTH_BOTTOM_RIGHT = 2,
    XTH_BOTTOM_LEFT = 3,
    XTH_TOP = 4,
    XTH_RIGHT = 5,
    XTH_BOTTOM = 6,
    XTH_LEFT = 7,
    XTH_MIDDLE = 8,
};

class CXorTracker
{
public:
    // The window is not owned; it receives the tracker's notifications. Null for none.
    explicit CXorTracker(CWnd* pNotifyWnd = nullptr) : m_pNotifyWnd(pNotifyWnd) {}
    virtual ~CXorTracker() = default;
    CXorTracker(const CXorTracker&) = default;
    CXorTracker& operator=(const CXorTracker&) = default;

    virtual void SetNotifyWnd(CWnd* pWnd) { m_pNotifyWnd = pWnd; }
    // quad holds the corners top-left, top-right, bottom-right, bottom-left of the dragged rectangle mapped
    // to image pixels; the edges that m_Handle does not move get their values from m_LastRect.
    virtual void FixUnmovedEdges(POINT quad[4]);

    CRect m_rect;                   // image pixels while no drag runs
    UINT m_nStyle = 0;              // XorTrackerStyle bits
    int m_nHandleSize = 0;          // pixels
    BOOL m_bFinalErase = FALSE;     // set while the drag ends
    CWnd* m_pNotifyWnd;             // not owned
    CRect m_ViewBounds{0, 0, 0, 0}; // view pixels, used during a drag
    CRect m_Bounds{0, 0, 0, 0};     // image pixels
    CRect m_LastRect{0, 0, 0, 0};   // image pixels, as last drawn
    int m_MinWidth = 1;
    int m_MinHeight = 1;
    int m_Handle = XTH_NOTHING; // XorTrackerHit of the handle being dragged
};
