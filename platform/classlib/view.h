// CView: a child window that paints itself through OnDraw, prepared by OnPrepareDC. Views are made with
// new (usually by their frame's CreateView) and delete themselves when their window goes (PostNcDestroy).
// There are no documents: a view shows whatever its owner gives it. A view inside a frame becomes the
// frame's active view when clicked, and so gets the frame's commands first.
#pragma once

#include <classlib/gdi.h>
#include <classlib/wnd.h>

struct CPrintInfo;

class CLASSLIB_API CView : public CWnd
{
    DECLARE_DYNAMIC(CView)
public:
    CView() = default;
    ~CView() override = default;

    // The view's first layout, once its window exists and before it is shown (WM_INITIALUPDATE from
    // the frame); invalidates the view.
    virtual void OnInitialUpdate();
    // Sets up the DC of a paint before OnDraw; nothing in the base.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    virtual void OnDraw(CDC* pDC) = 0;

protected:
    // Told when the frame makes this view (or another) active or inactive; the base takes the focus.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    // Told when the view's frame is activated or deactivated.
    virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd);

    // A view of the default class: double clicks, redrawn when sized, the arrow cursor and the window
    // colour; WS_BORDER becomes a sunken client edge.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;

    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    friend class CFrameWnd;
};
