// The magnifier popup of the grid picker.
#include "uilib/grid/magnifywnd.h"

#include "uilib/grid/gridpicker.h"

// Shows one cell enlarged in a popup that takes no activation. It keeps the picker as a plain
// pointer and calls its DrawCell or DrawSpecialCell when painting, so the picker must outlive it,
// which holds because the picker owns it. SetItem switches to another cell without making a new
// window.
IMPLEMENT_DYNAMIC(WMagnifyWnd, CWnd)

BEGIN_MESSAGE_MAP(WMagnifyWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

WMagnifyWnd::WMagnifyWnd() : m_pPicker(nullptr), m_nItem(0) {}

WMagnifyWnd::~WMagnifyWnd()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL WMagnifyWnd::Create(int item, const RECT& screenRect, WGridPicker* pPicker, int)
{
    m_pPicker = pPicker;
    m_nItem = item;
    const LPCSTR windowClass = AfxRegisterWndClass(CS_SAVEBITS | CS_HREDRAW | CS_VREDRAW);
    // Made hidden and then shown without activation: a visible popup would take the activation from
    // the window that holds the picker.
    if (!CreateEx(WS_EX_TOOLWINDOW, windowClass, nullptr, WS_POPUP | WS_BORDER, screenRect.left, screenRect.top,
                  screenRect.right - screenRect.left, screenRect.bottom - screenRect.top, pPicker->GetSafeHwnd(),
                  nullptr))
        return FALSE;
    SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return TRUE;
}

// UpdateWindow paints at once, so the picture keeps up with the moving mouse.
void WMagnifyWnd::SetItem(int item)
{
    m_nItem = item;
    Invalidate(FALSE);
    UpdateWindow();
}

void WMagnifyWnd::OnPaint()
{
    CPaintDC dc(this);
    RECT client;
    GetClientRect(&client);
    if (!m_pPicker)
        return;
    // Item -1 stands for the special cell just when the picker has one.
    if (m_pPicker->HasSpecialCell() && m_nItem == -1)
        m_pPicker->DrawSpecialCell(&dc, client);
    else
        m_pPicker->DrawCell(&dc, m_nItem, client.left, client.top, client.right, client.bottom);
}

int WMagnifyWnd::OnMouseActivate(CWnd*, UINT, UINT)
{
    return MA_NOACTIVATE;
}
