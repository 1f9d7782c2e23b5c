// A frame lays out a toolbar along its top, dock bars on every side with rows of bars inside them, and
// gives its view the rest: every rectangle is checked, also after bars are hidden.
#include "frametest.h"

#include <gtest/gtest.h>

namespace
{
class LayoutTest : public ::testing::Test
{
protected:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;

    void SetUp() override
    {
        m_hHost = CreateHostWindow(kWidth, kHeight);
        ASSERT_NE(m_hHost, nullptr);
        m_pFrame = new CTestFrame;
        ASSERT_TRUE(m_pFrame->CreateChild(CWnd::FromHandle(m_hHost)));
        m_pToolBar = new CToolBar;
        m_pToolBar->m_bAutoDelete = TRUE;
        ASSERT_TRUE(
            m_pToolBar->CreateEx(m_pFrame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_TOOLTIPS));
        ASSERT_TRUE(m_pToolBar->LoadToolBar(IDR_TESTBAR));
        m_pFrame->EnableDocking(CBRS_ALIGN_ANY);
    }
    void TearDown() override
    {
        if (m_hHost != nullptr)
            ::DestroyWindow(m_hHost);
        PumpPending();
    }

    CFixedBar* AddBar(CSize size, DWORD dwAlign, UINT nID)
    {
        auto* pBar = new CFixedBar(size);
        pBar->m_bAutoDelete = TRUE;
        EXPECT_TRUE(pBar->Create(m_pFrame, WS_CHILD | WS_VISIBLE | dwAlign, nID));
        pBar->EnableDocking(dwAlign);
        return pBar;
    }
    // A window's rectangle in the frame's client coordinates.
    CRect InFrame(CWnd* pWnd) const
    {
        CRect rect;
        pWnd->GetWindowRect(&rect);
        m_pFrame->ScreenToClient(&rect);
        return rect;
    }
    // Docks pBar just right of pLeftOf, in the same row.
    void DockBeside(CControlBar* pBar, CControlBar* pLeftOf)
    {
        m_pFrame->RecalcLayout();
        CRect rect;
        pLeftOf->GetWindowRect(&rect);
        rect.OffsetRect(1, 0);
        m_pFrame->DockControlBar(pBar, AFX_IDW_DOCKBAR_TOP, &rect);
    }

    HWND m_hHost = nullptr;
    CTestFrame* m_pFrame = nullptr;
    CToolBar* m_pToolBar = nullptr;
};

TEST_F(LayoutTest, BarsInRowsAndViewTakesTheRest)
{
    CFixedBar* pCorner = AddBar(CSize(20, 20), CBRS_ALIGN_TOP, 1);
    CFixedBar* pTop = AddBar(CSize(100, 20), CBRS_ALIGN_TOP, 2);
    CFixedBar* pLeft = AddBar(CSize(20, 80), CBRS_ALIGN_LEFT, 3);
    CFixedBar* pSecondRow = AddBar(CSize(50, 10), CBRS_ALIGN_TOP, 4);
    m_pFrame->DockControlBar(pCorner, AFX_IDW_DOCKBAR_TOP);
    DockBeside(pTop, pCorner);
    m_pFrame->DockControlBar(pLeft); // the side follows the bar's own alignment
    m_pFrame->DockControlBar(pSecondRow, AFX_IDW_DOCKBAR_TOP);
    m_pFrame->RecalcLayout();

    const int t = m_pToolBar->CalcFixedLayout(FALSE, TRUE).cy;
    // The buttons are 7 pixels larger than their 16 x 15 images; this bar has no borders.
    ASSERT_EQ(t, 15 + 7);
    CView* pView = m_pFrame->GetActiveView();
    ASSERT_NE(pView, nullptr);
    struct Expected
    {
        CWnd* pWnd;
        CRect rect;
    };
    const Expected expected[] = {
        {m_pToolBar, CRect(0, 0, kWidth, t)},
        {m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_TOP), CRect(0, t, kWidth, t + 30)},
        {pCorner, CRect(0, t, 20, t + 20)},
        {pTop, CRect(20, t, 120, t + 20)},
        {pSecondRow, CRect(0, t + 20, 50, t + 30)},
        {m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_BOTTOM), CRect(0, kHeight, kWidth, kHeight)},
        {m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_LEFT), CRect(0, t + 30, 20, kHeight)},
        {pLeft, CRect(0, t + 30, 20, t + 110)},
        {m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_RIGHT), CRect(kWidth, t + 30, kWidth, kHeight)},
        {pView, CRect(20, t + 30, kWidth, kHeight)},
    };
    for (const Expected& e : expected)
    {
        ASSERT_NE(e.pWnd, nullptr);
        const CRect actual = InFrame(e.pWnd);
        EXPECT_EQ(actual, e.rect) << e.pWnd->GetRuntimeClass()->m_lpszClassName << " id " << e.pWnd->GetDlgCtrlID()
                                  << ": " << actual.left << "," << actual.top << "," << actual.right << ","
                                  << actual.bottom;
    }
    EXPECT_EQ(pCorner->m_pDockBar, m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_TOP));
    EXPECT_EQ(pLeft->m_dwStyle & CBRS_ALIGN_ANY, static_cast<DWORD>(CBRS_ALIGN_LEFT));

    // Hidden bars give their room back: the top bar moves to the row's start, the view to the left edge.
    m_pFrame->ShowControlBar(pCorner, FALSE, FALSE);
    m_pFrame->ShowControlBar(pLeft, FALSE, FALSE);
    m_pFrame->ShowControlBar(m_pToolBar, FALSE, FALSE);
    EXPECT_EQ(InFrame(pTop), CRect(0, 0, 100, 20));
    EXPECT_EQ(InFrame(pView), CRect(0, 30, kWidth, kHeight));
}

TEST_F(LayoutTest, BesideLaterBarGoesBetween)
{
    // A bar docked beside the first of two in a row goes between them.
    CFixedBar* pFirst = AddBar(CSize(30, 20), CBRS_ALIGN_TOP, 1);
    CFixedBar* pLast = AddBar(CSize(40, 20), CBRS_ALIGN_TOP, 2);
    CFixedBar* pMiddle = AddBar(CSize(10, 25), CBRS_ALIGN_TOP, 3);
    m_pFrame->DockControlBar(pFirst, AFX_IDW_DOCKBAR_TOP);
    DockBeside(pLast, pFirst);
    DockBeside(pMiddle, pFirst);
    m_pFrame->RecalcLayout();
    const int t = InFrame(m_pToolBar).bottom;
    EXPECT_EQ(InFrame(pFirst), CRect(0, t, 30, t + 20));
    EXPECT_EQ(InFrame(pMiddle), CRect(30, t, 40, t + 25));
    EXPECT_EQ(InFrame(pLast), CRect(40, t, 80, t + 20));
    // The row is as thick as its thickest bar.
    EXPECT_EQ(InFrame(m_pFrame->GetActiveView()).top, t + 25);
}

TEST_F(LayoutTest, DeletedBarLeavesItsDockBar)
{
    // The preview deletes its rulers itself before its window goes; the layout must forget them.
    CFixedBar* pCorner = AddBar(CSize(20, 20), CBRS_ALIGN_TOP, 1);
    CFixedBar* pTop = AddBar(CSize(100, 20), CBRS_ALIGN_TOP, 2);
    m_pFrame->DockControlBar(pCorner, AFX_IDW_DOCKBAR_TOP);
    DockBeside(pTop, pCorner);
    pCorner->m_bAutoDelete = FALSE;
    delete pCorner;
    m_pFrame->RecalcLayout();
    auto* pDock = static_cast<CDockBar*>(m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_TOP));
    EXPECT_EQ(pDock->GetDockedCount(), 1);
    EXPECT_EQ(m_pFrame->GetControlBar(1), nullptr);
    const int t = InFrame(m_pToolBar).bottom;
    EXPECT_EQ(InFrame(pTop), CRect(0, t, 100, t + 20));
}

TEST_F(LayoutTest, VerticalToolBarStacksItsButtons)
{
    m_pFrame->DockControlBar(m_pToolBar, AFX_IDW_DOCKBAR_LEFT);
    m_pFrame->RecalcLayout();
    CRect first;
    CRect second;
    m_pToolBar->GetItemRect(0, &first);
    m_pToolBar->GetItemRect(1, &second);
    EXPECT_EQ(first.left, second.left);
    EXPECT_GE(second.top, first.bottom);
    const CRect bar = InFrame(m_pToolBar);
    EXPECT_EQ(bar.left, 0);
    EXPECT_EQ(bar.top, 0);
    EXPECT_LT(bar.Width(), 2 * m_pToolBar->m_sizeButton.cx);
    EXPECT_GT(bar.Height(), 3 * m_pToolBar->m_sizeButton.cy);
    EXPECT_EQ(InFrame(m_pFrame->GetActiveView()).left, bar.right);
}
} // namespace
