// Window placement and display colours.
#include "foundation/winutils.h"

#include "foundation/rdlutils.h"

#include <cmath>
#include <memory>

namespace
{
// Places windows and works out display colours through Win32 calls, keeping no state between
// calls. The centring functions end in MoveWithoutSizing, which leaves size, z-order and
// activation alone; CenterWindowOnParent goes through CenterWindowOver, which falls back to
// CenterWindowOnScreen. DlgShiftSiblings works on rectangles from ClientRectOf, because
// SetWindowPos places child windows in their parent's client coordinates.
void MoveWithoutSizing(HWND window, int x, int y)
{
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER);
}

// Lowers position to the far limit, then raises it to the near one: a window larger than the screen
// ends at the near edge.
int KeepOnScreen(int position, int size, int screen, int border)
{
    // The border may hang over the edge: with size 400, screen 1280 and border 1, position 1000
    // becomes 881.
    if (position > screen + border - size)
        position = screen + border - size;
    if (position < -border)
        position = -border;
    return position;
}

RECT ClientRectOf(HWND dialog, HWND child)
{
    RECT rect;
    GetWindowRect(child, &rect);
    // The rectangle is mapped as two points, its top left and bottom right corners.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Holds the screen DC for a scope, so that each return path of GetDisplayColorCount releases it.
struct ScreenDC
{
    HDC dc = GetDC(nullptr);
    ~ScreenDC()
    {
        if (dc)
            ReleaseDC(nullptr, dc);
    }
};
} // namespace

void CenterWindowOnScreen(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    int x = (GetSystemMetrics(SM_CXSCREEN) - (rect.right - rect.left)) / 2;
    int y = (GetSystemMetrics(SM_CYSCREEN) - (rect.bottom - rect.top)) / 2;
    // A window wider than the screen gets a negative x: 1400 on 1280 gives -60, raised here so
    // that its left edge stays in reach.
    if (x < -GetSystemMetrics(SM_CXBORDER))
        x = -GetSystemMetrics(SM_CXBORDER);
    if (y < -GetSystemMetrics(SM_CYBORDER))
        y = -GetSystemMetrics(SM_CYBORDER);
    MoveWithoutSizing(window, x, y);
}

void CenterWindowOver(HWND window, HWND other)
{
    if (!other || IsIconic(other))
    {
        CenterWindowOnScreen(window);
        return;
    }
    RECT rect;
    RECT over;
    GetWindowRect(window, &rect);
    GetWindowRect(other, &over);
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    // The middle of other less half the width: 100 to 500 with width 200 gives 200.
    int x = (over.left + over.right - width) / 2;
    int y = (over.top + over.bottom - height) / 2;
    x = KeepOnScreen(x, width, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CXBORDER));
    y = KeepOnScreen(y, height, GetSystemMetrics(SM_CYSCREEN), GetSystemMetrics(SM_CYBORDER));
    MoveWithoutSizing(window, x, y);
}

void CenterWindowOnParent(HWND window)
{
    CenterWindowOver(window, GetParent(window));
}

BOOL GetCtrlRectInParent(HWND dialog, int controlId, RECT* rect)
{
    HWND control = dialog ? GetDlgItem(dialog, controlId) : nullptr;
    if (!QVX_CHECK(control != nullptr) || !rect)
        return FALSE;
    *rect = ClientRectOf(dialog, control);
    return TRUE;
}

void DlgShiftSiblings(HWND dialog, int controlId, int dx, int dy, const RECT* reference)
{
    HWND control = GetDlgItem(dialog, controlId);
    RECT ref{};
    // Without a reference the control's present rectangle is used, and the widening step at the
    // end is skipped.
    if (reference)
        ref = *reference;
    else if (!GetCtrlRectInParent(dialog, controlId, &ref))
        return;
    // Keeping the z-order also keeps the sibling chain intact while the loop walks it.
    const UINT flags = SWP_NOACTIVATE | SWP_NOZORDER;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        if (child == control)
            continue;
        RECT rect = ClientRectOf(dialog, child);
        int width = rect.right - rect.left;
        int height = rect.bottom - rect.top;
        bool moved = false;
        // The two tests are independent, so a narrow control both below and to the right moves by
        // dx and dy.
        if (rect.top > ref.bottom)
        {
            OffsetRect(&rect, 0, dy);
            moved = true;
        }
        if (rect.left > ref.right && width < ref.right - ref.left)
        {
            OffsetRect(&rect, dx, 0);
            moved = true;
        }
        if (moved)
            SetWindowPos(child, nullptr, rect.left, rect.top, 0, 0, flags | SWP_NOSIZE);
        // Changes the width alone; SWP_NOMOVE keeps the position, including a move made just
        // above.
        if (reference && rect.right == reference->right)
            SetWindowPos(child, nullptr, 0, 0, width + dx, height, flags | SWP_NOMOVE);
    }
}

BOOL IsSameProcessWindow(HWND first, HWND second)
{
    if (first == second)
        return TRUE;
    DWORD a = 0;
    DWORD b = 0;
    GetWindowThreadProcessId(first, &a);
    GetWindowThreadProcessId(second, &b);
    // An invalid window leaves its id at 0, so two invalid handles do not count as the same
    // process.
    return a != 0 && a == b;
}

int GetDisplayColorCount()
{
    ScreenDC screen;
    if (!screen.dc)
        return 0;
    int bits = GetDeviceCaps(screen.dc, PLANES) * GetDeviceCaps(screen.dc, BITSPIXEL);
    if (bits < 15 && (GetDeviceCaps(screen.dc, RASTERCAPS) & RC_PALETTE))
        return GetDeviceCaps(screen.dc, SIZEPALETTE);
    // 32 bits per pixel counts as 24, giving 16777216 colours; shifting by 32 would overflow an
    // int.
    if (bits > 24)
        bits = 24;
    return 1 << bits;
}

HPALETTE CreateColorCubePalette(int n)
{
    // The largest cube that fits in n - 20, with the rest going to greys: 256 leaves 236, so the
    // edge is 6, the cube 216 and the greys 20. The caller owns the returned palette and must
    // delete it.
    int edge = static_cast<int>(std::pow(static_cast<double>(n - 20), 0.3333333333333333));
    int cube = edge * edge * edge;
    int greys = n - 20 - cube;
    if (greys > 256)
        greys = 256;
    if (greys < 0)
        greys = 0;
    int entries = cube + greys;
    // LOGPALETTE already contains one entry, hence entries - 1.
    size_t bytes = sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * (entries > 0 ? entries - 1 : 0);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    if (!memory)
        return nullptr;
    auto* palette = static_cast<LOGPALETTE*>(GlobalLock(memory));
    if (!palette)
    {
        GlobalFree(memory);
        return nullptr;
    }
    palette->palVersion = 0x300;
    palette->palNumEntries = static_cast<WORD>(entries);
    PALETTEENTRY* entry = palette->palPalEntry;
    // Spreads count steps evenly over 0 to 255: an edge of 6 gives 0, 51, 102, 153, 204 and 255. A
    // count of 1 gives 0 and avoids dividing by zero.
    auto level = [](int i, int count) { return static_cast<BYTE>(count > 1 ? i * 255 / (count - 1) : 0); };
    for (int r = 0; r < edge; ++r)
        for (int g = 0; g < edge; ++g)
            for (int b = 0; b < edge; ++b)
                *entry++ = {level(r, edge), level(g, edge), level(b, edge), PC_NOCOLLAPSE};
    for (int i = 0; i < greys; ++i)
    {
        BYTE grey = level(i, greys);
        *entry++ = {grey, grey, grey, PC_NOCOLLAPSE};
    }
    HPALETTE result = CreatePalette(palette);
    GlobalUnlock(memory);
    GlobalFree(memory);
    return result;
}
