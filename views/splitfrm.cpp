// CSplitFrame: the frame's window, its two panes and keeping the second pane on the first pane's zoom;
// CSplitter: its equal columns.
#include "views/splitfrm.h"

#include "core/qvxscan.h"
#include "core/toolbars.h"
#include "foundation/busycount.h"
#include "foundation/loadstr.h"
#include "foundation/rdlutils.h"
#include "pages/expert.h"
#include "qvxscan/messages.h"
#include "resources/resource.h"
#include "views/imgview.h"

#include <algorithm>

// ---- CSplitter ----

IMPLEMENT_DYNAMIC(CSplitter, CSplitterWnd)

BEGIN_MESSAGE_MAP(CSplitter, CSplitterWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

void CSplitter::OnSize(UINT nType, int cx, int cy)
{
    // A size of 0 by 0 leaves nothing to divide, so the columns keep their last widths and the
    // base layout is skipped too.
    if (cx == 0 && cy == 0)
        return;
    if (m_nCols == 2 && m_nRows == 1)
    {
        // The bar and the two panes' borders come off before the rest is halved.
        const int overhead = m_cxSplitter + 4 * m_cxBorder;
        // With a bar of 7 and borders of 2, a width of 407 loses 7 + 4 * 2 = 15, and each column
        // gets 392 / 2 = 196. In a window narrower than the overhead the difference is negative;
        // the clamp to 0 matters because SetColumnInfo does not accept negative widths.
        const int half = std::max((cx - overhead) / 2, 0);
        // These are ideal widths only; the panes move when RecalcLayout applies them. The minimum
        // of 0 keeps a narrow column from being collapsed for falling below a limit.
        SetColumnInfo(0, half, 0);
        SetColumnInfo(1, half, 0);
        SetRowInfo(0, cy, 0);
        RecalcLayout();
    }
    CSplitterWnd::OnSize(nType, cx, cy);
}

// ---- CSplitFrame: window ----

IMPLEMENT_DYNCREATE(CSplitFrame, WHalvoSDIFrameWnd)

BEGIN_MESSAGE_MAP(CSplitFrame, WHalvoSDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_CLOSE()
    ON_REGISTERED_MESSAGE(g_msgUpdateZoom, OnUpdateZoom)
    ON_COMMAND(ID_TB_EFFECT_ON, OnEffectOn)
    ON_COMMAND(ID_TB_EFFECT_OFF, OnEffectOff)
    ON_COMMAND(ID_TB_NAVIGATOR, OnNavigator)
    ON_COMMAND(ID_TB_REDEYE, OnRedEyeTool)
    ON_COMMAND(ID_TB_REDEYE_DROPPER, OnRedEyeTool)
    ON_UPDATE_COMMAND_UI(ID_TB_NAVIGATOR, OnUpdateNavigator)
    ON_UPDATE_COMMAND_UI(ID_TB_EFFECT_ON, OnUpdateEffectOn)
    ON_UPDATE_COMMAND_UI(ID_TB_EFFECT_OFF, OnUpdateEffectOff)
    ON_UPDATE_COMMAND_UI(ID_TB_REDEYE, OnUpdateRedEye)
    ON_UPDATE_COMMAND_UI(ID_TB_REDEYE_PLUS, OnUpdateRedEyeMark)
    ON_UPDATE_COMMAND_UI(ID_TB_REDEYE_MINUS, OnUpdateRedEyeMark)
    ON_UPDATE_COMMAND_UI(ID_TB_REDEYE_DROPPER, OnUpdateRedEyeDropper)
    ON_UPDATE_COMMAND_UI(ID_TB_BUSY, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_TB_PROGRESS, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TB_REDEYE_LABEL, ID_TB_NOISE_LABEL, OnUpdateAlwaysEnabled)
END_MESSAGE_MAP()

CSplitFrame::CSplitFrame() = default;

// The single-view choice has to be made here, before Create, because both OnCreateClient and
// OnCreate branch on it while the window is being made.
CSplitFrame::CSplitFrame(CWnd* pOwner, BOOL bSingleView) : m_pOwner(pOwner), m_bSingleView(bSingleView) {}

CSplitFrame::~CSplitFrame()
{
    // The floating pane is a window of its own, not a child that goes with the frame.
    if (m_pSingleView != nullptr && ::IsWindow(m_hSingleView))
        m_pSingleView->DestroyWindow();
}

BOOL CSplitFrame::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                         LPCSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    // The default WS_OVERLAPPEDWINDOW consists entirely of bits cleared here, so a call with the
    // default style ends up with WS_CHILD alone. WS_VISIBLE is not added; a caller who wants it
    // must pass it. WS_POPUP has to go because it cannot be combined with WS_CHILD.
    dwStyle &= ~(WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_POPUP);
    dwStyle |= WS_CHILD;
    dwExStyle &= ~WS_EX_WINDOWEDGE;
    dwExStyle |= WS_EX_DLGMODALFRAME;
    return WHalvoSDIFrameWnd::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, lpszMenuName, dwExStyle,
                                     pContext);
}

int CSplitFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base handler calls OnCreateClient, so in splitter mode the panes and their views already
    // exist when it returns. Returning -1 from here on makes the whole window creation fail.
    if (WHalvoSDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (m_bSingleView)
    {
        auto* pView = new CMiniView(LoadStringTemp(IDS_PANE_BEFORE), 0);
        pView->m_MiniFlags = MVF_CAPTION;
        CRect rect;
        // Screen coordinates are right here, since the pane is a popup and not positioned relative
        // to the frame's client area.
        GetWindowRect(&rect);
        // A failed creation has deleted the pane already.
        if (!pView->CreateEx(WS_EX_TOPMOST, nullptr, pView->m_Title, WS_POPUP | WS_VISIBLE, rect, this))
            return -1;
        // Stored only after success, so the destructor and ReinitialiseViews never meet a pane
        // that a failed creation deleted.
        m_pSingleView = pView;
        m_hSingleView = pView->m_hWnd;
    }
    EnableDocking(CBRS_ALIGN_ANY);
    // The correction pages' property bars live in this frame and send their commands to it.
    CScanController* controller = CScanController::Get();
    WScanToolBarMgr* manager = controller ? controller->m_pToolBarMgr.get() : nullptr;
    if (!WHalvoToolBar::LoadHalvoToolBars(manager, this, this, TRUE))
        return -1;
    // Paired with OnDestroy, which takes the frame out of the manager again.
    manager->SetFrame(this);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    RecalcLayout();
    // LR_SHARED leaves the icon with the system, so it must not be destroyed here. FALSE sets the
    // small icon, matching the small-icon metrics requested.
    SetIcon(
        static_cast<HICON>(::LoadImageA(GetResourceInstance(), MAKEINTRESOURCEA(IDI_WIZARD), IMAGE_ICON,
                                        ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), LR_SHARED)),
        FALSE);
    return 0;
}

BOOL CSplitFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    // Without a splitter window GetFirstView and GetSecondView return null, which turns
    // UpdatePanes, SetRedEyeDrawMode and OnUpdateZoom into no-ops in single-view mode.
    if (m_bSingleView)
        return TRUE;
    // AFX_IDW_PANE_FIRST is the ID by which the frame's RecalcLayout finds the child that fills
    // its client area.
    if (!m_Splitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE | WS_BORDER, AFX_IDW_PANE_FIRST))
        return FALSE;
    const CSize paneSize(lpcs->cx / 2, lpcs->cy / 2);
    if (!m_Splitter.CreateView(0, 0, RUNTIME_CLASS(CMiniView), paneSize, pContext) ||
        !m_Splitter.CreateView(0, 1, RUNTIME_CLASS(CMiniView), paneSize, pContext))
        return FALSE;
    m_pPane0 = dynamic_cast<CMiniView*>(m_Splitter.GetPane(0, 0));
    m_pPane1 = dynamic_cast<CMiniView*>(m_Splitter.GetPane(0, 1));
    if (m_pPane0 == nullptr || m_pPane1 == nullptr)
        return FALSE;
    struct PaneSetup
    {
        CMiniView* pane;
        int flags;
        UINT title;
    };
    const PaneSetup setups[] = {{m_pPane0, MVF_CAPTION | MVF_FIRST_PANE, IDS_PANE_BEFORE},
                                {m_pPane1, MVF_CAPTION, IDS_PANE_AFTER}};
    for (const PaneSetup& setup : setups)
    {
        setup.pane->m_Title = LoadStringTemp(setup.title);
        setup.pane->SetMiniFlags(setup.flags);
        setup.pane->SetWindowText(setup.pane->m_Title);
    }
    // The getters compare m_pPane0 and m_pPane1 with the splitter's panes, so both members must be
    // set before this point.
    CImageView* first = GetFirstView();
    CImageView* second = GetSecondView();
    if (first == nullptr || second == nullptr)
        return FALSE;
    // Only the first view tells the frame about zooming and panning; the second follows it.
    first->m_pNotifyWnd = this;
    first->m_bBeforeImage = TRUE;
    second->m_pNotifyWnd = nullptr;
    second->m_bBeforeImage = FALSE;
    first->SetToolFlags(XVT_ZOOM_PAN, TRUE);
    second->SetToolFlags(0, TRUE);
    return TRUE;
}

void CSplitFrame::OnDestroy()
{
    // The bars go while the frame window still exists; the base handler comes last. The GetFrame
    // test below leaves the manager alone if another frame has registered with it meanwhile.
    WHalvoToolBar::DeleteHalvoToolBars(this);
    // The manager must not update bars in a frame that is going.
    if (CScanController* controller = CScanController::Get())
        if (controller->m_pToolBarMgr && controller->m_pToolBarMgr->GetFrame() == this)
            controller->m_pToolBarMgr->SetFrame(nullptr);
    WHalvoSDIFrameWnd::OnDestroy();
}

BOOL CSplitFrame::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    // Saving the DC lets RestoreDC undo the pane exclusions, which would otherwise stay in the
    // clip region of a DC this handler does not own.
    const int saved = pDC->SaveDC();
    // The panes paint all of themselves.
    for (CImageView* view : {GetFirstView(), GetSecondView()})
    {
        if (view == nullptr)
            continue;
        CRect rect;
        // The view's parent is its pane, so the caption area is excluded along with the image.
        view->GetParent()->GetWindowRect(&rect);
        ScreenToClient(&rect);
        pDC->ExcludeClipRect(&rect);
    }
    pDC->FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    pDC->RestoreDC(saved);
    if (CScanController* controller = CScanController::Get())
        controller->RefreshToolBar();
    return TRUE;
}

void CSplitFrame::OnPaint()
{
    // Constructing the DC validates the update region and triggers the erase, where the background
    // is drawn. Without it Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
}

void CSplitFrame::OnClose()
{
    // The frame may be gone after the base handling: keep what is needed of it.
    HWND hOwner = m_pOwner->GetSafeHwnd();
    WHalvoSDIFrameWnd::OnClose();
    if (hOwner != nullptr && ::IsWindow(hOwner))
        ::ShowWindow(hOwner, SW_SHOWNORMAL);
}

// ---- Panes and views ----

CImageView* CSplitFrame::ViewOf(CMiniView* pPane)
{
    // Panes and views delete themselves with their windows: trust a pointer only while its window is there.
    if (pPane == nullptr || pPane->m_pView == nullptr)
        return nullptr;
    CWnd* pView = pPane->m_pView;
    // The pane's child window is looked up afresh and its permanent object compared with m_pView,
    // which is not dereferenced until they match. The pane itself must be alive, which callers
    // check first.
    HWND hView = ::GetDlgItem(pPane->m_hWnd, AFX_IDW_PANE_FIRST);
    return hView != nullptr && CWnd::FromHandlePermanent(hView) == pView ? pPane->m_pView : nullptr;
}

CImageView* CSplitFrame::GetFirstView() const
{
    // m_pPane0 is merely compared with the splitter's current pane here; ViewOf dereferences it
    // only once they agree.
    if (m_Splitter.m_hWnd == nullptr || m_pPane0 == nullptr || m_Splitter.GetPane(0, 0) != m_pPane0)
        return nullptr;
    return ViewOf(m_pPane0);
}

CImageView* CSplitFrame::GetSecondView() const
{
    if (m_Splitter.m_hWnd == nullptr || m_pPane1 == nullptr || m_Splitter.GetPane(0, 1) != m_pPane1)
        return nullptr;
    return ViewOf(m_pPane1);
}

void CSplitFrame::UpdatePanes(CScanPropertyPage* page, BOOL before)
{
    CImageView* first = GetFirstView();
    CImageView* second = GetSecondView();
    if (first == nullptr || second == nullptr)
        return;
    // Held until the function returns, so the first view counts as busy throughout the second
    // view's rendering.
    BusyCountHold busy(first->m_BusyCount);
    second->m_pPage = page;
    // The zoom must be set before RenderPreview, so that the effect is rendered for the region the
    // first pane shows.
    second->SetZoomState(first->GetZoomState());
    second->RenderPreview(page, before);
}

void CSplitFrame::SetRedEyeDrawMode(BOOL draw)
{
    if (CImageView* first = GetFirstView())
        first->SetToolFlags(draw ? XVT_REDEYE_DRAW : XVT_ZOOM_PAN, TRUE);
}

void CSplitFrame::ReinitialiseViews()
{
    for (CImageView* view : {GetFirstView(), GetSecondView()})
        if (view != nullptr)
            view->Reinitialise();
    if (m_pSingleView != nullptr && ::IsWindow(m_hSingleView))
        if (CImageView* view = ViewOf(m_pSingleView))
            view->Reinitialise();
}

void CSplitFrame::FollowScanSize()
{
    CImageView* first = GetFirstView();
    CScanController* controller = CScanController::Get();
    CScanExpert* record = controller ? controller->GetExpert(-1) : nullptr;
    const _rimage* working = record ? record->m_pWorking.get() : nullptr;
    // Views laid out for 800 by 600 are laid out again when the working image is 800 by 400; at an
    // equal size nothing happens. The first view's size stands for both.
    if (first && working && (first->m_ImageWidth != working->width || first->m_ImageHeight != working->height))
        ReinitialiseViews();
}

LRESULT CSplitFrame::OnUpdateZoom(WPARAM, LPARAM lParam)
{
    // lParam points to the sender's ZoomState, which must stay valid until this handler returns.
    // The second view has no notify window, so following does not report back here.
    if (CImageView* second = GetSecondView())
        second->SetZoomState(reinterpret_cast<const ZoomState*>(lParam));
    return 0;
}
