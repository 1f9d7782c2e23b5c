// The more button window: press, capture and click, and painting through the bitmap-button drawing.
#include "foundation/controls/morebtn.h"

#include "foundation/controls/ctlregister.h"
#include "foundation/controls/deps.h"

namespace
{

constexpr char kFlatProperty[] = "MOREBTNFLAT";

// One press at a time in the whole process.
bool g_pressed = false;

// The hot flag lives in a heap int attached as a window property, since the window's extra bytes
// hold the state word. Null before WM_CREATE has stored it and after WM_DESTROY has removed it.
int* FlatValue(HWND window)
{
    return static_cast<int*>(GetPropA(window, kFlatProperty));
}

void RepaintNow(HWND window)
{
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
}

// Sent, not posted: the parent's handler has finished by the time this returns.
void Click(HWND window)
{
    SendMessageA(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), BN_CLICKED),
                 reinterpret_cast<LPARAM>(window));
}

bool PointerInside(HWND window, LPARAM lParam)
{
    RECT client;
    GetClientRect(window, &client);
    // The coordinates are signed: with the capture held, the pointer can be left of or above the
    // client area, where a low word of 0xFFFB means -5.
    const POINT pt{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    return PtInRect(&client, pt) != FALSE;
}

bool FocusWithin(HWND window)
{
    const HWND focus = GetFocus();
    return focus && (focus == window || IsChild(window, focus));
}

// Arrows 1 to 4 replace the look flags with a single arrow flag; 0 and 5 to 7 pass the look flags
// through unchanged.
int ArrowFlags(int state, int lookFlags)
{
    switch (state & MBS_ARROW_MASK)
    {
    case 1:
        return 0x0800;
    case 2:
        return 0x0200;
    case 3:
        return 0x0400;
    case 4:
        return 0x0100;
    default:
        return lookFlags;
    }
}

void OnPaint(HWND window)
{
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(window, &ps);
    RECT client;
    GetClientRect(window, &client);
    const int state = MoreBtnGetState(window);
    const int look = GetMainWndLookFlags();
    const bool captured = GetCapture() == window;
    // g_pressed is shared by all more buttons, so the capture tells which of them is the pressed
    // one.
    const bool pressed = g_pressed && captured;
    const bool disabled = !IsWindowEnabled(window);
    // Keyboard focus counts as hot too, so a focused button in the flat look is drawn like one
    // under the pointer.
    const bool hot = MoreBtnIsFlat(window) != 0 || FocusWithin(window);
    int flags = ArrowFlags(state, look);
    if (look & LOOK_FLAT)
    {
        flags |= 0x0020;
        if (hot)
            flags |= 0x0040;
    }
    if (pressed)
        flags |= 0x0002;
    else if (disabled)
        flags |= 0x0004;
    if (state & MBS_TEXT)
    {
        char text[80] = {};
        GetWindowTextA(window, text, sizeof text);
        BmpBtnDrawTextButton(dc, &client, flags, text);
    }
    else
    {
        BmpBtnDrawButton(dc, &client, flags);
    }
    if (GetFocus() == window && !pressed && !disabled)
    {
        RECT focus{client.left + 2, client.top + 2, client.right - 3, client.bottom - 3};
        DrawFocusRect(dc, &focus);
    }
    EndPaint(window, &ps);
}

// Ends a press. ReleaseCapture sends WM_CAPTURECHANGED before it returns, and that handler may
// already clear g_pressed. The click goes last, so the button is drawn released and the capture is
// free while the parent's handler runs, even if that opens a dialog.
void Release(HWND window, bool click)
{
    ReleaseCapture();
    g_pressed = false;
    RepaintNow(window);
    if (click)
        Click(window);
}

LRESULT CALLBACK MoreBtnWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_CREATE: {
        int* flat = static_cast<int*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(int)));
        // Returning -1 makes the window creation fail, so a living button has its flag.
        if (!flat)
            return -1;
        SetPropA(window, kFlatProperty, flat);
        MoreBtnSetState(window, 1);
        return 0;
    }
    case WM_DESTROY:
        if (int* flat = FlatValue(window))
            HeapFree(GetProcessHeap(), 0, flat);
        RemovePropA(window, kFlatProperty);
        return 0;
    case WM_PAINT:
        OnPaint(window);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        g_pressed = true;
        SetFocus(window);
        SetCapture(window);
        // The click happens while the capture is still held. ReleaseCapture then triggers
        // WM_CAPTURECHANGED, which clears g_pressed, so the later WM_LBUTTONUP finds no capture
        // and does not click again.
        if (MoreBtnGetState(window) & MBS_CLICKONPRESS)
        {
            Click(window);
            ReleaseCapture();
        }
        RepaintNow(window);
        return 0;
    case WM_MOUSEMOVE:
        if (GetCapture() == window)
        {
            const bool inside = PointerInside(window, lParam);
            // Repaints only when the pointer crosses the button's edge, not on every move.
            // Dragging out raises the button and dragging back presses it again.
            if (inside != g_pressed)
            {
                g_pressed = inside;
                RepaintNow(window);
            }
        }
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == window)
            Release(window, PointerInside(window, lParam));
        return 0;
    case WM_CANCELMODE:
        if (GetCapture() == window)
            Release(window, false);
        return 0;
    case WM_CAPTURECHANGED:
        // Covers a capture lost to another window: the press is dropped without a click.
        if (reinterpret_cast<HWND>(lParam) != window && g_pressed)
        {
            g_pressed = false;
            RepaintNow(window);
        }
        return 0;
    case WM_GETDLGCODE:
        return DLGC_BUTTON;
    case WM_KEYDOWN:
        // The space bar clicks on key down and never enters the pressed state.
        if (wParam == VK_SPACE)
            Click(window);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_SETTEXT: {
        // The default procedure must store the new text first, since the repaint reads it back
        // from the window.
        const LRESULT result = DefWindowProcA(window, message, wParam, lParam);
        InvalidateRect(window, nullptr, TRUE);
        return result;
    }
    case WM_CTL_HOT_ON:
    case WM_CTL_HOT_OFF:
        // CtlHotMessage gets the address of the flag that MoreBtnIsFlat reads and OnPaint draws
        // from.
        if (int* flat = FlatValue(window))
            CtlHotMessage(window, message, flat);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

// Replaces the whole state word, arrow and flags together, and paints before returning.
void MoreBtnSetState(HWND button, int state)
{
    SetWindowLongPtrA(button, 0, state);
    RepaintNow(button);
}

int MoreBtnGetState(HWND button)
{
    return static_cast<int>(GetWindowLongPtrA(button, 0));
}

int MoreBtnIsFlat(HWND button)
{
    const int* flat = FlatValue(button);
    return flat ? *flat : 0;
}

BOOL MoreBtnRegisterClass(HINSTANCE instance)
{
    WNDCLASSA wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = MoreBtnWndProc;
    // Room for the state word that MoreBtnSetState keeps at offset 0.
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    wc.lpszClassName = kMoreBtnClassName;
    return CtlRegisterClass(wc, instance);
}

void MoreBtnUnregisterClass(HINSTANCE instance)
{
    CtlUnregisterClass(kMoreBtnClassName, instance);
}
