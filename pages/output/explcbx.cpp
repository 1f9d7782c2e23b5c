// The folder combo: its entries (the chain from the desktop down to the selected folder), the walk of a
// stored chain, its drawing and the up button.
#include "pages/output/explcbx.h"

#include "core/outputname.h"
#include "core/qvxscan.h"
#include "foundation/rdlutils.h"
#include "pages/controls/pushbtn.h"
#include "pages/output/explorelist.h"
#include "pages/output/shellitems.h"

namespace
{
constexpr int kEntryHeight = 18;
constexpr int kIconSize = 16;
constexpr int kIndentPerLevel = 8;
constexpr int kDropDownRows = 9;   // the drop-down is this many times the placeholder's height
constexpr int kUpButtonGap = 31;   // the combo gives up this much width when it has the up button
constexpr int kUpButtonWidth = 24;

// The element of the default folder's chain that names its drive (see SplitFolderChain).
constexpr int kDriveElement = 2;

// Gives back what one entry holds: its reference on the parent folder and both of its item lists.
// The desktop entry has no parent to release.
void ReleaseFolderItem(ExploreFolderItem* item)
{
    if (!item)
        return;
    if (item->pParent)
        item->pParent->Release();
    ShellFree(item->pidlRelative);
    ShellFree(item->pidlAbsolute);
    delete item;
}

// The entry owns both icons as well as its folder item, so the pointer must not be used by
// anything after this call.
void ReleaseItemData(ExploreItemData* data)
{
    if (!data)
        return;
    if (data->hIcon)
        DestroyIcon(data->hIcon);
    if (data->hOpenIcon)
        DestroyIcon(data->hOpenIcon);
    ReleaseFolderItem(data->pItem);
    delete data;
}

// The display name of a special folder, as the desktop folder gives it.
BOOL SpecialFolderName(int csidl, CString& name)
{
    IShellFolder* desktop = nullptr;
    if (FAILED(SHGetDesktopFolder(&desktop)))
        return FALSE;
    LPITEMIDLIST pidl = nullptr;
    char buffer[MAX_PATH] = "";
    BOOL found = SUCCEEDED(SHGetSpecialFolderLocation(nullptr, csidl, &pidl)) &&
                 GetShellDisplayName(desktop, pidl, SHGDN_NORMAL, buffer);
    ShellFree(pidl);
    desktop->Release();
    if (found)
        name = buffer;
    return found;
}
} // namespace

IMPLEMENT_DYNCREATE(CExploreCombo, CComboBox)

BEGIN_MESSAGE_MAP(CExploreCombo, CComboBox)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_KEYDOWN()
    ON_CONTROL_REFLECT(CBN_SELCHANGE, OnSelChange)
    ON_CONTROL_REFLECT(CBN_DROPDOWN, OnDropDown)
    ON_CONTROL_REFLECT(CBN_CLOSEUP, OnCloseUp)
    ON_MESSAGE(WM_PUSHBUTTONSTATE, OnUpButton)
END_MESSAGE_MAP()

CExploreCombo::CExploreCombo() : m_pCurrentPath(std::make_unique<CStringList>()) {}

// Only the pointer to the restore path is kept. The owner's list must therefore outlive the
// window's creation and later calls of NavigateToPath.
CExploreCombo::CExploreCombo(const CStringList* pRestorePath, int flags)
    : m_pCurrentPath(std::make_unique<CStringList>()), m_pRestorePath(pRestorePath), m_nFlags(flags)
{
}

CExploreCombo::~CExploreCombo()
{
    // Destroying the window here, while the object is still a CExploreCombo, lets OnDestroy free
    // the entries. DeleteAllEntries below then finds no window and returns at once.
    if (GetSafeHwnd())
        DestroyWindow();
    DeleteAllEntries();
    // An owner may delete the combo before the list; the list then works without it.
    if (m_pList && m_pList->m_pCombo == this)
        m_pList->m_pCombo = nullptr;
}

// Returns FALSE when there is no combo, TRUE when everything asked for exists, and -1 when the
// combo was made but its up button was not.
int CExploreCombo::CreateInDialog(CWnd* pDialog)
{
    CWnd* place = pDialog ? pDialog->GetDlgItem(IDC_EXPLORE_COMBO_PLACE) : nullptr;
    if (!place)
        return FALSE;
    place->EnableWindow(FALSE);
    place->ShowWindow(SW_HIDE);
    CRect placeRect;
    place->GetWindowRect(&placeRect);
    pDialog->ScreenToClient(&placeRect);

    CRect rect = placeRect;
    // The height given to a drop-down combo includes its list: a placeholder 20 pixels high gives
    // a rectangle of 180.
    rect.bottom = rect.top + kDropDownRows * placeRect.Height();
    const bool withButton = (m_nFlags & EXPLORE_COMBO_UPBUTTON) != 0;
    // For a placeholder 200 pixels wide the combo gets 169, the button takes the last 24, and 7
    // stay free between them.
    if (withButton)
        rect.right -= kUpButtonGap;
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS |
                        CBS_DROPDOWNLIST;
    // Creation runs OnCreate, which fills the list and walks the starting path, so m_pList must be
    // set before this call; WalkChain gives up without it.
    if (!Create(style, rect, pDialog, IDC_EXPLORE_COMBO))
        return FALSE;
    // The combo takes the placeholder's place in the tab order.
    ::SetWindowPos(m_hWnd, place->m_hWnd, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (!withButton)
        return TRUE;

    CRect edit;
    // The button's height comes from the real window, since a closed combo's window rectangle
    // leaves out the drop-down part that rect includes.
    GetWindowRect(&edit);
    pDialog->ScreenToClient(&edit);
    CRect button(placeRect.right - kUpButtonWidth, edit.top, placeRect.right, edit.bottom);
    m_pUpButton = std::make_unique<CPushButton>(this, IDB_EXPLORE_UP);
    if (!m_pUpButton->Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, button, pDialog, IDC_EXPLORE_UP))
    {
        m_pUpButton.reset();
        return -1;
    }
    ::SetWindowPos(m_pUpButton->m_hWnd, m_hWnd, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

int CExploreCombo::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CComboBox::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The owner's font where it has one, so that the combo matches the page around it.
    CWnd* parent = GetParent();
    HFONT font = parent ? reinterpret_cast<HFONT>(parent->SendMessage(WM_GETFONT)) : nullptr;
    if (!font)
        font = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

    // Returning 0 keeps the window alive with no entries, where -1 would make the creation fail.
    if (!LoadDesktop())
        return 0;
    if (m_pList)
    {
        IShellFolder* desktop = nullptr;
        if (SUCCEEDED(SHGetDesktopFolder(&desktop)))
        {
            if (m_pList->FillFolder(GetSelectedData(), desktop, TRUE) && parent)
                parent->SendMessage(WM_EXPLORE_FOLDEROPENED);
            desktop->Release();
        }
    }
    // The result of either walk is ignored: if the path cannot be followed, the combo stays at the
    // last folder it reached, at worst the desktop.
    if (m_pRestorePath)
        NavigateToPath();
    else
        InitPathFromDefaultFolder();
    return 0;
}

void CExploreCombo::OnDestroy()
{
    // The entries must go before the base class handles the message, while the window can still
    // return their data pointers.
    DeleteAllEntries();
    CComboBox::OnDestroy();
}

ExploreItemData* CExploreCombo::EntryData(int index) const
{
    // Also catches the -1 that GetCurSel returns without a selection, so callers can pass its
    // result straight in and test only for null.
    if (index < 0 || index >= GetCount())
        return nullptr;
    LRESULT data = SendMessage(CB_GETITEMDATA, index);
    if (data == CB_ERR)
        return nullptr;
    return reinterpret_cast<ExploreItemData*>(data);
}

ExploreItemData* CExploreCombo::GetSelectedData() const
{
    return GetSafeHwnd() ? EntryData(GetCurSel()) : nullptr;
}

void CExploreCombo::DeleteEntry(int index)
{
    ReleaseItemData(EntryData(index));
    // Cleared before the string is deleted, so that a draw request arriving in between finds null,
    // which DrawItem skips, and not freed data.
    SetItemDataPtr(index, nullptr);
    DeleteString(index);
}

void CExploreCombo::DeleteAllEntries()
{
    if (!GetSafeHwnd())
        return;
    // Runs from the end so that a deletion does not shift the entries still to be visited.
    for (int index = GetCount() - 1; index >= 0; --index)
        DeleteEntry(index);
    // The current path stays: the owner may still read it after the window has gone.
    m_nPrevSel = -1;
}

void CExploreCombo::SyncCurrentPath()
{
    m_pCurrentPath->RemoveAll();
    if (!GetSafeHwnd())
        return;
    // Without a selection this is -1, the loop does not run and the path stays empty. With entry 2
    // selected the path holds the texts of entries 0, 1 and 2.
    const int last = GetCurSel();
    for (int index = 0; index <= last; ++index)
    {
        CString text;
        GetLBText(index, text);
        m_pCurrentPath->AddTail(text);
    }
}

BOOL CExploreCombo::LoadDesktop()
{
    DeleteAllEntries();
    if (!AddRootItem())
        return FALSE;
    SetCurSel(0);
    m_nPrevSel = 0;
    SyncCurrentPath();
    return TRUE;
}

BOOL CExploreCombo::AddRootItem()
{
    IShellFolder* desktop = nullptr;
    if (FAILED(SHGetDesktopFolder(&desktop)))
        return FALSE;
    LPITEMIDLIST pidl = nullptr;
    BOOL added = FALSE;
    if (SUCCEEDED(SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, &pidl)))
    {
        // In and out value: it names the attributes to ask for, and the call leaves set only those
        // the item has.
        ULONG attributes = SFGAO_FOLDER;
        LPCITEMIDLIST items[] = {pidl};
        char name[MAX_PATH];
        if (SUCCEEDED(desktop->GetAttributesOf(1, items, &attributes)) && (attributes & SFGAO_FOLDER) &&
            GetShellDisplayName(desktop, pidl, SHGDN_NORMAL, name))
        {
            // The null parent marks the desktop entry, which BindFolder tests for. Two separate
            // copies are made because ReleaseFolderItem frees both lists.
            auto* item = new ExploreFolderItem{nullptr, PidlCopy(pidl), PidlCopy(pidl)};
            auto* data = new ExploreItemData{name, GetShellIcon(pidl, SHGFI_SMALLICON),
                                             GetShellIcon(pidl, SHGFI_SMALLICON | SHGFI_OPENICON), 0, item};
            int index = AddString(name);
            if (index >= 0 && SetItemDataPtr(index, data) != CB_ERR)
                added = TRUE;
            else
            {
                if (index >= 0)
                    DeleteString(index);
                // Until SetItemDataPtr succeeds the combo does not know the data, so it has to be
                // freed here.
                ReleaseItemData(data);
            }
        }
        ShellFree(pidl);
    }
    desktop->Release();
    return added;
}

// Adds a folder below the selected entry and selects it. The selected entry is the parent, so
// pidlRelative must name a child of that folder and pFolder must be the folder it is relative to.
BOOL CExploreCombo::InsertChildItem(IShellFolder* pFolder, LPCITEMIDLIST pidlRelative)
{
    const int selected = GetCurSel();
    ExploreItemData* parent = EntryData(selected);
    if (!pFolder || !pidlRelative || !parent)
        return FALSE;
    ULONG attributes = SFGAO_FOLDER;
    LPCITEMIDLIST items[] = {pidlRelative};
    char name[MAX_PATH];
    if (FAILED(pFolder->GetAttributesOf(1, items, &attributes)) || !(attributes & SFGAO_FOLDER) ||
        !GetShellDisplayName(pFolder, pidlRelative, SHGDN_NORMAL, name))
        return FALSE;
    LPITEMIDLIST absolute = GetAbsolutePidl(pFolder, pidlRelative);
    // Without an absolute list from the folder itself, one is built by appending the relative list
    // to the parent entry's absolute one.
    if (!absolute)
        absolute = PidlConcat(parent->pItem->pidlAbsolute, pidlRelative);
    if (!absolute)
        return FALSE;

    // The entry keeps its own reference, given back by ReleaseFolderItem. It is taken after the
    // last early return, so each later failure path needs only ReleaseItemData. The reference and
    // the copied list matter because WalkChain passes pointers held by a list item, and the list
    // is refilled below.
    pFolder->AddRef();
    auto* item = new ExploreFolderItem{pFolder, PidlCopy(pidlRelative), absolute};
    auto* data = new ExploreItemData{name, GetShellIcon(absolute, SHGFI_SMALLICON),
                                     GetShellIcon(absolute, SHGFI_SMALLICON | SHGFI_OPENICON), parent->level + 1, item};
    // SelectionChanged trims the chain behind the selection, so this position is normally the end
    // of the combo.
    const int index = InsertString(selected + 1, name);
    if (index < 0 || SetItemDataPtr(index, data) == CB_ERR)
    {
        if (index >= 0)
            DeleteString(index);
        ReleaseItemData(data);
        return FALSE;
    }
    SetCurSel(index);
    // SetCurSel sends no CBN_SELCHANGE, so the list and the current path have to be updated by a
    // direct call.
    SelectionChanged();
    return TRUE;
}

// Returns a folder reference that the caller must release, or null. The desktop entry has no
// parent to bind from, so the desktop folder itself is fetched.
IShellFolder* CExploreCombo::BindFolder(const ExploreItemData* data) const
{
    if (!data || !data->pItem)
        return nullptr;
    IShellFolder* folder = nullptr;
    if (!data->pItem->pParent)
        return SUCCEEDED(SHGetDesktopFolder(&folder)) ? folder : nullptr;
    if (FAILED(data->pItem->pParent->BindToObject(data->pItem->pidlRelative, nullptr, IID_IShellFolder,
                                                   reinterpret_cast<void**>(&folder))))
        return nullptr;
    return folder;
}

// The common path for every change of folder, by mouse, key, up button or walk: trims the chain,
// refills the list, then records the path. Calling it with an unchanged selection simply rereads
// the folder, which is how the refresh methods work.
void CExploreCombo::SelectionChanged()
{
    const int selected = GetCurSel();
    ExploreItemData* target = EntryData(selected);
    if (!target)
        return;
    // The entries form one chain, so everything below the new selection goes.
    for (int index = GetCount() - 1; index > selected; --index)
    {
        ExploreItemData* data = EntryData(index);
        // With levels 0, 1, 2, 3 and entry 1 selected, entries 3 and 2 are deleted and the loop
        // ends. An entry at the target's level or above stops it early.
        if (data && data->level <= target->level)
            break;
        DeleteEntry(index);
    }
    // The new deepest entry is drawn with the open icon, so it needs repainting even if its text
    // is unchanged.
    Invalidate();
    if (m_pList)
    {
        if (IShellFolder* folder = BindFolder(target))
        {
            m_pList->FillFolder(target, folder, FALSE);
            folder->Release();
        }
    }
    // Comes after the trimming and takes the names up to the selection, so the stored path ends at
    // the folder now shown.
    SyncCurrentPath();
    m_nPrevSel = GetCurSel();
}

void CExploreCombo::OnSelChange()
{
    SelectionChanged();
}

void CExploreCombo::RefreshList()
{
    SelectionChanged();
}

void CExploreCombo::Refresh()
{
    CWaitCursor wait;
    SelectionChanged();
}

void CExploreCombo::GoUpOneLevel()
{
    const int selected = GetCurSel();
    // Covers both the desktop, which has nothing above it, and an empty selection.
    if (selected <= 0)
        return;
    SetCurSel(selected - 1);
    SelectionChanged();
}

BOOL CExploreCombo::NavigateToPath()
{
    return m_pRestorePath ? WalkChain(*m_pRestorePath, -1) : FALSE;
}

// Follows a chain of display names. The first must match a combo entry exactly; each later one is
// looked up without regard to case in the list, which InsertChildItem has just refilled with the
// contents of the previous folder. A name that is not found ends the walk with FALSE and leaves
// the combo at the last folder matched.
BOOL CExploreCombo::WalkChain(const CStringList& names, int driveElement)
{
    if (!m_pList || names.IsEmpty())
        return FALSE;
    POSITION pos = names.GetHeadPosition();
    const CString& first = names.GetNext(pos);
    int root = -1;
    for (int index = 0; index < GetCount() && root < 0; ++index)
    {
        CString text;
        GetLBText(index, text);
        if (text == first)
            root = index;
    }
    if (root < 0)
        return FALSE;
    SetCurSel(root);
    // Trims the combo to the starting entry and makes the list show its contents, where the second
    // name is searched.
    SelectionChanged();
    // Counting starts at 1 because the first name is already used, so a driveElement of -1 matches
    // no element and every name is compared as plain text.
    for (int element = 1; pos; ++element)
    {
        const CString& name = names.GetNext(pos);
        int found = -1;
        for (int item = 0; item < m_pList->GetItemCount() && found < 0; ++item)
        {
            CString text = m_pList->GetItemText(item, 0);
            bool match = element == driveElement ? EntryNamesDrive(text, name) != 0 : text.CompareNoCase(name) == 0;
            if (match)
                found = item;
        }
        ExploreListItem* item = found >= 0 ? m_pList->GetListItem(found) : nullptr;
        if (!item || !InsertChildItem(item->pParent, item->pidl))
            return FALSE;
    }
    return TRUE;
}

BOOL CExploreCombo::InitPathFromDefaultFolder()
{
    CScanController* controller = CScanController::Get();
    if (!controller)
        return FALSE;
    CString folder;
    controller->GetDefaultFolder(folder);
    return NavigateToFolder(folder);
}

BOOL CExploreCombo::NavigateToFolder(const CString& folder)
{
    auto chain = std::make_unique<CStringList>();
    if (!SplitFolderChain(folder, *chain))
        return FALSE;
    CString directory = folder;
    AppendBackslash(directory);
    const DWORD attributes = GetFileAttributesA(directory);
    // Checked before anything is changed, so a missing, non-directory or read-only folder leaves
    // the combo's selection and restore path as they were.
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY) ||
        (attributes & FILE_ATTRIBUTE_READONLY))
        return FALSE;
    CString drives;
    CString desktop;
    if (!SpecialFolderName(CSIDL_DRIVES, drives) || !SpecialFolderName(CSIDL_DESKTOP, desktop))
        return FALSE;
    // Adding the desktop last puts it in front: a chain starting with the drive becomes desktop,
    // drives folder, drive, which places the drive at index 2, the value of kDriveElement.
    chain->AddHead(drives);
    chain->AddHead(desktop);
    // The chain built here is the combo's own; a stored chain given to the constructor is the owner's.
    m_pOwnRestorePath = std::move(chain);
    m_pRestorePath = m_pOwnRestorePath.get();
    if (WalkChain(*m_pOwnRestorePath, kDriveElement))
        return TRUE;
    // The pointer is cleared before the list it refers to is freed, so that NavigateToPath cannot
    // follow it afterwards.
    m_pRestorePath = nullptr;
    m_pOwnRestorePath.reset();
    return FALSE;
}

// On success the path is an existing directory ending in a backslash, ready for a file name; on
// failure it is empty.
BOOL CExploreCombo::GetSelectedPath(CString& path)
{
    path.Empty();
    ExploreItemData* data = GetSelectedData();
    if (!data || !data->pItem)
        return FALSE;
    char buffer[MAX_PATH] = "";
    BOOL named = FALSE;
    // The desktop entry stands for the root of the shell's tree, so its directory on disk is asked
    // for by its own identifier.
    if (data->level == 0)
        named = SHGetSpecialFolderPathA(m_hWnd, buffer, CSIDL_DESKTOPDIRECTORY, FALSE);
    else
        named = SHGetPathFromIDListA(data->pItem->pidlAbsolute, buffer);
    if (!named || buffer[0] == '\0')
        return FALSE;
    // Virtual folders (My Computer, the control panel) have no directory to write into.
    const DWORD attributes = GetFileAttributesA(buffer);
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return FALSE;
    path = buffer;
    AppendBackslash(path);
    return TRUE;
}

// Works like GetSelectedPath but treats the desktop entry as no folder, giving FALSE and an empty
// path.
BOOL CExploreCombo::GetItemFolder(CString& path)
{
    ExploreItemData* data = GetSelectedData();
    if (!data || data->level == 0)
    {
        path.Empty();
        return FALSE;
    }
    return GetSelectedPath(path);
}

void CExploreCombo::OnDropDown()
{
    m_bDroppedDown = 1;
}

void CExploreCombo::OnCloseUp()
{
    m_bDroppedDown = 0;
}

void CExploreCombo::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Both keys are used up here and do not reach the base class.
    if (nChar == VK_F5)
    {
        Refresh();
        return;
    }
    if (nChar == VK_BACK)
    {
        GoUpOneLevel();
        return;
    }
    CComboBox::OnKeyDown(nChar, nRepCnt, nFlags);
}

LRESULT CExploreCombo::OnUpButton(WPARAM wParam, LPARAM)
{
    // WindowProc reads this flag to tell presses passed on by the button from clicks on the combo
    // itself.
    m_bUpPressed = wParam != 0;
    return 0;
}

LRESULT CExploreCombo::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The up button passes its presses on; they must not open the drop-down list.
    if (m_bUpPressed && (message == WM_LBUTTONDOWN || message == WM_MOUSEMOVE || message == WM_LBUTTONUP))
    {
        // One level is climbed per press, on the button going down; the moves and the release are
        // swallowed.
        if (message == WM_LBUTTONDOWN)
            GoUpOneLevel();
        return 0;
    }
    return CComboBox::WindowProc(message, wParam, lParam);
}

void CExploreCombo::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight = kEntryHeight;
}

int CExploreCombo::CompareItem(LPCOMPAREITEMSTRUCT)
{
    // The combo is created without CBS_SORT, so entries stay in the order of the chain and this
    // result does not place them.
    return -1;
}

void CExploreCombo::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const DRAWITEMSTRUCT& draw = *lpDrawItemStruct;
    // The item number is unsigned; the cast turns the value for an empty combo into -1.
    if (static_cast<int>(draw.itemID) < 0)
        return;
    auto* data = reinterpret_cast<ExploreItemData*>(draw.itemData);
    if (!data)
        return;
    HDC dc = draw.hDC;
    const RECT& item = draw.rcItem;
    const bool inList = m_bDroppedDown && !(draw.itemState & ODS_COMBOBOXEDIT);
    // Only rows of the open list are indented; the closed part shows its entry flush left. A level
    // 2 row in the list has its icon at 2 + 16 = 18 and its text box at 36.
    const int iconLeft = item.left + 2 + (inList ? kIndentPerLevel * data->level : 0);
    const int iconTop = item.top + (item.bottom - item.top - kIconSize) / 2;

    SIZE extent{};
    GetTextExtentPoint32A(dc, data->name, data->name.GetLength(), &extent);
    // The box is 4 pixels wider than the text, which is drawn 2 pixels in, leaving an equal margin
    // on both sides.
    RECT text{iconLeft + kIconSize + 2, item.top, iconLeft + kIconSize + 2 + extent.cx + 4, item.bottom};
    if (text.right > item.right)
        text.right = item.right;
    if (draw.itemAction == ODA_FOCUS)
    {
        // DrawFocusRect inverts pixels, so the same call shows the frame when focus arrives and
        // removes it when focus leaves. Nothing else may be repainted here.
        DrawFocusRect(dc, &text);
        return;
    }
    FillRect(dc, &item, GetSysColorBrush(COLOR_WINDOW));
    const bool selected = (draw.itemState & ODS_SELECTED) != 0;
    COLORREF oldText = SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    COLORREF oldBack = SetBkColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    ExtTextOutA(dc, text.left + 2, text.top + (text.bottom - text.top - extent.cy) / 2, ETO_CLIPPED | ETO_OPAQUE,
                &text, data->name, data->name.GetLength(), nullptr);
    // The device context belongs to the caller, so its colours are put back.
    SetTextColor(dc, oldText);
    SetBkColor(dc, oldBack);
    // The deepest entry is the folder the list shows: it alone is drawn open.
    const bool deepest = static_cast<int>(draw.itemID) == GetCount() - 1;
    HICON icon = deepest && data->hOpenIcon ? data->hOpenIcon : data->hIcon;
    if (icon)
        DrawIconEx(dc, iconLeft, iconTop, icon, kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
    // Left out for a pure selection change, since focus changes come as ODA_FOCUS and a second
    // inverted frame would erase the first.
    if ((draw.itemState & ODS_FOCUS) && draw.itemAction != ODA_SELECT)
        DrawFocusRect(dc, &text);
}
