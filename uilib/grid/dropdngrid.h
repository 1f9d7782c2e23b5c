// WDropDnGrid: a button-like control that shows the chosen item (or, in WMruCtrl, a row of recently
// chosen items) and, when pressed, drops down a grid of all items in a WMruDropDn popup. The owner
// draws every item cell (DrawItem in a derived class) and learns everything through WM_COMMAND
// (control id, GN_* code, control window). Item identifiers are the owner's; see gridinfo.h.
#pragma once
#include <classlib/classlib.h>

#include "uilib/grid/gridinfo.h"

#include <map>
#include <memory>
#include <vector>

class WMruDropDn;

// Button states of the drop-down arrow.
constexpr int GRID_BUTTON_RELEASED = 1;
constexpr int GRID_BUTTON_PRESSED = 2;
constexpr int GRID_BUTTON_DISABLED = 3;

// Commands a drop-down posts to the control that opened it.
constexpr UINT GRID_CMD_MORE = 11;   // its more button was pressed
constexpr UINT GRID_CMD_CLOSED = 12; // its window has been destroyed

class WDropDnGrid : public CWnd
{
    DECLARE_DYNCREATE(WDropDnGrid)
public:
    WDropDnGrid();
    ~WDropDnGrid() override;

    // The class name is ignored: the control has a window class of its own.
    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, CCreateContext* pContext = nullptr) override;

    virtual void GetArrowRect(RECT* rect);
    // The area whose press opens the drop-down: the whole control here.
    virtual void GetDropRect(RECT* rect);
    virtual void NotifySelect();
    virtual void NotifyRightSelect();
    virtual void NotifyHover();
    virtual void NotifyDoubleClick();
    virtual void NotifyCloseUp();
    virtual void NotifyDropDown();
    virtual void NotifyCode6();
    virtual void NotifyCode7();
    virtual void NotifyRightSpecial();
    virtual void NotifySpecial();
    virtual void NotifyItemRemoved(DWORD_PTR* pData);
    // Draws one item cell; the base draws nothing.
    virtual void DrawItem(CDC* pDC, int item, RECT rect);
    void DrawItem(CDC* pDC, int item, int left, int top, int right, int bottom);
    virtual BOOL CreateControl(const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual void NotifyMore();
    // The more button was pressed; TRUE adds GRID_ITEM_CUSTOM to the items.
    virtual BOOL OnMoreButton();

    BOOL DropDown();
    BOOL CloseUp();
    void SelectItem(int item, BOOL bNotify);
    void SetHotItem(int item);
    void SetRightItem(int item);
    void SetItems(const int* items, int count);
    int HitTest(int x, int y);

    // What the owner installs: the description (copied), per-item data, the drop-down's picker style and
    // its row limit (0: none).
    void SetGridInfo(const GridInfo& info);
    GridInfo* GetGridInfo() const { return m_pGridInfo.get(); }
    void SetItemData(int item, DWORD_PTR data) { m_ItemData[item] = data; }
    BOOL HasItemData(int item) const { return m_ItemData.count(item) != 0; }
    void SetDropStyle(DWORD style) { m_dwDropStyle = style; }
    void SetMaxDropRows(int rows) { m_nMaxDropRows = rows; }
    void SetAutoDelete(BOOL bAutoDelete) { m_bAutoDelete = bAutoDelete; }
    // An object and a memory block of the owner's that go with the control (a replaced one goes at once).
    void SetOwnedObject(CObject* object) { m_pOwnedObject.reset(object); }
    CObject* GetOwnedObject() const { return m_pOwnedObject.get(); }
    void SetOwnedBlock(std::unique_ptr<BYTE[]> block) { m_pOwnedBlock = std::move(block); }
    BYTE* GetOwnedBlock() const { return m_pOwnedBlock.get(); }

    // What the owner reads after a notification.
    int GetCurItem() const { return m_nCurItem; }
    int GetHotItem() const { return m_nHotItem; }
    int GetRightItem() const { return m_nRightItem; }
    int GetRemovedItem() const { return m_nRemovedItem; }
    BOOL IsNotifyingRemoval() const { return m_bNotifyingRemoval; }
    BOOL IsModified() const { return m_bModified; }
    const std::vector<int>& GetItems() const { return m_Items; }
    int GetButtonState() const { return m_nButtonState; }

    // The one drop-down of the process, null when none is open.
    static WMruDropDn* GetActiveDropDown();

protected:
    void PreSubclassWindow() override;
    void PostNcDestroy() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnSettingChange(UINT uFlags, LPCSTR lpszSection);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    DECLARE_MESSAGE_MAP()

    void SendNotify(int code);
    // The cells' area: the client without the arrow strip, 3 pixels in at the left, top and bottom.
    void GetCellsRect(RECT* rect);
    void DrawSpecialItem(CDC* pDC, const RECT& rect);
    void DrawDropButton(CDC* pDC, const RECT& rect, int state);
    bool OwnsActiveDropDown() const;
    // Closes and deletes this control's own drop-down without telling the owner (the control is going).
    void DiscardOwnDropDown();
    // Remembers what the removal notifications of the destruction need after the window is gone.
    void RememberWindow();

    std::unique_ptr<CObject> m_pOwnedObject;
    HWND m_hWndNotify;
    std::unique_ptr<BYTE[]> m_pOwnedBlock;
    int m_nCurItem;
    int m_nRightItem;
    int m_nHotItem;
    DWORD m_dwDropStyle;
    RECT m_rectPaint;
    RECT m_rectDrop;
    BOOL m_bAutoDelete;
    int m_nRemovedItem;
    BOOL m_bNotifyingRemoval;
    int m_nMaxDropRows;
    int m_nButtonState;
    BOOL m_bModified;
    std::vector<int> m_Items;
    std::unique_ptr<GridInfo> m_pGridInfo;
    std::map<int, DWORD_PTR> m_ItemData;
    HWND m_hWndSelf;
    int m_nCtrlId;
};
