// The about box with its scroller: layout around the grown bitmap, the record's and the product file's
// texts, scrolling, dragging and speed keys, the credits toggle, and the notices dialog.
#include "support/hostwindows.h"
#include "uilib/about/aboutbox.h"
#include "uilib/about/copyrightsdlg.h"
#include "uilib/about/scrollstep.h"
#include "uilib/boxanswer.h"
#include "uilib/grid/mruclass.h"

#include "../libresources.h"
#include "foundation/boxid.h"
#include "foundation/loadstr.h"
#include "foundation/rdlutils.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qvxtest;
using namespace uilibtest;

namespace
{
TEST(ScrollStep, OneTick)
{
    // The offset is where the text's top lies in the client area, so here it runs from -300 (just
    // gone above) to 100 (just below). Upward, -300 - 1 = -301 is past the end and becomes 100,
    // while -299 - 1 = -300 is still allowed. Downward, 100 + 1 = 101 becomes -300.
    struct Case
    {
        const char* name;
        int offset, speed, direction, textHeight, clientHeight, expected;
    } cases[] = {
        {"upward by the speed", 10, 2, SCROLL_UPWARD, 300, 100, 8},
        {"upward: gone above the top comes back below", -300, 1, SCROLL_UPWARD, 300, 100, 100},
        {"upward: just at the top stays", -299, 1, SCROLL_UPWARD, 300, 100, -300},
        {"downward by the speed", 10, 3, SCROLL_DOWNWARD, 300, 100, 13},
        {"downward: gone below the bottom comes back above", 100, 1, SCROLL_DOWNWARD, 300, 100, -300},
        {"an unknown speed stands still", 10, 4, SCROLL_UPWARD, 300, 100, 10},
        {"speed 0 stands still", 10, 0, SCROLL_DOWNWARD, 300, 100, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollNextOffset(c.offset, c.speed, c.direction, c.textHeight, c.clientHeight), c.expected) << c.name;

    // Two steps lead from 1 to 3; the other two show that the speed stops at the limit instead of
    // running on. The way back does the same at 1.
    int speed = 1;
    for (int i = 0; i < 4; ++i)
        speed = ScrollChangeSpeed(speed, +1);
    EXPECT_EQ(speed, 3);
    for (int i = 0; i < 4; ++i)
        speed = ScrollChangeSpeed(speed, -1);
    EXPECT_EQ(speed, 1);
}

// Thirty lines are far taller than the scroller's client area, which the scrolling and dragging
// test relies on.
std::string LongCredits()
{
    std::string text;
    for (int i = 1; i <= 30; ++i)
        text += "Credit line " + std::to_string(i) + "\r\n";
    return text;
}

// Waits while messages keep being dispatched. A plain Sleep would hold up WM_TIMER, and the
// scroller would stand still. The queue is emptied at least once, even for 0 milliseconds.
void Pump(DWORD milliseconds)
{
    const ULONGLONG end = GetTickCount64() + milliseconds;
    do
    {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(10);
    } while (GetTickCount64() < end);
}

std::string TextOf(HWND window)
{
    char text[512] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

RECT RectIn(HWND dialog, int id)
{
    RECT rect{};
    GetWindowRect(GetDlgItem(dialog, id), &rect);
    // A RECT is two points in a row, hence the 2. In the dialog's client coordinates the controls
    // can be compared with each other and with the dialog's client area.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Pixels of the scroller's window as they are on the screen that have this colour, in rows top to bottom.
int PixelsOfColour(HWND window, COLORREF colour, int top, int bottom)
{
    // Draws the window at once, so that the pixels read below are not those of an earlier offset.
    // Only every second column is looked at, so the count is a sample, fit for asking whether the
    // colour is there at all.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    HDC dc = GetDC(window);
    RECT client{};
    GetClientRect(window, &client);
    int count = 0;
    for (int y = top; y < bottom && y < client.bottom; y += 1)
    {
        for (int x = 0; x < client.right; x += 2)
        {
            if (GetPixel(dc, x, y) == colour)
                ++count;
        }
    }
    ReleaseDC(window, dc);
    return count;
}

// DoModal returns only when the box is closed, so a test's checks must run inside its message
// loop. RunBox leaves them in static members, because a timer callback gets no pointer of its own,
// and OnTimer runs them once the box is visible. Tests therefore set m_info and the texts before
// they call RunBox, and only one box can run at a time.
class AboutBoxTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const HINSTANCE resources = uilibtest::UseLibraryResources();
        ASSERT_NE(resources, nullptr);
        m_shots = ShotFolder();
        m_info.nCaptionId = IDS_ABOUT_DESCRIPTION;
        m_info.nProductId = IDS_ABOUT_COPYRIGHT;
        m_info.nBitmapId = IDB_ABOUT_256COLORS;
    }
    void TearDown() override { EXPECT_TRUE(m_boxes.Take().empty()); }

    // Runs the box modally; `test` gets it once it shows, inside its modal loop; then it is closed.
    void RunBox(const std::function<void(WAboutBox&)>& test)
    {
        WAboutBox box(&m_info);
        // The product file's texts, as if read.
        WBoxID& file = box.GetBoxID();
        file.m_bRead = 1;
        file.m_strNotices = m_notices.c_str();
        file.m_strCredits = m_credits.c_str();
        file.m_strAgreement = m_agreement.c_str();
        s_box = &box;
        s_test = test;
        // A timer without a window gets its id from the system, so the answer must be kept for
        // KillTimer. It fires again every 150 ms until OnTimer finds the box visible.
        const UINT_PTR timer = SetTimer(nullptr, 0, 150, OnTimer);
        box.DoModal();
        KillTimer(nullptr, timer);
        s_box = nullptr;
    }

    WAboutBoxInfo m_info;
    std::string m_notices = "  Notices of the test product.\r\n  ";
    std::string m_credits = LongCredits();
    std::string m_agreement = "The agreement.";
    std::string m_shots;
    MessageBoxAnswer m_boxes;

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR timer, DWORD)
    {
        if (!s_box || !s_box->m_hWnd || !IsWindowVisible(s_box->m_hWnd) || !s_test)
            return;
        KillTimer(nullptr, timer);
        // The test is taken out before it runs: it may dispatch messages itself, and a timer
        // message already waiting would otherwise start it a second time.
        auto test = std::move(s_test);
        s_test = nullptr;
        test(*s_box);
        // Posted, so that the box closes after this callback has returned. A failed ASSERT leaves
        // only the test's lambda, so the box is closed in that case too.
        s_box->PostMessage(WM_COMMAND, IDOK);
    }
    static inline WAboutBox* s_box = nullptr;
    static inline std::function<void(WAboutBox&)> s_test;
};

TEST_F(AboutBoxTest, LaysOutAroundTheBitmap)
{
    RunBox([&](WAboutBox& box) {
        HWND dialog = box.m_hWnd;
        RECT client{};
        GetClientRect(box.Scroller().m_hWnd, &client);
        EXPECT_EQ(client.right, 328);
        EXPECT_EQ(client.bottom, 130);
        // Everything below the scroller stays below it; the hidden extra line gave its place to the
        // version line.
        const RECT scroller = RectIn(dialog, IDC_ABOUT_SCROLLER);
        const RECT product = RectIn(dialog, IDC_ABOUT_PRODUCT);
        const RECT version = RectIn(dialog, IDC_ABOUT_VERSION);
        const RECT ok = RectIn(dialog, IDOK);
        EXPECT_GT(product.top, scroller.bottom);
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_ABOUT_EXTRA)));
        EXPECT_GT(version.top, product.bottom);
        // The gap has to be smaller than the product line is high; a larger one would mean that
        // the hidden line's row was left open.
        EXPECT_LT(version.top - product.bottom, product.bottom - product.top);
        RECT dialogClient{};
        GetClientRect(dialog, &dialogClient);
        EXPECT_LE(ok.bottom, dialogClient.bottom);
        EXPECT_LE(scroller.right, dialogClient.right);

        EXPECT_EQ(TextOf(dialog), std::string("About ") + LoadStringTemp(IDS_ABOUT_DESCRIPTION));
        EXPECT_EQ(TextOf(GetDlgItem(dialog, IDC_ABOUT_PRODUCT)), LoadStringTemp(IDS_ABOUT_COPYRIGHT));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_ABOUT_COPYRIGHTS)));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_ABOUT_AGREEMENT)));
        // No text: nothing scrolls, the credits are there to be toggled in but no place toggles them.
        EXPECT_FALSE(box.Scroller().CanScroll());
        EXPECT_TRUE(box.IsToggleEnabled());
        // Handed over directly, because PreTranslateMessage is called for messages taken from the
        // queue; one sent with SendMessageA would go past it.
        MSG click{box.Scroller().m_hWnd, WM_LBUTTONDBLCLK, 0, MAKELPARAM(10, 10)};
        box.PreTranslateMessage(&click);
        EXPECT_FALSE(box.IsShowingCredits());
        SaveWindowPicture(dialog, m_shots + "about-box.bmp");
    });
}

TEST_F(AboutBoxTest, ExtraLineAndEmptyNotices)
{
    // Blanks and line ends alone must count as no notices, so the button for them is disabled just
    // as the one for the empty agreement is.
    m_notices = " \r\n ";
    m_agreement.clear();
    m_info.nExtraId = IDS_ABOUT_DESCRIPTION;
    RunBox([&](WAboutBox& box) {
        HWND dialog = box.m_hWnd;
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, IDC_ABOUT_EXTRA)));
        EXPECT_EQ(TextOf(GetDlgItem(dialog, IDC_ABOUT_EXTRA)), LoadStringTemp(IDS_ABOUT_DESCRIPTION));
        EXPECT_GT(RectIn(dialog, IDC_ABOUT_VERSION).top, RectIn(dialog, IDC_ABOUT_EXTRA).bottom);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_ABOUT_COPYRIGHTS)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_ABOUT_AGREEMENT)));
    });
}

TEST_F(AboutBoxTest, CreditsScrollDragAndToggleBack)
{
    // m_info keeps only a pointer to this rectangle, so it must live until RunBox returns. The
    // point (20, 20) lies inside it, (200, 100) outside.
    const RECT toggle{0, 0, 100, 50};
    m_info.pToggleRect = &toggle;
    // A colour of its own lets PixelsOfColour find the text's pixels later.
    m_info.crText = RGB(255, 0, 0);
    RunBox([&](WAboutBox& box) {
        WTextScrollCtrl& scroller = box.Scroller();
        HWND window = scroller.m_hWnd;
        MSG click{window, WM_LBUTTONDBLCLK, 0, MAKELPARAM(20, 20)};
        EXPECT_TRUE(box.PreTranslateMessage(&click));
        ASSERT_TRUE(box.IsShowingCredits());
        EXPECT_EQ(std::string(scroller.GetText()), LongCredits());
        ASSERT_TRUE(scroller.CanScroll());
        EXPECT_TRUE(scroller.IsTimerRunning());
        const int start = scroller.GetOffset();
        // The test runs inside a timer callback, where no message loop turns, so the scroller's
        // ticks arrive only through Pump. Scrolling upward makes the offset smaller.
        Pump(600);
        EXPECT_LT(scroller.GetOffset(), start);

        // Dragged up by 60 pixels: the lines further down the text come into view at the bottom.
        scroller.StopTimer();
        // With the timer stopped first, only the drag can change the offset: from y = 100 to y =
        // 40 it must fall by exactly 60. Pressing captures the mouse; releasing gives it back and
        // starts the timer again, which is why the test stops it once more afterwards.
        SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 100));
        EXPECT_EQ(GetCapture(), window);
        EXPECT_FALSE(scroller.IsTimerRunning());
        const int before = scroller.GetOffset();
        SendMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(50, 40));
        EXPECT_EQ(scroller.GetOffset(), before - 60);
        EXPECT_EQ(scroller.GetDirection(), SCROLL_UPWARD);
        // The client area is 130 high, so y = 400 lies below it, and the offset must stay where
        // the last move inside left it.
        SendMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(50, 400)); // outside: ignored
        EXPECT_EQ(scroller.GetOffset(), before - 60);
        SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(50, 40));
        EXPECT_NE(GetCapture(), window);
        EXPECT_TRUE(scroller.IsTimerRunning());
        scroller.StopTimer();
        // Dragged on until the text's top is well above the control: its lower lines are drawn.
        SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 125));
        // From 125 to 5 is another 120 pixels upward, which brings the text's top more than one
        // client height above the control.
        SendMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(50, 5));
        SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(50, 5));
        scroller.StopTimer();
        ASSERT_LT(scroller.GetOffset(), -130);
        // Rows 65 to 130 are the lower half of the control. With the offset below -130, red pixels
        // there can only come from lines far down the text.
        EXPECT_GT(PixelsOfColour(window, RGB(255, 0, 0), 65, 130), 0);
        SaveWindowPicture(box.m_hWnd, m_shots + "about-box-credits.bmp");

        // "+" four times: the fastest speed; "-" back to the slowest.
        for (int i = 0; i < 4; ++i)
        {
            // The key is addressed to the OK button, not the scroller, so the box itself has to
            // pick it up. Presses beyond the limit are still answered with true.
            MSG plus{GetDlgItem(box.m_hWnd, IDOK), WM_CHAR, '+', 0};
            EXPECT_TRUE(box.PreTranslateMessage(&plus));
        }
        EXPECT_EQ(scroller.GetSpeed(), 3);
        for (int i = 0; i < 4; ++i)
        {
            MSG minus{GetDlgItem(box.m_hWnd, IDOK), WM_CHAR, '-', 0};
            EXPECT_TRUE(box.PreTranslateMessage(&minus));
        }
        EXPECT_EQ(scroller.GetSpeed(), 1);

        // Back to the record's text, which is none: the credits go.
        EXPECT_TRUE(box.PreTranslateMessage(&click));
        EXPECT_FALSE(box.IsShowingCredits());
        EXPECT_EQ(std::string(scroller.GetText()), "");
        EXPECT_FALSE(scroller.CanScroll());
        EXPECT_FALSE(scroller.IsTimerRunning());
        // Outside the toggle rectangle a double click is the scroller's.
        MSG outside{window, WM_LBUTTONDBLCLK, 0, MAKELPARAM(200, 100)};
        box.PreTranslateMessage(&outside);
        EXPECT_FALSE(box.IsShowingCredits());
    });
}

TEST_F(AboutBoxTest, ShortTextNeitherScrollsNorDrags)
{
    m_info.pszScrollText = "Short";
    RunBox([&](WAboutBox& box) {
        WTextScrollCtrl& scroller = box.Scroller();
        EXPECT_FALSE(scroller.CanScroll());
        EXPECT_FALSE(scroller.IsTimerRunning());
        // A text that fits is not draggable: pressing takes no capture, and the move of 40 pixels
        // that follows leaves the offset at 0.
        SendMessageA(scroller.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 50));
        EXPECT_NE(GetCapture(), scroller.m_hWnd);
        SendMessageA(scroller.m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(50, 10));
        EXPECT_EQ(scroller.GetOffset(), 0);
        SendMessageA(scroller.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(50, 10));
    });
}

// What a look at the notices dialog found; the dialog is modal in its turn, so a timer looks at it.
struct NoticesSeen
{
    // Also the sign that the dialog was found: the test sets it to null before the timer starts
    // and checks it afterwards.
    static inline HWND window = nullptr;
    static inline std::string text;
    static inline std::string face;
    static inline std::string shotPath;

    static void CALLBACK Look(HWND, UINT, UINT_PTR id, DWORD)
    {
        // The about box is a top-level window of this process too, so the dialog is told apart by
        // its print button.
        for (HWND top : TopWindowsOf(GetCurrentProcessId()))
        {
            if (GetDlgItem(top, IDC_COPYRIGHTS_PRINT))
                window = top;
        }
        if (!window)
            return;
        // Stopped before anything is read, so the dialog is looked at only once. The results are
        // copied to the static members because the window is gone when the test checks them.
        KillTimer(nullptr, id);
        text = TextOf(GetDlgItem(window, IDC_COPYRIGHTS_TEXT));
        LOGFONTA font{};
        GetObjectA(reinterpret_cast<HFONT>(SendDlgItemMessageA(window, IDC_COPYRIGHTS_TEXT, WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        face = font.lfFaceName;
        SaveWindowPicture(window, shotPath);
        PostMessageA(window, WM_COMMAND, IDOK, 0);
    }
};

TEST_F(AboutBoxTest, NoticesDialogShowsTheTrimmedText)
{
    RunBox([&](WAboutBox& box) {
        NoticesSeen::window = nullptr;
        NoticesSeen::shotPath = m_shots + "notices.bmp";
        // Must be set before the command is sent: SendMessageA returns only after the notices
        // dialog has closed, and until then the timer fires in that dialog's own loop. The
        // KillTimer below covers the case that Look never found it.
        const UINT_PTR timer = SetTimer(nullptr, 0, 150, NoticesSeen::Look);
        SendMessageA(box.m_hWnd, WM_COMMAND, IDC_ABOUT_COPYRIGHTS, 0);
        KillTimer(nullptr, timer);
        ASSERT_NE(NoticesSeen::window, nullptr);
        EXPECT_EQ(NoticesSeen::text, "Notices of the test product.");
        EXPECT_EQ(NoticesSeen::face, LoadStringTemp(IDS_COPYRIGHTS_FONT));
        // The scroller's timer is paused only while the dialog is open.
        EXPECT_EQ(box.Scroller().IsTimerRunning(), box.Scroller().CanScroll());
    });
}

TEST(MruControlClass, RegistersOnce)
{
    EXPECT_TRUE(RegisterMruControlClass());
    WNDCLASSA info{};
    ASSERT_TRUE(GetClassInfoA(GetModuleInstance(), kMruControlClassName, &info));
    EXPECT_EQ(info.style, static_cast<UINT>(CS_GLOBALCLASS | CS_PARENTDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW));
    // Registering a class that is already there must count as success too, and the single
    // unregistration at the end must still remove it.
    EXPECT_TRUE(RegisterMruControlClass());
    HWND window =
        CreateWindowA(kMruControlClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleInstance(), nullptr);
    ASSERT_NE(window, nullptr);
    // The ANSI call matches the ANSI class and window, so it answers the procedure's real address
    // and not a conversion handle.
    EXPECT_EQ(GetWindowLongPtrA(window, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&DefWindowProcA));
    // A class cannot be unregistered while a window of it exists, so the window goes first.
    DestroyWindow(window);
    UnregisterMruControlClass();
    EXPECT_FALSE(GetClassInfoA(GetModuleInstance(), kMruControlClassName, &info));
}
} // namespace
