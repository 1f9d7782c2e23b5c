// Window placement, sibling shifting, the wait cursor, display colours and the shared dialog font.
#include "foundation/ctlclass.h"
#include "foundation/waitcursor.h"
#include "foundation/winutils.h"

#include "testsupport.h"

#include <gtest/gtest.h>

// Drives the window helpers on real, short-lived windows and reads back positions, cursors and
// handles. Small factories build popups and child controls, and a helper turns their rectangles
// into parent coordinates for comparison. Expected positions come from the current screen metrics,
// so the tests hold at different resolutions. The wait cursor level and the shared brushes and
// font are process-wide state, so the tests that use them free them at the end.
bool operator==(const RECT& a, const RECT& b)
{
    // This operator sits in the global namespace beside RECT, where the gtest templates find it by
    // argument-dependent lookup.
    return EqualRect(&a, &b) != FALSE;
}

namespace
{
// The popup has no frame, so its window size equals the given size. It starts hidden at (10, 10),
// and the caller destroys it.
HWND MakePopup(int width, int height)
{
    return CreateWindowExA(0, "STATIC", "", WS_POPUP, 10, 10, width, height, nullptr, nullptr, nullptr, nullptr);
}

// For a child window the menu argument carries the control id. Destroying the parent destroys the
// child too, so tests clean up the dialog alone.
HWND MakeChild(HWND parent, int id, int x, int y, int width, int height, const char* cls = "BUTTON")
{
    return CreateWindowExA(0, cls, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, x, y, width, height, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

RECT RectIn(HWND parent, HWND child)
{
    RECT rect;
    GetWindowRect(child, &rect);
    // A RECT is passed as two points, which moves both corners from screen to parent coordinates.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

TEST(Placement, CentresOverAnotherWindowAndKeepsOnScreen)
{
    int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    HWND owner = MakePopup(400, 300);
    HWND window = MakePopup(100, 50);
    SetWindowPos(owner, nullptr, 100, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    CenterWindowOver(window, owner);
    RECT rect;
    GetWindowRect(window, &rect);
    // The owner spans 100 to 500 across and 200 to 500 down, so the window lands at left 250 and
    // top 325.
    EXPECT_EQ((100 + 500 - 100) / 2, rect.left);
    EXPECT_EQ((200 + 500 - 50) / 2, rect.top);
    EXPECT_EQ(100, rect.right - rect.left);

    // Near the right edge the window is pulled back onto the screen.
    SetWindowPos(owner, nullptr, screenWidth - 50, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    CenterWindowOver(window, owner);
    GetWindowRect(window, &rect);
    // Centring alone would give left = screenWidth + 100. The correction lets the right edge pass
    // the screen by one border width and no more.
    EXPECT_EQ(screenWidth + GetSystemMetrics(SM_CXBORDER) - 100, rect.left);

    // A window larger than the screen ends at the near edge.
    HWND huge = MakePopup(screenWidth + 300, screenHeight + 300);
    CenterWindowOver(huge, owner);
    GetWindowRect(huge, &rect);
    EXPECT_EQ(-GetSystemMetrics(SM_CXBORDER), rect.left);
    EXPECT_EQ(-GetSystemMetrics(SM_CYBORDER), rect.top);
    CenterWindowOnScreen(huge);
    GetWindowRect(huge, &rect);
    EXPECT_EQ(-GetSystemMetrics(SM_CXBORDER), rect.left);

    // Without an owner the window is centred on the screen.
    CenterWindowOver(window, nullptr);
    GetWindowRect(window, &rect);
    EXPECT_EQ((screenWidth - 100) / 2, rect.left);
    EXPECT_EQ((screenHeight - 50) / 2, rect.top);
    EXPECT_TRUE(IsSameProcessWindow(window, owner));
    EXPECT_FALSE(IsSameProcessWindow(window, GetDesktopWindow()));
    DestroyWindow(huge);
    DestroyWindow(window);
    DestroyWindow(owner);
}

TEST(Placement, ShiftsSiblingsAroundAGrownControl)
{
    HWND dialog = MakePopup(400, 400);
    HWND grown = MakeChild(dialog, 100, 10, 10, 100, 50);
    HWND below = MakeChild(dialog, 101, 10, 80, 60, 20);
    HWND right = MakeChild(dialog, 102, 150, 10, 40, 20);
    HWND wideRight = MakeChild(dialog, 103, 150, 40, 200, 10);
    HWND aligned = MakeChild(dialog, 104, 30, 100, 80, 20); // right edge meets the reference's

    // This is the control's rectangle before growing; the call then reports growth of 30 across
    // and 20 down.
    RECT reference{10, 10, 110, 60};
    DlgShiftSiblings(dialog, 100, 30, 20, &reference);
    EXPECT_EQ((RECT{10, 10, 110, 60}), RectIn(dialog, grown));
    // The top at 80 is below the reference's bottom at 60, so the control moves down by 20; it
    // does not lie to the right, so x stays.
    EXPECT_EQ((RECT{10, 100, 70, 120}), RectIn(dialog, below));
    // The left edge at 150 is past the reference's right edge at 110, so the control moves right
    // by 30.
    EXPECT_EQ((RECT{180, 10, 220, 30}), RectIn(dialog, right));
    EXPECT_EQ((RECT{150, 40, 350, 50}), RectIn(dialog, wideRight)); // wider than the reference: stays
    EXPECT_EQ((RECT{30, 120, 140, 140}), RectIn(dialog, aligned));  // moved down, then widened

    AssertionRecorder recorder;
    RECT untouched{1, 2, 3, 4};
    EXPECT_FALSE(GetCtrlRectInParent(dialog, 999, &untouched));
    EXPECT_EQ(1u, recorder.reports.size());
    // A missing control gives one assertion report and leaves the caller's rectangle as it was.
    EXPECT_EQ(1, untouched.left);
    DestroyWindow(dialog);
}

TEST(WaitCursor, NestsAndRestoresOnce)
{
    WaitCursorLoad();
    HWND window = MakePopup(100, 100);
    ShowWindow(window, SW_SHOW);
    HCURSOR arrow = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    HCURSOR wait = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT));
    SetCursor(arrow);
    for (int i = 0; i < 3; ++i)
        WaitCursorBegin();
    EXPECT_EQ(3, WaitCursorLevel());
    EXPECT_EQ(wait, GetCursor());
    WaitCursorEnd();
    WaitCursorEnd();
    // Two of three levels are closed, so the wait cursor must still be showing; the arrow returns
    // with the last one.
    EXPECT_EQ(wait, GetCursor());
    WaitCursorEnd();
    EXPECT_EQ(arrow, GetCursor());
    // Setting the wait cursor by hand makes a wrong second restore visible, as it would bring back
    // the arrow.
    SetCursor(wait);
    WaitCursorEnd(); // one too many: nothing happens
    EXPECT_EQ(0, WaitCursorLevel());
    EXPECT_EQ(wait, GetCursor());
    SetCursor(arrow);
    {
        // The object raises the level when built and lowers it at the end of the block.
        UtilWaitCursor busy;
        EXPECT_EQ(1, WaitCursorLevel());
    }
    EXPECT_EQ(0, WaitCursorLevel());
    EXPECT_EQ(arrow, GetCursor());
    DestroyWindow(window);
    WaitCursorFree();
}

TEST(Display, ColourCountAndCubePalette)
{
    HDC screen = GetDC(nullptr);
    int bits = GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES);
    ReleaseDC(nullptr, screen);
    if (bits >= 24)
    {
        EXPECT_EQ(16777216, GetDisplayColorCount());
    }
    HPALETTE palette = CreateColorCubePalette(256);
    ASSERT_NE(nullptr, palette);
    PALETTEENTRY entries[256] = {};
    // A request for 256 gives 236 entries: a 6 x 6 x 6 cube of 216 colours in steps of 51, then 20
    // greys.
    ASSERT_EQ(236u, GetPaletteEntries(palette, 0, 256, entries));
    EXPECT_EQ(0, entries[0].peRed);
    EXPECT_EQ(51, entries[1].peBlue); // blue changes fastest
    EXPECT_EQ(255, entries[215].peRed);
    EXPECT_EQ(255, entries[215].peBlue);
    EXPECT_EQ(0, entries[216].peGreen); // the greys follow the cube
    // Twenty greys have 19 gaps, so the first step is 255 / 19, cut to 13.
    EXPECT_EQ(13, entries[217].peGreen);
    EXPECT_EQ(255, entries[235].peRed);
    EXPECT_EQ(PC_NOCOLLAPSE, entries[100].peFlags);
    DeleteObject(palette);
}

TEST(SharedObjects, BrushesAndDialogFont)
{
    LoadTestResources();
    ASSERT_TRUE(CtlCreateSharedBrushes());
    HBRUSH face = CtlGetFaceBrush();
    HFONT font = CtlGetDialogFont();
    ASSERT_NE(nullptr, face);
    ASSERT_NE(nullptr, font);
    // A second start keeps what the first made.
    ASSERT_TRUE(CtlCreateSharedBrushes());
    EXPECT_EQ(face, CtlGetFaceBrush());
    EXPECT_EQ(font, CtlGetDialogFont());
    LOGFONTA logfont{};
    GetObjectA(font, sizeof logfont, &logfont);
    EXPECT_EQ(FW_NORMAL, logfont.lfWeight);
    int x = 0;
    int y = 0;
    EXPECT_TRUE(CtlGetDialogBaseUnits(&x, &y));
    EXPECT_GT(x, 3);
    EXPECT_GT(y, 8);
    EXPECT_EQ(y, CtlGetBaseUnitY());

    HWND dialog = MakePopup(200, 100);
    HWND child = MakeChild(dialog, 1, 0, 0, 50, 20);
    CtlApplyDialogFont(dialog);
    // The font must reach the child controls, not just the dialog.
    EXPECT_EQ(reinterpret_cast<LRESULT>(font), SendMessageA(child, WM_GETFONT, 0, 0));
    // The dialog goes first, because its child still uses the shared font that is freed below.
    DestroyWindow(dialog);

    AssertionRecorder recorder;
    EXPECT_FALSE(CtlGetDialogBaseUnits(nullptr, &y));
    EXPECT_EQ(1u, recorder.reports.size());
    CtlFreeSharedObjects();
    EXPECT_EQ(nullptr, CtlGetFaceBrush());
    // Once the shared objects are freed, base units can no longer be had.
    EXPECT_FALSE(CtlGetDialogBaseUnits(&x, &y));
}
} // namespace
