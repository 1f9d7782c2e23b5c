// WMruCtrl: the recently-used form of the drop-down grid: a row of the most recently chosen items, each
// clickable, and a drop-down arrow at the right that opens the full grid. It lays itself out to as many
// whole cells as its width holds. Dialog templates place it as a "QVX60_MruControl" window, which the
// control then subclasses.
#pragma once
#include "uilib/grid/dropdngrid.h"

class WMruCtrl : public WDropDnGrid
{
    DECLARE_DYNCREATE(WMruCtrl)
public:
    WMruCtrl();
    // Only the arrow strip opens the drop-down; the cells pick their items.
    void GetDropRect(RECT* rect) override;

protected:
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    void DrawWell(CDC* pDC, const RECT& rect);

    int m_nLastWidth;
    int m_nLastHeight;
};
