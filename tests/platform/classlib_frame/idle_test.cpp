// When the thread is idle, the bars of a frame take their items' states from the frame's update handlers:
// in an ordinary window and in a page of a modal wizard sheet, whose own modal loop is all the idle
// processing there is. An unchanged state repaints nothing.
#include "frametest.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A frame with the test toolbar docked at its top, inside pParent.
CToolBar* AddToolBar(CTestFrame* pFrame)
{
    auto* pToolBar = new CToolBar;
    pToolBar->m_bAutoDelete = TRUE;
    if (!pToolBar->CreateEx(pFrame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_TOOLTIPS) ||
        !pToolBar->LoadToolBar(IDR_TESTBAR))
        return nullptr;
    pFrame->EnableDocking(CBRS_ALIGN_ANY);
    pFrame->DockControlBar(pToolBar);
    pFrame->RecalcLayout();
    return pToolBar;
}

// The states of the four buttons: crop, axis, zoom, the one nobody handles.
struct ButtonStates
{
    BOOL cropEnabled;
    BOOL axisEnabled;
    BOOL axisChecked;
    BOOL zoomEnabled;
    BOOL noHandlerEnabled;
    bool operator==(const ButtonStates&) const = default;
};

ButtonStates StatesOf(CToolBar& bar)
{
    return {IsButtonEnabled(bar, ID_TEST_CROP), IsButtonEnabled(bar, ID_TEST_AXIS), IsButtonChecked(bar, ID_TEST_AXIS),
            IsButtonEnabled(bar, ID_TEST_ZOOM), IsButtonEnabled(bar, ID_TEST_NOHANDLER)};
}

TEST(IdleUpdateTest, HandlersSetButtonStates)
{
    HWND hHost = CreateHostWindow(300, 200);
    ASSERT_NE(hHost, nullptr);
    auto* pFrame = new CTestFrame;
    ASSERT_TRUE(pFrame->CreateChild(CWnd::FromHandle(hHost)));
    CToolBar* pToolBar = AddToolBar(pFrame);
    ASSERT_NE(pToolBar, nullptr);
    // What the application's idle processing sends to its windows.
    auto idle = [&] { CWnd::FromHandle(hHost)->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE); };

    pFrame->m_bCropEnabled = FALSE;
    pFrame->m_nAxisCheck = 1;
    idle();
    EXPECT_EQ(StatesOf(*pToolBar), (ButtonStates{FALSE, TRUE, TRUE, TRUE, FALSE}));

    pFrame->m_bCropEnabled = TRUE;
    pFrame->m_nAxisCheck = 0;
    idle();
    EXPECT_EQ(StatesOf(*pToolBar), (ButtonStates{TRUE, TRUE, FALSE, TRUE, FALSE}));

    // Nothing changed: nothing is invalidated.
    pToolBar->UpdateWindow();
    ::ValidateRect(pToolBar->m_hWnd, nullptr);
    idle();
    CRect dirty;
    EXPECT_FALSE(::GetUpdateRect(pToolBar->m_hWnd, &dirty, FALSE));

    // A hidden bar is left alone.
    const int updates = pFrame->m_nUpdates;
    pFrame->ShowControlBar(pToolBar, FALSE, FALSE);
    idle();
    EXPECT_EQ(pFrame->m_nUpdates, updates);
    ::DestroyWindow(hHost);
    PumpPending();
}

// A wizard page holding a preview frame with the test toolbar. Its timer looks at the buttons once the
// sheet's loop has gone idle, changes the frame's answer, looks again after the next idle, and ends.
class CFramePage : public CPropertyPage
{
public:
    CFramePage() : CPropertyPage(IDD_FRAMEPAGE) {}
    CTestFrame* m_pFrame = nullptr;
    CToolBar* m_pToolBar = nullptr;
    std::vector<ButtonStates> m_seen;
    int m_nTicks = 0;
    int m_nUpdatesSeen = 0;

    BOOL OnInitDialog() override
    {
        CPropertyPage::OnInitDialog();
        m_pFrame = new CTestFrame;
        m_pFrame->m_bCropEnabled = FALSE;
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CCountedView);
        // A frame that cannot be created has deleted itself.
        if (m_pFrame->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(150, 10, 350, 200), this, nullptr, 0, &context))
            m_pToolBar = AddToolBar(m_pFrame);
        else
            m_pFrame = nullptr;
        SetTimer(1, 30);
        return TRUE;
    }

protected:
    afx_msg void OnTimer(UINT_PTR)
    {
        ++m_nTicks;
        // Each look waits for an idle update that came after the previous one.
        if (m_pToolBar != nullptr && m_pFrame->m_nUpdates > m_nUpdatesSeen)
        {
            m_nUpdatesSeen = m_pFrame->m_nUpdates;
            m_seen.push_back(StatesOf(*m_pToolBar));
            m_pFrame->m_bCropEnabled = TRUE;
            m_pFrame->m_nAxisCheck = 1;
        }
        if (m_seen.size() >= 2 || m_nTicks > 100 || m_pToolBar == nullptr)
        {
            KillTimer(1);
            static_cast<CPropertySheet*>(GetParent())->EndDialog(IDCANCEL);
        }
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFramePage, CPropertyPage)
    ON_WM_TIMER()
END_MESSAGE_MAP()

TEST(IdleUpdateTest, FrameInModalWizardPage)
{
    CPropertySheet sheet("Preview");
    CFramePage page;
    sheet.AddPage(&page);
    sheet.SetWizardMode();
    sheet.DoModal();
    ASSERT_NE(page.m_pToolBar, nullptr);
    ASSERT_EQ(page.m_seen.size(), 2u);
    EXPECT_EQ(page.m_seen[0], (ButtonStates{FALSE, TRUE, FALSE, TRUE, FALSE}));
    EXPECT_EQ(page.m_seen[1], (ButtonStates{TRUE, TRUE, TRUE, TRUE, FALSE}));
    // The frame went with the page and deleted itself.
    PumpPending();
    EXPECT_EQ(Live().frames, 0);
    EXPECT_EQ(Live().views, 0);
}
} // namespace
