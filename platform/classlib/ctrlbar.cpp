// CControlBar: fixed layout, borders, idle updates, forwarding to the owner and self-deletion of the bars a
// frame arranges.
#include <classlib/dockbar.h>
#include <classlib/frame.h>
#include <classlib/gdi.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

namespace
{
// The width of a border line pair (shadow and highlight).
constexpr int kBorder = 2;

// Takes the border lines of the CBRS_BORDER_ styles off a rectangle.
void DeflateByBorderLines(CRect& rect, DWORD style)
{
    if (style & CBRS_BORDER_LEFT)
        rect.left += kBorder;
    if (style & CBRS_BORDER_TOP)
        rect.top += kBorder;
    if (style & CBRS_BORDER_RIGHT)
        rect.right -= kBorder;
    if (style & CBRS_BORDER_BOTTOM)
        rect.bottom -= kBorder;
}
} // namespace

void AFXAPI AfxRepositionWindow(AFX_SIZEPARENTPARAMS* lpLayout, HWND hWnd, LPCRECT lpRect)
{
    // Coordinates are the parent's client coordinates.
    if (lpLayout != nullptr && lpLayout->hDWP == nullptr)
        return;
    // A window already in place is left alone, so a repeated layout does not repaint anything.
    CRect current;
    ::GetWindowRect(hWnd, &current);
    ::MapWindowPoints(nullptr, ::GetParent(hWnd), reinterpret_cast<LPPOINT>(&current), 2);
    if (current == *lpRect)
        return;
    const UINT flags = SWP_NOACTIVATE | SWP_NOZORDER;
    const int cx = lpRect->right - lpRect->left;
    const int cy = lpRect->bottom - lpRect->top;
    if (lpLayout != nullptr)
        lpLayout->hDWP = ::DeferWindowPos(lpLayout->hDWP, hWnd, nullptr, lpRect->left, lpRect->top, cx, cy, flags);
    else
        ::SetWindowPos(hWnd, nullptr, lpRect->left, lpRect->top, cx, cy, flags);
}

CControlBar::CControlBar()
    : m_cxLeftBorder(6), m_cxRightBorder(0), m_cyTopBorder(1), m_cyBottomBorder(1), m_dwStyle(0), m_dwDockStyle(0),
      m_pDockSite(nullptr), m_pDockBar(nullptr), m_bAutoDelete(FALSE)
{
}

CControlBar::~CControlBar()
{
    // A bar deleted with its window alive: destroy the window while the bar's own handlers still run,
    // and never delete it a second time from PostNcDestroy.
    m_bAutoDelete = FALSE;
    if (m_hWnd != nullptr && ::IsWindow(m_hWnd))
        DestroyWindow();
    if (m_pDockBar != nullptr)
        m_pDockBar->RemoveControlBar(this);
    if (m_pDockSite != nullptr)
        m_pDockSite->RemoveControlBar(this);
}

CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    constexpr int kStretched = 32767;
    CSize size(m_cxLeftBorder + m_cxRightBorder, m_cyTopBorder + m_cyBottomBorder);
    if (bStretch && bHorz)
        size.cx = kStretched;
    if (bStretch && !bHorz)
        size.cy = kStretched;
    return size;
}

void CControlBar::SetBarStyle(DWORD dwStyle)
{
    m_dwStyle = dwStyle;
}

void CControlBar::SetBorders(int cxLeft, int cyTop, int cxRight, int cyBottom)
{
    m_cxLeftBorder = cxLeft;
    m_cyTopBorder = cyTop;
    m_cxRightBorder = cxRight;
    m_cyBottomBorder = cyBottom;
}

void CControlBar::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
}

BOOL CControlBar::IsVisible() const
{
    return m_hWnd != nullptr && (GetStyle() & WS_VISIBLE) != 0;
}

CFrameWnd* CControlBar::GetDockingFrame() const
{
    if (m_pDockSite != nullptr)
        return m_pDockSite;
    return GetParentFrame();
}

void CControlBar::CalcInsideRect(CRect& rect, BOOL bHorz) const
{
    DeflateByBorderLines(rect, m_dwStyle);
    // The bar's own margins run along its length.
    if (bHorz)
    {
        rect.left += m_cxLeftBorder;
        rect.top += m_cyTopBorder;
        rect.right -= m_cxRightBorder;
        rect.bottom -= m_cyBottomBorder;
    }
    else
    {
        rect.left += m_cyTopBorder;
        rect.top += m_cxLeftBorder;
        rect.right -= m_cyBottomBorder;
        rect.bottom -= m_cxRightBorder;
    }
}

void CControlBar::DrawBorders(CDC* pDC, CRect& rect)
{
    const DWORD style = m_dwStyle;
    if (!(style & CBRS_BORDER_ANY))
        return;
    // A sunken line on each bordered side: shadow outside, highlight inside.
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    if (style & CBRS_BORDER_LEFT)
    {
        pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), shadow);
        pDC->FillSolidRect(rect.left + 1, rect.top, 1, rect.Height(), highlight);
    }
    if (style & CBRS_BORDER_TOP)
    {
        pDC->FillSolidRect(rect.left, rect.top, rect.Width(), 1, shadow);
        pDC->FillSolidRect(rect.left, rect.top + 1, rect.Width(), 1, highlight);
    }
    if (style & CBRS_BORDER_RIGHT)
    {
        pDC->FillSolidRect(rect.right - 2, rect.top, 1, rect.Height(), shadow);
        pDC->FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), highlight);
    }
    if (style & CBRS_BORDER_BOTTOM)
    {
        pDC->FillSolidRect(rect.left, rect.bottom - 2, rect.Width(), 1, shadow);
        pDC->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, highlight);
    }
    DeflateByBorderLines(rect, style);
}

void CControlBar::DoPaint(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    DrawBorders(pDC, rect);
}

BOOL CControlBar::PreCreateWindow(CREATESTRUCT& cs)
{
    // Bars sit beside the frame's view and must not paint over it.
    cs.style |= WS_CLIPSIBLINGS;
    if (cs.lpszClass == nullptr)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    return CWnd::PreCreateWindow(cs);
}

int CControlBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The bar keeps talking to the window it was made in, also once a dock bar holds it.
    if (m_hWndOwner == nullptr)
        m_hWndOwner = ::GetParent(m_hWnd);
    // A bar made in a frame belongs to that frame's layout from now on.
    CWnd* pParent = CWnd::FromHandlePermanent(::GetParent(m_hWnd));
    if (pParent != nullptr && pParent->IsFrameWnd())
    {
        m_pDockSite = static_cast<CFrameWnd*>(pParent);
        m_pDockSite->AddControlBar(this);
    }
    return 0;
}

void CControlBar::OnDestroy()
{
    if (m_pDockBar != nullptr)
        m_pDockBar->RemoveControlBar(this);
    m_pDockBar = nullptr;
    if (m_pDockSite != nullptr)
        m_pDockSite->RemoveControlBar(this);
    m_pDockSite = nullptr;
    CWnd::OnDestroy();
}

void CControlBar::OnPaint()
{
    if (*GetSuperWndProcAddr() != nullptr)
    {
        // A bar on a common control: the control paints, the borders go on top.
        Default();
        CClientDC dc(this);
        DoPaint(&dc);
        return;
    }
    CPaintDC dc(this);
    DoPaint(&dc);
}

LRESULT CControlBar::OnSizeParent(WPARAM, LPARAM lParam)
{
    auto* lpLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    // Bars in a dock bar are laid out by the dock bar; hidden bars take no room.
    if (m_pDockBar != nullptr || !(GetStyle() & WS_VISIBLE))
        return 0;
    const DWORD align = m_dwStyle & CBRS_ALIGN_ANY;
    if (align == 0)
        return 0;
    const BOOL bHorz = (align & CBRS_ORIENT_HORZ) != 0;
    CRect rect(lpLayout->rect);
    CSize size = CalcFixedLayout(lpLayout->bStretch, bHorz);
    CSize avail = rect.Size();
    if (bHorz)
        size.cx = lpLayout->bStretch ? avail.cx : std::min(size.cx, avail.cx);
    else
        size.cy = lpLayout->bStretch ? avail.cy : std::min(size.cy, avail.cy);
    size.cx = std::min(size.cx, avail.cx);
    size.cy = std::min(size.cy, avail.cy);
    lpLayout->sizeTotal.cx += size.cx;
    lpLayout->sizeTotal.cy += size.cy;
    // Take the bar's strip off the free rectangle, on the bar's side.
    if (align & CBRS_ALIGN_TOP)
    {
        lpLayout->rect.top += size.cy;
        rect.bottom = rect.top + size.cy;
    }
    else if (align & CBRS_ALIGN_BOTTOM)
    {
        lpLayout->rect.bottom -= size.cy;
        rect.top = rect.bottom - size.cy;
    }
    else if (align & CBRS_ALIGN_LEFT)
    {
        lpLayout->rect.left += size.cx;
        rect.right = rect.left + size.cx;
    }
    else
    {
        lpLayout->rect.right -= size.cx;
        rect.left = rect.right - size.cx;
    }
    if (bHorz)
        rect.right = rect.left + size.cx;
    else
        rect.bottom = rect.top + size.cy;
    AfxRepositionWindow(lpLayout, m_hWnd, &rect);
    return 0;
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    // Only a visible bar (in a visible dock bar) is worth updating.
    if (!(GetStyle() & WS_VISIBLE))
        return 0;
    if (m_pDockBar != nullptr && !(m_pDockBar->GetStyle() & WS_VISIBLE))
        return 0;
    CWnd* pOwner = GetOwner();
    CFrameWnd* pTarget =
        pOwner != nullptr && pOwner->IsFrameWnd() ? static_cast<CFrameWnd*>(pOwner) : GetDockingFrame();
    if (pTarget != nullptr)
        OnUpdateCmdUI(pTarget, static_cast<BOOL>(wParam));
    return 0;
}

LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM: {
        // A control's own reflected handling comes first, then the bar's owner (its frame) decides.
        LRESULT lResult = 0;
        if (OnWndMsg(message, wParam, lParam, &lResult))
            return lResult;
        CWnd* pOwner = GetOwner();
        if (pOwner != nullptr && pOwner->m_hWnd != nullptr && pOwner->m_hWnd != m_hWnd)
            return pOwner->SendMessage(message, wParam, lParam);
        return DefWindowProc(message, wParam, lParam);
    }
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

void CControlBar::PostNcDestroy()
{
    if (m_bAutoDelete)
        delete this;
}
