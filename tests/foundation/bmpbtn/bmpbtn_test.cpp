// Button faces, frames, arrows and colour-mapped bitmaps, drawn into memory and into a real window.
#include "foundation/bmpbtn.h"
#include "foundation/ctlclass.h"
#include "foundation/ondrmenu.h"
#include "foundation/utillib.h"
#include "foundation/utilparts.h"
#include "resource.h"

#include "testsupport.h"

#include <gtest/gtest.h>

namespace
{
// A 32-bit memory canvas filled with a colour no button uses.
class Canvas
{
public:
    Canvas(int width, int height)
    {
        // The negative height asks for rows that run from the top down. With 32 bits per pixel no
        // colour is rounded, so At can be compared for equality with a system colour.
        BITMAPINFOHEADER header{sizeof header, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        dc = CreateCompatibleDC(nullptr);
        void* bits = nullptr;
        m_bitmap = CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
        // The bitmap that came with the device context is kept, because the destructor has to
        // select it back.
        m_old = SelectObject(dc, m_bitmap);
        RECT all{0, 0, width, height};
        HBRUSH marker = CreateSolidBrush(kMarker);
        FillRect(dc, &all, marker);
        DeleteObject(marker);
    }
    ~Canvas()
    {
        // The order matters: GDI does not delete a bitmap that is still selected into a device
        // context, so the old one goes back in first.
        SelectObject(dc, m_old);
        DeleteObject(m_bitmap);
        DeleteDC(dc);
    }
    COLORREF At(int x, int y) const { return GetPixel(dc, x, y); }

    // A pixel that still has this colour after a drawing call was not touched by it; the tests use
    // that to find the edges of what was drawn.
    static constexpr COLORREF kMarker = RGB(255, 0, 255);
    HDC dc;

private:
    HBITMAP m_bitmap;
    HGDIOBJ m_old;
};

COLORREF Sys(int index)
{
    return GetSysColor(index);
}

TEST(BmpBtnFrames, InnerRectangles)
{
    struct Case
    {
        int flags;
        RECT inner;
    };
    // All cases draw into 40 x 20. The plain face loses two pixels on each side, giving 2, 2, 38,
    // 18. A pressed face has the same size but sits one pixel further right and down, giving 3, 3,
    // 39, 19, so that the contents move with the press.
    const Case cases[] = {
        {0, {2, 2, 38, 18}},
        {BMPBTN_DOWN, {3, 3, 39, 19}},
        {BMPBTN_PUSHED | BMPBTN_DISABLED, {3, 3, 39, 19}}, // counts as down
        {BMPBTN_PUSHED, {2, 2, 38, 18}},
        {BMPBTN_FLAT, {2, 2, 38, 18}},              // one frame, one pixel more
        {BMPBTN_FLAT | BMPBTN_HOT, {2, 2, 38, 18}}, // the full frame
        {BMPBTN_FRAMELESS, {1, 1, 39, 19}},
        {BMPBTN_FLAT | BMPBTN_DOWN, {3, 3, 39, 19}},
    };
    for (const Case& c : cases)
    {
        Canvas canvas(40, 20);
        RECT rect{0, 0, 40, 20};
        // Starts empty, so a call that leaves the inner rectangle unwritten fails the comparison.
        RECT inner{};
        BmpBtnDrawFace(canvas.dc, &rect, &inner, c.flags);
        EXPECT_TRUE(EqualRect(&c.inner, &inner)) << std::hex << c.flags << std::dec << ": " << inner.left << ","
                                                 << inner.top << "," << inner.right << "," << inner.bottom;
    }
}

TEST(BmpBtnFrames, FrameColoursAndHatching)
{
    // The rectangle covers the whole canvas, so its outermost pixels are 0 and 19. The inner
    // rectangle is optional: these calls pass null for it.
    RECT rect{0, 0, 20, 20};
    {
        Canvas raised(20, 20);
        BmpBtnDrawFace(raised.dc, &rect, nullptr, 0);
        // The raised frame is uneven. The top left has a single highlight line and pixel 1 is face
        // colour already, while the bottom right has two lines, black at 19 and shadow at 18.
        EXPECT_EQ(Sys(COLOR_BTNHIGHLIGHT), raised.At(0, 0));
        EXPECT_EQ(RGB(0, 0, 0), raised.At(19, 19));
        EXPECT_EQ(Sys(COLOR_BTNSHADOW), raised.At(18, 18));
        EXPECT_EQ(Sys(COLOR_BTNFACE), raised.At(1, 1));
        EXPECT_EQ(Sys(COLOR_BTNFACE), raised.At(10, 10));
    }
    {
        Canvas sunken(20, 20);
        BmpBtnDrawFace(sunken.dc, &rect, nullptr, BMPBTN_DOWN);
        // Pressed, the dark lines change sides: black outermost at the top left and shadow just
        // inside it.
        EXPECT_EQ(RGB(0, 0, 0), sunken.At(0, 0));
        EXPECT_EQ(Sys(COLOR_BTNSHADOW), sunken.At(1, 1));
    }
    {
        // Pushed: the face is a checkerboard of face and highlight.
        Canvas pushed(20, 20);
        BmpBtnDrawFace(pushed.dc, &rect, nullptr, BMPBTN_PUSHED);
        // Neighbours in a row differ and diagonal neighbours match, which is what makes it a
        // checkerboard. Comparing pixels with each other leaves open which of the two colours
        // comes first.
        EXPECT_NE(pushed.At(5, 5), pushed.At(6, 5));
        EXPECT_EQ(pushed.At(5, 5), pushed.At(6, 6));
    }
    {
        // Disabled and pushed is drawn down, not hatched.
        Canvas disabled(20, 20);
        BmpBtnDrawFace(disabled.dc, &rect, nullptr, BMPBTN_PUSHED | BMPBTN_DISABLED);
        EXPECT_EQ(Sys(COLOR_BTNFACE), disabled.At(5, 5));
        EXPECT_EQ(Sys(COLOR_BTNFACE), disabled.At(6, 5));
    }
    {
        Canvas frameless(20, 20);
        BmpBtnDrawFace(frameless.dc, &rect, nullptr, BMPBTN_FRAMELESS);
        // Without a frame the outermost pixel is still painted in the face colour, although the
        // inner rectangle leaves it out.
        EXPECT_EQ(Sys(COLOR_BTNFACE), frameless.At(0, 0));
        EXPECT_EQ(Sys(COLOR_BTNFACE), frameless.At(19, 19));
    }
}

// The column of arrow pixels in a down arrow narrows towards the tip at the bottom.
TEST(BmpBtnArrows, PointWhereTheyAreTold)
{
    RECT rect{0, 0, 20, 20};
    // Counts the pixels of one colour in a half-open box, so two halves that share a border at 10
    // do not count any pixel twice.
    auto count = [](const Canvas& c, int x0, int y0, int x1, int y1, COLORREF colour) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += c.At(x, y) == colour;
        return n;
    };
    COLORREF text = Sys(COLOR_BTNTEXT);
    Canvas down(20, 20);
    BmpBtnDrawArrow(down.dc, &rect, BMPBTN_ARROW_DOWN);
    Canvas up(20, 20);
    BmpBtnDrawArrow(up.dc, &rect, BMPBTN_ARROW_UP);
    // The wide base of the triangle holds more pixels than the tip. A down arrow therefore has
    // more of them in rows 0 to 9 than in rows 10 to 19, and an up arrow the other way round.
    EXPECT_GT(count(down, 0, 0, 20, 10, text), count(down, 0, 10, 20, 20, text));
    EXPECT_LT(count(up, 0, 0, 20, 10, text), count(up, 0, 10, 20, 20, text));
    Canvas right(20, 20);
    BmpBtnDrawArrow(right.dc, &rect, BMPBTN_ARROW_RIGHT);
    EXPECT_GT(count(right, 0, 0, 10, 20, text), count(right, 10, 0, 20, 20, text));
    // Equal counts show that the right arrow is as large as the down arrow, only turned.
    EXPECT_EQ(count(down, 0, 0, 20, 20, text), count(right, 0, 0, 20, 20, text));

    Canvas barred(20, 20);
    BmpBtnDrawArrow(barred.dc, &rect, BMPBTN_ARROW_DOWN | BMPBTN_ARROW_BAR);
    EXPECT_GT(count(barred, 0, 0, 20, 20, text), count(down, 0, 0, 20, 20, text));

    Canvas disabled(20, 20);
    BmpBtnDrawArrow(disabled.dc, &rect, BMPBTN_ARROW_DOWN | BMPBTN_DISABLED);
    // A disabled arrow is drawn in shadow and highlight, with no pixel in the text colour.
    EXPECT_EQ(0, count(disabled, 0, 0, 20, 20, text));
    EXPECT_GT(count(disabled, 0, 0, 20, 20, Sys(COLOR_BTNSHADOW)), 0);
    EXPECT_GT(count(disabled, 0, 0, 20, 20, Sys(COLOR_BTNHIGHLIGHT)), 0);

    AssertionRecorder recorder;
    Canvas none(20, 20);
    // Two directions at once are refused: one assertion is raised and the centre of the canvas
    // keeps its marker colour.
    BmpBtnDrawArrow(none.dc, &rect, BMPBTN_ARROW_DOWN | BMPBTN_ARROW_UP);
    EXPECT_EQ(1u, recorder.reports.size());
    EXPECT_EQ(Canvas::kMarker, none.At(10, 10));
}

// CLR_INVALID switches the replacement off, so FakeSysColor passes each index on to the real
// function until a test puts a colour here.
COLORREF g_fakeFace = CLR_INVALID;
// The real GetSysColor: calls by name would come back to the stand-in.
DWORD(WINAPI* g_realSysColor)(int) = nullptr;

DWORD WINAPI FakeSysColor(int index)
{
    // Only the face colour is replaced; the other system colours stay real, so the black tick
    // still maps to the usual text colour.
    if (index == COLOR_BTNFACE && g_fakeFace != CLR_INVALID)
        return g_fakeFace;
    return g_realSysColor(index);
}

class BmpBtnBitmaps : public ::testing::Test
{
protected:
    // The context is created under the real system colours, before a test can install its hook.
    // Bitmaps are looked up in the module that LoadTestResources returns.
    void SetUp() override { m_context = BmpBtnCreateContext(LoadTestResources()); }
    void TearDown() override { EXPECT_EQ(1, BmpBtnDestroyContext(m_context)); }
    HANDLE m_context = nullptr;
};

TEST_F(BmpBtnBitmaps, DrawnAtDoubleSizeWhenTheyFitTwice)
{
    ASSERT_NE(nullptr, m_context);
    // menu_check.bmp: 16 x 16, light grey with a black tick whose top right pixel is at (13, 3).
    Canvas big(40, 40);
    // Twice 16 is 32, which fits into 40 and leaves a margin of (40 - 32) / 2 = 4. The bitmap thus
    // covers pixels 4 to 35.
    RECT rect{0, 0, 40, 40};
    BmpBtnDrawBitmapEx(m_context, big.dc, &rect, IDB_MENU_CHECK, 0, 0, 0, 0, BMPBTN_DOWN);
    EXPECT_EQ(Canvas::kMarker, big.At(3, 3));
    EXPECT_EQ(Sys(COLOR_BTNFACE), big.At(4, 4));
    EXPECT_EQ(Sys(COLOR_BTNFACE), big.At(35, 35));
    EXPECT_EQ(Canvas::kMarker, big.At(36, 36));
    // Doubling turns the tick pixel (13, 3) into the block from (26, 6) to (27, 7). Both corners
    // are checked, so a shift by one pixel would be noticed.
    EXPECT_EQ(Sys(COLOR_BTNTEXT), big.At(4 + 26, 4 + 6));
    EXPECT_EQ(Sys(COLOR_BTNTEXT), big.At(4 + 27, 4 + 7));

    Canvas small(30, 30);
    // 30 is less than the 32 needed for double size, so the bitmap stays at 16 and is centred with
    // a margin of 7, covering pixels 7 to 22.
    RECT smallRect{0, 0, 30, 30};
    BmpBtnDrawBitmapEx(m_context, small.dc, &smallRect, IDB_MENU_CHECK, 0, 0, 0, 0, 0);
    EXPECT_EQ(Canvas::kMarker, small.At(6, 6));
    EXPECT_EQ(Sys(COLOR_BTNFACE), small.At(7, 7));
    EXPECT_EQ(Sys(COLOR_BTNTEXT), small.At(7 + 13, 7 + 3));
    EXPECT_EQ(Canvas::kMarker, small.At(23, 23));

    // Clipped to the rectangle.
    Canvas clipped(30, 30);
    // Centred on this 6 x 6 rectangle, the 16 x 16 bitmap would begin at 5. Pixel (9, 12) would
    // then be painted if the drawing were not held inside the rectangle.
    RECT part{10, 10, 16, 16};
    BmpBtnDrawBitmapEx(m_context, clipped.dc, &part, IDB_MENU_CHECK, 0, 0, 0, 0, 0);
    EXPECT_EQ(Canvas::kMarker, clipped.At(9, 12));
    EXPECT_NE(Canvas::kMarker, clipped.At(12, 12));
}

TEST_F(BmpBtnBitmaps, NewSystemColoursReloadTheBitmaps)
{
    ImportHook hook("GetSysColor", reinterpret_cast<const void*>(&FakeSysColor));
    ASSERT_TRUE(hook.Installed());
    // This must be set before anything is drawn: the hook is already active, and FakeSysColor
    // calls through this pointer, which is null until now.
    g_realSysColor = reinterpret_cast<DWORD(WINAPI*)(int)>(hook.Original());
    RECT rect{0, 0, 16, 16};
    Canvas before(16, 16);
    BmpBtnDrawBitmapEx(m_context, before.dc, &rect, IDB_MENU_CHECK, 0, 0, 0, 0, 0);
    EXPECT_EQ(g_realSysColor(COLOR_BTNFACE), before.At(1, 1));
    // Nobody tells the context about the new colour. The next drawing call has to notice by itself
    // that the face colour differs from the one its bitmaps were mapped to.
    g_fakeFace = RGB(0, 128, 0);
    Canvas after(16, 16);
    BmpBtnDrawBitmapEx(m_context, after.dc, &rect, IDB_MENU_CHECK, 0, 0, 0, 0, 0);
    EXPECT_EQ(RGB(0, 128, 0), after.At(1, 1));
    // Going back checks that a second change is noticed as well, and leaves the global switched
    // off for later tests.
    g_fakeFace = CLR_INVALID;
    Canvas again(16, 16);
    BmpBtnDrawBitmapEx(m_context, again.dc, &rect, IDB_MENU_CHECK, 0, 0, 0, 0, 0);
    EXPECT_EQ(g_realSysColor(COLOR_BTNFACE), again.At(1, 1));
}

TEST_F(BmpBtnBitmaps, MissingBitmapsAndContexts)
{
    AssertionRecorder recorder;
    Canvas canvas(16, 16);
    RECT rect{0, 0, 16, 16};
    // No bitmap has this id: the call raises one assertion and leaves the canvas as it was.
    BmpBtnDrawBitmapEx(m_context, canvas.dc, &rect, 40999, 0, 0, 0, 0, 0);
    EXPECT_EQ(1u, recorder.reports.size());
    EXPECT_EQ(Canvas::kMarker, canvas.At(8, 8));
    EXPECT_EQ(nullptr, BmpBtnLoadBitmap(LoadTestResources(), 40999, nullptr, 0));
    EXPECT_EQ(nullptr, BmpBtnCreateContext(nullptr));
    // The two null results above add one report between them, on top of the one from drawing.
    EXPECT_EQ(2u, recorder.reports.size());
}

TEST(UtilLib, StartsAndEndsTheDrawingParts)
{
    LoadTestResources();
    ASSERT_EQ(1, UtilLibInit());
    HANDLE context = UtilGetBmpBtnContext();
    EXPECT_NE(nullptr, context);
    EXPECT_NE(nullptr, CtlGetFaceBrush());
    EXPECT_NE(nullptr, MenuGetCheckBitmap());
    EXPECT_NE(nullptr, MenuGetBulletBitmap());
    HBRUSH face = CtlGetFaceBrush();
    // Starts are counted. A second start keeps the same context, the first end leaves it alone and
    // only the second end releases it, so each UtilLibInit needs its own UtilLibTerm.
    ASSERT_EQ(1, UtilLibInit());
    EXPECT_EQ(context, UtilGetBmpBtnContext());
    UtilLibTerm();
    EXPECT_EQ(context, UtilGetBmpBtnContext());
    UtilLibTerm();
    EXPECT_EQ(nullptr, UtilGetBmpBtnContext());
    EXPECT_EQ(nullptr, MenuGetCheckBitmap());
    // Brushes and font live until the module is unloaded; a new start keeps them.
    EXPECT_EQ(face, CtlGetFaceBrush());
    ASSERT_EQ(1, UtilLibInit());
    EXPECT_EQ(face, CtlGetFaceBrush());
    UtilLibTerm();
}

// Every state, painted by a real window and saved as bmpbtn_states.bmp beside the test for looking at.
void PaintStates(HDC dc)
{
    RECT all{0, 0, 470, 110};
    // The brush and the bitmap context used below exist only after UtilLibInit, so the library has
    // to be running whenever the window paints.
    FillRect(dc, &all, CtlGetFaceBrush());
    const int states[] = {0,
                          BMPBTN_PUSHED,
                          BMPBTN_DOWN,
                          BMPBTN_DISABLED,
                          BMPBTN_DISABLED | BMPBTN_PUSHED,
                          BMPBTN_FLAT,
                          BMPBTN_FLAT | BMPBTN_HOT,
                          BMPBTN_FRAMELESS | BMPBTN_HOT,
                          BMPBTN_FLAT | BMPBTN_DOWN | BMPBTN_HOT};
    const int arrows[] = {BMPBTN_ARROW_RIGHT, BMPBTN_ARROW_DOWN, BMPBTN_ARROW_LEFT, BMPBTN_ARROW_UP,
                          BMPBTN_ARROW_DOWN | BMPBTN_ARROW_BAR};
    // The bound must match the number of states. The five arrows repeat by i % 5, so state 5 gets
    // the first one again. The last button ends at 50 + 8 * 50 = 450, inside the 470 pixels of the
    // window.
    for (int i = 0; i < 9; ++i)
    {
        RECT r{10 + i * 50, 10, 50 + i * 50, 50};
        BmpBtnDrawButton(dc, &r, states[i] | arrows[i % 5]);
    }
    RECT text{10, 60, 160, 84};
    BmpBtnDrawTextButton(dc, &text, BMPBTN_ARROW_DOWN, "More options");
    RECT textOff{170, 60, 320, 84};
    BmpBtnDrawTextButton(dc, &textOff, BMPBTN_ARROW_RIGHT | BMPBTN_DISABLED, "Not now");
    RECT check{330, 60, 370, 100};
    RECT checkInner;
    // The inner rectangle of the face becomes the target of the bitmap. A 40 pixel face leaves 36,
    // enough for the 16 pixel tick at double size.
    BmpBtnDrawFace(dc, &check, &checkInner, 0);
    BmpBtnDrawBitmapEx(UtilGetBmpBtnContext(), dc, &checkInner, IDB_MENU_CHECK, 0, 0, 0, 0, 0);
    RECT bullet{380, 60, 420, 100};
    RECT bulletInner;
    BmpBtnDrawFace(dc, &bullet, &bulletInner, BMPBTN_DOWN);
    BmpBtnDrawBitmapEx(UtilGetBmpBtnContext(), dc, &bulletInner, IDB_MENU_BULLET, 0, 0, 0, 0, 0);
}

LRESULT CALLBACK StatesProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return DefWindowProcA(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    // BeginPaint also marks the window as painted; without it Windows would go on sending
    // WM_PAINT.
    HDC dc = BeginPaint(window, &paint);
    PaintStates(dc);
    EndPaint(window, &paint);
    return 0;
}

TEST(BmpBtnWindow, ShowsEveryState)
{
    LoadTestResources();
    ASSERT_EQ(1, UtilLibInit());
    WNDCLASSA cls{};
    cls.lpfnWndProc = StatesProc;
    cls.hInstance = GetModuleHandleA(nullptr);
    cls.lpszClassName = "BmpBtnStates";
    cls.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    ASSERT_TRUE(RegisterClassA(&cls));
    HWND window = CreateWindowExA(WS_EX_TOPMOST, cls.lpszClassName, "Bitmap buttons", WS_POPUP | WS_VISIBLE, 40, 40,
                                  470, 110, nullptr, nullptr, cls.hInstance, nullptr);
    ASSERT_NE(nullptr, window);
    // Sends WM_PAINT at once instead of waiting until the queue is empty.
    UpdateWindow(window);
    PumpMessages();
    // The pause between the two pumps lets late messages arrive and be handled before the picture
    // is taken.
    Sleep(200);
    PumpMessages();
    EXPECT_TRUE(SaveWindowPicture(window, "bmpbtn_states.bmp"));
    // The window goes before its class, which cannot be unregistered while a window of it exists,
    // and the library ends last because painting uses its context.
    DestroyWindow(window);
    UnregisterClassA(cls.lpszClassName, cls.hInstance);
    UtilLibTerm();
}
} // namespace
