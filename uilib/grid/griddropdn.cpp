// The grid picker of a drop-down: choices go to the opening control, keys close the popup.
#include "uilib/grid/griddropdn.h"

#include "uilib/grid/dropdngrid.h"
#include "uilib/grid/mrudropdn.h"

// Turns what the user does in the popup's grid into calls on the opening control. The base picker
// works out the cell and calls the Notify overrides; Return takes the same path through
// ChooseAndClose. A choice first clears the popup's close-on-deactivate flag, then reaches the
// opener, and last posts the close; hovering only passes the hot item on and leaves the popup
// open. Attach supplies both partners, and either may be null, so they are tested before use.
IMPLEMENT_DYNCREATE(WGridDropDn, WGridPicker)

BEGIN_MESSAGE_MAP(WGridDropDn, WGridPicker)
    ON_WM_KEYDOWN()
    ON_WM_CONTEXTMENU()
    ON_WM_MOUSEACTIVATE()
    ON_WM_ACTIVATE()
END_MESSAGE_MAP()

WGridDropDn::WGridDropDn() : m_pOpener(nullptr), m_pPopup(nullptr) {}

void WGridDropDn::Attach(WDropDnGrid* pOpener, WMruDropDn* pPopup)
{
    m_pOpener = pOpener;
    m_pPopup = pPopup;
}

int WGridDropDn::ChosenItem() const
{
    // Return on the special cell chooses it, as a click does; it is no item of the list.
    if (m_bSpecialCell && m_nCurrent == 0)
        return GRID_ITEM_SPECIAL;
    return GetCurrentItem();
}

void WGridDropDn::ClosePopup()
{
    // Posted rather than sent: the key or mouse handler that asked for the close finishes on a
    // live window before the popup gets WM_CLOSE.
    if (m_pPopup && m_pPopup->m_hWnd)
        m_pPopup->PostMessage(WM_CLOSE);
}

void WGridDropDn::ChooseAndClose()
{
    if (m_pPopup)
        m_pPopup->SetCloseOnDeactivate(FALSE);
    // With no current cell (m_nCurrent is -1 at first) nothing is selected, yet the popup still
    // closes.
    if (m_pOpener && m_nCurrent >= 0 && m_nCurrent < m_nCount)
        m_pOpener->SelectItem(ChosenItem(), TRUE);
    ClosePopup();
}

void WGridDropDn::MoveToPreviousTabStop()
{
    if (!m_pPopup)
        return;
    if (HWND previous = ::GetNextDlgTabItem(m_pPopup->m_hWnd, m_hWnd, TRUE))
        ::SetFocus(previous);
}

BOOL WGridDropDn::PreTranslateMessage(MSG* pMsg)
{
    const bool keyDown = pMsg->message == WM_KEYDOWN;
    if (keyDown && pMsg->wParam == VK_TAB)
    {
        MoveToPreviousTabStop();
        return TRUE;
    }
    if (keyDown && pMsg->wParam == VK_ESCAPE)
    {
        ClosePopup();
        return TRUE;
    }
    if (keyDown && pMsg->wParam == VK_RETURN)
    {
        ChooseAndClose();
        return TRUE;
    }
    // Typed characters and Alt combinations are swallowed here and close the popup. Arrow and
    // paging keys fall through to the base and arrive in OnKeyDown.
    if (pMsg->message == WM_CHAR || pMsg->message == WM_SYSKEYDOWN)
    {
        ClosePopup();
        return TRUE;
    }
    return WGridPicker::PreTranslateMessage(pMsg);
}

void WGridDropDn::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_TAB)
        MoveToPreviousTabStop();
    else if (nChar == VK_RETURN)
        ChooseAndClose();
    else if (nChar >= VK_PRIOR && nChar <= VK_DOWN)
        NavigateKey(nChar);
    else
        ClosePopup();
    // Goes to CWnd and not to WGridPicker, whose handler would call NavigateKey again and move the
    // current cell twice.
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void WGridDropDn::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (::GetCapture())
        return;
    CMenu* menu = GetContextMenu();
    if (!menu || !menu->GetSafeHmenu() || !m_pOpener)
    {
        CWnd::OnContextMenu(pWnd, point);
        return;
    }
    if (m_dwStyle & GPS_RIGHTPICK)
    {
        CPoint client = point;
        ScreenToClient(&client);
        RECT cell;
        const int index = HitTest(client.x, client.y);
        // HitTest also gives a cell for the line pixels between cells, so the rectangle is tested
        // too: only a point really inside a cell is kept from the opener's menu.
        if (index >= 0 && GetCellRect(PositionOf(index), &cell) && ::PtInRect(&cell, client))
        {
            CWnd::OnContextMenu(pWnd, point);
            return;
        }
    }
    m_pOpener->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_pOpener->m_hWnd), MAKELPARAM(point.x, point.y));
}

// Inside the drop-down the popup decides about the activation: the default here.
void WGridDropDn::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CWnd::OnActivate(nState, pWndOther, bMinimized);
}

int WGridDropDn::OnMouseActivate(CWnd*, UINT, UINT)
{
    // A click in the grid is still delivered, but it does not activate the window.
    return MA_NOACTIVATE;
}

void WGridDropDn::DrawCell(CDC* pDC, int item, int left, int top, int right, int bottom)
{
    if (m_pOpener)
        m_pOpener->DrawItem(pDC, item, left, top, right, bottom);
}

void WGridDropDn::NotifySelect()
{
    ChooseAndClose();
}

void WGridDropDn::NotifyHover()
{
    if (m_pOpener)
        m_pOpener->SetHotItem(GetHotItem());
}

void WGridDropDn::NotifyDoubleClick()
{
    if (m_pPopup)
        m_pPopup->SetCloseOnDeactivate(FALSE);
    if (m_pOpener)
        m_pOpener->NotifyDoubleClick();
    ClosePopup();
}

void WGridDropDn::NotifyRightClick()
{
    if (m_pPopup)
        m_pPopup->SetCloseOnDeactivate(FALSE);
    if (m_pOpener)
    {
        // The right item is stored first, so it is already set when SelectItem runs. Right picks
        // pass FALSE there, left picks TRUE.
        m_pOpener->SetRightItem(GetRightItem());
        m_pOpener->SelectItem(GetRightItem(), FALSE);
    }
    ClosePopup();
}

void WGridDropDn::NotifyRightSpecial()
{
    if (m_pPopup)
        m_pPopup->SetCloseOnDeactivate(FALSE);
    if (m_pOpener)
    {
        m_pOpener->SetRightItem(GRID_ITEM_SPECIAL);
        m_pOpener->SelectItem(GRID_ITEM_SPECIAL, FALSE);
    }
    ClosePopup();
}

void WGridDropDn::NotifySpecial()
{
    if (m_pPopup)
        m_pPopup->SetCloseOnDeactivate(FALSE);
    if (m_pOpener)
        m_pOpener->SelectItem(GRID_ITEM_SPECIAL, TRUE);
    ClosePopup();
}
