// The recently-used row: its layout to whole cells and its painting.
#include "uilib/grid/mructrl.h"

#include "uilib/grid/gridmath.h"

#include <algorithm>
#include <numeric>

// Lays out a row of equal cells from the left margin with an arrow strip at the right, and sets
// the window's width to whole cells. OnSize rebuilds the items and the width when the size
// changes; OnPaint then draws from m_Items and the grid info. Without usable grid info, just the
// frame and the arrow appear.
IMPLEMENT_DYNCREATE(WMruCtrl, WDropDnGrid)

BEGIN_MESSAGE_MAP(WMruCtrl, WDropDnGrid)
    ON_WM_PAINT()
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace
{

constexpr int kMinimumDropColumns = 3;
constexpr int kMargin = 3;

} // namespace

WMruCtrl::WMruCtrl() : m_nLastWidth(0), m_nLastHeight(0) {}

void WMruCtrl::GetDropRect(RECT* rect)
{
    GetArrowRect(rect);
}

void WMruCtrl::OnSize(UINT nType, int cx, int cy)
{
    WDropDnGrid::OnSize(nType, cx, cy);
    // A hidden window is skipped without recording its size, so a later size message still lays it
    // out.
    if (!IsWindowVisible() || (cx == m_nLastWidth && cy == m_nLastHeight) || !GridInfoUsable(m_pGridInfo.get()))
        return;
    const int arrow = ::GetSystemMetrics(SM_CYVSCROLL);
    const int cellSize = m_pGridInfo->nCellSize;
    const int cells = MruCellCount(cx, arrow, cellSize);
    std::vector<int> items(static_cast<size_t>(cells));
    std::iota(items.begin(), items.end(), 0);
    SetItems(items.data(), cells);
    m_pGridInfo->nColumns = std::max(cells, kMinimumDropColumns);
    // Four cells of 20 with a 17 pixel arrow give 80 + 17 + 6 = 103. The size is stored before
    // SetWindowPos, whose own WM_SIZE, in a window without a border, then matches it and stops at
    // the check above.
    m_nLastWidth = cells * cellSize + arrow + 2 * kMargin;
    m_nLastHeight = cy;
    SetWindowPos(nullptr, 0, 0, m_nLastWidth, m_nLastHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WMruCtrl::DrawWell(CDC* pDC, const RECT& rect)
{
    // Two pixels deep: shadow and text colours at the top left, face and highlight at the bottom right.
    RECT r = rect;
    ::InflateRect(&r, 1, 1);
    CBrush face(::GetSysColor(COLOR_BTNFACE));
    pDC->FrameRect(&r, &face);
    pDC->Draw3dRect(&rect, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    RECT inner = rect;
    ::InflateRect(&inner, -1, -1);
    pDC->Draw3dRect(&inner, ::GetSysColor(COLOR_BTNTEXT), ::GetSysColor(COLOR_BTNFACE));
}

void WMruCtrl::OnPaint()
{
    CPaintDC dc(this);
    if (OwnsActiveDropDown())
        m_nButtonState = GRID_BUTTON_PRESSED;
    RECT client;
    GetClientRect(&client);
    const int arrow = ::GetSystemMetrics(SM_CYVSCROLL);
    RECT edge = client;
    edge.right -= arrow + 1;
    dc.DrawEdge(&edge, EDGE_RAISED, BF_SOFT | BF_RECT);

    if (GridInfoUsable(m_pGridInfo.get()))
    {
        const int cellSize = m_pGridInfo->nCellSize;
        int x = kMargin;
        for (const int item : m_Items)
        {
            const RECT well{x, kMargin, x + cellSize, client.bottom - kMargin};
            DrawWell(&dc, well);
            // With 20 pixel cells the first well spans x 3 to 23 and its item 5 to 20, clear of
            // the two-pixel edge.
            const RECT inside{x + 2, 5, x + cellSize - 3, client.bottom - 5};
            if (item == GRID_ITEM_SPECIAL)
                DrawSpecialItem(&dc, inside);
            else
                DrawItem(&dc, item, inside);
            x += cellSize;
        }
    }
    RECT strip;
    GetArrowRect(&strip);
    DrawDropButton(&dc, strip, IsWindowEnabled() ? m_nButtonState : GRID_BUTTON_DISABLED);
}
