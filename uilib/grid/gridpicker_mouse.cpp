// The grid picker's mouse: presses, tracking with automatic scrolling, drag moves, releases and the
// magnifier that follows the pressed cell.
#include "uilib/grid/gridpicker.h"

#include "uilib/grid/magnifywnd.h"

namespace
{

// Turns presses, moves and releases into a current cell, a hot cell and notifications. A left
// press captures the mouse and sets m_bTracking and m_bLeftDown; moves then scroll, reselect or
// drag, and the release picks the cell under it or ends the press through EndTracking. Handlers
// work with indices and subtract m_nIndexOffset when they report items. The magnifier reads
// m_nHotItem, so that field has to be set before ShowMagnifier or FollowMagnifier runs.
constexpr int kWellFrame = 8;

bool InClient(CWnd* wnd, CPoint point)
{
    RECT client;
    wnd->GetClientRect(&client);
    return ::PtInRect(&client, point) != FALSE;
}

} // namespace

// A press off the cells changes nothing and takes no capture. On a cell, the capture keeps moves
// and the release coming after the pointer leaves the window, which automatic scrolling and
// GPM_DROPOUT depend on.
void WGridPicker::OnLButtonDown(UINT nFlags, CPoint point)
{
    const int index = HitTest(point.x, point.y);
    if (index < 0)
        return;
    m_nButton = 1;
    m_bTracking = TRUE;
    SetCapture();
    m_bLeftDown = TRUE;
    GetClientRect(&m_rectTrack);
    const int old = m_nCurrent;
    if (index < m_nCount)
        m_nCurrent = index;
    m_bDragMoved = FALSE;
    // The mark comes off the old cell before it goes on the new one. With the flat frame the ring
    // is inverted, so a press on the current cell inverts it twice and leaves it marked.
    Select(old, FALSE);
    Select(m_nCurrent, TRUE);
    m_nHotItem = index;
    if (MagnifierEnabled())
        ShowMagnifier();
    CWnd::OnLButtonDown(nFlags, point);
}

void WGridPicker::OnMouseMove(UINT nFlags, CPoint point)
{
    const bool leftDown = (nFlags & MK_LBUTTON) != 0;
    m_bDragMoved = leftDown ? TRUE : FALSE;
    const bool inside = InClient(this, point);
    if (leftDown && !inside)
        SendDragInfo(GPM_DRAGOUT, point);
    if (leftDown)
    {
        if (inside && (m_dwStyle & GPS_DRAGMOVE))
            ::SetCursor(::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_CROSS)));
        if (m_bMagnifierShown)
            HideCursor(inside);
    }
    else
    {
        ::SetCursor(::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
    }

    const int index = HitTest(point.x, point.y);
    if (m_bTracking)
    {
        // Captured moves give coordinates outside the window: y = -5 asks for a line up, y at or
        // past the bottom stored by the press for a line down. One move sends one line, and a
        // pointer straight to the side scrolls nothing.
        if (!inside && !(m_dwStyle & GPS_NOAUTOSCROLL) && m_bScrollBarCreated && m_VertScrollBar.IsWindowVisible())
        {
            if (point.y < 0)
                SendMessage(WM_VSCROLL, SB_LINEUP, 0);
            else if (point.y >= m_rectTrack.bottom)
                SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
        }
        // While dragging, m_nCurrent stays on the pressed cell, since OnLButtonUp takes it as the
        // item to move.
        if (!(m_dwStyle & GPS_DRAGMOVE) && index != m_nCurrent)
        {
            Select(m_nCurrent, FALSE);
            if (index >= 0)
            {
                m_nCurrent = index;
                Select(m_nCurrent, TRUE);
            }
        }
    }
    m_nHotItem = index;
    if (index >= 0 && inside)
    {
        if (m_bMagnifierShown)
            FollowMagnifier();
        // The special cell has no item, so GPM_HOVER is not sent for it, though NotifyHover still
        // runs. With it present, index 5 is reported as item 4.
        if (!(m_bSpecialCell && index == 0))
            SendPickerNotify(GPM_HOVER, MAKELPARAM(index - m_nIndexOffset, 0));
        NotifyHover();
    }
}

void WGridPicker::EndTracking()
{
    m_bTracking = FALSE;
    m_bLeftDown = FALSE;
    RemoveMagnifier();
    HideCursor(false);
    ::SetCursor(::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
}

void WGridPicker::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (!InClient(this, point))
    {
        // A release that picks nothing still ends the press, so that neither tracking nor the magnifier
        // outlives it.
        EndTracking();
        SendDragInfo(GPM_DROPOUT, point);
        return;
    }
    const int index = HitTest(point.x, point.y);
    if (index < 0)
    {
        EndTracking();
        Select(m_nCurrent, TRUE);
        return;
    }
    m_bTracking = FALSE;
    // m_nCurrent is still the source here and index the target; the pick below overwrites it, so
    // the move has to come first.
    if ((m_dwStyle & GPS_DRAGMOVE) && m_bDragMoved && index != m_nCurrent)
    {
        SendPickerNotify(GPM_ITEMMOVED, MAKELPARAM(m_nCurrent - m_nIndexOffset, index - m_nIndexOffset));
        MoveItem(m_nCurrent - m_nIndexOffset, index - m_nIndexOffset);
        Invalidate(FALSE);
    }
    if (m_bLeftDown)
    {
        Select(m_nCurrent, FALSE);
        m_nCurrent = index;
        Select(m_nCurrent, TRUE);
        m_bLeftDown = FALSE;
        m_bSpecialClicked = (m_bSpecialCell && index == 0) ? TRUE : FALSE;
        if (m_bSpecialClicked)
            NotifySpecial();
        if (m_nCurrent < m_nCount)
        {
            // The low word is the item, the high word the button: 1 for left, 0 for right. The
            // special cell's item -1 arrives as 0xFFFF, so the receiver must read the low word as
            // signed.
            SendPickerNotify(GPM_CLICK, MAKELPARAM(m_nCurrent - m_nIndexOffset, 1));
            if (!m_bSpecialClicked)
                NotifySelect();
        }
    }
    // The notifications may have led the owner to destroy the window, so the rest depends on it
    // still existing.
    if (m_hWnd)
    {
        RemoveMagnifier();
        HideCursor(false);
        CWnd::OnLButtonUp(nFlags, point);
    }
}

void WGridPicker::OnRButtonDown(UINT nFlags, CPoint point)
{
    m_nButton = 0;
    const int index = HitTest(point.x, point.y);
    if (index >= 0)
    {
        Select(m_nCurrent, FALSE);
        m_nCurrent = index;
        Select(m_nCurrent, TRUE);
    }
    m_nRightItem = index;
    CWnd::OnRButtonDown(nFlags, point);
}

void WGridPicker::OnRButtonUp(UINT nFlags, CPoint point)
{
    m_nButton = 0;
    m_nRightItem = HitTest(point.x, point.y);
    m_bSpecialClicked = (m_bSpecialCell && m_nRightItem == 0) ? TRUE : FALSE;
    SendPickerNotify(GPM_CLICK, MAKELPARAM(m_nRightItem - m_nIndexOffset, 0));
    if ((m_dwStyle & GPS_RIGHTPICK) && m_nRightItem >= 0)
    {
        RECT cell;
        if (GetCellRect(PositionOf(m_nRightItem), &cell))
        {
            if (m_nFrameStyle == kWellFrame)
                ::InflateRect(&cell, -2, -2);
            if (::PtInRect(&cell, point))
            {
                if (m_bSpecialClicked)
                    NotifyRightSpecial();
                else
                    NotifyRightClick();
            }
        }
    }
    if (m_hWnd)
        CWnd::OnRButtonUp(nFlags, point);
}

void WGridPicker::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    NotifyDoubleClick();
    if (m_hWnd)
        CWnd::OnLButtonDblClk(nFlags, point);
}

// ShowCursor counts its calls, so a repeated hide would need as many shows. m_bCursorHidden lets
// through just the changes and keeps the count balanced.
void WGridPicker::HideCursor(bool hide)
{
    if (hide == m_bCursorHidden)
        return;
    ::ShowCursor(hide ? FALSE : TRUE);
    m_bCursorHidden = hide;
}

BOOL WGridPicker::MagnifierRect(int index, RECT* rect)
{
    if (!GetCellRect(PositionOf(index), rect))
        return FALSE;
    // The growth is added on both sides: a cell 40 pixels wide at 150 percent gets 40 * 50 / 100 =
    // 20 left and right, 80 in total; at 100 it keeps its size.
    const int growX = (rect->right - rect->left) * (m_nMagnifyPercent - 100) / 100;
    const int growY = (rect->bottom - rect->top) * (m_nMagnifyPercent - 100) / 100;
    ::InflateRect(rect, growX, growY);
    ClientToScreen(rect);
    return TRUE;
}

void WGridPicker::ShowMagnifier()
{
    RemoveMagnifier();
    RECT rect;
    if (!MagnifierRect(m_nHotItem, &rect))
        return;
    // The popup moves into m_pMagnifier after Create succeeds, so a failure leaves no magnifier
    // and m_bMagnifierShown FALSE.
    auto magnifier = std::make_unique<WMagnifyWnd>();
    if (!magnifier->Create(m_nHotItem - m_nIndexOffset, rect, this, 0))
        return;
    m_pMagnifier = std::move(magnifier);
    m_bMagnifierShown = TRUE;
}

void WGridPicker::FollowMagnifier()
{
    RECT rect;
    if (!m_pMagnifier || !MagnifierRect(m_nHotItem, &rect))
        return;
    const int item = m_nHotItem - m_nIndexOffset;
    if (m_pMagnifier->GetItem() == item)
        return;
    m_pMagnifier->SetWindowPos(nullptr, rect.left, rect.top, 0, 0,
                               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    m_pMagnifier->SetItem(item);
}

void WGridPicker::RemoveMagnifier()
{
    if (m_pMagnifier)
    {
        if (m_pMagnifier->m_hWnd)
            m_pMagnifier->DestroyWindow();
        m_pMagnifier.reset();
    }
    m_bMagnifierShown = FALSE;
}
