// WGridDropDn: the grid picker inside a drop-down. Instead of notifying a window it hands every choice
// to the control that opened the drop-down and closes the popup; keys other than navigation close it.
#pragma once
#include "uilib/grid/gridpicker.h"

class WDropDnGrid;
class WMruDropDn;

class WGridDropDn : public WGridPicker
{
    DECLARE_DYNCREATE(WGridDropDn)
public:
    WGridDropDn();
    void Attach(WDropDnGrid* pOpener, WMruDropDn* pPopup);
    // The control goes first: from then on nothing is handed to it.
    void DetachOpener() { m_pOpener = nullptr; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void DrawCell(CDC* pDC, int item, int left, int top, int right, int bottom) override;
    void NotifySelect() override;
    void NotifyHover() override;
    void NotifyDoubleClick() override;
    void NotifyRightClick() override;
    void NotifyRightSpecial() override;
    void NotifySpecial() override;

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    DECLARE_MESSAGE_MAP()

private:
    // The picker's current cell as the control's item: the special cell is GRID_ITEM_SPECIAL.
    int ChosenItem() const;
    void ChooseAndClose();
    void ClosePopup();
    void MoveToPreviousTabStop();

    WDropDnGrid* m_pOpener;
    WMruDropDn* m_pPopup;
};
