// A wizard run for page tests: a controller of the test's own (standalone, a scanner engine with no
// scanner chosen, never calling its creator), the real sheet with its real pages, and moves pressed as the
// user presses them. After every move the sheet's walked path, the property sheet's page array and the
// active page must agree. Boxes and assertion reports are recorded; any that a test did not ask for fails it.
#pragma once

#include "core/qvxscan.h"
#include "pages/scnsheet.h"
#include "qvxscan/wscaninterface.h"
#include "support/testscanwizard.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <vector>

class WizardTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    WizardTest();
    ~WizardTest() override;
    void TearDown() override;

    // Creates and shows the sheet on the welcome page.
    void Open();
    void Close();
    // Presses Next or Back (PSBTN_NEXT, PSBTN_BACK) and checks the sheet afterwards.
    void Press(int button);
    // Moves on as Next does. The welcome, quick, resolution and final pages' own Next acquire, scan or deliver:
    // there the sheet moves on as it does after that work, so that paths can be walked without a scanner.
    void Next();
    // Moves on with Next until the page is active; fails when Next stops moving or the page is not reached.
    void WalkTo(int pageIndex);
    int ActivePageIndex() const;
    std::vector<int> History() const;
    // The page indices of the property sheet's page array, in order.
    std::vector<int> ArrayPages() const;
    // The path walked is the page array, and the active page is the path's current page.
    void ExpectConsistent(const char* context = "") const;
    // With QVX_PAGE_SHOTS set to a folder (ending in a separator), a picture of the sheet for looking at.
    void Shot(const char* name) const;
    template <class Page>
    Page* PageAt(int index) const
    {
        return static_cast<Page*>(m_sheet->GetPage(index));
    }
    HWND Control(int pageIndex, int id) const;
    // Gives the wizard the reference host's image library, for tests that hold images.
    static void UseHostImaging();

    AssertionRecorder m_recorder;
    CTestScanWizard m_wizard;
    int m_display = 0; // stands for the host's display context, which nothing here draws on
    ScanLibHostApp m_hostApp{};
    ScanAppInfo m_appInfo{};
    WScanInterface m_interface;
    CScanController m_controller;
    CScanSheet* m_sheet = nullptr;
};
