// Painting of the drop-down grid control: the button face with its arrow, the row of item cells, the
// special cell and the focus.
#include "uilib/grid/dropdngrid.h"

#include "uilib/grid/mrudropdn.h"

#include <algorithm>

namespace
{

// A downward triangle of `base` pixels (odd) at (x, y), its top row the widest.
void FillArrow(HDC dc, int x, int y, int base, COLORREF colour)
{
    CBrush brush;
    if (!brush.CreateSolidBrush(colour))
        return;
    for (int row = 0; base - 2 * row > 0; ++row)
    {
        const RECT line{x + row, y + row, x + base - row, y + row + 1};
        ::FillRect(dc, &line, brush);
    }
}

} // namespace

void WDropDnGrid::DrawDropButton(CDC* pDC, const RECT& rect, int state)
{
    // The face itself is the window's background.
    RECT face = rect;
    pDC->DrawEdge(&face, state == GRID_BUTTON_PRESSED ? EDGE_SUNKEN : EDGE_RAISED, BF_SOFT | BF_RECT);

    RECT strip;
    GetArrowRect(&strip);
    const int stripWidth = strip.right - strip.left;
    int arrowWidth = stripWidth * 10 / 25;
    if (arrowWidth % 2 == 0)
        ++arrowWidth;
    arrowWidth = std::max(arrowWidth, 1);
    int x = strip.left + (stripWidth - arrowWidth) / 2;
    if ((stripWidth * 10 / 25) % 2 == 0)
        --x;
    const int y = strip.top + (strip.bottom - strip.top - (arrowWidth + 1) / 2) / 2;
    const HDC dc = pDC->GetSafeHdc();
    const COLORREF faceColour = ::GetSysColor(COLOR_BTNFACE);
    const COLORREF textColour = ::GetSysColor(COLOR_BTNTEXT);
    switch (state)
    {
    case GRID_BUTTON_PRESSED:
        FillArrow(dc, x, y, arrowWidth, faceColour);
        FillArrow(dc, x + 1, y + 1, arrowWidth, textColour);
        break;
    case GRID_BUTTON_DISABLED:
        FillArrow(dc, x + 1, y + 1, arrowWidth, ::GetSysColor(COLOR_BTNHIGHLIGHT));
        FillArrow(dc, x, y, arrowWidth, ::GetSysColor(COLOR_BTNSHADOW));
        break;
    default:
        FillArrow(dc, x + 1, y + 1, arrowWidth, faceColour);
        FillArrow(dc, x, y, arrowWidth, textColour);
        break;
    }
}

void WDropDnGrid::DrawSpecialItem(CDC* pDC, const RECT& rect)
{
    pDC->FillSolidRect(&rect, RGB(255, 255, 255));
    CPen thick(PS_INSIDEFRAME, 2, ::GetSysColor(COLOR_BTNFACE));
    CPen thin(PS_SOLID, 1, ::GetSysColor(COLOR_BTNTEXT));
    for (CPen* pen : {&thick, &thin})
    {
        CPen* old = pDC->SelectObject(pen);
        pDC->MoveTo(rect.left + 1, rect.top + 1);
        pDC->LineTo(rect.right - 2, rect.bottom - 2);
        pDC->MoveTo(rect.left + 1, rect.bottom - 2);
        pDC->LineTo(rect.right - 2, rect.top + 1);
        pDC->SelectObject(old);
    }
}

void WDropDnGrid::OnPaint()
{
    CPaintDC dc(this);
    if (OwnsActiveDropDown())
        m_nButtonState = GRID_BUTTON_PRESSED;
    GetDropRect(&m_rectPaint);
    const bool enabled = IsWindowEnabled() != FALSE;
    if (enabled)
        DrawDropButton(&dc, m_rectPaint, m_nButtonState);

    RECT cells;
    GetCellsRect(&cells);
    const int count = static_cast<int>(m_Items.size());
    if (count > 0 && cells.right > cells.left && cells.bottom > cells.top)
    {
        const int width = (cells.right - cells.left) / count;
        CGdiObject* oldPen = dc.SelectStockObject(BLACK_PEN);
        CGdiObject* oldBrush = dc.SelectStockObject(WHITE_BRUSH);
        for (int i = 0; i < count; ++i)
        {
            const RECT cell{cells.left + i * width, cells.top, cells.left + (i + 1) * width, cells.bottom};
            dc.Rectangle(&cell);
            RECT inner = cell;
            ::InflateRect(&inner, -1, -1);
            const int item = m_Items[static_cast<size_t>(i)];
            if (item == GRID_ITEM_SPECIAL)
                DrawSpecialItem(&dc, inner);
            else
                DrawItem(&dc, item, inner);
        }
        dc.SelectObject(oldPen);
        dc.SelectObject(oldBrush);
    }
    if (!enabled)
    {
        RECT drop;
        GetDropRect(&drop);
        DrawDropButton(&dc, drop, GRID_BUTTON_DISABLED);
    }
    if (::GetFocus() == m_hWnd)
    {
        RECT focus = cells;
        ::InflateRect(&focus, 1, 1);
        dc.DrawFocusRect(&focus);
    }
}
