// Shared registration and measuring of the self-drawn controls.
#include "foundation/controls/ctlregister.h"

#include "foundation/controls/deps.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

BOOL CtlRegisterClass(WNDCLASSA wc, HINSTANCE own)
{
    const HINSTANCE resources = GetResourceInstance();
    wc.hInstance = own;
    if (!RegisterClassA(&wc))
        return FALSE;
    if (resources && resources != own)
    {
        wc.hInstance = resources;
        if (!RegisterClassA(&wc))
        {
            UnregisterClassA(wc.lpszClassName, own);
            return FALSE;
        }
    }
    return TRUE;
}

void CtlUnregisterClass(const char* name, HINSTANCE own)
{
    const HINSTANCE resources = GetResourceInstance();
    if (resources && resources != own)
        UnregisterClassA(name, resources);
    UnregisterClassA(name, own);
}

int CtlBuddyEditWidth(HFONT font, int minimum, int maximum, DWORD style, DWORD exStyle)
{
    HDC dc = GetDC(nullptr);
    const HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    int widest = 0;
    int length = 1;
    for (const int value : {minimum, maximum})
    {
        char text[16];
        const int n = std::snprintf(text, sizeof text, "%d", value);
        SIZE size{};
        GetTextExtentPoint32A(dc, text, n, &size);
        if (size.cx > widest)
        {
            widest = size.cx;
            length = n;
        }
    }
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    if (old)
        SelectObject(dc, old);
    ReleaseDC(nullptr, dc);

    const int spare = length > 1 ? widest / length / 2 : widest / length;
    // An edit keeps up to half an average character at each side and room for the caret; the frame on top.
    const int margins = 2 * (static_cast<int>(metrics.tmAveCharWidth) / 2 + 1) + 2;
    int frame = 0;
    if (style & WS_BORDER)
        frame += 2 * GetSystemMetrics(SM_CXBORDER);
    if (exStyle & WS_EX_CLIENTEDGE)
        frame += 2 * GetSystemMetrics(SM_CXEDGE);
    return widest + spare + margins + frame;
}

int CtlFontHeight(HFONT font)
{
    HDC dc = GetDC(nullptr);
    const HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    if (old)
        SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return metrics.tmHeight;
}

HFONT CtlParentFont(HWND control)
{
    const HWND parent = GetParent(control);
    return parent ? reinterpret_cast<HFONT>(SendMessageA(parent, WM_GETFONT, 0, 0)) : nullptr;
}

bool CtlForegroundIsOurs()
{
    DWORD process = 0;
    const HWND foreground = GetForegroundWindow();
    if (!foreground)
        return false;
    GetWindowThreadProcessId(foreground, &process);
    return process == GetCurrentProcessId();
}

bool CtlHotMessage(HWND control, UINT message, int* hot)
{
    if (message != WM_CTL_HOT_ON && message != WM_CTL_HOT_OFF)
        return false;
    if (!CtlForegroundIsOurs())
        return true;
    *hot = message == WM_CTL_HOT_ON ? 1 : 0;
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE);
    NMHDR header{};
    header.hwndFrom = control;
    header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(control));
    header.code = message;
    SendMessageA(GetParent(control), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
    return true;
}

void CtlNotifyCommand(HWND control)
{
    SendMessageA(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), 0),
                 reinterpret_cast<LPARAM>(control));
}

void CtlSetEditNumber(HWND edit, int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    SetWindowTextA(edit, text);
}

bool CtlIsBuddyKey(WPARAM key)
{
    switch (key)
    {
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_UP:
    case VK_DOWN:
        return true;
    default:
        return false;
    }
}

namespace
{

void RepaintInParent(HWND control, int grow)
{
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    InflateRect(&r, grow, grow);
    InvalidateRect(GetParent(control), &r, TRUE);
}

} // namespace

bool CtlBuddyMessage(HWND control, HWND edit, int* focus, int grow, UINT message, WPARAM wParam, LPARAM lParam,
                     LRESULT* result)
{
    *result = 0;
    switch (message)
    {
    case WM_GETDLGCODE:
        *result = DLGC_WANTARROWS;
        return true;
    case WM_SETFOCUS:
        *focus = 1;
        if (edit)
        {
            SetFocus(edit);
            SendMessageA(edit, EM_SETSEL, 0, -1);
        }
        InvalidateRect(control, nullptr, TRUE);
        return true;
    case WM_KILLFOCUS:
        *focus = 0;
        InvalidateRect(control, nullptr, TRUE);
        return true;
    case WM_ENABLE:
        if (edit)
            EnableWindow(edit, static_cast<BOOL>(wParam));
        InvalidateRect(control, nullptr, TRUE);
        return true;
    case WM_SHOWWINDOW:
        if (!wParam)
            RepaintInParent(control, grow);
        return false;
    case WM_WINDOWPOSCHANGED:
        if (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_HIDEWINDOW)
            RepaintInParent(control, grow);
        return false;
    case WM_COMMAND:
        return true;
    default:
        return false;
    }
}
