// The suite's tree control and its label editor. WTreeEdit subclasses the edit window that the tree
// shows while a label is edited: Return ends the edit, Escape cancels it, and the editor can be given a
// text to start from.
#pragma once
#include <classlib/classlib.h>

#include "hlvctl/export.h"

class HLVCTL_API WTreeEdit : public CEdit
{
    DECLARE_DYNAMIC(WTreeEdit)
public:
    WTreeEdit();

protected:
    afx_msg UINT OnGetDlgCode();
    DECLARE_MESSAGE_MAP()
};

class HLVCTL_API WTreeCtrl : public CTreeCtrl
{
    DECLARE_DYNAMIC(WTreeCtrl)
public:
    WTreeCtrl();
    // The item whose data is the value, searched below hParent (all items for TVI_ROOT), or null.
    HTREEITEM FindItemByData(DWORD_PTR data, HTREEITEM hParent = TVI_ROOT) const;
    // Starts editing the item's label with the text given selected (the item's own text when null).
    void EditLabelWithText(HTREEITEM hItem, LPCSTR text);
    // The editor while a label is edited (attached by the caller on TVN_BEGINLABELEDIT), else null.
    WTreeEdit* GetTreeEdit() { return m_Edit.m_hWnd != nullptr ? &m_Edit : nullptr; }
    void AttachEdit();
    void DetachEdit();

protected:
    WTreeEdit m_Edit;
};
