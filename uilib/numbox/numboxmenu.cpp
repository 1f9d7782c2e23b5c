// The numeric box's context menu with its units, help, the larger popup editor and the properties dialog.
#include "uilib/numbox/numbox.h"

#include "foundation/units.h"
#include "resource.h"
#include "uilib/numbox/numboxdlg.h"
#include "uilib/numbox/numboxparts.h"

namespace
{

// Builds and shows the box's context menu and carries out what is picked from it. The menu is
// loaded for each showing, fitted to the style and the unit list, and the choice comes back to the
// box as a command. OnCommand handles the unit items itself and passes other ids to the base
// class. Help requests go on to the parent window, while the larger editor and the properties
// dialog work on the box's current text.
constexpr int kUnitsSubmenuPosition = 2;

bool IsIdentityUnitShown(int unit)
{
    return unit == UNIT_IDENTITY_22 || unit == UNIT_IDENTITY_23;
}

} // namespace

BOOL WNumbox::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Menu commands carry no control window; the inner edit's notifications do.
    const UINT id = LOWORD(wParam);
    if (lParam == 0 && HIWORD(wParam) == 0)
    {
        // The unit items use the unit code as their command id, so id 5 selects the unit with code
        // 5.
        if (id == NB_CMD_DEFAULTUNIT)
        {
            SetUnit(m_nDefaultUnit);
            m_bDefaultUnitChecked = TRUE;
            return TRUE;
        }
        if (id >= 1 && id <= static_cast<UINT>(UNIT_LAST_STEP_CODE))
        {
            SetUnit(static_cast<int>(id));
            m_bDefaultUnitChecked = FALSE;
            return TRUE;
        }
    }
    return CWnd::OnCommand(wParam, lParam);
}

void WNumbox::OnContextMenu(CWnd* /*pWnd*/, CPoint point)
{
    if (::GetCapture())
        return;
    // The focus is taken before the style is checked, so a right click also activates a box that
    // has no menu.
    SetFocus();
    if (m_nStyle & NBS_NOMENU)
        return;
    ShowContextMenu(point, point.x == -1 || point.y == -1);
}

HMENU WNumbox::BuildContextMenu(HMENU menu)
{
    const HMENU popup = ::GetSubMenu(menu, 0);
    if (!popup)
        return nullptr;
    if ((m_nStyle & NBS_NOUNITMENU) || IsIdentityUnitShown(m_nUnit))
    {
        ::DeleteMenu(popup, kUnitsSubmenuPosition, MF_BYPOSITION);
    }
    else if (const HMENU units = ::GetSubMenu(popup, kUnitsSubmenuPosition))
    {
        ::DeleteMenu(units, 0, MF_BYPOSITION);
        const bool defaultItem = (m_nStyle & NBS_DEFAULTUNITITEM) != 0;
        if (defaultItem)
        {
            CString text;
            text.LoadString(IDS_NUMBOX_DEFAULT_UNIT);
            ::AppendMenuA(units, MF_STRING, NB_CMD_DEFAULTUNIT, text);
            ::AppendMenuA(units, MF_SEPARATOR, 0, nullptr);
        }
        for (const int* code = m_pUnitList; code && *code != UNIT_LIST_END; ++code)
            ::AppendMenuA(units, MF_STRING, static_cast<UINT_PTR>(*code), UnitsGetName(*code, UNITS_FORM_NAME));
        // The mark goes to the default item or to the unit's own entry, not to both. With a
        // default of 4, unit 4 marks the default item even if entry 4 was picked; picking 7 clears
        // the flag, and the next menu marks entry 7.
        if (defaultItem && (m_nUnit == m_nDefaultUnit || m_bDefaultUnitChecked))
        {
            ::CheckMenuItem(units, 0, MF_BYPOSITION | MF_CHECKED);
            m_bDefaultUnitChecked = TRUE;
        }
        else
        {
            ::CheckMenuItem(units, static_cast<UINT>(m_nUnit), MF_BYCOMMAND | MF_CHECKED);
            if (defaultItem)
                m_bDefaultUnitChecked = FALSE;
        }
    }
    // Removed last and by command, since taking an item out earlier could move the units submenu
    // away from its fixed position.
    if (m_nStyle & NBS_NOEDITOR)
        ::DeleteMenu(popup, ID_NUMBOX_EDITOR, MF_BYCOMMAND);
    return popup;
}

void WNumbox::ShowContextMenu(CPoint point, BOOL fromKeyboard)
{
    const HMENU menu = ::LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_NUMBOX_MENU));
    if (!menu)
        return;
    if (const HMENU popup = BuildContextMenu(menu))
    {
        if (fromKeyboard && m_pEdit)
        {
            RECT edit;
            m_pEdit->GetWindowRect(&edit);
            point = CPoint((edit.left + edit.right) / 2, (edit.top + edit.bottom) / 2);
        }
        ::TrackPopupMenu(popup, TPM_RIGHTBUTTON, point.x, point.y, 0, m_hWnd, nullptr);
    }
    ::DestroyMenu(menu);
}

void WNumbox::OnHelpCommand()
{
    HELPINFO info{};
    info.cbSize = sizeof info;
    info.iContextType = HELPINFO_WINDOW;
    SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
}

BOOL WNumbox::OnHelpInfo(HELPINFO* pHelpInfo)
{
    // The box puts in its own id and window, so help asked for in the inner edit reaches the
    // parent as help for the box.
    pHelpInfo->iCtrlId = GetDlgCtrlID();
    pHelpInfo->hItemHandle = m_hWnd;
    ::SendMessageA(::GetParent(m_hWnd), WM_HELP, 0, reinterpret_cast<LPARAM>(pHelpInfo));
    return FALSE;
}

void WNumbox::OnFullEditor()
{
    OpenFullEditor();
}

void WNumbox::OpenFullEditor()
{
    // Closing the popup destroys its window but not the object, which stays until the next opening
    // or the end of the box. Its frame handle may therefore be stale, hence the IsWindow test.
    if (m_pFullEdit)
    {
        if (m_pFullEdit->GetFrame() && ::IsWindow(m_pFullEdit->GetFrame()))
            ::DestroyWindow(m_pFullEdit->GetFrame());
        delete m_pFullEdit;
        m_pFullEdit = nullptr;
    }
    if (!m_pEdit)
        return;
    m_pFullEdit = new WFullEdit;
    m_pFullEdit->SetBox(this);

    const HWND parent = ::GetParent(m_hWnd);
    RECT p;
    ::GetClientRect(parent, &p);
    RECT r;
    m_pEdit->GetWindowRect(&r);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    // The editor is wider than the edit by the edit's own width. With a 17 pixel arrow column, an
    // edit from 100 to 160 becomes 100 to 220 in a wide parent; in one 200 wide it is moved to 117
    // to 177 and then extended left to 57.
    if (r.right + w > p.right)
    {
        // Near the right edge it opens to the left, ending at the box's right edge.
        ::OffsetRect(&r, m_rcArrows.right - m_rcArrows.left, 0);
        r.left -= w;
        if (r.left < p.left)
            r.left = p.left + 4;
    }
    else
    {
        r.right += w;
    }
    if (r.bottom + h > p.bottom)
        ::OffsetRect(&r, 0, -(h + 1));
    else
        ::OffsetRect(&r, 0, h + 1);
    ::MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&r), 2);
    if (!m_pFullEdit->Open(r, CWnd::FromHandle(parent)))
        return;
    // If the inner edit still has the focus, losing it here commits a changed entry, so the text
    // copied below is the one the box shows after clamping.
    m_pFullEdit->SetFocus();
    if (const HFONT font = reinterpret_cast<HFONT>(::SendMessageA(parent, WM_GETFONT, 0, 0)))
        m_pFullEdit->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    m_pFullEdit->SetLimitText(static_cast<UINT>(m_nMaxChars));
    CString text;
    GetEditText(text);
    m_pFullEdit->SetWindowText(text);
    m_pFullEdit->SetSel(0, -1);
    m_pFullEdit->SendMessage(EM_SCROLLCARET, 0, 0);
}

void WNumbox::OnProperties()
{
    WNumboxPropDlg dialog;
    dialog.SetBox(this);
    if (dialog.DoModal() == IDOK && m_pEdit)
    {
        m_pEdit->SetSel(0, -1);
        m_pEdit->SendMessage(EM_SCROLLCARET, 0, 0);
    }
}
