// The grid picker's painting: cells in their frames, the special cell and the selection.
#include "uilib/grid/gridpicker.h"

#include <algorithm>
#include <cstdio>

namespace
{

// Paints the grid by two routes. OnPaint clears the margins, has DrawCells draw the cells inside
// the clip box, then puts the selection and the focus rectangle on top; Select redraws one cell's
// mark straight onto the window between paints. A position becomes an index by adding
// m_nFirstItem, with position 0 kept for the special cell if there is one. The numbers here must
// agree with m_nFrameStyle and with the order in which m_Pens is filled.
constexpr int kFlatFrame = 4;
constexpr int kWellFrame = 8;
constexpr int kShadowPen = 0;
constexpr int kTextPen = 1;
constexpr int kHighlightPen = 2;
constexpr int kFacePen = 3;

// LineTo leaves out its end point, so the four sides share no pixel and a corner is drawn once.
// DrawSelection needs this: with an inverting pen, a corner drawn twice would turn back. Right and
// bottom are exclusive, hence the - 1.
void Outline(CDC* pDC, const RECT& r, HPEN pen)
{
    const HGDIOBJ old = pDC->SelectObject(static_cast<HGDIOBJ>(pen));
    pDC->MoveTo(r.left, r.top);
    pDC->LineTo(r.right - 1, r.top);
    pDC->LineTo(r.right - 1, r.bottom - 1);
    pDC->LineTo(r.left, r.bottom - 1);
    pDC->LineTo(r.left, r.top);
    pDC->SelectObject(old);
}

} // namespace

void WGridPicker::PrepareDC(CDC* pDC)
{
    pDC->SetMapMode(MM_TEXT);
    pDC->SetWindowOrg(0, 0);
    pDC->SetViewportOrg(0, 0);
    pDC->SetStretchBltMode(COLORONCOLOR);
}

// Claims the background as erased, so that cells are not blanked just before they are redrawn,
// which would flicker; OnPaint fills the margins itself.
BOOL WGridPicker::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void WGridPicker::OnPaint()
{
    CPaintDC dc(this);
    PrepareDC(&dc);
    RECT client;
    GetClientRect(&client);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    if (!IsLaidOut())
    {
        dc.FillSolidRect(&client, face);
        return;
    }
    // Nothing current yet means the first cell, once there is one.
    if (m_nCurrent == -1 && m_nCount > 0)
        m_nCurrent = 0;
    // What lies beyond the whole cells keeps the face colour.
    RECT grid;
    GetGridRect(&grid);
    // Column 0 starts at x = 1, so 3 columns of 20 end at 61, and the face colour fills from there
    // on.
    const int cellsRight = m_nColumns * m_nCellWidth + 1;
    const int cellsBottom = m_nRows * m_nCellHeight;
    if (grid.right > cellsRight)
        dc.FillSolidRect(cellsRight, 0, grid.right - cellsRight, grid.bottom, face);
    if (grid.bottom > cellsBottom)
        dc.FillSolidRect(0, cellsBottom, grid.right, grid.bottom - cellsBottom, face);
    dc.FillSolidRect(0, 0, std::min<int>(cellsRight, grid.right), 1, face);
    dc.FillSolidRect(0, 0, 1, grid.bottom, face);

    if (IsWindowEnabled())
    {
        // Cells come first because the flat selection ring and the focus rectangle invert what
        // lies beneath them.
        DrawCells(&dc);
        DrawSelection(&dc, m_nCurrent, TRUE);
        RECT cell;
        if (::GetFocus() == m_hWnd && GetCellRect(PositionOf(m_nCurrent), &cell))
        {
            ::InflateRect(&cell, -1, -1);
            dc.DrawFocusRect(&cell);
        }
        return;
    }
    // A disabled grid shows empty frames, without items or selection.
    for (int position = 0; position < m_nRows * m_nColumns; ++position)
    {
        RECT cell;
        const int column = position % m_nColumns;
        const int row = position / m_nColumns;
        cell = {column * m_nCellWidth + 1, row * m_nCellHeight + 1, (column + 1) * m_nCellWidth + 1,
                (row + 1) * m_nCellHeight};
        dc.FillSolidRect(&cell, face);
        const int index = (m_bSpecialCell && position == 0) ? 0 : position + m_nFirstItem;
        if (index >= m_nCount)
            continue;
        if (m_nFrameStyle == kWellFrame)
            dc.DrawEdge(&cell, EDGE_SUNKEN, BF_RECT);
        else if (m_nFrameStyle == kFlatFrame)
            Outline(&dc, cell, m_Pens[kShadowPen]);
    }
}

void WGridPicker::DrawCells(CDC* pDC)
{
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    RECT paint{};
    ::GetClipBox(pDC->GetSafeHdc(), &paint);
    for (int row = 0; row < m_nRows; ++row)
    {
        for (int column = 0; column < m_nColumns; ++column)
        {
            const int position = row * m_nColumns + column;
            RECT cell{column * m_nCellWidth + 1, row * m_nCellHeight + 1, (column + 1) * m_nCellWidth + 1,
                      (row + 1) * m_nCellHeight};
            RECT overlap;
            if (!::IntersectRect(&overlap, &cell, &paint))
                continue;
            // Position 5 with m_nFirstItem 8 shows index 13, which is item 12 when there is a
            // special cell; the special cell itself ignores scrolling.
            const int index = (m_bSpecialCell && position == 0) ? 0 : position + m_nFirstItem;
            if (index >= m_nCount)
            {
                pDC->FillSolidRect(&cell, face);
                continue;
            }
            RECT inner = cell;
            // The sunken edge takes two pixels on each side, so the item is drawn inside it and
            // the edge is added afterwards.
            if (m_nFrameStyle == kWellFrame)
                ::InflateRect(&inner, -2, -2);
            if (m_bSpecialCell && position == 0)
                DrawSpecialCell(pDC, inner);
            else
                DrawCell(pDC, index - m_nIndexOffset, inner.left, inner.top, inner.right, inner.bottom);
            if (m_nFrameStyle == kWellFrame)
                pDC->DrawEdge(&cell, EDGE_SUNKEN, BF_RECT);
            else if (m_nFrameStyle == kFlatFrame)
                Outline(pDC, cell, m_Pens[kFacePen]);
        }
    }
}

// The owner's callback takes precedence over the numbers. Without one, a style other than
// GPS_NUMBERS alone leaves the cell untouched, and an override has to do the drawing.
void WGridPicker::DrawCell(CDC* pDC, int item, int left, int top, int right, int bottom)
{
    RECT cell{left, top, right, bottom};
    if (m_pfnDrawCell)
    {
        m_pfnDrawCell(pDC->GetSafeHdc(), &cell, item, m_dwUserData);
        return;
    }
    if (m_dwStyle != GPS_NUMBERS)
        return;
    pDC->FillSolidRect(&cell, ::GetSysColor(COLOR_WINDOW));
    Outline(pDC, cell, m_Pens[kShadowPen]);
    char text[16];
    std::snprintf(text, sizeof text, "%d", item);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    pDC->DrawText(text, -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void WGridPicker::DrawSpecialCell(CDC* pDC, const RECT& rect)
{
    RECT cell = rect;
    cell.bottom += 1;
    pDC->FillSolidRect(&cell, RGB(255, 255, 255));
    CPen thick(PS_SOLID, 2, ::GetSysColor(COLOR_BTNFACE));
    CPen thin(PS_SOLID, 1, ::GetSysColor(COLOR_BTNTEXT));
    for (CPen* pen : {&thick, &thin})
    {
        CPen* old = pDC->SelectObject(pen);
        pDC->MoveTo(rect.left, rect.top);
        pDC->LineTo(rect.right, rect.bottom);
        // This diagonal starts and aims one pixel higher to mirror the first: LineTo stops short
        // of its end, so the last step lands on row rect.top.
        pDC->MoveTo(rect.left, rect.bottom - 1);
        pDC->LineTo(rect.right, rect.top - 1);
        pDC->SelectObject(old);
    }
}

// Calls have to alternate for a cell: with the flat frame, a second call with bOn TRUE would
// invert the ring away.
void WGridPicker::DrawSelection(CDC* pDC, int index, BOOL bOn)
{
    if (m_nFrameStyle != kFlatFrame && m_nFrameStyle != kWellFrame)
        return;
    RECT cell;
    if (!GetCellRect(PositionOf(index), &cell))
        return;
    if (m_nFrameStyle == kFlatFrame)
    {
        CPen black(PS_SOLID, 1, RGB(0, 0, 0));
        Outline(pDC, cell, bOn ? static_cast<HPEN>(black) : static_cast<HPEN>(m_Pens[kFacePen]));
        // The inner ring inverts, so that drawing it twice gives the cell back.
        RECT ring = cell;
        ::InflateRect(&ring, -1, -1);
        // The pen has to be black: in this mode black inverts the pixel beneath, while white would
        // leave it unchanged.
        const int mode = pDC->SetROP2(R2_NOTXORPEN);
        Outline(pDC, ring, black);
        pDC->SetROP2(mode);
        return;
    }
    if (!bOn)
    {
        // The raised frame covered the cell's edge: the cell is drawn again with its well.
        RECT inner = cell;
        ::InflateRect(&inner, -2, -2);
        if (m_bSpecialCell && index == 0)
            DrawSpecialCell(pDC, inner);
        else
            DrawCell(pDC, index - m_nIndexOffset, inner.left, inner.top, inner.right, inner.bottom);
        pDC->DrawEdge(&cell, EDGE_SUNKEN, BF_RECT);
        return;
    }
    Outline(pDC, cell, m_Pens[kTextPen]);
    RECT ring = cell;
    ::InflateRect(&ring, -1, -1);
    Outline(pDC, ring, m_Pens[kHighlightPen]);
    ::InflateRect(&ring, -1, -1);
    Outline(pDC, ring, m_Pens[kTextPen]);
}

// Draws at once, outside WM_PAINT, and leaves m_nCurrent to the caller. Before the window or the
// layout exists it does nothing, and a later paint shows the selection.
void WGridPicker::Select(int index, BOOL bOn)
{
    if (!m_hWnd || !IsLaidOut())
        return;
    CClientDC dc(this);
    PrepareDC(&dc);
    DrawSelection(&dc, index, bOn);
}
