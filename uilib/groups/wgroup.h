// WGroup: a small floating tool window that holds roll-up pages and shows one at a time. It draws its own
// thin caption with pin, roll and close buttons, rolls up to that caption, docks in a column of its
// manager, lists its pages in a tree when it has several, and takes pages and whole groups dragged onto
// it. The object outlives its window: closing keeps it in its manager's column for reopening.
#pragma once
#include <hlvctl/hlvctl.h>

#include "uilib/groups/grouptree.h"
#include "uilib/groups/rollup.h"
#include "uilib/groups/wrollupm.h"
#include "uilib/wdialog/wdialog.h"

// What a drag of a group or a page carries (clipboard format "Halvo Rollup").
struct RollupDragRecord
{
    CWinApp* pApp;
    WRollupManager* pManager;
    CObject* pItem; // the dragged group or page
};

#ifndef _WIN64
static_assert(sizeof(RollupDragRecord) == 12, "the drag record is three 32-bit addresses");
#endif

// The clipboard format of dragged groups and pages, registered when the library is loaded.
UINT GetRollupClipboardFormat();

// Posted by a group to itself to reopen the title editor after a refused name.
constexpr UINT WM_GROUP_EDIT_TITLE = WM_APP + 0x120;

// Hit-test codes of the pin button and of the page menu's button on the caption.
constexpr UINT HT_GROUP_PIN = 26;
constexpr UINT HT_GROUP_PAGEMENU = 27;

class WGroup : public WDialog, public WDragDropTarget
{
    DECLARE_SERIAL(WGroup)
public:
    WGroup();
    WGroup(WRollupManager* manager, CWnd* parent, LPCSTR title, int column, BOOL docked);
    ~WGroup() override;

    void Serialize(CArchive& ar) override;
    void CalcWindowRect(RECT* rect) const;

    // Creates the window (a group whose window exists is left alone) at the screen point, or else where it
    // stood last.
    BOOL CreateGroupWindow(const POINT* position = nullptr);
    // Shows the page inside the group and lays the group out around it.
    void ShowPage(WRollup* page, int tabPosition, BOOL show);
    void AddPageObject(WRollup* page);
    // Takes the page out (its window destroyed); the group keeps no pointer to it.
    void RemovePageObject(WRollup* page);
    WRollup* CurrentPage();
    WRollup* FindPage(int id) const;
    int GetPageCount() const { return m_Pages.GetSize(); }
    BOOL HoldsPage(const void* address) const;

    void OpenGroup();
    void RollUp();
    void Dock();
    void NewGroupFromCurrentPage();
    void RepaintCaption();
    // The window rectangle in the parent's client coordinates.
    RECT WindowRectInParent() const;
    // Button rectangles of the caption, in window coordinates, by hit-test code (HTCLOSE, HTREDUCE/HTZOOM,
    // HT_GROUP_PIN, and HT_GROUP_PAGEMENU while the group has two or more pages); empty for another code.
    RECT CaptionButtonRect(UINT hitCode) const;
    int CaptionHeight() const;

    BOOL AcceptDrop(UINT format, const void* data, SIZE_T size, POINT screenPoint) override;
    BOOL OnDrop(UINT format, const void* data, SIZE_T size, POINT screenPoint) override;

    // The shared caption bitmaps and font, made with the first group and deleted by the manager.
    static void FreeSharedResources();
    // The size of a rolled-up group (known once a caption was painted).
    static SIZE RolledUpSize();

    WRollupManager* m_pManager;
    CTypedPtrArray<CObArray, WRollup*> m_Pages;
    WRollup* m_pCurPage;
    CString m_strTitle;
    int m_nGroupNumber;
    int m_nReserved1;
    BOOL m_bOpen;
    int m_nReserved2;
    BOOL m_bRolledUp;
    int m_nReserved3;
    BOOL m_bDocked;
    BOOL m_bShowTree;
    BOOL m_bPinned;
    int m_nColumn;
    RECT m_rectLastClient;
    BOOL m_bOwnsPages;
    CWnd* m_pCommandTarget;
    RECT m_rectPlace;
    RECT m_rectSaved;
    WGroupTreeCtrl m_Tree;
    BOOL m_bActiveCaption;
    BOOL m_bPressed[5];
    BOOL m_bPushed[5];
    BOOL m_bHelpMode;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProcGroup(UINT message, WPARAM wParam, LPARAM lParam);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void CommonConstruct();
    void FillTree();
    void LayoutPage(WRollup* page);
    void ResizeAnimated(int width, int height);
    void SetSizableFrame(BOOL sizable);
    BOOL PageRefusesClose(WRollup* page);
    void ClosePageWindow(WRollup* page);
    void CloseGroup();
    void ShowContextMenu(POINT screenPoint);
    void AppendPageList(HMENU menu, UINT position);
    void ShowPageMenu();
    void PaintCaption();
    UINT HitTestCaption(POINT screenPoint) const;
    int ButtonIndex(UINT hitCode) const;
    void OnCaptionButton(UINT hitCode);
    void StartDrag(CObject* item, UINT button, POINT start);
    void OnTreeNotify(NMHDR* header, LRESULT* result);
    void OnSysCommandGroup(UINT command, LPARAM lParam);
    void OnGetMinMax(MINMAXINFO* info);
    void OnSizeGroup(int cx, int cy);
    void OnActivateGroup(UINT state);
    UINT m_nPressedHit;
    int m_nTreeHeight;
};
