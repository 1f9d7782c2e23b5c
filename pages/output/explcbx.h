// The folder combo of the file pages and the quick file dialog: a drop-down list of the chain of shell
// folders from the desktop down to the folder the file list beside it shows. The chain's names are the
// recent path that the controller keeps, and that the combo walks again when it is next made.
#pragma once

#include "pages/output/exploreole.h"
#include "resource.h"

#include <classlib/classlib.h>

#include <memory>
#include <shlobj.h>

class CExploreList;
class CPushButton;

// Sent to the owning dialog by the combo and the list.
// A file item became selected (wParam 0) or was double-clicked (1); lParam is a CString* holding its full
// path, valid only during the call.
constexpr UINT WM_EXPLORE_FILESELECTED = WM_USER + 1;
// A file item lost the selection; lParam as above.
constexpr UINT WM_EXPLORE_FILEDESELECTED = WM_USER + 2;
// The list was filled for the combo's first folder, or a folder was opened by double-click.
constexpr UINT WM_EXPLORE_FOLDEROPENED = WM_USER + 3;
// The list was emptied before it is filled again.
constexpr UINT WM_EXPLORE_LISTEMPTIED = WM_USER + 4;

// The combo's flags.
constexpr int EXPLORE_COMBO_UPBUTTON = 0x1; // with an up-one-level button at its right

// One entry's place in the namespace; owned by its ExploreItemData.
struct ExploreFolderItem
{
    IShellFolder* pParent;      // holds a reference; null for the desktop
    LPITEMIDLIST pidlRelative;  // relative to pParent; shell allocator
    LPITEMIDLIST pidlAbsolute;  // shell allocator
};

// The item data of one combo entry.
struct ExploreItemData
{
    CString name;
    HICON hIcon;     // the closed-folder icon; owned
    HICON hOpenIcon; // drawn for the deepest entry, the folder the list shows; owned
    int level;       // 0 for the desktop, one more per level below it
    ExploreFolderItem* pItem;
};

class CExploreCombo : public CComboBox
{
    DECLARE_DYNCREATE(CExploreCombo)
public:
    // A combo with an up button and no stored path.
    CExploreCombo();
    // pRestorePath is the chain to walk when the window is made; not owned, may be null.
    CExploreCombo(const CStringList* pRestorePath, int flags);
    ~CExploreCombo() override;

    // Replaces the dialog's placeholder IDC_EXPLORE_COMBO_PLACE by the combo (IDC_EXPLORE_COMBO) and, with
    // EXPLORE_COMBO_UPBUTTON, the up button (IDC_EXPLORE_UP). FALSE when the combo cannot be made, -1 when
    // the button cannot.
    int CreateInDialog(CWnd* pDialog);

    // The file-system directory of the selected folder with a closing backslash (the desktop entry gives
    // the desktop's directory); FALSE for a folder that is no directory, such as My Computer.
    BOOL GetSelectedPath(CString& path);
    // The directory in which the listed items lie, with a closing backslash; FALSE for the desktop.
    BOOL GetItemFolder(CString& path);
    // The chain of names from the desktop down to the selected folder; it always matches the entries.
    const CStringList* GetCurrentPath() const { return m_pCurrentPath.get(); }
    // The selected entry's data, or null.
    ExploreItemData* GetSelectedData() const;

    // Lists the selected folder again.
    void RefreshList();
    // The same under the wait cursor (F5).
    void Refresh();
    // Selects the entry above the selection (up button, Backspace).
    void GoUpOneLevel();
    // Opens a folder of the selected entry's folder as a new, selected child entry and lists it.
    BOOL InsertChildItem(IShellFolder* pFolder, LPCITEMIDLIST pidlRelative);
    // Walks the stored chain from the desktop; FALSE, at the last folder reached, when a name is missing.
    BOOL NavigateToPath();
    // Builds the chain of the controller's default folder and walks it; FALSE, with the combo left on the
    // desktop, when that folder is no writable directory or cannot be reached.
    BOOL InitPathFromDefaultFolder();
    // Walks the chain of a directory path, as InitPathFromDefaultFolder does for the default folder.
    BOOL NavigateToFolder(const CString& folder);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    int m_bDroppedDown = 0; // 1 while the drop-down list is open
    int m_nPrevSel = -1;
    CExploreList* m_pList = nullptr; // set by the list when its window is made; not owned
    std::unique_ptr<CStringList> m_pCurrentPath;
    const CStringList* m_pRestorePath = nullptr; // the chain to walk; owned only when m_pOwnRestorePath holds it
    int m_nFlags = EXPLORE_COMBO_UPBUTTON;
    std::unique_ptr<CPushButton> m_pUpButton;
    ExploreOleLock m_OleLock;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSelChange();
    afx_msg void OnDropDown();
    afx_msg void OnCloseUp();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnUpButton(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL LoadDesktop();
    BOOL AddRootItem();
    void SelectionChanged();
    ExploreItemData* EntryData(int index) const;
    void DeleteEntry(int index);
    void DeleteAllEntries();
    // The current path becomes the texts of the entries down to the selection.
    void SyncCurrentPath();
    IShellFolder* BindFolder(const ExploreItemData* data) const;
    // Walks a chain of names from the desktop entry; element driveElement (or none for -1) matches the
    // list item whose text ends in it.
    BOOL WalkChain(const CStringList& names, int driveElement);

    std::unique_ptr<CStringList> m_pOwnRestorePath;
    bool m_bUpPressed = false; // the up button is down and passes its mouse messages here
};
