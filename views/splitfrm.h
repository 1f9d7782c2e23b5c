// CSplitFrame: the before-and-after preview beside the correction pages. Its client is a splitter with two
// captioned panes side by side. The first pane shows the visible region as it enters the active page and
// is the one the user zooms and pans (or marks red eyes in); the second shows the same region with the
// page's effect and follows the first through "UpdateZoom". The frame also enables the preview commands of
// the correction pages' property bars and switches the first pane between zooming and the red-eye tools.
// It carries the wizard's toolbars itself: while it lives, the toolbar manager updates the bars in it.
#pragma once

#include "views/miniview.h"

#include <classlib/classlib.h>
#include <hlvui/frames.h>

class CImageView;
class CScanPropertyPage;
class CScanSheet;

// The frame's splitter: after every resize its two columns are equally wide again, wherever the user
// dragged the bar.
class CSplitter : public CSplitterWnd
{
    DECLARE_DYNAMIC(CSplitter)
protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};

class CSplitFrame : public WHalvoSDIFrameWnd
{
    DECLARE_DYNCREATE(CSplitFrame)
public:
    // The run-time class makes a frame with neither owner nor single view.
    CSplitFrame();
    // pOwner is the sheet that shows the frame (not owned); bSingleView asks for one floating pane instead
    // of the splitter.
    CSplitFrame(CWnd* pOwner, BOOL bSingleView);
    ~CSplitFrame() override;

    // Always a child without caption or sizing border, with a dialog frame.
    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCSTR lpszMenuName = nullptr,
                DWORD dwExStyle = 0, CCreateContext* pContext = nullptr) override;

    // Brings the second pane to the first pane's zoom and centre and renders the page's effect in it (its
    // after image unless before is set).
    void UpdatePanes(CScanPropertyPage* page, BOOL before);
    // The first pane draws new red-eye areas (on) or zooms and pans (off).
    void SetRedEyeDrawMode(BOOL draw);
    // Lays both views out again, after the controller replaced the images.
    void ReinitialiseViews();
    // Lays the views out again when the current scan is no longer the size they were laid out for (a new
    // scan of another part after Back): a view must never ask for a region outside the image.
    void FollowScanSize();

    // The views of the panes; null while a pane's window or its view is missing.
    CImageView* GetFirstView() const;
    CImageView* GetSecondView() const;

    CSplitter m_Splitter;
    CSplitter m_Splitter2;              // kept for the layout with a third pane, which nothing makes
    CMiniView* m_pSingleView = nullptr; // the floating pane of single-view mode; it deletes itself
    HWND m_hSingleView = nullptr;       // its window, to tell whether the pane is still there
    CMiniView* m_pPane0 = nullptr;      // before the page's effect
    CMiniView* m_pPane1 = nullptr;      // with the page's effect
    CMiniView* m_pPane2 = nullptr;      // always null
    CWnd* m_pOwner = nullptr;
    BOOL m_bSingleView = FALSE;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    // The owner as the wizard sheet, or null.
    CScanSheet* GetSheet() const;
    // The sheet's current page when its index lies in [first, last]; a page missing for such an index
    // is reported. Null otherwise.
    CScanPropertyPage* GetCurrentPageIn(int first, int last, int* pIndex = nullptr) const;
    static CImageView* ViewOf(CMiniView* pPane);
    // The first view's tools for the controller's red-eye settings.
    void ApplyRedEyeTool();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnClose();
    afx_msg LRESULT OnUpdateZoom(WPARAM wParam, LPARAM lParam);
    afx_msg void OnEffectOn();
    afx_msg void OnEffectOff();
    afx_msg void OnNavigator();
    afx_msg void OnRedEyeTool();
    afx_msg void OnUpdateNavigator(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEffectOn(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEffectOff(CCmdUI* pCmdUI);
    afx_msg void OnUpdateRedEye(CCmdUI* pCmdUI);
    afx_msg void OnUpdateRedEyeMark(CCmdUI* pCmdUI);
    afx_msg void OnUpdateRedEyeDropper(CCmdUI* pCmdUI);
    afx_msg void OnUpdateAlwaysEnabled(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};
