// WGroup: creation, the page layout, rolling, docking, closing, the commands and the archive.
#include "uilib/groups/wgroup.h"

#include "foundation/ctlclass.h"
#include "foundation/helputl.h"
#include "foundation/rdlutils.h"
#include "resource.h"
#include "uilib/groups/rollupio.h"

#include <algorithm>

// Keeps a list of pages and shows the current one in a window that is either rolled up to its
// caption or sized around the page. Menu commands arrive in OnCommand; OpenGroup takes the page
// from CurrentPage, ShowPage creates its window if needed and LayoutPage fits the group to it.
// RollUp closes the page's window again, while CloseGroup destroys the group's window but keeps
// the page objects, so the group can be opened later. Docked groups share a column through
// m_pManager, and opening one rolls up the other open one. A page's window is a child of its group
// and must be destroyed before the page changes groups.
IMPLEMENT_SERIAL(WGroup, WDialog, 1)

namespace
{
// Windows gives the same id for the same name in every process of the session, so programs
// registering this name agree on the format.
const UINT g_cfRollup = ::RegisterClipboardFormatA("Halvo Rollup");

// Margin between the group's client edge and its page, in pixels.
constexpr int kPageMargin = 4;
} // namespace

UINT GetRollupClipboardFormat()
{
    return g_cfRollup;
}

void WGroup::CommonConstruct()
{
    m_pManager = nullptr;
    m_pCurPage = nullptr;
    m_nGroupNumber = 0;
    m_nReserved1 = 0;
    m_bOpen = FALSE;
    m_nReserved2 = 1;
    // A group starts rolled up; LayoutPage clears the flag when a page is first shown.
    m_bRolledUp = TRUE;
    m_nReserved3 = 0;
    m_bDocked = FALSE;
    m_bShowTree = TRUE;
    m_bPinned = TRUE;
    m_nColumn = GROUP_COLUMN_LEFT;
    ::SetRectEmpty(&m_rectLastClient);
    // An owning group releases its pages in the destructor; otherwise they outlive it and someone
    // else must release them.
    m_bOwnsPages = TRUE;
    m_pCommandTarget = nullptr;
    ::SetRectEmpty(&m_rectPlace);
    ::SetRectEmpty(&m_rectSaved);
    m_bActiveCaption = FALSE;
    std::fill(std::begin(m_bPressed), std::end(m_bPressed), FALSE);
    std::fill(std::begin(m_bPushed), std::end(m_bPushed), FALSE);
    m_bHelpMode = FALSE;
    m_nPressedHit = 0;
    m_nTreeHeight = 0;
    m_lpszTemplateName = MAKEINTRESOURCEA(IDD_GROUP);
    m_nIDHelp = IDD_GROUP;
}

WGroup::WGroup()
{
    CommonConstruct();
}

WGroup::WGroup(WRollupManager* manager, CWnd* parent, LPCSTR title, int column, BOOL docked)
{
    CommonConstruct();
    m_pManager = manager;
    m_pParentWnd = parent;
    m_pCommandTarget = parent;
    // A null title becomes an empty one, which CreateGroupWindow replaces with a unique name from
    // the manager if there is one.
    m_strTitle = title != nullptr ? title : "";
    m_nColumn = column;
    m_bDocked = docked;
}

WGroup::~WGroup()
{
    for (int i = 0; i < m_Pages.GetSize(); i++)
    {
        WRollup* page = m_Pages[i];
        if (page->IsOpen())
        {
            // Without this a persistent page would merely be hidden by ClosePage and keep its
            // window while the page object is released.
            page->m_bDestroyOnClose = TRUE;
            page->ClosePage();
        }
        if (m_bOwnsPages)
            page->InternalRelease();
    }
    m_Pages.RemoveAll();
    m_pCurPage = nullptr;
    if (m_Tree.m_hWnd != nullptr)
        m_Tree.DeleteAllItems();
    // Covers a group that is deleted without CloseGroup, which revokes the drop target itself.
    RevokeTarget();
    if (m_hWnd != nullptr)
        DestroyWindow();
    m_strTitle.Empty();
}

void WGroup::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_GROUP_TREE, m_Tree);
}

BOOL WGroup::OnInitDialog()
{
    WDialog::OnInitDialog();
    CtlSetFontOnChildren(m_hWnd);
    // m_Tree must be attached by now, which DoDataExchange does.
    m_Tree.InitImages();
    RECT tree;
    m_Tree.GetWindowRect(&tree);
    // Measured once from the template's layout; LayoutPage reserves this height whenever the tree
    // is shown.
    m_nTreeHeight = tree.bottom - tree.top;
    m_Tree.ShowWindow(SW_HIDE);
    RegisterTarget(m_hWnd);
    return TRUE;
}

void WGroup::OnOK()
{
    // Return inside a group belongs to its page; the group stays.
    if (WRollup* page = CurrentPage(); page != nullptr && page->IsOpen())
        page->SetFocus();
}

void WGroup::OnCancel()
{
    if (WRollup* page = CurrentPage(); page != nullptr && page->IsOpen())
        page->SetFocus();
}

WRollup* WGroup::CurrentPage()
{
    // Asking for the current page may also set it: with none chosen the first page becomes
    // current. The result is null just for a group without pages.
    if (m_pCurPage == nullptr && m_Pages.GetSize() > 0)
        m_pCurPage = m_Pages[0];
    return m_pCurPage;
}

WRollup* WGroup::FindPage(int id) const
{
    for (int i = 0; i < m_Pages.GetSize(); i++)
        if (m_Pages[i]->m_nId == id)
            return m_Pages[i];
    return nullptr;
}

BOOL WGroup::HoldsPage(const void* address) const
{
    for (int i = 0; i < m_Pages.GetSize(); i++)
        if (static_cast<const void*>(m_Pages[i]) == address)
            return TRUE;
    return FALSE;
}

void WGroup::AddPageObject(WRollup* page)
{
    // Adding a page twice does nothing. A second entry would make the destructor release the page
    // twice.
    if (HoldsPage(page))
        return;
    page->m_pParentWnd = this;
    m_Pages.Add(page);
    FillTree();
}

void WGroup::ClosePageWindow(WRollup* page)
{
    // Goes through the page's message handling, so a page with a callback sees the request before
    // ClosePage hides or destroys the window.
    if (page != nullptr && page->IsOpen())
        page->SendMessage(WM_COMMAND, ID_GROUP_CLOSE);
}

// Takes the page out without releasing it: from here on the caller is responsible for it. A page
// that is not in the list is ignored.
void WGroup::RemovePageObject(WRollup* page)
{
    for (int i = 0; i < m_Pages.GetSize(); i++)
    {
        if (m_Pages[i] != page)
            continue;
        if (page->IsOpen())
        {
            // Its window is a child of this group: it cannot move along.
            page->m_bDestroyOnClose = TRUE;
            page->ClosePage();
        }
        m_Pages.RemoveAt(i);
        // With no current page left, CurrentPage falls back to the first remaining page.
        if (m_pCurPage == page)
            m_pCurPage = nullptr;
        FillTree();
        RepaintCaption();
        return;
    }
}

// The rectangle is relative to the parent's client area, or in screen coordinates when there is no
// parent window.
RECT WGroup::WindowRectInParent() const
{
    RECT rect;
    GetWindowRect(&rect);
    if (CWnd* parent = m_pParentWnd)
        if (parent->m_hWnd != nullptr)
            parent->ScreenToClient(&rect);
    return rect;
}

void WGroup::FillTree()
{
    // Pages may be added before the window exists; CreateGroupWindow fills the tree later.
    if (m_Tree.m_hWnd == nullptr)
        return;
    CStringArray titles;
    CPtrArray pages;
    for (int i = 0; i < m_Pages.GetSize(); i++)
    {
        titles.Add(m_Pages[i]->GetTitle());
        pages.Add(m_Pages[i]);
    }
    // Titles and pages are built in the same order, since Fill pairs them by index. It also
    // deletes the old items, so the selection has to be restored afterwards.
    m_Tree.Fill(m_strTitle, titles, pages);
    if (m_pCurPage != nullptr)
        if (HTREEITEM hItem = m_Tree.FindItemByData(reinterpret_cast<DWORD_PTR>(m_pCurPage)))
            m_Tree.SelectItem(hItem);
}

BOOL WGroup::CreateGroupWindow(const POINT* position)
{
    // A second call leaves the existing window as it is and ignores the position.
    if (m_hWnd != nullptr)
        return TRUE;
    CWnd* parent = m_pParentWnd != nullptr ? m_pParentWnd : (m_pManager ? m_pManager->GetFrame() : nullptr);
    if (!CreateModeless(IDD_GROUP, parent))
        return FALSE;
    m_bOpen = TRUE;
    if (m_strTitle.IsEmpty() && m_pManager != nullptr)
        m_strTitle = m_pManager->MakeUniqueGroupName();
    SetWindowText(m_strTitle);
    GetClientRect(&m_rectPlace);
    ::InflateRect(&m_rectPlace, 1, 0);

    RECT window;
    GetWindowRect(&window);
    int width = window.right - window.left;
    int height = window.bottom - window.top;
    if (m_bRolledUp)
    {
        RECT caption = {0, 0, width, 0};
        // A client area of height 0 grows to the height of the frame and caption alone, which is
        // the height of a rolled-up group.
        CalcWindowRect(&caption);
        height = caption.bottom - caption.top;
        if (m_bDocked && RolledUpSize().cx > 0)
            width = RolledUpSize().cx;
    }
    POINT place = {window.left, window.top};
    // An explicit position wins over the saved one; with neither, the window stays where the
    // dialog was created.
    if (position != nullptr)
        place = *position;
    else if (!::IsRectEmpty(&m_rectSaved))
    {
        RECT saved = m_rectSaved;
        // m_rectSaved is in dialog units relative to the parent, so the steps of CloseGroup are
        // undone in reverse: units to pixels, then client to screen. Just the corner is used; the
        // size was worked out above.
        WDialog::DialogUnitsToPixels(&saved);
        place = {saved.left, saved.top};
        if (parent != nullptr && parent->m_hWnd != nullptr)
            parent->ClientToScreen(&place);
    }
    SetWindowPos(nullptr, place.x, place.y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    // The title must be settled before this, because it becomes the root item of the tree.
    FillTree();
    ShowWindow(SW_SHOWNOACTIVATE);
    if (m_pManager != nullptr)
        m_pManager->StackColumn(this);
    return TRUE;
}

void WGroup::SetSizableFrame(BOOL sizable)
{
    const DWORD style = GetStyle();
    // Leaves early when the style already fits, which spares a frame change.
    if (((style & WS_THICKFRAME) != 0) == (sizable != FALSE))
        return;
    ModifyStyle(sizable ? 0 : WS_THICKFRAME, sizable ? WS_THICKFRAME : 0, SWP_FRAMECHANGED);
}

void WGroup::ResizeAnimated(int width, int height)
{
    RECT window;
    GetWindowRect(&window);
    int left = window.left;
    // A group in the right column keeps its right edge: with the edge at 800 and a new width of
    // 200, left becomes 600.
    if (m_bDocked && m_nColumn == GROUP_COLUMN_RIGHT)
        left = window.right - width;
    // SetWindowPos takes parent coordinates for a child window, but GetWindowRect gives screen
    // coordinates.
    if (m_pParentWnd != nullptr && (GetStyle() & WS_CHILD))
    {
        POINT origin = {left, window.top};
        m_pParentWnd->ScreenToClient(&origin);
        left = origin.x;
        window.top = origin.y;
    }
    const int start = window.bottom - window.top;
    const int difference = std::abs(height - start);
    if (IsWindowVisible() && difference > 1)
    {
        // Steps grow as the window moves. From height 100 to 300 the first step is 200 / 4 + 1 =
        // 51 and each later one is 13 larger, giving 151, 215, 292 and, held at the target, 300.
        int step = difference / 4 + 1;
        int current = start;
        DWORD tick = ::GetTickCount();
        while (std::abs(height - current) > 1)
        {
            // At most one step per tick of the system clock; otherwise the loop would finish at
            // once on a fast machine.
            if (::GetTickCount() == tick)
            {
                ::Sleep(1);
                continue;
            }
            tick = ::GetTickCount();
            current = height > current ? std::min(height, current + step) : std::max(height, current - step);
            SetWindowPos(nullptr, left, window.top, width, current, SWP_NOZORDER | SWP_NOACTIVATE);
            UpdateWindow();
            step += difference / 16 + 1;
        }
    }
    // Sets the exact size even when the loop was skipped, as for a hidden window or a difference
    // of at most 1.
    SetWindowPos(nullptr, left, window.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void WGroup::LayoutPage(WRollup* page)
{
    // A single page needs no tree to choose from, whatever m_bShowTree says.
    const bool showTree = m_bShowTree && m_Pages.GetSize() > 1;
    RECT pageRect;
    // Just the size of m_rectLast matters; the page's position is fixed by the margins below.
    if (!::IsRectEmpty(&page->m_rectLast))
        pageRect = page->m_rectLast;
    else
        page->GetWindowRect(&pageRect);
    const int pageWidth = pageRect.right - pageRect.left;
    const int pageHeight = pageRect.bottom - pageRect.top;
    const int treeHeight = showTree ? m_nTreeHeight + kPageMargin : 0;
    // Must come before CalcWindowRect, since the frame style changes how much the window adds
    // around its client area.
    SetSizableFrame(m_Pages.GetSize() == 1 && page->m_bResizable);
    m_bRolledUp = FALSE;

    // A page of 200 by 100 with a tree 80 high needs a client area of 208 by 192: 100 for the
    // page, 8 for the margins and 84 for the tree with its gap. The page then starts at 4, 88.
    RECT client = {0, 0, pageWidth + 2 * kPageMargin, pageHeight + 2 * kPageMargin + treeHeight};
    RECT window = client;
    CalcWindowRect(&window);
    if (showTree)
    {
        m_Tree.SetWindowPos(nullptr, kPageMargin + 1, kPageMargin, client.right - 2 * kPageMargin - 2, m_nTreeHeight,
                            SWP_NOZORDER | SWP_NOACTIVATE);
        m_Tree.ShowWindow(SW_SHOW);
    }
    else
        m_Tree.ShowWindow(SW_HIDE);
    page->SetWindowPos(nullptr, kPageMargin, kPageMargin + treeHeight, pageWidth, pageHeight,
                       SWP_NOZORDER | SWP_NOACTIVATE);
    RepaintCaption();
    ResizeAnimated(window.right - window.left, window.bottom - window.top);
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void WGroup::ShowPage(WRollup* page, int tabPosition, BOOL show)
{
    if (page == nullptr || m_hWnd == nullptr)
        return;
    if (!page->IsOpen())
    {
        // If the page's window cannot be created, the current page and the layout stay as they
        // were.
        if (!page->CreateInGroup(this, tabPosition))
            return;
        m_pCurPage = page;
    }
    else if (page->m_bPersistent && page != m_pCurPage)
        m_pCurPage = page;
    // Has to follow the creation, because the keep marker sets m_bPersistent in the page's
    // OnNcCreate. From now on closing the page hides it and its contents survive.
    if (page->m_bPersistent && page->IsOpen())
        page->m_bDestroyOnClose = FALSE;
    m_pCurPage = page;
    if (HTREEITEM hItem = m_Tree.FindItemByData(reinterpret_cast<DWORD_PTR>(page)))
        m_Tree.SelectItem(hItem);
    LayoutPage(page);
    if (show)
        page->ShowWindow(SW_SHOW);
    BringWindowToTop();
    page->SetFocus();
}

BOOL WGroup::PageRefusesClose(WRollup* page)
{
    // A page without a window has nothing to lose and cannot refuse.
    if (page == nullptr || !page->IsOpen())
        return FALSE;
    // A page that ignores the message leaves this at FALSE and so agrees to close.
    BOOL refuse = FALSE;
    page->SendMessage(WM_ROLLUP_QUERYCLOSE, 0, reinterpret_cast<LPARAM>(&refuse));
    return refuse;
}

void WGroup::RollUp()
{
    if (m_bRolledUp || m_hWnd == nullptr)
        return;
    WRollup* page = CurrentPage();
    // A persistent page is not asked, since rolling up just hides it. A refusal returns before
    // anything has changed.
    if (page != nullptr && !page->m_bPersistent && PageRefusesClose(page))
        return;
    ClosePageWindow(page);
    m_bRolledUp = TRUE;
    m_Tree.ShowWindow(SW_HIDE);
    // Comes before CalcWindowRect below, so the caption height is worked out for the frame the
    // rolled-up window really has.
    SetSizableFrame(FALSE);
    RECT window;
    GetWindowRect(&window);
    int width = window.right - window.left;
    if (m_bDocked && RolledUpSize().cx > 0)
        width = RolledUpSize().cx;
    RECT caption = {0, 0, width, 0};
    CalcWindowRect(&caption);
    RepaintCaption();
    ResizeAnimated(width, caption.bottom - caption.top);
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    HWND focus = ::GetFocus();
    // If the focus is still in the group, it goes to the parent so that keys do not end up in a
    // rolled-up window.
    if (focus != nullptr && (focus == m_hWnd || ::IsChild(m_hWnd, focus)) && GetParent() != nullptr)
        GetParent()->SetFocus();
}

void WGroup::OpenGroup()
{
    if (m_hWnd == nullptr && !CreateGroupWindow())
        return;
    if (m_pManager != nullptr && m_bDocked)
    {
        // The open docked group of the same column makes room first. If its page refuses, this
        // group does not open.
        WGroup* other = m_pManager->LastOpenDockedGroup(m_nColumn);
        if (other != nullptr && other != this)
        {
            if (PageRefusesClose(other->CurrentPage()))
                return;
            other->RollUp();
        }
        // A group that is not yet the last of its column is taken out and added again before the
        // column is stacked.
        if (m_pManager->LastGroup(m_nColumn) != this)
        {
            m_pManager->RemoveGroup(this);
            m_pManager->AddGroup(this);
            m_pManager->StackColumn(this);
        }
    }
    WRollup* page = CurrentPage();
    if (page == nullptr)
        return;
    // A page with template id 0 has no window of its own: its command is sent to m_pCommandTarget
    // instead. Others are shown with the tab position they last had.
    if (page->m_nTemplateId != 0)
        ShowPage(page, static_cast<int>(page->m_TabState.GetSize() > 1 ? page->m_TabState[1] : 0), TRUE);
    else if (m_pCommandTarget != nullptr)
        m_pCommandTarget->SendMessage(WM_COMMAND, static_cast<WPARAM>(page->m_nCommandId));
}

void WGroup::Dock()
{
    if (m_pManager == nullptr || m_hWnd == nullptr)
        return;
    WGroup* other = m_pManager->LastOpenDockedGroup(m_nColumn);
    // Checking for this group itself matters: docking an open group must not roll it up.
    if (other != nullptr && other != this && !other->m_bRolledUp)
        other->RollUp();
    m_bDocked = TRUE;
    m_pManager->RemoveGroup(this);
    m_pManager->AddGroup(this);
    m_pManager->StackColumn(this);
}

void WGroup::NewGroupFromCurrentPage()
{
    WRollup* page = CurrentPage();
    if (page == nullptr)
    {
        ReportAssertion("wgroup", 1571);
        return;
    }
    WGroup* group = new WGroup(m_pManager, m_pParentWnd, nullptr, m_nColumn, m_bDocked);
    group->m_pCommandTarget = m_pCommandTarget;
    // The archive brings this -1 back unchanged because the group number is read with its sign.
    group->m_nGroupNumber = -1;
    if (m_pManager != nullptr)
        m_pManager->AddGroup(group);
    RECT window;
    GetWindowRect(&window);
    const int offset = CaptionHeight();
    POINT place = {window.left + offset, window.top + offset};
    // In the right column the new group is shifted to the left instead: with the window at 500 and
    // a caption height of 20 it goes to 480, not 520.
    if (m_bDocked && m_nColumn == GROUP_COLUMN_RIGHT)
        place.x = window.left - offset;
    // The page must leave this group before the new one takes it: removing it destroys the child
    // window here, and AddPageObject then sets its new parent.
    RemovePageObject(page);
    group->AddPageObject(page);
    group->m_pCurPage = page;
    // This group comes first and shows its next page, if any. The new group opens last, so it is
    // the one left open when both are docked.
    OpenGroup();
    if (group->CreateGroupWindow(&place))
        group->OpenGroup();
}

void WGroup::CloseGroup()
{
    if (m_hWnd == nullptr)
        return;
    // All pages are asked before the first is closed, so one refusal leaves the whole group
    // untouched.
    for (int i = 0; i < m_Pages.GetSize(); i++)
        if (PageRefusesClose(m_Pages[i]))
            return;
    for (int i = 0; i < m_Pages.GetSize(); i++)
    {
        WRollup* page = m_Pages[i];
        // Undoes what ShowPage set: a persistent page is hidden while the group is open, but its
        // window has to go with the group's.
        if (page->m_bPersistent)
            page->m_bDestroyOnClose = TRUE;
        ClosePageWindow(page);
    }
    RevokeTarget();
    // Measured while the window still exists. The saved place is what CreateGroupWindow and
    // Serialize use later.
    m_rectSaved = WindowRectInParent();
    WDialog::PixelsToDialogUnits(&m_rectSaved);
    m_bOpen = FALSE;
    m_bRolledUp = TRUE;
    Default();
    DestroyWindow();
    // The closed group leaves a gap in its column, so the column is stacked again if its last
    // group has a window.
    if (m_bDocked && m_pManager != nullptr)
        if (WGroup* other = m_pManager->LastGroup(m_nColumn); other != nullptr && other->m_hWnd != nullptr)
            m_pManager->StackColumn(other);
}

BOOL WGroup::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A message from a control is left to the base; the ids below count just for menu commands and
    // for commands sent by code.
    if (lParam != 0)
        return WDialog::OnCommand(wParam, lParam);
    const UINT id = LOWORD(wParam);
    switch (id)
    {
    case ID_GROUP_CLOSE_ALL:
        if (m_pManager != nullptr)
            m_pManager->CloseAll(TRUE, FALSE);
        return TRUE;
    case ID_GROUP_DOCK_ALL:
        if (m_pManager != nullptr)
            m_pManager->DockAll(FALSE);
        return TRUE;
    case ID_GROUP_CLOSE: {
        // The handle is copied because m_hWnd no longer names the window once it is destroyed.
        const HWND hWnd = m_hWnd;
        SendMessage(WM_CLOSE);
        // Only a group that did close records the state to come back in.
        if (!::IsWindow(hWnd))
        {
            // After CloseGroup has left m_bOpen FALSE and m_bRolledUp TRUE, the swap makes them
            // TRUE and FALSE.
            m_bOpen = !m_bOpen;
            m_bRolledUp = !m_bRolledUp;
        }
        return TRUE;
    }
    case ID_GROUP_OPEN:
        OpenGroup();
        return TRUE;
    case ID_GROUP_ROLLUP:
        RollUp();
        return TRUE;
    case ID_GROUP_DOCK:
        Dock();
        return TRUE;
    case ID_GROUP_PIN:
    case ID_GROUP_UNPIN:
        // Both commands share the line: the id itself gives the new state.
        m_bPinned = id == ID_GROUP_PIN;
        RepaintCaption();
        return TRUE;
    case ID_GROUP_SHOW_TREE:
    case ID_GROUP_HIDE_TREE:
        m_bShowTree = id == ID_GROUP_SHOW_TREE;
        // The layout is redone just for a page that is on show; otherwise the flag waits for the
        // next LayoutPage, which would also unroll the group.
        if (WRollup* page = CurrentPage(); page != nullptr && page->IsOpen() && !m_bRolledUp)
            LayoutPage(page);
        return TRUE;
    case ID_GROUP_HELP:
        if (WRollup* page = CurrentPage(); page != nullptr && page->IsOpen())
        {
            CWinApp* app = AfxGetApp();
            // A page without a help id of its own falls back on its template id.
            const DWORD topic = page->m_nIDHelp != 0 ? page->m_nIDHelp : static_cast<DWORD>(page->m_nTemplateId);
            HelpShowContext(app != nullptr ? app->m_pszHelpFilePath : nullptr, page->m_hWnd, topic);
        }
        return TRUE;
    case ID_GROUP_NEW_FROM_PAGE:
        NewGroupFromCurrentPage();
        return TRUE;
    default:
        break;
    }
    // A page's command from the page list makes it current.
    for (int i = 0; i < m_Pages.GetSize(); i++)
    {
        WRollup* page = m_Pages[i];
        // Id 0 means no command and never matches. The group's own ids are handled by the switch
        // first, and of two pages with the same id the first wins.
        if (page->m_nCommandId != 0 && static_cast<UINT>(page->m_nCommandId) == id)
        {
            // The old page's window is closed before the new page becomes current; choosing the
            // current page again keeps its window.
            if (page != m_pCurPage)
                ClosePageWindow(m_pCurPage);
            m_pCurPage = page;
            OpenGroup();
            return TRUE;
        }
    }
    return WDialog::OnCommand(wParam, lParam);
}

void WGroup::AppendPageList(HMENU menu, UINT position)
{
    if (m_Pages.GetSize() < 2)
        return;
    WRollup* current = CurrentPage();
    for (int i = 0; i < m_Pages.GetSize(); i++)
    {
        WRollup* page = m_Pages[i];
        // The command id ties the entry to its page: OnCommand looks the page up by it. The index
        // is added to the position so that the entries keep the order of the pages.
        const UINT flags = MF_BYPOSITION | MF_STRING | (page == current ? MF_CHECKED : MF_UNCHECKED);
        ::InsertMenuA(menu, position + static_cast<UINT>(i), flags, static_cast<UINT_PTR>(page->m_nCommandId),
                      page->GetTitle());
    }
}

// The caption's page menu: the pages alone, at the group's top-left corner; its commands go where a page
// without a window sends its command.
void WGroup::ShowPageMenu()
{
    if (m_Pages.GetSize() < 2)
        return;
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    AppendPageList(menu, 0);
    RECT window;
    GetWindowRect(&window);
    // Without a command target the choice goes to the group's parent, and without a parent to the
    // group itself.
    CWnd* owner = m_pCommandTarget != nullptr ? m_pCommandTarget : GetParent();
    ::TrackPopupMenu(menu, TPM_LEFTBUTTON, window.left, window.top, 0, owner != nullptr ? owner->m_hWnd : m_hWnd,
                     nullptr);
}

void WGroup::ShowContextMenu(POINT screenPoint)
{
    HMENU bar =
        ::LoadMenuA(AfxFindResourceHandle(MAKEINTRESOURCEA(IDR_GROUP_MENU), RT_MENU), MAKEINTRESOURCEA(IDR_GROUP_MENU));
    if (bar == nullptr)
        return;
    // The popup belongs to the loaded menu, so destroying bar at the end frees both.
    HMENU menu = ::GetSubMenu(bar, 0);
    if (m_bDocked)
        ::DeleteMenu(menu, ID_GROUP_DOCK, MF_BYCOMMAND);
    ::DeleteMenu(menu, m_bPinned ? ID_GROUP_PIN : ID_GROUP_UNPIN, MF_BYCOMMAND);
    ::DeleteMenu(menu, m_bRolledUp ? ID_GROUP_ROLLUP : ID_GROUP_OPEN, MF_BYCOMMAND);
    // The menu lists the pages when the group is rolled up or its tree is hidden; a visible tree
    // shows them already, and a single page needs no list. Deleting by position renumbers the
    // entries after it, so the order of these calls matters.
    if (m_Pages.GetSize() <= 1)
    {
        ::DeleteMenu(menu, 0, MF_BYPOSITION);
        for (UINT id : {ID_GROUP_SHOW_TREE, ID_GROUP_HIDE_TREE, ID_GROUP_NEW_FROM_PAGE})
            ::DeleteMenu(menu, id, MF_BYCOMMAND);
        ::DeleteMenu(menu, 0, MF_BYPOSITION);
    }
    else if (m_bRolledUp)
    {
        ::DeleteMenu(menu, 0, MF_BYPOSITION);
        for (UINT id : {ID_GROUP_SHOW_TREE, ID_GROUP_HIDE_TREE, ID_GROUP_NEW_FROM_PAGE})
            ::DeleteMenu(menu, id, MF_BYCOMMAND);
        AppendPageList(menu, 0);
    }
    else if (m_bShowTree)
    {
        ::DeleteMenu(menu, 0, MF_BYPOSITION);
        ::DeleteMenu(menu, ID_GROUP_SHOW_TREE, MF_BYCOMMAND);
    }
    else
    {
        ::DeleteMenu(menu, ID_GROUP_HIDE_TREE, MF_BYCOMMAND);
        AppendPageList(menu, 0);
    }
    // The page gets the menu after the group's own changes. FromHandle gives a temporary object
    // that the page must not keep.
    if (WRollup* page = CurrentPage())
        page->PrepareMenu(CMenu::FromHandle(menu));
    ::TrackPopupMenu(menu, TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, 0, m_hWnd, nullptr);
    ::DestroyMenu(bar);
}

void WGroup::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // A group without a window keeps the place it recorded when it was closed or loaded.
        if (m_hWnd != nullptr)
        {
            m_rectSaved = WindowRectInParent();
            WDialog::PixelsToDialogUnits(&m_rectSaved);
        }
        ar << m_strTitle;
        // The order is the archive's format: these 11 words, the rectangle, the current page's id,
        // the count and the pages must be read back in the same sequence.
        const int words[] = {m_nReserved1, m_nGroupNumber, m_bOpen,   m_nReserved2, m_bRolledUp, m_nReserved3,
                             m_bDocked,    m_bShowTree,    m_bPinned, m_nColumn,    m_bOwnsPages};
        for (int word : words)
            StoreWord(ar, word);
        for (LONG value : {m_rectSaved.left, m_rectSaved.top, m_rectSaved.right, m_rectSaved.bottom})
            StoreWord(ar, static_cast<int>(value));
        // A group without pages has no current page: id 0.
        WRollup* current = CurrentPage();
        StoreWord(ar, current != nullptr ? current->m_nId : 0);
        ar.WriteCount(static_cast<DWORD>(m_Pages.GetSize()));
        for (int i = 0; i < m_Pages.GetSize(); i++)
            ar << static_cast<const CObject*>(m_Pages[i]);
        return;
    }
    ar >> m_strTitle;
    m_nReserved1 = LoadUnsigned(ar);
    // Read with its sign: -1 is stored as 65535 and would come back as that if read unsigned.
    m_nGroupNumber = LoadSigned(ar);
    m_bOpen = LoadUnsigned(ar);
    m_nReserved2 = LoadUnsigned(ar);
    m_bRolledUp = LoadUnsigned(ar);
    m_nReserved3 = LoadUnsigned(ar);
    m_bDocked = LoadUnsigned(ar);
    m_bShowTree = LoadUnsigned(ar);
    m_bPinned = LoadUnsigned(ar);
    m_nColumn = LoadUnsigned(ar);
    m_bOwnsPages = LoadUnsigned(ar);
    LoadRect(ar, &m_rectSaved);
    const int currentId = LoadUnsigned(ar);
    const DWORD count = ar.ReadCount();
    // Only pages: a null element or an object of another class is a damaged archive.
    for (DWORD i = 0; i < count; i++)
    {
        CObject* object = ar.ReadObject(RUNTIME_CLASS(WRollup));
        WRollup* page = DYNAMIC_DOWNCAST(WRollup, object);
        // An archive can return the same object twice. Refusing the second keeps a page from being
        // listed and later released twice.
        if (page == nullptr || HoldsPage(page))
            AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
        page->m_pParentWnd = this;
        m_Pages.Add(page);
    }
    // The lookup has to wait until the pages are loaded. If the id is 0 or unknown, CurrentPage
    // picks the first page.
    m_pCurPage = currentId != 0 ? FindPage(currentId) : nullptr;
}
