// A frame destroyed with the window it lives in deletes itself, its view and its self-deleting bars
// exactly once; bars that are members of the frame go with it. A frame whose view cannot be made is not
// created at all.
#include "frametest.h"

#include <gtest/gtest.h>

namespace
{
// A frame holding one of its bars as a member, as the preview frame holds its toolbar.
class CMemberBarFrame : public CTestFrame
{
public:
    CMemberBarFrame() : m_bar(CSize(30, 12)) {}
    CFixedBar m_bar;
};

CFixedBar* AddBar(CFrameWnd* pFrame, CSize size, DWORD dwAlign, UINT nID)
{
    auto* pBar = new CFixedBar(size);
    pBar->m_bAutoDelete = TRUE;
    if (!pBar->Create(pFrame, WS_CHILD | WS_VISIBLE | dwAlign, nID))
        return nullptr;
    pBar->EnableDocking(dwAlign);
    return pBar;
}

TEST(FrameLifetimeTest, DestroyedWithItsParent)
{
    ASSERT_EQ(Live().frames, 0);
    HWND hHost = CreateHostWindow(300, 200);
    ASSERT_NE(hHost, nullptr);
    auto* pFrame = new CMemberBarFrame;
    ASSERT_TRUE(pFrame->CreateChild(CWnd::FromHandle(hHost)));
    ASSERT_TRUE(pFrame->m_bar.Create(pFrame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, 9));
    pFrame->EnableDocking(CBRS_ALIGN_ANY);
    CFixedBar* pTop = AddBar(pFrame, CSize(20, 20), CBRS_ALIGN_TOP, 1);
    CFixedBar* pLeft = AddBar(pFrame, CSize(20, 40), CBRS_ALIGN_LEFT, 2);
    ASSERT_NE(pTop, nullptr);
    ASSERT_NE(pLeft, nullptr);
    AddBar(pFrame, CSize(20, 20), CBRS_ALIGN_RIGHT, 3); // never docked: laid out by the frame itself
    pFrame->DockControlBar(pTop);
    pFrame->DockControlBar(pLeft);
    pFrame->DockControlBar(&pFrame->m_bar);
    auto* pToolBar = new CToolBar;
    pToolBar->m_bAutoDelete = TRUE;
    ASSERT_TRUE(pToolBar->CreateEx(pFrame));
    ASSERT_TRUE(pToolBar->LoadToolBar(IDR_TESTBAR));
    pFrame->RecalcLayout();
    EXPECT_EQ(Live().frames, 1);
    EXPECT_EQ(Live().views, 1);
    EXPECT_EQ(Live().bars, 4);

    ::DestroyWindow(hHost);
    EXPECT_EQ(Live().frames, 0);
    EXPECT_EQ(Live().views, 0);
    EXPECT_EQ(Live().bars, 0);
}

TEST(FrameLifetimeTest, DestroyWindowOfFrameItself)
{
    HWND hHost = CreateHostWindow(300, 200);
    auto* pFrame = new CTestFrame;
    ASSERT_TRUE(pFrame->CreateChild(CWnd::FromHandle(hHost)));
    pFrame->EnableDocking(CBRS_ALIGN_TOP);
    CFixedBar* pBar = AddBar(pFrame, CSize(20, 20), CBRS_ALIGN_TOP, 1);
    pFrame->DockControlBar(pBar);
    pFrame->DestroyWindow();
    EXPECT_EQ(Live().frames, 0);
    EXPECT_EQ(Live().views, 0);
    EXPECT_EQ(Live().bars, 0);
    ::DestroyWindow(hHost);
}

TEST(FrameLifetimeTest, NoFrameWithoutItsView)
{
    // The context names a class that is no window: the frame's creation fails and the frame is gone.
    HWND hHost = CreateHostWindow(300, 200);
    auto* pFrame = new CTestFrame;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CObject);
    EXPECT_FALSE(pFrame->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), CWnd::FromHandle(hHost),
                                nullptr, 0, &context));
    EXPECT_EQ(Live().frames, 0);
    EXPECT_EQ(::GetWindow(hHost, GW_CHILD), nullptr);
    ::DestroyWindow(hHost);
}
} // namespace
