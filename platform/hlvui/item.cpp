// The item bases and the spacer.
#include "hlvui/item.h"

#include "hlvui/button.h"
#include "hlvui/init.h"
#include "hlvui/toolbar.h"

namespace
{
// A button's place on a horizontal bar, and the spacer's width.
const CSize kDefaultItemSize(23, 22);
constexpr int kSpacerWidth = 8;
} // namespace

// The vertical size is the horizontal one with its sides swapped: 23 by 22 becomes 22 by 23. The
// empty rectangle keeps InvalidateItem from touching the bar until the item has a place.
WHalvoToolBarItem::WHalvoToolBarItem()
    : m_nID(0), m_pToolBar(nullptr), m_rect(0, 0, 0, 0), m_sizeHorz(kDefaultItemSize),
      m_sizeVert(kDefaultItemSize.cy, kDefaultItemSize.cx), m_rectIcon(0, 0, 0, 0), m_nFlags(0), m_nSubIndex(0),
      m_bEnabled(TRUE), m_nCheck(0), m_bPressed(FALSE), m_bHot(FALSE)
{
}

WHalvoToolBarItem::~WHalvoToolBarItem() = default;

BOOL WHalvoToolBarItem::CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data)
{
    m_pToolBar = pToolBar;
    m_rect = data.rect;
    m_nID = data.nID;
    return TRUE;
}

void WHalvoToolBarItem::InitItem() {}

void WHalvoToolBarItem::UpdateItem() {}

void WHalvoToolBarItem::ShowCustomizeText(BOOL) {}

BOOL WHalvoToolBarItem::OnTBLButtonUp(UINT, CPoint)
{
    return FALSE;
}

BOOL WHalvoToolBarItem::OnTBLButtonDblClk(UINT, CPoint)
{
    return FALSE;
}

BOOL WHalvoToolBarItem::OnTBEndTrack()
{
    return FALSE;
}

BOOL WHalvoToolBarItem::OnCBNSelChange()
{
    return FALSE;
}

BOOL WHalvoToolBarItem::Ok()
{
    return FALSE;
}

void WHalvoToolBarItem::EnableItem()
{
    // Only a real change redraws, so setting the same state repeatedly causes no repainting.
    if (!m_bEnabled)
    {
        m_bEnabled = TRUE;
        InvalidateItem();
    }
}

void WHalvoToolBarItem::DisableItem()
{
    if (m_bEnabled)
    {
        m_bEnabled = FALSE;
        InvalidateItem();
    }
}

void WHalvoToolBarItem::SetItemCheck(int nCheck)
{
    if (m_nCheck != nCheck)
    {
        m_nCheck = nCheck;
        InvalidateItem();
    }
}

CWnd* WHalvoToolBarItem::GetItemWnd()
{
    return nullptr;
}

void WHalvoToolBarItem::DrawItem(CDC*, const CRect&) {}

void WHalvoToolBarItem::MoveItem(const CRect& rect)
{
    if (rect == m_rect)
        return;
    // InvalidateItem reads m_rect, so it runs on both sides of the assignment: first to clear the
    // old place, then to paint the new one.
    InvalidateItem();
    m_rect = rect;
    InvalidateItem();
}

void WHalvoToolBarItem::DestroyItem() {}

// Records the requested sizes only; the item's current rectangle stays as it is until MoveItem.
void WHalvoToolBarItem::SetDefaultSizes(CSize horizontal, CSize vertical)
{
    m_sizeHorz = horizontal;
    m_sizeVert = vertical;
}

// Stores the values without a redraw, unlike SetSubIndex, which invalidates the item when its cell
// changes.
void WHalvoToolBarItem::SetCatalogueData(UINT nFlags, int nSubIndex)
{
    m_nFlags = nFlags;
    m_nSubIndex = nSubIndex;
}

void WHalvoToolBarItem::SetSubIndex(int nSubIndex)
{
    if (m_nSubIndex != nSubIndex)
    {
        m_nSubIndex = nSubIndex;
        InvalidateItem();
    }
}

void WHalvoToolBarItem::SetPressed(BOOL bPressed)
{
    if (m_bPressed != bPressed)
    {
        m_bPressed = bPressed;
        InvalidateItem();
    }
}

void WHalvoToolBarItem::SetHot(BOOL bHot)
{
    if (m_bHot != bHot)
    {
        m_bHot = bHot;
        InvalidateItem();
    }
}

void WHalvoToolBarItem::InvalidateItem()
{
    // An item with a live window repaints that window. Otherwise its rectangle in the bar is
    // invalidated, provided the bar has a window and the rectangle is not empty.
    if (CWnd* pWnd = GetItemWnd(); pWnd && pWnd->GetSafeHwnd())
        pWnd->Invalidate();
    else if (m_pToolBar && m_pToolBar->GetSafeHwnd() && !m_rect.IsRectEmpty())
        m_pToolBar->InvalidateRect(&m_rect, TRUE);
}

WHalvoToolBarWindowItem::WHalvoToolBarWindowItem() = default;

BOOL WHalvoToolBarWindowItem::CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data)
{
    // The concrete class must have made its window before this call. Bar, rectangle and id are
    // recorded even when the window turns out to be missing and the answer is FALSE.
    WHalvoToolBarItem::CreateHalvoToolBarItem(pToolBar, data);
    CWnd* pWnd = GetItemWnd();
    if (!pWnd || !pWnd->GetSafeHwnd())
        return FALSE;
    // The window only borrows the font, which stays with the shared data. Without a font the
    // window keeps the one it has.
    if (HFONT font = GetHlvUiData()->GetDialogFont())
        pWnd->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return TRUE;
}

void WHalvoToolBarWindowItem::EnableItem()
{
    // The flag is set even without a window, so IsItemEnabled answers correctly; EnableWindow is
    // called only when the window's state differs.
    m_bEnabled = TRUE;
    if (CWnd* pWnd = GetItemWnd(); pWnd && pWnd->GetSafeHwnd() && !pWnd->IsWindowEnabled())
        pWnd->EnableWindow(TRUE);
}

void WHalvoToolBarWindowItem::DisableItem()
{
    m_bEnabled = FALSE;
    if (CWnd* pWnd = GetItemWnd(); pWnd && pWnd->GetSafeHwnd() && pWnd->IsWindowEnabled())
        pWnd->EnableWindow(FALSE);
}

void WHalvoToolBarWindowItem::MoveItem(const CRect& rect)
{
    // Compared before m_rect is overwritten, since afterwards the two would always be equal. An
    // unchanged rectangle leaves the window alone, even if something else has moved it.
    const BOOL moved = rect != m_rect;
    m_rect = rect;
    CWnd* pWnd = GetItemWnd();
    if (moved && pWnd && pWnd->GetSafeHwnd())
        pWnd->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void WHalvoToolBarWindowItem::DestroyItem()
{
    if (CWnd* pWnd = GetItemWnd(); pWnd && pWnd->GetSafeHwnd())
        pWnd->DestroyWindow();
}

WHalvoToolBarSpacer::WHalvoToolBarSpacer()
{
    // The gap runs along the bar: 8 wide and 22 high on a horizontal bar, 22 wide and 8 high on a
    // vertical one.
    SetDefaultSizes(CSize(kSpacerWidth, kDefaultItemSize.cy), CSize(kDefaultItemSize.cy, kSpacerWidth));
}

WHalvoToolBarItem* HlvCreateSpacerItem()
{
    return HlvCreateItem<WHalvoToolBarSpacer>();
}

WHalvoToolBarItem* HlvCreateButtonItem()
{
    return HlvCreateItem<WHalvoToolBarButton>();
}
