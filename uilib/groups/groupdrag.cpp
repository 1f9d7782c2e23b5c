// WGroup's drag and drop: dragging the group or one of its pages, taking drops from groups of the same
// manager, and the page tree (selection, the title's label, pages dragged out).
#include "foundation/loadstr.h"
#include "resource.h"
#include "uilib/groups/wgroup.h"

#include <memory>

namespace
{
// The drag record's global memory, freed when the drag is over; the drag itself only reads it.
struct GlobalMemoryFree
{
    void operator()(void* memory) const { ::GlobalFree(memory); }
};
using GlobalMemoryPtr = std::unique_ptr<void, GlobalMemoryFree>;
} // namespace

// Drags the whole group when item is the group itself, else one of its pages. The call returns
// when the drag is over. The start point is in screen coordinates.
void WGroup::StartDrag(CObject* item, UINT button, POINT start)
{
    const GlobalMemoryPtr data(::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(RollupDragRecord)));
    if (data == nullptr)
        return;
    if (auto* record = static_cast<RollupDragRecord*>(::GlobalLock(data.get())))
    {
        // The record carries plain addresses, which mean something only inside this process;
        // AcceptDrop therefore compares the application and the manager first.
        record->pApp = AfxGetApp();
        record->pManager = m_pManager;
        record->pItem = item;
        ::GlobalUnlock(data.get());
    }
    POINT dropPoint = start;
    const WDragResult result =
        WDragSourceManager::DoDragDrop(m_hWnd, GetRollupClipboardFormat(), data.get(), button, start, &dropPoint);
    // A page dragged from the tree to no group gets a group of its own where it was let go.
    WRollup* page = item != this ? DYNAMIC_DOWNCAST(WRollup, item) : nullptr;
    if (result == DRAG_NO_TARGET && page != nullptr && HoldsPage(page) && m_pManager != nullptr)
    {
        WGroup* group = new WGroup(m_pManager, m_pParentWnd, nullptr, m_nColumn, FALSE);
        group->m_pCommandTarget = m_pCommandTarget;
        group->m_nGroupNumber = -1;
        m_pManager->AddGroup(group);
        // The page leaves this group before the new one takes it, so that it is never listed in
        // two groups.
        RemovePageObject(page);
        group->AddPageObject(page);
        group->m_pCurPage = page;
        if (group->CreateGroupWindow(&dropPoint))
            group->OpenGroup();
        // This group is laid out again without the page it has lost; a rolled-up one shows no page
        // and stays as it is.
        if (!m_bRolledUp)
            OpenGroup();
    }
}

// Tells whether a drop would be taken and changes nothing. OnDrop repeats the test on the data it
// receives before it uses the record.
BOOL WGroup::AcceptDrop(UINT format, const void* data, SIZE_T size, POINT)
{
    // The data may come from anyone: its addresses are only compared with what this manager holds, and
    // only a match is used.
    if (format != GetRollupClipboardFormat() || data == nullptr || size < sizeof(RollupDragRecord) ||
        m_pManager == nullptr)
        return FALSE;
    RollupDragRecord record;
    // Copying the bytes makes no demand on the alignment of the data.
    memcpy(&record, data, sizeof record);
    if (record.pApp != AfxGetApp() || record.pManager != m_pManager)
        return FALSE;
    return m_pManager->HoldsGroup(record.pItem) || m_pManager->HoldsPage(record.pItem);
}

// Moves the pages into this group. A dropped group gives up all its pages and is deleted; a
// dropped page leaves its group, which stays. The last page moved becomes the current one.
BOOL WGroup::OnDrop(UINT format, const void* data, SIZE_T size, POINT point)
{
    if (!AcceptDrop(format, data, size, point))
        return FALSE;
    RollupDragRecord record;
    memcpy(&record, data, sizeof record);
    if (m_pManager->HoldsGroup(record.pItem))
    {
        WGroup* source = static_cast<WGroup*>(record.pItem);
        // A group let go over itself counts as a handled drop with nothing to do, as does a page
        // dropped on its own group below.
        if (source == this)
            return TRUE;
        ClosePageWindow(CurrentPage());
        while (source->GetPageCount() > 0)
        {
            // Always the first page, because removing it moves the others up. With pages A and B,
            // A comes over first and B ends as the current page.
            WRollup* page = source->m_Pages[0];
            source->RemovePageObject(page);
            AddPageObject(page);
            m_pCurPage = page;
        }
        // The pages belong to this group now, so the source must no longer count as their owner
        // when it is deleted.
        source->m_bOwnsPages = FALSE;
        // The manager has to forget the group before the delete, or it would keep a dangling
        // pointer.
        m_pManager->RemoveGroup(source);
        delete source;
    }
    else
    {
        WRollup* page = static_cast<WRollup*>(record.pItem);
        if (HoldsPage(page))
            return TRUE;
        // The owner is looked up while the page is still with it; after AddPageObject the answer
        // would no longer be certain.
        WGroup* source = m_pManager->GroupOfPage(page);
        ClosePageWindow(CurrentPage());
        if (source != nullptr)
            source->RemovePageObject(page);
        AddPageObject(page);
        m_pCurPage = page;
        // An open source showed the page or its tree entry, so it is laid out again, or rolled up
        // if that was its last page.
        if (source != nullptr && source->m_hWnd != nullptr && !source->m_bRolledUp)
        {
            if (source->GetPageCount() > 0)
                source->OpenGroup();
            else
                source->RollUp();
        }
    }
    FillTree();
    RepaintCaption();
    // Posted, so that the group opens after the drop has returned.
    PostMessage(WM_COMMAND, ID_GROUP_OPEN);
    return TRUE;
}

// Result reaches the tree as the answer to the notification. It starts at 0 and is changed only
// when a label edit begins, where non-zero forbids the edit.
void WGroup::OnTreeNotify(NMHDR* header, LRESULT* result)
{
    switch (header->code)
    {
    case TVN_SELCHANGEDA: {
        if (m_bRolledUp)
            return;
        auto* change = reinterpret_cast<NMTREEVIEWA*>(header);
        WRollup* page = reinterpret_cast<WRollup*>(change->itemNew.lParam);
        // The item's value is used as a page only after HoldsPage has found it in this group.
        // Selecting the current page again does nothing.
        if (page == nullptr || !HoldsPage(page) || page == m_pCurPage)
            return;
        ClosePageWindow(m_pCurPage);
        m_pCurPage = page;
        // A page with a template is shown here; for one without, the command target is sent the
        // page's command and may open it. That is why IsOpen is asked before the focus is set.
        if (page->m_nTemplateId != 0)
            ShowPage(page, 0, TRUE);
        else if (m_pCommandTarget != nullptr)
            m_pCommandTarget->SendMessage(WM_COMMAND, static_cast<WPARAM>(page->m_nCommandId));
        if (page->IsOpen())
            page->SetFocus();
        return;
    }
    case TVN_BEGINDRAGA: {
        auto* drag = reinterpret_cast<NMTREEVIEWA*>(header);
        WRollup* page = reinterpret_cast<WRollup*>(drag->itemNew.lParam);
        if (page != nullptr && HoldsPage(page))
        {
            // The tree reports the point in its own client coordinates, while StartDrag takes
            // screen coordinates.
            POINT start = drag->ptDrag;
            m_Tree.ClientToScreen(&start);
            StartDrag(page, MK_LBUTTON, start);
        }
        return;
    }
    case TVN_BEGINLABELEDITA: {
        // Only the group's title can be renamed.
        auto* edit = reinterpret_cast<NMTVDISPINFOA*>(header);
        *result = edit->item.hItem != m_Tree.GetRoot();
        if (*result == 0)
            m_Tree.AttachEdit();
        return;
    }
    case TVN_ENDLABELEDITA: {
        auto* edit = reinterpret_cast<NMTVDISPINFOA*>(header);
        m_Tree.DetachEdit();
        // No text means that the edit was cancelled, so the old title stays.
        if (edit->item.pszText == nullptr)
            return;
        CString title = edit->item.pszText;
        title.TrimLeft();
        title.TrimRight();
        WGroup* other = m_pManager != nullptr ? m_pManager->FindGroupByTitle(title) : nullptr;
        // Finding this group itself is no clash, so leaving the title unchanged is allowed.
        if (title.IsEmpty() || (other != nullptr && other != this))
        {
            ::MessageBoxA(m_hWnd, LoadStringTemp(IDS_GROUP_NAME_TAKEN), m_strTitle, MB_OK | MB_ICONINFORMATION);
            // Posted, so that the new edit starts after the tree has finished ending this one.
            PostMessage(WM_GROUP_EDIT_TITLE);
            return;
        }
        m_strTitle = title;
        // Result stays 0, so the tree drops the typed text by itself; the trimmed title is set
        // here instead. m_strTitle is assigned first because SetWindowText already repaints the
        // caption from it.
        m_Tree.SetItemText(m_Tree.GetRoot(), title);
        SetWindowText(title);
        RepaintCaption();
        return;
    }
    default:
        return;
    }
}
