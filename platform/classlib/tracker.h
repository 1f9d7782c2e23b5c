// CRectTracker: a rectangle that the user moves and resizes with the mouse through eight handles, or draws
// anew as a rubber band. Track and TrackRubberBand follow the mouse in their own loop with the mouse
// captured, until the left button comes up (accept) or Escape or the right button cancels. Derived
// trackers limit the rectangle in AdjustRect, hear of each change in OnChangedRect and draw the outline
// of a drag in DrawTrackerRect. A tracker is a plain value: copy it to work in other coordinates.
#pragma once

#include <windows.h>

#include <classlib/export.h>
#include <classlib/geometry.h>

class CDC;
class CWnd;

class CLASSLIB_API CRectTracker
{
public:
    enum StyleFlags : UINT
    {
        solidLine = 1,
        dottedLine = 2,
        hatchedBorder = 4,
        resizeInside = 8,
        resizeOutside = 16,
        hatchInside = 32,
    };
    // The corners 0 to 3 clockwise from the top-left, the edges 4 to 7 clockwise from the top, 8 inside.
    enum TrackerHit : int
    {
        hitNothing = -1,
        hitTopLeft = 0,
        hitTopRight = 1,
        hitBottomRight = 2,
        hitBottomLeft = 3,
        hitTop = 4,
        hitRight = 5,
        hitBottom = 6,
        hitLeft = 7,
        hitMiddle = 8,
    };

    CRectTracker();
    CRectTracker(LPCRECT lpSrcRect, UINT nStyle);
    CRectTracker(const CRectTracker&) = default;
    CRectTracker& operator=(const CRectTracker&) = default;
    virtual ~CRectTracker();

    // The outline of m_nStyle with the resize handles.
    void Draw(CDC* pDC) const;
    // m_rect normalised and grown by the handles that lie outside it and by the hatched border.
    void GetTrueRect(LPRECT lpTrueRect) const;
    // Sets the cursor of the handle under the mouse; FALSE when the mouse is not over the tracker, so
    // that the caller sets its own.
    BOOL SetCursor(CWnd* pWnd, UINT nHitTest) const;
    // Moves or resizes the rectangle from the handle under point (client coordinates of pWnd). TRUE when
    // the rectangle changed; a cancel restores it.
    BOOL Track(CWnd* pWnd, CPoint point, BOOL bAllowInvert = FALSE, CWnd* pWndClipTo = nullptr);
    // Draws a new rectangle from point; TRUE when the result is not empty.
    BOOL TrackRubberBand(CWnd* pWnd, CPoint point, BOOL bAllowInvert = TRUE);
    int HitTest(CPoint point) const;
    // The handle that is really under the mouse on an inverted rectangle.
    int NormalizeHit(int nHandle) const;

    // Draws (m_bErase clear) or removes (set) the outline of a drag; XOR, so drawing twice removes it.
    virtual void DrawTrackerRect(LPCRECT lpRect, CWnd* pWndClipTo, CDC* pDC, CWnd* pWnd);
    // Limits the rectangle of a drag step; keeps m_sizeMin unless inversion is allowed.
    virtual void AdjustRect(int nHandle, LPRECT lpRect);
    // Each step whose rectangle changed, and the release (m_bFinalErase set).
    virtual void OnChangedRect(const CRect& rectOld);
    // Bit n set: handle n is drawn and hit. All eight, less those for which the rectangle is too small.
    virtual UINT GetHandleMask() const;
    void GetHandleRect(int nHandle, CRect* pHandleRect) const;

    UINT m_nStyle = 0;
    CRect m_rect{0, 0, 0, 0};
    CSize m_sizeMin{0, 0}; // the smallest width and height a drag may give
    int m_nHandleSize = 0; // pixels; 0 takes the system's default

    BOOL m_bAllowInvert = FALSE;
    CRect m_rectLast{0, 0, 0, 0}; // the outline drawn last during a drag
    CSize m_sizeLast{0, 0};
    BOOL m_bErase = FALSE;      // DrawTrackerRect removes rather than draws
    BOOL m_bFinalErase = FALSE; // the drag is ending

protected:
    int HitTestHandles(CPoint point) const;
    // The coordinates a handle moves, and where they were when the drag began.
    void GetModifyPointers(int nHandle, int** ppx, int** ppy, int* px, int* py);
    virtual int GetHandleSize(LPCRECT lpRect = nullptr) const;
    BOOL TrackHandle(int nHandle, CWnd* pWnd, CPoint point, CWnd* pWndClipTo);
};
