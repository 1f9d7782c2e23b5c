// The toolbar: its items, their layout and drawing, the mouse, and the updates from the target frame.
#include "hlvui/toolbar.h"

#include <algorithm>

#include "hlvui/dispatch.h"
#include "hlvui/init.h"

namespace
{
// Control ids of the bars in their frame: one above the frame's own bars, per toolbar id.
constexpr UINT kBarIdBase = 0xE880;
// Messages a bar posts to itself: rebuild for a new mode, and settle its frame's layout after showing.
constexpr UINT WM_HLV_REBUILD = WM_USER + 0x120;
constexpr UINT WM_HLV_SETTLE = WM_USER + 0x121;

// Room inside the bar around and between items, and between an item's icon and the item.
constexpr int kBorderX = 4;
constexpr int kBorderY = 2;
constexpr int kButtonGap = 1; // between two buttons
constexpr int kWindowGap = 6; // beside an item that is a window
constexpr int kIconGap = 3;
constexpr int kMinInnerHeight = 22;
constexpr COLORREF kTransparent = RGB(255, 0, 255);

// Every bar the library made, in the order made; a frame's bars are found here.
std::vector<WHalvoToolBar*> g_bars;

// The part of a command string that names the command: after the first newline, else the whole text.
CString ShortName(UINT nID)
{
    CString text;
    if (nID == 0 || !text.LoadString(nID))
        return CString();
    const int newline = text.Find('\n');
    return newline < 0 ? text : text.Mid(newline + 1);
}

// Passes what an update handler asks for to an item, and changes the item only where it differs.
class ItemCmdUI : public CCmdUI
{
public:
    explicit ItemCmdUI(WHalvoToolBarItem& item) : m_item(item) { m_nID = item.GetID(); }
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        if (bOn && !m_item.IsItemEnabled())
            m_item.EnableItem();
        else if (!bOn && m_item.IsItemEnabled())
            m_item.DisableItem();
    }
    void SetCheck(int nCheck) override
    {
        if (m_item.GetItemCheck() != nCheck)
            m_item.SetItemCheck(nCheck);
    }
    void SetRadio(BOOL bOn) override { SetCheck(bOn ? 1 : 0); }
    void SetText(LPCSTR) override {}

private:
    WHalvoToolBarItem& m_item;
};

bool IsInside(HWND hWnd, HWND hAncestor)
{
    return hWnd && hAncestor && (hWnd == hAncestor || IsChild(hAncestor, hWnd));
}
} // namespace

BOOL WHalvoToolBar::m_bEnableCustomizing = FALSE;
BOOL WHalvoToolBar::m_bDockingDisabled = TRUE;
BOOL WHalvoToolBar::m_bSmartDocking = FALSE;

IMPLEMENT_DYNAMIC(WHalvoToolBar, CControlBar)

// clang-format off
BEGIN_MESSAGE_MAP(WHalvoToolBar, CControlBar)
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_HLV_REBUILD, OnRebuild)
    ON_MESSAGE(WM_HLV_SETTLE, OnSettleShow)
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
END_MESSAGE_MAP()
// clang-format on

WHalvoToolBar::WHalvoToolBar()
    : m_pManager(nullptr), m_pFrame(nullptr), m_pTarget(nullptr), m_hTarget(nullptr), m_nToolBarId(0), m_dwFlags(0),
      m_nMaxLength(INT_MAX), m_bDisableIfNoHndler(TRUE), m_nMode(0), m_bBuilt(FALSE), m_bRebuilding(FALSE),
      m_bUpdating(FALSE), m_nBuilds(0), m_nContentWidth(2 * kBorderX), m_pPressed(nullptr), m_pHot(nullptr),
      m_bTrackingLeave(FALSE), m_bRebuildPosted(FALSE), m_bSettledVisible(FALSE), m_bSettlePosted(FALSE)
{
    m_bAutoDelete = TRUE;
}

WHalvoToolBar::~WHalvoToolBar()
{
    DestroyItems();
    g_bars.erase(std::remove(g_bars.begin(), g_bars.end(), this), g_bars.end());
}

// ---- The frame's bars ----

BOOL WHalvoToolBar::LoadHalvoToolBars(WHalvoToolBarManager* pManager, CFrameWnd* pFrame, CFrameWnd* pTarget,
                                      BOOL bDisableIfNoHndler)
{
    if (!pManager || !pManager->IsInitialized() || !pFrame || !pFrame->GetSafeHwnd())
        return FALSE;
    DeleteHalvoToolBars(pFrame);
    for (const WHalvoToolBarManager::ToolBarDef& def : pManager->GetToolBarDefs())
    {
        WHalvoToolBar* pBar = new (std::nothrow) WHalvoToolBar;
        if (!pBar)
        {
            DeleteHalvoToolBars(pFrame);
            return FALSE;
        }
        if (!pBar->CreateBar(pManager, def, pFrame, pTarget, bDisableIfNoHndler))
        {
            if (pBar->GetSafeHwnd())
                pBar->DestroyWindow();
            else
                delete pBar;
            DeleteHalvoToolBars(pFrame);
            return FALSE;
        }
    }
    pFrame->RecalcLayout();
    return TRUE;
}

void WHalvoToolBar::DeleteHalvoToolBars(CFrameWnd* pFrame)
{
    std::vector<WHalvoToolBar*> bars;
    for (WHalvoToolBar* pBar : g_bars)
        if (pBar->m_pFrame == pFrame)
            bars.push_back(pBar);
    for (WHalvoToolBar* pBar : bars)
    {
        if (pBar->GetSafeHwnd())
            pBar->DestroyWindow(); // the bar deletes itself when its window goes
        else
            delete pBar;
    }
}

WHalvoToolBar* WHalvoToolBar::FindToolBar(UINT nToolBarId, CFrameWnd* pFrame)
{
    for (WHalvoToolBar* pBar : g_bars)
        if (pBar->m_pFrame == pFrame && pBar->m_nToolBarId == nToolBarId)
            return pBar;
    return nullptr;
}

BOOL WHalvoToolBar::ShowHalvoToolBar(UINT nToolBarId, BOOL bShow, CFrameWnd* pFrame)
{
    WHalvoToolBar* pBar = FindToolBar(nToolBarId, pFrame);
    if (!pBar || !pBar->GetSafeHwnd())
        return FALSE;
    pBar->SetVisible(bShow);
    return TRUE;
}

void WHalvoToolBar::ForceUpdate(UINT nToolBarId, CFrameWnd* pFrame)
{
    // A copy: bringing one bar up to date may make its frame lay out, but never adds or removes bars.
    const std::vector<WHalvoToolBar*> bars = g_bars;
    for (WHalvoToolBar* pBar : bars)
        if (pBar->m_pFrame == pFrame && (nToolBarId == 0 || pBar->m_nToolBarId == nToolBarId))
            pBar->UpdateItems();
}

void WHalvoToolBar::SetToolBarFocus(UINT nToolBarId, CFrameWnd* pFrame)
{
    WHalvoToolBar* pBar = FindToolBar(nToolBarId, pFrame);
    if (!pBar || !pBar->GetSafeHwnd())
        return;
    pBar->SetVisible(TRUE);
    const HWND focus = ::GetFocus();
    bool onOtherBar = false;
    for (WHalvoToolBar* pOther : g_bars)
        if (pOther != pBar && pOther->m_pFrame == pFrame && IsInside(focus, pOther->GetSafeHwnd()))
            onOtherBar = true;
    if (!onOtherBar)
        return;
    for (WHalvoToolBarItem* pItem : pBar->m_Items)
    {
        CWnd* pWnd = pItem->GetItemWnd();
        if (pWnd && pWnd->GetSafeHwnd() && pWnd->IsWindowEnabled())
        {
            pWnd->SetFocus();
            return;
        }
    }
}

BOOL WHalvoToolBar::CreateBar(WHalvoToolBarManager* pManager, const WHalvoToolBarManager::ToolBarDef& def,
                              CFrameWnd* pFrame, CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    m_pManager = pManager;
    m_pFrame = pFrame;
    m_pTarget = pTarget;
    m_hTarget = pTarget ? pTarget->GetSafeHwnd() : nullptr;
    m_nToolBarId = def.nToolBarId;
    m_dwFlags = def.dwFlags;
    m_nMaxLength = def.nMaxLength > 0 ? def.nMaxLength : INT_MAX;
    m_bDisableIfNoHndler = bDisableIfNoHndler;
    m_dwStyle = (def.dwFlags & HTB_ALIGN_TOP) ? CBRS_ALIGN_TOP : CBRS_ALIGN_BOTTOM;
    g_bars.push_back(this);

    CString title;
    if (def.nNameId)
        title.LoadString(def.nNameId);
    const BOOL visible = (def.dwFlags & HTB_VISIBLE) != 0;
    LPCSTR windowClass =
        AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    const DWORD style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | (visible ? WS_VISIBLE : 0);
    if (!Create(windowClass, title, style, CRect(0, 0, 0, 0), pFrame, kBarIdBase + def.nToolBarId))
        return FALSE;
    m_bSettledVisible = visible;
    if (m_ToolTip.Create(this, TTS_ALWAYSTIP))
        m_ToolTip.Activate(TRUE);
    UpdateItems();
    return TRUE;
}

// ---- Items ----

BOOL WHalvoToolBar::IsPropertyBar() const
{
    return (m_dwFlags & HTB_PROPERTYBAR) != 0;
}

WHalvoToolBarItem* WHalvoToolBar::GetItem(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetItemCount() ? m_Items[static_cast<size_t>(nIndex)] : nullptr;
}

WHalvoToolBarItem* WHalvoToolBar::FindItem(UINT nID) const
{
    for (WHalvoToolBarItem* pItem : m_Items)
        if (pItem->GetID() == nID)
            return pItem;
    return nullptr;
}

UINT WHalvoToolBar::CurrentMode() const
{
    return IsPropertyBar() && m_pManager ? m_pManager->GetPropertyBarMode() : 0;
}

void WHalvoToolBar::UpdateItems()
{
    if (!GetSafeHwnd() || !m_pManager)
        return;
    const UINT mode = CurrentMode();
    const bool stale = !m_bBuilt || mode != m_nMode;
    if (m_bUpdating || m_bRebuilding)
    {
        if (stale)
            RequestRebuild();
        return;
    }
    // An item whose handler is running must outlive it: the new mode's items come once it returned.
    if (stale && HlvItemDispatch::IsActive())
        RequestRebuild();
    else if (stale)
        Rebuild(mode);

    m_bUpdating = TRUE;
    {
        HlvItemDispatch dispatch;
        for (WHalvoToolBarItem* pItem : m_Items)
            pItem->UpdateItem();
        UpdateStates();
    }
    m_bUpdating = FALSE;
}

CFrameWnd* WHalvoToolBar::GetTargetFrame() const
{
    if (!m_hTarget || !::IsWindow(m_hTarget) || CWnd::FromHandlePermanent(m_hTarget) != m_pTarget)
        return nullptr;
    return m_pTarget;
}

void WHalvoToolBar::UpdateStates()
{
    CFrameWnd* pTarget = GetTargetFrame();
    if (!pTarget)
        return;
    for (WHalvoToolBarItem* pItem : m_Items)
    {
        if (pItem->GetID() == 0)
            continue;
        ItemCmdUI state(*pItem);
        state.DoUpdate(pTarget, m_bDisableIfNoHndler);
    }
}

void WHalvoToolBar::OnUpdateCmdUI(CFrameWnd*, BOOL)
{
    // The bar answers to its own target frame, which need not be the frame it lives in.
    if (!m_bUpdating && !m_bRebuilding && m_bBuilt && CurrentMode() != m_nMode)
    {
        if (HlvItemDispatch::IsActive())
            RequestRebuild();
        else
            Rebuild(CurrentMode());
    }
    if (m_bUpdating || m_bRebuilding)
        return;
    m_bUpdating = TRUE;
    {
        HlvItemDispatch dispatch;
        UpdateStates();
    }
    m_bUpdating = FALSE;
}

void WHalvoToolBar::RequestRebuild()
{
    if (!m_bRebuildPosted && GetSafeHwnd())
        m_bRebuildPosted = PostMessage(WM_HLV_REBUILD);
}

LRESULT WHalvoToolBar::OnRebuild(WPARAM, LPARAM)
{
    m_bRebuildPosted = FALSE;
    UpdateItems();
    return 0;
}

void WHalvoToolBar::Rebuild(UINT nMode)
{
    m_bRebuilding = TRUE;
    SetHotItem(nullptr);
    if (m_pPressed)
    {
        m_pPressed = nullptr;
        if (GetCapture() == this)
            ReleaseCapture();
    }
    const int widthBefore = m_nContentWidth;
    DestroyItems();

    const WHalvoToolBarManager::ToolBarDef* pDef = m_pManager->FindToolBarDef(m_nToolBarId);
    int x = kBorderX;
    if (pDef)
    {
        for (UINT id : m_pManager->GetItemsForMode(*pDef, nMode))
        {
            const THalvoToolBarItemDef* pItemDef = m_pManager->FindItemDef(id);
            PFN_CREATE_HALVO_ITEM create = pItemDef ? pItemDef->pfnCreate : nullptr;
            if (!create && id == 0)
                create = HlvCreateSpacerItem;
            WHalvoToolBarItem* pItem = create ? create() : nullptr;
            if (!pItem)
                continue;
            if (pItemDef)
                pItem->SetCatalogueData(pItemDef->nFlags, static_cast<int>(pItemDef->nSubIndex));
            const CSize size = pItem->GetDefaultSize(TRUE);
            if (!pItem->GetIconCell().IsRectEmpty())
                x += pItem->GetIconCell().Width() + kIconGap;
            const ItemCreationData data{CRect(x, kBorderY, x + size.cx, kBorderY + size.cy), id};
            if (!pItem->CreateHalvoToolBarItem(this, data))
            {
                pItem->DestroyItem();
                delete pItem;
                continue;
            }
            pItem->SetToolTipText(ShortName(id));
            pItem->InitItem();
            m_Items.push_back(pItem);
            x += size.cx + kWindowGap;
        }
    }
    m_nContentWidth = LayOutItems();
    m_nMode = nMode;
    m_bBuilt = TRUE;
    ++m_nBuilds;
    UpdateToolTips();
    Invalidate();
    m_bRebuilding = FALSE;
    if (m_nContentWidth != widthBefore && m_pFrame && (GetStyle() & WS_VISIBLE))
        m_pFrame->RecalcLayout();
}

void WHalvoToolBar::DestroyItems()
{
    std::vector<WHalvoToolBarItem*> items;
    items.swap(m_Items);
    m_pPressed = nullptr;
    m_pHot = nullptr;
    for (WHalvoToolBarItem* pItem : items)
    {
        pItem->DestroyItem();
        delete pItem;
    }
}

int WHalvoToolBar::LayOutItems()
{
    int inner = kMinInnerHeight;
    for (const WHalvoToolBarItem* pItem : m_Items)
        inner = std::max(inner, static_cast<int>(pItem->GetDefaultSize(TRUE).cy));
    int x = kBorderX;
    WHalvoToolBarItem* pBefore = nullptr;
    for (WHalvoToolBarItem* pItem : m_Items)
    {
        if (pBefore)
            x += pBefore->GetItemWnd() || pItem->GetItemWnd() ? kWindowGap : kButtonGap;
        const CSize size = pItem->GetDefaultSize(TRUE);
        if (!pItem->GetIconCell().IsRectEmpty())
            x += pItem->GetIconCell().Width() + kIconGap;
        const int top = kBorderY + (inner - size.cy) / 2;
        pItem->MoveItem(CRect(x, top, x + size.cx, top + size.cy));
        x += size.cx;
        pBefore = pItem;
    }
    return x + kBorderX;
}

void WHalvoToolBar::OnItemSizeChanged()
{
    if (m_bRebuilding || !GetSafeHwnd())
        return;
    const int widthBefore = m_nContentWidth;
    m_nContentWidth = LayOutItems();
    UpdateToolTips();
    if (m_nContentWidth != widthBefore && m_pFrame && (GetStyle() & WS_VISIBLE))
        m_pFrame->RecalcLayout();
}

void WHalvoToolBar::UpdateToolTips()
{
    if (!m_ToolTip.GetSafeHwnd())
        return;
    TTTOOLINFOA tool{};
    char text[256] = {};
    tool.cbSize = sizeof tool;
    tool.lpszText = text;
    while (m_ToolTip.SendMessage(TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&tool)))
    {
        m_ToolTip.SendMessage(TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
        tool = {};
        tool.cbSize = sizeof tool;
        tool.lpszText = text;
    }
    for (size_t i = 0; i < m_Items.size(); ++i)
    {
        WHalvoToolBarItem* pItem = m_Items[i];
        if (pItem->GetToolTipText().IsEmpty())
            continue;
        tool = {};
        tool.cbSize = sizeof tool;
        tool.hwnd = m_hWnd;
        tool.uFlags = TTF_SUBCLASS;
        tool.lpszText = const_cast<LPSTR>(static_cast<LPCSTR>(pItem->GetToolTipText()));
        CWnd* pWnd = pItem->GetItemWnd();
        if (pWnd && pWnd->GetSafeHwnd())
        {
            tool.uFlags |= TTF_IDISHWND;
            tool.uId = reinterpret_cast<UINT_PTR>(pWnd->GetSafeHwnd());
        }
        else
        {
            tool.uId = i + 1;
            tool.rect = pItem->GetItemRect();
        }
        m_ToolTip.SendMessage(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

WHalvoToolBarItem* WHalvoToolBar::ItemFromPoint(CPoint point) const
{
    for (WHalvoToolBarItem* pItem : m_Items)
        if (pItem->GetID() != 0 && !pItem->GetItemWnd() && pItem->IsItemEnabled() &&
            pItem->GetItemRect().PtInRect(point))
            return pItem;
    return nullptr;
}

WHalvoToolBarItem* WHalvoToolBar::ItemFromWindow(HWND hWnd) const
{
    for (WHalvoToolBarItem* pItem : m_Items)
        if (CWnd* pWnd = pItem->GetItemWnd(); hWnd && pWnd && pWnd->GetSafeHwnd() == hWnd)
            return pItem;
    return nullptr;
}

// ---- Layout and drawing ----

CSize WHalvoToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    int inner = kMinInnerHeight;
    for (const WHalvoToolBarItem* pItem : m_Items)
        inner = std::max(inner, static_cast<int>(pItem->GetDefaultSize(TRUE).cy));
    const int thickness = inner + 2 * kBorderY;
    constexpr int kStretched = 32767;
    int length = (bStretch || (m_dwFlags & HTB_STRETCH)) ? kStretched : m_nContentWidth;
    length = std::min(length, m_nMaxLength);
    return bHorz ? CSize(length, thickness) : CSize(thickness, length);
}

BOOL WHalvoToolBar::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    FillRect(pDC->GetSafeHdc(), &client, GetSysColorBrush(COLOR_BTNFACE));
    return TRUE;
}

void WHalvoToolBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // An etched line parts the bar from what lies beside it.
    CRect edge = client;
    DrawEdge(dc.GetSafeHdc(), &edge, EDGE_ETCHED, (m_dwStyle & CBRS_ALIGN_TOP) ? BF_BOTTOM : BF_TOP);
    for (WHalvoToolBarItem* pItem : m_Items)
    {
        if (!pItem->GetIconCell().IsRectEmpty())
            DrawIcon(&dc, *pItem);
        if (!pItem->GetItemWnd())
            pItem->DrawItem(&dc, pItem->GetItemRect());
    }
}

void WHalvoToolBar::DrawIcon(CDC* pDC, const WHalvoToolBarItem& item) const
{
    const HBITMAP strip = m_pManager ? m_pManager->GetIconStrip() : nullptr;
    if (!strip)
        return;
    const CRect& cell = item.GetIconCell();
    const CRect& place = item.GetItemRect();
    const int x = place.left - kIconGap - cell.Width();
    const int y = place.top + (place.Height() - cell.Height()) / 2;
    const HDC source = CreateCompatibleDC(pDC->GetSafeHdc());
    const HGDIOBJ old = SelectObject(source, strip);
    TransparentBlt(pDC->GetSafeHdc(), x, y, cell.Width(), cell.Height(), source, cell.left, cell.top, cell.Width(),
                   cell.Height(), kTransparent);
    SelectObject(source, old);
    DeleteDC(source);
}

// ---- Showing ----

void WHalvoToolBar::SetVisible(BOOL bShow)
{
    const BOOL visible = (GetStyle() & WS_VISIBLE) != 0;
    if (visible == (bShow != FALSE))
        return;
    // Nothing is drawn or laid out yet: a bar hidden and shown again before the frame settles costs nothing.
    SetWindowPos(nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW |
                     (bShow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    if (!m_bSettlePosted)
        m_bSettlePosted = PostMessage(WM_HLV_SETTLE);
}

LRESULT WHalvoToolBar::OnSettleShow(WPARAM, LPARAM)
{
    m_bSettlePosted = FALSE;
    const BOOL visible = (GetStyle() & WS_VISIBLE) != 0;
    if (visible == m_bSettledVisible)
        return 0;
    m_bSettledVisible = visible;
    if (m_pFrame && m_pFrame->GetSafeHwnd())
    {
        m_pFrame->RecalcLayout();
        m_pFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
    return 0;
}

// ---- Mouse and notifications ----

void WHalvoToolBar::SetHotItem(WHalvoToolBarItem* pItem)
{
    if (m_pHot == pItem)
        return;
    if (m_pHot)
        m_pHot->SetHot(FALSE);
    m_pHot = pItem;
    if (m_pHot)
        m_pHot->SetHot(TRUE);
}

void WHalvoToolBar::OnLButtonDown(UINT, CPoint point)
{
    WHalvoToolBarItem* pItem = ItemFromPoint(point);
    if (!pItem)
        return;
    m_pPressed = pItem;
    SetCapture();
    SetHotItem(pItem);
    pItem->SetPressed(TRUE);
}

void WHalvoToolBar::OnMouseMove(UINT, CPoint point)
{
    if (m_pPressed)
    {
        m_pPressed->SetHot(m_pPressed->GetItemRect().PtInRect(point));
        return;
    }
    SetHotItem(ItemFromPoint(point));
    if (!m_bTrackingLeave)
    {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, m_hWnd, 0};
        m_bTrackingLeave = TrackMouseEvent(&track);
    }
}

LRESULT WHalvoToolBar::OnMouseLeave(WPARAM, LPARAM)
{
    m_bTrackingLeave = FALSE;
    if (!m_pPressed)
        SetHotItem(nullptr);
    return 0;
}

void WHalvoToolBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    WHalvoToolBarItem* pItem = m_pPressed;
    if (!pItem)
        return;
    m_pPressed = nullptr;
    if (GetCapture() == this)
        ReleaseCapture();
    pItem->SetPressed(FALSE);
    if (!pItem->GetItemRect().PtInRect(point))
    {
        SetHotItem(nullptr);
        return;
    }
    // The handler may bring the bar up to date or even close the frame: nothing of the bar is used after it.
    HlvItemDispatch dispatch;
    pItem->OnTBLButtonUp(nFlags, point);
}

void WHalvoToolBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    WHalvoToolBarItem* pItem = ItemFromPoint(point);
    if (!pItem)
        return;
    HlvItemDispatch dispatch;
    pItem->OnTBLButtonDblClk(nFlags, point);
}

LRESULT WHalvoToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND || message == WM_HSCROLL || message == WM_VSCROLL)
    {
        if (WHalvoToolBarItem* pItem = ItemFromWindow(reinterpret_cast<HWND>(lParam)))
        {
            // The items' own notifications are theirs, not commands for the frame: the item's window sees
            // them reflected first, then the item's virtual.
            LRESULT reflected = 0;
            pItem->GetItemWnd()->OnChildNotify(message, wParam, lParam, &reflected);
            HlvItemDispatch dispatch;
            if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE)
                pItem->OnCBNSelChange();
            else if (message != WM_COMMAND && LOWORD(wParam) == TB_ENDTRACK)
                pItem->OnTBEndTrack();
            return 0;
        }
    }
    return CControlBar::WindowProc(message, wParam, lParam);
}

void WHalvoToolBar::OnDestroy()
{
    DestroyItems();
    m_ToolTip.DestroyWindow();
    CControlBar::OnDestroy();
}

// ---- Items' commands ----

BOOL WHalvoToolBarItem::SendCommand()
{
    CFrameWnd* pTarget = m_pToolBar ? m_pToolBar->GetTargetFrame() : nullptr;
    if (!pTarget || m_nID == 0)
        return FALSE;
    pTarget->SendMessage(WM_COMMAND, MAKEWPARAM(m_nID, 0), 0);
    return TRUE;
}
