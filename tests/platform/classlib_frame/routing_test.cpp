// Commands reach the frame's active view before the frame, whether they come as menu commands, from a
// toolbar button or through a dock bar; tool tips are the second part of the command's string.
#include "frametest.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class RoutingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_hHost = CreateHostWindow(400, 300);
        ASSERT_NE(m_hHost, nullptr);
        m_pFrame = new CTestFrame;
        ASSERT_TRUE(m_pFrame->CreateChild(CWnd::FromHandle(m_hHost)));
        m_pView = static_cast<CCountedView*>(m_pFrame->GetActiveView());
        ASSERT_NE(m_pView, nullptr);
        m_pToolBar = new CToolBar;
        m_pToolBar->m_bAutoDelete = TRUE;
        ASSERT_TRUE(
            m_pToolBar->CreateEx(m_pFrame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_TOOLTIPS));
        ASSERT_TRUE(m_pToolBar->LoadToolBar(IDR_TESTBAR));
        m_pFrame->EnableDocking(CBRS_ALIGN_ANY);
        m_pFrame->DockControlBar(m_pToolBar);
        m_pFrame->RecalcLayout();
    }
    void TearDown() override
    {
        if (m_hHost != nullptr)
            ::DestroyWindow(m_hHost);
        PumpPending();
    }
    // A click on the toolbar button, as the control sees it.
    void Click(UINT nID)
    {
        CRect rect;
        m_pToolBar->GetItemRect(m_pToolBar->CommandToIndex(nID), &rect);
        const LPARAM at = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
        m_pToolBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        m_pToolBar->SendMessage(WM_LBUTTONUP, 0, at);
    }

    HWND m_hHost = nullptr;
    CTestFrame* m_pFrame = nullptr;
    CCountedView* m_pView = nullptr;
    CToolBar* m_pToolBar = nullptr;
};

TEST_F(RoutingTest, ActiveViewBeforeFrame)
{
    enum Source
    {
        MENU,
        BUTTON,
        DOCKBAR
    };
    const Source sources[] = {MENU, BUTTON, DOCKBAR};
    for (Source source : sources)
    {
        m_pView->m_nCrop = m_pFrame->m_nCrop = m_pFrame->m_nAxis = 0;
        auto send = [&](UINT nID) {
            switch (source)
            {
            case MENU:
                m_pFrame->SendMessage(WM_COMMAND, nID);
                break;
            case BUTTON:
                Click(nID);
                break;
            case DOCKBAR:
                // A command from a control inside a dock bar goes on to the frame.
                m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_TOP)
                    ->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED),
                                  reinterpret_cast<LPARAM>(m_pToolBar->m_hWnd));
                break;
            }
        };
        send(ID_TEST_CROP); // both handle it: the view wins
        send(ID_TEST_AXIS); // only the frame handles it
        EXPECT_EQ(m_pView->m_nCrop, 1) << source;
        EXPECT_EQ(m_pFrame->m_nCrop, 0) << source;
        EXPECT_EQ(m_pFrame->m_nAxis, 1) << source;
    }
    // Without an active view the frame's own handler runs.
    m_pFrame->SetActiveView(nullptr);
    m_pFrame->SendMessage(WM_COMMAND, ID_TEST_CROP);
    EXPECT_EQ(m_pFrame->m_nCrop, 1);
    // A click into the view makes it active again.
    m_pView->SendMessage(WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(m_hHost), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    EXPECT_EQ(m_pFrame->GetActiveView(), m_pView);
}

TEST_F(RoutingTest, ViewOnlyCommandsStillEnableButtons)
{
    // The update query routes like the command: a handler in the view alone enables the item.
    CTestCmdUI probe;
    probe.m_nID = ID_TEST_VIEWONLY;
    probe.DoUpdate(m_pFrame, TRUE);
    EXPECT_TRUE(probe.m_bEnabled);
    probe.m_nID = ID_TEST_NOHANDLER;
    probe.DoUpdate(m_pFrame, TRUE);
    EXPECT_FALSE(probe.m_bEnabled);
}

// Asks the frame for a tip as a tool-tip control would: ANSI or Unicode, by id or by window.
std::string AskTip(CWnd* pFrame, UINT_PTR idFrom, BOOL bUnicode, BOOL bIsWindow)
{
    if (bUnicode)
    {
        NMTTDISPINFOW info{};
        info.hdr.code = TTN_NEEDTEXTW;
        info.hdr.idFrom = idFrom;
        info.hdr.hwndFrom = pFrame->m_hWnd;
        info.uFlags = bIsWindow ? TTF_IDISHWND : 0;
        pFrame->SendMessage(WM_NOTIFY, idFrom, reinterpret_cast<LPARAM>(&info));
        char text[100] = "";
        if (info.lpszText != nullptr)
            ::WideCharToMultiByte(CP_ACP, 0, info.lpszText, -1, text, sizeof(text), nullptr, nullptr);
        return text;
    }
    NMTTDISPINFOA info{};
    info.hdr.code = TTN_NEEDTEXTA;
    info.hdr.idFrom = idFrom;
    info.hdr.hwndFrom = pFrame->m_hWnd;
    info.uFlags = bIsWindow ? TTF_IDISHWND : 0;
    pFrame->SendMessage(WM_NOTIFY, idFrom, reinterpret_cast<LPARAM>(&info));
    return info.lpszText != nullptr ? info.lpszText : "";
}

TEST_F(RoutingTest, ToolTipIsSecondPartOfString)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), m_pToolBar, ID_TEST_EDIT));
    const UINT_PTR editTool = reinterpret_cast<UINT_PTR>(edit.m_hWnd);
    struct Case
    {
        UINT_PTR idFrom;
        BOOL bUnicode;
        BOOL bIsWindow;
        const char* tip;
    };
    const Case cases[] = {
        {ID_TEST_CROP, FALSE, FALSE, "Crop rectangle"}, {ID_TEST_AXIS, TRUE, FALSE, "Deskew axis"},
        {editTool, FALSE, TRUE, "File name"},           {editTool, TRUE, TRUE, "File name"},
        {ID_TEST_NOHANDLER, FALSE, FALSE, ""},          {0, TRUE, FALSE, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AskTip(m_pFrame, c.idFrom, c.bUnicode, c.bIsWindow), c.tip) << c.idFrom << " " << c.bUnicode;
}

TEST_F(RoutingTest, ToolBarControlAsksFrameForTip)
{
    // The control's own tool-tip window, asked for a button's text, gets it from the frame.
    HWND hTip = reinterpret_cast<HWND>(m_pToolBar->SendMessage(TB_GETTOOLTIPS));
    ASSERT_NE(hTip, nullptr);
    char text[100] = "";
    TOOLINFOA tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = m_pToolBar->m_hWnd;
    tool.uId = ID_TEST_ZOOM;
    tool.lpszText = text;
    ::SendMessageA(hTip, TTM_GETTEXTA, sizeof(text), reinterpret_cast<LPARAM>(&tool));
    EXPECT_STREQ(text, "Zoom");
}
} // namespace
