// The status dialog (count, cancel that leaves it open, the cancel flag it raises) and the bitmap push
// button (its faces, the presses it forwards, its image freed with the window).
#include "dialogdriver.h"
#include "pages/controls/pushbtn.h"
#include "pages/status/statusdlg.h"
#include "resources/resource.h"

#include <gtest/gtest.h>

#include <vector>

using namespace dialogtest;

namespace
{
// Each test here drives real windows with messages, then reads the result back from control text,
// pixels, focus, capture or recorded messages. The resources are chosen in SetUp because the
// dialog and the button's bitmap are looked up by id. The push button tests take their window
// class from PlainClass and tell the raised face from the sunken one through CornerPixel. CTarget
// sits at the receiving end and keeps what arrives in order, before passing it on to CWnd.
class Status : public testing::Test
{
protected:
    void SetUp() override { UseWizardResources(); }
};

TEST_F(Status, CountAndCancelKeepTheDialogOpenWithTheFlagSet)
{
    std::vector<int> flags;
    CStatusDialog dlg;
    // Set before Create, because opening the dialog already reports a 0. The lambda holds flags by
    // reference, so flags is declared ahead of the dialog and outlives it.
    dlg.m_SetCancel = [&](int cancel) { flags.push_back(cancel); };
    dlg.m_Detail = "c:\\scans\\scan0001.tif";
    ASSERT_TRUE(dlg.Create(IDD_STATUS));
    dlg.UpdateData(FALSE);
    dlg.ShowWindow(SW_SHOW);
    HWND hDlg = dlg.m_hWnd;
    EXPECT_EQ(flags, std::vector<int>{0});
    // Suites that share the display may hold the activation.
    if (GetForegroundWindow() == hDlg)
    {
        EXPECT_EQ(GetFocus(), GetDlgItem(hDlg, IDCANCEL));
    }
    // The animation shows its page (white) where the control would otherwise be the dialog's face.
    Pump();
    // The wait gives the animation time to show a frame; the second Pump handles the messages that
    // came due meanwhile.
    Sleep(150);
    Pump();
    HWND animation = GetDlgItem(hDlg, IDC_STATUS_ANIMATION);
    HDC dc = GetDC(animation);
    EXPECT_EQ(GetPixel(dc, 10, 20), RGB(255, 255, 255)) << "no animation frame";
    ReleaseDC(animation, dc);

    dlg.ShowCount(45);
    EXPECT_EQ(ControlText(hDlg, IDC_STATUS_TEXT), "45 % complete");
    SaveShot(hDlg, "status");

    Click(hDlg, IDCANCEL);
    Pump();
    EXPECT_TRUE(dlg.IsCancelled());
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(hDlg, IDCANCEL)));
    EXPECT_EQ(ControlText(hDlg, IDC_STATUS_TEXT), "Cancelling. Please wait...");
    SaveShot(hDlg, "status_cancelled");

    // Esc a second time: still open, still cancelled.
    PostMessageA(hDlg, WM_KEYDOWN, VK_ESCAPE, 0);
    // The Esc was posted, so it takes effect only when the dialog's own pump takes it from the
    // queue.
    dlg.PumpMessages();
    Command(hDlg, IDCANCEL);
    EXPECT_TRUE(IsWindow(hDlg));
    EXPECT_TRUE(dlg.IsCancelled());
    // The callback runs for each request, not only on a change: 0 from opening, then 1 each for
    // the click, the Esc and the command.
    EXPECT_EQ(flags, (std::vector<int>{0, 1, 1, 1}));
    dlg.DestroyWindow();
}

// Records what the push button forwards.
class CTarget : public CWnd
{
public:
    struct Seen
    {
        UINT message;
        WPARAM wParam;
        // Signed, as a point left of or above the origin is negative: 5 - 24 = -19 travels as
        // 0xFFED in the low word, and the cast to short brings -19 back.
        int x, y;
    };
    std::vector<Seen> m_seen;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Only these four are kept; painting or sizing messages would upset the exact count and
        // order that the test checks.
        if (message == WM_PUSHBUTTONSTATE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP ||
            message == WM_MOUSEMOVE)
            m_seen.push_back({message, wParam, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

LPCSTR PlainClass()
{
    // A system colour given as a class brush needs the added 1, which keeps colour 0 apart from a
    // null brush.
    return AfxRegisterWndClass(0, ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)),
                               reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
}

COLORREF CornerPixel(CWnd& button)
{
    // RDW_UPDATENOW paints before the call returns, so the pixel read below shows the current face
    // and not an earlier one.
    button.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    Pump();
    HDC dc = ::GetDC(button.m_hWnd);
    COLORREF colour = ::GetPixel(dc, 0, 0);
    ::ReleaseDC(button.m_hWnd, dc);
    return colour;
}

TEST_F(Status, PushButtonForwardsOnePressAndReleaseBetweenItsStateMessages)
{
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, PlainClass(), "Push button", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 200, 120,
                               nullptr, nullptr));
    CTarget target;
    ASSERT_TRUE(target.CreateEx(0, PlainClass(), "", WS_CHILD | WS_VISIBLE, 60, 10, 100, 60, frame.m_hWnd, nullptr));
    CPushButton button(&target, IDB_PUSHBUTTON);
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 34, 34), &frame, 100));
    // Kept as a raw handle so that it can still be queried after the button's window is gone.
    HGDIOBJ image = button.m_Faces.GetSafeHandle();
    EXPECT_NE(image, nullptr);
    EXPECT_EQ(CornerPixel(button), RGB(255, 255, 255)); // the normal face is raised

    // SendMessage returns only after the button has handled the message, so capture and face can
    // be checked at once.
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6));
    EXPECT_EQ(GetCapture(), button.m_hWnd);
    EXPECT_EQ(CornerPixel(button), RGB(128, 128, 128)); // the pressed face is sunken
    button.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(7, 8));
    button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(7, 8));
    button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(7, 8)); // a second release is not forwarded
    EXPECT_NE(GetCapture(), button.m_hWnd);

    // An assertion that stops the test, since the lines below index the vector. The five are state
    // 1, down, move, up, state 0.
    ASSERT_EQ(target.m_seen.size(), 5u);
    EXPECT_EQ(target.m_seen[0].message, WM_PUSHBUTTONSTATE);
    EXPECT_EQ(target.m_seen[0].wParam, 1u);
    EXPECT_EQ(target.m_seen[1].message, static_cast<UINT>(WM_LBUTTONDOWN));
    // The forwarded point is the button's own point less 24, the button's width and height. The
    // target's position plays no part: mapping between the two windows would give (-45, 6).
    EXPECT_EQ(target.m_seen[1].x, 5 - 24);
    EXPECT_EQ(target.m_seen[1].y, 6 - 24);
    EXPECT_EQ(target.m_seen[2].message, static_cast<UINT>(WM_MOUSEMOVE));
    EXPECT_EQ(target.m_seen[2].x, 7 - 24);
    EXPECT_EQ(target.m_seen[3].message, static_cast<UINT>(WM_LBUTTONUP));
    EXPECT_EQ(target.m_seen[4].message, WM_PUSHBUTTONSTATE);
    EXPECT_EQ(target.m_seen[4].wParam, 0u);

    button.DestroyWindow();
    BITMAP info;
    // GetObject returns 0 for a handle that no longer names a GDI object.
    EXPECT_EQ(::GetObjectA(image, sizeof(info), &info), 0) << "the button's image outlived it";
    target.DestroyWindow();
    frame.DestroyWindow();
}

TEST_F(Status, PushButtonWithoutTargetOnlyRedraws)
{
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, PlainClass(), "Push button", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 200, 120,
                               nullptr, nullptr));
    // With a null target the press has nowhere to go, yet the pressed flag and the face must still
    // follow the mouse.
    CPushButton button(nullptr, IDB_PUSHBUTTON);
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 34, 34), &frame, 100));
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6));
    EXPECT_EQ(button.m_bPressed, 1);
    EXPECT_EQ(CornerPixel(button), RGB(128, 128, 128));
    button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 6));
    EXPECT_EQ(button.m_bPressed, 0);
    EXPECT_EQ(CornerPixel(button), RGB(255, 255, 255));
    frame.DestroyWindow();
}
} // namespace
