// The drop-down grid control: creation and destruction, the items it shows, its notifications, the
// mouse and keys, and opening and closing its drop-down.
#include "uilib/grid/dropdngrid.h"

#include "foundation/loadstr.h"
#include "resource.h"
#include "uilib/grid/gridmath.h"
#include "uilib/grid/gridpicker.h"
#include "uilib/grid/mrudropdn.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(WDropDnGrid, CWnd)

BEGIN_MESSAGE_MAP(WDropDnGrid, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_RBUTTONUP()
    ON_WM_CONTEXTMENU()
    ON_WM_KEYDOWN()
    ON_WM_SYSKEYDOWN()
    ON_WM_GETDLGCODE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_ENABLE()
    ON_WM_SETTINGCHANGE()
    ON_WM_ACTIVATE()
END_MESSAGE_MAP()

namespace
{

// At most one drop-down is open in the process.
WMruDropDn* g_pActiveDropDown = nullptr;

constexpr UINT kScanCodeDown = 0x50;

} // namespace

WMruDropDn* WDropDnGrid::GetActiveDropDown()
{
    return g_pActiveDropDown;
}

WDropDnGrid::WDropDnGrid()
    : m_hWndNotify(nullptr), m_nCurItem(0), m_nRightItem(GRID_ITEM_NONE), m_nHotItem(0),
      m_dwDropStyle(0), m_rectPaint{}, m_rectDrop{}, m_bAutoDelete(FALSE), m_nRemovedItem(GRID_ITEM_NONE),
      m_bNotifyingRemoval(FALSE), m_nMaxDropRows(0), m_nButtonState(GRID_BUTTON_RELEASED),
      m_bModified(FALSE), m_Items{0}, m_hWndSelf(nullptr), m_nCtrlId(0)
{
}

WDropDnGrid::~WDropDnGrid()
{
    DiscardOwnDropDown();
    // Being deleted already: the window's end must not delete the object a second time.
    m_bAutoDelete = FALSE;
    if (m_hWnd)
        DestroyWindow();
}

BOOL WDropDnGrid::Create(LPCSTR, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                         CCreateContext*)
{
    const LPCSTR windowClass =
        AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)),
                            reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));
    if (!CreateEx(0, windowClass, lpszWindowName, dwStyle, rect, pParentWnd, nID))
        return FALSE;
    m_hWndNotify = pParentWnd->GetSafeHwnd();
    SetDlgCtrlID(static_cast<int>(nID));
    RememberWindow();
    // The caption of the drop-down's more button.
    SetWindowText(LoadStringTemp(IDS_GRID_MORE_BUTTON));
    return TRUE;
}

BOOL WDropDnGrid::CreateControl(const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return Create(nullptr, "", WS_CHILD | WS_VISIBLE, rect, pParentWnd, nID);
}

void WDropDnGrid::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    // A control placed by a dialog template reports to that dialog.
    if (!m_hWndNotify)
        m_hWndNotify = ::GetParent(m_hWnd);
    RememberWindow();
    // A template that gives no caption still gets one for the more button.
    if (GetWindowTextLength() == 0)
        SetWindowText(LoadStringTemp(IDS_GRID_MORE_BUTTON));
}

void WDropDnGrid::RememberWindow()
{
    m_hWndSelf = m_hWnd;
    m_nCtrlId = GetDlgCtrlID();
}

int WDropDnGrid::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return CWnd::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

bool WDropDnGrid::OwnsActiveDropDown() const
{
    return g_pActiveDropDown && g_pActiveDropDown->GetOpener() == this;
}

void WDropDnGrid::DiscardOwnDropDown()
{
    if (!OwnsActiveDropDown())
        return;
    WMruDropDn* dropDown = g_pActiveDropDown;
    g_pActiveDropDown = nullptr;
    dropDown->DetachOpener();
    if (dropDown->m_hWnd)
        dropDown->DestroyWindow();
    delete dropDown;
}

void WDropDnGrid::OnDestroy()
{
    // A drop-down outliving its control would draw and report through a deleted object.
    DiscardOwnDropDown();
    CWnd::OnDestroy();
}

void WDropDnGrid::PostNcDestroy()
{
    // The window is gone: the owner learns of each item with data through the id and handle it knew.
    for (auto entry = m_ItemData.begin(); entry != m_ItemData.end(); entry = m_ItemData.erase(entry))
    {
        m_nRemovedItem = entry->first;
        NotifyItemRemoved(&entry->second);
    }
    if (m_bAutoDelete)
        delete this;
}

void WDropDnGrid::SetGridInfo(const GridInfo& info)
{
    m_pGridInfo = std::make_unique<GridInfo>(info);
    if (m_hWnd)
        Invalidate();
}

void WDropDnGrid::SendNotify(int code)
{
    const bool alive = m_hWnd && ::IsWindow(m_hWnd);
    const HWND self = alive ? m_hWnd : m_hWndSelf;
    const int id = alive ? GetDlgCtrlID() : m_nCtrlId;
    if (m_hWndNotify)
        ::SendMessageA(m_hWndNotify, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(self));
}

void WDropDnGrid::NotifySelect()
{
    SendNotify(GN_SELECT);
}

void WDropDnGrid::NotifyRightSelect()
{
    SendNotify(GN_RSELECT);
}

void WDropDnGrid::NotifyHover()
{
    SendNotify(GN_HOVER);
}

void WDropDnGrid::NotifyDoubleClick()
{
    SendNotify(GN_DBLCLK);
}

void WDropDnGrid::NotifyCloseUp()
{
    SendNotify(GN_CLOSEUP);
}

void WDropDnGrid::NotifyDropDown()
{
    SendNotify(GN_DROPDOWN);
}

void WDropDnGrid::NotifyCode6()
{
    SendNotify(GN_CODE6);
}

void WDropDnGrid::NotifyCode7()
{
    SendNotify(GN_CODE7);
}

void WDropDnGrid::NotifyRightSpecial()
{
    SendNotify(GN_RSPECIAL);
}

void WDropDnGrid::NotifySpecial()
{
    SendNotify(GN_SPECIAL);
}

void WDropDnGrid::NotifyMore()
{
    SendNotify(GN_MORE);
}

void WDropDnGrid::NotifyItemRemoved(DWORD_PTR*)
{
    m_bNotifyingRemoval = TRUE;
    SendNotify(GN_ITEMREMOVED);
    m_bNotifyingRemoval = FALSE;
}

BOOL WDropDnGrid::OnMoreButton()
{
    NotifyMore();
    return TRUE;
}

void WDropDnGrid::DrawItem(CDC*, int, RECT) {}

void WDropDnGrid::DrawItem(CDC* pDC, int item, int left, int top, int right, int bottom)
{
    DrawItem(pDC, item, RECT{left, top, right, bottom});
}

void WDropDnGrid::GetArrowRect(RECT* rect)
{
    GetClientRect(rect);
    rect->left = std::max(rect->right - ::GetSystemMetrics(SM_CYVSCROLL), rect->left);
}

void WDropDnGrid::GetDropRect(RECT* rect)
{
    GetClientRect(rect);
}

void WDropDnGrid::GetCellsRect(RECT* rect)
{
    RECT arrow;
    GetArrowRect(&arrow);
    GetClientRect(rect);
    rect->right = arrow.left;
    rect->left += 3;
    rect->top += 3;
    rect->bottom -= 3;
}

int WDropDnGrid::HitTest(int x, int y)
{
    if (!GridInfoUsable(m_pGridInfo.get()))
        return GRID_ITEM_NONE;
    RECT cells;
    GetCellsRect(&cells);
    // The left margin counts as the first cell.
    if (x < 0 || x >= cells.right || y < cells.top || y >= cells.bottom)
        return GRID_ITEM_NONE;
    const int index = RowCellAt(x, m_pGridInfo->nCellSize);
    if (index < 0 || index >= static_cast<int>(m_Items.size()))
        return GRID_ITEM_NONE;
    return m_Items[static_cast<size_t>(index)];
}

void WDropDnGrid::SelectItem(int item, BOOL bNotify)
{
    m_nCurItem = item;
    if (bNotify)
    {
        if (item == GRID_ITEM_SPECIAL)
            NotifySpecial();
        else
            NotifySelect();
    }
    m_bModified = TRUE;
    if (std::find(m_Items.begin(), m_Items.end(), item) != m_Items.end())
    {
        if (item == GRID_ITEM_CUSTOM && m_hWnd)
            Invalidate();
        return;
    }
    if (m_Items.empty())
        return;
    const int oldest = m_Items.front();
    const auto data = m_ItemData.find(oldest);
    if (data != m_ItemData.end())
    {
        m_nRemovedItem = oldest;
        NotifyItemRemoved(&data->second);
        m_ItemData.erase(oldest);
    }
    std::rotate(m_Items.begin(), m_Items.begin() + 1, m_Items.end());
    m_Items.back() = item;
    if (m_hWnd)
        Invalidate();
}

void WDropDnGrid::SetHotItem(int item)
{
    if (item < 0)
        return;
    m_nHotItem = item;
    NotifyHover();
}

void WDropDnGrid::SetRightItem(int item)
{
    if (item == GRID_ITEM_NONE)
        return;
    m_nRightItem = item;
    if (item == GRID_ITEM_SPECIAL)
        NotifyRightSpecial();
    else
        NotifyRightSelect();
}

void WDropDnGrid::SetItems(const int* items, int count)
{
    m_Items.assign(items, items + std::max(count, 0));
    if (m_hWnd)
        Invalidate();
}

BOOL WDropDnGrid::DropDown()
{
    if (!GridInfoUsable(m_pGridInfo.get()) || !m_hWnd)
        return FALSE;
    if (g_pActiveDropDown)
        CloseUp();
    NotifyDropDown();
    GridInfo& info = *m_pGridInfo;
    info.nColumns = std::max(info.nColumns, 1);
    const int rows = DropDownRows(info.nItems, info.nColumns, m_nMaxDropRows);
    info.nRows = rows;

    const int frameX = ::GetSystemMetrics(SM_CXDLGFRAME);
    const int frameY = ::GetSystemMetrics(SM_CYDLGFRAME);
    SIZE size{3 * frameX + info.nColumns * info.nCellSize + ::GetSystemMetrics(SM_CXVSCROLL),
              frameX + rows * info.nCellSize + 2 * frameY};
    if (m_dwDropStyle & GPS_MOREBUTTON)
        size.cy += kMoreButtonSpace;
    RECT window;
    RECT client;
    GetWindowRect(&window);
    GetClientRect(&client);
    const RECT popup = PlaceDropDown(window, client.bottom, size,
                                     SIZE{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)});

    auto* dropDown = new WMruDropDn;
    g_pActiveDropDown = dropDown;
    if (!dropDown->Create(&info, m_dwDropStyle, popup, this, 0, 0))
    {
        g_pActiveDropDown = nullptr;
        delete dropDown;
        m_nButtonState = GRID_BUTTON_RELEASED;
        Invalidate();
        return FALSE;
    }
    if (WGridPicker* picker = dropDown->GetPicker())
        picker->SetCurrentItem(m_nCurItem);
    return TRUE;
}

BOOL WDropDnGrid::CloseUp()
{
    WMruDropDn* dropDown = g_pActiveDropDown;
    if (!dropDown)
        return TRUE;
    g_pActiveDropDown = nullptr;
    WDropDnGrid* opener = dropDown->GetOpener();
    dropDown->DetachOpener();
    if (dropDown->m_hWnd)
        dropDown->DestroyWindow();
    delete dropDown;
    // The drop-down may have been another control's: that one is drawn released and told.
    if (!opener)
        opener = this;
    opener->m_nButtonState = GRID_BUTTON_RELEASED;
    if (opener->m_hWnd)
        opener->Invalidate();
    opener->NotifyCloseUp();
    return TRUE;
}

BOOL WDropDnGrid::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam))
    {
    case GRID_CMD_MORE:
        m_nCurItem = GRID_ITEM_CUSTOM;
        CloseUp();
        if (OnMoreButton())
            SelectItem(GRID_ITEM_CUSTOM, FALSE);
        return TRUE;
    case GRID_CMD_CLOSED:
        // Only this control's drop-down whose window is gone; a newer one stays open.
        if (OwnsActiveDropDown() && !::IsWindow(g_pActiveDropDown->m_hWnd))
            CloseUp();
        return TRUE;
    default:
        return CWnd::OnCommand(wParam, lParam);
    }
}

void WDropDnGrid::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetCapture();
    SetFocus();
    GetDropRect(&m_rectDrop);
    if (::PtInRect(&m_rectDrop, point))
    {
        if (g_pActiveDropDown)
        {
            CloseUp();
        }
        else
        {
            m_nButtonState = GRID_BUTTON_PRESSED;
            Invalidate();
            UpdateWindow();
            DropDown();
        }
    }
    if (m_hWnd)
        CWnd::OnLButtonDown(nFlags, point);
}

void WDropDnGrid::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (::GetCapture() == m_hWnd)
    {
        ::ReleaseCapture();
        m_nButtonState = GRID_BUTTON_RELEASED;
        Invalidate();
        if (!::PtInRect(&m_rectDrop, point))
        {
            m_nCurItem = HitTest(point.x, point.y);
            if (m_nCurItem == GRID_ITEM_SPECIAL)
                NotifySpecial();
            else if (m_nCurItem != GRID_ITEM_NONE)
                NotifySelect();
        }
    }
    if (m_hWnd)
        CWnd::OnLButtonUp(nFlags, point);
}

void WDropDnGrid::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    NotifyDoubleClick();
    if (m_hWnd)
        CWnd::OnLButtonDblClk(nFlags, point);
}

void WDropDnGrid::OnMouseMove(UINT nFlags, CPoint point)
{
    m_nHotItem = HitTest(point.x, point.y);
    if (m_nHotItem != GRID_ITEM_NONE && m_nHotItem != GRID_ITEM_SPECIAL)
        NotifyHover();
    CWnd::OnMouseMove(nFlags, point);
}

void WDropDnGrid::OnRButtonUp(UINT nFlags, CPoint point)
{
    if (m_pGridInfo && (m_pGridInfo->dwStyle & GPS_RIGHTPICK))
    {
        const int item = HitTest(point.x, point.y);
        m_nRightItem = item;
        m_nCurItem = item;
        if (item == GRID_ITEM_SPECIAL)
            NotifyRightSpecial();
        else if (item != GRID_ITEM_NONE)
            NotifyRightSelect();
    }
    if (m_hWnd)
        CWnd::OnRButtonUp(nFlags, point);
}

// A control that is a window of its own keeps the activation that another window would take.
void WDropDnGrid::OnActivate(UINT, CWnd* pWndOther, BOOL)
{
    if (pWndOther != nullptr)
        SetActiveWindow();
}

void WDropDnGrid::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (::GetCapture())
        return;
    CMenu* menu = m_pGridInfo ? m_pGridInfo->pContextMenu : nullptr;
    if (!menu || !menu->GetSafeHmenu())
    {
        CWnd::OnContextMenu(pWnd, point);
        return;
    }
    ::TrackPopupMenu(menu->GetSafeHmenu(), TPM_RIGHTBUTTON, point.x, point.y, 0, m_hWndNotify, nullptr);
}

void WDropDnGrid::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_SPACE)
        DropDown();
    if (m_hWnd)
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void WDropDnGrid::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Alt with the Down arrow of either block (the scan code tells it from other keys with its code).
    if (nChar == VK_DOWN && (nFlags & kScanCodeDown))
        DropDown();
    if (m_hWnd)
        CWnd::OnSysKeyDown(nChar, nRepCnt, nFlags);
}

UINT WDropDnGrid::OnGetDlgCode()
{
    return DLGC_WANTARROWS;
}

void WDropDnGrid::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    Invalidate();
}

void WDropDnGrid::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    Invalidate();
}

void WDropDnGrid::OnEnable(BOOL bEnable)
{
    CWnd::OnEnable(bEnable);
    Invalidate();
}

void WDropDnGrid::OnSettingChange(UINT, LPCSTR)
{
    Invalidate();
}
