// The angle dial window: needle and face, mouse and keys, and its subclassed edit.
#include "foundation/controls/circle.h"

#include "foundation/controls/ctlregister.h"
#include "foundation/controls/deps.h"
#include "foundation/controls/inttrig.h"
#include "resource.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>

namespace
{

constexpr int kMinimum = kCircleMinimum;
constexpr int kMaximum = kCircleMaximum;
constexpr int kStep = kCircleStep;
constexpr UINT_PTR kCommitTimer = 2000;
constexpr UINT kCommitDelayMs = 1000;
constexpr int kTipSize = 12;

// One dial's state, owned by its window from WM_CREATE to WM_DESTROY.
struct CircleState
{
    int value = 0;
    int focus = 0;
    HWND edit = nullptr;
    HANDLE context = nullptr; // bitmap-button context for the face
    RECT dial{};              // the area of the face: the client area less the edit
};

// Shared by all dials: one drag at a time, and the tip icons, loaded on the first paint that needs them.
bool g_tracking = false;
HICON g_tipIcons[2] = {};
bool g_commitTimer = false;
WNDPROC g_editProc = nullptr;

CircleState* StateOf(HWND window)
{
    return reinterpret_cast<CircleState*>(GetWindowLongPtrA(window, 0));
}

DWORD StyleOf(HWND window)
{
    return static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
}

int Clamp(int value)
{
    return value < kMinimum ? kMinimum : (value > kMaximum ? kMaximum : value);
}

void StoreValue(HWND window, CircleState& state, int value, bool notify)
{
    if (value == kMaximum)
        value = 0;
    state.value = value;
    if (state.edit)
        CtlSetEditNumber(state.edit, value);
    InvalidateRect(window, nullptr, TRUE);
    if (notify)
    {
        NMHDR header{};
        header.hwndFrom = window;
        header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(window));
        header.code = static_cast<UINT>(value);
        SendMessageA(GetParent(window), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
    }
    UpdateWindow(window);
}

constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;

RECT EditRect(HWND window, HFONT font, RECT* dial)
{
    RECT client;
    GetClientRect(window, &client);
    *dial = client;
    const DWORD style = StyleOf(window);
    if (!(style & (CRS_EDITRIGHT | CRS_EDITLEFT)))
        return RECT{};
    const int width = CtlBuddyEditWidth(font, kMinimum, kMaximum, kEditStyle, 0);
    const int text = CtlFontHeight(font);
    // The frame comes on top of the text height and its quarter, so that nothing is clipped.
    const int height = text + text / 4 + 2 * GetSystemMetrics(SM_CYBORDER) + 2;
    const int top = (client.top + client.bottom - height) / 2;
    if (style & CRS_EDITRIGHT)
    {
        const RECT edit{client.right - width, top, client.right, top + height};
        dial->right = edit.left - 1;
        return edit;
    }
    const RECT edit{client.left, top, client.left + width, top + height};
    dial->left = edit.right + 1;
    return edit;
}

// ---- mouse and keys ------------------------------------------------------------------------------

POINT DialCentre(const CircleState& state)
{
    return {(state.dial.left + state.dial.right) / 2, (state.dial.top + state.dial.bottom) / 2};
}

int AngleFromPoint(const CircleState& state, int x, int y)
{
    const POINT centre = DialCentre(state);
    return CircleSnapAngle(IntCartesianToPolar(x - centre.x, centre.y - y));
}

void ApplyPointer(HWND window, CircleState& state, LPARAM lParam)
{
    const int angle = AngleFromPoint(state, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    if (angle != state.value)
        StoreValue(window, state, angle, true);
}

void OnButtonDown(HWND window, CircleState& state, LPARAM lParam)
{
    const POINT pt{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    if (!PtInRect(&state.dial, pt))
        return;
    g_tracking = true;
    SetCapture(window);
    SetFocus(window);
    ApplyPointer(window, state, lParam);
}

void OnButtonUp(HWND window)
{
    if (!g_tracking)
        return;
    g_tracking = false;
    CtlNotifyCommand(window);
    ReleaseCapture();
}

void OnKeyDown(HWND window, CircleState& state, WPARAM key, LPARAM lParam)
{
    const HWND parent = GetParent(window);
    int value = state.value;
    switch (key)
    {
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
        SetFocus(parent);
        SendMessageA(parent, WM_KEYDOWN, key, lParam);
        return;
    case VK_PRIOR:
        value += 2 * kStep;
        break;
    case VK_NEXT:
        value -= 2 * kStep;
        break;
    case VK_LEFT:
    case VK_DOWN:
        value -= kStep;
        break;
    case VK_UP:
    case VK_RIGHT:
        value += kStep;
        break;
    case VK_HOME:
        value = kMinimum;
        break;
    case VK_END:
        value = kMaximum;
        break;
    default:
        return;
    }
    value = Clamp(value);
    if (value == kMaximum)
        value = 0;
    if (value != state.value)
        StoreValue(window, state, value, true);
}

// ---- the edit ------------------------------------------------------------------------------------

// Takes the edit's number: while typing it is clamped at once and snapped a second after the last key;
// a final commit (focus loss, timer) snaps it and shows the snapped number.
void Commit(HWND dial, CircleState& state, bool final)
{
    char text[16] = {};
    GetWindowTextA(state.edit, text, sizeof text);
    if (!text[0])
        return;
    const int typed = std::atoi(text);
    int value = Clamp(typed);
    if (final)
    {
        value = CircleSnapAngle(value);
        KillTimer(state.edit, kCommitTimer);
        g_commitTimer = false;
    }
    char shown[16];
    const int length = std::snprintf(shown, sizeof shown, "%d", value);
    if (length != static_cast<int>(std::strlen(text)) || value != typed)
    {
        SetWindowTextA(state.edit, shown);
        SendMessageA(state.edit, EM_SETSEL, length, length);
    }
    if (!final)
    {
        value = CircleSnapAngle(value);
        SetTimer(state.edit, kCommitTimer, kCommitDelayMs, nullptr);
        g_commitTimer = true;
    }
    if (value == kMaximum)
        value = 0;
    if (value != state.value)
    {
        state.value = value;
        InvalidateRect(dial, nullptr, TRUE);
        UpdateWindow(dial);
    }
    CtlNotifyCommand(dial);
}

LRESULT CALLBACK CircleEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND dial = GetParent(edit);
    CircleState* state = StateOf(dial);
    if (state)
    {
        switch (message)
        {
        case WM_KEYDOWN:
            if (CtlIsBuddyKey(wParam))
            {
                SendMessageA(dial, WM_KEYDOWN, wParam, lParam);
                return 0;
            }
            break;
        case WM_KEYUP:
            if (CtlIsBuddyKey(wParam))
                CtlNotifyCommand(dial);
            else
                Commit(dial, *state, false);
            break;
        case WM_KILLFOCUS:
            Commit(dial, *state, true);
            break;
        case WM_TIMER:
            if (wParam == kCommitTimer)
            {
                Commit(dial, *state, true);
                return 0;
            }
            break;
        default:
            break;
        }
    }
    return CallWindowProcA(g_editProc, edit, message, wParam, lParam);
}

// ---- painting ------------------------------------------------------------------------------------

HICON TipIcon(DWORD style)
{
    const int slot = (style & CRS_SECONDTIP) ? 1 : 0;
    if (!g_tipIcons[slot])
        g_tipIcons[slot] =
            static_cast<HICON>(LoadImageA(GetResourceInstance(), MAKEINTRESOURCEA(slot ? IDI_DIAL_TIP2 : IDI_DIAL_TIP),
                                          IMAGE_ICON, kTipSize, kTipSize, 0));
    return g_tipIcons[slot];
}

POINT OnDial(POINT centre, int degrees, int radius)
{
    const IntPoint p = IntPolarToCartesian(degrees, radius);
    return {centre.x + p.x, centre.y - p.y};
}

void OnPaint(HWND window, CircleState& state)
{
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(window, &ps);
    BmpBtnDrawBitmapEx(state.context, dc, &state.dial, IDB_DIAL_FACE, 0, 0, 0, 0, 0x0002);

    const POINT centre = DialCentre(state);
    const POINT outer = OnDial(centre, state.value, 29);
    const POINT inner = OnDial(centre, state.value, 13);
    const HGDIOBJ old = SelectObject(dc, GetStockObject(BLACK_PEN));
    MoveToEx(dc, outer.x, outer.y, nullptr);
    LineTo(dc, inner.x, inner.y);
    for (const int side : {7, -7})
    {
        const POINT head = OnDial(centre, state.value + side, 17);
        MoveToEx(dc, inner.x, inner.y, nullptr);
        LineTo(dc, head.x, head.y);
    }
    SelectObject(dc, old);
    if (const HICON tip = TipIcon(StyleOf(window)))
        DrawIconEx(dc, outer.x - 6, outer.y - 6, tip, kTipSize, kTipSize, 0, nullptr, DI_NORMAL);
    EndPaint(window, &ps);
}

// ---- creation ------------------------------------------------------------------------------------

LRESULT OnCreate(HWND window, const CREATESTRUCTA& create)
{
    auto* state = new (std::nothrow) CircleState;
    if (!state)
        return -1;
    SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(state));
    state->context = BmpBtnCreateContext(GetResourceInstance());
    if (!state->context)
        return -1;
    const HFONT font = CtlParentFont(window);
    const RECT edit = EditRect(window, font, &state->dial);
    if (create.style & (CRS_EDITRIGHT | CRS_EDITLEFT))
    {
        state->edit = CreateWindowExA(0, "Edit", "", kEditStyle, edit.left, edit.top, edit.right - edit.left,
                                      edit.bottom - edit.top, window, nullptr, create.hInstance, nullptr);
        if (!state->edit)
            return -1;
        if (font)
            SendMessageA(state->edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        const WNDPROC previous = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(state->edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CircleEditProc)));
        if (!g_editProc)
            g_editProc = previous;
        CtlSetEditNumber(state->edit, state->value);
    }
    return 0;
}

void OnDestroy(HWND window)
{
    CircleState* state = StateOf(window);
    SetWindowLongPtrA(window, 0, 0);
    if (state->context)
        BmpBtnDestroyContext(state->context);
    delete state;
    // Other dials may still show the tips: the next paint loads them again.
    for (HICON& icon : g_tipIcons)
    {
        if (icon)
            DestroyIcon(icon);
        icon = nullptr;
    }
}

LRESULT CALLBACK CircleWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        return OnCreate(window, *reinterpret_cast<const CREATESTRUCTA*>(lParam));
    CircleState* state = StateOf(window);
    if (!state)
        return DefWindowProcA(window, message, wParam, lParam);
    LRESULT result = 0;
    if (CtlBuddyMessage(window, state->edit, &state->focus, 1, message, wParam, lParam, &result))
        return result;
    switch (message)
    {
    case WM_DESTROY:
        OnDestroy(window);
        return 0;
    case WM_SIZE: {
        const RECT edit = EditRect(window, CtlParentFont(window), &state->dial);
        if (state->edit)
            MoveWindow(state->edit, edit.left, edit.top, edit.right - edit.left, edit.bottom - edit.top, TRUE);
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    }
    case WM_PAINT:
        OnPaint(window, *state);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnButtonDown(window, *state, lParam);
        return 0;
    case WM_MOUSEMOVE:
        if (g_tracking && GetCapture() == window)
            ApplyPointer(window, *state, lParam);
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp(window);
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(window, *state, wParam, lParam);
        return 0;
    case WM_KEYUP:
        CtlNotifyCommand(window);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

int CircleGetValue(HWND dial)
{
    const CircleState* state = StateOf(dial);
    return state ? state->value : 0;
}

void CircleSetValue(HWND dial, int value, BOOL notify)
{
    if (CircleState* state = StateOf(dial))
        StoreValue(dial, *state, value, notify != FALSE);
}

BOOL CircleRegisterClass(HINSTANCE instance)
{
    WNDCLASSA wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS | CS_PARENTDC;
    wc.lpfnWndProc = CircleWndProc;
    wc.cbWndExtra = sizeof(CircleState*);
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    wc.lpszClassName = kCircleClassName;
    return CtlRegisterClass(wc, instance);
}

void CircleUnregisterClass(HINSTANCE instance)
{
    CtlUnregisterClass(kCircleClassName, instance);
}
