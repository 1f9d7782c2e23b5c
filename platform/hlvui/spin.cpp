// The numeric spin item.
#include "hlvui/spin.h"

#include "hlvui/dispatch.h"
#include "hlvui/init.h"

namespace
{
constexpr int kArrowsWidth = 14;
} // namespace

IMPLEMENT_DYNAMIC(WTBUnitSpin, WUnitSpinBase)
IMPLEMENT_DYNAMIC(WTBStackedSpinCtrl, WHalvoToolBarWnd)

// clang-format off
BEGIN_MESSAGE_MAP(WTBUnitSpin, WUnitSpinBase)
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
END_MESSAGE_MAP()
// clang-format on

WTBUnitSpin::WTBUnitSpin() = default;

void WTBUnitSpin::OnSpinNotify(int code)
{
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), code), reinterpret_cast<LPARAM>(m_hWnd));
}

void WTBUnitSpin::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_RETURN)
    {
        OnSpinNotify(SPIN_CHANGE);
        return;
    }
    WUnitSpinBase::OnKeyDown(nChar, nRepCnt, nFlags);
}

void WTBUnitSpin::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == '\r')
        return;
    WUnitSpinBase::OnChar(nChar, nRepCnt, nFlags);
}

// clang-format off
BEGIN_MESSAGE_MAP(WTBStackedSpinCtrl, WHalvoToolBarWnd)
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()
// clang-format on

WTBStackedSpinCtrl::WTBStackedSpinCtrl() : m_pSpin(nullptr)
{
    SetDefaultSizes(CSize(50, 22), CSize(22, 50));
}

WTBStackedSpinCtrl::~WTBStackedSpinCtrl()
{
    delete m_pSpin;
}

BOOL WTBStackedSpinCtrl::CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data)
{
    if (!WHalvoToolBarWnd::CreateHalvoToolBarItem(pToolBar, data))
        return FALSE;
    m_pSpin = CreateSpin(1);
    if (!m_pSpin)
        return FALSE;
    CRect client;
    GetClientRect(&client);
    if (!m_pSpin->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, client, this, kSpinId))
        return FALSE;
    if (HFONT font = GetHlvUiData()->GetDialogFont())
        m_pSpin->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (!m_Arrows.Create(WS_CHILD | WS_VISIBLE, client, this, kArrowsId))
        return FALSE;
    // The arrows never move their own position: each press is one step of the spin.
    m_Arrows.SendMessage(UDM_SETRANGE32, 0, 2);
    m_Arrows.SendMessage(UDM_SETPOS32, 0, 1);
    LayOut(client.Width(), client.Height());
    Initialize();
    return TRUE;
}

void WTBStackedSpinCtrl::DestroyItem()
{
    WHalvoToolBarWnd::DestroyItem();
    delete m_pSpin;
    m_pSpin = nullptr;
}

void WTBStackedSpinCtrl::EnableItem()
{
    WHalvoToolBarWnd::EnableItem();
    if (m_pSpin && m_pSpin->GetSafeHwnd())
        m_pSpin->EnableWindow(TRUE);
    if (m_Arrows.GetSafeHwnd())
        m_Arrows.EnableWindow(TRUE);
}

void WTBStackedSpinCtrl::DisableItem()
{
    WHalvoToolBarWnd::DisableItem();
    if (m_pSpin && m_pSpin->GetSafeHwnd())
        m_pSpin->EnableWindow(FALSE);
    if (m_Arrows.GetSafeHwnd())
        m_Arrows.EnableWindow(FALSE);
}

WTBUnitSpin* WTBStackedSpinCtrl::CreateSpin(int)
{
    return new (std::nothrow) WTBUnitSpin;
}

void WTBStackedSpinCtrl::Initialize() {}

void WTBStackedSpinCtrl::OnSpinKillFocus(int) {}

void WTBStackedSpinCtrl::OnSpinSpinning(int) {}

void WTBStackedSpinCtrl::OnSpinChange(int) {}

BOOL WTBStackedSpinCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kSpinId && m_pSpin && reinterpret_cast<HWND>(lParam) == m_pSpin->GetSafeHwnd())
    {
        HlvItemDispatch dispatch;
        switch (HIWORD(wParam))
        {
        case SPIN_KILLFOCUS:
            OnSpinKillFocus(kSpinId);
            return TRUE;
        case SPIN_SPINNING:
            OnSpinSpinning(kSpinId);
            return TRUE;
        case SPIN_CHANGE:
            OnSpinChange(kSpinId);
            return TRUE;
        default:
            break;
        }
    }
    return WHalvoToolBarWnd::OnCommand(wParam, lParam);
}

BOOL WTBStackedSpinCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == kArrowsId && header->code == UDN_DELTAPOS && m_pSpin)
    {
        const NMUPDOWN* change = reinterpret_cast<const NMUPDOWN*>(lParam);
        m_pSpin->Spin(change->iDelta > 0 ? 1 : -1);
        *pResult = 1;
        return TRUE;
    }
    return WHalvoToolBarWnd::OnNotify(wParam, lParam, pResult);
}

void WTBStackedSpinCtrl::OnSize(UINT nType, int cx, int cy)
{
    WHalvoToolBarWnd::OnSize(nType, cx, cy);
    LayOut(cx, cy);
}

void WTBStackedSpinCtrl::OnSetFocus(CWnd*)
{
    if (m_pSpin && m_pSpin->GetSafeHwnd())
        m_pSpin->SetFocus();
}

void WTBStackedSpinCtrl::LayOut(int cx, int cy)
{
    if (m_pSpin && m_pSpin->GetSafeHwnd())
        m_pSpin->MoveWindow(0, 0, cx - kArrowsWidth, cy);
    if (m_Arrows.GetSafeHwnd())
        m_Arrows.MoveWindow(cx - kArrowsWidth, 0, kArrowsWidth, cy);
}
