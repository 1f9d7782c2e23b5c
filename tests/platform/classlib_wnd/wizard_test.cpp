// The property sheet details a wizard leans on: a modeless wizard attached before WM_CREATE; pages
// added, removed and activated inside PSN_WIZNEXT; the sheet destroyed inside that notification; a
// hidden Finish and a disabled Back that stay so across page changes. Also the modal tabbed sheet.
#include "testapp.h"
#include "wndtest_res.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <vector>

namespace
{
constexpr int IDC_BACK = 12323;
constexpr int IDC_NEXT = 12324;
constexpr int IDC_FINISH = 12325;

class CTestSheet : public CPropertySheet
{
public:
    CTestSheet() : CPropertySheet("Scan pictures") {}
    BOOL m_bCreateSeenAttached = FALSE;
    BOOL m_bInitDialogSeen = FALSE;
    int m_nCreates = 0;

    BOOL OnInitDialog() override
    {
        m_bInitDialogSeen = TRUE;
        return CPropertySheet::OnInitDialog();
    }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        m_nCreates++;
        m_bCreateSeenAttached = FromHandlePermanent(m_hWnd) == this;
        return CPropertySheet::OnCreate(lpCreateStruct);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestSheet, CPropertySheet)
    ON_WM_CREATE()
END_MESSAGE_MAP()

// A page whose Next runs a test step; it remembers how often it became active.
class CTestPage : public CPropertyPage
{
public:
    explicit CTestPage(UINT nIDTemplate) : CPropertyPage(nIDTemplate) {}
    std::function<LRESULT()> m_onNext;
    int m_nActivations = 0;
    BOOL m_bInitDialogSeen = FALSE;

    BOOL OnInitDialog() override
    {
        m_bInitDialogSeen = CWnd::FromHandlePermanent(m_hWnd) == this;
        return CPropertyPage::OnInitDialog();
    }
    BOOL OnSetActive() override
    {
        m_nActivations++;
        return CPropertyPage::OnSetActive();
    }
    LRESULT OnWizardNext() override { return m_onNext ? m_onNext() : CPropertyPage::OnWizardNext(); }
};

// The wizard's window styles: resizable popup with caption and system menu, no Finish of its own.
constexpr DWORD kWizardStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_CONTEXTHELP | DS_3DLOOK;
constexpr DWORD kWizardExStyle = WS_EX_CONTROLPARENT | WS_EX_DLGMODALFRAME;

class WizardTest : public ::testing::Test
{
protected:
    WizardTest() : m_page1(IDD_PAGE1), m_page2(IDD_PAGE2), m_page3(IDD_PAGE3), m_page4(IDD_PAGE4) {}

    // The first page, then any others, before the window exists.
    void CreateWizard(std::initializer_list<CTestPage*> laterPages = {})
    {
        m_sheet.AddPage(&m_page1);
        for (CTestPage* pPage : laterPages)
            m_sheet.AddPage(pPage);
        m_sheet.SetWizardMode();
        ASSERT_TRUE(m_sheet.Create(nullptr, kWizardStyle, kWizardExStyle));
        m_sheet.ShowWindow(SW_SHOW);
        PumpPending();
    }

    // Next as the user presses it; the control may carry it out later, so the queue is drained.
    void PressNext()
    {
        m_sheet.PressButton(PSBTN_NEXT);
        PumpPending();
    }

    void TearDown() override
    {
        if (m_sheet.m_hWnd != nullptr)
            m_sheet.DestroyWindow();
        PumpPending();
    }

    CTestSheet m_sheet;
    CTestPage m_page1;
    CTestPage m_page2;
    CTestPage m_page3;
    CTestPage m_page4;
};

TEST_F(WizardTest, ModelessSheetIsAttachedBeforeWmCreateAndPagesWhenMade)
{
    CreateWizard();
    EXPECT_EQ(m_sheet.m_nCreates, 1);
    EXPECT_TRUE(m_sheet.m_bCreateSeenAttached);
    EXPECT_TRUE(m_sheet.m_bInitDialogSeen);
    EXPECT_EQ(CWnd::FromHandlePermanent(m_sheet.m_hWnd), &m_sheet);
    // The style asked for replaced the template's.
    EXPECT_TRUE(m_sheet.GetStyle() & WS_THICKFRAME);
    EXPECT_TRUE(m_sheet.GetExStyle() & WS_EX_CONTROLPARENT);
    EXPECT_EQ(m_sheet.GetActivePage(), &m_page1);
    EXPECT_TRUE(m_page1.m_bInitDialogSeen);
    EXPECT_EQ(m_page1.m_nActivations, 1);
    EXPECT_EQ(m_sheet.GetActiveIndex(), 0);
    EXPECT_EQ(m_sheet.GetPageCount(), 1);
    EXPECT_NE(m_sheet.GetTabControl(), nullptr);
}

TEST_F(WizardTest, PagesAddedBeforeCreationAreWalkedInOrder)
{
    CreateWizard({&m_page2});
    EXPECT_EQ(m_sheet.GetPageCount(), 2);
    PressNext();
    EXPECT_EQ(m_sheet.GetActivePage(), &m_page2);
    m_sheet.PressButton(PSBTN_BACK);
    PumpPending();
    EXPECT_EQ(m_sheet.GetActivePage(), &m_page1);
}

TEST_F(WizardTest, PagesAddedInsideNextAreWhereTheSheetGoes)
{
    m_page1.m_onNext = [this] {
        m_sheet.AddPage(&m_page2);
        return LRESULT(0);
    };
    CreateWizard();
    PressNext();
    EXPECT_EQ(m_sheet.GetActivePage(), &m_page2);
    EXPECT_EQ(m_sheet.GetActiveIndex(), 1);
    EXPECT_EQ(m_sheet.GetPageCount(), 2);
    EXPECT_TRUE(m_page2.m_bInitDialogSeen);
    EXPECT_EQ(m_sheet.GetPageIndex(&m_page2), 1);
}

TEST_F(WizardTest, PagesRemovedInsideNextCutThePathBehindTheCurrentPage)
{
    // Walk 1 -> 2 -> 3, back to 1, then Next on another road: 2 and 3 go, 4 comes.
    bool bOtherRoad = false;
    m_page1.m_onNext = [&] {
        if (bOtherRoad)
        {
            m_sheet.RemovePage(&m_page3);
            m_sheet.RemovePage(&m_page2);
            m_sheet.AddPage(&m_page4);
        }
        else if (m_sheet.GetPageCount() == 1)
        {
            m_sheet.AddPage(&m_page2);
        }
        return LRESULT(0);
    };
    m_page2.m_onNext = [&] {
        if (m_sheet.GetPageCount() == 2)
            m_sheet.AddPage(&m_page3);
        return LRESULT(0);
    };
    CreateWizard();
    PressNext();
    PressNext();
    ASSERT_EQ(m_sheet.GetActivePage(), &m_page3);
    m_sheet.PressButton(PSBTN_BACK);
    PumpPending();
    m_sheet.PressButton(PSBTN_BACK);
    PumpPending();
    ASSERT_EQ(m_sheet.GetActivePage(), &m_page1);
    bOtherRoad = true;
    PressNext();
    EXPECT_EQ(m_sheet.GetActivePage(), &m_page4);
    EXPECT_EQ(m_sheet.GetPageCount(), 2);
    EXPECT_EQ(m_sheet.GetPage(1), &m_page4);
    // The removed pages lost their windows and are detached.
    EXPECT_EQ(m_page2.m_hWnd, nullptr);
    EXPECT_EQ(m_page3.m_hWnd, nullptr);
}

TEST_F(WizardTest, PageActivatedInsideNextMakesTheSheetAdvanceFromThere)
{
    // On page 3, Next first activates page 1: the sheet then advances by one from it, to page 2.
    m_page1.m_onNext = [&] {
        if (m_sheet.GetPageCount() == 1)
        {
            m_sheet.AddPage(&m_page2);
            m_sheet.AddPage(&m_page3);
        }
        return LRESULT(0);
    };
    m_page2.m_onNext = [] { return LRESULT(0); };
    m_page3.m_onNext = [&] {
        m_sheet.SetActivePage(0);
        return LRESULT(0);
    };
    CreateWizard();
    PressNext();
    PressNext();
    ASSERT_EQ(m_sheet.GetActivePage(), &m_page3);
    int nActivationsOfPage2 = m_page2.m_nActivations;
    PressNext();
    EXPECT_EQ(m_sheet.GetActivePage(), &m_page2);
    EXPECT_EQ(m_sheet.GetActiveIndex(), 1);
    EXPECT_EQ(m_page2.m_nActivations, nActivationsOfPage2 + 1);
    EXPECT_EQ(m_sheet.GetPageCount(), 3);
}

TEST_F(WizardTest, SheetDestroyedInsideNextLeavesEverythingDetached)
{
    m_page1.m_onNext = [&] {
        m_sheet.AddPage(&m_page2);
        m_sheet.DestroyWindow();
        return LRESULT(0);
    };
    CreateWizard();
    HWND hSheet = m_sheet.m_hWnd;
    HWND hPage = m_page1.m_hWnd;
    PressNext();
    PumpPending();
    EXPECT_EQ(m_sheet.m_hWnd, nullptr);
    EXPECT_FALSE(::IsWindow(hSheet));
    EXPECT_EQ(m_page1.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(hSheet), nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(hPage), nullptr);
    EXPECT_EQ(m_page2.m_hWnd, nullptr);

    // The same objects make a working wizard again.
    CTestSheet again;
    again.AddPage(&m_page1);
    again.SetWizardMode();
    m_page1.m_onNext = nullptr;
    ASSERT_TRUE(again.Create(nullptr, kWizardStyle, kWizardExStyle));
    EXPECT_EQ(again.GetActivePage(), &m_page1);
    again.DestroyWindow();
}

TEST_F(WizardTest, HiddenFinishAndDisabledBackStaySoAcrossPageChanges)
{
    m_page1.m_onNext = [&] {
        m_sheet.AddPage(&m_page2);
        return LRESULT(0);
    };
    m_page2.m_onNext = [&] {
        m_sheet.AddPage(&m_page3);
        return LRESULT(0);
    };
    CreateWizard();
    HWND hBack = ::GetDlgItem(m_sheet.m_hWnd, IDC_BACK);
    HWND hNext = ::GetDlgItem(m_sheet.m_hWnd, IDC_NEXT);
    HWND hFinish = ::GetDlgItem(m_sheet.m_hWnd, IDC_FINISH);
    ASSERT_NE(hBack, nullptr);
    ASSERT_NE(hNext, nullptr);
    ASSERT_NE(hFinish, nullptr);
    // Like the wizard: Finish hidden for the whole run, Back shown but disabled.
    ::ShowWindow(hFinish, SW_HIDE);
    ::EnableWindow(hBack, FALSE);
    for (CTestPage* pExpected : {&m_page2, &m_page3})
    {
        PressNext();
        ASSERT_EQ(m_sheet.GetActivePage(), pExpected);
        EXPECT_FALSE(::IsWindowVisible(hFinish));
        EXPECT_TRUE(::IsWindowVisible(hBack));
        EXPECT_FALSE(::IsWindowEnabled(hBack));
        EXPECT_TRUE(::IsWindowVisible(hNext));
        EXPECT_TRUE(::IsWindowEnabled(hNext));
    }
}

// A page that, once active, runs a step posted to itself: by then the sheet's modal loop is running.
class CPostingPage : public CTestPage
{
public:
    explicit CPostingPage(UINT nIDTemplate) : CTestPage(nIDTemplate) {}
    std::function<void()> m_onActive;

    BOOL OnSetActive() override
    {
        PostMessage(WM_APP + 30);
        return CTestPage::OnSetActive();
    }

protected:
    afx_msg LRESULT OnPosted(WPARAM, LPARAM)
    {
        if (m_onActive)
            m_onActive();
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPostingPage, CTestPage)
    ON_MESSAGE(WM_APP + 30, OnPosted)
END_MESSAGE_MAP()

TEST(ModalSheet, DisablesItsOwnerAndReturnsTheButton)
{
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, TestWindowClass(), "Host frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 400, 300,
                               nullptr, nullptr));
    CTestPage first(IDD_PAGE2);
    CPostingPage second(IDD_PAGE3);
    CPropertySheet sheet("Settings", &frame);
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    sheet.SetActivePage(1);
    BOOL bFrameEnabled = TRUE;
    CPropertyPage* pActive = nullptr;
    second.m_onActive = [&] {
        bFrameEnabled = frame.IsWindowEnabled();
        pActive = sheet.GetActivePage();
        sheet.PressButton(PSBTN_OK);
    };
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(pActive, &second);
    EXPECT_FALSE(bFrameEnabled);
    EXPECT_TRUE(frame.IsWindowEnabled());
    EXPECT_EQ(sheet.m_hWnd, nullptr);
    EXPECT_EQ(second.m_hWnd, nullptr);
    frame.DestroyWindow();
}

// Not run by default: shows the modeless wizard with two pages, the second after three seconds, for
// screenshots of its look.
TEST_F(WizardTest, DISABLED_Look)
{
    CreateWizard({&m_page2});
    ::EnableWindow(::GetDlgItem(m_sheet.m_hWnd, IDC_BACK), FALSE);
    ::ShowWindow(::GetDlgItem(m_sheet.m_hWnd, IDC_FINISH), SW_HIDE);
    m_sheet.CenterWindow();
    for (int nPage = 1; nPage <= 2; nPage++)
    {
        std::printf("showing page %d\n", nPage);
        std::fflush(stdout);
        DWORD dwEnd = ::GetTickCount() + 3000;
        while (::GetTickCount() < dwEnd)
        {
            PumpPending();
            ::Sleep(20);
        }
        PressNext();
    }
}
} // namespace
