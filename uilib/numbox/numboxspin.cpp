// The numeric box's arrows: pressing, holding, dragging the divider, spinning with keys, and painting.
#include "uilib/numbox/numbox.h"

#include "foundation/bmpbtn.h"
#include "foundation/units.h"
#include "hlvctl/flatlook.h"
#include "resource.h"
#include "uilib/numbox/numboxparts.h"

namespace
{

constexpr UINT_PTR kFirstDelayTimer = 1013;
constexpr UINT_PTR kRepeatTimer = 1014;
constexpr UINT kFirstDelayMs = 500;
constexpr UINT kRepeatMs = 100;
// After three seconds of repeating every step is ten times as large.
constexpr int kFastAfterMs = 3000;

constexpr int kPartUp = 1;
constexpr int kPartDown = 2;
constexpr int kPartDivider = 3;

constexpr UINT WM_NUMBOX_HOT_ON = 21507;
constexpr UINT WM_NUMBOX_HOT_OFF = 21508;

} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(WNumbox, CWnd)
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_COMMAND(ID_NUMBOX_EDITOR, OnFullEditor)
    ON_COMMAND(ID_NUMBOX_HELP, OnHelpCommand)
    ON_COMMAND(ID_NUMBOX_PROPERTIES, OnProperties)
    ON_WM_ENABLE()
    ON_WM_SHOWWINDOW()
    ON_WM_SETFOCUS()
    ON_EN_KILLFOCUS(1, OnEditKillFocus)
    ON_WM_CONTEXTMENU()
    ON_WM_HELPINFO()
    ON_MESSAGE(WM_NUMBOX_HOT_ON, OnHotOn)
    ON_MESSAGE(WM_NUMBOX_HOT_OFF, OnHotOff)
    ON_WM_SIZE()
END_MESSAGE_MAP()
// clang-format on

void WNumbox::GetPartRects(RECT* up, RECT* down, RECT* divider) const
{
    const int l = m_rcArrows.left;
    const int t = m_rcArrows.top;
    const int r = m_rcArrows.right;
    const int b = m_rcArrows.bottom;
    RECT u{l, t, r, t + (b - t) / 2 - 1};
    RECT d{l, u.bottom + 2, r, b};
    if (r - l < u.bottom - t)
    {
        u.bottom -= 1;
        d.top += 1;
    }
    if ((b - t) % 2 != 0)
        d.top += 1;
    if (up)
        *up = u;
    if (down)
        *down = d;
    if (divider)
        *divider = RECT{l, u.bottom, r, d.top};
}

BOOL WNumbox::IsActive()
{
    const auto* active = static_cast<const int*>(::GetPropA(m_hWnd, kHlvActiveProperty));
    const HWND focus = ::GetFocus();
    return (active && *active) || (focus && (focus == m_hWnd || ::IsChild(m_hWnd, focus))) || m_bHot;
}

BOOL WNumbox::IsFlatPlain()
{
    return IsFlatLookEnabled() && !IsActive();
}

void WNumbox::DrawPart(CDC* dc, int part, BOOL pressed)
{
    RECT up;
    RECT down;
    RECT divider;
    GetPartRects(&up, &down, &divider);
    int flags = IsFlatPlain() ? 0x0020 : 0;
    if (!IsWindowEnabled())
        flags |= 0x0004;
    if (pressed)
        flags |= 0x0002;
    const HDC hdc = dc->GetSafeHdc();
    if (part == kPartUp)
    {
        up.left += 1;
        BmpBtnDrawButton(hdc, &up, flags | 0x0800);
    }
    else if (part == kPartDown)
    {
        down.left += 1;
        BmpBtnDrawButton(hdc, &down, flags | 0x0200);
    }
}

void WNumbox::OnPaint()
{
    CPaintDC dc(this);
    const int width = GetSystemMetrics(SM_CXVSCROLL);
    if (m_rcArrows.right - m_rcArrows.left != width)
    {
        m_rcArrows.left = m_rcArrows.right - width;
        m_rcEdit.right = m_rcArrows.left;
        if (m_pEdit && m_pEdit->GetSafeHwnd())
            m_pEdit->MoveWindow(&m_rcEdit, TRUE);
    }
    if (IsFlatPlain())
    {
        // The flat look hides the inner ring of the border while the box is not active.
        CWindowDC frame(this);
        RECT window;
        GetWindowRect(&window);
        RECT ring{1, 1, window.right - window.left - 1, window.bottom - window.top - 1};
        const HBRUSH face = ::GetSysColorBrush(COLOR_BTNFACE);
        ::FrameRect(frame.GetSafeHdc(), &ring, face);
    }
    ::FillRect(dc.GetSafeHdc(), &m_rcArrows, ::GetSysColorBrush(COLOR_BTNFACE));
    RECT divider;
    GetPartRects(nullptr, nullptr, &divider);
    if (IsActive())
        divider.left += 1;
    DrawPart(&dc, kPartUp, m_nPressedPart == kPartUp || m_nPressedPart == kPartDivider);
    ::FillRect(dc.GetSafeHdc(), &divider, ::GetSysColorBrush(COLOR_BTNSHADOW));
    DrawPart(&dc, kPartDown, m_nPressedPart == kPartDown || m_nPressedPart == kPartDivider);
}

BOOL WNumbox::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    RECT divider;
    GetPartRects(nullptr, nullptr, &divider);
    POINT pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    if (m_bDragging || ::PtInRect(&divider, pt))
    {
        ::SetCursor(::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDC_NUMBOX_DIVIDER)));
        return TRUE;
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

void WNumbox::StartPress(int part, CPoint point)
{
    m_nPressedPart = part;
    m_bDragging = part == kPartDivider;
    m_nDirection = part == kPartUp ? 1 : (part == kPartDown ? -1 : 0);
    m_ptPress = point;
    {
        CClientDC dc(this);
        if (part == kPartDivider)
        {
            DrawPart(&dc, kPartUp, TRUE);
            DrawPart(&dc, kPartDown, TRUE);
            RECT divider;
            GetPartRects(nullptr, nullptr, &divider);
            ::FillRect(dc.GetSafeHdc(), &divider, ::GetSysColorBrush(COLOR_WINDOWFRAME));
            ::InflateRect(&divider, 0, -1);
            ::FillRect(dc.GetSafeHdc(), &divider, ::GetSysColorBrush(COLOR_BTNSHADOW));
        }
        else
        {
            DrawPart(&dc, part, TRUE);
        }
    }
    m_bOffArrow = FALSE;
    m_bTracking = TRUE;
    Spin(0);
    if (!m_bDragging)
        SetTimer(kFirstDelayTimer, kFirstDelayMs, nullptr);
    SetCapture();
}

void WNumbox::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    if (::GetKeyState(VK_LBUTTON) < 0 || (nFlags & MK_LBUTTON))
    {
        RECT up;
        RECT down;
        RECT divider;
        GetPartRects(&up, &down, &divider);
        if (::PtInRect(&divider, point))
            StartPress(kPartDivider, point);
        else if (::PtInRect(&up, point))
            StartPress(kPartUp, point);
        else if (::PtInRect(&down, point))
            StartPress(kPartDown, point);
    }
    CWnd::OnLButtonDown(nFlags, point);
}

void WNumbox::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bTracking)
    {
        m_bTracking = FALSE;
        m_bDragging = FALSE;
        EndSpin();
    }
    m_nPressedPart = 0;
    CWnd::OnLButtonUp(nFlags, point);
    Invalidate(FALSE);
}

void WNumbox::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bTracking && m_bDragging)
    {
        RECT divider;
        GetPartRects(nullptr, nullptr, &divider);
        int band = (divider.bottom - divider.top) / 2;
        if (band < 1)
            band = 1;
        const int steps = m_ptPress.y / band - point.y / band;
        if (steps != 0)
        {
            m_ptPress = point;
            Spin(steps);
        }
    }
    else if (m_bTracking)
    {
        RECT up;
        RECT down;
        GetPartRects(&up, &down, nullptr);
        const RECT& pressed = m_nDirection == -1 ? down : up;
        const BOOL inside = ::PtInRect(&pressed, point);
        CClientDC dc(this);
        DrawPart(&dc, m_nDirection == -1 ? kPartDown : kPartUp, inside);
        m_bOffArrow = !inside;
        if (!inside)
            m_nHeldMs = 0;
    }
    CWnd::OnMouseMove(nFlags, point);
}

void WNumbox::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kFirstDelayTimer)
    {
        KillTimer(kFirstDelayTimer);
        SetTimer(kRepeatTimer, kRepeatMs, nullptr);
    }
    else if (nIDEvent == kRepeatTimer)
    {
        m_nHeldMs += static_cast<int>(kRepeatMs);
        if (!m_bOffArrow)
            Spin(0);
    }
    else
    {
        CWnd::OnTimer(nIDEvent);
    }
}

void WNumbox::Spin(int steps)
{
    if (!m_bHasValue)
    {
        NotifyParent(NBN_STEP);
        return;
    }
    const double current = ReadValue(FALSE);
    double step = UnitsFromInternal(m_nUnit, m_dResolution, m_dIncrement);
    if (step == 0)
        step = GetIncrement(m_nUnit);
    if (m_bDragging)
        step *= steps;
    else
        step *= m_nDirection * (m_nHeldMs >= kFastAfterMs ? 10 : 1);
    ShowValue(UnitsToInternal(m_nUnit, m_dResolution, current + step));
    if (!m_bDragging)
        NotifyParent(NBN_STEP);
}

void WNumbox::EndSpin()
{
    m_nDirection = 0;
    m_nHeldMs = 0;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    KillTimer(kRepeatTimer);
    KillTimer(kFirstDelayTimer);
    Invalidate(FALSE);
    UpdateWindow();
    if (m_bHasValue)
        NotifyParent(NBN_COMMIT);
    NotifyParent(NBN_SPINEND);
}

void WNumbox::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT nFlags)
{
    if (nChar != VK_UP && nChar != VK_DOWN)
        return;

    // The previous-state bit of the key data: the key was already down (auto-repeat).
    if ((m_nStyle & NBS_NOKEYSPIN) || (nFlags & 0x4000))
        return;
    m_nDirection = nChar == VK_UP ? 1 : -1;
    {
        CClientDC dc(this);
        DrawPart(&dc, m_nDirection == 1 ? kPartUp : kPartDown, TRUE);
    }
    m_bOffArrow = FALSE;
    m_bKeySpin = TRUE;
    Spin(0);
    SetTimer(kFirstDelayTimer, kFirstDelayMs, nullptr);
}

void WNumbox::OnKeyUp(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
    if ((nChar == VK_UP || nChar == VK_DOWN) && !(m_nStyle & NBS_NOKEYSPIN))
    {
        m_bKeySpin = FALSE;
        EndSpin();
    }
}

void WNumbox::RedrawHot(BOOL hot)
{
    m_bHot = hot;
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_ALLCHILDREN | RDW_INVALIDATE);
}

void WNumbox::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    if (IsFlatLookEnabled())
        RedrawHot(TRUE);
    if (m_pEdit && m_pEdit->GetSafeHwnd())
    {
        m_pEdit->SetFocus();
        m_pEdit->SetSel(0, -1);
        m_pEdit->SendMessage(EM_SCROLLCARET, 0, 0);
    }
}

void WNumbox::OnEditKillFocus()
{
    if (m_bTracking || m_bDragging)
    {
        m_bTracking = FALSE;
        m_bDragging = FALSE;
        m_bKeySpin = FALSE;
        EndSpin();
    }
    else if (m_bKeySpin)
    {
        m_bKeySpin = FALSE;
        EndSpin();
    }
    if (::GetFocus() == m_hWnd)
        return;
    if (IsFlatLookEnabled())
        RedrawHot(FALSE);
    NotifyParent(NBN_LEAVE);
}

void WNumbox::OnEnable(BOOL bEnable)
{
    CWnd::OnEnable(bEnable);
    if (m_pEdit && m_pEdit->GetSafeHwnd())
        m_pEdit->EnableWindow(bEnable);
    Invalidate(TRUE);
}

void WNumbox::OnShowWindow(BOOL bShow, UINT nStatus)
{
    if (m_pEdit && m_pEdit->GetSafeHwnd())
        m_pEdit->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    CWnd::OnShowWindow(bShow, nStatus);
}

void WNumbox::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (m_pEdit && m_pEdit->GetSafeHwnd())
    {
        Layout();
        m_pEdit->SetWindowPos(nullptr, 0, 0, m_rcEdit.right - m_rcEdit.left, m_rcEdit.bottom - m_rcEdit.top,
                              SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

LRESULT WNumbox::OnHotOn(WPARAM, LPARAM)
{
    if (IsFlatLookEnabled())
        RedrawHot(TRUE);
    return Default();
}

LRESULT WNumbox::OnHotOff(WPARAM, LPARAM)
{
    if (IsFlatLookEnabled())
        RedrawHot(FALSE);
    return Default();
}
