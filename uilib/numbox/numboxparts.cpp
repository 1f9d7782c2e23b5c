// The numeric box's edits and unit combo.
#include "uilib/numbox/numboxparts.h"

#include "foundation/units.h"

#include <cstring>

// Supplies the input controls of the box: the edit inside it, the popup editor and the unit combo.
// The edits share a base that lets a character in, parses the whole text in the box's unit and
// takes the character back when parsing fails. A finished entry goes to the box's SetValue and
// then to NotifyParent, on Enter or when the focus leaves; a changed combo selection goes to
// SyncUnitFromCombo. The controls reach the box through the pointer given to SetBox, and without
// it they leave the box's work undone.
IMPLEMENT_DYNAMIC(WNbxBaseEdit, CEdit)
IMPLEMENT_DYNAMIC(WNumboxEdit, WNbxBaseEdit)
IMPLEMENT_DYNAMIC(WFullEdit, WNbxBaseEdit)
IMPLEMENT_DYNAMIC(WNumboxCombo, CComboBox)

namespace
{

constexpr char kPopupFrameClass[] = "QVX60_NumboxPopup";
constexpr int kFullEditId = 4;

// Enter and Escape on a property page are meant for the buttons of the sheet, which is the page's
// parent window. Null means an ordinary dialog.
HWND SheetOfPage(HWND parent)
{
    CWnd* wnd = CWnd::FromHandlePermanent(parent);
    return wnd && wnd->IsKindOf(RUNTIME_CLASS(CPropertyPage)) ? ::GetParent(parent) : nullptr;
}

void SendCommandTo(HWND target, int id, HWND control)
{
    ::SendMessageA(target, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

} // namespace

// ---- WNbxBaseEdit ----------------------------------------------------------------------------------

// clang-format off
BEGIN_MESSAGE_MAP(WNbxBaseEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()
// clang-format on

WNbxBaseEdit::WNbxBaseEdit() : m_pBox(nullptr) {}

BOOL WNbxBaseEdit::SetBox(WNumbox* box)
{
    m_pBox = box;
    return box != nullptr;
}

double WNbxBaseEdit::ReadInternal()
{
    CString text;
    GetWindowText(text);
    return m_pBox ? m_pBox->ParseInternal(text) : 0;
}

void WNbxBaseEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_TAB)
        return;
    // Text and caret are noted before the control applies the key, so that a refused character can
    // be undone.
    CString before;
    GetWindowText(before);
    int start = 0;
    int end = 0;
    GetSel(start, end);
    if (nChar != VK_RETURN && nChar != VK_ESCAPE)
        CEdit::OnChar(nChar, nRepCnt, nFlags);
    if (!m_pBox)
        return;
    CString after;
    GetWindowText(after);
    CString lower(after);
    lower.MakeLower();
    const int unit = m_pBox->m_nUnit;
    BOOL ok = UnitsParse(lower, unit, nullptr, m_pBox->m_dResolution);
    // With a minimum of 0 or more, a minus sign is refused even where the text would parse.
    if (ok && nChar == '-' && m_pBox->GetMin(unit) >= 0)
        ok = FALSE;
    if (!ok)
    {
        SetWindowTextIfChanged(m_hWnd, before);
        SetSel(start, start);
        SendMessage(EM_SCROLLCARET, 0, 0);
        // Setting the text clears the control's modified flag; without putting it back, an entry
        // changed earlier would not be committed when the focus leaves.
        SendMessage(EM_SETMODIFY, 1, 0);
        ::MessageBeep(MB_OK);
        return;
    }
    // The popup editor and the properties dialog share this handler, but their typing is not
    // reported as a change of the box.
    if (IsKindOf(RUNTIME_CLASS(WNumboxEdit)) && after != before)
        m_pBox->NotifyParent(NBN_TYPED);
}

// ---- WNumboxEdit -----------------------------------------------------------------------------------

// clang-format off
BEGIN_MESSAGE_MAP(WNumboxEdit, WNbxBaseEdit)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_GETDLGCODE()
    ON_WM_CONTEXTMENU()
    ON_WM_HELPINFO()
END_MESSAGE_MAP()
// clang-format on

WNumboxEdit::WNumboxEdit() = default;

void WNumboxEdit::PostNcDestroy()
{
    // The box owns this object and deletes it with itself.
}

void WNumboxEdit::OnSetFocus(CWnd* pOldWnd)
{
    WNbxBaseEdit::OnSetFocus(pOldWnd);
}

void WNumboxEdit::Commit(BOOL always)
{
    CString text;
    GetWindowText(text);
    // Leaving an unchanged edit commits nothing, nor does leaving an empty one in a box that has
    // had no value yet.
    if (!always && !(GetModify() && (m_pBox->m_bHasValue || !text.IsEmpty())))
        return;
    m_pBox->SetValue(m_pBox->ReadValue(TRUE), NB_INTERNAL);
    // SetValue does not rewrite an identical text, so the flag has to be cleared here. It is
    // cleared before the notification, so that a handler which moves the focus, say with a message
    // box, does not cause a second commit.
    SetModify(FALSE);
    m_pBox->NotifyParent(NBN_COMMIT);
}

void WNumboxEdit::OnKillFocus(CWnd* pNewWnd)
{
    WNbxBaseEdit::OnKillFocus(pNewWnd);
    if (m_pBox)
        Commit(FALSE);
}

void WNumboxEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!m_pBox)
    {
        WNbxBaseEdit::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    const HWND parent = ::GetParent(m_pBox->m_hWnd);
    const HWND sheet = SheetOfPage(parent);
    // The edit asks for all keys in OnGetDlgCode, so the dialog no longer acts on these and their
    // usual effect is reproduced here.
    switch (nChar)
    {
    case VK_ESCAPE:
    case VK_CANCEL:
        if (sheet)
            SendCommandTo(sheet, IDCANCEL, ::GetDlgItem(sheet, IDCANCEL));
        else
            ::SendMessageA(parent, WM_COMMAND, IDCANCEL, 0);
        return;
    case VK_TAB:
        ::SendMessageA(parent, WM_NEXTDLGCTL, ::GetKeyState(VK_SHIFT) < 0 ? 1 : 0, 0);
        return;
    case VK_RETURN: {
        // Committed first, so that the handler of the button pressed below finds the new value in
        // the box.
        Commit(TRUE);
        if (sheet)
        {
            SendCommandTo(sheet, IDOK, ::GetDlgItem(sheet, IDOK));
            return;
        }
        const LRESULT answer = ::SendMessageA(parent, DM_GETDEFID, 0, 0);
        // The low word is the default button's id; it is 0 when the dialog has none, and IDOK is
        // used.
        const int id = LOWORD(answer) ? LOWORD(answer) : IDOK;
        SendCommandTo(parent, id, ::GetDlgItem(parent, id));
        return;
    }
    case VK_INSERT:
    case VK_DELETE:
        WNbxBaseEdit::OnKeyDown(nChar, nRepCnt, nFlags);
        // The Delete key does not pass through OnChar, so the change is reported here, and the
        // text it leaves is not checked until it is read.
        m_pBox->NotifyParent(NBN_TYPED);
        return;
    case VK_UP:
    case VK_DOWN:
        // Rebuilds the message's lParam with the repeat count low and the flags high. The edit's
        // own handling is skipped, so the caret stays where it is.
        m_pBox->SendMessage(WM_KEYDOWN, nChar, static_cast<LPARAM>(MAKELONG(nRepCnt, nFlags)));
        return;
    default:
        WNbxBaseEdit::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
}

void WNumboxEdit::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_pBox && (nChar == VK_UP || nChar == VK_DOWN))
        m_pBox->SendMessage(WM_KEYUP, nChar, static_cast<LPARAM>(MAKELONG(nRepCnt, nFlags)));
    else
        WNbxBaseEdit::OnKeyUp(nChar, nRepCnt, nFlags);
}

UINT WNumboxEdit::OnGetDlgCode()
{
    return WNbxBaseEdit::OnGetDlgCode() | DLGC_WANTALLKEYS;
}

void WNumboxEdit::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (m_pBox)
        m_pBox->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pWnd ? pWnd->GetSafeHwnd() : m_hWnd),
                            MAKELPARAM(point.x, point.y));
}

BOOL WNumboxEdit::OnHelpInfo(HELPINFO* pHelpInfo)
{
    if (m_pBox)
        m_pBox->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(pHelpInfo));
    return FALSE;
}

// ---- WFullEdit -------------------------------------------------------------------------------------

// clang-format off
BEGIN_MESSAGE_MAP(WFullEdit, WNbxBaseEdit)
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()
// clang-format on

WFullEdit::WFullEdit() : m_hFrame(nullptr), m_bCommit(TRUE) {}

WFullEdit::~WFullEdit()
{
    if (m_hWnd)
        UnsubclassWindow();
}

BOOL WFullEdit::Open(const RECT& screenRect, CWnd* owner)
{
    const HINSTANCE instance = AfxGetInstanceHandle();
    WNDCLASSA wc{};
    if (!::GetClassInfoA(instance, kPopupFrameClass, &wc))
    {
        wc = WNDCLASSA{};
        wc.style = CS_SAVEBITS;
        // The default procedure answers WM_CLOSE by destroying the frame and the edit in it, which
        // is how the editor closes.
        wc.lpfnWndProc = ::DefWindowProcA;
        wc.hInstance = instance;
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
        wc.lpszClassName = kPopupFrameClass;
        ::RegisterClassA(&wc);
    }
    const int width = screenRect.right - screenRect.left;
    const int height = screenRect.bottom - screenRect.top;
    m_hFrame =
        ::CreateWindowExA(0, kPopupFrameClass, "", WS_POPUP | WS_VISIBLE | WS_BORDER, screenRect.left, screenRect.top,
                          width, height, owner ? owner->GetSafeHwnd() : nullptr, nullptr, instance, nullptr);
    if (!m_hFrame)
        return FALSE;
    RECT inner;
    ::GetClientRect(m_hFrame, &inner);
    const HWND edit = ::CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0,
                                        inner.right, inner.bottom, m_hFrame,
                                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFullEditId)), instance, nullptr);
    return edit && SubclassWindow(edit);
}

void WFullEdit::Commit()
{
    // One commit per editor: the focus moving back to the box must not commit a second time.
    m_bCommit = FALSE;
    // Read while the edit still exists. The close is posted because this runs inside a handler of
    // the frame's child, and destroying the frame at once would take the window away in mid-call.
    const double value = ReadInternal();
    ::PostMessageA(m_hFrame, WM_CLOSE, 0, 0);
    if (!m_pBox)
        return;
    m_pBox->SetValue(value, NB_INTERNAL);
    m_pBox->NotifyParent(NBN_COMMIT);
    m_pBox->Invalidate(FALSE);
    m_pBox->SetFocus();
}

void WFullEdit::OnKillFocus(CWnd* pNewWnd)
{
    WNbxBaseEdit::OnKillFocus(pNewWnd);
    if (m_bCommit)
        Commit();
}

void WFullEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_ESCAPE)
    {
        // Cleared before the focus moves, or OnKillFocus would commit the entry being given up.
        m_bCommit = FALSE;
        ::PostMessageA(m_hFrame, WM_CLOSE, 0, 0);
        if (m_pBox)
            m_pBox->SetFocus();
        return;
    }
    if (nChar == VK_RETURN)
    {
        if (m_bCommit)
            Commit();
        return;
    }
    WNbxBaseEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

LRESULT WFullEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Escape and Enter belong to the editor, not to the dialog around it.
    if (message == WM_GETDLGCODE && lParam)
    {
        const MSG* key = reinterpret_cast<const MSG*>(lParam);
        // The dialog manager passes the pending key in lParam; claiming it brings Escape and Enter
        // to OnKeyDown instead of the dialog's buttons.
        if ((key->message == WM_KEYDOWN || key->message == WM_KEYUP) &&
            (key->wParam == VK_ESCAPE || key->wParam == VK_RETURN))
            return DLGC_WANTMESSAGE;
    }
    return WNbxBaseEdit::WindowProc(message, wParam, lParam);
}

// ---- WNumboxCombo ----------------------------------------------------------------------------------

WNumboxCombo::WNumboxCombo() : m_pBox(nullptr) {}

BOOL WNumboxCombo::SetBox(WNumbox* box)
{
    m_pBox = box;
    return TRUE;
}

BOOL WNumboxCombo::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Passing 0 makes the box read its attached combo.
    if (HIWORD(wParam) == CBN_SELCHANGE && m_pBox)
        m_pBox->SyncUnitFromCombo(0);
    return CComboBox::OnCommand(wParam, lParam);
}

BOOL WNumboxCombo::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The dialog hands the combo its own selection change first; the dialog still sees it afterwards.
    if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE && m_pBox)
        m_pBox->SyncUnitFromCombo(0);
    return CComboBox::OnChildNotify(message, wParam, lParam, pResult);
}
