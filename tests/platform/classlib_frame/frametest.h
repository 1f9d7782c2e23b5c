// What the frame tests share: the application object, a host window to put frames in, a view and a bar
// of fixed size that count their live objects, and a frame with update handlers for the test toolbar.
#pragma once

#include <classlib/classlib.h>

#include "frametest_res.h"

// Dispatches every waiting message of this thread.
void PumpPending();

// A plain visible top-level window of the given client size, for frames made as its children.
HWND CreateHostWindow(int cx, int cy);

// The client rectangle of a window in its parent's client coordinates.
CRect RectInParent(HWND hWnd);

// Live objects of the counting classes below (constructed minus destroyed).
struct LiveCounts
{
    int views = 0;
    int bars = 0;
    int frames = 0;
};
LiveCounts& Live();

// A view that records the commands it handles.
class CCountedView : public CView
{
    DECLARE_DYNCREATE(CCountedView)
public:
    CCountedView();
    ~CCountedView() override;
    void OnDraw(CDC*) override {}
    int m_nCrop = 0;
    int m_nViewOnly = 0;

protected:
    afx_msg void OnCrop() { ++m_nCrop; }
    afx_msg void OnViewOnly() { ++m_nViewOnly; }
    DECLARE_MESSAGE_MAP()
};

// A bar of one fixed size, wherever it lies.
class CFixedBar : public CControlBar
{
public:
    explicit CFixedBar(CSize size);
    ~CFixedBar() override;
    BOOL Create(CWnd* pParent, DWORD dwStyle, UINT nID);
    CSize CalcFixedLayout(BOOL, BOOL) override { return m_size; }
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override { ++m_nUpdates; }
    CSize m_size;
    int m_nUpdates = 0;
};

// A frame whose update handlers are driven by its fields.
class CTestFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(CTestFrame)
public:
    CTestFrame();
    ~CTestFrame() override;

    // A child frame of pParent over its whole client area, with a CCountedView.
    BOOL CreateChild(CWnd* pParent);

    BOOL m_bCropEnabled = TRUE;
    int m_nAxisCheck = 0;
    int m_nCrop = 0;
    int m_nAxis = 0;
    int m_nZoom = 0;
    int m_nUpdates = 0;

protected:
    afx_msg void OnCrop() { ++m_nCrop; }
    afx_msg void OnAxis() { ++m_nAxis; }
    afx_msg void OnZoom() { ++m_nZoom; }
    afx_msg void OnUpdateCrop(CCmdUI* pCmdUI)
    {
        ++m_nUpdates;
        pCmdUI->Enable(m_bCropEnabled);
    }
    afx_msg void OnUpdateAxis(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_nAxisCheck); }
    DECLARE_MESSAGE_MAP()
};

// The state of toolbar button nID: enabled, checked.
BOOL IsButtonEnabled(CToolBar& bar, UINT nID);
BOOL IsButtonChecked(CToolBar& bar, UINT nID);
