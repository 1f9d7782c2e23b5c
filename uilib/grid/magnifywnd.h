// WMagnifyWnd: the popup that shows a grid picker's pressed cell enlarged, drawn by the picker itself.
// It never takes the activation, so the picker's window keeps the keyboard and the drop-down stays open.
#pragma once
#include <classlib/classlib.h>

class WGridPicker;

class WMagnifyWnd : public CWnd
{
    DECLARE_DYNAMIC(WMagnifyWnd)
public:
    WMagnifyWnd();
    ~WMagnifyWnd() override;

    // The item shown (-1: the special cell), at a rectangle in screen coordinates, owned by the picker.
    virtual BOOL Create(int item, const RECT& screenRect, WGridPicker* pPicker, int unused);
    int GetItem() const { return m_nItem; }
    void SetItem(int item);

protected:
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

private:
    WGridPicker* m_pPicker;
    int m_nItem;
};
