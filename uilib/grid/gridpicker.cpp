// The grid picker: creation, description, layout, scrolling, the keyboard and its notifications.
#include "uilib/grid/gridpicker.h"

#include "uilib/grid/gridmath.h"
#include "uilib/grid/magnifywnd.h"

#include <algorithm>

// Keeps a scrolling grid of equal cells and reports what happens in it. SetGridInfo takes the
// description, RecalcLayout fits rows and columns to the window, and keys and the scroll bar both
// end in ScrollBy. Three numberings meet here: an item is the owner's number, an index adds 1 when
// there is a special cell, and a position is the cell on screen. m_nCurrent and m_nCount are in
// indices, and m_nFirstItem has to move together with m_nScrollPos. Results leave through the
// Notify methods, which a derived class can redirect.
IMPLEMENT_DYNCREATE(WGridPicker, CWnd)

BEGIN_MESSAGE_MAP(WGridPicker, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_VSCROLL()
    ON_WM_KEYDOWN()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_CONTEXTMENU()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_ENABLE()
    ON_WM_SETTINGCHANGE()
    ON_WM_GETDLGCODE()
    ON_WM_ACTIVATE()
END_MESSAGE_MAP()

namespace
{

constexpr int kFlatFrame = 4;
constexpr int kWellFrame = 8;

} // namespace

// Rows and columns start at 1, so dividing by them works before a description arrives; the cell
// size of 0 marks the picker as not laid out, and m_nCurrent -1 means no current cell.
WGridPicker::WGridPicker()
    : m_bMagnifierShown(FALSE), m_bAutoDelete(FALSE), m_bMagnify(FALSE), m_nMagnifyPercent(100),
      m_bScrollBarCreated(FALSE), m_bDragMoved(TRUE), m_nHotItem(-1), m_rectCreate{}, m_hWndNotify(nullptr),
      m_nButton(-1), m_pContextMenu(nullptr), m_bSpecialCell(FALSE), m_bSpecialClicked(FALSE), m_bLeftDown(FALSE),
      m_nIndexOffset(0), m_nCellWidth(0), m_nCellHeight(0), m_nRows(1), m_nColumns(1), m_nCount(0), m_nFirstItem(0),
      m_dwStyle(0), m_nFrameStyle(0), m_dwUserData(0), m_pfnDrawCell(nullptr), m_bInLayout(FALSE), m_bTracking(FALSE),
      m_nCurrent(-1), m_nRightItem(-1), m_rectTrack{}, m_nScrollPos(0), m_nScrollBars(0), m_bCursorHidden(false)
{
    CreatePens();
}

WGridPicker::~WGridPicker()
{
    RemoveMagnifier();
    HideCursor(false);
    // A handle whose window is already gone is let go here, otherwise the scroll bar's own
    // destructor would try to destroy it.
    if (m_VertScrollBar.m_hWnd && !::IsWindow(m_VertScrollBar.m_hWnd))
        m_VertScrollBar.Detach();
}

void WGridPicker::CreatePens()
{
    const int colours[] = {COLOR_BTNSHADOW, COLOR_BTNTEXT, COLOR_BTNHIGHLIGHT, COLOR_BTNFACE, COLOR_BTNFACE};
    for (int i = 0; i < 5; ++i)
    {
        // The pens may exist from an earlier call, since OnSysColorChange comes here again, and a
        // CPen must be empty before it takes a new handle.
        m_Pens[i].DeleteObject();
        m_Pens[i].CreatePen(PS_SOLID, 1, ::GetSysColor(colours[i]));
    }
}

void WGridPicker::PostNcDestroy()
{
    // The object must come from new when m_bAutoDelete is set, and nothing may touch a member
    // after this.
    if (m_bAutoDelete)
        delete this;
}

BOOL WGridPicker::Create(LPCSTR, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // Set before CreateEx, because messages already arrive while the window is being created.
    m_hWndNotify = pParentWnd->GetSafeHwnd();
    m_rectCreate = rect;
    // CS_DBLCLKS is what makes Windows send WM_LBUTTONDBLCLK to this class.
    const LPCSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                                   ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
    return CreateEx(0, windowClass, nullptr, dwStyle, rect, pParentWnd, nID);
}

int WGridPicker::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Returning -1 makes the window's creation fail, so a picker does not come up without its
    // scroll bar.
    return EnsureScrollBar() ? 0 : -1;
}

BOOL WGridPicker::EnsureScrollBar()
{
    if (m_bScrollBarCreated)
        return TRUE;
    RECT client;
    GetClientRect(&client);
    const int width = ::GetSystemMetrics(SM_CXVSCROLL);
    const RECT bar{client.right - width, 0, client.right, client.bottom};
    // Created without WS_VISIBLE: the bar stays hidden until UpdateScrollBars finds more indices
    // than cells.
    m_bScrollBarCreated = m_VertScrollBar.Create(WS_CHILD | SBS_VERT | SBS_RIGHTALIGN, bar, this, kGridScrollBarId);
    return m_bScrollBarCreated;
}

void WGridPicker::SetGridInfo(const GridInfo& info)
{
    // A picker whose window was not made by Create has no receiver yet and reports to its parent.
    if (!m_hWndNotify && m_hWnd)
        m_hWndNotify = ::GetParent(m_hWnd);
    // A cell size of 0 leaves the picker unlaid: it then draws its face and hits nothing.
    m_nCellWidth = std::max(info.nCellSize, 0);
    m_nCellHeight = m_nCellWidth;
    m_nRows = info.nRows;
    m_nColumns = info.nColumns;
    if (m_hWnd && IsLaidOut())
    {
        RECT client;
        GetClientRect(&client);
        // A count of 0 asks for as many as fit. A client width of 210 with cells of 20 gives 10
        // columns; a result of 0 is raised to 1 below.
        if (m_nColumns == 0)
            m_nColumns = client.right / m_nCellWidth;
        if (m_nRows == 0)
            m_nRows = client.bottom / m_nCellHeight;
    }
    m_nRows = std::max(m_nRows, 1);
    m_nColumns = std::max(m_nColumns, 1);
    m_nCount = std::max(info.nItems, 0);
    m_nFirstItem = std::max(info.nFirstItem, 0);
    m_dwStyle = info.dwStyle;
    m_dwUserData = info.dwUserData;
    m_pfnDrawCell = info.pfnDrawCell;
    m_pContextMenu = info.pContextMenu;
    if (m_dwStyle & GPS_WELLFRAME)
        m_nFrameStyle = kWellFrame;
    // Tested after the well frame so that the flat frame wins when both flags are set.
    if (m_dwStyle & GPS_FLATFRAME)
        m_nFrameStyle = kFlatFrame;
    m_bSpecialCell = (m_dwStyle & GPS_SPECIALCELL) ? TRUE : FALSE;
    m_nIndexOffset = m_bSpecialCell ? 1 : 0;
    // From here the count includes the special cell, as RecalcLayout compares it with the number
    // of cells. With 10 items and a special cell it is 11, and item 0 has index 1.
    m_nCount += m_nIndexOffset;
    RecalcLayout();
    // ConfigureMagnifier looks at m_dwStyle, so the style has to be stored before this call.
    if (m_dwStyle & GPS_MAGNIFY)
        ConfigureMagnifier(TRUE, 100);
    if (m_hWnd)
    {
        Invalidate();
        UpdateWindow();
    }
}

void WGridPicker::RecalcLayout()
{
    if (!m_hWnd || !IsLaidOut())
        return;
    // The SetWindowPos below raises OnWindowPosChanged, which would start the layout again and
    // reset the view; the flag holds it off until the end.
    m_bInLayout = TRUE;
    RECT client;
    GetClientRect(&client);
    const int width = client.right;
    const int height = client.bottom;
    if ((height / m_nCellHeight) * (width / m_nCellWidth) < m_nCount)
        m_nScrollBars = 2;
    const int bar = m_nScrollBars == 2 ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
    // Whole cells only, with the scroll bar's strip at the right.
    const int cellsWidth = std::max(width - bar, 0);
    // Takes off the part of a cell left over at the right. With width 210, a bar of 17 and cells
    // of 20, 193 pixels remain for cells, 13 are surplus, the new width is 197 and 9 columns fit.
    const int fitWidth = width - cellsWidth % m_nCellWidth;
    const int fitHeight = height - height % m_nCellHeight;
    m_nColumns = std::max((fitWidth - bar) / m_nCellWidth, 1);
    m_nRows = std::max(fitHeight / m_nCellHeight, 1);

    int frameX = 0;
    int frameY = 0;
    if (GetStyle() & (WS_BORDER | WS_DLGFRAME))
    {
        frameX = 2 * ::GetSystemMetrics(SM_CXBORDER);
        frameY = 2 * ::GetSystemMetrics(SM_CYBORDER);
    }
    // SetWindowPos wants the outer size, so the borders are added to the client size worked out
    // above.
    SetWindowPos(nullptr, 0, 0, fitWidth + frameX, fitHeight + frameY, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EnsureScrollBar();
    if (m_nScrollBars == 2 && m_bScrollBarCreated)
    {
        UpdateScrollBars();
        m_VertScrollBar.SetWindowPos(nullptr, fitWidth - bar + 1, 0, bar, fitHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_bInLayout = FALSE;
}

int WGridPicker::ScrollMax() const
{
    return GridScrollMax(m_nCount, m_nRows, m_nColumns, m_bSpecialCell);
}

void WGridPicker::UpdateScrollBars()
{
    if (!m_bScrollBarCreated)
        return;
    if (m_nRows * m_nColumns >= m_nCount)
    {
        m_VertScrollBar.ShowScrollBar(FALSE);
        return;
    }
    m_VertScrollBar.SetScrollRange(0, ScrollMax(), FALSE);
    // The range starts again at the top; SetItemCount has already set m_nFirstItem to 0 to match.
    m_nScrollPos = 0;
    m_VertScrollBar.SetScrollPos(m_nScrollPos);
    m_VertScrollBar.ShowScrollBar(TRUE);
}

void WGridPicker::SetItemCount(int nItems)
{
    nItems = std::max(nItems, 0);
    m_nFirstItem = 0;
    // The first real item becomes current, not the special cell: with one present this is index 1.
    m_nCurrent = m_nIndexOffset;
    m_nCount = nItems + m_nIndexOffset;
    if (m_nRows != 1)
    {
        const int needed = std::max((nItems + m_nColumns - 1) / m_nColumns, 1);
        // The rows only shrink here, they do not grow back. Ten items in 4 columns need 3 rows, so
        // 5 rows become 3 and 2 stay 2.
        m_nRows = std::min(m_nRows, needed);
    }
    UpdateScrollBars();
    if (m_bScrollBarCreated)
        m_VertScrollBar.SetScrollPos(m_nScrollPos);
    if (m_hWnd)
        Invalidate();
}

// Turns a client point into an index, not an item, or -1 outside the cells and past the last
// index. PositionOf goes the other way.
int WGridPicker::HitTest(int x, int y)
{
    if (!IsLaidOut() || m_nCount <= 0 || x < 0 || y < 0)
        return -1;
    const int column = GridCellAt(x, m_nCellWidth);
    const int row = GridCellAt(y, m_nCellHeight);
    if (column >= m_nColumns || row >= m_nRows)
        return -1;
    int index = column + m_nColumns * row;
    // The special cell stays in place while the rest scrolls. With cells of 20, 4 columns and
    // first item 6, the point (25, 30) is column 1, row 1, position 5 and so index 11.
    if (!(m_bSpecialCell && index == 0))
        index += m_nFirstItem;
    return index < m_nCount ? index : -1;
}

// Expects a position on screen, so an index must go through PositionOf first. On failure the
// rectangle is left empty. At cell size 20 with 4 columns, position 5 gives left 21, top 21, right
// 41, bottom 40.
BOOL WGridPicker::GetCellRect(int position, RECT* rect)
{
    ::SetRectEmpty(rect);
    const int visible = std::min(m_nRows * m_nColumns, m_nCount - m_nFirstItem);
    if (!IsLaidOut() || position < 0 || position > m_nCount - 1 || position >= visible)
        return FALSE;
    const int column = position % m_nColumns;
    const int row = position / m_nColumns;
    *rect = {column * m_nCellWidth + 1, row * m_nCellHeight + 1, (column + 1) * m_nCellWidth + 1,
             (row + 1) * m_nCellHeight};
    return TRUE;
}

// Shrinks the rectangle to whole cells without changing m_nRows or m_nColumns. With a frame of 2,
// cells of 20 and 10 columns, a width of 150 leaves 7 columns, since 2 + 140 fits and 2 + 160 does
// not. At least one row and one column remain, even if they are larger than the rectangle.
void WGridPicker::CalcWindowRect(RECT* rect)
{
    if (!IsLaidOut())
        return;
    int frameX = 0;
    int frameY = 0;
    if (m_hWnd && (GetStyle() & (WS_BORDER | WS_DLGFRAME)))
    {
        frameX = 2 * ::GetSystemMetrics(SM_CXBORDER);
        frameY = 2 * ::GetSystemMetrics(SM_CYBORDER);
    }
    const int width = rect->right - rect->left;
    const int height = rect->bottom - rect->top;
    int columns = m_nColumns;
    int rows = m_nRows;
    while (columns > 1 && frameX + columns * m_nCellWidth > width)
        --columns;
    while (rows > 1 && frameY + rows * m_nCellHeight > height)
        --rows;
    int bar = 0;
    // Room for a bar is also added to a single row, but then m_nScrollBars is left as it is.
    if (rows * columns < m_nCount || rows == 1)
    {
        bar = ::GetSystemMetrics(SM_CXVSCROLL);
        if (rows != 1)
            m_nScrollBars = 2;
    }
    rect->right = rect->left + frameX + columns * m_nCellWidth + bar;
    rect->bottom = rect->top + frameY + rows * m_nCellHeight;
}

void WGridPicker::GetGridRect(RECT* rect)
{
    GetClientRect(rect);
    if (m_nScrollBars == 2)
        rect->right -= ::GetSystemMetrics(SM_CXVSCROLL);
}

int WGridPicker::PositionOf(int index) const
{
    if (index < 0 || index >= m_nCount)
        return -1;
    if (m_bSpecialCell && index == 0)
        return 0;
    const int position = index - m_nFirstItem;
    // Position 0 belongs to the special cell when there is one. With first item 6, index 6 would
    // land there, so it counts as scrolled out of view.
    if (position < m_nIndexOffset || position >= m_nRows * m_nColumns)
        return -1;
    return position;
}

bool WGridPicker::IsVisibleIndex(int index) const
{
    return PositionOf(index) >= 0;
}

void WGridPicker::SetCurrentItem(int item)
{
    // An item out of range changes nothing, so passing -1 does not clear the selection.
    if (item < 0 || item >= m_nCount - m_nIndexOffset)
        return;
    if (m_hWnd && IsLaidOut())
    {
        CClientDC dc(this);
        PrepareDC(&dc);
        // The old mark has to go while m_nCurrent still names the old cell.
        DrawSelection(&dc, m_nCurrent, FALSE);
    }
    m_nCurrent = item + m_nIndexOffset;
    // A single column keeps its scroll position; only wider grids jump to the page that holds the
    // item.
    if (m_nColumns > 1)
    {
        const GridView view = GridPageOf(m_nCurrent, m_nCount, m_nRows, m_nColumns, m_nIndexOffset);
        m_nFirstItem = view.firstItem;
        m_nScrollPos = view.scrollPos;
    }
    if (m_hWnd)
    {
        Invalidate();
        if (m_bScrollBarCreated)
            m_VertScrollBar.SetScrollPos(m_nScrollPos);
    }
}

void WGridPicker::ScrollBy(int rows)
{
    const int max = ScrollMax();
    // Clamped so that callers may ask for too much: at position 1 of 3, a step of 5 becomes 2. A
    // result of 0 returns without a repaint.
    rows = std::clamp(m_nScrollPos + rows, 0, max) - m_nScrollPos;
    if (rows == 0)
        return;
    m_nScrollPos += rows;
    // One line moves one index less than the columns when the special cell holds its place: 4
    // columns and 2 lines move 6 indices, or 8 without it.
    m_nFirstItem += (m_nColumns - m_nIndexOffset) * rows;
    // Every cell shows another index now (the special cell apart), so the grid is drawn again whole.
    Invalidate(FALSE);
    UpdateWindow();
    if (m_bScrollBarCreated)
        m_VertScrollBar.SetScrollPos(m_nScrollPos);
}

void WGridPicker::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (IsLaidOut())
    {
        CClientDC dc(this);
        PrepareDC(&dc);
        DrawSelection(&dc, m_nCurrent, FALSE);
    }
    int step = 0;
    switch (nSBCode)
    {
    case SB_LINEUP:
        step = -1;
        break;
    case SB_LINEDOWN:
        step = 1;
        break;
    case SB_PAGEUP:
        step = -std::max(m_nRows, 1);
        break;
    case SB_PAGEDOWN:
        step = std::max(m_nRows, 1);
        break;
    case SB_THUMBTRACK:
        // The thumb reports an absolute position, while ScrollBy takes a distance.
        step = static_cast<int>(nPos) - m_nScrollPos;
        break;
    case SB_TOP:
        step = -m_nScrollPos;
        break;
    case SB_BOTTOM:
        step = ScrollMax() - m_nScrollPos;
        break;
    default:
        break;
    }
    ScrollBy(step);
    if (nSBCode == SB_ENDSCROLL && IsLaidOut())
    {
        CClientDC dc(this);
        PrepareDC(&dc);
        DrawSelection(&dc, m_nCurrent, TRUE);
    }
    CWnd::OnVScroll(nSBCode, nPos, pScrollBar);
}

// Returns TRUE when the key belongs to the grid. Page Up, Page Down, Home and End only scroll and
// leave m_nCurrent alone; the arrows move it and scroll after it.
BOOL WGridPicker::NavigateKey(UINT nChar)
{
    // VK_PRIOR to VK_DOWN is the unbroken run of paging and arrow keys; they count as used even
    // when there is nothing to move in.
    if (!IsLaidOut() || m_nCount <= 0)
        return nChar >= VK_PRIOR && nChar <= VK_DOWN;
    switch (nChar)
    {
    case VK_PRIOR:
        if (m_nFirstItem > 0)
            SendMessage(WM_VSCROLL, SB_PAGEUP, 0);
        return TRUE;
    case VK_NEXT:
        if (m_nCount >= m_nFirstItem + m_nRows * m_nColumns)
            SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
        return TRUE;
    case VK_HOME:
        SendMessage(WM_VSCROLL, SB_TOP, 0);
        return TRUE;
    case VK_END:
        SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
        return TRUE;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        break;
    default:
        return FALSE;
    }

    // With no current cell, -1 becomes 0, so the first Right goes to index 1.
    const int current = std::clamp(m_nCurrent, 0, m_nCount - 1);
    int next = current;
    switch (nChar)
    {
    case VK_LEFT:
        next = std::max(current - 1, 0);
        break;
    case VK_RIGHT:
        next = std::min(current + 1, m_nCount - 1);
        break;
    case VK_UP:
        next = current - m_nColumns;
        // Outside the view a scroll step is one index shorter than a row when there is a special
        // cell, so the correction keeps the column. With 4 columns, first item 3 and index 5 at
        // position 2, Up tries 1, takes 2, and after one line up index 2 is at position 2.
        if (!IsVisibleIndex(next))
            next += m_nIndexOffset;
        next = std::max(next, 0);
        break;
    default:
        next = current + m_nColumns;
        // The same correction downwards: in 3 x 4 cells from first item 0, index 10 goes to 13,
        // which sits at position 10 again after one line down.
        if (!IsVisibleIndex(next))
            next -= m_nIndexOffset;
        next = std::min(next, m_nCount - 1);
        break;
    }
    m_nCurrent = next;
    // A move out of the view scrolls it by lines until the new cell shows.
    const int direction = next < current ? -1 : 1;
    // SendMessage returns after the scroll is done, so m_nScrollPos can be compared at once. The
    // loop ends when the cell shows, when the position stops changing at either end, or after
    // m_nCount rounds.
    for (int guard = m_nCount; !IsVisibleIndex(next) && guard > 0; --guard)
    {
        const int before = m_nScrollPos;
        SendMessage(WM_VSCROLL, direction < 0 ? SB_LINEUP : SB_LINEDOWN, 0);
        if (m_nScrollPos == before)
            break;
    }
    // The selection and the focus rectangle move with the repaint.
    Invalidate(FALSE);
    UpdateWindow();
    return TRUE;
}

void WGridPicker::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!NavigateKey(nChar))
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void WGridPicker::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    // Taking the focus ends a mouse capture still held in this thread.
    if (::GetCapture())
        ::ReleaseCapture();
    Invalidate(FALSE);
}

void WGridPicker::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    Invalidate(FALSE);
}

// A picker that is a window of its own keeps the activation that another window would take.
void WGridPicker::OnActivate(UINT, CWnd* pWndOther, BOOL)
{
    // pWndOther can be null, as when the other window belongs to another application; then the
    // activation is let go.
    if (pWndOther != nullptr)
        SetActiveWindow();
}

void WGridPicker::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (::GetCapture())
        return;
    if (!m_pContextMenu || !m_pContextMenu->GetSafeHmenu())
    {
        CWnd::OnContextMenu(pWnd, point);
        return;
    }
    if (m_dwStyle & GPS_RIGHTPICK)
    {
        CPoint client = point;
        ScreenToClient(&client);
        const int index = HitTest(client.x, client.y);
        RECT cell;
        // A right click inside a cell is a pick under this style, so the menu is kept for the
        // lines between cells and the empty area.
        if (index >= 0 && GetCellRect(PositionOf(index), &cell) && ::PtInRect(&cell, client))
        {
            CWnd::OnContextMenu(pWnd, point);
            return;
        }
    }
    ::TrackPopupMenu(m_pContextMenu->GetSafeHmenu(), TPM_RIGHTBUTTON, point.x, point.y, 0, m_hWndNotify, nullptr);
}

void WGridPicker::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CWnd::OnWindowPosChanged(lpwndpos);
    // Plain moves, an empty size and the picker's own resize during RecalcLayout are left out; the
    // last would otherwise recurse.
    if (!m_hWnd || (lpwndpos->flags & SWP_NOSIZE) || (lpwndpos->cx == 0 && lpwndpos->cy == 0) || m_bInLayout)
        return;
    RecalcLayout();
    // A new size can change the number of columns, and the old first item need not be a whole
    // number of scroll steps any more, so the view returns to the top.
    m_nScrollPos = 0;
    m_nFirstItem = 0;
    if (m_bScrollBarCreated)
        m_VertScrollBar.SetScrollPos(0);
}

void WGridPicker::OnSysColorChange()
{
    CreatePens();
    Invalidate();
}

void WGridPicker::OnEnable(BOOL bEnable)
{
    CWnd::OnEnable(bEnable);
    Invalidate();
}

void WGridPicker::OnSettingChange(UINT, LPCSTR)
{
    Invalidate();
}

UINT WGridPicker::OnGetDlgCode()
{
    // In a dialog the arrow keys then reach OnKeyDown instead of moving the focus to another
    // control.
    return DLGC_WANTARROWS;
}

BOOL WGridPicker::MoveItem(int, int)
{
    // Accepts the move without rearranging anything.
    return TRUE;
}

void WGridPicker::SendCommand(int code)
{
    // Sent, not posted: the owner has dealt with the notification when this returns. Without a
    // receiver nothing happens.
    if (m_hWndNotify)
        ::SendMessageA(m_hWndNotify, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), code), reinterpret_cast<LPARAM>(m_hWnd));
}

void WGridPicker::NotifySelect()
{
    SendCommand(GN_SELECT);
}

void WGridPicker::NotifyHover()
{
    SendCommand(GN_HOVER);
}

// The picker reports double clicks and every kind of right click or special pick with one code.
void WGridPicker::NotifyDoubleClick()
{
    SendCommand(GN_DBLCLK);
}

void WGridPicker::NotifyRightClick()
{
    SendCommand(GN_DBLCLK);
}

void WGridPicker::NotifyRightSpecial()
{
    SendCommand(GN_DBLCLK);
}

void WGridPicker::NotifySpecial()
{
    SendCommand(GN_DBLCLK);
}

void WGridPicker::SendPickerNotify(WPARAM what, LPARAM lParam)
{
    // Goes to the window's present parent, which need not be m_hWndNotify.
    const HWND parent = ::GetParent(m_hWnd);
    if (parent)
        ::SendMessageA(parent, WM_GRIDPICKER_NOTIFY, what, lParam);
}

void WGridPicker::SendDragInfo(WPARAM what, CPoint client)
{
    CPoint screen = client;
    ClientToScreen(&screen);
    // The structure lives on the stack, which works because the message is sent synchronously; a
    // receiver must copy what it wants to keep. For the special cell, index 0, nItem becomes -1.
    GridDragInfo info{m_nCurrent - m_nIndexOffset, m_nButton, screen.x, screen.y};
    SendPickerNotify(what, reinterpret_cast<LPARAM>(&info));
}

void WGridPicker::ConfigureMagnifier(BOOL bEnable, int nPercent)
{
    if (!(m_dwStyle & GPS_MAGNIFY))
        return;
    m_bMagnify = bEnable;
    // The magnifier does not make cells smaller: 50 is raised to 100.
    m_nMagnifyPercent = std::max(nPercent, 100);
}
