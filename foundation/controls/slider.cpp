// The slider window: its state, mouse and keys, the subclassed buddy edit and its painting.
#include "foundation/controls/slider.h"

#include "foundation/controls/ctlregister.h"
#include "foundation/controls/deps.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>

namespace
{

// Passed to ReportAssertion along with the number that identifies the failed check.
constexpr char kUnit[] = "slider";

// One slider's state, owned by its window from WM_CREATE to WM_DESTROY.
struct SliderState
{
    int minimum = 0;
    int maximum = 100;
    // Kept within minimum..maximum by the code that stores it.
    int position = 50;
    int lineStep = 10;
    int tickStep = 10;
    // Updated through CtlBuddyMessage and set by a drag; the focus frame is drawn only while it is
    // set.
    int focus = 0;
    int dragging = 0;
    int hot = 0;
    // 1 while tickStep was derived from the range instead of being given by the caller.
    int autoTicks = 0;
    // Null when the style asks for no edit, so each use checks it first.
    HWND edit = nullptr;
    // Borrowed from the parent or from WM_SETFONT; the slider does not delete it.
    HFONT font = nullptr;
    // Depends on client size, style, font and range, so a change of size, font or range has to go
    // through SliderCalcLayout again.
    SliderLayout layout{};
};

// The pens live while a paint holds them; the count is the number of paints in progress.
struct SliderPens
{
    HPEN face = nullptr;
    HPEN highlight = nullptr;
    HPEN shadow = nullptr;
    HPEN text = nullptr;
    int uses = 0;
};
// Shared by all sliders. Creating the pens per paint also picks up the current system colours.
SliderPens g_pens;

// The window procedure the edits had before subclassing. It is taken from the first edit and
// serves the edits of all sliders, which share the one system class.
WNDPROC g_editProc = nullptr;

// A failed check is reported and breaks into the debugger only if the answer is 1. Execution then
// goes on, so callers still guard against the null they asserted on.
void Assert(bool condition, int line)
{
    if (!condition && ReportAssertion(kUnit, line) == 1)
        DebugBreak();
}

void SliderCreatePens()
{
    if (g_pens.uses == 0)
    {
        Assert(g_pens.face == nullptr, 2011);
        g_pens.face = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE));
        g_pens.highlight = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
        g_pens.shadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
        g_pens.text = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNTEXT));
    }
    ++g_pens.uses;
}

// Deletes the pens when the last paint lets go of them. They must no longer be selected into a
// device context by then, which is why OnPaint restores its context first.
void SliderReleasePens()
{
    if (g_pens.uses > 0 && --g_pens.uses == 0)
    {
        for (HPEN* pen : {&g_pens.face, &g_pens.highlight, &g_pens.shadow, &g_pens.text})
        {
            DeleteObject(*pen);
            *pen = nullptr;
        }
    }
}

// Null until OnCreate has stored the pointer and again once OnDestroy has cleared it; messages do
// arrive in both periods.
SliderState* StateOf(HWND window)
{
    return reinterpret_cast<SliderState*>(GetWindowLongPtrA(window, 0));
}

bool IsVertical(HWND window)
{
    return (GetWindowLongA(window, GWL_STYLE) & SLS_VERTICAL) != 0;
}

int EditWidth(const SliderState& state, DWORD editStyle, DWORD editExStyle)
{
    return CtlBuddyEditWidth(state.font, state.minimum, state.maximum, editStyle, editExStyle);
}

// Used both to measure the edit and to create it, so the reserved width matches the real borders.
constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kEditExStyle = WS_EX_CLIENTEDGE;

// Only computes rectangles. The edit child stays where it is until MoveEdit applies the result.
void SliderCalcLayout(HWND window, SliderState& state)
{
    RECT client;
    GetClientRect(window, &client);
    int baseX = 0;
    int baseY = 0;
    CtlGetDialogBaseUnits(&baseX, &baseY);
    state.layout = SliderComputeLayout(client, static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)), baseX, baseY,
                                       EditWidth(state, kEditStyle, kEditExStyle));
}

void MoveEdit(const SliderState& state)
{
    if (!state.edit)
        return;
    const RECT& r = state.layout.edit;
    MoveWindow(state.edit, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

void RepaintNow(HWND window)
{
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
}

// Stores the clamped position and paints at once, so the thumb keeps up with a drag. It does not
// notify the parent: the mouse handlers do that themselves, and for keys it happens on WM_KEYUP.
void SliderSetPosInternal(HWND window, SliderState& state, int value, bool updateEdit)
{
    state.position = SliderClamp(value, state.minimum, state.maximum);
    if (updateEdit && state.edit)
        CtlSetEditNumber(state.edit, value);
    RepaintNow(window);
}

// Shows the position in the edit again (after a partial or refused entry).
void ShowPosition(SliderState& state)
{
    if (state.edit)
        CtlSetEditNumber(state.edit, state.position);
}

// Finds a dialog item and checks its class by name, ignoring case. The check matters because
// callers read the window's extra bytes as a SliderState pointer, which would be nonsense for
// another kind of control.
HWND SliderOf(HWND dialog, int id)
{
    const HWND item = dialog ? GetDlgItem(dialog, id) : nullptr;
    if (!item)
        return nullptr;
    char name[32] = {};
    GetClassNameA(item, name, sizeof name);
    return lstrcmpiA(name, kSliderClassName) == 0 ? item : nullptr;
}

// A step of -1 asks for automatic ticks at a quarter of the range: 0..100 gives 25 and 0..10 gives
// 2. With a range of at least 4, other negative steps change nothing. Uses the stored minimum and
// maximum, so these must be set first.
void StoreTickStep(HWND window, SliderState& state, int step)
{
    const int range = state.maximum - state.minimum;
    if (step == -1 && range >= 4)
    {
        state.autoTicks = 1;
        state.tickStep = range / 4;
    }
    else if (step < 0 && range >= 4)
    {
        return;
    }
    else
    {
        state.tickStep = step;
        state.autoTicks = 0;
    }
    InvalidateRect(window, nullptr, TRUE);
}

// ---- mouse and keys ------------------------------------------------------------------------------

int PointerAlong(HWND window, LPARAM lParam)
{
    // Signed, because during a drag the captured pointer may be at negative client coordinates.
    const int x = static_cast<short>(LOWORD(lParam));
    const int y = static_cast<short>(HIWORD(lParam));
    return IsVertical(window) ? y : x;
}

void ApplyTarget(HWND window, SliderState& state, int target)
{
    // Skipping an unchanged target avoids repainting and rewriting the edit on each small pointer
    // move.
    if (target != state.position)
        SliderSetPosInternal(window, state, target, true);
}

// A press outside the channel is ignored. On the thumb it only starts a drag; elsewhere in the
// channel it also moves the position toward the pointer and notifies the parent. In both cases
// dragging stays on, so further moves follow the pointer.
void OnButtonDown(HWND window, SliderState& state, LPARAM lParam)
{
    const POINT pt{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    if (!PtInRect(&state.layout.channel, pt))
        return;
    state.dragging = 1;
    SetCapture(window);
    SetFocus(window);
    const DWORD style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
    const RECT thumb = SliderThumbRect(state.layout, style, state.minimum, state.maximum, state.position);
    if (PtInRect(&thumb, pt))
        return;
    const float v = SliderPointerValue(state.layout, style, state.minimum, state.maximum, PointerAlong(window, lParam));
    ApplyTarget(window, state,
                SliderPageTarget(state.minimum, state.maximum, state.position, state.lineStep, IsVertical(window), v));
    CtlNotifyCommand(window);
}

void OnMouseMove(HWND window, SliderState& state, LPARAM lParam)
{
    if (!state.dragging)
        return;
    const DWORD style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
    const float v = SliderPointerValue(state.layout, style, state.minimum, state.maximum, PointerAlong(window, lParam));
    ApplyTarget(window, state, SliderDragTarget(state.minimum, state.maximum, state.lineStep, IsVertical(window), v));
    state.focus = 1;
    // Sent for each move of a drag, even when the position did not change.
    CtlNotifyCommand(window);
}

void OnButtonUp(HWND window, SliderState& state)
{
    if (!state.dragging)
        return;
    // Cleared before ReleaseCapture, so the WM_CAPTURECHANGED it sends finds no drag to cancel.
    // The repaint also removes the hatching that FillThumb gives a dragged thumb.
    state.dragging = 0;
    RepaintNow(window);
    ReleaseCapture();
    CtlNotifyCommand(window);
}

// Keys that leave the slider: the focus and the key go back to the parent.
bool IsLeavingKey(WPARAM key)
{
    return key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE;
}

// Handles keys pressed on the slider itself and those SliderEditProc forwards from the edit. Page
// Up, Up and Right increase the value on vertical sliders as well.
void OnKeyDown(HWND window, SliderState& state, WPARAM key, LPARAM lParam)
{
    const HWND parent = GetParent(window);
    if (IsLeavingKey(key))
    {
        SetFocus(parent);
        SendMessageA(parent, WM_KEYDOWN, key, lParam);
        // Leaving drops an unfinished entry in the edit in favour of the real position.
        ShowPosition(state);
        return;
    }
    int value = state.position;
    switch (key)
    {
    case VK_PRIOR:
        // A page is two line steps: at 95 in 0..100 with step 10, Page Up asks for 115 and ends at
        // 100.
        value += 2 * state.lineStep;
        break;
    case VK_NEXT:
        value -= 2 * state.lineStep;
        break;
    case VK_HOME:
        value = state.minimum;
        break;
    case VK_END:
        value = state.maximum;
        break;
    case VK_LEFT:
    case VK_DOWN:
        value -= state.lineStep;
        break;
    case VK_UP:
    case VK_RIGHT:
        value += state.lineStep;
        break;
    default:
        return;
    }
    // Clamped here because SliderSetPosInternal writes the number it is given into the edit.
    value = SliderClamp(value, state.minimum, state.maximum);
    SliderSetPosInternal(window, state, value, true);
}

// ---- buddy edit ----------------------------------------------------------------------------------

int NumberLength(int value)
{
    char text[16];
    return std::snprintf(text, sizeof text, "%d", value);
}

// A key released in the edit: take the typed number, or keep the position while a partial entry below a
// positive minimum is still being typed.
void OnEditKeyUp(HWND edit, HWND slider, SliderState& state)
{
    char text[16] = {};
    GetWindowTextA(edit, text, sizeof text);
    // An emptied edit keeps the old position, so the user can clear it and type a new number.
    if (!text[0])
        return;
    const int typed = std::atoi(text);
    const int clamped = SliderClamp(typed, state.minimum, state.maximum);
    const int typedLength = static_cast<int>(std::strlen(text));
    // With a range of 10..200, the "1" of "150" is below the minimum and fails all three tests, so
    // the position waits for more digits. A negative entry is taken and clamped at once, since
    // more digits only move it further down.
    if (typed >= state.minimum || state.minimum <= 0 || typed < 0)
    {
        // Set directly instead of through SliderSetPosInternal, which would rewrite the edit while
        // the user is typing.
        state.position = clamped;
        const bool boundary = clamped == state.maximum || clamped == state.minimum || clamped == 0;
        // Keeps a leading minus from being overwritten too early. In -50..50 a lone "-" reads as
        // 0, but it is left in place because its length also equals that of "0"; "-70" clamps to
        // the minimum and is replaced by "-50".
        const bool signAllowed = text[0] != '-' || clamped == state.minimum;
        if ((typed != state.minimum && boundary && signAllowed && typed != clamped) ||
            NumberLength(clamped) != typedLength)
        {
            CtlSetEditNumber(edit, clamped);
            // 64 is beyond the end of any int written out, so the caret lands after the last digit
            // and typing can continue.
            SendMessageA(edit, EM_SETSEL, 64, 64);
        }
        RepaintNow(slider);
        CtlNotifyCommand(slider);
    }
    else if (NumberLength(typed) != typedLength)
    {
        CtlSetEditNumber(edit, typed);
        SendMessageA(edit, EM_SETSEL, 64, 64);
    }
}

// Runs ahead of the edit's own procedure and shares the slider's state through the parent window.
// Keys that belong to the slider are forwarded on key down and withheld from the edit; the rest
// passes through.
LRESULT CALLBACK SliderEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND slider = GetParent(edit);
    SliderState* state = StateOf(slider);
    // The edit outlives its parent's WM_DESTROY, so its last messages find no state and go
    // straight to the original procedure.
    if (state)
    {
        switch (message)
        {
        case WM_KILLFOCUS:
            // An entry that was never accepted is replaced by the current position when the edit
            // loses the focus.
            ShowPosition(*state);
            break;
        case WM_KEYDOWN:
            if (CtlIsBuddyKey(wParam))
            {
                SendMessageA(slider, WM_KEYDOWN, wParam, lParam);
                return 0;
            }
            break;
        case WM_KEYUP:
            if (CtlIsBuddyKey(wParam) && wParam != VK_TAB)
                CtlNotifyCommand(slider);
            // Tab moves the focus on key down, so its release can arrive in an edit where nothing
            // was typed; parsing the text then would be wrong.
            if (wParam != VK_TAB)
                OnEditKeyUp(edit, slider, *state);
            break;
        default:
            break;
        }
    }
    return CallWindowProcA(g_editProc, edit, message, wParam, lParam);
}

// ---- painting ------------------------------------------------------------------------------------

void Line(HDC dc, int x1, int y1, int x2, int y2)
{
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

// A thumb of a horizontal slider pointing down toward the ticks, in rectangle r (right and bottom
// exclusive); mirrored for a vertical slider, whose thumb points to the right.
void DrawThumbOutline(HDC dc, const RECT& r, bool vertical, bool plainOuter, HPEN outer)
{
    const int right = r.right - 1;
    const int bottom = r.bottom - 1;
    if (!vertical)
    {
        const int tipX = (r.left + right) / 2;
        // The slant is as high as it is wide, giving 45 degrees. A thumb 11 wide and 20 high at
        // the origin has its tip at (5, 19) and its shoulders at y = 14.
        const int slant = tipX - r.left;
        const int shoulder = bottom - slant;
        SelectObject(dc, g_pens.highlight);
        Line(dc, tipX, bottom, r.left, shoulder);
        Line(dc, r.left, shoulder, r.left, r.top);
        Line(dc, r.left, r.top, right, r.top);
        if (plainOuter)
        {
            SelectObject(dc, g_pens.shadow);
            Line(dc, right - 1, r.top + 1, right - 1, shoulder);
            Line(dc, right - 1, shoulder, tipX, bottom - 1);
        }
        SelectObject(dc, outer);
        Line(dc, right, r.top, right, shoulder);
        Line(dc, right, shoulder, tipX, bottom);
    }
    else
    {
        const int tipY = (r.top + bottom) / 2;
        const int slant = tipY - r.top;
        const int shoulder = right - slant;
        SelectObject(dc, g_pens.highlight);
        Line(dc, right, tipY, shoulder, r.top);
        Line(dc, shoulder, r.top, r.left, r.top);
        Line(dc, r.left, r.top, r.left, bottom);
        if (plainOuter)
        {
            SelectObject(dc, g_pens.shadow);
            Line(dc, r.left + 1, bottom - 1, shoulder, bottom - 1);
            Line(dc, shoulder, bottom - 1, right - 1, tipY);
        }
        SelectObject(dc, outer);
        Line(dc, r.left, bottom, shoulder, bottom);
        Line(dc, shoulder, bottom, right, tipY);
    }
}

// Paints the thumb's full rectangle over the groove, so it has to come before the outline. r is a
// copy, so shifting it does not affect the caller's rectangle.
void FillThumb(HDC dc, RECT r, const RECT& client, bool hatched)
{
    if (r.right >= client.right)
        OffsetRect(&r, -1, 0);
    const HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    FillRect(dc, &r, face);
    DeleteObject(face);
    if (!hatched)
        return;
    const COLORREF dot = GetSysColor(COLOR_BTNHIGHLIGHT);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left + ((y - r.top) & 1); x < r.right; x += 2)
            SetPixel(dc, x, y, dot);
}

void DrawTicks(HDC dc, const SliderState& state, DWORD style, const RECT& thumb, const RECT& client)
{
    const bool vertical = (style & SLS_VERTICAL) != 0;
    const int thumbEnd = vertical ? thumb.right : thumb.bottom;
    const int clientEnd = vertical ? client.right : client.bottom;
    // Ticks start two pixels past the thumb, so without that much room none are drawn.
    if ((style & SLS_NOTICKS) || clientEnd < thumbEnd + 2)
        return;
    const RECT& track = state.layout.track;
    const int start = vertical ? track.top : track.left;
    const int length = vertical ? track.bottom - track.top : track.right - track.left;
    const SliderTicks ticks = SliderTickSpacing(state.minimum, state.maximum, state.lineStep, state.tickStep,
                                                (style & SLS_LINETICKS) != 0, state.autoTicks != 0, length);
    SelectObject(dc, g_pens.text);
    for (int i = 0; i < ticks.count; ++i)
    {
        // Computed from the index each time, so rounding does not add up: a spacing of 12.5 gives
        // 0, 12, 25, 37.
        const int along = start + static_cast<int>(static_cast<float>(i) * ticks.spacing);
        const bool end = i == 0 || i == ticks.count - 1;
        // The end point is not drawn, so the first and last ticks are four pixels long and the
        // others three.
        const int reach = end ? 6 : 5;
        if (vertical)
            Line(dc, thumbEnd + 2, along, thumbEnd + reach, along);
        else
            Line(dc, along, thumbEnd + 2, along, thumbEnd + reach);
    }
}

// The groove reaches four pixels past the track at both ends.
void DrawGroove(HDC dc, const SliderState& state, bool vertical, bool flatPlain)
{
    RECT groove = state.layout.track;
    if (vertical)
    {
        groove.top -= 4;
        groove.bottom += 4;
        groove.left += 4;
        groove.right -= 6;
    }
    else
    {
        groove.left -= 4;
        groove.right += 4;
        groove.top += 2;
        groove.bottom -= 6;
    }
    // The sunken frame needs four pixels across; a thin track keeps a groove of that size at its middle.
    auto widen = [](LONG& low, LONG& high) {
        if (high - low < 4)
        {
            const LONG middle = (low + high) / 2;
            low = middle - 2;
            high = middle + 2;
        }
    };
    if (vertical)
        widen(groove.left, groove.right);
    else
        widen(groove.top, groove.bottom);
    BmpBtnDrawFace(dc, &groove, nullptr, 0x0002 | (flatPlain ? 0x0020 : 0));
}

// Paints back to front: groove, thumb face, outline, ticks, focus frame. The thumb rectangle is
// computed once, so face, outline and ticks agree on it.
void OnPaint(HWND window, SliderState& state)
{
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(window, &ps);
    SliderCreatePens();
    const int saved = SaveDC(dc);
    const DWORD style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
    const bool vertical = (style & SLS_VERTICAL) != 0;
    const bool disabled = (style & WS_DISABLED) != 0;
    const bool flat = (GetMainWndLookFlags() & LOOK_FLAT) != 0;
    // In the flat look a slider that is not hot loses the inner shadow line; once hot it is drawn
    // as in the normal look.
    const bool flatPlain = flat && !state.hot;
    RECT client;
    GetClientRect(window, &client);

    DrawGroove(dc, state, vertical, flatPlain);
    const RECT thumb = SliderThumbRect(state.layout, style, state.minimum, state.maximum, state.position);
    FillThumb(dc, thumb, client, state.dragging || disabled);
    const HPEN outer = flatPlain && disabled ? g_pens.shadow : g_pens.text;
    DrawThumbOutline(dc, thumb, vertical, !flatPlain, outer);
    DrawTicks(dc, state, style, thumb, client);
    // With a buddy edit there is no frame around the channel.
    if (state.focus && !state.edit && GetFocus() == window)
    {
        RECT focus = state.layout.channel;
        DrawFocusRect(dc, &focus);
    }

    // Puts the original pen back into the context before SliderReleasePens deletes ours; a pen
    // that is still selected must not be deleted.
    RestoreDC(dc, saved);
    SliderReleasePens();
    EndPaint(window, &ps);
}

// ---- creation ------------------------------------------------------------------------------------

LRESULT OnCreate(HWND window, const CREATESTRUCTA& create)
{
    auto* state = new (std::nothrow) SliderState;
    if (!state)
        return -1;
    // Stored before anything else can fail. If a later step returns -1, the window is destroyed
    // and WM_DESTROY frees the state through this pointer.
    SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(state));
    // Needed before the layout, because the edit's width is measured with this font.
    state->font = CtlParentFont(window);
    SliderCalcLayout(window, *state);
    if (SliderHasEdit(create.style))
    {
        const RECT& r = state->layout.edit;
        // The edit gets the slider's own control id and the size the layout has just reserved.
        state->edit = CreateWindowExA(
            kEditExStyle, "Edit", "", kEditStyle, r.left, r.top, r.right - r.left, r.bottom - r.top, window,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(GetDlgCtrlID(window))), create.hInstance, nullptr);
        if (!state->edit)
            return -1;
        if (state->font)
            SendMessageA(state->edit, WM_SETFONT, reinterpret_cast<WPARAM>(state->font), FALSE);
        const WNDPROC previous = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(state->edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SliderEditProc)));
        // Must be set before the next message reaches the edit, and ShowPosition sends one right
        // away.
        if (!g_editProc)
            g_editProc = previous;
        ShowPosition(*state);
    }
    return 0;
}

void OnDestroy(HWND window)
{
    SliderState* state = StateOf(window);
    // Cleared before the delete, so that later messages, including those of the edit child, find
    // null and not a freed state.
    SetWindowLongPtrA(window, 0, 0);
    delete state;
    // A pen still counted here would mean that a paint had not finished.
    Assert(g_pens.uses == 0, 251);
}

LRESULT CALLBACK SliderWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Handled before the state lookup, since this message creates the state. Messages that arrive
    // even earlier find null and take the default path.
    if (message == WM_CREATE)
        return OnCreate(window, *reinterpret_cast<const CREATESTRUCTA*>(lParam));
    SliderState* state = StateOf(window);
    if (!state)
        return DefWindowProcA(window, message, wParam, lParam);
    LRESULT result = 0;
    // The buddy and hot helpers see each message first, and what they report as handled does not
    // reach the switch below.
    if (CtlBuddyMessage(window, state->edit, &state->focus, 0, message, wParam, lParam, &result))
        return result;
    if (CtlHotMessage(window, message, &state->hot))
        return 0;
    switch (message)
    {
    case WM_DESTROY:
        OnDestroy(window);
        return 0;
    case WM_SETFONT:
        state->font = reinterpret_cast<HFONT>(wParam);
        if (state->edit)
            SendMessageA(state->edit, WM_SETFONT, wParam, lParam);
        // Another font changes the width of the digits, so the edit needs a new rectangle.
        SliderCalcLayout(window, *state);
        MoveEdit(*state);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(state->font);
    case WM_SIZE:
        SliderCalcLayout(window, *state);
        MoveEdit(*state);
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_PAINT:
        OnPaint(window, *state);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnButtonDown(window, *state, lParam);
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(window, *state, lParam);
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp(window, *state);
        return 0;
    case WM_CANCELMODE:
    case WM_CAPTURECHANGED:
        // WM_CANCELMODE carries 0 in lParam, so it ends a drag as well. Both messages go on to
        // DefWindowProcA, which releases the capture for WM_CANCELMODE.
        if (state->dragging && reinterpret_cast<HWND>(lParam) != window)
        {
            state->dragging = 0;
            InvalidateRect(window, nullptr, TRUE);
        }
        break;
    case WM_KEYDOWN:
        OnKeyDown(window, *state, wParam, lParam);
        return 0;
    case WM_KEYUP:
        // A held key moves the thumb on each repeat, but the parent is told once, on release.
        CtlNotifyCommand(window);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

// The order matters: range and line step go in first, as the tick step, the edit's width and the
// thumb position are derived from them. A missing slider is silently ignored.
void SliderInit(HWND dialog, int id, int minimum, int maximum, int lineStep, int position)
{
    const HWND window = SliderOf(dialog, id);
    SliderState* state = window ? StateOf(window) : nullptr;
    if (!state)
        return;
    state->minimum = minimum;
    state->maximum = maximum;
    // A step below 1 would leave the arrow keys without effect or reverse them.
    state->lineStep = lineStep < 1 ? 1 : lineStep;
    state->position = SliderClamp(position, minimum, maximum);
    if (GetWindowLongA(window, GWL_STYLE) & SLS_LINETICKS)
    {
        state->tickStep = state->lineStep;
        state->autoTicks = 0;
    }
    else
    {
        StoreTickStep(window, *state, -1);
    }
    if (!IsVertical(window) && state->edit)
    {
        const RECT before = state->layout.edit;
        SliderCalcLayout(window, *state);
        // The edit is moved only if the new range changed its rectangle, for example from three
        // digits to five.
        if (!EqualRect(&before, &state->layout.edit))
            MoveEdit(*state);
    }
    else
    {
        SliderCalcLayout(window, *state);
    }
    InvalidateRect(window, nullptr, TRUE);
    SliderSetPosInternal(window, *state, state->position, true);
}

// Shows the new value in the thumb and the edit but sends no notification, so a parent may call
// this from its own WM_COMMAND handler without starting a loop.
void SliderSetValue(HWND dialog, int id, int value)
{
    const HWND window = SliderOf(dialog, id);
    Assert(window != nullptr, 1800);
    if (SliderState* state = window ? StateOf(window) : nullptr)
        SliderSetPosInternal(window, *state, value, true);
}

// Returns 0 when the slider is not found, which a caller cannot tell from a real value of 0.
int SliderGetValue(HWND dialog, int id)
{
    const HWND window = SliderOf(dialog, id);
    Assert(window != nullptr, 1835);
    SliderState* state = window ? StateOf(window) : nullptr;
    return state ? SliderClamp(state->position, state->minimum, state->maximum) : 0;
}

// Call this after SliderInit, which sets the tick step again and would discard the one given here.
void SliderSetTickStep(HWND dialog, int id, int step)
{
    const HWND window = SliderOf(dialog, id);
    if (SliderState* state = window ? StateOf(window) : nullptr)
        StoreTickStep(window, *state, step);
}

BOOL SliderRegisterClass(HINSTANCE instance)
{
    WNDCLASSA wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_PARENTDC;
    wc.lpfnWndProc = SliderWndProc;
    // Room for the pointer that StateOf reads at offset 0.
    wc.cbWndExtra = sizeof(SliderState*);
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    wc.lpszClassName = kSliderClassName;
    return CtlRegisterClass(wc, instance);
}

void SliderUnregisterClass(HINSTANCE instance)
{
    CtlUnregisterClass(kSliderClassName, instance);
}
