// The red-eye page in the real sheet: its controls and the host's colour picker, the values it exchanges
// only with a scan image there, Next with nothing marked, the selected area and the picker sharing their
// colour, and the final effect changing the marked areas only (and nothing at all with none marked).
#include "foundation/controls/slider.h"
#include "imaging/hostimaging.h"
#include "pages/expert.h"
#include "pages/redeye/colorpicker.h"
#include "pages/redeye/redeyepg.h"
#include "qvxscan/messages.h"
#include "resource.h"
#include "views/imgview.h"
#include "views/scnimg.h"
#include "views/splitfrm.h"
#include "wizardfixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr int kWidth = 80;
constexpr int kHeight = 60;
constexpr COLORREF kSkin = RGB(225, 190, 160);
constexpr COLORREF kRed = RGB(220, 20, 20);

// Answers the page's question (a dialog of the sheet's thread with an OK button) and keeps its text.
struct QuestionAnswer
{
    static inline int answered = 0;
    static inline std::string text;
    static BOOL CALLBACK CollectText(HWND child, LPARAM)
    {
        char part[512] = {};
        ::GetWindowTextA(child, part, sizeof part);
        text += part;
        return TRUE;
    }
    static BOOL CALLBACK Find(HWND window, LPARAM)
    {
        char name[16] = {};
        ::GetClassNameA(window, name, sizeof name);
        if (!::IsWindowVisible(window) || std::string(name) != "#32770" || !::GetDlgItem(window, IDOK) ||
            ::GetDlgItem(window, IDC_WIZ_NEXT))
            return TRUE;
        ++answered;
        ::EnumChildWindows(window, CollectText, 0);
        ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return FALSE;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) { ::EnumThreadWindows(::GetCurrentThreadId(), Find, 0); }
    static UINT_PTR Arm()
    {
        answered = 0;
        text.clear();
        return ::SetTimer(nullptr, 0, 50, Tick);
    }
};

// Answers the host's colour dialog: red, green and blue typed into its boxes, then OK.
struct ColourDialogAnswer
{
    static inline int answered = 0;
    static inline HWND shown = nullptr;
    static BOOL CALLBACK Find(HWND window, LPARAM)
    {
        // The colour dialog's red, green and blue boxes.
        constexpr int kRedBox = 706;
        constexpr int kGreenBox = 707;
        constexpr int kBlueBox = 708;
        if (!::IsWindowVisible(window) || !::GetDlgItem(window, kRedBox))
            return TRUE;
        ++answered;
        shown = window;
        ::SetDlgItemTextA(window, kRedBox, "12");
        ::SetDlgItemTextA(window, kGreenBox, "34");
        ::SetDlgItemTextA(window, kBlueBox, "56");
        ::SendMessageA(::GetDlgItem(window, kBlueBox), WM_KILLFOCUS, 0, 0);
        ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return FALSE;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        if (!answered)
            ::EnumThreadWindows(::GetCurrentThreadId(), Find, 0);
    }
};

void Paint(_rimage& image, int left, int top, int right, int bottom, COLORREF c)
{
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
        {
            BYTE* pixel = image.bits + (image.height - 1 - y) * image.rowBytes + 3 * x;
            pixel[0] = GetBValue(c);
            pixel[1] = GetGValue(c);
            pixel[2] = GetRValue(c);
        }
}

COLORREF PixelOf(const _rimage& image, int x, int y)
{
    const BYTE* pixel = image.bits + (image.height - 1 - y) * image.rowBytes + 3 * x;
    return RGB(pixel[2], pixel[1], pixel[0]);
}

// A rectangle as an area record, in scan pixels with rows from the top.
RedEyeArea* RectArea(int left, int top, int right, int bottom, ScanLibColor color)
{
    auto* area = new RedEyeArea;
    area->pPoints = new CPtrList;
    for (const CPoint& p : {CPoint(left, top), CPoint(right, top), CPoint(right, bottom), CPoint(left, bottom)})
        area->pPoints->AddTail(new CPoint(p));
    area->color = color;
    return area;
}

class RedEyePageTest : public WizardTest
{
protected:
    static void SetUpTestSuite()
    {
        WizardTest::SetUpTestSuite();
        UseHostImaging();
    }

    RedEyePageTest() { m_controller.m_ScanImageType = IMAGE_RGB24; }

    ~RedEyePageTest() override
    {
        Close();
        m_controller.FreeExperts();
        EXPECT_EQ(GetHostImagingCounters().images, 0);
    }

    // The current scan: skin with two red pupils, at its full size.
    CScanExpert* AddScan()
    {
        CScanExpert* record = m_controller.AddExpert();
        record->m_pSourceImage = CreateImageOfType(IMAGE_RGB24, kWidth, kHeight, 3937, 3937, nullptr, nullptr);
        Paint(*record->m_pSourceImage, 0, 0, kWidth, kHeight, kSkin);
        Paint(*record->m_pSourceImage, 10, 10, 20, 20, kRed);
        Paint(*record->m_pSourceImage, 50, 10, 60, 20, kRed);
        record->SetScanWidth(kWidth);
        record->SetScanHeight(kHeight);
        m_controller.m_ExpertCount = 1;
        m_controller.m_CurrentExpert = 0;
        return record;
    }

    // The sheet on the red-eye page, the correction chosen for colour scans and switched on or off.
    CRedEyeRemovalPage* OpenPage(int on)
    {
        Open();
        ImageTypeFeature* row = CScanSheet::GetCurrentFeatureRow();
        EXPECT_NE(row, nullptr);
        if (!row)
            return nullptr;
        row->effects[FX_REDEYE].chosen = 1;
        CScanSheet::SetEffectOnByIndex(PAGE_REDEYE, on);
        WalkTo(PAGE_REDEYE);
        return PageAt<CRedEyeRemovalPage>(PAGE_REDEYE);
    }

    // The pane's first view, where the areas are selected.
    CImageView* FirstView() const
    {
        CSplitFrame* pane = m_sheet ? m_sheet->LivePreviewFrame() : nullptr;
        return pane ? pane->GetFirstView() : nullptr;
    }

    BOOL Enabled(int id) const { return ::IsWindowEnabled(Control(PAGE_REDEYE, id)); }

};

TEST_F(RedEyePageTest, ThePickerSitsAtItsPlaceAndTheControlsFollowTheSwitch)
{
    AddScan();
    m_controller.m_RedEyeTolerance = 7;
    CRedEyeRemovalPage* page = OpenPage(1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_bReady, 1);
    EXPECT_EQ(SliderGetValue(page->m_hWnd, IDC_REDEYE_TOLERANCE), 7);
    Shot("redeye_page.bmp");
    RECT saved;
    ::GetWindowRect(m_sheet->m_hWnd, &saved);
    ::SetWindowPos(m_sheet->m_hWnd, nullptr, 0, 0, 1000, 760, SWP_NOMOVE | SWP_NOZORDER);
    PumpMessages();
    Shot("redeye_page_large.bmp");
    ::SetWindowPos(m_sheet->m_hWnd, nullptr, 0, 0, saved.right - saved.left, saved.bottom - saved.top,
                   SWP_NOMOVE | SWP_NOZORDER);
    PumpMessages();

    // The picker: a child of the page at the placeholder's corner, whose swatch the host has taken over.
    ASSERT_TRUE(page->m_pPicker && ::IsWindow(page->m_pPicker->m_hWnd));
    EXPECT_EQ(::GetParent(page->m_pPicker->m_hWnd), page->m_hWnd);
    EXPECT_EQ(::GetDlgCtrlID(page->m_pPicker->m_hWnd), IDD_COLOR_PICKER);
    RECT place;
    RECT picker;
    ::GetWindowRect(Control(PAGE_REDEYE, IDC_EFFECT_PICKER_PLACE), &place);
    ::GetWindowRect(page->m_pPicker->m_hWnd, &picker);
    EXPECT_EQ(picker.left, place.left);
    EXPECT_EQ(picker.top, place.top);
    HWND swatch = ::GetDlgItem(page->m_pPicker->m_hWnd, IDC_COLOR_PICKER);
    ASSERT_NE(swatch, nullptr);
    char className[32] = {};
    ::GetClassNameA(swatch, className, sizeof className);
    EXPECT_STREQ(className, "Button");
    EXPECT_NE(::GetPropA(swatch, "HalvoHostColorPicker"), nullptr);

    for (int on : {0, 1})
    {
        SCOPED_TRACE(on);
        ::SendMessageA(Control(PAGE_REDEYE, IDC_EFFECT_ON), BM_CLICK, 0, 0);
        PumpMessages();
        EXPECT_EQ(CScanSheet::IsEffectOnByIndex(PAGE_REDEYE), on);
        for (int id : {IDC_REDEYE_TOLERANCE, IDC_REDEYE_TOLERANCE_LABEL, IDC_REDEYE_PICKER_LABEL})
            EXPECT_EQ(Enabled(id), on) << id;
        EXPECT_EQ(::IsWindowEnabled(page->m_pPicker->m_hWnd), on);
        EXPECT_EQ(page->m_bPreviewPending, 1);
    }

    // The tolerance goes back to the controller when the page's values are taken.
    SliderSetValue(page->m_hWnd, IDC_REDEYE_TOLERANCE, 3);
    page->UpdateData(TRUE);
    EXPECT_EQ(m_controller.m_RedEyeTolerance, 3);
}

TEST_F(RedEyePageTest, WithoutAScanImageNoValueIsExchanged)
{
    m_controller.m_RedEyeTolerance = 4;
    CRedEyeRemovalPage* page = OpenPage(0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_bReady, 0);
    EXPECT_EQ(page->m_pPicker, nullptr);
    SliderSetValue(page->m_hWnd, IDC_REDEYE_TOLERANCE, 9);
    page->UpdateData(TRUE);
    EXPECT_EQ(m_controller.m_RedEyeTolerance, 4);
}

TEST_F(RedEyePageTest, NextWithTheEffectOnAndNothingMarkedAsksAndStays)
{
    struct Case
    {
        int on;
        bool scanned;
        bool marked;
        bool asks;
    } cases[] = {{1, true, false, true}, {1, true, true, false}, {0, true, false, false}, {1, false, false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "on " << c.on << " scanned " << c.scanned << " marked " << c.marked);
        CScanExpert* record = c.scanned ? AddScan() : nullptr;
        if (c.marked)
            record->AddRedEyeArea(RectArea(10, 10, 20, 20, MakeRgbColor(0, 0, 0)));
        ASSERT_NE(OpenPage(c.on), nullptr);
        const UINT_PTR timer = QuestionAnswer::Arm();
        Press(PSBTN_NEXT);
        ::KillTimer(nullptr, timer);
        EXPECT_EQ(QuestionAnswer::answered, c.asks ? 1 : 0);
        EXPECT_EQ(ActivePageIndex() == PAGE_REDEYE, c.asks);
        if (c.asks)
        {
            EXPECT_NE(QuestionAnswer::text.find("No red eye is marked"), std::string::npos) << QuestionAnswer::text;
        }
        Close();
        m_controller.FreeExperts();
    }
}

TEST_F(RedEyePageTest, TheSelectedAreaAndThePickerShareTheirColour)
{
    CScanExpert* record = AddScan();
    record->AddRedEyeArea(RectArea(10, 10, 20, 20, MakeRgbColor(0, 0, 0)));
    record->AddRedEyeArea(RectArea(50, 10, 60, 20, MakeRgbColor(10, 80, 200)));
    // With a prescan and the toolbars the sheet shows its preview pane beside the page.
    record->SetImage(CopyImage(record->m_pSourceImage.get()));
    m_controller.InitToolBars();
    m_controller.m_PrescanImage = 1;
    m_controller.m_UIState = 1;
    CRedEyeRemovalPage* page = OpenPage(1);
    ASSERT_NE(page, nullptr);
    CImageView* view = FirstView();
    ASSERT_NE(view, nullptr);
    Shot("redeye_pane.bmp");

    // The view selects the second area: the picker shows its colour, and new areas would take it.
    view->m_SelectedArea = 1;
    page->SendMessage(g_msgNewRedEyeArea, 0, 0);
    EXPECT_EQ(page->GetPickerColor().rgb.red, 10);
    EXPECT_EQ(page->GetPickerColor().rgb.blue, 200);

    // The picker's choice goes into the selected area only.
    page->m_pPicker->m_Color = MakeRgbColor(1, 2, 3);
    page->m_bPreviewPending = 0;
    page->SendMessage(g_msgColorPickerDone, 0, 0);
    EXPECT_EQ(record->GetRedEyeArea(1)->color.rgb.green, 2);
    EXPECT_EQ(record->GetRedEyeArea(0)->color.rgb.green, 0);
    EXPECT_EQ(page->m_bPreviewPending, 1);

    // A click on the swatch opens the host's colour dialog; the colour chosen there reaches the selected area.
    ColourDialogAnswer::answered = 0;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, ColourDialogAnswer::Tick);
    ::SendMessageA(::GetDlgItem(page->m_pPicker->m_hWnd, IDC_COLOR_PICKER), BM_CLICK, 0, 0);
    ::KillTimer(nullptr, timer);
    PumpMessages();
    EXPECT_EQ(ColourDialogAnswer::answered, 1);
    EXPECT_EQ(page->GetPickerColor().rgb.red, 12);
    EXPECT_EQ(record->GetRedEyeArea(1)->color.rgb.red, 12);
    EXPECT_EQ(record->GetRedEyeArea(1)->color.rgb.green, 34);
    EXPECT_EQ(record->GetRedEyeArea(1)->color.rgb.blue, 56);

    // Freeing the scan's images drops the view's selection with the areas.
    record->ClearImages();
    EXPECT_EQ(view->GetSelectedAreaIndex(), -1);
    EXPECT_EQ(record->GetRedEyeAreaCount(), 0);
}

TEST_F(RedEyePageTest, TheFinalEffectChangesTheMarkedAreasOnly)
{
    CScanExpert* record = AddScan();
    CRedEyeRemovalPage* page = OpenPage(1);
    ASSERT_NE(page, nullptr);
    _rimage* scan = record->m_pSourceImage.get();

    // Switched on with nothing marked (a setting that skipped the page): an unchanged copy, not a failure.
    ImagePtr unchanged(page->ApplyFinalEffect(scan));
    ASSERT_NE(unchanged, nullptr);
    EXPECT_NE(unchanged.get(), scan);
    ASSERT_EQ(unchanged->height * unchanged->rowBytes, scan->height * scan->rowBytes);
    EXPECT_EQ(memcmp(unchanged->bits, scan->bits, scan->height * scan->rowBytes), 0);

    // One area round the first pupil: it turns dark, the second pupil and the skin stay as they were.
    record->AddRedEyeArea(RectArea(8, 8, 22, 22, MakeRgbColor(0, 0, 0)));
    ImagePtr corrected(page->ApplyFinalEffect(scan));
    ASSERT_NE(corrected, nullptr);
    EXPECT_NE(corrected.get(), scan);
    int changedInside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
        {
            const bool inside = x >= 8 && x < 22 && y >= 8 && y < 22;
            if (PixelOf(*corrected, x, y) != PixelOf(*scan, x, y))
            {
                EXPECT_TRUE(inside) << x << "," << y;
                changedInside += inside;
            }
        }
    EXPECT_EQ(changedInside, 100); // the red pixels of the first pupil, not its skin border
    EXPECT_LT(GetRValue(PixelOf(*corrected, 15, 15)), 100);
    EXPECT_EQ(PixelOf(*corrected, 55, 15), kRed);

    // Switched off, the page gives nothing: the pipeline does not ask it then.
    CScanSheet::SetEffectOnByIndex(PAGE_REDEYE, 0);
    EXPECT_EQ(page->ApplyFinalEffect(scan), nullptr);
}
} // namespace
