// The tree control and its label editor.
#include "hlvctl/treectrl.h"

IMPLEMENT_DYNAMIC(WTreeEdit, CEdit)

BEGIN_MESSAGE_MAP(WTreeEdit, CEdit)
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

WTreeEdit::WTreeEdit() = default;

UINT WTreeEdit::OnGetDlgCode()
{
    // Inside a dialog, Return and Escape must reach the editor instead of pressing the default buttons.
    return CEdit::OnGetDlgCode() | DLGC_WANTALLKEYS;
}

IMPLEMENT_DYNAMIC(WTreeCtrl, CTreeCtrl)

WTreeCtrl::WTreeCtrl() = default;

HTREEITEM WTreeCtrl::FindItemByData(DWORD_PTR data, HTREEITEM hParent) const
{
    HTREEITEM hItem = hParent == TVI_ROOT ? GetRootItem() : GetChildItem(hParent);
    for (; hItem != nullptr; hItem = GetNextSiblingItem(hItem))
    {
        if (GetItemData(hItem) == data)
            return hItem;
        if (HTREEITEM hFound = FindItemByData(data, hItem))
            return hFound;
    }
    return nullptr;
}

void WTreeCtrl::AttachEdit()
{
    DetachEdit();
    HWND hWndEdit = reinterpret_cast<HWND>(SendMessage(TVM_GETEDITCONTROL));
    if (hWndEdit != nullptr)
        m_Edit.SubclassWindow(hWndEdit);
}

void WTreeCtrl::DetachEdit()
{
    if (m_Edit.m_hWnd != nullptr)
        m_Edit.UnsubclassWindow();
}

void WTreeCtrl::EditLabelWithText(HTREEITEM hItem, LPCSTR text)
{
    SetFocus();
    HWND hWndEdit = reinterpret_cast<HWND>(SendMessage(TVM_EDITLABELA, 0, reinterpret_cast<LPARAM>(hItem)));
    if (hWndEdit != nullptr && text != nullptr)
    {
        ::SetWindowTextA(hWndEdit, text);
        ::SendMessageA(hWndEdit, EM_SETSEL, 0, -1);
    }
}
