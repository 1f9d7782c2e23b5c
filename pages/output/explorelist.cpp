// The file list: filling it from a shell folder, the texts and icons it asks for late, and the mouse and
// keys that open folders, report files and show the shell's context menu.
#include "pages/output/explorelist.h"

#include "core/qvxscan.h"
#include "pages/output/shellitems.h"

namespace
{
constexpr int kNameColumnWidth = 125;
constexpr int kLinkOverlay = 2; // the system image list's shortcut arrow
constexpr UINT kFirstMenuCommand = 1;
constexpr UINT kLastMenuCommand = 0x7fff;

// The window style the list's flags ask for, on top of the base style.
DWORD ListStyle(DWORD style, int flags)
{
    style &= ~(WS_HSCROLL | WS_VSCROLL | LVS_TYPEMASK | LVS_NOCOLUMNHEADER | LVS_AUTOARRANGE | LVS_EDITLABELS);
    if (flags & EXPLORE_LIST_HSCROLL)
        style |= WS_HSCROLL;
    if (flags & EXPLORE_LIST_VSCROLL)
        style |= WS_VSCROLL;
    if (flags & EXPLORE_LIST_ICON)
        style |= LVS_ICON;
    else if (flags & EXPLORE_LIST_LIST)
        style |= LVS_LIST;
    else if (flags & EXPLORE_LIST_REPORT)
        style |= LVS_REPORT;
    else if (flags & EXPLORE_LIST_SMALLICON)
        style |= LVS_SMALLICON;
    if (flags & EXPLORE_LIST_NOHEADER)
        style |= LVS_NOCOLUMNHEADER;
    if (flags & EXPLORE_LIST_AUTOARRANGE)
        style |= LVS_AUTOARRANGE;
    if (!(flags & EXPLORE_LIST_NOLABELEDIT))
        style |= LVS_EDITLABELS;
    return style;
}

void ReleaseListItem(ExploreListItem* item)
{
    if (!item)
        return;
    if (item->pParent)
        item->pParent->Release();
    ShellFree(item->pidl);
    delete item;
}

struct SortContext
{
    IShellFolder* folder;
    int column;
};

int CALLBACK CompareListItems(LPARAM first, LPARAM second, LPARAM context)
{
    auto* sort = reinterpret_cast<SortContext*>(context);
    auto* a = reinterpret_cast<ExploreListItem*>(first);
    auto* b = reinterpret_cast<ExploreListItem*>(second);
    if (!a || !b)
        return 0;
    return ShellCompareOrder(sort->folder->CompareIDs(sort->column, a->pidl, b->pidl));
}

// The size of a file, or FALSE when it cannot be opened.
BOOL ReadFileSize(const CString& path, ULONGLONG& bytes)
{
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return FALSE;
    LARGE_INTEGER size{};
    BOOL read = GetFileSizeEx(file, &size);
    CloseHandle(file);
    if (read)
        bytes = static_cast<ULONGLONG>(size.QuadPart);
    return read;
}
} // namespace

IMPLEMENT_DYNCREATE(CExploreList, CListCtrl)

BEGIN_MESSAGE_MAP(CExploreList, CListCtrl)
    ON_NOTIFY_REFLECT(LVN_GETDISPINFOA, OnGetDispInfo)
    ON_NOTIFY_REFLECT(NM_DBLCLK, OnDblClick)
    ON_NOTIFY_REFLECT(LVN_ITEMCHANGED, OnItemChanged)
    ON_NOTIFY_REFLECT(NM_RCLICK, OnRightClick)
    ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, OnColumnClick)
    ON_NOTIFY_REFLECT(LVN_DELETEITEM, OnDeleteItem)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CExploreList::CExploreList() = default;

CExploreList::CExploreList(CExploreCombo* pCombo, int style, ExploreBackgroundMenu pBackgroundMenu,
                           ExploreFileFilter pFileFilter)
    : m_pCombo(pCombo), m_nStyle(style), m_pBackgroundMenu(pBackgroundMenu), m_pFileFilter(pFileFilter)
{
}

CExploreList::~CExploreList()
{
    // The items' records go with the items, while the window can still tell which they are.
    if (GetSafeHwnd())
        DestroyWindow();
    if (m_pCombo && m_pCombo->m_pList == this)
        m_pCombo->m_pList = nullptr;
}

BOOL CExploreList::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style = ListStyle(cs.style, m_nStyle);
    return CListCtrl::PreCreateWindow(cs);
}

LRESULT CExploreList::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CListCtrl::DefWindowProc(message, wParam, lParam);
}

BOOL CExploreList::CreateInDialog(CWnd* pDialog)
{
    CWnd* place = pDialog ? pDialog->GetDlgItem(IDC_EXPLORE_LIST_PLACE) : nullptr;
    if (!place)
        return FALSE;
    place->EnableWindow(FALSE);
    place->ShowWindow(SW_HIDE);
    CRect rect;
    place->GetWindowRect(&rect);
    pDialog->ScreenToClient(&rect);
    const DWORD style = ListStyle(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_SHAREIMAGELISTS, m_nStyle);
    if (!Create(style, rect, pDialog, IDC_EXPLORE_LIST))
        return FALSE;
    ::SetWindowPos(m_hWnd, place->m_hWnd, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessage(WM_SETFONT, pDialog->SendMessage(WM_GETFONT), FALSE);
    if (m_pCombo)
        m_pCombo->m_pList = this;
    return TRUE;
}

ExploreListItem* CExploreList::GetListItem(int index) const
{
    if (index < 0 || index >= GetItemCount())
        return nullptr;
    return reinterpret_cast<ExploreListItem*>(GetItemData(index));
}

bool CExploreList::HasReportColumns() const
{
    return (m_nStyle & EXPLORE_LIST_REPORT) && !(m_nStyle & (EXPLORE_LIST_ICON | EXPLORE_LIST_LIST)) &&
           !(m_nStyle & EXPLORE_LIST_NOHEADER);
}

void CExploreList::InsertColumns()
{
    if (m_bColumns)
        return;
    CString name;
    CString size;
    LoadResString(name, IDS_EXPLORE_COLUMN_NAME);
    LoadResString(size, IDS_EXPLORE_COLUMN_SIZE);
    CRect client;
    GetClientRect(&client);
    int rest = client.Width() - (GetSystemMetrics(SM_CXEDGE) + kNameColumnWidth);
    InsertColumn(0, name, LVCFMT_LEFT, kNameColumnWidth);
    InsertColumn(1, size, LVCFMT_RIGHT, rest < 0 ? -rest : rest);
    m_bColumns = 1;
}

BOOL CExploreList::FillFolder(ExploreItemData* pEntry, IShellFolder* pFolder, BOOL bFirstTime)
{
    if (!GetSafeHwnd() || !pEntry || !pEntry->pItem || !pFolder)
        return FALSE;
    DeleteAllItems();
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_EXPLORE_LISTEMPTIED);

    SHFILEINFOA info{};
    auto small = reinterpret_cast<HIMAGELIST>(
        SHGetFileInfoA(reinterpret_cast<LPCSTR>(pEntry->pItem->pidlAbsolute), 0, &info, sizeof(info),
                       SHGFI_PIDL | SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
    auto large = reinterpret_cast<HIMAGELIST>(
        SHGetFileInfoA(reinterpret_cast<LPCSTR>(pEntry->pItem->pidlAbsolute), 0, &info, sizeof(info),
                       SHGFI_PIDL | SHGFI_SYSICONINDEX | SHGFI_LARGEICON));
    if (!small || !large)
        return FALSE;
    SendMessage(LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(small));
    SendMessage(LVM_SETIMAGELIST, LVSIL_NORMAL, reinterpret_cast<LPARAM>(large));
    if (bFirstTime && HasReportColumns())
        InsertColumns();

    {
        CWaitCursor wait;
        IEnumIDList* items = nullptr;
        if (pFolder->EnumObjects(m_hWnd, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN, &items) ==
                S_OK &&
            items)
        {
            LPITEMIDLIST pidl = nullptr;
            ULONG fetched = 0;
            while (items->Next(1, &pidl, &fetched) == S_OK && fetched == 1)
            {
                if (!ListItem(pFolder, pidl))
                    break;
            }
            items->Release();
        }
    }
    SortContext sort{pFolder, 0};
    SortItems(CompareListItems, reinterpret_cast<DWORD_PTR>(&sort));
    return TRUE;
}

BOOL CExploreList::ListItem(IShellFolder* pFolder, LPITEMIDLIST pidl)
{
    ULONG attributes = SFGAO_FOLDER | SFGAO_HASSUBFOLDER | SFGAO_FILESYSTEM | SFGAO_LINK;
    LPCITEMIDLIST one[] = {pidl};
    char name[MAX_PATH];
    if (FAILED(pFolder->GetAttributesOf(1, one, &attributes)) ||
        !GetShellDisplayName(pFolder, pidl, SHGDN_NORMAL, name))
    {
        ShellFree(pidl);
        return TRUE;
    }
    const bool isFile = (attributes & SFGAO_FILESYSTEM) && !(attributes & (SFGAO_FOLDER | SFGAO_HASSUBFOLDER));
    if (isFile && m_pFileFilter)
    {
        // The filter judges the file by its real name: the shell may show it without its extension.
        CString path;
        if (!GetItemPath(pFolder, pidl, path) || !m_pFileFilter(path, this))
        {
            ShellFree(pidl);
            return TRUE;
        }
    }
    if (!m_pCombo || !m_pCombo->GetSelectedData())
    {
        ShellFree(pidl);
        return TRUE;
    }
    auto* record = new ExploreListItem{pFolder, pidl, attributes};
    pFolder->AddRef();
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
    item.iItem = GetItemCount();
    item.pszText = name;
    item.iImage = I_IMAGECALLBACK;
    item.lParam = reinterpret_cast<LPARAM>(record);
    const int index = InsertItem(&item);
    if (index < 0)
    {
        ReleaseListItem(record);
        return FALSE;
    }
    if (HasReportColumns())
        SetItemText(index, 1, LPSTR_TEXTCALLBACKA);
    return TRUE;
}

BOOL CExploreList::GetFilePath(const ExploreListItem* pItem, CString& path) const
{
    path.Empty();
    if (!pItem || !(pItem->attributes & SFGAO_FILESYSTEM) || (pItem->attributes & (SFGAO_FOLDER | SFGAO_HASSUBFOLDER)))
        return FALSE;
    return GetItemPath(pItem->pParent, pItem->pidl, path);
}

void CExploreList::OnDeleteItem(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* view = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    ReleaseListItem(reinterpret_cast<ExploreListItem*>(view->lParam));
    *pResult = 0;
}

void CExploreList::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    auto* request = reinterpret_cast<NMLVDISPINFOA*>(pNMHDR);
    LVITEMA& item = request->item;
    auto* record = reinterpret_cast<ExploreListItem*>(item.lParam);
    ExploreItemData* entry = m_pCombo ? m_pCombo->GetSelectedData() : nullptr;
    if (!record || !entry || !entry->pItem)
        return;
    if (record->attributes & SFGAO_LINK)
    {
        item.mask |= LVIF_STATE;
        item.state = INDEXTOOVERLAYMASK(kLinkOverlay);
        item.stateMask = LVIS_OVERLAYMASK;
    }
    if ((item.mask & LVIF_TEXT) && item.iSubItem > 0 && item.pszText && item.cchTextMax > 0)
    {
        item.pszText[0] = '\0';
        CString path;
        ULONGLONG bytes = 0;
        if (GetFilePath(record, path) && ReadFileSize(path, bytes))
            lstrcpynA(item.pszText, FormatFileSize(bytes), item.cchTextMax);
        item.mask |= LVIF_DI_SETITEM;
    }
    if ((item.mask & LVIF_IMAGE) && item.iSubItem == 0)
    {
        LPITEMIDLIST absolute = PidlConcat(entry->pItem->pidlAbsolute, record->pidl);
        SHFILEINFOA info{};
        if (absolute && SHGetFileInfoA(reinterpret_cast<LPCSTR>(absolute), 0, &info, sizeof(info),
                                       SHGFI_PIDL | SHGFI_SYSICONINDEX | SHGFI_SMALLICON))
        {
            item.iImage = info.iIcon;
            item.mask |= LVIF_DI_SETITEM;
        }
        ShellFree(absolute);
    }
}

void CExploreList::OnDblClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (m_bBusy || !m_pCombo)
        return;
    m_bBusy = 1;
    auto* click = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR);
    ExploreListItem* record = GetListItem(HitTest(click->ptAction));
    CWnd* parent = GetParent();
    if (record && (record->attributes & (SFGAO_FOLDER | SFGAO_HASSUBFOLDER)))
    {
        // Opening the folder refills the list, which frees the record.
        if (m_pCombo->InsertChildItem(record->pParent, record->pidl) && parent)
            parent->SendMessage(WM_EXPLORE_FOLDEROPENED);
    }
    else
    {
        CString path;
        if (GetFilePath(record, path) && parent)
            parent->SendMessage(WM_EXPLORE_FILESELECTED, 1, reinterpret_cast<LPARAM>(&path));
    }
    m_bBusy = 0;
}

void CExploreList::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    auto* view = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    if (!(view->uChanged & LVIF_STATE))
        return;
    const bool was = (view->uOldState & LVIS_SELECTED) != 0;
    const bool is = (view->uNewState & LVIS_SELECTED) != 0;
    if (was == is)
        return;
    CString path;
    CWnd* parent = GetParent();
    if (!parent || !GetFilePath(GetListItem(view->iItem), path))
        return;
    parent->SendMessage(is ? WM_EXPLORE_FILESELECTED : WM_EXPLORE_FILEDESELECTED, 0, reinterpret_cast<LPARAM>(&path));
}

void CExploreList::OnRightClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // The click's own point and item; the cursor may have moved on since.
    auto* click = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR);
    CPoint screen = click->ptAction;
    ClientToScreen(&screen);
    ExploreListItem* record = GetListItem(HitTest(click->ptAction));
    if (!record)
    {
        if (m_pBackgroundMenu)
            m_pBackgroundMenu(screen, GetParent());
        return;
    }
    IContextMenu* menu = nullptr;
    LPCITEMIDLIST one[] = {record->pidl};
    if (FAILED(record->pParent->GetUIObjectOf(m_hWnd, 1, one, IID_IContextMenu, nullptr,
                                               reinterpret_cast<void**>(&menu))) ||
        !menu)
        return;
    HMENU popup = CreatePopupMenu();
    if (popup && SUCCEEDED(menu->QueryContextMenu(popup, 0, kFirstMenuCommand, kLastMenuCommand, CMF_EXPLORE)))
    {
        UINT command = TrackPopupMenu(popup, TPM_RETURNCMD | TPM_RIGHTBUTTON, screen.x, screen.y, 0, m_hWnd, nullptr);
        if (command >= kFirstMenuCommand)
        {
            CMINVOKECOMMANDINFO invoke{};
            invoke.cbSize = sizeof(invoke);
            invoke.hwnd = m_hWnd;
            invoke.lpVerb = MAKEINTRESOURCEA(command - kFirstMenuCommand);
            invoke.nShow = SW_SHOWNORMAL;
            menu->InvokeCommand(&invoke);
            // The command may have renamed, moved or deleted the item.
            if (m_pCombo)
                m_pCombo->RefreshList();
        }
    }
    if (popup)
        DestroyMenu(popup);
    menu->Release();
}

void CExploreList::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (!HasReportColumns())
        return;
    ExploreListItem* first = GetListItem(0);
    if (!first)
        return;
    auto* view = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    SortContext sort{first->pParent, view->iSubItem};
    SortItems(CompareListItems, reinterpret_cast<DWORD_PTR>(&sort));
}

void CExploreList::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_pCombo && nChar == VK_BACK)
    {
        m_pCombo->GoUpOneLevel();
        return;
    }
    if (m_pCombo && nChar == VK_F5)
    {
        m_pCombo->Refresh();
        return;
    }
    CListCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}
