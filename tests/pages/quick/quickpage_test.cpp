// The quick page in the real sheet: it shows the preview with its crop, the summary and the property
// bars; a property-bar choice reaches the summary and the controller; the effects shown in the preview
// are forgotten when a setting or the crop changes; crop and angle notices; and Next before a repeated
// final scan.
#include "core/appcombos_quick.h"
#include "core/mainframe.h"
#include "core/scanlib.h"
#include "core/toolbars.h"
#include "engine/scanapp.h"
#include "engine/scancfg.h"
#include "imaging/hostimaging.h"
#include "pages/expert.h"
#include "pages/quickpg.h"
#include "pages/summary/sumctrl.h"
#include "qvxscan/messages.h"
#include "resource.h"
#include "views/cropgeometry.h"
#include "views/scanframe.h"
#include "views/scanview.h"
#include "wizardfixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
constexpr int kDpi = 100;
constexpr int kDotsPerKilometre = 3937008; // 100 dpi
// The preview: 6 x 7.8 inches at 100 dpi.
constexpr double kAreaWidth = 6.0;
constexpr double kAreaHeight = 7.8;

ImagePtr MakePreview()
{
    return ImagePtr(ScanLib::CreateImage(5, static_cast<int>(kAreaWidth * kDpi), static_cast<int>(kAreaHeight * kDpi),
                                         kDotsPerKilometre, kDotsPerKilometre, 0, nullptr, 0));
}

// Answers OK to every dialog that the thread opens while it lives, and counts them: the class library's
// message boxes and the wizard's questions are not the test program's own message boxes. A dialog that
// loses and gets back the activation (other programs on the display) counts once.
class DialogAnswerer
{
public:
    // The sheet, which is a dialog too, is left alone.
    explicit DialogAnswerer(HWND sheet)
    {
        s_answered.clear();
        s_count = 0;
        s_sheet = sheet;
        m_hook = SetWindowsHookExA(WH_CBT, OnCbt, nullptr, GetCurrentThreadId());
    }
    ~DialogAnswerer() { UnhookWindowsHookEx(m_hook); }
    int Count() const { return s_count; }

private:
    static LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam)
    {
        HWND window = reinterpret_cast<HWND>(wParam);
        char name[16] = "";
        if (code == HCBT_ACTIVATE && GetClassNameA(window, name, sizeof name) && std::string(name) == "#32770" &&
            window != s_sheet && s_answered.insert(window).second)
        {
            ++s_count;
            PostMessageA(window, WM_COMMAND, IDOK, 0);
        }
        if (code == HCBT_DESTROYWND)
            s_answered.erase(window);
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static inline std::set<HWND> s_answered; // the dialogs shown now that have been answered
    static inline int s_count = 0;
    static inline HWND s_sheet = nullptr;
    HHOOK m_hook;
};

class QuickPageTest : public WizardTest
{
protected:
    static void SetUpTestSuite()
    {
        WizardTest::SetUpTestSuite();
        UseHostImaging();
    }

    QuickPageTest()
    {
        // A scanner driven without its own dialog whose bed is the preview's area.
        auto* setting = new CScanSetting("", "Bed");
        setting->UIState = 0;
        setting->BedWidth = kAreaWidth;
        setting->BedHeight = kAreaHeight;
        m_controller.m_pScanManager->m_Settings.SetAt("Bed", setting);
        m_controller.m_pScanManager->m_SettingNames.Add("Bed");
        m_controller.m_pScanManager->m_CurrentSetting = "Bed";
        m_controller.m_WizardMode = 0;
        m_controller.m_UIState = 0;
        m_controller.InitToolBars();
        m_controller.SetPreviewArea(kAreaWidth, kAreaHeight);
        CScanExpert* record = m_controller.AddExpert();
        record->SetImage(MakePreview());
        m_controller.m_ExpertCount = 1;
        m_controller.m_CurrentExpert = 0;
    }

    ~QuickPageTest() override
    {
        Close();
        m_controller.FreeExperts();
    }

    void OpenPage()
    {
        Open();
        WalkTo(PAGE_QUICK);
        PumpMessages();
        m_page = PageAt<CQuickPage>(PAGE_QUICK);
        ASSERT_TRUE(m_page->m_pFrame);
        m_view = m_page->GetScanView();
        ASSERT_TRUE(m_view);
        ASSERT_TRUE(m_page->m_pSummary && m_page->m_pSummary->GetSafeHwnd());
    }

    WHalvoToolBar* PropertyBar() { return WHalvoToolBar::FindToolBar(TOOLBAR_PREVIEW, m_page->m_pToolFrame); }

    template <class Item>
    Item* ShowItem(int tool, UINT id)
    {
        m_controller.SetCurrentTool(tool);
        PumpMessages();
        WHalvoToolBar* bar = PropertyBar();
        Item* item = bar ? dynamic_cast<Item*>(bar->FindItem(id)) : nullptr;
        EXPECT_TRUE(item) << "no item " << id << " for tool " << tool;
        return item;
    }

    void SendCrop(const PhysicalCropRect* crop)
    {
        m_page->SendMessage(g_msgUpdateCrop, 0, reinterpret_cast<LPARAM>(crop));
    }

    CQuickPage* m_page = nullptr;
    CScanView* m_view = nullptr;
};

TEST_F(QuickPageTest, ShowsThePreviewTheSummaryAndThePropertyBar)
{
    m_controller.m_RotationAngle = 33; // left by the crop page
    OpenPage();
    Shot("quick.bmp");
    EXPECT_EQ(m_view->GetImage(), m_controller.GetCurrentExpert()->GetImage());
    EXPECT_EQ(m_view->GetToolFlags(), XVT_CROP_TRACKER | XVT_ZOOM_PAN);
    // No stored rectangle: the whole image.
    EXPECT_EQ(CRect(*m_view->GetCropRect()), CRect(0, 0, 600, 780));
    EXPECT_DOUBLE_EQ(m_controller.m_PreviewRect.right, kAreaWidth);
    EXPECT_DOUBLE_EQ(m_controller.m_PreviewRect.bottom, kAreaHeight);
    EXPECT_EQ(m_controller.m_RotationAngle, 0);
    EXPECT_EQ(m_controller.m_ScanMode, SCANMODE_PREVIEW);
    EXPECT_EQ(m_page->m_pSummary->GetDlgCtrlID(), IDC_QUICK_SUMMARY);
    EXPECT_GT(m_page->m_pSummary->GetItemCount(), 5);
    ASSERT_TRUE(PropertyBar());
    EXPECT_EQ(m_controller.GetCurrentTool(), ID_TOOL_NONE);
    EXPECT_TRUE(::IsWindowVisible(m_page->m_pFrame->GetSafeHwnd()));
    EXPECT_FALSE(::IsWindowVisible(Control(PAGE_QUICK, IDC_QUICK_SOURCE_UI)));
    EXPECT_FALSE(::IsWindowVisible(Control(PAGE_QUICK, IDC_QUICK_PREVIEW))) << "the placeholder is hidden";
    EXPECT_TRUE(::IsWindowEnabled(Control(PAGE_QUICK, IDC_QUICK_PRESCAN)));
}

TEST_F(QuickPageTest, PropertyBarChoicesReachTheSummaryAndTheController)
{
    m_controller.m_ImageType = 7;
    OpenPage();
    auto* types = ShowItem<WImageSourceComboCtrl>(ID_TOOL_IMAGE_TYPE, ID_TB_IMAGE_TYPE);
    ASSERT_TRUE(types);
    Shot("quick-image-type.bmp");
    for (int i = 0; i < types->GetCount(); ++i)
        if (static_cast<int>(types->GetItemData(i)) == 1)
            types->SetCurSel(i);
    types->GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(types->GetDlgCtrlID(), CBN_SELCHANGE),
                                    reinterpret_cast<LPARAM>(types->GetSafeHwnd()));
    PumpMessages();
    EXPECT_EQ(m_page->m_pSummary->m_ImageType, 1);
    EXPECT_EQ(m_controller.m_ImageType, 1);
    // Every mode of the bar can be shown over the page, for looking at.
    for (int tool : {ID_TOOL_PAPER, ID_TOOL_SCAN_PROCESS, ID_TOOL_FILE_NAME, ID_TOOL_OUTPUT_COLOR, ID_TOOL_RESOLUTION,
                     ID_TOOL_BCI, ID_TOOL_NOISE, ID_TOOL_DUST, ID_TOOL_MOIRE, ID_TOOL_BKGND, ID_TOOL_AUTO_CHECKS})
    {
        m_controller.SetCurrentTool(tool);
        PumpMessages();
        ASSERT_TRUE(PropertyBar());
        EXPECT_EQ(PropertyBar()->GetShownMode(), static_cast<UINT>(tool));
        Shot(("quick-mode-" + std::to_string(tool) + ".bmp").c_str());
    }
}

TEST_F(QuickPageTest, EffectsShownInThePreviewAreForgottenWhenASettingOrTheCropChanges)
{
    OpenPage();
    CScanSheet::SetEffectOnByIndex(PAGE_BRIGHT, 1);
    m_controller.SetCurrentTool(ID_TOOL_BCI);
    PumpMessages();
    m_page->m_pFrame->SendMessage(WM_COMMAND, ID_TB_EFFECTS_SHOW);
    PumpMessages();
    EXPECT_EQ(m_page->m_bEffectsInImage, 1);
    Shot("quick-effects.bmp");
    m_controller.ResetQuickPageFlag();
    EXPECT_EQ(m_page->m_bEffectsInImage, 0);

    m_page->m_bEffectsInImage = 1;
    const PhysicalCropRect crop{1.0, 2.0, 4.0, 6.0, 0};
    SendCrop(&crop);
    EXPECT_EQ(m_page->m_bEffectsInImage, 0);
    // Another page holds no such flag.
    m_page->m_bEffectsInImage = 1;
    m_sheet->SetActivePage(PAGE_WELCOME);
    m_controller.ResetQuickPageFlag();
    EXPECT_EQ(m_page->m_bEffectsInImage, 1);
}

TEST_F(QuickPageTest, CropAndAngleNotices)
{
    OpenPage();
    const PhysicalCropRect crop{1.0, 2.0, 4.0, 6.0, 0};
    SendCrop(&crop);
    EXPECT_EQ(m_controller.GetCurrentExpert()->GetCropRect(), CRect(100, 200, 400, 600));
    EXPECT_DOUBLE_EQ(m_controller.m_PreviewRect.left, 1.0);
    EXPECT_DOUBLE_EQ(m_controller.m_PreviewRect.bottom, 6.0);
    EXPECT_DOUBLE_EQ(m_page->m_pSummary->m_AreaRect.right, 4.0);
    // A notice without a rectangle changes nothing.
    SendCrop(nullptr);
    EXPECT_EQ(m_controller.GetCurrentExpert()->GetCropRect(), CRect(100, 200, 400, 600));

    // The axis turns against the picture, without reduction.
    struct
    {
        double axis;
        double rotation;
    } const angles[] = {{10, 350}, {0, 360}, {-10, 10}, {370, -10}};
    for (const auto& a : angles)
    {
        double axis = a.axis;
        m_page->SendMessage(g_msgUpdateAngle, 0, reinterpret_cast<LPARAM>(&axis));
        EXPECT_DOUBLE_EQ(m_controller.m_RotationAngle, a.rotation) << a.axis;
        EXPECT_DOUBLE_EQ(m_page->m_pSummary->m_Rotation, a.rotation) << a.axis;
    }
}

TEST_F(QuickPageTest, PaperSizeHoldsTheCropInsideThePage)
{
    OpenPage();
    m_view->SetCropRect(100, 100, 500, 700);
    m_controller.GetCurrentExpert()->SetCropRect(100, 100, 500, 700);
    m_page->m_PageRect[0] = 0;
    m_page->m_PageRect[1] = 0;
    m_page->m_PageRect[2] = 3.0;
    m_page->m_PageRect[3] = 4.0;
    m_page->ClampCropToPage();
    EXPECT_EQ(m_controller.GetCurrentExpert()->GetCropRect(), CRect(100, 100, 300, 400));
    EXPECT_DOUBLE_EQ(m_controller.m_PreviewRect.right, 3.0);
    EXPECT_DOUBLE_EQ(m_controller.m_PreviewRect.bottom, 4.0);
}

// A final scan after a failed delivery, or in a cycle after a preview alone, scans anew into the same
// record: the old scan must not stay and be delivered.
TEST_F(QuickPageTest, NextScansAnewIntoTheSameRecord)
{
    OpenPage();
    CScanExpert* record = m_controller.GetCurrentExpert();
    record->m_pSourceImage = MakePreview();
    ASSERT_TRUE(m_controller.HasCurrentImage());
    DialogAnswerer answerer(m_sheet->m_hWnd);
    Press(PSBTN_NEXT);
    EXPECT_EQ(ActivePageIndex(), PAGE_QUICK);
    EXPECT_EQ(m_controller.m_ScanMode, SCANMODE_FINAL);
    EXPECT_EQ(m_controller.GetCurrentExpert(), record);
    EXPECT_FALSE(record->m_pSourceImage);
    EXPECT_TRUE(record->GetImage()) << "the preview stays";
    // Without a scanner the scan cannot start, and the user is told so.
    EXPECT_EQ(answerer.Count(), 1);

    // In a cycle a preview sets the scan-done flag too; with no image scanned Next scans, and delivers
    // nothing.
    m_sheet->m_bInCycle = 1;
    m_controller.m_bScanDone = 1;
    m_controller.m_ScanMode = SCANMODE_PREVIEW;
    Press(PSBTN_NEXT);
    EXPECT_EQ(m_controller.m_ScanMode, SCANMODE_FINAL);
    EXPECT_EQ(answerer.Count(), 2);
}
} // namespace

namespace
{
// With the scanner's own dialog the images arrive scanned: the page shows each one built for the pages,
// in a copy that its record keeps.
TEST_F(QuickPageTest, ShowsAnImageFromTheScannersOwnDialog)
{
    m_controller.m_UIState = 1;
    CScanExpert* record = m_controller.GetCurrentExpert();
    m_controller.AddScannedImage(MakePreview(), record, TRUE);
    Open();
    WalkTo(PAGE_QUICK);
    PumpMessages();
    m_page = PageAt<CQuickPage>(PAGE_QUICK);
    ASSERT_TRUE(m_page->GetView());
    EXPECT_FALSE(m_page->GetScanView()) << "an image view, without rulers";
    EXPECT_FALSE(::IsWindowEnabled(Control(PAGE_QUICK, IDC_QUICK_PRESCAN)));

    m_controller.m_ScanMode = SCANMODE_QUICK_UI;
    m_page->SendMessage(g_msgAllScansDone, 0, 0);
    PumpMessages();
    Shot("quick-own-dialog.bmp");
    record = m_controller.GetCurrentExpert();
    ASSERT_TRUE(record->m_pWorking);
    ASSERT_TRUE(record->GetImage());
    EXPECT_NE(record->GetImage(), record->m_pWorking.get());
    EXPECT_EQ(m_page->GetView()->GetImage(), record->GetImage());
    EXPECT_EQ(record->GetCropRect(), CRect(0, 0, 600, 780));
}
} // namespace
