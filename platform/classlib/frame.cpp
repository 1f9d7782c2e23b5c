// CFrameWnd: creation with its view, layout of bars and view, the active view, command routing, idle
// updates, tool tips and palette messages. CMDIFrameWnd is the same frame.
#include <classlib/dockbar.h>
#include <classlib/frame.h>
#include <classlib/modulestate.h>
#include <classlib/winapp.h>

#include <cwchar>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)
IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_QUERYNEWPALETTE()
    ON_WM_PALETTECHANGED()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
END_MESSAGE_MAP()

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

namespace
{
// The sides a frame can dock on, in the order their dock bars are made: top and bottom first, so that
// they span the whole width and the left and right ones fit between them.
struct DockSide
{
    UINT nID;
    DWORD dwAlign;
};
constexpr DockSide kDockSides[] = {
    {AFX_IDW_DOCKBAR_TOP, CBRS_ALIGN_TOP},
    {AFX_IDW_DOCKBAR_BOTTOM, CBRS_ALIGN_BOTTOM},
    {AFX_IDW_DOCKBAR_LEFT, CBRS_ALIGN_LEFT},
    {AFX_IDW_DOCKBAR_RIGHT, CBRS_ALIGN_RIGHT},
};

// Part nPart (0 first) of a newline-separated resource string.
CString StringPart(UINT nID, int nPart)
{
    CString full;
    if (nID == 0 || !full.LoadString(nID))
        return CString();
    int start = 0;
    for (int i = 0; i < nPart; ++i)
    {
        const int next = full.Find('\n', start);
        if (next < 0)
            return CString();
        start = next + 1;
    }
    const int end = full.Find('\n', start);
    return end < 0 ? full.Mid(start) : full.Mid(start, end - start);
}
} // namespace

CFrameWnd::CFrameWnd()
    : m_bAutoMenuEnable(TRUE), m_nIDHelp(0), m_pViewActive(nullptr), m_hAccelTable(nullptr), m_bInRecalcLayout(FALSE),
      m_bDelayedLayout(FALSE)
{
}

CFrameWnd::~CFrameWnd()
{
    // Bars that outlive the frame must not call back into it.
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos != nullptr;)
        static_cast<CControlBar*>(m_listControlBars.GetNext(pos))->m_pDockSite = nullptr;
    m_listControlBars.RemoveAll();
}

// Creation

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == nullptr)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    // The title is the frame's own: there are no documents to add to it.
    cs.style &= ~FWS_ADDTOTITLE;
    // The view and the bars paint themselves.
    cs.style |= WS_CLIPCHILDREN;
    return TRUE;
}

BOOL CFrameWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                       LPCSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    HMENU hMenu = nullptr;
    if (lpszMenuName != nullptr && !(dwStyle & WS_CHILD))
    {
        hMenu = ::LoadMenuA(AfxFindResourceHandle(lpszMenuName, RT_MENU), lpszMenuName);
        if (hMenu == nullptr)
            return FALSE;
    }
    m_strTitle = lpszWindowName != nullptr ? lpszWindowName : "";
    // A failed creation has deleted the frame (PostNcDestroy): only the menu is left to free.
    if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, pParentWnd->GetSafeHwnd(), hMenu, pContext))
    {
        if (hMenu != nullptr)
            ::DestroyMenu(hMenu);
        return FALSE;
    }
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    const CString title = StringPart(nIDResource, 0);
    LPCSTR lpszResource = MAKEINTRESOURCE(nIDResource);
    HINSTANCE hIconInst = AfxFindResourceHandle(lpszResource, RT_GROUP_ICON);
    HICON hIcon = ::LoadIconA(hIconInst, lpszResource);
    LPCSTR lpszClass = nullptr;
    if (hIcon != nullptr)
        lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                        reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), hIcon);
    const BOOL bMenu = ::FindResourceA(AfxFindResourceHandle(lpszResource, RT_MENU), lpszResource, RT_MENU) != nullptr;
    HINSTANCE hAccelInst = AfxFindResourceHandle(lpszResource, RT_ACCELERATOR);
    if (::FindResourceA(hAccelInst, lpszResource, RT_ACCELERATOR) != nullptr)
        m_hAccelTable = ::LoadAcceleratorsA(hAccelInst, lpszResource);
    return Create(lpszClass, title, dwDefaultStyle, rectDefault, pParentWnd, bMenu ? lpszResource : nullptr, 0,
                  pContext);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    return OnCreateHelper(lpcs, static_cast<CCreateContext*>(lpcs->lpCreateParams));
}

int CFrameWnd::OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    if (!OnCreateClient(lpcs, pContext))
        return -1;
    // Commands reach the view from the start, without a click into it first.
    if (m_pViewActive == nullptr)
    {
        CView* pView = pContext != nullptr ? pContext->m_pLastView : nullptr;
        if (pView == nullptr)
            pView = DYNAMIC_DOWNCAST(CView, GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE));
        if (pView != nullptr)
            SetActiveView(pView, FALSE);
    }
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (pContext != nullptr && pContext->m_pNewViewClass != nullptr)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr)
        return nullptr;
    CObject* pObject = pContext->m_pNewViewClass->CreateObject();
    CWnd* pView = DYNAMIC_DOWNCAST(CWnd, pObject);
    if (pView == nullptr)
    {
        delete pObject;
        return nullptr;
    }
    pContext->m_pCurrentFrame = this;
    // A view that fails to be created has deleted itself.
    if (!pView->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID, pContext))
        return nullptr;
    return pView;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible)
{
    if (m_pViewActive == nullptr)
    {
        CView* pView = DYNAMIC_DOWNCAST(CView, GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE));
        if (pView != nullptr)
            SetActiveView(pView, FALSE);
    }
    SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    if (bMakeVisible)
        ActivateFrame();
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    if (nCmdShow == -1)
        nCmdShow = IsWindowVisible() ? SW_SHOWNA : SW_SHOW;
    ShowWindow(nCmdShow);
    if (!(GetStyle() & WS_CHILD))
        BringWindowToTop();
}

void CFrameWnd::PostNcDestroy()
{
    delete this;
}

void CFrameWnd::OnDestroy()
{
    m_pViewActive = nullptr;
    CWnd::OnDestroy();
}

// The active view and command routing

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld)
        return;
    // Neither view is active while they are told.
    m_pViewActive = nullptr;
    if (pViewOld != nullptr && bNotify)
        pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    m_pViewActive = pViewNew;
    if (pViewNew != nullptr && bNotify)
        pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The active view first, then the frame, then the application.
    if (m_pViewActive != nullptr && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (m_hAccelTable != nullptr && pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST &&
        ::TranslateAcceleratorA(m_hWnd, m_hAccelTable, pMsg))
        return TRUE;
    return CWnd::PreTranslateMessage(pMsg);
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    rMessage = StringPart(nID, 0);
}

BOOL CFrameWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    const BOOL bAnsi = pNMHDR->code == TTN_NEEDTEXTA;
    if (bAnsi || pNMHDR->code == TTN_NEEDTEXTW)
    {
        const UINT uFlags =
            bAnsi ? reinterpret_cast<NMTTDISPINFOA*>(pNMHDR)->uFlags : reinterpret_cast<NMTTDISPINFOW*>(pNMHDR)->uFlags;
        if (uFlags & TTF_IDISHWND)
        {
            AFX_NOTIFY notify{pResult, pNMHDR};
            const UINT nID = static_cast<UINT>(::GetDlgCtrlID(reinterpret_cast<HWND>(pNMHDR->idFrom)));
            return OnCmdMsg(nID, static_cast<int>(MAKELONG(pNMHDR->code, WM_NOTIFY)), &notify, nullptr);
        }
    }
    return CWnd::OnNotify(wParam, lParam, pResult);
}

BOOL CFrameWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pTTTA = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
    auto* pTTTW = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
    const BOOL bAnsi = pNMHDR->code == TTN_NEEDTEXTA;
    const UINT uFlags = bAnsi ? pTTTA->uFlags : pTTTW->uFlags;
    // A tool that is a window is known by the window's control id.
    UINT nID = static_cast<UINT>(pNMHDR->idFrom);
    if (uFlags & TTF_IDISHWND)
        nID = static_cast<UINT>(::GetDlgCtrlID(reinterpret_cast<HWND>(pNMHDR->idFrom)));
    // The tip is the second part of the command's string: "prompt\ntip".
    const CString tip = StringPart(nID, 1);
    if (bAnsi)
    {
        lstrcpynA(pTTTA->szText, tip, static_cast<int>(sizeof(pTTTA->szText)));
        pTTTA->lpszText = pTTTA->szText;
    }
    else
    {
        constexpr int kMax = static_cast<int>(sizeof(pTTTW->szText) / sizeof(pTTTW->szText[0]));
        const int n = ::MultiByteToWideChar(CP_ACP, 0, tip, -1, pTTTW->szText, kMax);
        pTTTW->szText[n > 0 ? n - 1 : 0] = L'\0';
        if (n == 0)
            pTTTW->szText[kMax - 1] = L'\0';
        pTTTW->lpszText = pTTTW->szText;
    }
    *pResult = 0;
    // Above the other popups, or the tip hides behind them.
    ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0,
                   SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOMOVE | SWP_NOOWNERZORDER);
    return TRUE;
}

// Layout and control bars

void CFrameWnd::RecalcLayout(BOOL)
{
    if (m_bInRecalcLayout || m_hWnd == nullptr)
        return;
    m_bInRecalcLayout = TRUE;
    m_bDelayedLayout = FALSE;
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST);
    m_bInRecalcLayout = FALSE;
}

void CFrameWnd::DelayRecalcLayout(BOOL)
{
    m_bDelayedLayout = TRUE;
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::AddControlBar(CControlBar* pBar)
{
    if (m_listControlBars.Find(pBar) == nullptr)
        m_listControlBars.AddTail(pBar);
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar)
{
    if (POSITION pos = m_listControlBars.Find(pBar))
        m_listControlBars.RemoveAt(pos);
}

CControlBar* CFrameWnd::GetControlBar(UINT nID)
{
    if (nID == 0)
        return nullptr;
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        if (pBar->m_hWnd != nullptr && static_cast<UINT>(pBar->GetDlgCtrlID()) == nID)
            return pBar;
    }
    return nullptr;
}

CDockBar* CFrameWnd::GetDockBar(UINT nDockBarID)
{
    CControlBar* pBar = GetControlBar(nDockBarID);
    return pBar != nullptr && pBar->IsDockBar() ? static_cast<CDockBar*>(pBar) : nullptr;
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    for (const DockSide& side : kDockSides)
    {
        if (!(dwDockStyle & side.dwAlign) || GetDockBar(side.nID) != nullptr)
            continue;
        auto* pDock = new CDockBar;
        // The dock bar deletes itself also when its creation fails.
        if (!pDock->Create(this, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | side.dwAlign, side.nID))
            TRACE("Warning: could not create a dock bar\n");
    }
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    DockControlBar(pBar, nDockBarID != 0 ? GetDockBar(nDockBarID) : nullptr, lpRect);
}

void CFrameWnd::DockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect)
{
    ASSERT(pBar != nullptr);
    if (pBar == nullptr)
        return;
    if (pDockBar == nullptr)
    {
        // The first side that both the bar's alignment and its docking allow.
        const DWORD allowed = pBar->m_dwStyle & (pBar->m_dwDockStyle != 0 ? pBar->m_dwDockStyle : CBRS_ALIGN_ANY);
        for (const DockSide& side : kDockSides)
        {
            if ((allowed & side.dwAlign) && (pDockBar = GetDockBar(side.nID)) != nullptr)
                break;
        }
    }
    // Docking needs EnableDocking on this frame for that side first.
    ASSERT(pDockBar != nullptr);
    if (pDockBar == nullptr)
        return;
    pDockBar->DockControlBar(pBar, lpRect);
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    if (pBar == nullptr || pBar->m_hWnd == nullptr)
        return;
    pBar->SetWindowPos(nullptr, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                           (bShow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    if (bDelay)
        DelayRecalcLayout();
    else
        RecalcLayout();
}

// Idle, focus and palettes

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    // The bars update themselves from the same message; the frame only catches up with its layout.
    if (m_bDelayedLayout)
        RecalcLayout();
    return 0;
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    if (m_pViewActive != nullptr && m_pViewActive->m_hWnd != nullptr)
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}

BOOL CFrameWnd::OnQueryNewPalette()
{
    // The active view realises its palette, when it has one.
    if (m_pViewActive != nullptr && m_pViewActive->m_hWnd != nullptr && !IsIconic())
        return static_cast<BOOL>(m_pViewActive->SendMessage(WM_QUERYNEWPALETTE));
    return CWnd::OnQueryNewPalette();
}

void CFrameWnd::OnPaletteChanged(CWnd* pFocusWnd)
{
    CWnd::OnPaletteChanged(pFocusWnd);
    // Every window inside the frame may hold a palette of its own.
    SendMessageToDescendants(WM_PALETTECHANGED, reinterpret_cast<WPARAM>(pFocusWnd->GetSafeHwnd()), 0, TRUE, TRUE);
}

// The MDI frame of this library holds one plain view, like the frame it derives from.

CMDIFrameWnd::CMDIFrameWnd() = default;

CMDIFrameWnd::~CMDIFrameWnd() = default;
