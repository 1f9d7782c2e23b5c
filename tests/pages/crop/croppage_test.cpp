// The crop page in the real sheet: the boxes follow the view's crop, a typed crop is held on the page and
// reaches the view in pixels, the angle box is the axis's complement, notices without a rectangle or a
// record change nothing, and the preview frame lays out its page for the preview area.
#include "core/scanlib.h"
#include "engine/scanapp.h"
#include "engine/scancfg.h"
#include "foundation/papertyp.h"
#include "foundation/units.h"
#include "imaging/hostimaging.h"
#include "pages/croppg.h"
#include "pages/expert.h"
#include "pages/quickpg.h"
#include "pages/scnsheet.h"
#include "qvxscan/messages.h"
#include "resource.h"
#include "uilib/numbox/numbox.h"
#include "views/cropgeometry.h"
#include "views/imgview.h"
#include "views/scanframe.h"
#include "views/scanview.h"
#include "wizardfixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace
{
// What an update handler of the frame says of a command.
struct CommandState : CCmdUI
{
    void Enable(BOOL on) override { enabled = on; }
    void SetCheck(int check) override { checked = check; }
    BOOL enabled = -1;
    int checked = -1;
};

CommandState AskFrame(CScanFrame* frame, UINT id)
{
    CommandState state;
    state.m_nID = id;
    state.DoUpdate(frame, FALSE);
    return state;
}

constexpr int kDpi = 100;
constexpr int kDotsPerKilometre = 3937008; // 100 dpi
// The preview: 6 x 7.8 inches at 100 dpi.
constexpr double kAreaWidth = 6.0;
constexpr double kAreaHeight = 7.8;

class CropPageTest : public WizardTest
{
protected:
    static void SetUpTestSuite()
    {
        WizardTest::SetUpTestSuite();
        UseHostImaging();
    }

    CropPageTest()
    {
        // A scanner driven without its own dialog whose bed is the preview's area.
        auto* setting = m_setting = new CScanSetting("", "Bed");
        setting->UIState = 0;
        setting->BedWidth = kAreaWidth;
        setting->BedHeight = kAreaHeight;
        m_controller.m_pScanManager->m_Settings.SetAt("Bed", setting);
        m_controller.m_pScanManager->m_SettingNames.Add("Bed");
        m_controller.m_pScanManager->m_CurrentSetting = "Bed";
        m_controller.m_UIState = 0;
        m_controller.m_DefaultUnits = UNIT_INCH;
        m_controller.InitToolBars();
        m_controller.SetPreviewArea(kAreaWidth, kAreaHeight);
        CScanExpert* record = m_controller.AddExpert();
        record->SetImage(
            ImagePtr(ScanLib::CreateImage(5, static_cast<int>(kAreaWidth * kDpi), static_cast<int>(kAreaHeight * kDpi),
                                          kDotsPerKilometre, kDotsPerKilometre, 0, nullptr, 0)));
        m_controller.m_ExpertCount = 1;
        m_controller.m_CurrentExpert = 0;
    }

    ~CropPageTest() override
    {
        Close();
        m_controller.FreeExperts();
    }

    void OpenPage()
    {
        Open();
        WalkTo(PAGE_CROP);
        PumpMessages();
        m_page = PageAt<CCropPage>(PAGE_CROP);
        ASSERT_TRUE(m_page->m_pFrame);
        m_view = m_page->GetScanView();
        ASSERT_TRUE(m_view);
    }

    double Box(int id) { return WNumbox::FromDlgItem(m_page, id)->GetValue(UNIT_INCH); }
    double Angle() { return WNumbox::FromDlgItem(m_page, IDC_CROP_ANGLE)->GetValue(UNIT_IDENTITY_11); }
    // Types a value into a box and commits it, as leaving the box does.
    void Type(int id, const char* text)
    {
        WNumbox* box = WNumbox::FromDlgItem(m_page, id);
        ::SetWindowTextA(::GetWindow(box->m_hWnd, GW_CHILD), text);
        box->NotifyParent(NBN_COMMIT);
        PumpMessages();
    }
    // Picks a unit in the unit combo as the user does.
    void SelectUnit(int unit)
    {
        HWND combo = Control(PAGE_CROP, IDC_CROP_UNITS);
        ::SendMessageA(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                       reinterpret_cast<LPARAM>(UnitsGetName(unit, UNITS_FORM_NAME)));
        m_page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CROP_UNITS, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
        PumpMessages();
    }
    void SendCrop(const PhysicalCropRect* crop)
    {
        m_page->SendMessage(g_msgUpdateCrop, 0, reinterpret_cast<LPARAM>(crop));
    }

    std::vector<std::string> PaperNames()
    {
        std::vector<std::string> names;
        CComboBox& combo = m_page->m_PaperCombo;
        for (int i = 0; i < combo.GetCount(); ++i)
        {
            CString text;
            combo.GetLBText(i, text);
            names.push_back(static_cast<const char*>(text));
        }
        return names;
    }

    CScanSetting* m_setting = nullptr; // the scanner manager's
    CCropPage* m_page = nullptr;
    CScanView* m_view = nullptr;
};

TEST_F(CropPageTest, ShowsThePreviewWithItsPageAndTheWholeImageAsCrop)
{
    OpenPage();
    Shot("crop.bmp");
    EXPECT_EQ(m_view->GetImage(), m_controller.GetCurrentExpert()->GetImage());
    // The page keeps the area's aspect inside the view.
    CRect client;
    m_view->GetClientRect(&client);
    const CRect page = m_page->m_pFrame->m_PageRect;
    EXPECT_EQ(page.top, 0);
    EXPECT_TRUE(page.Height() == client.Height() || page.Width() == client.Width());
    EXPECT_NEAR(static_cast<double>(page.Width()) / page.Height(), kAreaWidth / kAreaHeight, 0.01);
    EXPECT_EQ(m_view->m_ImageExtent, CSize(600, 780));
    ASSERT_TRUE(m_page->m_pFrame->GetTopRuler());
    ASSERT_TRUE(m_page->m_pFrame->GetLeftRuler());
    // No stored rectangle: the whole image.
    EXPECT_DOUBLE_EQ(Box(IDC_CROP_LEFT), 0);
    EXPECT_DOUBLE_EQ(Box(IDC_CROP_WIDTH), kAreaWidth);
    EXPECT_DOUBLE_EQ(Box(IDC_CROP_HEIGHT), kAreaHeight);
    EXPECT_EQ(m_view->GetToolFlags(), XVT_CROP_TRACKER | XVT_ZOOM_PAN);
    EXPECT_TRUE(::IsWindowEnabled(Control(PAGE_CROP, IDC_CROP_PAPER)));
    EXPECT_FALSE(::IsWindowEnabled(Control(PAGE_CROP, IDC_CROP_AUTODESKEW))) << "no axis shown";
}

TEST_F(CropPageTest, BoxesFollowTheDraggedCropAndTheRecordTakesItsPixels)
{
    OpenPage();
    m_view->SetCropRect(100, 200, 400, 600);
    const PhysicalCropRect crop{1.0, 2.0, 4.0, 6.0, 0};
    SendCrop(&crop);
    EXPECT_DOUBLE_EQ(Box(IDC_CROP_LEFT), 1.0);
    EXPECT_DOUBLE_EQ(Box(IDC_CROP_TOP), 2.0);
    EXPECT_DOUBLE_EQ(Box(IDC_CROP_WIDTH), 3.0);
    EXPECT_DOUBLE_EQ(Box(IDC_CROP_HEIGHT), 4.0);
    EXPECT_EQ(m_controller.GetCurrentExpert()->GetCropRect(), CRect(100, 200, 400, 600));
    EXPECT_DOUBLE_EQ(m_controller.m_PreviewRect.left, 1.0);
    EXPECT_DOUBLE_EQ(m_controller.m_PreviewRect.bottom, 6.0);

    // A notice without a rectangle, or with no record, stores nothing.
    m_view->SetCropRect(10, 10, 50, 50);
    SendCrop(nullptr);
    EXPECT_EQ(m_controller.GetCurrentExpert()->GetCropRect(), CRect(100, 200, 400, 600));
    m_controller.m_CurrentExpert = 5;
    SendCrop(&crop);
    m_controller.m_CurrentExpert = 0;
    EXPECT_EQ(m_controller.GetCurrentExpert()->GetCropRect(), CRect(100, 200, 400, 600));
}

// A drag of the bottom-right handle on the page's own view reaches the boxes and the record.
TEST_F(CropPageTest, ADraggedHandleReachesTheBoxesAndTheRecord)
{
    OpenPage();
    const CRect page = m_page->m_pFrame->m_PageRect;
    const POINT from{page.right - 1, page.bottom - 1};
    const POINT to{page.right / 2, page.bottom / 2};
    m_view->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    for (int i = 1; i <= 5; ++i)
        m_view->PostMessage(WM_MOUSEMOVE, MK_LBUTTON,
                            MAKELPARAM(from.x + (to.x - from.x) * i / 5, from.y + (to.y - from.y) * i / 5));
    m_view->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    PumpMessages();
    EXPECT_NEAR(Box(IDC_CROP_WIDTH), kAreaWidth / 2, 0.05);
    EXPECT_NEAR(Box(IDC_CROP_HEIGHT), kAreaHeight / 2, 0.05);
    EXPECT_NEAR(m_controller.GetCurrentExpert()->GetCropRect().right, 300, 3);
}

TEST_F(CropPageTest, TypedCropIsHeldOnThePageAndReachesTheView)
{
    OpenPage();
    Type(IDC_CROP_LEFT, "5");
    Type(IDC_CROP_TOP, "1");
    Type(IDC_CROP_HEIGHT, "2");
    Type(IDC_CROP_WIDTH, "3");
    // 5 + 3 passes the page's 6 inches: the crop ends at the page's edge.
    EXPECT_DOUBLE_EQ(Box(IDC_CROP_LEFT), 5.0);
    EXPECT_DOUBLE_EQ(Box(IDC_CROP_WIDTH), 1.0);
    EXPECT_DOUBLE_EQ(Box(IDC_CROP_HEIGHT), 2.0);
    EXPECT_EQ(CRect(*m_view->GetCropRect()), CRect(500, 100, 600, 300));
    EXPECT_DOUBLE_EQ(m_controller.m_PreviewRect.right, 6.0);
    EXPECT_DOUBLE_EQ(m_controller.m_PreviewRect.top, 1.0);

    // In millimetres.
    SelectUnit(UNIT_MILLIMETRE);
    Type(IDC_CROP_LEFT, "25.4");
    Type(IDC_CROP_WIDTH, "50.8");
    EXPECT_EQ(m_controller.m_DefaultUnits, UNIT_MILLIMETRE);
    EXPECT_EQ(CRect(*m_view->GetCropRect()).left, 100);
    EXPECT_EQ(CRect(*m_view->GetCropRect()).right, 300);
}

TEST_F(CropPageTest, AngleBoxIsTheAxisComplement)
{
    OpenPage();
    m_view->ChangeToolFlags(XVT_DESKEW_AXIS, TRUE, FALSE);
    double axis = 10;
    m_page->SendMessage(g_msgUpdateAngle, 0, reinterpret_cast<LPARAM>(&axis));
    EXPECT_DOUBLE_EQ(Angle(), 350);
    EXPECT_EQ(m_page->m_bAutoDeskew, 0) << "turning the axis by hand ends automatic straightening";
    axis = -10;
    m_page->SendMessage(g_msgUpdateAngle, 0, reinterpret_cast<LPARAM>(&axis));
    EXPECT_DOUBLE_EQ(Angle(), 10);
    EXPECT_TRUE(::IsWindowEnabled(Control(PAGE_CROP, IDC_CROP_ANGLE)));
    Type(IDC_CROP_ANGLE, "350");
    EXPECT_DOUBLE_EQ(m_view->m_Axis.GetAngle(), 10);
}
// The bar's toggles follow the view's tools; a correction's tools wait for its page and for its automatic
// setting to be off; the effects can be shown in the quick page's preview, or taken out, never both.
TEST_F(CropPageTest, TheFrameEnablesTheBarsCommandsByTheirState)
{
    OpenPage();
    CScanFrame* frame = m_page->m_pFrame;
    EXPECT_TRUE(AskFrame(frame, ID_TB_CROP_AUTO).enabled);
    EXPECT_EQ(AskFrame(frame, ID_TB_CROP_AUTO).checked, 1);
    EXPECT_EQ(AskFrame(frame, ID_TB_DESKEW_AUTO).checked, 0);
    m_view->ChangeToolFlags(XVT_DESKEW_AXIS, TRUE, FALSE);
    EXPECT_EQ(AskFrame(frame, ID_TB_DESKEW_AUTO).checked, 1);

    CScanSheet::SetEffectOnByIndex(PAGE_BRIGHT, 1);
    m_controller.m_BciAuto = 0;
    EXPECT_TRUE(AskFrame(frame, ID_TB_BRIGHTNESS_SPIN).enabled);
    m_controller.m_BciAuto = 1;
    EXPECT_FALSE(AskFrame(frame, ID_TB_BRIGHTNESS_SPIN).enabled);
    CScanSheet::SetEffectOnByIndex(PAGE_NOISE, 0);
    EXPECT_FALSE(AskFrame(frame, ID_TB_NOISE_LEVEL_SLIDER).enabled);
    EXPECT_TRUE(AskFrame(frame, ID_TB_PRESCAN).enabled);

    // Not the quick page: neither effects command.
    m_controller.SetCurrentTool(ID_TOOL_BCI);
    EXPECT_FALSE(AskFrame(frame, ID_TB_EFFECTS_SHOW).enabled);
    EXPECT_FALSE(AskFrame(frame, ID_TB_EFFECTS_HIDE).enabled);
}

// The quick page's preview frame shows an image view alone, and offers to show the effects in it or to take
// them out again by the page's state.
TEST_F(CropPageTest, OnTheQuickPageTheEffectsCanBeShownOrTakenOut)
{
    m_controller.m_WizardMode = 0;
    Open();
    WalkTo(PAGE_QUICK);
    auto* quick = PageAt<CQuickPage>(PAGE_QUICK);
    auto* frame = new CScanFrame(quick, 0, 4, SCANFRAME_IMAGE, 0);
    ASSERT_TRUE(frame->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 150), quick));
    EXPECT_TRUE(dynamic_cast<CImageView*>(frame->m_pView));
    EXPECT_FALSE(frame->GetTopRuler());
    frame->FitViewToPage();
    EXPECT_EQ(CRect(frame->m_PageRect), CRect(0, 0, 8, 11));

    CScanSheet::SetEffectOnByIndex(PAGE_BRIGHT, 1);
    m_controller.SetCurrentTool(ID_TOOL_BCI);
    quick->m_bEffectsInImage = 0;
    EXPECT_TRUE(AskFrame(frame, ID_TB_EFFECTS_SHOW).enabled);
    EXPECT_FALSE(AskFrame(frame, ID_TB_EFFECTS_HIDE).enabled);
    quick->m_bEffectsInImage = 1;
    EXPECT_FALSE(AskFrame(frame, ID_TB_EFFECTS_SHOW).enabled);
    EXPECT_TRUE(AskFrame(frame, ID_TB_EFFECTS_HIDE).enabled);
    // Under a tool that is no correction's, neither.
    m_controller.SetCurrentTool(ID_TOOL_IMAGE_TYPE);
    EXPECT_FALSE(AskFrame(frame, ID_TB_EFFECTS_HIDE).enabled);
    frame->DestroyWindow();
}

// The preview area shrinks to a paper size after the preview (a feeder batch): the page shows the paper's
// share of the rows the preview covers, and a bed the scanner profile cannot give changes nothing.
TEST_F(CropPageTest, ThePageShowsThePartOfThePreviewThatTheAreaCovers)
{
    OpenPage();
    CScanFrame* frame = m_page->m_pFrame;
    m_controller.SetPreviewArea(kAreaWidth, 5.2);
    frame->FitViewToPage();
    EXPECT_EQ(m_view->m_ImageExtent, CSize(600, 520));
    EXPECT_NEAR(static_cast<double>(frame->m_PageRect.right) / frame->m_PageRect.bottom, kAreaWidth / 5.2, 0.01);
    // Whole-image crop of the shrunk area: 5.2 inches of the 7.8 the image covers.
    m_view->SetCropRect(0, 0, 600, 520);
    PhysicalCropRect crop = m_view->ImageRectToPhysicalRect(CRect(0, 0, 600, 520));
    EXPECT_DOUBLE_EQ(crop.bottom, 5.2);

    const CRect page = frame->m_PageRect;
    for (double bad : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()})
    {
        m_setting->BedHeight = bad;
        m_controller.SetPreviewArea(3, 3);
        frame->FitViewToPage();
        EXPECT_EQ(CRect(frame->m_PageRect), page) << bad;
        EXPECT_EQ(m_view->m_ImageExtent, CSize(600, 520)) << bad;
    }
}

// Papers are compared with the bed at the boxes' two decimals: an A4 bed lists A4.
TEST_F(CropPageTest, AnA4BedListsA4)
{
    m_setting->BedWidth = 210 / 25.4;
    m_setting->BedHeight = 297 / 25.4;
    OpenPage();
    const std::vector<std::string> names = PaperNames();
    ASSERT_FALSE(names.empty());
    PaperType a4{};
    PaperGetType(15, &a4);
    EXPECT_NE(std::find(names.begin(), names.end(), a4.name), names.end()) << a4.name;
    PaperType a3{};
    PaperGetType(14, &a3);
    EXPECT_EQ(std::find(names.begin(), names.end(), a3.name), names.end());
}
} // namespace
