// The before-and-after frame in a real window: two captioned panes side by side that zoom and pan in step
// through "UpdateZoom", the second showing the page's effect when the preview is switched on, equal
// columns after every resize, and the commands that switch the first pane's tools; and the mini view's
// own styles.
#include "../../core/pipeline/pipeline_fixture.h"
#include "core/scanlib.h"
#include "foundation/loadstr.h"
#include "qvxscan/imagetypes.h"
#include "qvxscan/messages.h"
#include "resources/resource.h"
#include "support/hostwindows.h"
#include "views/imgview.h"
#include "views/miniview.h"
#include "views/scnimg.h"
#include "views/splitfrm.h"

#include <cstddef>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

using namespace qvxtest;

namespace
{
// The host window is 700 wide, so either of two equal panes is narrower than 350 and a 400-pixel
// scan cannot fit at 100 per cent. The navigator test relies on that.
constexpr int kWidth = 400;
constexpr int kHeight = 300;

// Mirrors the arithmetic of CInvertPage, so a pixel test can work out the expected colour from the
// scan's own colour.
COLORREF Inverted(COLORREF c)
{
    return RGB(255 - GetRValue(c), 255 - GetGValue(c), 255 - GetBValue(c));
}

// A correction whose effect is plain to see: every pixel inverted.
class CInvertPage : public ScriptedEffectPage
{
public:
    CInvertPage(int pageIndex, std::vector<std::string>* log) : ScriptedEffectPage(pageIndex, log) {}
    // Works on a copy and leaves the image it is given unchanged. Returns null when no copy can be
    // made.
    _rimage* ApplyFinalEffect(_rimage* image) override
    {
        ImagePtr result = DuplicateImageAndPalette(image);
        if (!result)
            return nullptr;
        for (int row = 0; row < result->height; ++row)
        {
            // Rows are rowBytes apart, but only the first 3 * width bytes are pixels; any padding
            // after them stays as copied.
            BYTE* bits = result->bits + row * result->rowBytes;
            for (int i = 0; i < 3 * result->width; ++i)
                bits[i] = static_cast<BYTE>(255 - bits[i]);
        }
        // Ownership passes to the caller; without release() the smart pointer would free the image
        // on return.
        return result.release();
    }
};

CString Caption(CWnd* wnd)
{
    CString text;
    wnd->GetWindowText(text);
    return text;
}

// A hidden dialog window for a page, holding only the page's effect switch.
bool GivePageASwitch(CScanPropertyPage* page, CWnd* parent, bool ticked)
{
    // An in-memory dialog template: the header, three WORDs for menu, class and title (0 means
    // none or default), then one control. Windows reads it as a continuous byte stream, so the
    // order of the fields is fixed.
    struct alignas(4) Template
    {
        DLGTEMPLATE dialog;
        WORD menu = 0;
        WORD windowClass = 0;
        WORD title = 0; // the item that follows starts on a DWORD
        DLGITEMTEMPLATE item;
        WORD itemClass[2] = {0xFFFF, 0x0080}; // a button
        WORD itemTitle = 0;
        WORD itemData = 0;
    } templ{};
    // The header takes 18 bytes and the three WORDs 6, which puts the item at offset 24. A title
    // with characters in it would shift the item and need padding.
    static_assert(offsetof(Template, item) % 4 == 0);
    // Without WS_VISIBLE the dialog stays hidden. Without DS_SETFONT no font data is expected
    // after the title, where this layout has no room for it.
    templ.dialog.style = WS_CHILD;
    templ.dialog.cdit = 1;
    templ.dialog.cx = 100;
    templ.dialog.cy = 40;
    templ.item.style = WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX;
    templ.item.cx = 80;
    templ.item.cy = 12;
    templ.item.id = IDC_EFFECT_ON;
    if (!page->CreateIndirect(&templ.dialog, parent))
        return false;
    // Sets the tick directly, without the click notification a user's click would send to the
    // page.
    page->CheckDlgButton(IDC_EFFECT_ON, ticked ? BST_CHECKED : BST_UNCHECKED);
    return true;
}

// The window the frame lives in, as the sheet's client would hold it.
class CHostWnd : public CWnd
{
};

// Builds one scan record, a host window and a two-pane frame filling it, then lays out and renders
// the first pane before bringing the second into line. The fixture owns only the host; the other
// window pointers are borrowed and end with their windows.
class SplitFrameTest : public PipelineTest
{
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        Controller().m_pHostDisplay = m_pHostApp->display;
        // The frame carries the wizard's toolbars.
        ASSERT_TRUE(Controller().InitToolBars());
        // Without its window the sheet's current page is the one the test names.
        m_pSheet->DestroyWindow();
        // The swap comes before the frame and the first view are given pointers to this page; done
        // later, they would keep a pointer to the deleted one.
        delete m_pSheet->m_pBrightPage;
        m_pSheet->m_pBrightPage = new CInvertPage(PAGE_BRIGHT, &m_Log);
        CScanExpert& record = AddRecord(kWidth, kHeight, 100);
        // Four differently coloured quarters let a single pixel tell which part of the scan a pane
        // shows.
        record.m_pWorking = QuadrantImage(kWidth, kHeight);

        m_pHost = new CHostWnd;
        // WS_CLIPCHILDREN keeps the host's own background painting off the frame. The + 1 is the
        // Windows convention for naming a system colour as a class brush.
        ASSERT_TRUE(m_pHost->CreateEx(0, AfxRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)),
                                      "Preview", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE | WS_CLIPCHILDREN, 20, 20, 700,
                                      360, nullptr, nullptr));
        CRect client;
        m_pHost->GetClientRect(&client);
        // FALSE asks for the two-pane layout; the single-view test passes TRUE.
        m_pFrame = new CSplitFrame(m_pSheet, FALSE);
        ASSERT_TRUE(m_pFrame->Create(nullptr, "", WS_BORDER, client, m_pHost));
        m_pFrame->ShowWindow(SW_SHOW);
        m_pFirst = m_pFrame->GetFirstView();
        m_pSecond = m_pFrame->GetSecondView();
        ASSERT_NE(m_pFirst, nullptr);
        ASSERT_NE(m_pSecond, nullptr);
        // What the sheet does when it shows the pane.
        m_pFirst->InitialLayout();
        m_pSecond->InitialLayout();
        // The busy state is counted, so this call must be matched by the SetBusy(FALSE) below,
        // once the first pane is rendered.
        m_pSecond->SetBusy(TRUE);
        m_pFirst->m_pPage = m_pSheet->GetPage(PAGE_BRIGHT);
        m_pFirst->RenderPreview(m_pFirst->m_pPage, TRUE);
        m_pSecond->SetBusy(FALSE);
        // Comes last because it hands the first pane's page, zoom and centre to the second, and
        // these are settled only by the layout and rendering above.
        m_pFrame->UpdatePanes(m_pSheet->GetPage(PAGE_BRIGHT), FALSE);
        Pump();
    }

    // Runs even when an ASSERT ended SetUp early, hence the null check. The windows go before the
    // base fixture takes down what they refer to.
    void TearDown() override
    {
        if (m_pHost)
        {
            m_pHost->DestroyWindow(); // the frame, its panes and views delete themselves with their windows
            delete m_pHost;
        }
        PipelineTest::TearDown();
    }


    // Leaves the window fully painted before anything is read from it: pending painting first,
    // then the queued messages without waiting for new ones, then an immediate redraw of the host
    // and its children.
    void Pump()
    {
        m_pHost->UpdateWindow();
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
        m_pHost->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }

    static COLORREF PixelAt(CWnd* view, int x, int y)
    {
        return ClientPixel(view->m_hWnd, x, y);
    }

    // The percentage comes in as text, so the test also fixes the number of decimals: "12.5" gives
    // "<title> - Zoom 12.5 %".
    static CString Expected(UINT title, const char* percent)
    {
        CString text;
        text.Format("%s - Zoom %s %%", LoadStringTemp(title), percent);
        return text;
    }

    // Coordinates are in the view's client area. The left button needs press and release at one
    // point, since movement in between would make it a pan; the right button acts on the press
    // alone.
    void Click(CWnd* view, UINT down, int x, int y)
    {
        view->SendMessage(down, down == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON, MAKELPARAM(x, y));
        if (down == WM_LBUTTONDOWN)
            view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        Pump();
    }

    // A zero high word and a zero lParam make this look like a menu choice, so it takes the
    // frame's normal command routing.
    void Command(UINT id)
    {
        m_pFrame->SendMessage(WM_COMMAND, id, 0);
        Pump();
    }

    // Asks the update handlers as a toolbar would. The state starts enabled, and FALSE leaves a
    // command without a handler alone, so a true result means that nothing turned the command off.
    BOOL IsEnabled(UINT id)
    {
        CTestCmdUI state;
        state.m_nID = id;
        state.DoUpdate(m_pFrame, FALSE);
        return state.m_bEnabled;
    }

    // Writes a picture only when the environment variable is set. The name is appended directly to
    // the folder, so the value has to end with a path separator.
    void Shot(const char* name)
    {
        if (const char* folder = std::getenv("QVX_VIEW_SHOTS"))
            SaveWindowPicture(m_pHost->m_hWnd, std::string(folder) + name);
    }

    CHostWnd* m_pHost = nullptr;
    CSplitFrame* m_pFrame = nullptr;
    CImageView* m_pFirst = nullptr;
    CImageView* m_pSecond = nullptr;
};

TEST_F(SplitFrameTest, TwoCaptionedPanesSideBySideOnlyTheFirstWithTools)
{
    Shot("splitfrm_100.bmp");
    EXPECT_EQ(m_pFrame->m_pPane0->m_pView, m_pFirst);
    EXPECT_EQ(m_pFrame->m_pPane1->m_pView, m_pSecond);
    EXPECT_EQ(m_pFrame->m_pPane2, nullptr);
    EXPECT_EQ(Caption(m_pFrame->m_pPane0), Expected(IDS_PANE_BEFORE, "100.0"));
    EXPECT_EQ(Caption(m_pFrame->m_pPane1), Expected(IDS_PANE_AFTER, "100.0"));
    // WS_CAPTION consists of two bits, one of them WS_BORDER, so the whole mask is compared; a
    // border alone would already make the bare test true.
    EXPECT_EQ(m_pFrame->m_pPane0->GetStyle() & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
    EXPECT_FALSE(m_pFrame->m_pPane0->GetExStyle() & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
    // Neither caption bit may remain, not even the WS_BORDER that was passed to Create.
    EXPECT_FALSE(m_pFrame->GetStyle() & WS_CAPTION);
    EXPECT_TRUE(m_pFrame->GetStyle() & WS_CHILD);

    EXPECT_EQ(m_pFirst->m_pNotifyWnd, m_pFrame);
    EXPECT_TRUE(m_pFirst->m_bBeforeImage);
    EXPECT_EQ(m_pFirst->GetToolFlags(), XVT_ZOOM_PAN);
    // Notices run one way, from the first view to the frame to the second view. With no window to
    // notify, the second cannot send a zoom back.
    EXPECT_EQ(m_pSecond->m_pNotifyWnd, nullptr);
    EXPECT_FALSE(m_pSecond->m_bBeforeImage);
    EXPECT_EQ(m_pSecond->GetToolFlags(), 0);

    CRect left;
    CRect right;
    m_pFrame->m_pPane0->GetWindowRect(&left);
    m_pFrame->m_pPane1->GetWindowRect(&right);
    // An odd total width cannot be halved exactly: 683 pixels give 341 and 342.
    EXPECT_LE(std::abs(left.Width() - right.Width()), 1);
    EXPECT_EQ(left.top, right.top);
    EXPECT_LT(left.right, right.left);
}

TEST_F(SplitFrameTest, TheSecondPaneZoomsAndPansWithTheFirst)
{
    CRect client;
    m_pFirst->GetClientRect(&client);
    Click(m_pFirst, WM_LBUTTONDOWN, client.Width() / 2, client.Height() / 2);
    // The scale is image pixels per view pixel, so 0.5 is 200 per cent and smaller values mean a
    // closer view.
    ASSERT_EQ(m_pFirst->m_ScaleX, 0.5);
    EXPECT_EQ(m_pSecond->m_ScaleX, m_pFirst->m_ScaleX);
    EXPECT_EQ(m_pSecond->m_ImageCentre, m_pFirst->m_ImageCentre);
    EXPECT_EQ(Caption(m_pFrame->m_pPane0), Expected(IDS_PANE_BEFORE, "200.0"));
    EXPECT_EQ(Caption(m_pFrame->m_pPane1), Expected(IDS_PANE_AFTER, "200.0"));

    // A drag in the first pane pans both.
    const CPoint before = m_pFirst->m_ImageCentre;
    m_pFirst->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    // Eight steps of 5 end at (60, 60), where the button is released. At scale 0.5 these 40 view
    // pixels are 20 image pixels each way.
    for (int step = 1; step <= 8; ++step)
        m_pFirst->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100 - 5 * step, 100 - 5 * step));
    m_pFirst->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(60, 60));
    Pump();
    EXPECT_NE(m_pFirst->m_ImageCentre, before);
    EXPECT_EQ(m_pSecond->m_ImageCentre, m_pFirst->m_ImageCentre);
    EXPECT_EQ(m_pSecond->m_ScaleX, m_pFirst->m_ScaleX);

    // Zoomed out far, the caption keeps its decimal.
    for (int i = 0; i < 4; ++i)
        Click(m_pFirst, WM_RBUTTONDOWN, client.Width() / 2, client.Height() / 2);
    // Each right click doubles the scale: 0.5, 1, 2, 4, 8. The caption then shows 100 / 8 = 12.5.
    ASSERT_EQ(m_pFirst->m_ScaleX, 8.0);
    EXPECT_EQ(m_pSecond->m_ScaleX, 8.0);
    EXPECT_EQ(Caption(m_pFrame->m_pPane1), Expected(IDS_PANE_AFTER, "12.5"));
    Shot("splitfrm_12.bmp");
}

TEST_F(SplitFrameTest, AnUpdateZoomNoticeMovesOnlyTheSecondPane)
{
    // Scale 0.25 with the centre at (120, 90), which the caption shows as 100 / 0.25 = 400 per
    // cent.
    ZoomState state{0.25, 120, 90, 0, 0};
    // The notice carries a pointer to a local variable, which works because SendMessage returns
    // only after the frame has handled it.
    EXPECT_EQ(m_pFrame->SendMessage(g_msgUpdateZoom, 0, reinterpret_cast<LPARAM>(&state)), 0);
    EXPECT_EQ(m_pSecond->m_ScaleX, 0.25);
    EXPECT_EQ(m_pSecond->m_ScaleY, 0.25);
    EXPECT_EQ(m_pSecond->m_ImageCentre, CPoint(120, 90));
    EXPECT_EQ(Caption(m_pFrame->m_pPane1), Expected(IDS_PANE_AFTER, "400.0"));
    EXPECT_EQ(m_pFirst->m_ScaleX, 1.0);
    EXPECT_EQ(Caption(m_pFrame->m_pPane0), Expected(IDS_PANE_BEFORE, "100.0"));

    // UpdatePanes brings the second pane back to the first pane's zoom and centre.
    m_pFrame->UpdatePanes(m_pSheet->GetPage(PAGE_BRIGHT), FALSE);
    EXPECT_EQ(m_pSecond->m_ScaleX, 1.0);
    EXPECT_EQ(m_pSecond->m_ImageCentre, m_pFirst->m_ImageCentre);
    EXPECT_EQ(m_pSecond->m_pPage, m_pSheet->GetPage(PAGE_BRIGHT));
    EXPECT_EQ(m_pFirst->m_BusyCount, 0);
}

TEST_F(SplitFrameTest, ClicksInTheSecondPaneNeitherZoomNorPan)
{
    Click(m_pSecond, WM_LBUTTONDOWN, 50, 50);
    Click(m_pSecond, WM_RBUTTONDOWN, 50, 50);
    EXPECT_EQ(m_pSecond->m_ScaleX, 1.0);
    EXPECT_EQ(m_pFirst->m_ScaleX, 1.0);
}

TEST_F(SplitFrameTest, ThePreviewCommandsShowAndHideTheEffectInTheSecondPane)
{
    SwitchOn(PAGE_BRIGHT);
    // The frame's commands go by the sheet's current page, so the index has to be set before a
    // command is queried or sent.
    m_pSheet->m_nCurrentIndex = PAGE_BRIGHT;
    CScanPropertyPage* page = m_pSheet->GetPage(PAGE_BRIGHT);
    ASSERT_TRUE(GivePageASwitch(page, m_pHost, true));
    EXPECT_TRUE(IsEnabled(ID_TB_EFFECT_ON));
    EXPECT_FALSE(IsEnabled(ID_TB_EFFECT_OFF));
    Command(ID_TB_EFFECT_ON);
    EXPECT_FALSE(IsEnabled(ID_TB_EFFECT_ON)) << "the effect is shown already";
    EXPECT_TRUE(IsEnabled(ID_TB_EFFECT_OFF));
    EXPECT_EQ(page->m_bShowEffect, 1);
    EXPECT_EQ(page->m_bPreviewPending, 0);
    // The page's busy count has to be back at zero once the command returns.
    EXPECT_EQ(page->m_nBusy, 0);

    Command(ID_TB_EFFECT_OFF);
    EXPECT_EQ(page->m_bShowEffect, 0);
    EXPECT_TRUE(IsEnabled(ID_TB_EFFECT_ON));
}

TEST_F(SplitFrameTest, TheSecondPaneShowsTheEffectOnTheFirstPanesRegion)
{
    CRect client;
    m_pFirst->GetClientRect(&client);
    // The effect is off: both panes show the scan as it is.
    EXPECT_EQ(PixelAt(m_pFirst, 30, 30), kQuadrants[0]);
    EXPECT_EQ(PixelAt(m_pSecond, 30, 30), kQuadrants[0]);

    SwitchOn(PAGE_BRIGHT);
    m_pSheet->m_nCurrentIndex = PAGE_BRIGHT;
    CScanPropertyPage* page = m_pSheet->GetPage(PAGE_BRIGHT);
    ASSERT_TRUE(GivePageASwitch(page, m_pHost, true));
    Command(ID_TB_EFFECT_ON);
    Shot("splitfrm_effect.bmp");
    EXPECT_EQ(PixelAt(m_pFirst, 30, 30), kQuadrants[0]);
    EXPECT_EQ(PixelAt(m_pSecond, 30, 30), Inverted(kQuadrants[0]));

    // Zooming keeps the effect in the second pane, for the new region.
    Click(m_pFirst, WM_LBUTTONDOWN, client.Width() - 10, client.Height() - 10);
    EXPECT_EQ(PixelAt(m_pFirst, client.Width() - 30, client.Height() - 30), kQuadrants[3]);
    EXPECT_EQ(PixelAt(m_pSecond, client.Width() - 30, client.Height() - 30), Inverted(kQuadrants[3]));

    Command(ID_TB_EFFECT_OFF);
    EXPECT_EQ(PixelAt(m_pSecond, client.Width() - 30, client.Height() - 30), kQuadrants[3]);
}

TEST_F(SplitFrameTest, AfterAResizeBothPanesAreEquallyWideAgain)
{
    CSplitter& splitter = m_pFrame->m_Splitter;
    CRect bar;
    m_pFrame->m_pPane0->GetWindowRect(&bar);
    // Mouse messages carry client coordinates, so the pane's screen rectangle is converted to the
    // splitter's.
    splitter.ScreenToClient(&bar);
    // A few pixels beyond the first pane's right edge lies the bar between the columns.
    const int grab = bar.right + 4;
    splitter.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(grab, 50));
    splitter.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(grab - 120, 50));
    splitter.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(grab - 120, 50));
    CRect left;
    CRect right;
    m_pFrame->m_pPane0->GetWindowRect(&left);
    m_pFrame->m_pPane1->GetWindowRect(&right);
    // Moving the bar 120 to the left makes the widths differ by about 240. Without this check a
    // drag that missed the bar would leave the panes equal and the final comparison would prove
    // nothing.
    ASSERT_LT(left.Width() + 200, right.Width()) << "the bar moved";

    m_pFrame->SetWindowPos(nullptr, 0, 0, 600, 300, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    m_pFrame->m_pPane0->GetWindowRect(&left);
    m_pFrame->m_pPane1->GetWindowRect(&right);
    EXPECT_LE(std::abs(left.Width() - right.Width()), 1);
    // Equal widths alone are not enough: the first pane must also have grown to nearly half of the
    // 600 pixels.
    EXPECT_GT(left.Width(), 250);
}

TEST_F(SplitFrameTest, TheRedEyeCommandsSwitchTheFirstPanesTool)
{
    m_pSheet->m_nCurrentIndex = PAGE_REDEYE;
    ASSERT_TRUE(GivePageASwitch(m_pSheet->GetPage(PAGE_REDEYE), m_pHost, true));
    struct Case
    {
        UINT command;
        int redEyeOn;
        int dropper;
        int tool;
    };
    // With red eye off the tool is zoom and pan whatever the dropper flag says; with it on, the
    // dropper flag chooses between picking and drawing. The dropper command has no rows for red
    // eye off, where it is not offered.
    const Case cases[] = {
        {ID_TB_REDEYE, 0, 0, XVT_ZOOM_PAN},
        {ID_TB_REDEYE, 1, 0, XVT_REDEYE_DRAW},
        {ID_TB_REDEYE, 1, 1, XVT_REDEYE_PICK},
        {ID_TB_REDEYE, 0, 1, XVT_ZOOM_PAN},
        {ID_TB_REDEYE_DROPPER, 1, 0, XVT_REDEYE_DRAW},
        {ID_TB_REDEYE_DROPPER, 1, 1, XVT_REDEYE_PICK},
    };
    for (const Case& c : cases)
    {
        // Starts from a tool that no row expects, so a command that changes nothing fails, in the
        // zoom and pan rows too.
        m_pFirst->SetToolFlags(XVT_CROP_TRACKER, FALSE);
        Controller().m_RedEyeOn = c.redEyeOn;
        Controller().m_RedEyeDropper = c.dropper;
        Command(c.command);
        EXPECT_EQ(m_pFirst->GetToolFlags(), c.tool) << c.command << " " << c.redEyeOn << c.dropper;
        EXPECT_EQ(m_pSecond->GetToolFlags(), 0);
    }
    // With red eye off the dropper is not offered, and marking only without the dropper.
    Controller().m_RedEyeOn = 0;
    EXPECT_FALSE(IsEnabled(ID_TB_REDEYE_DROPPER));
    EXPECT_FALSE(IsEnabled(ID_TB_REDEYE_PLUS));
    Controller().m_RedEyeOn = 1;
    Controller().m_RedEyeDropper = 1;
    EXPECT_TRUE(IsEnabled(ID_TB_REDEYE_DROPPER));
    EXPECT_FALSE(IsEnabled(ID_TB_REDEYE_MINUS));
    Controller().m_RedEyeDropper = 0;
    EXPECT_TRUE(IsEnabled(ID_TB_REDEYE_MINUS));
    // Without areas there is no effect to show.
    EXPECT_FALSE(IsEnabled(ID_TB_EFFECT_ON));

    m_pFrame->SetRedEyeDrawMode(TRUE);
    EXPECT_EQ(m_pFirst->GetToolFlags(), XVT_REDEYE_DRAW);
    // Leaving draw mode returns to zoom and pan even though m_RedEyeOn is still 1.
    m_pFrame->SetRedEyeDrawMode(FALSE);
    EXPECT_EQ(m_pFirst->GetToolFlags(), XVT_ZOOM_PAN);
}

TEST_F(SplitFrameTest, TheNavigatorIsOfferedOnlyWhenTheImageDoesNotFit)
{
    m_pSheet->m_nCurrentIndex = PAGE_BRIGHT;
    EXPECT_TRUE(IsEnabled(ID_TB_NAVIGATOR)) << "the scan is larger than the pane";
    m_pSheet->m_nCurrentIndex = PAGE_RESAMPLE;
    EXPECT_FALSE(IsEnabled(ID_TB_NAVIGATOR)) << "not a correction page";
    m_pSheet->m_nCurrentIndex = PAGE_BRIGHT;
    // Zoomed out the whole scan fits.
    CRect client;
    m_pFirst->GetClientRect(&client);
    // Two clicks take the scale from 1 to 4, at which the 400 by 300 scan needs only 100 by 75
    // view pixels.
    Click(m_pFirst, WM_RBUTTONDOWN, client.Width() / 2, client.Height() / 2);
    Click(m_pFirst, WM_RBUTTONDOWN, client.Width() / 2, client.Height() / 2);
    EXPECT_FALSE(IsEnabled(ID_TB_NAVIGATOR));

    // Without its switch ticked a page takes none of the preview commands; the labels always can.
    EXPECT_FALSE(IsEnabled(ID_TB_EFFECT_ON));
    EXPECT_FALSE(IsEnabled(ID_TB_EFFECT_OFF));
    EXPECT_TRUE(IsEnabled(ID_TB_BCI_LABEL));
    EXPECT_TRUE(IsEnabled(ID_TB_PROGRESS));
}

// Builds a second frame beside the fixture's own. In this mode the splitter gets no window and the
// view sits in a topmost pane instead.
TEST_F(SplitFrameTest, InSingleViewModeOneFloatingPaneGoesWithTheFrame)
{
    CRect client;
    m_pHost->GetClientRect(&client);
    auto* single = new CSplitFrame(m_pSheet, TRUE);
    ASSERT_TRUE(single->Create(nullptr, "", WS_BORDER, client, m_pHost));
    EXPECT_EQ(single->m_Splitter.m_hWnd, nullptr);
    EXPECT_EQ(single->GetFirstView(), nullptr);
    ASSERT_NE(single->m_pSingleView, nullptr);
    // Keeps the bare handle because the objects must not be touched after DestroyWindow; IsWindow
    // can still be asked about the handle.
    HWND floating = single->m_pSingleView->m_hWnd;
    EXPECT_TRUE(::GetWindowLongA(floating, GWL_EXSTYLE) & WS_EX_TOPMOST);
    // Only the start is compared, since the zoom text may follow the title.
    EXPECT_EQ(Caption(single->m_pSingleView).Left(lstrlenA(LoadStringTemp(IDS_PANE_BEFORE))),
              LoadStringTemp(IDS_PANE_BEFORE));
    EXPECT_NE(single->m_pSingleView->m_pView, nullptr);
    single->DestroyWindow();
    EXPECT_FALSE(::IsWindow(floating));
}

// ---- The mini view on its own ----

class MiniViewTest : public PipelineTest
{
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        m_pHost = new CHostWnd;
        ASSERT_TRUE(m_pHost->CreateEx(0, AfxRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)),
                                      "Mini", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 40, 40, 400, 300, nullptr,
                                      nullptr));
    }
    void TearDown() override
    {
        if (m_pHost)
        {
            m_pHost->DestroyWindow();
            delete m_pHost;
        }
        PipelineTest::TearDown();
    }
    // Uses EXPECT because gtest's ASSERT macros return without a value and do not compile in a
    // function that returns one. Flags of 0 give a pane without a caption.
    CMiniView* MakePane(LPCSTR title)
    {
        auto* pane = new CMiniView(title, 0);
        EXPECT_TRUE(pane->Create(nullptr, title, WS_CHILD | WS_VISIBLE, CRect(10, 10, 310, 210), m_pHost, 1));
        return pane;
    }
    CHostWnd* m_pHost = nullptr;
};

TEST_F(MiniViewTest, APlainPaneHasABorderACaptionedOneItsZoomInTheCaption)
{
    CMiniView* pane = MakePane("Left");
    ASSERT_NE(pane->m_pView, nullptr) << "the pane holds an image view";
    // WS_BORDER is part of the WS_CAPTION mask, so a bordered pane still has one of its bits; only
    // the full mask would mean a caption.
    EXPECT_NE(pane->GetStyle() & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
    EXPECT_TRUE(pane->GetStyle() & WS_BORDER);
    EXPECT_TRUE(pane->GetExStyle() & WS_EX_CLIENTEDGE);
    pane->ShowZoomPercent(50.0);
    EXPECT_EQ(Caption(pane), "Left") << "no zoom without a caption";

    // The flags are changed on a live window, so both the styles and the next caption text must
    // follow at once.
    pane->SetMiniFlags(MVF_CAPTION);
    EXPECT_EQ((pane->GetStyle() & WS_CAPTION), static_cast<DWORD>(WS_CAPTION));
    EXPECT_FALSE(pane->GetExStyle() & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
    pane->ShowZoomPercent(6.25);
    CString expected;
    // One decimal is shown, so 6.25 becomes 6.3, and the words around the number come from the
    // string resources.
    expected.Format("Left - %s 6.3 %s", LoadStringTemp(IDS_PANE_ZOOM), LoadStringTemp(IDS_PANE_PERCENT));
    EXPECT_EQ(Caption(pane), expected);

    // The caption does not move, size or close the pane.
    CRect before;
    pane->GetWindowRect(&before);
    pane->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    pane->SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    // Has to stop the test on failure, because the lines below go on using the pane's window.
    ASSERT_TRUE(::IsWindow(pane->m_hWnd));
    CRect after;
    pane->GetWindowRect(&after);
    EXPECT_EQ(after, before);

    // An empty title stays empty even with a caption, with no separator or zoom figure added.
    CMiniView* untitled = MakePane("");
    untitled->SetMiniFlags(MVF_CAPTION);
    untitled->ShowZoomPercent(200.0);
    EXPECT_EQ(Caption(untitled), "");
}
} // namespace
