// Context menus and WinHelp of the dialog, sheet and page bases.
#include "uilib/propsht/propsht.h"

#include "foundation/ctlclass.h"
#include "foundation/helputl.h"
#include "resource.h"

#include <cstring>

IMPLEMENT_DYNAMIC(WProdDialog, WTrackingDlg)
IMPLEMENT_DYNAMIC(WPropertySheet, CPropertySheet)
IMPLEMENT_DYNAMIC(WProdSheet, WTrackingPropSheet)
IMPLEMENT_DYNAMIC(WProdPage, CPropertyPage)

namespace
{

constexpr UINT kStaticId = 0xFFFF;

// The visible child of a dialog under a screen point.
HWND VisibleChildAt(HWND dialog, POINT screen)
{
    POINT client = screen;
    ::ScreenToClient(dialog, &client);
    return ::ChildWindowFromPointEx(dialog, client, CWP_SKIPINVISIBLE);
}

LPCSTR HelpFile()
{
    CWinApp* app = AfxGetApp();
    return app ? app->m_pszHelpFilePath : nullptr;
}

void HelpOnWindow(HWND window, const DWORD* map)
{
    ::WinHelpA(window, HelpFile(), HELP_WM_HELP, reinterpret_cast<ULONG_PTR>(ContextHelpControls(map)));
}

void HelpContext(HWND window, DWORD context)
{
    ::WinHelpA(window, HelpFile(), HELP_CONTEXT, context);
}

// Shows a control's context menu for any of the bases: they share the fields by name.
template <class Owner>
void RunContextMenu(Owner* self, CWnd* pWnd, CPoint point, bool resetForced)
{
    const HWND dialog = self->GetSafeHwnd();
    POINT at = point;
    HWND target = ContextHelpTarget(dialog, pWnd ? pWnd->GetSafeHwnd() : dialog, &at);
    self->m_nHelpCtrlId = target ? ::GetDlgCtrlID(target) : 0;
    self->m_hWndHelpTarget = target;
    if (!target || target == dialog)
    {
        self->Default();
        return;
    }
    const HINSTANCE resources = AfxGetResourceHandle();
    int position = -1;
    for (const int* pair = self->m_pMenuMap; pair && pair[0] != 0; pair += 2)
        if (pair[0] == self->m_nHelpCtrlId)
        {
            position = pair[1];
            break;
        }
    CString helpItem;
    helpItem.LoadString(IDS_PROP_CONTEXT_HELP);
    if (self->m_nMenuId && self->m_pMenuMap && (position >= 0 || self->m_nForcedSubmenu))
    {
        if (self->m_nForcedSubmenu)
            position = self->m_nForcedSubmenu;
        const HMENU menu = ::LoadMenuA(resources, MAKEINTRESOURCEA(self->m_nMenuId));
        if (const HMENU submenu = menu ? ::GetSubMenu(menu, position) : nullptr)
        {
            ::AppendMenuA(submenu, MF_SEPARATOR, 0, nullptr);
            ::AppendMenuA(submenu, MF_STRING, ID_CONTEXT_HELP_TARGET, helpItem);
            if constexpr (requires { self->PrepareContextMenu(0, 0, 0, nullptr); })
                self->PrepareContextMenu(at.x, at.y, self->m_nHelpCtrlId, CMenu::FromHandle(submenu));
            ::TrackPopupMenu(submenu, TPM_RIGHTBUTTON, at.x, at.y, 0, dialog, nullptr);
        }
        if (resetForced)
            self->m_nForcedSubmenu = 0;
        if (menu)
            ::DestroyMenu(menu);
        return;
    }
    const HMENU popup = ::CreatePopupMenu();
    ::AppendMenuA(popup, MF_STRING, ID_CONTEXT_HELP_TARGET, helpItem);
    ::TrackPopupMenu(popup, TPM_RIGHTBUTTON, at.x, at.y, 0, dialog, nullptr);
    ::DestroyMenu(popup);
}

// WM_COMMANDHELP: help on the child under the pointer of the current message.
LRESULT CommandHelp(CWnd* self, int helpId)
{
    const DWORD* map = ContextHelpMap(helpId);
    if (!map)
        return 0;
    const DWORD position = ::GetMessagePos();
    const POINT pt{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    HelpOnWindow(VisibleChildAt(self->GetSafeHwnd(), pt), map);
    return 1;
}

} // namespace

// ---- the shared logic ------------------------------------------------------------------------------

HWND ContextHelpTarget(HWND dialog, HWND named, POINT* point)
{
    HWND target = named;
    if (point->x == -1 || point->y == -1)
    {
        RECT r;
        ::GetWindowRect(target, &r);
        *point = POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    if (target == dialog)
    {
        const HWND child = VisibleChildAt(dialog, *point);
        if (child && child != dialog)
        {
            target = child;
            char name[16] = {};
            ::GetClassNameA(child, name, sizeof name);
            if (lstrcmpiA(name, "BUTTON") == 0)
            {
                // A group box lies over the controls it holds: look further down the z-order.
                for (HWND next = ::GetWindow(child, GW_HWNDNEXT); next && next != child && ::IsWindowVisible(next);
                     next = ::GetWindow(next, GW_HWNDNEXT))
                {
                    RECT r;
                    ::GetWindowRect(next, &r);
                    if (::GetParent(next) == dialog && ::PtInRect(&r, *point))
                    {
                        target = next;
                        break;
                    }
                }
            }
        }
    }
    if (target && target != dialog && (static_cast<UINT>(::GetDlgCtrlID(target)) & 0xFFFF) == kStaticId)
    {
        // A label's help is the help of the control it names, the next one.
        if (const HWND next = ::GetWindow(target, GW_HWNDNEXT))
            target = next;
    }
    return target;
}

const DWORD* ContextHelpMap(int helpId)
{
    return helpId ? HelpLoadIdMap(AfxGetResourceHandle(), helpId) : nullptr;
}

DWORD ContextHelpDialogContext(const DWORD* map, int helpId)
{
    return map && map[0] == 0 ? map[1] : static_cast<DWORD>(helpId);
}

const DWORD* ContextHelpControls(const DWORD* map)
{
    return map && map[0] == 0 ? map + 2 : map;
}

// ---- WProdDialog -----------------------------------------------------------------------------------

// clang-format off
BEGIN_MESSAGE_MAP(WProdDialog, WTrackingDlg)
    ON_WM_CREATE()
    ON_WM_CONTEXTMENU()
    ON_WM_HELPINFO()
    ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
    ON_COMMAND(IDHELP, OnHelpButton)
    ON_COMMAND(ID_CONTEXT_HELP_TARGET, OnContextHelpTarget)
    ON_COMMAND(ID_CONTEXT_HELP_DIALOG, OnContextHelpDialog)
END_MESSAGE_MAP()
// clang-format on

WProdDialog::WProdDialog(UINT templateId, int menuId, const int* menuMap, int extra, CWnd* parent)
    : WTrackingDlg(templateId, parent), m_nMenuId(menuId), m_pMenuMap(menuMap), m_nHelpCtrlId(0),
      m_hWndHelpTarget(nullptr), m_nExtra(extra), m_nForcedSubmenu(0)
{
}

int WProdDialog::PrepareContextMenu(int, int, int, CMenu*)
{
    return 0;
}

int WProdDialog::OnCreate(LPCREATESTRUCT create)
{
    const int result = WTrackingDlg::OnCreate(create);
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(CtlGetDialogFont()), FALSE);
    ModifyStyleEx(0, WS_EX_CONTEXTHELP);
    return result;
}

void WProdDialog::OnContextMenu(CWnd* pWnd, CPoint point)
{
    RunContextMenu(this, pWnd, point, true);
}

BOOL WProdDialog::OnHelpInfo(HELPINFO* info)
{
    const DWORD* map = ContextHelpMap(static_cast<int>(m_nIDHelp));
    if (!map)
        return FALSE;
    HelpOnWindow(static_cast<HWND>(info->hItemHandle), map);
    return TRUE;
}

LRESULT WProdDialog::OnCommandHelp(WPARAM, LPARAM)
{
    return CommandHelp(this, static_cast<int>(m_nIDHelp));
}

void WProdDialog::OnHelpButton()
{
    if (const DWORD* map = ContextHelpMap(static_cast<int>(m_nIDHelp)))
        HelpContext(::GetDlgItem(m_hWnd, IDHELP), ContextHelpDialogContext(map, static_cast<int>(m_nIDHelp)));
}

void WProdDialog::OnContextHelpTarget()
{
    if (const DWORD* map = ContextHelpMap(static_cast<int>(m_nIDHelp)))
        HelpOnWindow(m_hWndHelpTarget, map);
}

void WProdDialog::OnContextHelpDialog()
{
    if (const DWORD* map = ContextHelpMap(static_cast<int>(m_nIDHelp)))
        HelpContext(m_hWndHelpTarget, ContextHelpDialogContext(map, static_cast<int>(m_nIDHelp)));
}

// ---- WPropertySheet --------------------------------------------------------------------------------

// clang-format off
BEGIN_MESSAGE_MAP(WPropertySheet, CPropertySheet)
    ON_WM_CREATE()
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(ID_APPLY_NOW, OnApplyNow)
    ON_COMMAND(IDHELP, OnHelpButton)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()
// clang-format on

WPropertySheet::WPropertySheet() = default;

int WPropertySheet::OnCreate(LPCREATESTRUCT create)
{
    const int result = CPropertySheet::OnCreate(create);
    ModifyStyleEx(0, WS_EX_CONTEXTHELP);
    return result;
}

LRESULT WPropertySheet::BroadcastToPages(UINT message, WPARAM wParam, LPARAM lParam)
{
    const bool anded = message == WM_DESTROY || message == WM_MOVE || message == WM_SIZE || message == WM_CLOSE ||
                       message == WM_COMMAND || (message >= 0x5000 && message <= 0x5FFF);
    LRESULT result = 1;
    for (int i = 0; i < GetPageCount(); ++i)
    {
        CPropertyPage* page = GetPage(i);
        if (page && page->GetSafeHwnd())
            result = page->SendMessage(message, wParam, lParam) && result;
    }
    return anded ? result : 0;
}

void WPropertySheet::OnOK()
{
    CPropertyPage* page = GetActivePage();
    if (page && page->OnKillActive())
    {
        BroadcastToPages(WM_COMMAND, IDOK, 0);
        EndDialog(IDOK);
    }
}

void WPropertySheet::OnApplyNow()
{
    CPropertyPage* page = GetActivePage();
    if (page && page->OnKillActive())
        BroadcastToPages(WM_COMMAND, ID_APPLY_NOW, 0);
}

void WPropertySheet::OnHelpButton()
{
    if (CPropertyPage* page = GetActivePage())
        page->SendMessage(WM_HELP, 0, 0);
}

BOOL WPropertySheet::OnHelpInfo(HELPINFO* info)
{
    CPropertyPage* page = GetActivePage();
    return page ? static_cast<BOOL>(page->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(info))) : FALSE;
}

// ---- WProdSheet ------------------------------------------------------------------------------------

// clang-format off
BEGIN_MESSAGE_MAP(WProdSheet, WTrackingPropSheet)
    ON_WM_CREATE()
    ON_WM_CONTEXTMENU()
    ON_WM_HELPINFO()
    ON_COMMAND(IDHELP, OnHelpButton)
    ON_COMMAND(ID_HELP, OnHelpButton)
    ON_COMMAND(ID_CONTEXT_HELP_TARGET, OnContextHelpTarget)
END_MESSAGE_MAP()
// clang-format on

WProdSheet::WProdSheet()
    : m_nHelpId(0), m_nMenuId(0), m_pMenuMap(nullptr), m_nHelpCtrlId(0), m_hWndHelpTarget(nullptr), m_nForcedSubmenu(0)
{
}

int WProdSheet::OnCreate(LPCREATESTRUCT create)
{
    const int result = WTrackingPropSheet::OnCreate(create);
    ModifyStyleEx(0, WS_EX_CONTEXTHELP);
    ShowWindow(SW_HIDE);
    return result;
}

void WProdSheet::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (m_nHelpId == 0)
    {
        Default();
        return;
    }
    RunContextMenu(this, pWnd, point, true);
}

BOOL WProdSheet::OnHelpInfo(HELPINFO* info)
{
    const DWORD* map = ContextHelpMap(m_nHelpId);
    if (!map)
        return static_cast<BOOL>(Default());
    HelpOnWindow(static_cast<HWND>(info->hItemHandle), map);
    return TRUE;
}

void WProdSheet::OnHelpButton()
{
    const DWORD* map = ContextHelpMap(m_nHelpId);
    if (!map)
        return;
    CPropertyPage* page = GetActivePage();
    const int pageHelp = page ? static_cast<int>(page->m_nIDHelp) : 0;
    HelpContext(::GetDlgItem(m_hWnd, ID_HELP), ContextHelpDialogContext(ContextHelpMap(pageHelp), pageHelp));
}

void WProdSheet::OnContextHelpTarget()
{
    if (const DWORD* map = ContextHelpMap(m_nHelpId))
        HelpOnWindow(m_hWndHelpTarget, map);
}

// ---- WProdPage -------------------------------------------------------------------------------------

// clang-format off
BEGIN_MESSAGE_MAP(WProdPage, CPropertyPage)
    ON_WM_CONTEXTMENU()
    ON_WM_HELPINFO()
    ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
    ON_COMMAND(ID_CONTEXT_HELP_TARGET, OnContextHelpTarget)
END_MESSAGE_MAP()
// clang-format on

WProdPage::WProdPage()
    : m_nHelpId(0), m_nMenuId(0), m_pMenuMap(nullptr), m_nHelpCtrlId(0), m_hWndHelpTarget(nullptr), m_nForcedSubmenu(0)
{
}

int WProdPage::PrepareContextMenu(int, int, int, CMenu*)
{
    return 0;
}

void WProdPage::OnContextMenu(CWnd* pWnd, CPoint point)
{
    // A page keeps its forced submenu after a menu was shown.
    RunContextMenu(this, pWnd, point, false);
}

BOOL WProdPage::OnHelpInfo(HELPINFO* info)
{
    const DWORD* map = ContextHelpMap(m_nHelpId);
    if (!map)
        return FALSE;
    HelpOnWindow(info ? static_cast<HWND>(info->hItemHandle) : nullptr, map);
    return TRUE;
}

LRESULT WProdPage::OnCommandHelp(WPARAM, LPARAM)
{
    return CommandHelp(this, m_nHelpId);
}

void WProdPage::OnContextHelpTarget()
{
    if (const DWORD* map = ContextHelpMap(m_nHelpId))
        HelpOnWindow(m_hWndHelpTarget, map);
}
