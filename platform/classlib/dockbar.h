// CDockBar: the bar along one side of a frame that holds the control bars docked there. Its bars stand in
// rows (top and bottom) or columns (left and right); the dock bar is as thick as its rows together.
#pragma once

#include <classlib/carray.h>
#include <classlib/ctrlbar.h>

class CLASSLIB_API CDockBar : public CControlBar
{
    DECLARE_DYNAMIC(CDockBar)
public:
    CDockBar();
    ~CDockBar() override;

    // A dock bar with nID (AFX_IDW_DOCKBAR_TOP...) and the CBRS_ALIGN_ style of its side.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);

    // Takes pBar into this dock bar. Without lpRect it starts a new row (column) of its own; with a
    // rectangle (in screen coordinates) it goes into the row the rectangle lies in, after the bars
    // that begin before it.
    void DockControlBar(CControlBar* pBar, LPCRECT lpRect = nullptr);
    BOOL RemoveControlBar(CControlBar* pBar);
    int GetDockedCount() const;
    int GetDockedVisibleCount() const;

    // Lays out the rows: each bar at its own CalcFixedLayout size, packed from the start of its row;
    // rows follow one another. The result is the dock bar's size.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
    void DoPaint(CDC* pDC) override;
    BOOL IsDockBar() const override { return TRUE; }

    // The docked bars in order, rows ended by a null entry (the array starts with one).
    CPtrArray m_arrBars;
    BOOL m_bLayoutQuery; // measuring only: the bars are not moved

protected:
    BOOL IsHorz() const { return (m_dwStyle & CBRS_ORIENT_HORZ) != 0; }
    int FindBar(CControlBar* pBar) const;
    // The index at which a bar with this rectangle (dock bar client coordinates) is inserted.
    int Insert(CControlBar* pBar, const CRect& rect);

    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
