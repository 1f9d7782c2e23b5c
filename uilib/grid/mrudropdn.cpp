// The drop-down popup and its more button.
#include "uilib/grid/mrudropdn.h"

#include "foundation/ctlclass.h"
#include "foundation/osversion.h"
#include "uilib/grid/dropdngrid.h"
#include "uilib/grid/griddropdn.h"

// Hosts a grid picker and an optional button in a popup that closes itself and reports to its
// opener. Create stores its arguments and makes the window; OnCreate builds the children and sizes
// the popup around them. The opener hears by posted WM_COMMAND messages: GRID_CMD_MORE from the
// button, GRID_CMD_CLOSED on destruction. Closing is asked for with a posted WM_CLOSE, so the
// handler that asks can finish while the window still exists.
IMPLEMENT_DYNAMIC(WGridButton, CButton)

BEGIN_MESSAGE_MAP(WGridButton, CButton)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace
{

void MoveToNextTabStop(CWnd* wnd)
{
    const HWND parent = ::GetParent(wnd->m_hWnd);
    if (HWND next = parent ? ::GetNextDlgTabItem(parent, wnd->m_hWnd, FALSE) : nullptr)
        ::SetFocus(next);
}

} // namespace

BOOL WGridButton::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB)
    {
        MoveToNextTabStop(this);
        return TRUE;
    }
    return CButton::PreTranslateMessage(pMsg);
}

void WGridButton::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // The codes from VK_LEFT to VK_DOWN are the four arrow keys, which move the focus as Tab does;
    // other keys close the popup.
    if (nChar == VK_TAB || (nChar >= VK_LEFT && nChar <= VK_DOWN))
        MoveToNextTabStop(this);
    else
        ::PostMessageA(::GetParent(m_hWnd), WM_CLOSE, 0, 0);
    CButton::OnKeyDown(nChar, nRepCnt, nFlags);
}

IMPLEMENT_DYNCREATE(WMruDropDn, CWnd)

BEGIN_MESSAGE_MAP(WMruDropDn, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_ACTIVATE()
    ON_WM_ACTIVATEAPP()
    ON_WM_NCHITTEST()
    ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

WMruDropDn::WMruDropDn()
    : m_bMagnify(TRUE), m_nMagnifyPercent(100), m_dwPickerStyle(0), m_pOpener(nullptr), m_bCloseOnDeactivate(TRUE)
{
}

// The window is destroyed while the object is still a WMruDropDn, so OnDestroy runs and can tell
// the opener.
WMruDropDn::~WMruDropDn()
{
    if (m_hWnd)
        DestroyWindow();
}

WGridPicker* WMruDropDn::GetPicker() const
{
    return m_pPicker.get();
}

// For an opener that goes away first: afterwards OnDestroy and OnCommand have nobody to post to
// and skip it.
void WMruDropDn::DetachOpener()
{
    m_pOpener = nullptr;
    if (m_pPicker)
        m_pPicker->DetachOpener();
}

BOOL WMruDropDn::Create(const GridInfo* pInfo, DWORD dwPickerStyle, const RECT& screenRect, WDropDnGrid* pOpener, UINT,
                        int)
{
    if (!GridInfoUsable(pInfo) || !pOpener)
        return FALSE;
    // The copy and the two fields below must be set before CreateEx, because OnCreate runs inside
    // that call and reads them.
    m_pInfo = std::make_unique<GridInfo>(*pInfo);
    m_dwPickerStyle = dwPickerStyle;
    m_pOpener = pOpener;
    const DWORD style =
        IsNewShell() ? WS_POPUP | WS_VISIBLE | WS_DLGFRAME : WS_POPUP | WS_VISIBLE | WS_BORDER | WS_THICKFRAME;
    const LPCSTR windowClass =
        AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)),
                            reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));
    return CreateEx(0, windowClass, "", style, screenRect.left, screenRect.top, screenRect.right - screenRect.left,
                    screenRect.bottom - screenRect.top, pOpener->GetSafeHwnd(), nullptr);
}

int WMruDropDn::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    GridInfo picker{};
    picker.nCellSize = m_pInfo->nCellSize;
    picker.dwStyle = m_dwPickerStyle;
    picker.nItems = m_pInfo->nItems;
    picker.nRows = m_pInfo->nRows;
    picker.nColumns = m_pInfo->nColumns;
    picker.pContextMenu = m_pInfo->pContextMenu;

    const int frameX = ::GetSystemMetrics(SM_CXDLGFRAME);
    const int frameY = ::GetSystemMetrics(SM_CYDLGFRAME);
    const int cx = lpCreateStruct->cx;
    const int cy = lpCreateStruct->cy;
    const bool moreButton = (m_dwPickerStyle & GPS_MOREBUTTON) != 0;
    const RECT pickerRect{0, 0, cx - frameX, cy - frameY - (moreButton ? kMoreButtonSpace : 0)};
    m_pPicker = std::make_unique<WGridDropDn>();
    // Attached before its window exists, so the picker already knows its opener and popup when
    // messages arrive during creation.
    m_pPicker->Attach(m_pOpener, this);
    if (!m_pPicker->Create(nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP, pickerRect, this, kDropDownPickerId))
        return -1;
    m_pPicker->SetGridInfo(picker);
    if (m_dwPickerStyle & GPS_MAGNIFY)
        m_pPicker->ConfigureMagnifier(m_bMagnify, m_nMagnifyPercent);

    // The popup is fitted to the size the picker has now, after SetGridInfo, and not to the
    // rectangle requested above.
    RECT pickerClient;
    m_pPicker->GetClientRect(&pickerClient);
    int width = pickerClient.right + 2 * frameY;
    int height = pickerClient.bottom + 2 * frameY;
    if (moreButton)
    {
        CString caption;
        m_pOpener->GetWindowText(caption);
        const RECT buttonRect{0, pickerClient.bottom + 3, pickerClient.right, cy - 2 * frameY};
        if (!m_Button.Create(caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, buttonRect, this,
                             kDropDownMoreId))
            return -1;
        // The shared dialog font belongs to the utility library, not to the popup.
        m_Button.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(CtlGetDialogFont()), FALSE);
        RECT buttonClient;
        m_Button.GetClientRect(&buttonClient);
        // A picker 100 high, a button of 23 and a frame of 3 give 100 + 23 + 6 + 3 = 132; the last
        // 3 is the gap above the button.
        height = pickerClient.bottom + buttonClient.bottom + 2 * frameY + 3;
    }
    SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_pPicker->SetFocus();
    return 0;
}

void WMruDropDn::OnDestroy()
{
    // Posted, so the opener handles it once the destruction is over.
    if (m_pOpener && m_pOpener->m_hWnd)
        m_pOpener->PostMessage(WM_COMMAND, GRID_CMD_CLOSED, 0);
    CWnd::OnDestroy();
}

void WMruDropDn::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    // Without a pWndOther nothing is decided here; leaving the application is handled in
    // OnActivateApp. A shown magnifier also keeps the popup open, so that enlarging the pressed
    // cell does not close it.
    if (nState == WA_INACTIVE && pWndOther && m_bCloseOnDeactivate)
    {
        const HWND other = pWndOther->m_hWnd;
        const bool ours = other == m_hWnd || (m_pPicker && other == m_pPicker->m_hWnd);
        const bool magnifying = m_pPicker && m_pPicker->IsMagnifierShown();
        if (!ours && !magnifying)
            PostMessage(WM_CLOSE);
    }
    CWnd::OnActivate(nState, pWndOther, bMinimized);
}

void WMruDropDn::OnActivateApp(BOOL bActive, DWORD dwThreadID)
{
    if (!bActive)
        PostMessage(WM_CLOSE);
    CWnd::OnActivateApp(bActive, dwThreadID);
}

UINT WMruDropDn::OnNcHitTest(CPoint point)
{
    // The popup cannot be resized by its frame.
    const UINT hit = CWnd::OnNcHitTest(point);
    return hit >= HTLEFT && hit <= HTBOTTOMRIGHT ? static_cast<UINT>(HTCLIENT) : hit;
}

// The click is still delivered to the window under the pointer; it just does not activate the
// popup.
int WMruDropDn::OnMouseActivate(CWnd*, UINT, UINT)
{
    return MA_NOACTIVATE;
}

// Passes the request on without closing the popup itself. If the opener is detached or has no
// window, the click is still consumed.
BOOL WMruDropDn::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kDropDownMoreId)
    {
        if (m_pOpener && m_pOpener->m_hWnd)
            m_pOpener->PostMessage(WM_COMMAND, GRID_CMD_MORE, 0);
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

BOOL WMruDropDn::PreTranslateMessage(MSG* pMsg)
{
    // In other messages wParam is not a key, so the key must also be down: a message that merely
    // carries 13 is not taken for Return.
    const bool returnKey = pMsg->wParam == VK_RETURN && (::GetKeyState(VK_RETURN) & 0x8000);
    const bool escapeKey = pMsg->wParam == VK_ESCAPE && (::GetKeyState(VK_ESCAPE) & 0x8000);
    // A typed character closes the popup and is swallowed. Arrow keys produce no WM_CHAR, so they
    // pass through and can move the current cell.
    if (pMsg->message == WM_CHAR || pMsg->message == WM_SYSKEYDOWN || returnKey || escapeKey)
    {
        PostMessage(WM_CLOSE);
        return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}
