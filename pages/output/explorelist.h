// The file list beside the folder combo: the content of the combo's selected folder with the shell's
// icons. Folders open by double-click, files are told to the owning dialog (WM_EXPLORE_* messages of
// explcbx.h), an owner's filter decides which files are listed, and each item has the shell's
// context menu.
#pragma once

#include "pages/output/explcbx.h"

// The list's style flags, applied when its window is made.
enum ExploreListStyle : int
{
    EXPLORE_LIST_HSCROLL = 0x1,    // horizontal scroll bar (else none)
    EXPLORE_LIST_VSCROLL = 0x2,    // vertical scroll bar (else none)
    EXPLORE_LIST_ICON = 0x4,       // icon view
    EXPLORE_LIST_LIST = 0x8,       // list view
    EXPLORE_LIST_REPORT = 0x10,    // report view with a name and a size column
    EXPLORE_LIST_SMALLICON = 0x20, // small-icon view
    EXPLORE_LIST_NOHEADER = 0x40,  // no column header
    EXPLORE_LIST_AUTOARRANGE = 0x80,
    EXPLORE_LIST_NOLABELEDIT = 0x100, // else labels can be edited
};
// The style of the output pages' list.
constexpr int EXPLORE_LIST_OUTPUT_STYLE = EXPLORE_LIST_HSCROLL | EXPLORE_LIST_LIST | EXPLORE_LIST_NOLABELEDIT;

class CExploreList;

// Called for a right click outside any item, with the screen point and the list's parent.
using ExploreBackgroundMenu = void (*)(CPoint screenPoint, CWnd* pParent);
// Called with a file's full path; nonzero lists the file.
using ExploreFileFilter = BOOL (*)(const CString& path, CExploreList* pList);

// One list item's data, freed when its item is removed.
struct ExploreListItem
{
    IShellFolder* pParent; // holds a reference
    LPITEMIDLIST pidl;     // single level, relative to pParent; shell allocator
    ULONG attributes;      // SFGAO_ bits
};

class CExploreList : public CListCtrl
{
    DECLARE_DYNCREATE(CExploreList)
public:
    // A list in icon view without combo, menu or filter.
    CExploreList();
    // The combo is not owned; style takes ExploreListStyle bits; either callback may be null.
    CExploreList(CExploreCombo* pCombo, int style, ExploreBackgroundMenu pBackgroundMenu,
                 ExploreFileFilter pFileFilter);
    ~CExploreList() override;

    // Replaces the dialog's placeholder IDC_EXPLORE_LIST_PLACE by the list (IDC_EXPLORE_LIST) and attaches
    // it to its combo.
    BOOL CreateInDialog(CWnd* pDialog);
    // Lists a combo entry's folder (bound by the caller); FALSE when the shell's image lists cannot be set.
    BOOL FillFolder(ExploreItemData* pEntry, IShellFolder* pFolder, BOOL bFirstTime);
    // The data of an item, or null.
    ExploreListItem* GetListItem(int index) const;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CExploreCombo* m_pCombo = nullptr;
    int m_bBusy = 0; // 1 while a double-click is handled
    int m_nStyle = EXPLORE_LIST_ICON;
    ExploreBackgroundMenu m_pBackgroundMenu = nullptr;
    ExploreFileFilter m_pFileFilter = nullptr;
    ExploreOleLock m_OleLock;

protected:
    afx_msg void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDblClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnRightClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDeleteItem(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    // The file-system path of a file item, or FALSE for a folder or a virtual item.
    BOOL GetFilePath(const ExploreListItem* pItem, CString& path) const;
    // Lists one enumerated item (the record takes the list) unless the filter rejects it; FALSE when the
    // item cannot be inserted.
    BOOL ListItem(IShellFolder* pFolder, LPITEMIDLIST pidl);
    bool HasReportColumns() const;
    void InsertColumns();

    int m_bColumns = 0;
};
