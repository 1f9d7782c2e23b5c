// WRollupManager: the two columns, stacking, names, pages and the archive of the arrangement.
#include "uilib/groups/wrollupm.h"

#include "foundation/rdlutils.h"
#include "resource.h"
#include "uilib/groups/wgroup.h"
#include "uilib/groups/rollupio.h"

#include <vector>

// Keeps a frame's groups in a left and a right list and works on them by walking those lists, left
// first. List order is the stacking order on screen and the order in the archive. Adding a page
// runs through window creation, stacking of the column, fitting to the screen and showing the
// page. Docking positions come from a dock area held in screen coordinates, which is measured from
// the frame when none has been set. Loading attaches groups to the manager but creates no windows,
// so RestoreGroups has to follow it.
IMPLEMENT_DYNAMIC(WRollupManager, CObject)

namespace
{
constexpr int kMaxDefaultNames = 200;
// The archive is written and read in this order, so swapping the entries would exchange the
// columns of stored arrangements. Serialize also relies on there being exactly two.
const int kColumns[] = {GROUP_COLUMN_LEFT, GROUP_COLUMN_RIGHT};
} // namespace

// The empty dock area makes DockArea measure the frame on first use, and the all-zero override
// counts as not set.
WRollupManager::WRollupManager()
    : m_rectDockArea{0, 0, 0, 0}, m_rectDockOverride{0, 0, 0, 0}, m_nOptionA(0), m_nOptionB(0),
      m_nOpenMode(ROLLUP_OPEN_AS_STORED), m_pFrame(nullptr), m_nUnused1(0), m_nUnused2(0)
{
}

// Each group's window is destroyed before its reference is released, and the shared caption
// resources go last, when no group of this manager is left to paint with them.
WRollupManager::~WRollupManager()
{
    for (int i = 0; i < m_CommandMaps.GetSize(); i++)
        delete m_CommandMaps[i];
    m_CommandMaps.RemoveAll();
    for (int column : kColumns)
    {
        auto& groups = Column(column);
        for (int i = groups.GetSize() - 1; i >= 0; i--)
        {
            WGroup* group = groups[i];
            // Set before the window and the group go, so that the group's teardown finds itself
            // marked as owner of its pages.
            group->m_bOwnsPages = TRUE;
            if (group->m_hWnd != nullptr)
                group->DestroyWindow();
            group->InternalRelease();
        }
        groups.RemoveAll();
    }
    WGroup::FreeSharedResources();
}

BOOL WRollupManager::SetOptions(int valueA, int valueB)
{
    m_nOptionA = valueA;
    m_nOptionB = valueB;
    return TRUE;
}

// Any column value other than the left one files the group on the right. With three groups,
// position 1 inserts before the second, while 3 or -1 appends. A group must not be added twice,
// since the destructor releases every entry.
void WRollupManager::AddGroup(WGroup* group, int position)
{
    if (group == nullptr)
    {
        ReportAssertion("wrollupm", 224);
        return;
    }
    auto& groups = Column(group->m_nColumn == GROUP_COLUMN_LEFT ? GROUP_COLUMN_LEFT : GROUP_COLUMN_RIGHT);
    if (position < 0 || position >= groups.GetSize())
        groups.Add(group);
    else
        groups.InsertAt(position, group);
}

// Searches both columns instead of trusting m_nColumn, so it also finds a group whose column
// number has changed since it was added. The group is neither closed nor released; the caller
// takes it over. The index returned does not tell which column it came from.
int WRollupManager::RemoveGroup(WGroup* group)
{
    for (int column : kColumns)
    {
        auto& groups = Column(column);
        for (int i = 0; i < groups.GetSize(); i++)
            if (groups[i] == group)
            {
                groups.RemoveAt(i);
                return i;
            }
    }
    return -1;
}

WGroup* WRollupManager::FindGroupByTitle(LPCSTR title) const
{
    for (int column : kColumns)
    {
        const auto& groups = Column(column);
        for (int i = 0; i < groups.GetSize(); i++)
            if (groups[i]->m_strTitle == title)
                return groups[i];
    }
    return nullptr;
}

// Numbers freed by closed gaps are used again: with 1 and 3 taken, the result ends in 2.
CString WRollupManager::MakeUniqueGroupName() const
{
    CString base;
    base.LoadString(IDS_GROUP_DEFAULT_NAME);
    for (int number = 1; number <= kMaxDefaultNames; number++)
    {
        CString name;
        name.Format("%s %d", static_cast<LPCSTR>(base), number);
        if (FindGroupByTitle(name) == nullptr)
            return name;
    }
    return CString();
}

WGroup* WRollupManager::LastGroup(int column) const
{
    const auto& groups = Column(column);
    return groups.GetSize() > 0 ? groups[groups.GetSize() - 1] : nullptr;
}

// Searches from the end, so the result is the lowest such group in the stack. It may have no
// window, because only the flags are tested.
WGroup* WRollupManager::LastOpenDockedGroup(int column) const
{
    // Only the low byte selects the column: 0x101 gives 1, the left column.
    const auto& groups = Column((column & 0xFF) == GROUP_COLUMN_LEFT ? GROUP_COLUMN_LEFT : GROUP_COLUMN_RIGHT);
    for (int i = groups.GetSize() - 1; i >= 0; i--)
        if (groups[i]->m_bDocked && !groups[i]->m_bRolledUp)
            return groups[i];
    return nullptr;
}

BOOL WRollupManager::HoldsGroup(const void* address) const
{
    for (int column : kColumns)
    {
        const auto& groups = Column(column);
        for (int i = 0; i < groups.GetSize(); i++)
            if (static_cast<const void*>(groups[i]) == address)
                return TRUE;
    }
    return FALSE;
}

BOOL WRollupManager::HoldsPage(const void* address) const
{
    for (int column : kColumns)
    {
        const auto& groups = Column(column);
        for (int i = 0; i < groups.GetSize(); i++)
            if (groups[i]->HoldsPage(address))
                return TRUE;
    }
    return FALSE;
}

WGroup* WRollupManager::GroupOfPage(const WRollup* page) const
{
    for (int column : kColumns)
    {
        const auto& groups = Column(column);
        for (int i = 0; i < groups.GetSize(); i++)
            if (groups[i]->HoldsPage(page))
                return groups[i];
    }
    return nullptr;
}

// Converts to screen coordinates, which StackColumnNumber needs for placing the windows. Without a
// frame window the values are stored unconverted. Passing an empty rectangle makes DockArea
// measure the frame again at its next call.
void WRollupManager::SetDockArea(int left, int top, int right, int bottom)
{
    RECT area = {left, top, right, bottom};
    if (m_pFrame != nullptr && m_pFrame->m_hWnd != nullptr)
        m_pFrame->ClientToScreen(&area);
    m_rectDockArea = area;
}

RECT WRollupManager::DockArea()
{
    if (::IsRectEmpty(&m_rectDockArea) && m_pFrame != nullptr && m_pFrame->m_hWnd != nullptr)
    {
        // The frame's client area less its control bars.
        RECT free = {0, 0, 0, 0};
        // With reposQuery the call only computes the space left over and moves no control bar.
        m_pFrame->RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposQuery, &free);
        m_pFrame->ClientToScreen(&free);
        m_rectDockArea = free;
    }
    // One nonzero coordinate is enough for the override to win. It is returned unconverted, so it
    // has to be in screen coordinates already.
    const RECT& o = m_rectDockOverride;
    if (o.left != 0 || o.top != 0 || o.right != 0 || o.bottom != 0)
        return m_rectDockOverride;
    return m_rectDockArea;
}

// Sizes the given group if it is rolled up, then restacks its whole column. A group without a
// window changes nothing, not even the other groups' places.
void WRollupManager::StackColumn(WGroup* group)
{
    if (group == nullptr)
    {
        ReportAssertion("wrollupm", 348);
        return;
    }
    if (group->m_hWnd == nullptr)
        return;
    if (group->m_bRolledUp)
    {
        RECT window;
        group->GetWindowRect(&window);
        const SIZE rolled = WGroup::RolledUpSize();
        // An undocked group keeps its own width, as does a docked one while the rolled-up size is
        // still unknown (zero).
        int width = window.right - window.left;
        if (group->m_bDocked && rolled.cx > 0)
            width = rolled.cx;
        // A client area of height 0 grown by CalcWindowRect leaves just the height of the frame
        // and caption.
        RECT caption = {0, 0, width, 0};
        group->CalcWindowRect(&caption);
        group->SetWindowPos(nullptr, 0, 0, width, caption.bottom - caption.top,
                            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    StackColumnNumber(group->m_nColumn == GROUP_COLUMN_LEFT ? GROUP_COLUMN_LEFT : GROUP_COLUMN_RIGHT);
}

// Groups that are undocked or have no window take up no place in the stack.
void WRollupManager::StackColumnNumber(int column)
{
    const RECT area = DockArea();
    auto& groups = Column(column);
    int top = area.top;
    for (int i = 0; i < groups.GetSize(); i++)
    {
        WGroup* group = groups[i];
        if (!group->m_bDocked || group->m_hWnd == nullptr)
            continue;
        RECT window;
        group->GetWindowRect(&window);
        int width = window.right - window.left;
        int height = window.bottom - window.top;
        const SIZE rolled = WGroup::RolledUpSize();
        if (group->m_bRolledUp && rolled.cx > 0)
        {
            width = rolled.cx;
            height = rolled.cy;
        }
        // Right-hand groups are aligned by their right edge: with area.right 1000 and a width of
        // 180, left is 820.
        const int left = column == GROUP_COLUMN_LEFT ? area.left : area.right - width;
        group->SetWindowPos(nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        RECT caption = {0, 0, width, 0};
        group->CalcWindowRect(&caption);
        // Advances by a caption's height even below an open group, so the windows overlap like a
        // cascade. With a top of 100 and a rolled height of 20, the groups start at 100, 120 and
        // 140, whatever their own heights.
        top += rolled.cy > 0 ? rolled.cy : caption.bottom - caption.top;
    }
}

void WRollupManager::DockAll(BOOL rollUp)
{
    for (int column : kColumns)
    {
        auto& groups = Column(column);
        for (int i = 0; i < groups.GetSize(); i++)
        {
            WGroup* group = groups[i];
            group->m_bDocked = TRUE;
            if (rollUp)
                group->m_bRolledUp = TRUE;
            else if (!group->m_bRolledUp && group->m_hWnd != nullptr)
                group->SendMessage(WM_COMMAND, ID_GROUP_ROLLUP);
        }
        StackColumnNumber(column);
    }
}

void WRollupManager::CloseAll(BOOL rollUp, BOOL keepOpenState)
{
    for (int column : kColumns)
    {
        auto& groups = Column(column);
        for (int i = groups.GetSize() - 1; i >= 0; i--)
        {
            WGroup* group = groups[i];
            if (group->m_hWnd == nullptr)
                continue;
            // Read before the commands are sent, because SendMessage returns only after the group
            // has handled them. Putting the value back afterwards lets the archive and
            // RestoreGroups still treat the group as open.
            const BOOL wasOpen = group->m_bOpen;
            if (rollUp && !group->m_bRolledUp)
                group->SendMessage(WM_COMMAND, ID_GROUP_ROLLUP);
            group->SendMessage(WM_COMMAND, ID_GROUP_CLOSE);
            if (keepOpenState)
                group->m_bOpen = wasOpen;
        }
    }
}

// The limits are those of the primary display's full-screen client area. On a width of 1920, a
// window from 1800 to 2000 moves left by 80 to 1720.
void WRollupManager::FitToScreen(WGroup* group, BOOL show)
{
    if (group == nullptr || group->m_hWnd == nullptr)
        return;
    RECT window;
    group->GetWindowRect(&window);
    const int screenWidth = ::GetSystemMetrics(SM_CXFULLSCREEN);
    const int screenHeight = ::GetSystemMetrics(SM_CYFULLSCREEN);
    int left = window.left;
    int top = window.top;
    if (window.right > screenWidth)
        left -= window.right - screenWidth;
    if (window.bottom > screenHeight)
        top -= window.bottom - screenHeight;
    // Clamped last, so a window larger than the screen keeps its top left corner, and with it the
    // caption, in view.
    left = left < 0 ? 0 : left;
    top = top < 0 ? 0 : top;
    UINT flags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    if (show)
        flags |= SWP_SHOWWINDOW;
    group->SetWindowPos(nullptr, left, top, 0, 0, flags);
}

// A non-null result means the page was added, not that it is showing. Null after valid arguments
// means the group's window could not be created, by which time the page has already been handed to
// the group.
WRollup* WRollupManager::AddPage(WGroup* group, WRollup* page, BOOL force, int tabPosition, BOOL show,
                                 const POINT* position)
{
    if (group == nullptr)
    {
        ReportAssertion("wrollupm", 1704);
        return nullptr;
    }
    if (page == nullptr)
    {
        ReportAssertion("wrollupm", 1710);
        return nullptr;
    }
    if (group->m_pManager == nullptr)
        group->m_pManager = this;
    group->AddPageObject(page);
    if (group->m_hWnd == nullptr && !group->CreateGroupWindow(position))
        return nullptr;
    // A group at the end of its column has none stacked below it, so the column is not restacked
    // for it.
    if (LastGroup(group->m_nColumn) != group)
        StackColumn(group);
    FitToScreen(group, TRUE);
    WRollup* current = group->CurrentPage();
    if (page != current && current != nullptr && current->IsOpen())
        current->SendMessage(WM_COMMAND, ID_GROUP_CLOSE);
    if (!force && (group->m_bRolledUp || page == current))
        return page;
    group->ShowPage(page, tabPosition, show);
    return page;
}

// Groups that already have a window are skipped, so a repeated call does not create them again.
void WRollupManager::RestoreGroups()
{
    for (int column : kColumns)
    {
        auto& groups = Column(column);
        for (int i = 0; i < groups.GetSize(); i++)
        {
            WGroup* group = groups[i];
            if (!group->m_bOpen || group->m_hWnd != nullptr)
                continue;
            // Each window is first created rolled up, and OpenGroup then unrolls those stored
            // open. The copy is needed because the next line overwrites the stored state.
            const BOOL rolledUp = group->m_bRolledUp;
            group->m_bRolledUp = TRUE;
            if (group->CreateGroupWindow() && !rolledUp)
                group->OpenGroup();
        }
    }
}

// The layout is the open mode, the two options, then for each column a count and its groups. Both
// branches must keep the same order.
void WRollupManager::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        StoreWord(ar, m_nOpenMode);
        StoreWord(ar, m_nOptionA);
        StoreWord(ar, m_nOptionB);
        for (int column : kColumns)
        {
            const auto& groups = Column(column);
            ar.WriteCount(static_cast<DWORD>(groups.GetSize()));
            for (int i = 0; i < groups.GetSize(); i++)
                ar << static_cast<const CObject*>(groups[i]);
        }
        return;
    }
    const int openMode = LoadUnsigned(ar);
    const int optionA = LoadUnsigned(ar);
    const int optionB = LoadUnsigned(ar);
    // Read in full before anything changes, so a damaged archive leaves the manager as it was.
    std::vector<WGroup*> loaded[2];
    try
    {
        for (int c = 0; c < 2; c++)
        {
            const DWORD count = ar.ReadCount();
            for (DWORD i = 0; i < count; i++)
            {
                CObject* object = ar.ReadObject(RUNTIME_CLASS(WGroup));
                WGroup* group = DYNAMIC_DOWNCAST(WGroup, object);
                // A stored null object also ends here, so the columns never receive a null group
                // from an archive.
                if (group == nullptr)
                    AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
                // An object met twice would have two owners.
                for (const auto& column : loaded)
                    for (WGroup* seen : column)
                    {
                        if (seen == group)
                            AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
                        for (int page = 0; page < group->GetPageCount(); page++)
                            if (seen->HoldsPage(group->m_Pages[page]))
                            {
                                // Leaves the shared page listed only in the earlier group, which
                                // the handler below deletes.
                                group->m_Pages.RemoveAll();
                                AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
                            }
                    }
                loaded[c].push_back(group);
            }
        }
    }
    catch (CException*)
    {
        // These groups are not in any column yet, so nothing else would free them.
        for (const auto& column : loaded)
            for (WGroup* group : column)
                delete group;
        throw;
    }
    m_nOpenMode = openMode;
    m_nOptionA = optionA;
    m_nOptionB = optionB;
    for (int c = 0; c < 2; c++)
    {
        auto& groups = Column(kColumns[c]);
        // Loaded groups are appended, so groups already in the columns stay ahead of them. The
        // frame must be set before loading, because SetFrame does not update groups that exist
        // already.
        for (WGroup* group : loaded[c])
        {
            group->m_pManager = this;
            group->m_pParentWnd = m_pFrame;
            group->m_pCommandTarget = m_pFrame;
            if (group->m_hWnd != nullptr && m_pFrame != nullptr)
                group->SetParent(m_pFrame);
            // Mode 0 marks every loaded group closed, and mode 1 marks it open and pinned. Any
            // other value leaves both flags as they were read.
            if (m_nOpenMode == ROLLUP_OPEN_CLOSED)
                group->m_bOpen = FALSE;
            else if (m_nOpenMode == ROLLUP_OPEN_PINNED)
            {
                group->m_bOpen = TRUE;
                group->m_bPinned = TRUE;
            }
            groups.Add(group);
        }
    }
}
