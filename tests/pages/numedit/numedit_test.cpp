// The numeric edit's typing filter, and the navigator popup run modally as the image view runs it: the
// frame dragged and released, the centre kept on the picture per axis (fixed where the frame has no room),
// the cursor confined while it is open and given back however it ends, the popup on the screen and as wide
// as its caption.
#include "core/qvxscan.h"
#include "core/scanlib.h"
#include "foundation/rdlutils.h"
#include "imaging/hostimaging.h"
#include "pages/controls/navigator.h"
#include "pages/controls/numedit.h"
#include "qvxscan/imagetypes.h"
#include "qvxscan/wscaninterface.h"
#include "resources/resource.h"
#include "support/hostwindows.h"
#include "support/testscanwizard.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace
{
CWinApp theApp("Numeric edit tests");

bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class NumEditTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Parent.CreateEx(0, AfxRegisterWndClass(0), "Numbers", WS_OVERLAPPED | WS_CAPTION, 10, 10, 200, 80,
                                      nullptr, nullptr));
        ASSERT_TRUE(m_Edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(5, 5, 150, 25), &m_Parent, 100));
    }
    void TearDown() override { m_Parent.DestroyWindow(); }
    std::string Type(const std::string& keys)
    {
        m_Edit.SetWindowText("");
        for (char key : keys)
            m_Edit.SendMessage(WM_CHAR, static_cast<BYTE>(key), 1);
        CString text;
        m_Edit.GetWindowText(text);
        return std::string(text);
    }
    CWnd m_Parent;
    CNumEdit m_Edit;
};

TEST_F(NumEditTest, TheFilterKeepsDigitsBackspaceAndOneDecimalPoint)
{
    EXPECT_EQ(m_Edit.m_bFilter, 0);
    EXPECT_EQ(m_Edit.m_bAllowDecimal, 0);
    struct Case
    {
        int filter, decimals;
        std::string keys, text;
    } cases[] = {
        {1, 1, "1.5.2", "1.52"},        {1, 0, "1.5.2", "152"},  {1, 1, "a-1+b,2 e", "12"},
        {1, 0, "123\b4", "124"},        {1, 1, "1.\b.5", "1.5"}, // the point deleted may be typed again
        {0, 0, "ab-1.5.2", "ab-1.5.2"},
    };
    for (const Case& c : cases)
    {
        m_Edit.m_bFilter = c.filter;
        m_Edit.m_bAllowDecimal = c.decimals;
        EXPECT_EQ(Type(c.keys), c.text) << c.keys;
    }
}

TEST(NavigatorCentre, StaysWhereTheFrameFitsOnEachAxisApart)
{
    // A 40 x 30 frame on a 160 x 100 picture: centres from (20, 15) to (140, 85).
    const RECT frame{-20, -15, 20, 15};
    const SIZE picture{160, 100};
    const POINT current{30, 25};
    struct Case
    {
        POINT point, centre;
    } cases[] = {
        {{80, 50}, {80, 50}},
        {{200, -5}, {140, 15}},
        {{-10, 300}, {20, 85}},
    };
    for (const Case& c : cases)
    {
        const POINT centre = ClampNavigatorCentre(c.point, frame, picture, current);
        EXPECT_EQ(centre.x, c.centre.x) << c.point.x;
        EXPECT_EQ(centre.y, c.centre.y) << c.point.y;
    }
    // A frame as wide as the picture and taller than it: the x centre has one place, the y centre none
    // and stays.
    const POINT fixed = ClampNavigatorCentre({10, 90}, RECT{-80, -51, 80, 51}, picture, POINT{80, 50});
    EXPECT_EQ(fixed.x, 80);
    EXPECT_EQ(fixed.y, 50);
}

BOOL CALLBACK TakeVisibleDialog(HWND window, LPARAM out)
{
    char name[16] = {};
    GetClassNameA(window, name, sizeof(name));
    if (IsWindowVisible(window) && std::string(name) == "#32770")
    {
        *reinterpret_cast<HWND*>(out) = window;
        return FALSE;
    }
    return TRUE;
}

// What the test does once the popup shows; the popup's own modal loop runs it from a timer.
std::function<void(HWND)> g_step;
bool g_stepped = false;
int g_ticks = 0;

void CALLBACK OnTick(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), TakeVisibleDialog, reinterpret_cast<LPARAM>(&dialog));
    if (dialog && !g_stepped)
    {
        g_stepped = true;
        g_step(dialog);
        return;
    }
    if (++g_ticks > 100)
    {
        KillTimer(nullptr, id);
        ADD_FAILURE() << "the popup did not end";
        if (dialog)
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    }
}

class NavigatorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ScanLibTable table{};
        FillHostImagingTable(&table);
        ASSERT_EQ(InitScanLibTable(&table), 1);
        ResetHostImagingFaults();
        static HINSTANCE resources = LoadLibraryA("scnintl.dll");
        ASSERT_TRUE(resources);
        AfxSetResourceHandle(resources);
        SetResourceInstance(resources);
        m_pHostApp = CreateHostApp();
        m_Info = ScanAppInfo{nullptr, 0, m_pHostApp};
        m_pInterface = std::make_unique<WScanInterface>(&m_Host, &m_Info);
        m_pController = std::make_unique<CScanController>(m_pInterface.get());
        m_pController->m_pHostDisplay = m_pHostApp->display;
        ASSERT_TRUE(m_Owner.CreateEx(0, AfxRegisterWndClass(0), "View", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 300,
                                     300, 300, 200, nullptr, nullptr));
        ::SetForegroundWindow(m_Owner.m_hWnd);
        // Wine confines the cursor only for a window that has the display's focus; where it cannot,
        // the tests say so and do not look at the confinement.
        const RECT probe{100, 100, 200, 200};
        ::ClipCursor(&probe);
        RECT clip{};
        ::GetClipCursor(&clip);
        ::ClipCursor(nullptr);
        m_bClipping = clip == probe;
    }
    void TearDown() override
    {
        m_Owner.DestroyWindow();
        m_pThumb.reset();
        m_pController.reset();
        m_pInterface.reset();
        FreeHostApp(m_pHostApp);
        const HostImagingCounters alive = GetHostImagingCounters();
        EXPECT_EQ(alive.images, 0);
        EXPECT_EQ(alive.faults, 0) << GetLastHostImagingFault();
        ::ClipCursor(nullptr);
    }

    // A thumbnail in four colours.
    _rimage* Thumbnail(int width, int height)
    {
        m_pThumb.reset(ScanLib::CreateImage(IMAGE_RGB24, width, height, 3937, 3937, IMAGE_CREATE_CLEAR, nullptr, 0));
        const COLORREF colours[4] = {RGB(200, 60, 40), RGB(60, 160, 60), RGB(50, 80, 200), RGB(230, 210, 60)};
        for (int row = 0; row < height; ++row)
            for (int x = 0; x < width; ++x)
            {
                const COLORREF c = colours[(row < height / 2 ? 2 : 0) + (x >= width / 2 ? 1 : 0)];
                BYTE* pixel = m_pThumb->bits + row * m_pThumb->rowBytes + 3 * x;
                pixel[0] = GetBValue(c);
                pixel[1] = GetGValue(c);
                pixel[2] = GetRValue(c);
            }
        return m_pThumb.get();
    }

    // Runs the popup; the step acts once it shows.
    int Track(_rimage* image, POINT start, RECT visible, RECT* out, std::function<void(HWND)> step)
    {
        ::SetCursorPos(start.x, start.y);
        g_step = std::move(step);
        g_stepped = false;
        g_ticks = 0;
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, OnTick);
        const int result = CNavigatorPopup::TrackVisibleArea(image, &m_Owner, &start, visible.left, visible.top,
                                                             visible.right, visible.bottom, out);
        KillTimer(nullptr, timer);
        EXPECT_TRUE(g_stepped) << "the popup never showed";
        return result;
    }

    // Mouse messages as the popup gets them: picture points in its client coordinates.
    static void MoveTo(HWND dialog, int x, int y)
    {
        POINT p{x, y};
        MapWindowPoints(GetDlgItem(dialog, IDC_NAVIGATOR_PICTURE), dialog, &p, 1);
        SendMessageA(dialog, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    }
    static RECT PictureOnScreen(HWND dialog)
    {
        RECT r{};
        GetWindowRect(GetDlgItem(dialog, IDC_NAVIGATOR_PICTURE), &r);
        return r;
    }
    static bool CursorIsFree()
    {
        RECT clip{};
        GetClipCursor(&clip);
        const RECT screen{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                          GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                          GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
        return clip == screen;
    }
    static POINT Cursor()
    {
        POINT p{};
        GetCursorPos(&p);
        return p;
    }

    CTestScanWizard m_Host{0}; // another application's host: the wizard names no files of its own
    ScanAppInfo m_Info{};
    ScanLibHostApp* m_pHostApp = nullptr;
    std::unique_ptr<WScanInterface> m_pInterface;
    std::unique_ptr<CScanController> m_pController;
    ImagePtr m_pThumb;
    CWnd m_Owner;
    bool m_bClipping = false; // the display honours ClipCursor
};

TEST_F(NavigatorTest, DraggingTheFrameAndLettingGoMovesTheVisiblePart)
{
    _rimage* thumb = Thumbnail(160, 100);
    const POINT start{400, 350};
    RECT clip{};
    RECT picture{};
    POINT cursorAtCentre{};
    RECT out{};
    // A 40 x 30 frame with its centre at (30, 25).
    const int result = Track(thumb, start, RECT{10, 10, 49, 39}, &out, [&](HWND dialog) {
        GetClipCursor(&clip);
        picture = PictureOnScreen(dialog);
        cursorAtCentre = Cursor();
        MoveTo(dialog, 80, 50);
        // The real cursor goes there too, and its moves are taken before the picture is.
        ::SetCursorPos(picture.left + 80, picture.top + 50);
        for (DWORD until = GetTickCount() + 300; GetTickCount() < until;)
        {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageA(&msg);
            Sleep(10);
        }
        if (const char* folder = std::getenv("QVX_VIEW_SHOTS"))
            qvxtest::SaveWindowPicture(dialog, std::string(folder) + "navigator.bmp");
        MoveTo(dialog, 200, -40); // beyond the picture: the frame stops at its corner
        SendMessageA(dialog, WM_LBUTTONUP, 0, 0);
    });
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(out == (RECT{120, 0, 160, 30})) << out.left << "," << out.top << "," << out.right << "," << out.bottom;
    // While open the cursor stayed where the whole frame lies on the picture.
    if (m_bClipping)
    {
        EXPECT_TRUE(clip == (RECT{picture.left + 20, picture.top + 15, picture.right - 19, picture.bottom - 14}));
    }
    EXPECT_EQ(cursorAtCentre.x, picture.left + 30);
    EXPECT_EQ(cursorAtCentre.y, picture.top + 25);
    EXPECT_EQ(picture.right - picture.left, 160);
    EXPECT_EQ(picture.bottom - picture.top, 100);
    // Given back, at the point where it started.
    EXPECT_TRUE(CursorIsFree());
    EXPECT_EQ(Cursor().x, start.x);
    EXPECT_EQ(Cursor().y, start.y);
}

TEST_F(NavigatorTest, EscapeAStillReleaseOrAFrameWithoutRoomMoveNothing)
{
    _rimage* thumb = Thumbnail(160, 100);
    const POINT start{420, 360};
    struct Case
    {
        const char* what;
        RECT visible;
        std::function<void(HWND)> step;
    } cases[] = {
        {"escape after a drag", RECT{10, 10, 49, 39},
         [](HWND dialog) {
             MoveTo(dialog, 80, 50);
             SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
         }},
        {"release without a move", RECT{10, 10, 49, 39}, [](HWND dialog) { SendMessageA(dialog, WM_LBUTTONUP, 0, 0); }},
        // The whole image is visible and the frame a row taller than the picture: there is nowhere to go.
        {"no room", RECT{0, -1, 159, 100},
         [](HWND dialog) {
             RECT clip{};
             GetClipCursor(&clip);
             EXPECT_GT(clip.right, clip.left); // not inverted: at least the centre's line
             EXPECT_GT(clip.bottom, clip.top);
             MoveTo(dialog, 10, 90);
             MoveTo(dialog, 150, 5);
             SendMessageA(dialog, WM_LBUTTONUP, 0, 0);
         }},
    };
    for (Case& c : cases)
    {
        RECT out{-1, -1, -1, -1};
        EXPECT_EQ(Track(thumb, start, c.visible, &out, c.step), 0) << c.what;
        EXPECT_EQ(out.left, -1) << c.what;
        EXPECT_TRUE(CursorIsFree()) << c.what;
        EXPECT_EQ(Cursor().x, start.x) << c.what;
        EXPECT_EQ(Cursor().y, start.y) << c.what;
    }
}

TEST_F(NavigatorTest, LosingActivationEndsThePopupWithTheFrameWhereItWas)
{
    _rimage* thumb = Thumbnail(160, 100);
    RECT out{};
    const int result = Track(thumb, POINT{400, 350}, RECT{10, 10, 49, 39}, &out, [](HWND dialog) {
        MoveTo(dialog, 60, 40);
        SendMessageA(dialog, WM_ACTIVATE, WA_INACTIVE, 0);
    });
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(out == (RECT{40, 25, 80, 55}));
    EXPECT_TRUE(CursorIsFree());
}

TEST_F(NavigatorTest, ThePopupStaysOnTheScreenAndFitsItsCaption)
{
    const int maxRight = GetSystemMetrics(SM_CXFULLSCREEN) + 1;
    const int maxBottom = GetSystemMetrics(SM_CYFULLSCREEN) + 1;
    struct Case
    {
        int width, height;
        POINT start;
    } cases[] = {
        {160, 100, {maxRight - 3, maxBottom - 3}}, // opened at the bottom-right corner
        {160, 100, {2, 2}},                        // and at the top-left one
        {20, 10, {500, 400}},                      // a thumbnail narrower than the caption
    };
    for (const Case& c : cases)
    {
        _rimage* thumb = Thumbnail(c.width, c.height);
        RECT window{};
        RECT client{};
        RECT picture{};
        int captionWidth = 0;
        Track(thumb, c.start, RECT{0, 0, c.width / 2, c.height / 2}, nullptr, [&](HWND dialog) {
            GetWindowRect(dialog, &window);
            GetClientRect(dialog, &client);
            picture = PictureOnScreen(dialog);
            MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&picture), 2);
            char caption[128] = {};
            GetWindowTextA(dialog, caption, sizeof(caption));
            NONCLIENTMETRICSA metrics{};
            metrics.cbSize = sizeof(metrics);
            SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
            HFONT font = CreateFontIndirectA(&metrics.lfCaptionFont);
            HDC dc = GetDC(dialog);
            HGDIOBJ old = SelectObject(dc, font);
            SIZE extent{};
            GetTextExtentPoint32A(dc, caption, lstrlenA(caption), &extent);
            SelectObject(dc, old);
            ReleaseDC(dialog, dc);
            DeleteObject(font);
            captionWidth = extent.cx;
            SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_GE(window.left, 0) << c.start.x;
        EXPECT_GE(window.top, 0) << c.start.y;
        EXPECT_LE(window.right, maxRight) << c.start.x;
        EXPECT_LE(window.bottom, maxBottom) << c.start.y;
        EXPECT_GE(client.right, std::max(c.width, captionWidth + 10)) << c.width;
        // The picture in the middle of the client area.
        EXPECT_LE(std::abs(picture.left - (client.right - picture.right)), 1) << c.width;
        EXPECT_EQ(picture.right - picture.left, c.width);
    }
}

TEST_F(NavigatorTest, ThePopupGivesTheCursorBackWhenItsWindowGoes)
{
    // Destroyed without Enter, Escape or a release (its owner closing, say): the confinement must end too.
    if (!m_bClipping)
        GTEST_SKIP() << "the display does not confine the cursor";
    CNavigatorPopup popup(Thumbnail(160, 100), RECT{10, 10, 49, 39}, &m_Owner);
    const POINT start{400, 350};
    popup.SetCursorStart(&start);
    ASSERT_TRUE(popup.Create(IDD_NAVIGATOR, &m_Owner));
    EXPECT_FALSE(CursorIsFree());
    popup.DestroyWindow();
    EXPECT_TRUE(CursorIsFree());
}
} // namespace
