// Scans through the controller against the virtual scanner: the preview of the whole area, the blank
// preview, the final scan of a frame, the scanner's own dialog, refused settings, Cancel on the status
// dialog, the progress it shows, and what each kind of new image does to the scan images.
#include "core/scanlib.h"
#include "engine/scanapp.h"
#include "hlvctl/flatlook.h"
#include "imaging/hostimaging.h"
#include "pages/expert.h"
#include "pages/status/statusdlg.h"
#include "resources/resource.h"
#include "scan_fixture.h"
#include "views/scnimg.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace acquiretest;
using enginetest::ExpectScene;
using enginetest::ScanRequest;
using qvxtest::TakeAssertionReports;

namespace
{
// A scanner that lists no resolutions: every resolution asked of it is refused.
constexpr char kNoResolutions[] = "[Fault]\nCall=DG_CONTROL/DAT_CAPABILITY/MSG_GET\nCap=ICAP_XRESOLUTION\n"
                                  "Condition=TWCC_BADCAP\n";

int AliveImages()
{
    return GetHostImagingCounters().images;
}

ImagePtr MakeImage(int type, int width = 40, int height = 30)
{
    return ImagePtr(ScanLib::CreateImage(type, width, height, 3937008, 3937008, IMAGE_CREATE_FILL, nullptr, 0));
}

ImagePtr MakePaletteImage(bool grey)
{
    PalettePtr palette(ScanLib::CreatePalette(grey ? 3 : 5, 256));
    ImagePtr image = CreateImageOfType(IMAGE_PALETTED, 40, 30, 3937008, 3937008, palette.get(), nullptr);
    return image;
}

// The preview of a letter-size bed 11.7 inches long: the scanner hands the frame back in its 1/65536
// inch steps, 0.000003 inch short, which is the frame asked for.
TEST_F(AcquireTest, PreviewScansTheWholeAreaAtAboutAThousandPixels)
{
    WriteScannerSettings("[Scanner]\nResolutionStep=1\n");
    CScanController& c = StartController(0);
    c.m_bStoredPreview = 1;
    ASSERT_TRUE(c.AcquirePreview());
    EXPECT_EQ(c.m_PreviewResolution.x, 85);
    EXPECT_EQ(c.m_PreviewResolution.y, 85);
    EXPECT_EQ(c.m_bScanDone, 1);
    EXPECT_EQ(c.m_bStoredPreview, 0);
    EXPECT_TRUE(TakeAllScansDone());
    EXPECT_EQ(c.m_pStatusDialog, nullptr);
    EXPECT_EQ(c.m_pScanManager->m_bSourceOpen, 0);
    EXPECT_EQ(m_Dialogs.Take(), std::vector<std::string>{"status: " + StringOf(IDS_SCAN_STATUS)});

    CScanExpert* record = Current();
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(record->m_pImage);
    ASSERT_TRUE(record->m_pScanImage);
    EXPECT_NE(record->m_pImage.get(), record->m_pScanImage.get());
    ExpectScene(*record->m_pImage, ScanRequest{4, 24, 85, {0, 0, 8.5, 11.7}}, 0, "preview");
    EXPECT_EQ(record->m_pScanImage->width, record->m_pImage->width);
    EXPECT_EQ(record->GetCropRect(), CRect(0, 0, record->m_pImage->width, record->m_pImage->height));
    EXPECT_EQ(c.m_ExpertCount, 1);
    EXPECT_EQ(c.m_ScanImageType, IMAGE_RGB24);
    EXPECT_EQ(c.m_ScanBitDepth, 24);
    EXPECT_EQ(AliveImages(), 2);

    // A second preview replaces the first in the same record.
    c.SetPreviewArea(4, 3);
    ASSERT_TRUE(c.AcquirePreview());
    EXPECT_EQ(c.m_PreviewResolution.x, 250);
    EXPECT_EQ(c.m_ExpertCount, 1);
    ExpectScene(*Current()->m_pImage, ScanRequest{4, 24, 250, {0, 0, 4, 3}}, 0, "second preview");
    EXPECT_EQ(AliveImages(), 2);
    m_Dialogs.Take();
}

TEST_F(AcquireTest, AFeederScannerIsToldAboutBeforeItsPreview)
{
    WriteScannerSettings("[Scanner]\nFeederPages=1\n");
    CScanController& c = StartController(0, 1);
    c.SetPreviewArea(4, 3);
    ASSERT_TRUE(c.AcquirePreview());
    const std::vector<std::string> lines = m_Dialogs.Take();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "question: " + Flat(StringOf(IDS_MULTIPLE_IMAGES)));
    ASSERT_NE(Current(), nullptr);
    EXPECT_TRUE(Current()->m_pImage);
}

TEST_F(AcquireTest, RefusedSettingsAreToldAndScanNothing)
{
    WriteScannerSettings(kNoResolutions);
    CScanController& c = StartController(0);
    EXPECT_FALSE(c.AcquirePreview());
    EXPECT_EQ(m_Dialogs.Take(), std::vector<std::string>{"question: " + Flat(StringOf(IDS_SCAN_SETTINGS_REFUSED))});
    EXPECT_EQ(c.m_bScanDone, 0);
    EXPECT_FALSE(TakeAllScansDone());
    EXPECT_EQ(c.m_pScanManager->m_bSourceOpen, 0);

    // The final scan tells it in a message box.
    c.m_ScanMode = SCANMODE_FINAL;
    const BedFrame frame{1, 1, 2, 2};
    EXPECT_FALSE(c.AcquireFinal(&frame));
    std::vector<qvxtest::SeenBox> boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, StringOf(IDS_WIZARD_CAPTION));
    EXPECT_EQ(boxes[0].text, StringOf(IDS_SCAN_SETTINGS_REFUSED));
    EXPECT_EQ(c.m_bScanDone, 0);
    EXPECT_EQ(c.m_pScanManager->m_bSourceOpen, 0);
    EXPECT_EQ(AliveImages(), 0);
}

// A black-and-white output is scanned as 8-bit grey; the frame given is used when no crop is chosen,
// and a second scan gets a record of its own.
TEST_F(AcquireTest, FinalScansAddAScanImageEach)
{
    CScanController& c = StartController(0);
    c.m_ScanMode = SCANMODE_FINAL;
    c.SetOutputColor(OUTPUT_BLACKWHITE);
    c.m_ScanProcess = SCANPROCESS_FAX;
    const BedFrame frame{1, 2, 3, 3.5};
    ASSERT_TRUE(c.AcquireFinal(&frame));
    EXPECT_TRUE(TakeAllScansDone());
    EXPECT_EQ(c.m_bScanDone, 1);
    EXPECT_EQ(c.m_pStatusDialog, nullptr);
    const int dpi = c.m_HorizontalResolution;
    ASSERT_GT(dpi, 0);
    CScanExpert* first = Current();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->m_pSourceImage);
    ExpectScene(*first->m_pSourceImage, ScanRequest{3, 8, static_cast<double>(dpi), {1, 2, 3, 3.5}}, 0, "final");
    ASSERT_TRUE(first->m_pScanImage);
    EXPECT_EQ(c.m_ScanImageType, IMAGE_GREY8);
    EXPECT_EQ(c.m_ScanBitDepth, 8);
    EXPECT_EQ(c.m_ExpertCount, 1);

    ASSERT_TRUE(c.AcquireFinal(&frame));
    EXPECT_EQ(c.m_ExpertCount, 2);
    ASSERT_NE(c.GetExpert(1), nullptr);
    EXPECT_TRUE(c.GetExpert(1)->m_pSourceImage);
    EXPECT_EQ(Current(), first);
    m_Dialogs.Take();
}

// After a preview the frame is the crop chosen on it, in bed inches.
TEST_F(AcquireTest, FinalScanTakesTheCropOfThePreview)
{
    CScanController& c = StartController(0);
    c.SetPreviewArea(4, 3); // 250 dpi: one inch is 250 preview pixels
    ASSERT_TRUE(c.AcquirePreview());
    Current()->SetCropRect(250, 250, 500, 375); // one inch from the top left, 1 by 0.5 inches
    c.m_ScanMode = SCANMODE_FINAL;
    c.SetOutputColor(OUTPUT_RGB24);
    c.m_ScanProcess = SCANPROCESS_DRAFT;
    ASSERT_TRUE(c.AcquireFinal(nullptr));
    const int dpi = c.m_HorizontalResolution;
    ASSERT_TRUE(Current()->m_pSourceImage);
    ExpectScene(*Current()->m_pSourceImage, ScanRequest{4, 24, static_cast<double>(dpi), {1, 1, 2, 1.5}}, 0, "cropped");
    EXPECT_EQ(c.m_ExpertCount, 1);
    m_Dialogs.Take();
}

TEST_F(AcquireTest, CancelOnTheStatusDialogEndsTheScanAndARescanStartsAfresh)
{
    CScanController& c = StartController(0);
    WriteScannerSettings("[Habits]\nStripRows=4\n");
    c.m_ScanMode = SCANMODE_FINAL;
    c.m_ScanProcess = SCANPROCESS_DRAFT;
    const BedFrame frame{0, 0, 8, 11};
    CancelOnceTheScanRuns();
    EXPECT_FALSE(c.AcquireFinal(&frame));
    StopUser();
    EXPECT_EQ(c.m_bCancel, 1);
    EXPECT_EQ(c.m_pScannedImage->m_bCancel, 1);
    EXPECT_EQ(c.m_bScanDone, 0);
    EXPECT_FALSE(TakeAllScansDone());
    EXPECT_EQ(c.m_pStatusDialog, nullptr);
    EXPECT_EQ(c.m_ExpertCount, 0);
    EXPECT_EQ(AliveImages(), 0);
    m_Dialogs.Take();

    // The rescan asks for the next page, opens its status dialog (which clears the cancel) and says
    // whether it got an image.
    c.m_ScanFrame = BedFrame{1, 1, 2, 2};
    ASSERT_TRUE(c.RescanFrame());
    EXPECT_EQ(c.m_bCancel, 0);
    EXPECT_EQ(c.m_ExpertCount, 1);
    EXPECT_TRUE(Current()->m_pSourceImage);
    EXPECT_TRUE(TakeAllScansDone());
    std::vector<std::string> lines = m_Dialogs.Take();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "question: " + Flat(StringOf(IDS_RESCAN_FRAME)));
    EXPECT_EQ(lines[1], "status: " + StringOf(IDS_SCAN_STATUS));

    // A transfer that fails is a failed rescan.
    WriteScannerSettings("[Fault]\nCall=DG_IMAGE/DAT_IMAGEMEMXFER/MSG_GET\nCondition=TWCC_LOWMEMORY\n");
    EXPECT_FALSE(c.RescanFrame());
    EXPECT_EQ(c.m_ExpertCount, 0);
    EXPECT_EQ(c.m_pStatusDialog, nullptr);
    TakeMessageBoxes(); // the engine tells of the failed transfer
    TakeAssertionReports();
    m_Dialogs.Take();
}

// The property bar's progress control takes the scan's progress in place of the status dialog; a
// finished 100 shows as an empty bar.
TEST_F(AcquireTest, ProgressGoesToThePropertyBarWhenItIsThere)
{
    CScanController& c = StartController(0);
    WriteScannerSettings("[Habits]\nStripRows=50\n");
    ProgressBar bar;
    c.m_pProgressCtrl = bar.Window();
    c.SetPreviewArea(4, 3);
    ASSERT_TRUE(c.AcquirePreview());
    c.m_pProgressCtrl = nullptr;
    ASSERT_GE(bar.positions.size(), 3u);
    EXPECT_TRUE(std::all_of(bar.positions.begin(), bar.positions.end(), [](int p) { return p >= 0 && p < 100; }));
    EXPECT_TRUE(std::any_of(bar.positions.begin(), bar.positions.end(), [](int p) { return p > 0; }));
    EXPECT_EQ(bar.positions.back(), 0);
    m_Dialogs.Take();
}

TEST_F(AcquireTest, BlankPreviewIsWhiteInTheScannersImageType)
{
    CScanController& c = StartController(0);
    WriteScannerSettings("[Scanner]\nPixelType=1\n"); // the scanner is set to grey
    c.SetPreviewArea(2, 1);
    ASSERT_TRUE(c.MakeBlankPreview());
    EXPECT_TRUE(TakeAllScansDone());
    CScanExpert* record = Current();
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(record->m_pImage);
    const _rimage& image = *record->m_pImage;
    EXPECT_EQ(image.type, IMAGE_GREY8);
    EXPECT_EQ(image.width, 1000);
    EXPECT_EQ(image.height, 500);
    EXPECT_EQ(image.xRes, 19685039); // 500 dpi
    EXPECT_EQ(image.bits[0], 255);
    EXPECT_EQ(image.bits[(image.height - 1) * image.rowBytes + image.width - 1], 255);
    EXPECT_EQ(c.m_ScanImageType, IMAGE_GREY8);
    EXPECT_EQ(c.m_pScanManager->m_bSourceOpen, 0);
}

// Through the scanner's own dialog: an earlier Cancel does not stop it, the dialog is drawn without the
// flat look, and the flat look is back afterwards, also when the scan fails.
TEST_F(AcquireTest, ScannerDialogScansAfterAnEarlierCancel)
{
    CScanController& c = StartController(1);
    WriteScannerSettings("[Scanner]\nResolution=75\n");
    DoFlatLook(1, 0);
    c.SetCancel(1);
    c.m_WizardMode = 1;
    ScanInTheScannerDialog(true);
    ASSERT_TRUE(c.AcquireWithSourceUI());
    StopUser();
    EXPECT_EQ(c.m_ScanMode, SCANMODE_FINAL);
    EXPECT_EQ(c.m_bScanDone, 1);
    EXPECT_TRUE(TakeAllScansDone());
    EXPECT_GE(c.m_ExpertCount, 1);
    ASSERT_NE(Current(), nullptr);
    EXPECT_TRUE(Current()->m_pSourceImage);
    EXPECT_EQ(s_FlatLookDuringDialog, 0);
    EXPECT_TRUE(IsFlatLookEnabled());
    EXPECT_EQ(c.m_pStatusDialog, nullptr);
    EXPECT_TRUE(m_Dialogs.Take().empty()) << "no status dialog of ours beside the scanner's";

    // Quick mode, and the scanner fails to show its dialog: the old images are gone all the same.
    c.m_WizardMode = 0;
    WriteScannerSettings("[Fault]\nCall=DG_CONTROL/DAT_USERINTERFACE/MSG_ENABLEDS\nCondition=TWCC_BUMMER\n");
    EXPECT_FALSE(c.AcquireWithSourceUI());
    EXPECT_EQ(c.m_ScanMode, SCANMODE_QUICK_UI);
    EXPECT_EQ(c.m_ExpertCount, 0);
    EXPECT_EQ(c.m_bScanDone, 0);
    EXPECT_TRUE(IsFlatLookEnabled());
    DoFlatLook(0, 0);
    TakeMessageBoxes(); // the engine tells of the failed source
    TakeAssertionReports();
}

// ---- New images, by scan mode ----

// A 48-bit scan becomes 24-bit colour and its original is freed; an image of an unknown mode is
// dropped and freed; the status dialog closes whatever happens.
TEST_F(AcquireTest, NewImagesByScanMode)
{
    CScanController& c = StartController(0);
    c.m_ScanMode = SCANMODE_PREVIEW;
    c.OpenStatusDialog("");
    ASSERT_TRUE(c.OnNewScannedImage(MakeImage(IMAGE_RGB48)));
    EXPECT_EQ(c.m_pStatusDialog, nullptr);
    EXPECT_EQ(Current()->m_pImage->type, IMAGE_RGB24);
    EXPECT_EQ(Current()->m_pScanImage->type, IMAGE_RGB24);
    EXPECT_EQ(c.m_ScanImageType, IMAGE_RGB24);
    EXPECT_EQ(c.m_ScanBitDepth, 24);
    EXPECT_EQ(AliveImages(), 2);

    c.m_ScanMode = 7;
    c.OpenStatusDialog("");
    EXPECT_TRUE(c.OnNewScannedImage(MakeImage(IMAGE_GREY8)));
    EXPECT_EQ(c.m_pStatusDialog, nullptr);
    EXPECT_EQ(AliveImages(), 2);
    EXPECT_EQ(c.m_ScanImageType, IMAGE_RGB24);

    EXPECT_FALSE(c.OnNewScannedImage(nullptr));
    EXPECT_EQ(TakeAssertionReports().size(), 2u);

    // The initial mode means nobody asked for a scan: reported, and the stored image is updated.
    c.m_ScanMode = SCANMODE_UPDATE;
    ASSERT_TRUE(c.OnNewScannedImage(MakeImage(IMAGE_GREY8, 64, 48)));
    EXPECT_EQ(TakeAssertionReports().size(), 1u);
    EXPECT_EQ(Current()->m_pScanImage->width, 64);
    EXPECT_EQ(*Current()->GetScanWidth(), 64);
    EXPECT_EQ(c.m_ScanImageType, IMAGE_GREY8);
    EXPECT_EQ(AliveImages(), 2);
    c.m_UIState = 1;
    EXPECT_FALSE(c.OnNewScannedImage(MakeImage(IMAGE_GREY8)));
    EXPECT_EQ(TakeAssertionReports().size(), 1u);
    EXPECT_EQ(AliveImages(), 2);
    c.m_UIState = 0;
    m_Dialogs.Take();
}

// A palette scan counts as grey when its palette is all grey, and leaves the type scanned before
// otherwise.
TEST_F(AcquireTest, PaletteScansAreGreyOnlyWithAGreyPalette)
{
    CScanController& c = StartController(0);
    c.m_ScanMode = SCANMODE_FINAL;
    c.m_ScanImageType = IMAGE_RGB24;
    ASSERT_TRUE(c.OnNewScannedImage(MakePaletteImage(false)));
    EXPECT_EQ(c.m_ScanImageType, IMAGE_RGB24);
    EXPECT_EQ(c.m_ScanBitDepth, 8);
    ASSERT_TRUE(c.OnNewScannedImage(MakePaletteImage(true)));
    EXPECT_EQ(c.m_ScanImageType, IMAGE_GREY8);
    EXPECT_EQ(c.m_ExpertCount, 2);
}

// ---- The status dialog and the progress it shows ----

TEST_F(AcquireTest, StatusDialogShowsProgressAndTakesCancel)
{
    CScanController& c = StartController(0);
    CScannedImageObject& sink = *c.m_pScannedImage;
    c.SetCancel(1); // left over from an earlier operation: a new dialog clears it
    CStatusDialog* status = c.OpenStatusDialog("Saving the scan.");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(c.OpenStatusDialog("another"), status);
    EXPECT_EQ(c.m_bCancel, 0);
    EXPECT_EQ(sink.m_bCancel, 0);
    EXPECT_TRUE(IsWindowVisible(status->GetSafeHwnd()));
    const std::string unit = StringOf(IDS_STATUS_COUNT);
    EXPECT_EQ(std::string(status->m_Status), "0 " + unit);
    EXPECT_EQ(std::string(status->m_Detail), "Saving the scan.");

    struct
    {
        int done, total;
        const char* shown;
    } steps[] = {{50, 200, "25 "}, {0, 0, "0 "}, {7, 7, "0 "}, {30000000, 60000000, "50 "}};
    for (const auto& step : steps)
    {
        EXPECT_TRUE(OnHostProgress(step.done, step.total, nullptr));
        EXPECT_EQ(std::string(status->m_Status), step.shown + unit) << step.done << " of " << step.total;
    }
    EXPECT_EQ(std::string(status->m_Detail), "Saving the scan.");

    // Enter does not hide it; Cancel raises the flags and the host's progress then says so.
    status->SendMessage(WM_COMMAND, IDOK);
    EXPECT_TRUE(IsWindowVisible(status->GetSafeHwnd()));
    EXPECT_FALSE(c.IsCancelled());
    status->SendMessage(WM_COMMAND, IDCANCEL);
    char shown[256] = "";
    status->GetDlgItemText(IDC_STATUS_TEXT, shown, sizeof shown);
    EXPECT_EQ(std::string(shown), StringOf(IDS_STATUS_CANCELLING));
    EXPECT_FALSE(IsWindowVisible(status->GetDlgItem(IDCANCEL)->GetSafeHwnd()));
    EXPECT_TRUE(c.IsCancelled());
    EXPECT_EQ(c.m_bCancel, 1);
    EXPECT_EQ(sink.m_bCancel, 1);
    OnHostProgress(1, 2, nullptr);
    EXPECT_EQ(std::string(status->m_Detail), StringOf(IDS_HOST_CANCELLED));

    status->EnableWindow(FALSE);
    EXPECT_TRUE(c.IsStatusOpen());
    EXPECT_TRUE(status->IsWindowEnabled());
    c.CloseStatusDialog();
    EXPECT_EQ(c.m_pStatusDialog, nullptr);
    EXPECT_FALSE(c.IsStatusOpen());
    EXPECT_FALSE(c.IsCancelled());
    // Without a dialog progress goes nowhere and does no harm.
    c.SetProgress(40, "text");
    c.SetCancel(0);
    m_Dialogs.Take();
}

} // namespace
