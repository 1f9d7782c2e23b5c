// A toolbar of the manager's catalogue inside a frame. LoadHalvoToolBars gives a frame one bar for each of
// the manager's default toolbars; a bar sends its commands to a target frame (which may be another frame
// than the one it lives in) and asks that frame's update handlers for each item's enabled and checked
// state. A property bar holds only the items of the manager's current mode and rebuilds them when the mode
// changes; bringing a bar up to date with an unchanged mode never destroys an item and redraws only what
// changed, so it is safe from inside an item's own handler and while a frame paints.
#pragma once
#include <classlib/classlib.h>

#include <vector>

#include "hlvui/manager.h"

class CFrameWnd;

class HLVUI_API WHalvoToolBar : public CControlBar
{
    DECLARE_DYNAMIC(WHalvoToolBar)
public:
    // Makes the frame's bars (one per default toolbar of the manager) and lays the frame out; FALSE when the
    // manager has no catalogue or a bar cannot be made. bDisableIfNoHndler disables items for which the
    // target frame has neither a command nor an update handler.
    static BOOL LoadHalvoToolBars(WHalvoToolBarManager* pManager, CFrameWnd* pFrame, CFrameWnd* pTarget,
                                  BOOL bDisableIfNoHndler);
    // Destroys the frame's bars and their items; call it before the frame goes.
    static void DeleteHalvoToolBars(CFrameWnd* pFrame);
    // Shows or hides the frame's bar of that id; an unknown id is ignored (FALSE). Hiding and showing the
    // same bar again before the frame next runs its queue leaves the frame untouched.
    static BOOL ShowHalvoToolBar(UINT nToolBarId, BOOL bShow, CFrameWnd* pFrame);
    // Brings the frame's bar of that id (0: every bar of the frame) up to date: a property bar whose mode
    // changed is rebuilt; then every item's UpdateItem runs and its state is asked of the target frame.
    static void ForceUpdate(UINT nToolBarId, CFrameWnd* pFrame);
    // Shows the bar and, when the keyboard focus is on another of the frame's bars, moves it to the first
    // item of this one that takes it; an unknown id is ignored.
    static void SetToolBarFocus(UINT nToolBarId, CFrameWnd* pFrame);
    // The frame's bar of that id, null when there is none.
    static WHalvoToolBar* FindToolBar(UINT nToolBarId, CFrameWnd* pFrame);

    // Customising by the user; off in this application.
    static BOOL m_bEnableCustomizing;
    // Bars stay where the frame puts them: no dragging to another edge or to float.
    static BOOL m_bDockingDisabled;
    // Docking that guesses the edge from the drop position.
    static BOOL m_bSmartDocking;

    WHalvoToolBar();
    ~WHalvoToolBar() override;

    UINT GetToolBarId() const { return m_nToolBarId; }
    BOOL IsPropertyBar() const;
    // The mode whose items the bar holds (0 for a bar that is not a property bar).
    UINT GetShownMode() const { return m_nMode; }
    int GetItemCount() const { return static_cast<int>(m_Items.size()); }
    WHalvoToolBarItem* GetItem(int nIndex) const;
    WHalvoToolBarItem* FindItem(UINT nID) const;
    // The target frame while its window lives, else null.
    CFrameWnd* GetTargetFrame() const;
    CFrameWnd* GetFrame() const { return m_pFrame; }
    WHalvoToolBarManager* GetManager() const { return m_pManager; }
    // Increases each time the bar makes its items anew.
    int GetBuildCount() const { return m_nBuilds; }

    // Rebuilds when the mode changed, then UpdateItem and the target's update handlers for every item.
    void UpdateItems();
    // An item asks for another size (a button that shows its text): the items move, and the frame lays
    // out again when the bar's own size changes.
    void OnItemSizeChanged();

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    // Notifications of the items' windows are the bar's own; everything else takes the bar base's way.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnRebuild(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSettleShow(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateBar(WHalvoToolBarManager* pManager, const WHalvoToolBarManager::ToolBarDef& def, CFrameWnd* pFrame,
                   CFrameWnd* pTarget, BOOL bDisableIfNoHndler);
    UINT CurrentMode() const;
    void Rebuild(UINT nMode);
    void DestroyItems();
    // Places the items from the left; the result is the width they take, borders included.
    int LayOutItems();
    void UpdateStates();
    void UpdateToolTips();
    void SetVisible(BOOL bShow);
    void DrawIcon(CDC* pDC, const WHalvoToolBarItem& item) const;
    // The enabled drawn item (a button, not a spacer) under the point, or null.
    WHalvoToolBarItem* ItemFromPoint(CPoint point) const;
    WHalvoToolBarItem* ItemFromWindow(HWND hWnd) const;
    void SetHotItem(WHalvoToolBarItem* pItem);
    void RequestRebuild();

    WHalvoToolBarManager* m_pManager;
    CFrameWnd* m_pFrame;
    CFrameWnd* m_pTarget;
    // The target's window: the target may go before its bars, and is used only while this still is it.
    HWND m_hTarget;
    UINT m_nToolBarId;
    DWORD m_dwFlags;
    int m_nMaxLength;
    BOOL m_bDisableIfNoHndler;
    UINT m_nMode;
    BOOL m_bBuilt;
    BOOL m_bRebuilding;
    BOOL m_bUpdating;
    int m_nBuilds;
    int m_nContentWidth;
    std::vector<WHalvoToolBarItem*> m_Items;
    WHalvoToolBarItem* m_pPressed;
    WHalvoToolBarItem* m_pHot;
    BOOL m_bTrackingLeave;
    BOOL m_bRebuildPosted;
    // Visibility when the frame last laid the bar out, and whether a settle waits in the queue.
    BOOL m_bSettledVisible;
    BOOL m_bSettlePosted;
    CToolTipCtrl m_ToolTip;
};
