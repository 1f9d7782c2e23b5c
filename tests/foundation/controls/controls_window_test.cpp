// The slider, the angle dial and the more button made from a dialog template and driven by mouse and key
// messages, as the correction pages use them.
#include "controls_test.h"
#include "foundation/controls/circle.h"
#include "foundation/controls/morebtn.h"
#include "foundation/controls/slider.h"
#include "foundation/ctlclass.h"
#include "foundation/mfcwrapper.h"
#include "foundation/rdlutils.h"
#include "foundation/utillib.h"
#include "testsupport.h"

#include <classlib/classlib.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

// The controls ask the application's main window for its look; the test dialog plays that window.
CWinApp g_app;

namespace
{

// One message that the dialog heard from a control. For WM_COMMAND the code is the high word of
// wParam, for WM_NOTIFY it is the code field of the header.
struct Heard
{
    UINT message;
    int id;
    int code;
};
// Shared by all tests in this file, so a test clears it just before the step whose messages it
// wants to count.
std::vector<Heard> g_heard;

INT_PTR CALLBACK RecordingProc(HWND, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message == WM_COMMAND)
        g_heard.push_back({message, LOWORD(wParam), HIWORD(wParam)});
    if (message == WM_NOTIFY)
    {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // The fields are copied because the header belongs to the sender and need not exist after
        // the message returns.
        g_heard.push_back({message, static_cast<int>(header->idFrom), static_cast<int>(header->code)});
    }
    // FALSE leaves the message to the default dialog handling; recording does not change how the
    // dialog behaves.
    return FALSE;
}

int Count(UINT message, int id)
{
    int n = 0;
    for (const Heard& h : g_heard)
        n += h.message == message && h.id == id;
    return n;
}

LPARAM At(int x, int y)
{
    return MAKELPARAM(x, y);
}

std::string TextOf(HWND window)
{
    char text[64] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

class ControlsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The library is started before the dialog is made. A dialog cannot be created from a
        // template while the class of one of its controls is not registered.
        LoadTestResources();
        ASSERT_EQ(UtilLibInit(), 1);
        m_dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_CONTROLS_TEST), nullptr,
                                      RecordingProc, 0);
        ASSERT_NE(m_dialog, nullptr);
        // The dialog is attached to a window object and made the main window, so that controls
        // asking for the look of the application find a window to ask.
        m_main.Attach(m_dialog);
        g_app.m_pMainWnd = &m_main;
        ShowWindow(m_dialog, SW_SHOW);
        SetForegroundWindow(m_dialog);
        PumpMessages();
        // Drops whatever the controls sent while they were created and shown, so the tests count
        // from zero.
        g_heard.clear();
    }
    void TearDown() override
    {
        if (const char* seconds = std::getenv("QVX_SHOW_SECONDS"))
        {
            // Leaves the dialog up so that it can be photographed.
            const DWORD until = GetTickCount() + 1000 * std::atoi(seconds);
            while (GetTickCount() < until)
            {
                PumpMessages();
                Sleep(20);
            }
        }
        // The main window is taken back before the dialog is destroyed: neither g_app nor m_main
        // may keep hold of a window that is gone, and the MainWindowLook test relies on finding no
        // main window.
        g_app.m_pMainWnd = nullptr;
        m_main.Detach();
        DestroyWindow(m_dialog);
        UtilLibTerm();
        // Each test of this fixture must end without a recorded assertion, starting and ending the
        // library included; one that provokes them clears the list itself. The message is only
        // built on failure, so front is not called on an empty list.
        EXPECT_TRUE(m_recorder.reports.empty()) << m_recorder.reports.front();
    }
    HWND Item(int id) { return GetDlgItem(m_dialog, id); }
    // Finds the edit that a slider or dial holds as its child; null if the control has none.
    HWND EditOf(int id) { return FindWindowExA(Item(id), nullptr, "Edit", nullptr); }

    // The slider's layout as it computes it, from its client area and its edit.
    SliderLayout LayoutOf(int id)
    {
        const HWND slider = Item(id);
        RECT client;
        GetClientRect(slider, &client);
        // Stays empty for a slider without an edit, which passes a width of 0 to the layout.
        RECT edit{};
        if (const HWND e = EditOf(id))
            GetWindowRect(e, &edit);
        int bx = 0;
        int by = 0;
        CtlGetDialogBaseUnits(&bx, &by);
        return SliderComputeLayout(client, static_cast<DWORD>(GetWindowLongA(slider, GWL_STYLE)), bx, by,
                                   edit.right - edit.left);
    }
    // The x of a horizontal slider's pointer value v.
    int XFor(int id, int minimum, int maximum, double v)
    {
        const SliderLayout l = LayoutOf(id);
        const double usable = l.channel.right - l.channel.left - 2 * l.halfLength;
        // The inverse of the pointer value. The left edge of the channel has to be added here,
        // since an edit on the left moves the channel away from 0.
        return l.channel.left + l.halfLength +
               static_cast<int>(std::lround((v - minimum) * usable / (maximum - minimum)));
    }

    AssertionRecorder m_recorder;
    HWND m_dialog = nullptr;
    CWnd m_main;
};

TEST_F(ControlsTest, SliderEditHoldsItsWidestValue)
{
    // Of all values from -100 to 100, the minimum with its sign is the widest text, so that is the
    // one measured below.
    SliderInit(m_dialog, IDC_TEST_SLIDER, -100, 100, 1, 0);
    const HWND edit = EditOf(IDC_TEST_SLIDER);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(TextOf(edit), "0");
    RECT client;
    GetClientRect(edit, &client);
    const DWORD margins = static_cast<DWORD>(SendMessageA(edit, EM_GETMARGINS, 0, 0));
    HDC dc = GetDC(edit);
    // A fresh device context has the system font selected. The text must be measured in the font
    // of the edit or the width would be wrong.
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(edit, WM_GETFONT, 0, 0)));
    SIZE text{};
    GetTextExtentPoint32A(dc, "-100", 4, &text);
    SelectObject(dc, old);
    ReleaseDC(edit, dc);
    // The margins come packed in one value, left in the low word and right in the high word; both
    // reduce the room for text.
    EXPECT_GE(client.right - LOWORD(margins) - HIWORD(margins), text.cx);
    SliderSetValue(m_dialog, IDC_TEST_SLIDER, -100);
    EXPECT_EQ(TextOf(edit), "-100");
    // With the caret after the last digit the text has not scrolled: all of it shows.
    SendMessageA(edit, EM_SETSEL, 4, 4);
    SendMessageA(edit, EM_SCROLLCARET, 0, 0);
    // The position comes as an unsigned word. Only as a signed short does a first character
    // scrolled off to the left show up as negative.
    EXPECT_GE(static_cast<short>(LOWORD(SendMessageA(edit, EM_POSFROMCHAR, 0, 0))), 0);
}

TEST_F(ControlsTest, SliderPageClicksStopAStepShortAndDragsRound)
{
    SliderInit(m_dialog, IDC_TEST_SLIDER, 0, 100, 10, 50);
    const HWND slider = Item(IDC_TEST_SLIDER);
    const int y = (LayoutOf(IDC_TEST_SLIDER).channel.bottom) / 2;
    const struct
    {
        double v;
        int expected;
    } clicks[] = {{87, 80}, {13, 20}, {54, 40}};
    for (const auto& c : clicks)
    {
        // The target depends on the position before the click, so each click starts from 50 again.
        // The list is cleared afterwards, so messages from setting the value do not count.
        SliderSetValue(m_dialog, IDC_TEST_SLIDER, 50);
        g_heard.clear();
        SendMessageA(slider, WM_LBUTTONDOWN, MK_LBUTTON, At(XFor(IDC_TEST_SLIDER, 0, 100, c.v), y));
        SendMessageA(slider, WM_LBUTTONUP, 0, At(XFor(IDC_TEST_SLIDER, 0, 100, c.v), y));
        EXPECT_EQ(SliderGetValue(m_dialog, IDC_TEST_SLIDER), c.expected) << c.v;
        EXPECT_EQ(TextOf(EditOf(IDC_TEST_SLIDER)), std::to_string(c.expected));
        EXPECT_EQ(Count(WM_COMMAND, IDC_TEST_SLIDER), 2); // the click and the release
    }

    SliderInit(m_dialog, IDC_TEST_SLIDER, -100, 100, 1, 0);
    const int onThumb = XFor(IDC_TEST_SLIDER, -100, 100, 0);
    SendMessageA(slider, WM_LBUTTONDOWN, MK_LBUTTON, At(onThumb, y));
    EXPECT_EQ(SliderGetValue(m_dialog, IDC_TEST_SLIDER), 0); // a press on the thumb only starts the drag
    // From here the value follows the pointer directly, rounded to the step of 1, without the stop
    // one step short.
    SendMessageA(slider, WM_MOUSEMOVE, MK_LBUTTON, At(XFor(IDC_TEST_SLIDER, -100, 100, -40), y));
    EXPECT_EQ(SliderGetValue(m_dialog, IDC_TEST_SLIDER), -40);
    SendMessageA(slider, WM_LBUTTONUP, 0, At(0, y));
    // The release must give the mouse capture back, otherwise the slider would go on receiving all
    // mouse input.
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ControlsTest, SliderKeysAndTypedValues)
{
    // The minimum of 10 is chosen so that a typed 5 lies below the range.
    SliderInit(m_dialog, IDC_TEST_SLIDER, 10, 100, 10, 50);
    const HWND slider = Item(IDC_TEST_SLIDER);
    const HWND edit = EditOf(IDC_TEST_SLIDER);
    // The order counts, since each key starts from the value the last one left. Page Up moves two
    // steps, 50 to 70, and an arrow key one. Up at 100 and Left at 10 change nothing.
    const struct
    {
        WPARAM key;
        bool viaEdit; // the edit, which holds the focus, passes all but Left and Right on
        int expected;
    } keys[] = {{VK_PRIOR, true, 70}, {VK_RIGHT, false, 80}, {VK_DOWN, true, 70}, {VK_END, true, 100},
                {VK_UP, true, 100},   {VK_HOME, true, 10},   {VK_LEFT, false, 10}};
    for (const auto& k : keys)
    {
        const HWND target = k.viaEdit ? edit : slider;
        SendMessageA(target, WM_KEYDOWN, k.key, 0);
        SendMessageA(target, WM_KEYUP, k.key, 0xC0000000);
        EXPECT_EQ(SliderGetValue(m_dialog, IDC_TEST_SLIDER), k.expected) << k.key;
    }
    SendMessageA(edit, WM_KEYDOWN, VK_RIGHT, 0); // moves the caret only
    EXPECT_EQ(SliderGetValue(m_dialog, IDC_TEST_SLIDER), 10);
    g_heard.clear();
    // Letting a key go tells the parent once, even though Left could not move the value any
    // further.
    SendMessageA(slider, WM_KEYUP, VK_LEFT, 0xC0000000);
    EXPECT_EQ(Count(WM_COMMAND, IDC_TEST_SLIDER), 1);

    SliderSetValue(m_dialog, IDC_TEST_SLIDER, 50);
    // The text is set directly and the key release sent after it, because the slider reads its
    // edit when a key is released. No real typing is needed.
    SetWindowTextA(edit, "5"); // below the minimum of 10: still being typed
    SendMessageA(edit, WM_KEYUP, '5', 0xC0000000);
    EXPECT_EQ(SliderGetValue(m_dialog, IDC_TEST_SLIDER), 50);
    EXPECT_EQ(TextOf(edit), "5");
    // Above the maximum there is nothing to wait for: more digits would only make the number
    // larger, so value and text are both set to 100 at once.
    SetWindowTextA(edit, "150");
    SendMessageA(edit, WM_KEYUP, '0', 0xC0000000);
    EXPECT_EQ(SliderGetValue(m_dialog, IDC_TEST_SLIDER), 100);
    EXPECT_EQ(TextOf(edit), "100");
    SetWindowTextA(edit, "42");
    SendMessageA(edit, WM_KEYUP, '2', 0xC0000000);
    EXPECT_EQ(SliderGetValue(m_dialog, IDC_TEST_SLIDER), 42);

    SliderInit(m_dialog, IDC_TEST_SLIDER, -100, 100, 1, 0);
    SetWindowTextA(edit, "-");
    SendMessageA(edit, WM_KEYUP, VK_OEM_MINUS, 0xC0000000);
    EXPECT_EQ(TextOf(edit), "-"); // a sign alone is left for the digits to follow
    // Mirrored on the negative side: further digits lead away from the range, so the minimum is
    // put in at once.
    SetWindowTextA(edit, "-150");
    SendMessageA(edit, WM_KEYUP, '0', 0xC0000000);
    EXPECT_EQ(SliderGetValue(m_dialog, IDC_TEST_SLIDER), -100);
    EXPECT_EQ(TextOf(edit), "-100");
}

TEST_F(ControlsTest, SliderReportsAMissingItem)
{
    // An unknown id gives 0 and one report. The reports come in call order and are matched on the
    // unit name and line number in their text.
    EXPECT_EQ(SliderGetValue(m_dialog, 999), 0);
    SliderSetValue(m_dialog, 999, 3);
    ASSERT_EQ(m_recorder.reports.size(), 2u);
    EXPECT_NE(m_recorder.reports[0].find("slider, Line 1835"), std::string::npos) << m_recorder.reports[0];
    EXPECT_NE(m_recorder.reports[1].find("slider, Line 1800"), std::string::npos) << m_recorder.reports[1];
    // Cleared both for the check below and for TearDown, which accepts no leftover reports.
    m_recorder.reports.clear();
    SliderInit(m_dialog, 999, 0, 1, 1, 0); // does nothing, and says nothing
    EXPECT_TRUE(m_recorder.reports.empty());
}

TEST_F(ControlsTest, VerticalSliderHasItsMaximumAtTheTop)
{
    SliderInit(m_dialog, IDC_TEST_VSLIDER, 0, 100, 10, 50);
    const HWND slider = Item(IDC_TEST_VSLIDER);
    const SliderLayout l = LayoutOf(IDC_TEST_VSLIDER);
    const int x = (l.channel.left + l.channel.right) / 2;
    // Two pixels below the upper end of the track, so the click is very near the maximum without
    // being on it.
    SendMessageA(slider, WM_LBUTTONDOWN, MK_LBUTTON, At(x, l.channel.top + l.halfLength + 2));
    SendMessageA(slider, WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(SliderGetValue(m_dialog, IDC_TEST_VSLIDER), 90); // toward the maximum, one step short
}

// The dial's pointer: a point at the given angle from the centre of its face.
LPARAM DialPoint(HWND dial, int degrees, int radius)
{
    RECT client;
    GetClientRect(dial, &client);
    RECT face = client;
    if (const HWND edit = FindWindowExA(dial, nullptr, "Edit", nullptr))
    {
        RECT e;
        GetWindowRect(edit, &e);
        // Maps two points, the top left and bottom right corners of the rectangle, from the screen
        // to the dial.
        MapWindowPoints(nullptr, dial, reinterpret_cast<POINT*>(&e), 2);
        // The face ends one pixel before the edit. The centre has to be worked out from this
        // smaller rectangle, or the angles would be off.
        face.right = e.left - 1;
    }
    const double r = degrees * 3.14159265358979 / 180.0;
    const int cx = (face.left + face.right) / 2;
    const int cy = (face.top + face.bottom) / 2;
    // Subtracted, because angles run anticlockwise while y grows downward on the screen.
    return At(cx + static_cast<int>(std::lround(radius * std::cos(r))),
              cy - static_cast<int>(std::lround(radius * std::sin(r))));
}

TEST_F(ControlsTest, DialSnapsThePointerAndTheKeys)
{
    const HWND dial = Item(IDC_TEST_DIAL);
    const struct
    {
        int degrees;
        int expected;
    } drags[] = {{350, 0}, {20, 0}, {23, 45}, {100, 90}, {200, 180}};
    // The drag begins on the face at radius 20. The moves that follow go out to radius 200, which
    // shows that only the direction counts and not the distance.
    SendMessageA(dial, WM_LBUTTONDOWN, MK_LBUTTON, DialPoint(dial, 90, 20));
    EXPECT_EQ(CircleGetValue(dial), 90);
    for (const auto& d : drags)
    {
        SendMessageA(dial, WM_MOUSEMOVE, MK_LBUTTON, DialPoint(dial, d.degrees, 200));
        EXPECT_EQ(CircleGetValue(dial), d.expected) << d.degrees;
    }
    g_heard.clear();
    // Released at the corner (0, 0), yet the edit still shows 180 afterwards: the point of release
    // does not set a new angle.
    SendMessageA(dial, WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(Count(WM_COMMAND, IDC_TEST_DIAL), 1);
    EXPECT_EQ(TextOf(FindWindowExA(dial, nullptr, "Edit", nullptr)), "180");

    CircleSetValue(dial, 315, FALSE);
    g_heard.clear();
    SendMessageA(dial, WM_KEYDOWN, VK_RIGHT, 0);
    // One step of 45 beyond 315 is 360, which counts as 0, so Right passes the top of the range
    // and starts over.
    EXPECT_EQ(CircleGetValue(dial), 0);
    SendMessageA(dial, WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(CircleGetValue(dial), 45);
    ASSERT_EQ(Count(WM_NOTIFY, IDC_TEST_DIAL), 2);
    EXPECT_EQ(g_heard.back().code, 45); // the value travels in the header's code
    SendMessageA(dial, WM_KEYDOWN, VK_LEFT, 0);
    SendMessageA(dial, WM_KEYDOWN, VK_LEFT, 0);
    // Two steps to the left from 45 end at 0 and not at 315: unlike Right, Left stops at the lower
    // end.
    EXPECT_EQ(CircleGetValue(dial), 0);
    SendMessageA(dial, WM_KEYDOWN, VK_END, 0);
    EXPECT_EQ(CircleGetValue(dial), 0); // 360 is shown as 0
    SendMessageA(dial, WM_KEYDOWN, VK_PRIOR, 0);
    // Page Up moves two steps of 45 at once.
    EXPECT_EQ(CircleGetValue(dial), 90);
}

TEST_F(ControlsTest, DialEditSnapsASecondAfterTheLastKey)
{
    const HWND dial = Item(IDC_TEST_DIAL);
    const HWND edit = FindWindowExA(dial, nullptr, "Edit", nullptr);
    ASSERT_NE(edit, nullptr);
    // The edit needs the focus first, because the last part of the test checks what happens when
    // it loses it.
    SetFocus(edit);
    SetWindowTextA(edit, "100");
    g_heard.clear();
    SendMessageA(edit, WM_KEYUP, '0', 0xC0000000);
    // The value snaps at once while the text keeps what was typed; rewriting it now would disturb
    // someone still typing.
    EXPECT_EQ(CircleGetValue(dial), 90);
    EXPECT_EQ(TextOf(edit), "100");
    EXPECT_EQ(Count(WM_COMMAND, IDC_TEST_DIAL), 1);
    const DWORD until = GetTickCount() + 1500;
    // Ends as soon as the text changes and gives up after 1.5 seconds, half a second more than the
    // expected delay. It pumps messages because the dial can act only while this thread handles
    // them.
    while (TextOf(edit) == "100" && GetTickCount() < until)
    {
        PumpMessages();
        Sleep(20);
    }
    EXPECT_EQ(TextOf(edit), "90");

    SetWindowTextA(edit, "400");
    SendMessageA(edit, WM_KEYUP, '0', 0xC0000000);
    EXPECT_EQ(TextOf(edit), "360"); // clamped at once
    SetFocus(m_dialog);             // leaving the edit commits finally
    // 360 snaps to 0 like any other full turn, so the text changes once more when the focus
    // leaves.
    EXPECT_EQ(TextOf(edit), "0");
    EXPECT_EQ(CircleGetValue(dial), 0);
}

// Reads a pixel of a shown window.
COLORREF PixelOf(HWND window, int x, int y)
{
    HDC dc = GetDC(window);
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return colour;
}

TEST_F(ControlsTest, ClosingOneDialLeavesTheTipsOfTheOthers)
{
    const HWND dial = Item(IDC_TEST_DIAL2);
    CircleSetValue(dial, 90, FALSE);
    // Painted at once, so that the pixel read below is already the needle at 90 degrees.
    RedrawWindow(dial, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // A pixel of the square tip's ring, left of the needle's end.
    const LPARAM end = DialPoint(dial, 90, 29);
    const int x = LOWORD(end) - 4;
    const int y = HIWORD(end);
    const COLORREF before = PixelOf(dial, x, y);
    // Makes sure that the pixel really lies on the tip. Otherwise the comparison at the end could
    // match two pieces of plain background.
    EXPECT_EQ(before, RGB(0, 0, 128));

    DestroyWindow(Item(IDC_TEST_DIAL)); // the other dial goes, and with it the icons it loaded
    // The forced repaint is the point of the test: without it the old pixels would stay on the
    // screen, and a lost tip icon would go unnoticed.
    RedrawWindow(dial, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_EQ(PixelOf(dial, x, y), before);
}

TEST_F(ControlsTest, MoreButtonClicksOnRelease)
{
    const HWND more = Item(IDC_TEST_MORE);
    EXPECT_EQ(MoreBtnGetState(more), 1);
    SendMessageA(more, WM_LBUTTONDOWN, MK_LBUTTON, At(3, 3));
    // The press alone reports nothing, since the pointer may still leave the button before the
    // release.
    EXPECT_EQ(Count(WM_COMMAND, IDC_TEST_MORE), 0);
    SendMessageA(more, WM_LBUTTONUP, 0, At(3, 3));
    EXPECT_EQ(Count(WM_COMMAND, IDC_TEST_MORE), 1);

    SendMessageA(more, WM_LBUTTONDOWN, MK_LBUTTON, At(3, 3));
    SendMessageA(more, WM_MOUSEMOVE, MK_LBUTTON, At(300, 3));
    SendMessageA(more, WM_LBUTTONUP, 0, At(300, 3)); // released outside: no click
    EXPECT_EQ(Count(WM_COMMAND, IDC_TEST_MORE), 1);

    // The state number and the style flags share one value. With this flag the press itself is the
    // click, so the mouse capture is not held afterwards.
    MoreBtnSetState(more, 2 | MBS_CLICKONPRESS);
    SendMessageA(more, WM_LBUTTONDOWN, MK_LBUTTON, At(3, 3));
    EXPECT_EQ(Count(WM_COMMAND, IDC_TEST_MORE), 2);
    EXPECT_EQ(GetCapture(), nullptr);
    SendMessageA(more, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(Count(WM_COMMAND, IDC_TEST_MORE), 3);
}

TEST_F(ControlsTest, HotMessagesReachTheParent)
{
    const HWND more = Item(IDC_TEST_MORETEXT);
    MoreBtnSetState(more, MBS_TEXT | 2);
    // The dialog has to be in the foreground for what follows, so the test stops here if Windows
    // refuses to bring it there.
    ASSERT_TRUE(SetForegroundWindow(m_dialog));
    PumpMessages();
    SendMessageA(more, 21507, 0, 0);
    // Message 21507 makes the button flat and 21508 undoes it. The parent hears of each through a
    // WM_NOTIFY, and the last check shows the message number travelling as its code.
    EXPECT_EQ(MoreBtnIsFlat(more), 1);
    SendMessageA(more, 21508, 0, 0);
    EXPECT_EQ(MoreBtnIsFlat(more), 0);
    SendMessageA(Item(IDC_TEST_SLIDER), 21507, 0, 0);
    ASSERT_EQ(Count(WM_NOTIFY, IDC_TEST_MORETEXT), 2);
    EXPECT_EQ(Count(WM_NOTIFY, IDC_TEST_SLIDER), 1);
    EXPECT_EQ(g_heard.back().code, 21507);
}

} // namespace

namespace
{

LRESULT CALLBACK FlatMainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only the question about the look is answered here. The rest must reach DefWindowProcA;
    // without its answer to WM_NCCREATE the window could not even be created.
    return message == WM_QUERY_LOOK_FLAGS ? LOOK_FLAT : DefWindowProcA(window, message, wParam, lParam);
}

TEST(MainWindowLook, AnsweredByTheMainWindowAndMissingOneIsReported)
{
    AssertionRecorder recorder;
    // No main window is set at this point, so the flags fall back to 0 and one assertion is
    // reported.
    EXPECT_EQ(GetMainWndLookFlags(), 0);
    ASSERT_EQ(recorder.reports.size(), 1u);
    EXPECT_NE(recorder.reports[0].find("mfcwrapper, Line 45"), std::string::npos) << recorder.reports[0];

    WNDCLASSA wc{};
    wc.lpfnWndProc = FlatMainProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "FlatMainTest";
    RegisterClassA(&wc);
    CWnd main;
    main.Attach(
        CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr));
    g_app.m_pMainWnd = &main;
    EXPECT_EQ(GetMainWndLookFlags(), LOOK_FLAT);
    // The pointer is reset before main goes out of scope, and the window is destroyed before its
    // class is unregistered.
    g_app.m_pMainWnd = nullptr;
    DestroyWindow(main.Detach());
    UnregisterClassA(wc.lpszClassName, wc.hInstance);
}

} // namespace
