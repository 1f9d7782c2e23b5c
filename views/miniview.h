// CMiniView: one pane of the before-and-after preview. A small frame that holds one image view and, when
// captioned, names the pane in its caption together with the view's zoom ("Before - Zoom 50.0 %"). The
// view records itself here when it is created; it deletes itself with its window, as the frame does.
#pragma once

#include "views/xorview.h"

#include <classlib/classlib.h>

class CImageView;

// Bits of CMiniView::m_MiniFlags.
enum MiniViewFlag : int
{
    MVF_CAPTION = 0x1,     // a caption with the pane's title and zoom instead of a plain border
    MVF_TOOLBAR = 0xE,     // any of these bits gives the pane a toolbar of its own
    MVF_FIRST_PANE = 0x10, // the pane the user zooms and pans; stored for the frame, the pane ignores it
};

class CMiniView : public CMiniFrameWnd, public CXorViewHolder
{
    DECLARE_DYNCREATE(CMiniView)
public:
    CMiniView();
    // The run-time class makes panes with an empty title; the second argument is not used.
    CMiniView(LPCSTR title, int flag);
    ~CMiniView() override;

    // Adds the bits; a caption replaces the plain border at once.
    void SetMiniFlags(int flags);
    void SetXorView(CXorView* pView) override;
    // Only a captioned pane with a title shows its zoom.
    void ShowZoomPercent(double percent) override;

    CImageView* m_pView = nullptr; // the pane's view; it deletes itself with its window
    CToolBar m_ToolBar;
    int m_MiniFlags = 0;
    CString m_Title;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // The pane always holds an image view, whatever the context names.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
};
