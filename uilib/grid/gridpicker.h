// WGridPicker: a scrollable grid of square cells, one per item, that the owner draws. The user moves the
// current cell with the mouse or the keyboard, picks cells with either button, may drag a cell onto
// another, and may see the pressed cell enlarged in a magnifier. A grid can start with the special cell,
// which stays at the top-left while the rest scrolls.
//
// Cells are numbered in one index space of m_nCount entries: with the special cell index 0 is that cell
// and index i is item i - 1 (m_nIndexOffset 1); without it index i is item i. Items are what the picker
// reports outward. The picker tells m_hWndNotify through WM_COMMAND and its parent through
// WM_GRIDPICKER_NOTIFY.
#pragma once
#include <classlib/classlib.h>

#include "uilib/grid/gridinfo.h"

#include <memory>

class WMagnifyWnd;

class WGridPicker : public CWnd
{
    DECLARE_DYNCREATE(WGridPicker)
public:
    WGridPicker();
    ~WGridPicker() override;

    virtual void DrawSpecialCell(CDC* pDC, const RECT& rect);
    virtual BOOL Create(LPCSTR unused, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual void SetItemCount(int nItems);
    virtual void PrepareDC(CDC* pDC);
    virtual void DrawCells(CDC* pDC);
    virtual void DrawCell(CDC* pDC, int item, int left, int top, int right, int bottom);
    virtual void DrawSelection(CDC* pDC, int index, BOOL bOn);
    // Moves an item after a drag (GPS_DRAGMOVE); the base moves nothing.
    virtual BOOL MoveItem(int fromItem, int toItem);
    virtual void GetGridRect(RECT* rect);
    virtual void NotifySelect();
    virtual void NotifyHover();
    virtual void NotifyDoubleClick();
    virtual void NotifyRightClick();
    virtual void NotifyRightSpecial();
    virtual void NotifySpecial();
    // Fits the grid into a rectangle: drops columns and rows that do not fit and sets its right and bottom.
    virtual void CalcWindowRect(RECT* rect);
    virtual int HitTest(int x, int y);
    virtual BOOL GetCellRect(int position, RECT* rect);

    void SetGridInfo(const GridInfo& info);
    // Makes an item current and scrolls it into view; items outside the list are ignored.
    void SetCurrentItem(int item);
    void ConfigureMagnifier(BOOL bEnable, int nPercent);
    void RecalcLayout();
    void UpdateScrollBars();

    // The current index, its item, and what the last clicks and moves found.
    int GetCurrentIndex() const { return m_nCurrent; }
    int GetCurrentItem() const { return m_nCurrent - m_nIndexOffset; }
    int GetHotItem() const { return m_nHotItem - m_nIndexOffset; }
    int GetRightItem() const { return m_nRightItem - m_nIndexOffset; }
    BOOL WasSpecialClicked() const { return m_bSpecialClicked; }
    BOOL HasSpecialCell() const { return m_bSpecialCell; }
    int GetFirstItem() const { return m_nFirstItem; }
    int GetScrollPosition() const { return m_nScrollPos; }
    int GetRows() const { return m_nRows; }
    int GetColumns() const { return m_nColumns; }
    int GetCount() const { return m_nCount; }
    BOOL IsTracking() const { return m_bTracking; }
    BOOL IsLeftDown() const { return m_bLeftDown; }
    BOOL IsMagnifierShown() const { return m_bMagnifierShown; }
    WMagnifyWnd* GetMagnifier() const { return m_pMagnifier.get(); }
    CMenu* GetContextMenu() const { return m_pContextMenu; }
    DWORD GetPickerStyle() const { return m_dwStyle; }
    void SetAutoDelete(BOOL bAutoDelete) { m_bAutoDelete = bAutoDelete; }
    // The keyboard navigation of WM_KEYDOWN; TRUE when the key was one of it.
    BOOL NavigateKey(UINT nChar);

protected:
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnSysColorChange();
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnSettingChange(UINT uFlags, LPCSTR lpszSection);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg UINT OnGetDlgCode();
    DECLARE_MESSAGE_MAP()

    // Helpers of the three sources (layout and keys, painting, mouse).
    bool IsLaidOut() const { return m_nCellWidth > 0 && m_nCellHeight > 0; }
    bool IsVisibleIndex(int index) const;
    // The visible position of an index (0 for the special cell), -1 when it is not in view.
    int PositionOf(int index) const;
    // Scrolls by a scroll-bar code; the position is clamped to the range.
    void ScrollBy(int rows);
    int ScrollMax() const;
    void Select(int index, BOOL bOn);
    void CreatePens();
    BOOL EnsureScrollBar();
    bool MagnifierEnabled() const { return (m_dwStyle & GPS_MAGNIFY) && m_bMagnify; }
    void ShowMagnifier();
    void FollowMagnifier();
    void RemoveMagnifier();
    void HideCursor(bool hide);
    // Ends a left press that chose nothing: tracking, the pending press and the magnifier.
    void EndTracking();
    BOOL MagnifierRect(int index, RECT* rect);
    void SendPickerNotify(WPARAM what, LPARAM lParam);
    void SendCommand(int code);
    void SendDragInfo(WPARAM what, CPoint client);

    BOOL m_bMagnifierShown;
    BOOL m_bAutoDelete;
    BOOL m_bMagnify;
    int m_nMagnifyPercent;
    BOOL m_bScrollBarCreated;
    BOOL m_bDragMoved;
    int m_nHotItem;
    RECT m_rectCreate;
    std::unique_ptr<WMagnifyWnd> m_pMagnifier;
    HWND m_hWndNotify;
    int m_nButton;
    CMenu* m_pContextMenu;
    BOOL m_bSpecialCell;
    BOOL m_bSpecialClicked;
    BOOL m_bLeftDown;
    int m_nIndexOffset;
    // Shadow, text, highlight and face colours, and a second face pen.
    CPen m_Pens[5];
    CScrollBar m_VertScrollBar;
    int m_nCellWidth;
    int m_nCellHeight;
    int m_nRows;
    int m_nColumns;
    int m_nCount;
    int m_nFirstItem;
    DWORD m_dwStyle;
    int m_nFrameStyle;
    DWORD_PTR m_dwUserData;
    GridDrawCellProc m_pfnDrawCell;
    BOOL m_bInLayout;
    BOOL m_bTracking;
    int m_nCurrent;
    int m_nRightItem;
    RECT m_rectTrack;
    int m_nScrollPos;
    int m_nScrollBars;
    bool m_bCursorHidden;
};

constexpr UINT kGridScrollBarId = 201;
