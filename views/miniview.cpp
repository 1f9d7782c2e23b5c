// CMiniView: the pane's styles, its view and the zoom in its caption.
#include "views/miniview.h"

#include "foundation/loadstr.h"
#include "resources/resource.h"
#include "views/imgview.h"

// Wraps one image view in a small frame whose flags choose between a caption and a plain sunken
// border. PreCreateWindow and OnCreate read the flags while the window is being made, so the
// toolbar bits count only when set before creation; the caption bit can also be added later
// through SetMiniFlags. ShowZoomPercent then rewrites the caption from the stored title.
IMPLEMENT_DYNCREATE(CMiniView, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(CMiniView, CMiniFrameWnd)
    ON_WM_CREATE()
    ON_WM_SYSCOMMAND()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace
{
constexpr DWORD kPlainEdges = WS_EX_STATICEDGE | WS_EX_CLIENTEDGE;
} // namespace

CMiniView::CMiniView() = default;

CMiniView::CMiniView(LPCSTR title, int) : m_Title(title != nullptr ? title : "") {}

CMiniView::~CMiniView() = default;

BOOL CMiniView::PreCreateWindow(CREATESTRUCT& cs)
{
    if (m_MiniFlags & MVF_CAPTION)
        cs.style |= WS_CAPTION;
    else
        cs.style &= ~WS_CAPTION;
    return CMiniFrameWnd::PreCreateWindow(cs);
}

int CMiniView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!(m_MiniFlags & MVF_CAPTION))
    {
        // WS_CAPTION contains the WS_BORDER bit. The removal is applied before the addition, so
        // the thin border survives and only the title bar goes.
        ModifyStyle(WS_CAPTION, WS_BORDER);
        ModifyStyleEx(0, kPlainEdges, SWP_FRAMECHANGED);
    }
    if (m_MiniFlags & MVF_TOOLBAR)
    {
        const DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_BORDER_LEFT | CBRS_FLYBY | CBRS_TOOLTIPS;
        // Returning -1 from here makes the creation of the whole pane fail.
        if (!m_ToolBar.Create(this, style, AFX_IDW_TOOLBAR))
            return -1;
    }
    return 0;
}

BOOL CMiniView::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    CCreateContext context;
    if (pContext != nullptr)
        context = *pContext;
    // The class is replaced in a local copy, so the caller's context keeps its own view class.
    context.m_pNewViewClass = RUNTIME_CLASS(CImageView);
    return CreateView(&context, AFX_IDW_PANE_FIRST) != nullptr;
}

void CMiniView::SetMiniFlags(int flags)
{
    m_MiniFlags |= flags;
    if ((m_MiniFlags & MVF_CAPTION) && m_hWnd != nullptr)
    {
        ModifyStyle(WS_BORDER, WS_CAPTION);
        ModifyStyleEx(kPlainEdges, 0, SWP_FRAMECHANGED);
    }
}

void CMiniView::SetXorView(CXorView* pView)
{
    // A view of another class leaves the pointer null.
    m_pView = dynamic_cast<CImageView*>(pView);
}

void CMiniView::ShowZoomPercent(double percent)
{
    if (!(m_MiniFlags & MVF_CAPTION) || m_Title.IsEmpty() || m_hWnd == nullptr)
        return;
    CString caption;
    caption.Format("%s - %s %2.1f %s", static_cast<LPCSTR>(m_Title), LoadStringTemp(IDS_PANE_ZOOM), percent,
                   LoadStringTemp(IDS_PANE_PERCENT));
    SetWindowText(caption);
}

// A pane is not moved, sized or closed through its caption.
void CMiniView::OnSysCommand(UINT, LPARAM) {}

// The view paints the whole client.
BOOL CMiniView::OnEraseBkgnd(CDC*)
{
    return TRUE;
}
