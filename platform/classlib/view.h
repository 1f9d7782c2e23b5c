// CView: a child window that paints itself through OnDraw, prepared by OnPrepareDC. Views are made with
// new and delete themselves when their window goes (PostNcDestroy). There are no documents: a view shows
// whatever its owner gives it.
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

    // The view's first layout, once its window exists and before it is shown; invalidates the view.
    virtual void OnInitialUpdate();
    // Sets up the DC of a paint before OnDraw; nothing in the base.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    virtual void OnDraw(CDC* pDC) = 0;

protected:
    // A view of the default class: double clicks, redrawn when sized, the arrow cursor and the window colour.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;

    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};
