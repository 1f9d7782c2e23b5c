// The page tree of a group: the group's title as root item (its only editable label) and one child per
// page, with the pictures of a group and a page. Pages dragged out of it are the group's to handle.
#pragma once
#include <hlvctl/hlvctl.h>

class WGroupTreeCtrl : public WTreeCtrl, public WDragDropTarget
{
    DECLARE_DYNAMIC(WGroupTreeCtrl)
public:
    WGroupTreeCtrl();
    // Loads the pictures; called once the control is attached.
    void InitImages();
    HTREEITEM GetRoot() const { return m_hRoot; }
    void Fill(LPCSTR title, const CStringArray& pageTitles, const CPtrArray& pages);

    CImageList m_Images;
    HTREEITEM m_hRoot;
};
