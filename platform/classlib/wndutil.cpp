// CWnd's wrappers that need more than one call: text into CString, relatives and owners, styles,
// descendants and their update handlers, data exchange, help; window classes and message boxes.
#include <classlib/ddx.h>
#include <classlib/exceptions.h>
#include <classlib/gdi.h>
#include <classlib/menu.h>
#include <classlib/modulestate.h>
#include <classlib/winapp.h>
#include <classlib/wnd.h>

#include "wndstate.h"

#include <cstdio>
#include <set>
#include <string>

void CWnd::GetWindowText(CString& rString) const
{
    int nLen = ::GetWindowTextLengthA(m_hWnd);
    ::GetWindowTextA(m_hWnd, rString.GetBufferSetLength(nLen), nLen + 1);
    // GetWindowTextLength may report more than is copied, so the length is set again from the
    // terminating null.
    rString.ReleaseBuffer();
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    // Cleared first, so a missing control gives an empty string and a result of 0 rather than the
    // caller's old text.
    rString = "";
    HWND hWnd = ::GetDlgItem(m_hWnd, nID);
    if (hWnd != nullptr)
    {
        int nLen = ::GetWindowTextLengthA(hWnd);
        ::GetWindowTextA(hWnd, rString.GetBufferSetLength(nLen), nLen + 1);
        rString.ReleaseBuffer();
    }
    return rString.GetLength();
}

// Leaves a control alone when it already shows the text, which avoids needless repainting and
// change notifications. Texts of up to 255 characters fit the buffer with their null and are
// compared.
void AFXAPI AfxSetWindowText(HWND hWndCtrl, LPCSTR lpszNew)
{
    if (lpszNew == nullptr)
        lpszNew = "";
    int nNewLen = lstrlenA(lpszNew);
    char szOld[256];
    // Only short texts are compared; longer ones are simply set.
    if (nNewLen > static_cast<int>(sizeof(szOld) - 1) || ::GetWindowTextA(hWndCtrl, szOld, sizeof(szOld)) != nNewLen ||
        lstrcmpA(szOld, lpszNew) != 0)
        ::SetWindowTextA(hWndCtrl, lpszNew);
}

// Tests the numbers one after another, both ends included, so the buttons of a group need
// consecutive numbers. The result is 0 when none is checked.
int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton)
{
    for (int nID = nIDFirstButton; nID <= nIDLastButton; nID++)
    {
        if (IsDlgButtonChecked(nID))
            return nID;
    }
    return 0;
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    return FromHandle(::GetDlgItem(m_hWnd, nID));
}

// WM_SETFONT does not hand the font over: it has to outlive its use by the control.
void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    ::SendMessageA(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(pFont->GetSafeHandle()), bRedraw);
}

CFont* CWnd::GetFont() const
{
    // A control answers 0 while it uses the system font.
    return CFont::FromHandle(reinterpret_cast<HFONT>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0)));
}

namespace
{
HWND DescendantWindow(HWND hWnd, int nID, BOOL bOnlyPerm)
{
    // Direct children first, then their descendants.
    if (HWND hWndChild = ::GetDlgItem(hWnd, nID))
    {
        if (::GetTopWindow(hWndChild) != nullptr)
        {
            // A window with the same number inside the matching child wins over the child itself.
            if (HWND hWndDeep = DescendantWindow(hWndChild, nID, bOnlyPerm))
                return hWndDeep;
        }
        // With bOnlyPerm a match without a permanent object is passed over, and the search goes on
        // below.
        if (!bOnlyPerm || CWnd::FromHandlePermanent(hWndChild) != nullptr)
            return hWndChild;
    }
    // The direct children were tried by number above, so this loop only goes down into those that
    // have children.
    for (HWND hWndChild = ::GetTopWindow(hWnd); hWndChild != nullptr; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT))
    {
        if (::GetTopWindow(hWndChild) != nullptr)
        {
            if (HWND hWndDeep = DescendantWindow(hWndChild, nID, bOnlyPerm))
                return hWndDeep;
        }
    }
    return nullptr;
}

void SendToDescendants(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    for (HWND hWndChild = ::GetTopWindow(hWnd); hWndChild != nullptr; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT))
    {
        if (bOnlyPerm)
        {
            // The permanent map belongs to the calling thread, so children without an object there
            // are skipped. The others get the message straight through AfxCallWndProc, not through
            // SendMessage.
            CWnd* pWnd = CWnd::FromHandlePermanent(hWndChild);
            if (pWnd != nullptr)
                AfxCallWndProc(pWnd, pWnd->m_hWnd, message, wParam, lParam);
        }
        else
        {
            ::SendMessageA(hWndChild, message, wParam, lParam);
        }
        // A child gets the message before its own descendants do. Without bDeep the walk stops at
        // the direct children.
        if (bDeep && ::GetTopWindow(hWndChild) != nullptr)
            SendToDescendants(hWndChild, message, wParam, lParam, bDeep, bOnlyPerm);
    }
}
} // namespace

// The result may be a temporary object that is deleted at idle time, so do not keep the pointer;
// pass bOnlyPerm to consider only windows with objects of their own.
CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const
{
    return FromHandle(DescendantWindow(m_hWnd, nID, bOnlyPerm));
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    SendToDescendants(m_hWnd, message, wParam, lParam, bDeep, bOnlyPerm);
}

// Walks the direct children and lets pTarget's update handlers enable, check or rename each one
// through a CCmdUI.
void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    CCmdUI state;
    CWnd wndTemp; // for controls that have no object of their own
    for (HWND hWndChild = ::GetTopWindow(m_hWnd); hWndChild != nullptr; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT))
    {
        state.m_nID = static_cast<UINT>(::GetDlgCtrlID(hWndChild));
        // Labels commonly have the number 0 or -1 and share it, and commands are 16 bits wide, so
        // none of these can be matched to a handler.
        if (state.m_nID == 0 || state.m_nID == static_cast<UINT>(-1) || state.m_nID > 0xFFFF)
            continue;
        CWnd* pCtrl = FromHandlePermanent(hWndChild);
        if (pCtrl == nullptr)
        {
            // The handle is only borrowed for the DoUpdate call below.
            wndTemp.m_hWnd = hWndChild;
            pCtrl = &wndTemp;
        }
        state.m_pOther = pCtrl;
        // Auto buttons toggle themselves; without an update handler they are left as they are.
        BOOL bAutoButton = FALSE;
        if (::SendMessageA(hWndChild, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON)
        {
            // The low four bits hold the kind of button: a style of 0x50010003 gives 3,
            // BS_AUTOCHECKBOX.
            UINT nStyle = static_cast<UINT>(::GetWindowLongPtrA(hWndChild, GWL_STYLE)) & 0x0F;
            bAutoButton = nStyle == BS_AUTOCHECKBOX || nStyle == BS_AUTO3STATE || nStyle == BS_GROUPBOX ||
                          nStyle == BS_AUTORADIOBUTTON;
        }
        state.DoUpdate(pTarget, bDisableIfNoHndler && !bAutoButton);
        // Detached after each control, so wndTemp no longer holds a handle it does not own when it
        // is destroyed.
        wndTemp.m_hWnd = nullptr;
    }
}

CWnd* CWnd::GetOwner() const
{
    return m_hWndOwner != nullptr ? FromHandle(m_hWndOwner) : GetParent();
}

// Keeps the handle and not the pointer, so a temporary CWnd may be passed. Null removes the owner,
// and GetOwner falls back to the parent.
void CWnd::SetOwner(CWnd* pOwnerWnd)
{
    m_hWndOwner = pOwnerWnd != nullptr ? pOwnerWnd->m_hWnd : nullptr;
}

CWnd* CWnd::GetTopLevelParent() const
{
    if (GetSafeHwnd() == nullptr)
        return nullptr;
    // Up through parents and, from a popup, through its owner.
    HWND hWndParent = m_hWnd;
    for (;;)
    {
        // A child climbs to its parent and any other window to its owner. A control in a dialog
        // owned by the main frame thus leads to the dialog first and then to the frame.
        HWND hWndT = (::GetWindowLongPtrA(hWndParent, GWL_STYLE) & WS_CHILD) ? ::GetParent(hWndParent)
                                                                             : ::GetWindow(hWndParent, GW_OWNER);
        if (hWndT == nullptr)
            break;
        hWndParent = hWndT;
    }
    return FromHandle(hWndParent);
}

// Follows owners only. A child window has no owner, so for a child the result is the window
// itself.
CWnd* CWnd::GetTopLevelOwner() const
{
    if (GetSafeHwnd() == nullptr)
        return nullptr;
    HWND hWndOwner = m_hWnd;
    HWND hWndT;
    while ((hWndT = ::GetWindow(hWndOwner, GW_OWNER)) != nullptr)
        hWndOwner = hWndT;
    return FromHandle(hWndOwner);
}

// Climbs through parents only and stops at the first window without WS_CHILD; unlike
// GetTopLevelParent it does not go on to that window's owner.
CWnd* CWnd::GetParentOwner() const
{
    if (GetSafeHwnd() == nullptr)
        return nullptr;
    HWND hWndParent = m_hWnd;
    HWND hWndT;
    while ((::GetWindowLongPtrA(hWndParent, GWL_STYLE) & WS_CHILD) && (hWndT = ::GetParent(hWndParent)) != nullptr)
        hWndParent = hWndT;
    return FromHandle(hWndParent);
}

// Finds a window fit to own a dialog or message box. If pWndTop is given, the top window may be
// disabled as well, and the caller has to enable *pWndTop again afterwards unless it is null.
HWND PASCAL CWnd::GetSafeOwner_(HWND hParent, HWND* pWndTop)
{
    HWND hWnd = hParent;
    if (hWnd == nullptr)
    {
        // No parent given: the window the user is working in, else the main window.
        hWnd = ::GetActiveWindow();
        if (hWnd == nullptr)
            hWnd = AfxGetMainWnd()->GetSafeHwnd();
    }
    // A popup cannot be owned by a child window.
    while (hWnd != nullptr && (::GetWindowLongPtrA(hWnd, GWL_STYLE) & WS_CHILD))
        hWnd = ::GetParent(hWnd);
    HWND hWndTop = hWnd;
    // GetParent gives the owner for a popup, so this climbs through parents and owners alike to
    // the outermost window.
    for (HWND hWndTemp = hWnd; hWndTemp != nullptr; hWndTemp = ::GetParent(hWndTop))
        hWndTop = hWndTemp;
    // Only a window chosen here is replaced by its last active popup; a parent named by the caller
    // is kept.
    if (hParent == nullptr && hWnd != nullptr)
        hWnd = ::GetLastActivePopup(hWnd);
    if (pWndTop != nullptr)
    {
        // The owner itself is left out because a modal box disables its own owner. A window that
        // was already disabled is not reported, so the caller does not enable it by mistake.
        if (hWndTop != nullptr && ::IsWindowEnabled(hWndTop) && hWndTop != hWnd)
        {
            *pWndTop = hWndTop;
            ::EnableWindow(hWndTop, FALSE);
        }
        else
        {
            *pWndTop = nullptr;
        }
    }
    return hWnd;
}

CWnd* PASCAL CWnd::GetSafeOwner(CWnd* pParent, HWND* pWndTop)
{
    return FromHandle(GetSafeOwner_(pParent->GetSafeHwnd(), pWndTop));
}

// FALSE means that nothing had to change, not that the call failed.
BOOL PASCAL CWnd::ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD dwStyle = static_cast<DWORD>(::GetWindowLongPtrA(hWnd, GWL_STYLE));
    // Bits in both masks end up set, because adding comes last: 0x5 with 0x4 removed and 0x2 added
    // gives 0x3.
    DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    if (dwStyle == dwNewStyle)
        return FALSE;
    ::SetWindowLongPtrA(hWnd, GWL_STYLE, static_cast<LONG_PTR>(dwNewStyle));
    // Windows caches parts of the frame, so a change of border or caption shows only after
    // SetWindowPos with SWP_FRAMECHANGED, which the caller passes in nFlags.
    if (nFlags != 0)
        ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

// Works like ModifyStyle, on the extended style bits.
BOOL PASCAL CWnd::ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD dwStyle = static_cast<DWORD>(::GetWindowLongPtrA(hWnd, GWL_EXSTYLE));
    DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    if (dwStyle == dwNewStyle)
        return FALSE;
    ::SetWindowLongPtrA(hWnd, GWL_EXSTYLE, static_cast<LONG_PTR>(dwNewStyle));
    if (nFlags != 0)
        ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyStyle(m_hWnd, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyStyleEx(m_hWnd, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    // A null window becomes HWND_TOP, so pass SWP_NOZORDER to leave the stacking order alone.
    return ::SetWindowPos(m_hWnd, pWndInsertAfter != nullptr ? pWndInsertAfter->m_hWnd : nullptr, x, y, cx, cy, nFlags);
}

// A RECT is laid out as two POINTs, top left and bottom right, and each is converted by itself.
void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(lpRect));
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(lpRect) + 1);
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(lpRect));
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(lpRect) + 1);
}

// Centres a child within its parent's client area and any other window on its owner or the
// monitor's work area, then moves it to fit that area.
void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    DWORD dwStyle = GetStyle();
    HWND hWndCenter = pAlternateOwner != nullptr ? pAlternateOwner->m_hWnd : nullptr;
    if (pAlternateOwner == nullptr)
    {
        hWndCenter = (dwStyle & WS_CHILD) ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);
        // Centre on the owner only when it is visible and not minimised.
        if (hWndCenter != nullptr && (!::IsWindowVisible(hWndCenter) || ::IsIconic(hWndCenter)))
            hWndCenter = nullptr;
    }
    CRect rcDlg;
    // Only the width and height of this rectangle are used, so its screen coordinates do no harm
    // for a child.
    GetWindowRect(&rcDlg);
    CRect rcArea;
    CRect rcCenter;
    HWND hWndParent = nullptr;
    if (!(dwStyle & WS_CHILD))
    {
        // The monitor is that of the window centred on, so a dialog opens on the same screen as
        // its owner. The work area leaves out the taskbar.
        HMONITOR hMonitor = ::MonitorFromWindow(hWndCenter != nullptr ? hWndCenter : m_hWnd, MONITOR_DEFAULTTONEAREST);
        MONITORINFO info = {};
        info.cbSize = sizeof(info);
        ::GetMonitorInfoA(hMonitor, &info);
        rcArea = info.rcWork;
        if (hWndCenter != nullptr)
            ::GetWindowRect(hWndCenter, &rcCenter);
        else
            rcCenter = rcArea;
    }
    else
    {
        // A child is positioned in its parent's client coordinates, so both rectangles are brought
        // into that system.
        hWndParent = ::GetParent(m_hWnd);
        ::GetClientRect(hWndParent, &rcArea);
        ::GetClientRect(hWndCenter != nullptr ? hWndCenter : hWndParent, &rcCenter);
        ::MapWindowPoints(hWndCenter != nullptr ? hWndCenter : hWndParent, hWndParent,
                          reinterpret_cast<POINT*>(&rcCenter), 2);
    }
    // With a centre area from 0 to 1000 and a window 300 wide, the left edge is 500 - 150 = 350.
    int xLeft = (rcCenter.left + rcCenter.right) / 2 - rcDlg.Width() / 2;
    int yTop = (rcCenter.top + rcCenter.bottom) / 2 - rcDlg.Height() / 2;
    // The right edge is corrected before the left, so a window too big for the area keeps its top
    // left corner in view: 1000 wide in an area from 0 to 800 gives -200, then 0.
    if (xLeft + rcDlg.Width() > rcArea.right)
        xLeft = rcArea.right - rcDlg.Width();
    if (xLeft < rcArea.left)
        xLeft = rcArea.left;
    if (yTop + rcDlg.Height() > rcArea.bottom)
        yTop = rcArea.bottom - rcDlg.Height();
    if (yTop < rcArea.top)
        yTop = rcArea.top;
    // The size of -1 is ignored because of SWP_NOSIZE.
    SetWindowPos(nullptr, xLeft, yTop, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::InvalidateRgn(CRgn* pRgn, BOOL bErase)
{
    ::InvalidateRgn(m_hWnd, static_cast<HRGN>(pRgn->GetSafeHandle()), bErase);
}

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, CRgn* prgnUpdate, UINT flags)
{
    return ::RedrawWindow(m_hWnd, lpRectUpdate, static_cast<HRGN>(prgnUpdate->GetSafeHandle()), flags);
}

// Each successful call needs a ReleaseDC. The CDC may be a temporary object, so use it only within
// the current message.
CDC* CWnd::GetDC()
{
    return CDC::FromHandle(::GetDC(m_hWnd));
}

CDC* CWnd::GetWindowDC()
{
    return CDC::FromHandle(::GetWindowDC(m_hWnd));
}

CDC* CWnd::GetDCEx(CRgn* prgnClip, DWORD flags)
{
    return CDC::FromHandle(::GetDCEx(m_hWnd, static_cast<HRGN>(prgnClip->GetSafeHandle()), flags));
}

int CWnd::ReleaseDC(CDC* pDC)
{
    return ::ReleaseDC(m_hWnd, pDC->m_hDC);
}

// Has to be paired with EndPaint on the same structure.
CDC* CWnd::BeginPaint(LPPAINTSTRUCT lpPaint)
{
    return CDC::FromHandle(::BeginPaint(m_hWnd, lpPaint));
}

CMenu* CWnd::GetMenu() const
{
    return CMenu::FromHandle(::GetMenu(m_hWnd));
}

// Null takes the menu away. Windows does not destroy the menu that was set before; that stays with
// the caller.
BOOL CWnd::SetMenu(CMenu* pMenu)
{
    return ::SetMenu(m_hWnd, pMenu != nullptr ? pMenu->m_hMenu : nullptr);
}

// With bRevert TRUE Windows restores the standard menu and returns no handle, so the result is of
// use only with FALSE.
CMenu* CWnd::GetSystemMenu(BOOL bRevert) const
{
    return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert));
}

// Sets or clears the extended style bit only; no frame change is needed, so the flags are 0.
void CWnd::DragAcceptFiles(BOOL bAccept)
{
    ModifyStyleEx(bAccept ? 0 : WS_EX_ACCEPTFILES, bAccept ? WS_EX_ACCEPTFILES : 0, 0);
}

// Gives the highest position the thumb can reach, which is less than the range's maximum when
// there is a page size.
int CWnd::GetScrollLimit(int nBar)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_PAGE | SIF_RANGE;
    if (!::GetScrollInfo(m_hWnd, nBar, &info))
        return 0;
    int nMax = info.nMax;
    // With a maximum of 99 and a page of 10 the result is 99 - 9 = 90, where the last page just
    // fits.
    if (info.nPage > 1)
        nMax -= static_cast<int>(info.nPage) - 1;
    return nMax;
}

int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
{
    if (lpszCaption == nullptr)
        lpszCaption = AfxGetAppName();
    return ::MessageBoxA(m_hWnd, lpszText, lpszCaption, nType);
}

// Runs DoDataExchange from the controls to the members for TRUE and the other way for FALSE. FALSE
// comes back when the exchange ended with a CUserException.
BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    // Controls changed while data goes in must not call back into the dialog's handlers.
    AFX_WND_THREAD_STATE* pState = AfxGetWndThreadState();
    // Kept so that a nested UpdateData puts back the lockout of the outer one.
    HWND hWndOldLockout = pState->m_hLockoutNotifyWindow;
    pState->m_hLockoutNotifyWindow = m_hWnd;
    BOOL bOK = FALSE;
    try
    {
        DoDataExchange(&dx);
        bOK = TRUE;
    }
    catch (CUserException* e)
    {
        // The exchange has already told the user and put the focus on the field.
        e->Delete();
    }
    pState->m_hLockoutNotifyWindow = hWndOldLockout;
    return bOK;
}

// Without an override nothing is exchanged, and UpdateData returns TRUE.
void CWnd::DoDataExchange(CDataExchange*) {}

// Does nothing without an application object or a help file. The top-level parent is passed so
// that one window stands for the whole group of controls.
void CWnd::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    CWinApp* pApp = AfxGetApp();
    LPCSTR pszHelpFile = pApp != nullptr ? pApp->m_pszHelpFilePath : nullptr;
    if (pszHelpFile == nullptr)
        return;
    CWnd* pWnd = GetTopLevelParent();
    ::WinHelpA(pWnd->GetSafeHwnd(), pszHelpFile, nCmd, dwData);
}

// Window classes and boxes

BOOL AFXAPI AfxRegisterClass(WNDCLASSA* lpWndClass)
{
    WNDCLASSA wndcls;
    // A class already registered under this name counts as success; its properties are not
    // compared with those asked for.
    if (::GetClassInfoA(lpWndClass->hInstance, lpWndClass->lpszClassName, &wndcls))
        return TRUE;
    return ::RegisterClassA(lpWndClass) != 0;
}

LPCSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    // The name encodes the class's properties, so equal requests share one class.
    static std::set<std::string> names;
    HINSTANCE hInst = AfxGetInstanceHandle();
    // Room enough with 16-digit pointers: the name then takes at most 80 characters and a null.
    char szName[96];
    std::snprintf(szName, sizeof(szName), "Afx:%p:%x:%p:%p:%p", static_cast<void*>(hInst), nClassStyle,
                  static_cast<void*>(hCursor), static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));
    // The set does not move its strings and lives as long as the module, so the returned name
    // stays valid for the caller.
    LPCSTR lpszName = names.insert(szName).first->c_str();
    WNDCLASSA wndcls = {};
    if (::GetClassInfoA(hInst, lpszName, &wndcls))
        return lpszName;
    wndcls.style = nClassStyle;
    // Messages take the default path until a CWnd is attached to the window and AfxWndProc takes
    // over.
    wndcls.lpfnWndProc = ::DefWindowProcA;
    wndcls.hInstance = hInst;
    wndcls.hIcon = hIcon;
    wndcls.hCursor = hCursor;
    wndcls.hbrBackground = hbrBackground;
    wndcls.lpszClassName = lpszName;
    // On failure the name stays in the set, but the next request asks Windows again and retries
    // the registration.
    if (!::RegisterClassA(&wndcls))
        return nullptr;
    return lpszName;
}

CWnd* AFXAPI AfxGetMainWnd()
{
    CWinThread* pThread = AfxGetThread();
    return pThread != nullptr ? pThread->GetMainWnd() : nullptr;
}

// With an application object the box goes through its DoMessageBox; AfxDoMessageBox serves when
// there is none.
int AFXAPI AfxMessageBox(LPCSTR lpszText, UINT nType, UINT nIDHelp)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr)
        return pApp->DoMessageBox(lpszText, nType, nIDHelp);
    return AfxDoMessageBox(lpszText, nType, nIDHelp);
}

int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString string;
    string.LoadString(nIDPrompt);
    // A help number of -1 means that none was given, and the number of the text then serves as the
    // help context too.
    if (nIDHelp == static_cast<UINT>(-1))
        nIDHelp = nIDPrompt;
    return AfxMessageBox(string, nType, nIDHelp);
}
