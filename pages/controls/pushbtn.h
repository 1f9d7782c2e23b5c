// An owner-drawn push button that shows one of two 24 x 24 faces of a bitmap (pressed at x 0, normal at
// x 24) and forwards its mouse presses to a target window: the ruler corner switches the scan view's
// crosshair with it, the folder combo goes up a level. The owner creates it with BS_OWNERDRAW.
#pragma once

#include <classlib/classlib.h>

// Sent to the target: wParam 1 when the button goes down, 0 when it comes up; lParam 0.
constexpr UINT WM_PUSHBUTTONSTATE = WM_USER + 20;

class CPushButton : public CButton
{
public:
    // The target is not owned and may be null; bitmapId 0 draws nothing.
    CPushButton(CWnd* pTarget, int bitmapId);
    ~CPushButton() override;

    BOOL DestroyWindow() override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    int m_bPressed; // the left button went down here and has not come up yet
    CWnd* m_pTarget;
    int m_nBitmapId;
    // The faces: loaded at creation (or at the first paint of a subclassed button) and deleted before the
    // window goes. The button's own image slot is set too, but it keeps bitmaps only for BS_BITMAP buttons.
    CBitmap m_Faces;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // The target sees the point shifted by minus the button's client size.
    void Forward(UINT message, UINT nFlags, CPoint point);
    void LoadFaces();
    void DeleteFaces();
};
