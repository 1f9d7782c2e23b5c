// CNavigatorPopup: the image view's pan navigator. A modal popup opens under the mouse with the whole image
// (one image pixel per screen pixel) and a frame over the part the view shows; the user drags the frame and
// releases the button, and the view scrolls to the framed part. The cursor is confined so that the frame
// stays on the picture, and is given back on every way the popup ends.
#pragma once

#include "qvxscan/scanlib_types.h"

#include <classlib/classlib.h>

// The frame centre a mouse point gives, per axis: kept where the whole frame (its rectangle about the origin)
// stays on a picture of the given size, and left at the current centre on an axis where the frame has no room.
POINT ClampNavigatorCentre(POINT point, const RECT& frame, SIZE picture, POINT current);

class CNavigatorPopup : public CDialog
{
public:
    // The visible rectangle is in image pixels; the image stays its caller's.
    CNavigatorPopup(_rimage* image, RECT visible, CWnd* pParent);

    // Runs the popup at the cursor position (screen). 1 and the moved rectangle when the frame was moved and
    // the popup closed by release, Enter or deactivation; 0 when cancelled or never moved.
    static int TrackVisibleArea(_rimage* image, CWnd* pParent, const POINT* cursor, int left, int top, int right,
                                int bottom, RECT* out);
    void SetCursorStart(const POINT* point);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    _rimage* m_pThumbImage; // not owned
    CPoint m_CursorStart;   // screen
    int m_bPanned = 0;
    int m_bClosing = 0;
    CRect m_FrameRect;    // the visible rectangle with its centre at the origin
    CPoint m_FrameCentre; // picture pixels
    CRect m_CursorClip;   // screen

protected:
    void DrawFrame(CDC* pDC);
    // Gives the cursor and the mouse back; safe to run more than once.
    void StopTracking();

    afx_msg void OnDestroy();
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
