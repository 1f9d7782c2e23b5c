// The correction pages in the real sheet with the before-and-after pane beside them: values between
// sliders and controller, the automatic box and the switch, the pane's two views (the right one changed as
// the page says, both at one zoom), the final correction, and a walk back and forth that ends as a straight
// walk with the same values does.
#include "core/scanlib.h"
#include "foundation/controls/slider.h"
#include "imaging/hostimaging.h"
#include "pages/corrections/correctionpages.h"
#include "pages/expert.h"
#include "qvxscan/imagetypes.h"
#include "resource.h"
#include "views/imgview.h"
#include "views/splitfrm.h"
#include "wizardfixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
constexpr int kWidth = 240;
constexpr int kHeight = 180;
constexpr int kDotsPerKilometre = 11811024; // 300 dpi

// A grey test card: a ramp across, with dark specks on a light band, so that every correction changes it.
ImagePtr TestCard()
{
    ImagePtr image(
        ScanLib::CreateImage(IMAGE_GREY8, kWidth, kHeight, kDotsPerKilometre, kDotsPerKilometre, 0, nullptr, 0));
    if (!image)
        return nullptr;
    for (int y = 0; y < kHeight; ++y)
    {
        BYTE* row = image->bits + y * image->rowBytes;
        for (int x = 0; x < kWidth; ++x)
        {
            BYTE value = static_cast<BYTE>(40 + x * 180 / kWidth);
            if (y > 60 && y < 120)
                value = ((x * 7 + y * 3) % 23 == 0) ? 10 : 215;
            row[x] = value;
        }
    }
    return image;
}

bool SamePixels(const _rimage* a, const _rimage* b)
{
    if (!a || !b || a->width != b->width || a->height != b->height || a->type != b->type)
        return false;
    for (int y = 0; y < a->height; ++y)
        if (std::memcmp(a->bits + y * a->rowBytes, b->bits + y * b->rowBytes, a->width) != 0)
            return false;
    return true;
}

constexpr int kCorrectionPages[] = {PAGE_BRIGHT, PAGE_BKGND, PAGE_MOIRE, PAGE_DUST, PAGE_NOISE};

class CorrectionPagesTest : public WizardTest
{
protected:
    static void SetUpTestSuite()
    {
        WizardTest::SetUpTestSuite();
        UseHostImaging();
    }

    CorrectionPagesTest()
    {
        // Images from the scanner's own dialog: welcome, type, destination and resolution lead to the
        // corrections.
        m_controller.m_UIState = 1;
        m_controller.m_ScanImageType = IMAGE_GREY8;
        m_controller.InitToolBars();
        CScanExpert* record = m_controller.AddExpert();
        record->m_pSourceImage = TestCard();
        record->SetImage(TestCard());
        m_controller.m_ExpertCount = 1;
        m_controller.m_CurrentExpert = 0;
        m_controller.m_PrescanImage = 1;
        m_baseImages = GetHostImagingCounters().images;
    }

    ~CorrectionPagesTest() override
    {
        Close();
        m_controller.FreeExperts();
    }

    // Opens the wizard with the five corrections on the path (red eye is for colour only) and walks to the
    // first of them, with the working image made as the resolution page makes it.
    void OpenAt(int pageIndex, int imageType = -1)
    {
        Open();
        WalkTo(PAGE_RESAMPLE);
        // The image type page has chosen the type: the test's own comes after it.
        if (imageType >= 0)
            m_controller.m_ImageType = imageType;
        ImageTypeFeature* row = CScanSheet::GetCurrentFeatureRow();
        ASSERT_TRUE(row);
        for (int page : kCorrectionPages)
        {
            row->effects[CScanSheet::GetEffectIdOfPage(page)].chosen = 1;
            row->effects[CScanSheet::GetEffectIdOfPage(page)].on = 1;
        }
        ASSERT_TRUE(m_controller.RebuildCurrentImage());
        WalkTo(pageIndex);
        PumpMessages();
    }

    CCorrectionPage* Page(int index) const { return PageAt<CCorrectionPage>(index); }
    CSplitFrame* Pane() const { return m_sheet->LivePreviewFrame(); }

    void Click(int pageIndex, int id)
    {
        ::SendMessageA(Control(pageIndex, id), BM_CLICK, 0, 0);
        PumpMessages();
    }
    // Moves a slider as the user does: the page hears of it as a command.
    void Slide(int pageIndex, int id, int value)
    {
        SliderSetValue(Page(pageIndex)->m_hWnd, id, value);
        ::SendMessageA(Page(pageIndex)->m_hWnd, WM_COMMAND, MAKEWPARAM(id, 0),
                       reinterpret_cast<LPARAM>(Control(pageIndex, id)));
        PumpMessages();
    }
    // The pane's "effect on" command, as its toolbar button sends it.
    void ShowEffect()
    {
        Pane()->SendMessageA(WM_COMMAND, MAKEWPARAM(ID_TB_EFFECT_ON, 0), 0);
        PumpMessages();
    }

    // What the corrections make of the scan image with the values stored now.
    ImagePtr Deliver()
    {
        // The moire correction resamples to the destination's resolution, which this run has not got.
        CScanSheet::SetEffectOnByIndex(PAGE_MOIRE, 0);
        CScanExpert* record = m_controller.GetCurrentExpert();
        return m_controller.ApplyEffectPages(CopyImage(record->m_pSourceImage.get()));
    }

    int m_baseImages = 0;
};

TEST_F(CorrectionPagesTest, EachPageShowsThePaneBesideItWithItsEffectInTheRightView)
{
    OpenAt(PAGE_BRIGHT);
    struct Case
    {
        int page;
        int slider; // moved to value so that the effect is plain
        int value;
    } cases[] = {
        {PAGE_BRIGHT, IDC_BCI_BRIGHTNESS, 60}, {PAGE_BKGND, IDC_BKGND_LEVEL, 90},  {PAGE_MOIRE, IDC_MOIRE_LEVEL, 10},
        {PAGE_DUST, IDC_DUST_LEVEL, 200},      {PAGE_NOISE, IDC_NOISE_LEVEL, 100},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.page);
        WalkTo(c.page);
        ASSERT_TRUE(m_sheet->m_bPaneShown);
        ASSERT_TRUE(Pane());
        CImageView* first = Pane()->GetFirstView();
        CImageView* second = Pane()->GetSecondView();
        ASSERT_TRUE(first && second);
        // The page keeps to the left third, the pane takes the rest.
        CRect pageRect;
        CRect paneRect;
        Page(c.page)->GetWindowRect(&pageRect);
        Pane()->GetWindowRect(&paneRect);
        // The pane lies over the page's right margin at most.
        EXPECT_LE(pageRect.right, paneRect.left + 4);
        EXPECT_EQ(::IsDlgButtonChecked(Page(c.page)->m_hWnd, IDC_EFFECT_ON), BST_CHECKED);

        Slide(c.page, c.slider, c.value);
        EXPECT_TRUE(Page(c.page)->m_bPreviewPending);
        ShowEffect();
        ASSERT_TRUE(first->m_pDisplayImage && second->m_pDisplayImage);
        EXPECT_FALSE(SamePixels(first->m_pDisplayImage.get(), second->m_pDisplayImage.get()))
            << "the right view shows no correction";
        Shot((std::string("corrections-") + std::to_string(c.page) + ".bmp").c_str());
    }
    // Enlarged, the pane follows the sheet's right edge and the page keeps its third.
    CRect sheetRect;
    m_sheet->GetWindowRect(&sheetRect);
    m_sheet->SetWindowPos(nullptr, 0, 0, sheetRect.Width() + 300, sheetRect.Height() + 200, SWP_NOMOVE | SWP_NOZORDER);
    PumpMessages();
    CRect client;
    CRect paneRect;
    m_sheet->GetClientRect(&client);
    m_sheet->ClientToScreen(&client);
    Pane()->GetWindowRect(&paneRect);
    EXPECT_GE(paneRect.right, client.right - 2);
    EXPECT_GT(paneRect.Width(), sheetRect.Width() / 2 + 300);
    Shot("corrections-enlarged.bmp");
}

TEST_F(CorrectionPagesTest, BothViewsZoomAndPanInStep)
{
    OpenAt(PAGE_DUST);
    CImageView* first = Pane()->GetFirstView();
    CImageView* second = Pane()->GetSecondView();
    ASSERT_TRUE(first && second);
    ShowEffect();
    ZoomState zoom = *first->GetZoomState();
    zoom.scale /= 2;
    zoom.centerX = kWidth / 3;
    zoom.centerY = kHeight / 3;
    zoom.rerender = 1;
    first->SetZoomState(&zoom);
    first->Refresh(FALSE);
    PumpMessages();
    const ZoomState* a = first->GetZoomState();
    const ZoomState* b = second->GetZoomState();
    EXPECT_DOUBLE_EQ(a->scale, b->scale);
    EXPECT_EQ(a->centerX, b->centerX);
    EXPECT_EQ(a->centerY, b->centerY);
}

TEST_F(CorrectionPagesTest, SharpnessIsShownAtAFifthAndStoredBackUnchanged)
{
    m_controller.m_Sharpness = 250;
    OpenAt(PAGE_BRIGHT);
    EXPECT_EQ(SliderGetValue(Page(PAGE_BRIGHT)->m_hWnd, IDC_BCI_SHARPNESS), 50);
    Next();
    EXPECT_EQ(m_controller.m_Sharpness, 250);
    Press(PSBTN_BACK);
    ASSERT_EQ(ActivePageIndex(), PAGE_BRIGHT);
    EXPECT_EQ(SliderGetValue(Page(PAGE_BRIGHT)->m_hWnd, IDC_BCI_SHARPNESS), 50);
    Slide(PAGE_BRIGHT, IDC_BCI_SHARPNESS, 31);
    Next();
    EXPECT_EQ(m_controller.m_Sharpness, 155);
}

TEST_F(CorrectionPagesTest, AutomaticGreysTheSlidersAndResetsAsEachPageSays)
{
    m_controller.m_DustLevel = 40;
    m_controller.m_DustRadius = 9;
    OpenAt(PAGE_DUST);
    HWND level = Control(PAGE_DUST, IDC_DUST_LEVEL);
    EXPECT_TRUE(::IsWindowEnabled(level));
    Click(PAGE_DUST, IDC_DUST_AUTO);
    EXPECT_FALSE(::IsWindowEnabled(level));
    EXPECT_FALSE(::IsWindowEnabled(Control(PAGE_DUST, IDC_DUST_RADIUS_LABEL)));
    EXPECT_EQ(m_controller.m_DustLevel, 127);
    EXPECT_EQ(m_controller.m_DustRadius, 1);
    EXPECT_EQ(m_controller.m_DustAuto, 1);
    EXPECT_EQ(SliderGetValue(Page(PAGE_DUST)->m_hWnd, IDC_DUST_LEVEL), 127);
    // Off keeps the sliders where automatic put them.
    Click(PAGE_DUST, IDC_DUST_AUTO);
    EXPECT_TRUE(::IsWindowEnabled(level));
    EXPECT_EQ(SliderGetValue(Page(PAGE_DUST)->m_hWnd, IDC_DUST_LEVEL), 127);
    EXPECT_EQ(SliderGetValue(Page(PAGE_DUST)->m_hWnd, IDC_DUST_RADIUS), 1);

    // The moire page's automatic level is 6; off takes the slider's.
    WalkTo(PAGE_NOISE);
    Press(PSBTN_BACK);
    Press(PSBTN_BACK);
    ASSERT_EQ(ActivePageIndex(), PAGE_MOIRE);
    Slide(PAGE_MOIRE, IDC_MOIRE_LEVEL, 3);
    Click(PAGE_MOIRE, IDC_MOIRE_AUTO);
    EXPECT_EQ(m_controller.m_MoireLevel, 6);
    Click(PAGE_MOIRE, IDC_MOIRE_AUTO);
    EXPECT_EQ(m_controller.m_MoireAuto, 0);
    EXPECT_EQ(m_controller.m_MoireLevel, 6);
}

TEST_F(CorrectionPagesTest, TheSwitchGreysThePageAndTheDeliveryLeavesTheImageAlone)
{
    OpenAt(PAGE_BRIGHT);
    Slide(PAGE_BRIGHT, IDC_BCI_BRIGHTNESS, 70);
    Click(PAGE_BRIGHT, IDC_EFFECT_ON);
    EXPECT_FALSE(m_sheet->IsEffectOn(Page(PAGE_BRIGHT)));
    EXPECT_FALSE(::IsWindowEnabled(Control(PAGE_BRIGHT, IDC_BCI_AUTO)));
    EXPECT_FALSE(::IsWindowEnabled(Control(PAGE_BRIGHT, IDC_BCI_BRIGHTNESS)));
    // Switched off, the final correction gives nothing and makes no effect object.
    CScanExpert* record = m_controller.GetCurrentExpert();
    CBrightPage* page = PageAt<CBrightPage>(PAGE_BRIGHT);
    EXPECT_EQ(page->ApplyFinalEffect(record->m_pSourceImage.get()), nullptr);
    EXPECT_EQ(page->GetEffect(), nullptr);
    // With every correction off, the delivered image is the scan as it was.
    for (int index : kCorrectionPages)
        CScanSheet::SetEffectOnByIndex(index, 0);
    ImagePtr delivered = Deliver();
    EXPECT_TRUE(SamePixels(delivered.get(), record->m_pSourceImage.get()));
    // Switched on again the delivery has the brightness.
    CScanSheet::SetEffectOnByIndex(PAGE_BRIGHT, 1);
    delivered = Deliver();
    EXPECT_FALSE(SamePixels(delivered.get(), record->m_pSourceImage.get()));
}

TEST_F(CorrectionPagesTest, ImageTypeWithoutMethodUsesTheTextMethod)
{
    m_controller.m_OcrMode = 1;
    OpenAt(PAGE_BKGND, 0);
    EXPECT_EQ(::IsDlgButtonChecked(Page(PAGE_BKGND)->m_hWnd, IDC_BKGND_METHOD_TEXT), BST_CHECKED);
    EXPECT_EQ(::IsDlgButtonChecked(Page(PAGE_BKGND)->m_hWnd, IDC_BKGND_METHOD_PICTURE), BST_UNCHECKED);
    Next();
    EXPECT_EQ(m_controller.m_OcrMode, 0);
    Press(PSBTN_BACK);
    Click(PAGE_BKGND, IDC_BKGND_METHOD_PICTURE);
    Next();
    EXPECT_EQ(m_controller.m_OcrMode, 1);
}

TEST_F(CorrectionPagesTest, BackAndForthDeliversWhatAStraightWalkDeliversAndLeavesNoImage)
{
    // A straight walk with the final values.
    m_controller.m_Brightness = 30;
    m_controller.m_DustLevel = 180;
    m_controller.m_NoiseLevel = 60;
    OpenAt(PAGE_BRIGHT);
    WalkTo(PAGE_NOISE);
    Next();
    ImagePtr straight = Deliver();
    ASSERT_TRUE(straight);
    Close();

    // The same values reached by going back and forth, with other values in between.
    m_controller.m_Brightness = -50;
    m_controller.m_DustLevel = 20;
    m_controller.m_NoiseLevel = 10;
    OpenAt(PAGE_BRIGHT);
    ShowEffect();
    Slide(PAGE_BRIGHT, IDC_BCI_BRIGHTNESS, 80);
    WalkTo(PAGE_DUST);
    ShowEffect();
    Slide(PAGE_DUST, IDC_DUST_LEVEL, 90);
    WalkTo(PAGE_NOISE);
    Press(PSBTN_BACK);
    Slide(PAGE_DUST, IDC_DUST_LEVEL, 180);
    Press(PSBTN_BACK);
    Press(PSBTN_BACK);
    Press(PSBTN_BACK);
    ASSERT_EQ(ActivePageIndex(), PAGE_BRIGHT);
    Slide(PAGE_BRIGHT, IDC_BCI_BRIGHTNESS, 30);
    ShowEffect();
    WalkTo(PAGE_NOISE);
    Slide(PAGE_NOISE, IDC_NOISE_LEVEL, 60);
    Next();
    // Back from the final page to the corrections and on again changes nothing.
    WalkTo(PAGE_SCANPROGRESS);
    while (ActivePageIndex() != PAGE_NOISE && ActivePageIndex() != PAGE_WELCOME)
        Press(PSBTN_BACK);
    EXPECT_EQ(ActivePageIndex(), PAGE_NOISE);
    EXPECT_TRUE(m_sheet->m_bPaneShown);
    Next();
    ImagePtr walked = Deliver();
    EXPECT_TRUE(SamePixels(walked.get(), straight.get()));
    straight.reset();
    walked.reset();
    Close();
    // Every image still alive is one that the scan record holds.
    CScanExpert* record = m_controller.GetCurrentExpert();
    int held = 0;
    for (const ImagePtr* slot :
         {&record->m_pScanImage, &record->m_pSourceImage, &record->m_pWorking, &record->m_pWorkingNext,
          &record->m_pBeforePass0, &record->m_pBeforePass1, &record->m_pSpareImage, &record->m_pPreviewSource,
          &record->m_pPreview, &record->m_pDerivedA, &record->m_pDerivedB, &record->m_pDerivedC, &record->m_pImage})
        held += *slot ? 1 : 0;
    for (const ImagePtr& cached : record->m_pEffectImages)
        held += cached ? 1 : 0;
    EXPECT_EQ(GetHostImagingCounters().images, held);
}
} // namespace
