// CSplitterWnd: the static grid of panes, its layout, the bars and borders it draws, and the dragging of
// a bar.
#include <classlib/splitter.h>

#include <classlib/gdi.h>

#include <algorithm>
#include <climits>

// Keeps a grid of child windows sized by two arrays, one for columns and one for rows, and lets
// the user change those sizes by dragging a bar. CreateStatic must run first, because it sizes the
// arrays and makes the window; CreateView then fills the cells. RecalcLayout turns ideal sizes
// into current ones and moves the panes, and painting, hit testing and tracking derive their
// geometry from those current sizes. A drag runs from OnLButtonDown through StartTracking and
// TrackTo to StopTracking, which writes new ideal sizes and lays out again.
IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_KEYDOWN()
    ON_WM_CANCELMODE()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

namespace
{
// Panes of one row take consecutive ids and the next row starts this many ids later, so a larger
// grid would give two cells the same id. The limit also keeps vertical bar codes (101 and up)
// below the horizontal ones (201 and up).
constexpr int kMaxPanesPerAxis = 16;
} // namespace

CSplitterWnd::CSplitterWnd() = default;

CSplitterWnd::~CSplitterWnd() = default;

// Fails without changing anything when the window already exists or a count is outside 1 to 16.
BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID)
{
    ASSERT(pParentWnd != nullptr && m_hWnd == nullptr);
    if (pParentWnd == nullptr || m_hWnd != nullptr || nRows < 1 || nCols < 1 || nRows > kMaxPanesPerAxis ||
        nCols > kMaxPanesPerAxis)
        return FALSE;
    // The grid is set up before CreateEx, so messages sent during creation already find arrays of
    // the right length.
    m_nRows = m_nMaxRows = nRows;
    m_nCols = m_nMaxCols = nCols;
    m_RowInfo.assign(nRows, CRowColInfo{0, 0, 0});
    m_ColInfo.assign(nCols, CRowColInfo{0, 0, 0});
    // The splitter draws its own sunken edge around each pane, so a plain border would only double it.
    const DWORD style = (dwStyle & ~(WS_BORDER | WS_HSCROLL | WS_VSCROLL | WS_POPUP)) | WS_CHILD;
    return CreateEx(0, nullptr, nullptr, style, 0, 0, 0, 0, pParentWnd->GetSafeHwnd(),
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)));
}

BOOL CSplitterWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // No background brush: the panes, bars and borders cover the whole client.
    if (cs.lpszClass == nullptr)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), nullptr);
    return CWnd::PreCreateWindow(cs);
}

// Makes one pane in an empty cell of an existing splitter. The ideal sizes belong to the whole
// column and row, so the last pane created in a row decides its height. They are stored before the
// pane is made and stay stored if creation then fails. No layout is done here.
BOOL CSplitterWnd::CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext)
{
    ASSERT(m_hWnd != nullptr && pViewClass != nullptr);
    if (m_hWnd == nullptr || pViewClass == nullptr || row < 0 || row >= m_nRows || col < 0 || col >= m_nCols)
        return FALSE;
    ASSERT(GetPane(row, col) == nullptr);
    if (GetPane(row, col) != nullptr)
        return FALSE;
    m_ColInfo[col].nIdealSize = sizeInit.cx;
    m_RowInfo[row].nIdealSize = sizeInit.cy;

    // The run-time class may make an object that is no window. The cast detects that, and the
    // object is deleted here because no window exists that could do it.
    CObject* pObject = pViewClass->CreateObject();
    CWnd* pWnd = dynamic_cast<CWnd*>(pObject);
    ASSERT(pWnd != nullptr);
    if (pWnd == nullptr)
    {
        delete pObject;
        return FALSE;
    }
    // A failed creation has already let the pane delete itself (PostNcDestroy).
    const CRect rect(CPoint(0, 0), sizeInit);
    // The id given here is the only record of which cell the pane belongs to; GetPane and
    // IsChildPane both work from it.
    if (!pWnd->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, this, IdFromRowCol(row, col), pContext))
        return FALSE;
    // Without a context nobody else gives the new view its first layout.
    if (pContext == nullptr)
        pWnd->SendMessage(WM_INITIALUPDATE);
    return TRUE;
}

// ---- Rows, columns and panes ----

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const
{
    ASSERT(row >= 0 && row < m_nMaxRows);
    cyCur = m_RowInfo.at(row).nCurSize;
    cyMin = m_RowInfo.at(row).nMinSize;
}

// Stores sizes only; the panes stay put until RecalcLayout. Negative values become 0, and an index
// outside the grid makes at() throw.
void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin)
{
    ASSERT(row >= 0 && row < m_nMaxRows && cyIdeal >= 0 && cyMin >= 0);
    m_RowInfo.at(row).nIdealSize = std::max(cyIdeal, 0);
    m_RowInfo.at(row).nMinSize = std::max(cyMin, 0);
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const
{
    ASSERT(col >= 0 && col < m_nMaxCols);
    cxCur = m_ColInfo.at(col).nCurSize;
    cxMin = m_ColInfo.at(col).nMinSize;
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin)
{
    ASSERT(col >= 0 && col < m_nMaxCols && cxIdeal >= 0 && cxMin >= 0);
    m_ColInfo.at(col).nIdealSize = std::max(cxIdeal, 0);
    m_ColInfo.at(col).nMinSize = std::max(cxMin, 0);
}

// Row 1, column 2 gives AFX_IDW_PANE_FIRST + 1 * 16 + 2, which is 0xE912. IsChildPane reverses
// this.
int CSplitterWnd::IdFromRowCol(int row, int col) const
{
    ASSERT(row >= 0 && row < m_nRows && col >= 0 && col < m_nCols);
    return AFX_IDW_PANE_FIRST + row * kMaxPanesPerAxis + col;
}

// Looks the pane up by its id on each call, so no pointer is kept that could outlive the window.
// Null means an empty cell, an index outside the grid or no splitter window yet.
CWnd* CSplitterWnd::GetPane(int row, int col) const
{
    if (m_hWnd == nullptr || row < 0 || row >= m_nRows || col < 0 || col >= m_nCols)
        return nullptr;
    HWND hPane = ::GetDlgItem(m_hWnd, IdFromRowCol(row, col));
    return hPane != nullptr ? CWnd::FromHandle(hPane) : nullptr;
}

// Accepts direct children only. The outputs are written only on success, and either pointer may be
// null.
BOOL CSplitterWnd::IsChildPane(CWnd* pWnd, int* pRow, int* pCol)
{
    HWND hWnd = pWnd->GetSafeHwnd();
    if (hWnd == nullptr || m_hWnd == nullptr || ::GetParent(hWnd) != m_hWnd)
        return FALSE;
    // Undoes IdFromRowCol: an offset of 18 is row 1, column 2. The negative test below is needed
    // because -1 / 16 is 0 and would pass as row 0.
    const int offset = ::GetDlgCtrlID(hWnd) - AFX_IDW_PANE_FIRST;
    const int row = offset / kMaxPanesPerAxis;
    const int col = offset % kMaxPanesPerAxis;
    if (offset < 0 || row >= m_nRows || col >= m_nCols)
        return FALSE;
    if (pRow != nullptr)
        *pRow = row;
    if (pCol != nullptr)
        *pCol = col;
    return TRUE;
}

// Returns null when the focus is outside the splitter, on the splitter itself or in a child that
// is not a pane.
CWnd* CSplitterWnd::GetActivePane(int* pRow, int* pCol)
{
    // The focus may sit in a window inside a pane (a frame pane's view): climb to the pane itself.
    HWND hWnd = ::GetFocus();
    // Stops at the direct child of the splitter, or at null once the top of the parent chain is
    // passed.
    while (hWnd != nullptr && ::GetParent(hWnd) != m_hWnd)
        hWnd = ::GetParent(hWnd);
    CWnd* pPane = hWnd != nullptr ? CWnd::FromHandle(hWnd) : nullptr;
    return pPane != nullptr && IsChildPane(pPane, pRow, pCol) ? pPane : nullptr;
}

// A given pWnd wins over row and column, so a window inside a pane can take the focus;
// GetActivePane still climbs from it to the pane.
void CSplitterWnd::SetActivePane(int row, int col, CWnd* pWnd)
{
    CWnd* pPane = pWnd != nullptr ? pWnd : GetPane(row, col);
    if (pPane != nullptr)
        pPane->SetFocus();
}

// ---- Layout ----

void CSplitterWnd::GetInsideRect(CRect& rect) const
{
    ::GetClientRect(m_hWnd, &rect);
}

// Hands out the length from first to last, so when space is short the later panes shrink first.
// With size 300, gap 7, border 2 and a first ideal size of 100, the first pane gets 100 and uses
// 111 with its borders and bar; 189 remain, and the last pane gets 189 - 4 = 185.
void CSplitterWnd::LayoutAxis(std::vector<CRowColInfo>& info, int size, int gap, int border)
{
    int remaining = std::max(size, 0);
    for (size_t i = 0; i < info.size(); i++)
    {
        CRowColInfo& cell = info[i];
        // A pane asked to be smaller than its minimum is hidden; the last one takes what is left.
        int wanted = cell.nIdealSize < cell.nMinSize ? 0 : cell.nIdealSize;
        // The last pane ignores both its ideal and its minimum size, so the grid fills the client.
        if (i + 1 == info.size())
            wanted = INT_MAX;
        // The remainder can go below zero once borders and bars no longer fit; later panes then
        // get size 0, never a negative one.
        const int room = std::max(remaining - 2 * border, 0);
        cell.nCurSize = std::min(wanted, room);
        remaining -= cell.nCurSize + 2 * border + gap;
    }
}

// Sums the cells before index, each with two borders and the bar after it. In the example of
// LayoutAxis, column 1 starts at 100 + 4 + 7 = 111 and its pane at 113.
int CSplitterWnd::CellStart(const std::vector<CRowColInfo>& info, int index, int gap, int border) const
{
    int start = 0;
    for (int i = 0; i < index && i < static_cast<int>(info.size()); i++)
        start += info[i].nCurSize + 2 * border + gap;
    return start;
}

// Both axes must be laid out before any pane is placed, since a pane's position depends on the
// current sizes of all cells before it. Empty cells keep their space.
void CSplitterWnd::RecalcLayout()
{
    if (m_hWnd == nullptr)
        return;
    CRect inside;
    GetInsideRect(inside);
    LayoutAxis(m_ColInfo, inside.Width(), m_cxSplitter, m_cxBorder);
    LayoutAxis(m_RowInfo, inside.Height(), m_cySplitter, m_cyBorder);

    // The moves are collected and carried out together, so the panes do not visibly shift one
    // after another.
    HDWP hdwp = ::BeginDeferWindowPos(m_nRows * m_nCols);
    for (int row = 0; row < m_nRows; row++)
    {
        const int y = inside.top + CellStart(m_RowInfo, row, m_cySplitter, m_cyBorder) + m_cyBorder;
        for (int col = 0; col < m_nCols; col++)
        {
            CWnd* pPane = GetPane(row, col);
            if (pPane == nullptr)
                continue;
            const int x = inside.left + CellStart(m_ColInfo, col, m_cxSplitter, m_cxBorder) + m_cxBorder;
            const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
            if (hdwp != nullptr)
                hdwp = ::DeferWindowPos(hdwp, pPane->m_hWnd, nullptr, x, y, m_ColInfo[col].nCurSize,
                                        m_RowInfo[row].nCurSize, flags);
            else
                pPane->SetWindowPos(nullptr, x, y, m_ColInfo[col].nCurSize, m_RowInfo[row].nCurSize, flags);
        }
    }
    if (hdwp != nullptr)
        ::EndDeferWindowPos(hdwp);
    // Bars and borders move with the panes; the panes repaint themselves.
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
}

// A minimized or empty client is skipped, which keeps the current sizes of the last real layout.
void CSplitterWnd::OnSize(UINT nType, int cx, int cy)
{
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0)
        RecalcLayout();
    CWnd::OnSize(nType, cx, cy);
}

// ---- Drawing ----

void CSplitterWnd::OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect)
{
    // Without a device context the caller asks for a repaint: the area is only invalidated and
    // OnPaint draws it later.
    if (pDC == nullptr)
    {
        ::RedrawWindow(m_hWnd, &rect, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
        return;
    }
    CRect edge = rect;
    switch (nType)
    {
    case splitBorder:
        pDC->DrawEdge(&edge, EDGE_SUNKEN, BF_RECT);
        break;
    case splitBar:
    case splitBox:
    case splitIntersection:
        pDC->FillSolidRect(&edge, ::GetSysColor(COLOR_BTNFACE));
        pDC->Draw3dRect(&edge, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
        break;
    }
}

// Vertical bars come first, so a horizontal bar covers them where they cross. The cell borders are
// drawn last.
void CSplitterWnd::DrawAllSplitBars(CDC* pDC, int cxInside, int cyInside)
{
    for (int col = 0; col + 1 < m_nCols; col++)
    {
        CRect bar;
        GetHitRect(vSplitterBar1 + col, bar);
        bar.bottom = bar.top + cyInside;
        OnDrawSplitter(pDC, splitBar, bar);
    }
    for (int row = 0; row + 1 < m_nRows; row++)
    {
        CRect bar;
        GetHitRect(hSplitterBar1 + row, bar);
        bar.right = bar.left + cxInside;
        OnDrawSplitter(pDC, splitBar, bar);
    }
    for (int row = 0; row < m_nRows; row++)
    {
        for (int col = 0; col < m_nCols; col++)
        {
            const int x = CellStart(m_ColInfo, col, m_cxSplitter, m_cxBorder);
            const int y = CellStart(m_RowInfo, row, m_cySplitter, m_cyBorder);
            const CRect cell(x, y, x + m_ColInfo[col].nCurSize + 2 * m_cxBorder,
                             y + m_RowInfo[row].nCurSize + 2 * m_cyBorder);
            // A cell whose pane is missing shows the face colour, not whatever was there before.
            if (GetPane(row, col) == nullptr)
                pDC->FillSolidRect(&cell, ::GetSysColor(COLOR_BTNFACE));
            OnDrawSplitter(pDC, splitBorder, cell);
        }
    }
}

void CSplitterWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect inside;
    GetInsideRect(inside);
    DrawAllSplitBars(&dc, inside.Width(), inside.Height());
}

// Claims the background as erased, so that OnPaint alone fills the area and resizing does not
// flicker.
BOOL CSplitterWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

// Drawing the same rectangle a second time restores the pixels. Callers must therefore pair each
// call with another for an unchanged rectangle, which is what m_bTrackerShown keeps track of.
void CSplitterWnd::OnInvertTracker(const CRect& rect)
{
    // A 50% grey pattern, inverted and inverted back, like the outline of a window being dragged.
    static const WORD kHalftone[8] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};
    CBitmap pattern;
    if (!pattern.CreateBitmap(8, 8, 1, 1, kHalftone))
        return;
    CBrush brush;
    if (!brush.CreatePatternBrush(&pattern))
        return;
    CClientDC dc(this);
    CBrush* pOldBrush = dc.SelectObject(&brush);
    dc.PatBlt(rect.left, rect.top, rect.Width(), rect.Height(), PATINVERT);
    // The old brush goes back first, because a brush must not be deleted while it is selected into
    // a device context.
    dc.SelectObject(pOldBrush);
}

// ---- Hit testing and tracking ----

void CSplitterWnd::GetHitRect(int ht, CRect& rect)
{
    CRect inside;
    GetInsideRect(inside);
    // A grid of n columns has n - 1 vertical bars, so a single column has none. With a first
    // column of 100, bar 0 covers x from 104 up to but not including 111; other codes give an
    // empty rectangle.
    if (ht >= vSplitterBar1 && ht < vSplitterBar1 + m_nCols - 1)
    {
        const int col = ht - vSplitterBar1;
        const int left = CellStart(m_ColInfo, col, m_cxSplitter, m_cxBorder) + m_ColInfo[col].nCurSize + 2 * m_cxBorder;
        rect = CRect(inside.left + left, inside.top, inside.left + left + m_cxSplitter, inside.bottom);
    }
    else if (ht >= hSplitterBar1 && ht < hSplitterBar1 + m_nRows - 1)
    {
        const int row = ht - hSplitterBar1;
        const int top = CellStart(m_RowInfo, row, m_cySplitter, m_cyBorder) + m_RowInfo[row].nCurSize + 2 * m_cyBorder;
        rect = CRect(inside.left, inside.top + top, inside.right, inside.top + top + m_cySplitter);
    }
    else
        rect.SetRectEmpty();
}

// Returns a bar's code or noHit. Vertical bars are tested first and win at a crossing.
int CSplitterWnd::HitTest(CPoint pt) const
{
    // The bar and the pane borders beside it can be grabbed.
    auto* self = const_cast<CSplitterWnd*>(this);
    for (int col = 0; col + 1 < m_nCols; col++)
    {
        CRect bar;
        self->GetHitRect(vSplitterBar1 + col, bar);
        // Widened by the border of 2, the bar from 104 to 111 reacts to x from 102 to 112.
        bar.InflateRect(m_cxBorder, 0);
        if (bar.PtInRect(pt))
            return vSplitterBar1 + col;
    }
    for (int row = 0; row + 1 < m_nRows; row++)
    {
        CRect bar;
        self->GetHitRect(hSplitterBar1 + row, bar);
        bar.InflateRect(0, m_cyBorder);
        if (bar.PtInRect(pt))
            return hSplitterBar1 + row;
    }
    return noHit;
}

void CSplitterWnd::SetSplitCursor(int ht)
{
    LPCSTR cursor = IDC_ARROW;
    if (ht >= vSplitterBar1 && ht < vSplitterBar1 + kMaxPanesPerAxis)
        cursor = IDC_SIZEWE;
    else if (ht >= hSplitterBar1 && ht < hSplitterBar1 + kMaxPanesPerAxis)
        cursor = IDC_SIZENS;
    ::SetCursor(::LoadCursor(nullptr, cursor));
}

// Handles only the splitter's own client; the cursor over a pane is left to the base class. TRUE
// ends the processing, so the class arrow does not replace the sizing cursor.
BOOL CSplitterWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (nHitTest == HTCLIENT && pWnd == this && !m_bTracking)
    {
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        SetSplitCursor(HitTest(point));
        return TRUE;
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint point)
{
    if (m_bTracking)
        return;
    const int ht = HitTest(point);
    if (ht == noHit)
        return;
    StartTracking(ht);
    CRect bar;
    GetHitRect(ht, bar);
    // Remembers where the bar was grabbed, so it does not jump to the mouse. A bar at 104 pressed
    // at 107 gives offset 3, and moving the mouse to 157 puts the bar at 154. The offset is
    // negative when the border before the bar was pressed.
    m_ptTrackOffset = CPoint(point.x - bar.left, point.y - bar.top);
    TrackTo(point);
}

void CSplitterWnd::StartTracking(int ht)
{
    CRect inside;
    GetInsideRect(inside);
    GetHitRect(ht, m_rectTracker);
    m_htTrack = ht;
    // The bar's left (top) edge may go from where the pane before it has no width to where the pane after
    // it has none.
    if (ht >= vSplitterBar1 && ht < hSplitterBar1)
    {
        const int col = ht - vSplitterBar1;
        // The range is as wide as the two neighbouring panes together. With columns of 100 and 185
        // it runs from 4 to 289, where the first or the second pane respectively has width 0.
        const int left = CellStart(m_ColInfo, col, m_cxSplitter, m_cxBorder) + 2 * m_cxBorder;
        const int right =
            CellStart(m_ColInfo, col + 1, m_cxSplitter, m_cxBorder) + m_ColInfo[col + 1].nCurSize - m_cxSplitter;
        m_rectLimit = CRect(inside.left + left, inside.top, inside.left + right, inside.bottom);
    }
    else
    {
        const int row = ht - hSplitterBar1;
        const int top = CellStart(m_RowInfo, row, m_cySplitter, m_cyBorder) + 2 * m_cyBorder;
        const int bottom =
            CellStart(m_RowInfo, row + 1, m_cySplitter, m_cyBorder) + m_RowInfo[row + 1].nCurSize - m_cySplitter;
        m_rectLimit = CRect(inside.left, inside.top + top, inside.right, inside.top + bottom);
    }
    // Set before the capture and focus calls, which can send messages back into this window.
    m_bTracking = TRUE;
    SetCapture();
    // Escape goes to the splitter while the bar moves.
    SetFocus();
    SetSplitCursor(ht);
    OnInvertTracker(m_rectTracker);
    m_bTrackerShown = TRUE;
}

// Moves only the outline; the panes keep their sizes until StopTracking. The position is held
// within m_rectLimit, and the max keeps the upper bound from falling under the lower one, as
// std::clamp requires.
void CSplitterWnd::TrackTo(CPoint point)
{
    CRect moved = m_rectTracker;
    const bool vertical = m_htTrack < hSplitterBar1;
    if (vertical)
    {
        const int left = std::clamp(static_cast<int>(point.x - m_ptTrackOffset.x), static_cast<int>(m_rectLimit.left),
                                    static_cast<int>(std::max(m_rectLimit.left, m_rectLimit.right)));
        moved.OffsetRect(left - moved.left, 0);
    }
    else
    {
        const int top = std::clamp(static_cast<int>(point.y - m_ptTrackOffset.y), static_cast<int>(m_rectLimit.top),
                                   static_cast<int>(std::max(m_rectLimit.top, m_rectLimit.bottom)));
        moved.OffsetRect(0, top - moved.top);
    }
    if (moved == m_rectTracker)
        return;
    // The old outline must be inverted away before the rectangle changes, or it would stay on the
    // screen.
    if (m_bTrackerShown)
        OnInvertTracker(m_rectTracker);
    m_rectTracker = moved;
    OnInvertTracker(m_rectTracker);
    m_bTrackerShown = TRUE;
}

void CSplitterWnd::OnMouseMove(UINT, CPoint point)
{
    if (m_bTracking)
        TrackTo(point);
    else
        SetSplitCursor(HitTest(point));
}

void CSplitterWnd::OnLButtonUp(UINT, CPoint)
{
    // Does nothing when no bar is being dragged. The result comes from the last outline position,
    // not from the point of this message.
    StopTracking(TRUE);
}

void CSplitterWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_bTracking && nChar == VK_ESCAPE)
    {
        StopTracking(FALSE);
        return;
    }
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CSplitterWnd::OnCancelMode()
{
    StopTracking(FALSE);
    CWnd::OnCancelMode();
}

// Losing the capture to another window cancels the drag, since the button release would no longer
// arrive here.
void CSplitterWnd::OnCaptureChanged(CWnd* pWnd)
{
    if (pWnd != this)
        StopTracking(FALSE);
    CWnd::OnCaptureChanged(pWnd);
}

// Ends a drag: the outline is removed in either case, and the sizes change only when bAccept is
// set. Calls outside a drag return at once.
void CSplitterWnd::StopTracking(BOOL bAccept)
{
    if (!m_bTracking)
        return;
    // Cleared first: releasing the capture comes back here through WM_CAPTURECHANGED.
    m_bTracking = FALSE;
    // Removed before the layout below repaints the area; inverting afterwards would draw an
    // outline instead.
    if (m_bTrackerShown)
        OnInvertTracker(m_rectTracker);
    m_bTrackerShown = FALSE;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (bAccept)
    {
        CRect inside;
        GetInsideRect(inside);
        const bool vertical = m_htTrack < hSplitterBar1;
        const int index = m_htTrack - (vertical ? vSplitterBar1 : hSplitterBar1);
        std::vector<CRowColInfo>& info = vertical ? m_ColInfo : m_RowInfo;
        const int border = vertical ? m_cxBorder : m_cyBorder;
        const int gap = vertical ? m_cxSplitter : m_cySplitter;
        const int barStart = vertical ? m_rectTracker.left - inside.left : m_rectTracker.top - inside.top;
        // Reverses the bar formula of GetHitRect: an outline at 154 in column 0 gives 154 - 0 - 4
        // = 150.
        const int newSize = std::max(barStart - CellStart(info, index, gap, border) - 2 * border, 0);
        // Growing from 100 to 150 is a growth of 50, so a middle pane now 80 wide is asked to be
        // 30. The last pane needs no such change, as LayoutAxis gives it the rest.
        const int growth = newSize - info[index].nCurSize;
        // The bar after the next pane stays where it is: the next pane gives or takes what this one gained.
        if (index + 2 < static_cast<int>(info.size()))
            info[index + 1].nIdealSize = std::max(info[index + 1].nCurSize - growth, 0);
        // A pane dropped below its minimum is hidden: with a minimum of 50, a size of 30 is stored
        // as 0, while exactly 50 stays visible.
        info[index].nIdealSize = newSize < info[index].nMinSize ? 0 : newSize;
        RecalcLayout();
    }
    // Reset last, because the code above still derives the axis and the index from it.
    m_htTrack = noHit;
}

// ---- Routing ----

BOOL CSplitterWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The splitter's own handlers come first. A forwarded command counts as handled whatever the
    // parent does with it.
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    HWND hParent = ::GetParent(m_hWnd);
    if (hParent == nullptr)
        return FALSE;
    ::SendMessageA(hParent, WM_COMMAND, wParam, lParam);
    return TRUE;
}

BOOL CSplitterWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Forwards as OnCommand does, but also hands the parent's answer back through pResult, since
    // the sender of a notification may act on it.
    if (CWnd::OnNotify(wParam, lParam, pResult))
        return TRUE;
    HWND hParent = ::GetParent(m_hWnd);
    if (hParent == nullptr)
        return FALSE;
    *pResult = ::SendMessageA(hParent, WM_NOTIFY, wParam, lParam);
    return TRUE;
}
