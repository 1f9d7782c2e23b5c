// CSplitterWnd: a window that tiles its client into a fixed grid of panes (a static splitter), each pane a
// child window with the id AFX_IDW_PANE_FIRST + 16 * row + column. The splitter draws a sunken border
// around every pane and a raised bar between neighbouring rows and columns; dragging a bar moves an
// inverted outline and resizes the panes when the button comes up. Panes are made from run-time classes
// and are expected to delete themselves when their window goes, as views and frames do.
#pragma once

#include <classlib/wnd.h>

#include <vector>

#ifndef AFX_IDW_PANE_FIRST
#define AFX_IDW_PANE_FIRST 0xE900
#endif
#ifndef AFX_IDW_PANE_LAST
#define AFX_IDW_PANE_LAST 0xE9FF
#endif

class CLASSLIB_API CSplitterWnd : public CWnd
{
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    CSplitterWnd();
    ~CSplitterWnd() override;

    // At most 16 rows and 16 columns. The panes are made afterwards with CreateView.
    BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                      UINT nID = AFX_IDW_PANE_FIRST);
    // Makes the pane of row and column from pViewClass; sizeInit becomes the row's and column's ideal size.
    // The context goes to the pane's creation, where a frame pane finds the view class it should hold.
    virtual BOOL CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext);

    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    int GetMaxRowCount() const { return m_nMaxRows; }
    int GetMaxColumnCount() const { return m_nMaxCols; }

    // Current and minimum sizes in pixels of the pane's client; the ideal size takes effect at RecalcLayout.
    void GetRowInfo(int row, int& cyCur, int& cyMin) const;
    void SetRowInfo(int row, int cyIdeal, int cyMin);
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
    void SetColumnInfo(int col, int cxIdeal, int cxMin);

    CWnd* GetPane(int row, int col) const;
    BOOL IsChildPane(CWnd* pWnd, int* pRow, int* pCol);
    BOOL IsChildPane(CWnd* pWnd, int& row, int& col) { return IsChildPane(pWnd, &row, &col); }
    int IdFromRowCol(int row, int col) const;

    // The pane that has the focus, or null.
    virtual CWnd* GetActivePane(int* pRow = nullptr, int* pCol = nullptr);
    virtual void SetActivePane(int row, int col, CWnd* pWnd = nullptr);

    // Places every pane from the rows' and columns' ideal sizes; the last row and column take what is left.
    virtual void RecalcLayout();
    BOOL IsTracking() const { return m_bTracking; }

    enum ESplitType
    {
        splitBox,
        splitBar,
        splitIntersection,
        splitBorder
    };
    // splitBar: the face between two panes; splitBorder: the sunken edge around one pane.
    virtual void OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect);
    // XORs the outline that follows the mouse while a bar is dragged.
    virtual void OnInvertTracker(const CRect& rect);

    struct CRowColInfo
    {
        int nMinSize;   // below this the pane is hidden
        int nIdealSize; // what the user or the program asked for
        int nCurSize;   // what the last layout gave
    };

protected:
    // Hit codes: a vertical bar right of column n is vSplitterBar1 + n, a horizontal bar below row n is
    // hSplitterBar1 + n.
    enum HitTestValue
    {
        noHit = 0,
        vSplitterBar1 = 101,
        hSplitterBar1 = 201,
    };

    virtual int HitTest(CPoint pt) const;
    // The client without the splitter's own outer border.
    virtual void GetInsideRect(CRect& rect) const;
    // The bar of a hit code in client coordinates.
    virtual void GetHitRect(int ht, CRect& rect);
    virtual void StartTracking(int ht);
    virtual void StopTracking(BOOL bAccept);
    virtual void SetSplitCursor(int ht);
    virtual void DrawAllSplitBars(CDC* pDC, int cxInside, int cyInside);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Commands and notifications of the panes go on to the splitter's parent, normally their frame.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnCancelMode();
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    DECLARE_MESSAGE_MAP()

    int m_nMaxRows = 0;
    int m_nMaxCols = 0;
    int m_nRows = 0;
    int m_nCols = 0;
    int m_cxSplitter = 7; // width of a bar between columns
    int m_cySplitter = 7; // height of a bar between rows
    int m_cxBorder = 2;   // sunken edge around each pane
    int m_cyBorder = 2;
    std::vector<CRowColInfo> m_ColInfo;
    std::vector<CRowColInfo> m_RowInfo;

    BOOL m_bTracking = FALSE;
    int m_htTrack = noHit;
    CPoint m_ptTrackOffset{0, 0}; // the mouse's offset into the bar it grabbed
    CRect m_rectTracker{0, 0, 0, 0};
    CRect m_rectLimit{0, 0, 0, 0}; // where the dragged bar may go
    BOOL m_bTrackerShown = FALSE;

private:
    void LayoutAxis(std::vector<CRowColInfo>& info, int size, int gap, int border);
    // The left or top edge of a column's or row's cell, border included.
    int CellStart(const std::vector<CRowColInfo>& info, int index, int gap, int border) const;
    void TrackTo(CPoint point);
};
