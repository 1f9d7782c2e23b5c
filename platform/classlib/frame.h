// CFrameWnd: a window that holds a view and the control bars around it. It lays the bars out along its
// edges (directly or in dock bars) and gives the view the rest, routes commands to the active view before
// itself, updates its bars' items when the thread is idle and answers their tool tips from the string
// table. CMDIFrameWnd is a frame of the same kind that also holds one plain view.
#pragma once

#include <classlib/clist.h>
#include <classlib/ctrlbar.h>
#include <classlib/view.h>
#include <classlib/wnd.h>

class CDocument;
class CDockBar;

// The style of a frame's view: a child with a sunken edge.
#define AFX_WS_DEFAULT_VIEW (WS_CHILD | WS_VISIBLE | WS_BORDER)

// Frame styles beside the window styles. There are no documents, so the title stays as given.
#define FWS_ADDTOTITLE 0x00008000L

// What a frame's creation passes to its client: the class of the view to create.
struct CCreateContext
{
    CRuntimeClass* m_pNewViewClass = nullptr;
    CView* m_pLastView = nullptr; // a view to make active instead of the new one
    CFrameWnd* m_pCurrentFrame = nullptr;
};

class CLASSLIB_API CFrameWnd : public CWnd
{
    DECLARE_DYNCREATE(CFrameWnd)
public:
    static const CRect rectDefault;

    CFrameWnd();
    ~CFrameWnd() override;

    virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                        const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCSTR lpszMenuName = nullptr,
                        DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);
    // Creates the frame with the title (string nIDResource, up to its first newline), icon and menu of
    // that resource id, when the resources exist.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    // Creates a view of pContext->m_pNewViewClass as child nID of this frame. The view deletes itself
    // when its window goes.
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);

    // The view commands go to first; null when none.
    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CFrameWnd* GetActiveFrame() { return this; }
    // Makes a view active (the pane AFX_IDW_PANE_FIRST unless one is) and sends WM_INITIALUPDATE to all
    // descendants. There are no documents: pDoc must be null.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible = TRUE);
    virtual void ActivateFrame(int nCmdShow = -1);

    // Docking: dock bars for the sides given (CBRS_ALIGN_ bits); DockControlBar puts a bar into the dock
    // bar of a side (nDockBarID, or the first side both allow), beside others when lpRect is given.
    void EnableDocking(DWORD dwDockStyle);
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    void DockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect = nullptr);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    CControlBar* GetControlBar(UINT nID);
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);

    // Places the bars along the edges and the view in the rest of the client area.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    // The layout is done when the thread is next idle.
    void DelayRecalcLayout(BOOL bNotify = TRUE);

    // The prompt of a command: string nID up to its first newline.
    virtual void GetMessageString(UINT nID, CString& rMessage) const;

    BOOL IsFrameWnd() const override { return TRUE; }
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // Tips of tools that are windows arrive under the window's handle; they are dispatched under its
    // control id, so that the tool-tip entries (ids 0 to 0xFFFF) find them.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

public:
    BOOL m_bAutoMenuEnable; // menu items without a handler are disabled
    CString m_strTitle;
    CPtrList m_listControlBars; // CControlBar*, every bar whose frame this is
    UINT m_nIDHelp;

protected:
    // Creates the view of pContext, when one is named; FALSE fails the frame's creation.
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override; // frames are made with new and delete themselves
    int OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CDockBar* GetDockBar(UINT nDockBarID);

    CView* m_pViewActive;
    HACCEL m_hAccelTable;
    BOOL m_bInRecalcLayout;
    BOOL m_bDelayedLayout; // a layout waits for the next idle update

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg BOOL OnQueryNewPalette();
    afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    friend class CView;
};

// Here a frame that holds one plain view like CFrameWnd: there is no MDI client window.
class CLASSLIB_API CMDIFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMDIFrameWnd)
public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;
};
