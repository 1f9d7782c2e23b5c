// The page tree of a group.
#include "uilib/groups/grouptree.h"

#include "resource.h"

// Rebuilds a two-level tree from parallel arrays of titles and pages. The pictures are created
// once: a second InitImages finds the list's handle and does nothing.
IMPLEMENT_DYNAMIC(WGroupTreeCtrl, WTreeCtrl)

namespace
{
constexpr int kImageGroup = 0;
constexpr int kImagePage = 1;
} // namespace

WGroupTreeCtrl::WGroupTreeCtrl() : m_hRoot(nullptr) {}

void WGroupTreeCtrl::InitImages()
{
    if (m_Images.GetSafeHandle() == nullptr && m_Images.Create(IDB_GROUP_TREE, 16, 0, RGB(255, 255, 255)))
        SetImageList(&m_Images, TVSIL_NORMAL);
}

void WGroupTreeCtrl::Fill(LPCSTR title, const CStringArray& pageTitles, const CPtrArray& pages)
{
    DeleteAllItems();
    m_hRoot = InsertItem(title, kImageGroup, kImageGroup);
    for (int i = 0; i < pages.GetSize(); i++)
    {
        HTREEITEM hItem = InsertItem(pageTitles[i], kImagePage, kImagePage, m_hRoot);
        // The page pointer travels as item data, which is how WGroup::FillTree finds a page's item
        // again.
        SetItemData(hItem, reinterpret_cast<DWORD_PTR>(pages[i]));
    }
    Expand(m_hRoot, TVE_EXPAND);
}
