// The saved-settings combo and its right-click menu.
#include "pages/settings/menucombo.h"

#include "core/profile.h"
#include "core/qvxscan.h"
#include "foundation/rdlutils.h"
#include "pages/settings/settingprops.h"
#include "resources/resource.h"

// Runs the combo's right-click menu and carries out its commands. A right click on the list part,
// or on the subclassed edit field, ends in ShowSettingMenu with screen coordinates; the update
// handlers run before the menu opens, and the chosen command comes back through the combo's
// message map. Delete and properties both act on the selected entry's text. Deleting goes through
// the shared scan controller first, and the list follows only when that succeeded.
IMPLEMENT_DYNAMIC(CMenuComboBox, CComboBox)

BEGIN_MESSAGE_MAP(CMenuComboBox, CComboBox)
    ON_COMMAND(ID_SETTING_HELP, OnHelpCommand)
    ON_WM_RBUTTONDOWN()
    ON_COMMAND(ID_SETTING_DELETE, OnDeleteSetting)
    ON_UPDATE_COMMAND_UI(ID_SETTING_DELETE, OnUpdateDeleteSetting)
    ON_COMMAND(ID_SETTING_PROPERTIES, OnSettingProperties)
END_MESSAGE_MAP()

CMenuComboBox::~CMenuComboBox() = default;

// With no selection GetCurSel gives CB_ERR (-1) and the result stays empty, which OnDeleteSetting
// takes as nothing to delete.
CString CMenuComboBox::GetSelectedText() const
{
    CString text;
    const int selected = GetCurSel();
    if (selected >= 0)
        GetLBText(selected, text);
    return text;
}

void CMenuComboBox::OnHelpCommand() {}

BEGIN_MESSAGE_MAP(CMenuComboEdit, CWnd)
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

void CMenuComboEdit::OnRButtonDown(UINT, CPoint point)
{
    ClientToScreen(&point);
    if (m_pCombo)
        m_pCombo->ShowSettingMenu(point);
}

// Does not call the base class: default handling of the button's release would send WM_CONTEXTMENU
// and bring up the edit's own menu after the combo's.
void CMenuComboEdit::OnRButtonUp(UINT, CPoint) {}

void CMenuComboEdit::OnContextMenu(CWnd*, CPoint) {}

BOOL CMenuComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (!CComboBox::Create(dwStyle, rect, pParentWnd, nID))
        return FALSE;
    // PreSubclassWindow can run before the edit child exists, so the hook is tried again here; if
    // it is already in place, this call does nothing.
    HookEditField();
    return TRUE;
}

void CMenuComboBox::PreSubclassWindow()
{
    CComboBox::PreSubclassWindow();
    HookEditField();
}

void CMenuComboBox::HookEditField()
{
    HWND edit = ::GetWindow(m_hWnd, GW_CHILD);
    char className[16] = {};
    // A combo without an edit field has no "Edit" child and is left alone. The handle test keeps
    // m_Edit from being subclassed twice.
    if (!edit || m_Edit.GetSafeHwnd() || !::GetClassNameA(edit, className, sizeof(className)) ||
        lstrcmpiA(className, "Edit") != 0)
        return;
    m_Edit.m_pCombo = this;
    m_Edit.SubclassWindow(edit);
}

void CMenuComboBox::OnRButtonDown(UINT nFlags, CPoint point)
{
    CPoint screen = point;
    ClientToScreen(&screen);
    ShowSettingMenu(screen);
    CComboBox::OnRButtonDown(nFlags, point);
}

void CMenuComboBox::ShowSettingMenu(CPoint screen)
{
    CMenu menu;
    if (menu.Attach(::LoadMenuA(GetResourceInstance(), MAKEINTRESOURCEA(IDR_SETTING_MENU))))
    {
        if (CMenu* popup = menu.GetSubMenu(0))
        {
            UpdateMenuItems(popup);
            popup->TrackPopupMenu(TPM_RIGHTBUTTON, screen.x, screen.y, this);
        }
        menu.DestroyMenu();
    }
}

void CMenuComboBox::UpdateMenuItems(CMenu* pMenu)
{
    CCmdUI state;
    state.m_pMenu = pMenu;
    state.m_nIndexMax = pMenu->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++)
    {
        state.m_nID = pMenu->GetMenuItemID(static_cast<int>(state.m_nIndex));
        // Separators report ID 0 and submenus -1; neither has a command to update. FALSE leaves
        // items without an update handler as they are instead of disabling them.
        if (state.m_nID != 0 && state.m_nID != static_cast<UINT>(-1))
            state.DoUpdate(this, FALSE);
    }
}

void CMenuComboBox::OnDeleteSetting()
{
    CScanController* controller = CScanController::Get();
    const CString name = GetSelectedText();
    if (name.IsEmpty() || !controller)
        return;
    // Copied before the delete so that the keep-current branch can restore it, whatever
    // DeleteSetting leaves in m_SettingName.
    const CString current = controller->m_SettingName;
    const BOOL deleted = controller->DeleteSetting(name);
    if (m_bKeepCurrent)
    {
        // The pending scan keeps the values the user set; only the name of a deleted setting is given up.
        controller->m_SettingName = deleted && current == name ? CScanProfile::DefaultSettingName() : current;
        if (!deleted)
            return;
        DeleteString(static_cast<UINT>(GetCurSel()));
        // If the name is not in the list, FindStringExact gives -1 and SetCurSel(-1) clears the
        // selection.
        SetCurSel(FindStringExact(-1, controller->m_SettingName));
        return;
    }
    if (!deleted)
        return;
    DeleteString(static_cast<UINT>(GetCurSel()));
    if (GetCount() == 0)
        return;
    SetCurSel(0);
    controller->SelectSetting(GetSelectedText());
}

void CMenuComboBox::OnUpdateDeleteSetting(CCmdUI* pCmdUI)
{
    const int selected = GetCurSel();
    // The default setting can't be deleted. If it isn't listed this is -1, which no valid
    // selection equals, so delete stays enabled for every entry.
    const int defaultEntry = FindStringExact(-1, CScanProfile::DefaultSettingName());
    pCmdUI->Enable(selected >= 0 && selected != defaultEntry);
}

void CMenuComboBox::OnSettingProperties()
{
    CSettingProperties properties(GetSelectedText(), nullptr);
    properties.DoModal();
}
