// The controller's scan images: a scanned image becomes a record with a preview within the memory budget,
// thumbnails and output sizes follow the image, and nothing the host made outlives the records.
#include "core/qvxscan.h"
#include "pages/expert.h"
#include "support/hostimaging_test.h"

#include <gtest/gtest.h>

using namespace qvxtest;

namespace
{
// Images are handed to the controller as ImagePtr, which gives up ownership, and come back as
// CScanExpert records holding the source and a smaller scan image. The tests compare sizes and
// addresses rather than pixels: an equal address shows that an image was adopted, a different one
// that it was copied. The records sit as raw pointers in the controller's m_pExperts list, so the
// fixture deletes them itself before the base class tears down.
constexpr int DPKM_300 = 11811024;

class ControllerImages : public HostImagingTest
{
protected:
    void SetUp() override
    {
        HostImagingTest::SetUp();
        // The controller asks for its interface; these runs have none.
        m_controller = std::make_unique<CScanController>(nullptr);
        // Discards the reports made while constructing a controller without an interface, so that
        // the tests count only their own.
        TakeAssertionReports();
    }
    void TearDown() override
    {
        if (CPtrList* list = m_controller->m_pExperts)
        {
            // GetNext moves the position on before the record is deleted. The list holds plain
            // pointers, so RemoveAll would drop the entries without freeing the records.
            for (POSITION position = list->GetHeadPosition(); position;)
                delete static_cast<CScanExpert*>(list->GetNext(position));
            list->RemoveAll();
        }
        delete m_controller->m_pExperts;
        // The controller lives until the fixture is destroyed, so it must not keep a pointer to
        // the deleted list.
        m_controller->m_pExperts = nullptr;
        HostImagingTest::TearDown();
    }
    static ImagePtr Rgb(int width, int height)
    {
        return ImagePtr(ScanLib::CreateImage(IMAGE_RGB24, width, height, DPKM_300, DPKM_300, 0, nullptr, 0));
    }
    std::unique_ptr<CScanController> m_controller;
};

TEST_F(ControllerImages, ScannedImagesBecomeRecordsWithAPreviewWithinTheBudget)
{
    CScanController& controller = *m_controller;
    _rimage* big = nullptr;
    {
        ImagePtr image = Rgb(3000, 2000);
        // The address is noted before the move empties the pointer; it is compared below to show
        // that the record holds this very image.
        big = image.get();
        ASSERT_EQ(controller.AddScannedImage(std::move(image), nullptr, TRUE), 1);
    }
    EXPECT_EQ(controller.m_ExpertCount, 1);
    CScanExpert* record = controller.GetCurrentExpert();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_pSourceImage.get(), big);
    ASSERT_TRUE(record->m_pScanImage);
    EXPECT_NE(record->m_pScanImage.get(), big);
    const _rimage& preview = *record->m_pScanImage;
    EXPECT_NEAR(static_cast<double>(preview.width) / preview.height, 1.5, 0.01);
    // The source takes 3000 * 3 * 2000 = 18000000 bytes, so each side shrinks by a factor of about
    // 4.1, to roughly 720 by 480. The lower bound makes sure that the budget is nearly used up.
    EXPECT_LE(preview.dataSize, 1048576);
    EXPECT_GT(preview.dataSize, 900000);
    EXPECT_EQ(record->m_ScanType, IMAGE_RGB24);
    // The scan info describes the source and not the reduced preview.
    EXPECT_EQ(record->m_ScanInfo.width, 3000);

    // A small image is copied as it is.
    ASSERT_EQ(controller.AddScannedImage(Rgb(500, 400), nullptr, TRUE), 1);
    EXPECT_EQ(controller.m_ExpertCount, 2);
    CScanExpert* second = controller.GetExpert(1);
    ASSERT_TRUE(second && second->m_pScanImage);
    // 500 * 400 * 3 = 600000 bytes fit the budget, so nothing is scaled, but the preview is still
    // a separate image.
    EXPECT_EQ(second->m_pScanImage->width, 500);
    EXPECT_NE(second->m_pScanImage.get(), second->m_pSourceImage.get());

    EXPECT_EQ(controller.GetExpert(2), nullptr);
    EXPECT_EQ(controller.GetExpert(-2), nullptr);
    // The two lookups outside the list leave one report between them. Taking it also clears the
    // reports for the check at the end.
    EXPECT_EQ(TakeAssertionReports().size(), 1u);

    // A host without memory for the preview refuses the scan; that is no fault of the wizard.
    ImagePtr third = Rgb(3000, 2000);
    // Scheduled after the third image exists, so that the failure hits the preview made inside
    // AddScannedImage.
    ScheduleHostFault(HostFault::ImageCreation, 1);
    EXPECT_EQ(controller.AddScannedImage(std::move(third), nullptr, TRUE), 0);
    ScheduleHostFault(HostFault::ImageCreation, 0);
    EXPECT_TRUE(TakeAssertionReports().empty());
}

TEST_F(ControllerImages, ThumbnailsOutputSizesAndRotation)
{
    CScanController& controller = *m_controller;
    ASSERT_EQ(controller.SetExpertImage(Rgb(400, 300)), 1);
    CScanExpert* record = controller.GetCurrentExpert();
    ASSERT_TRUE(record);
    record->m_pWorking = Rgb(400, 300);
    ASSERT_EQ(controller.MakeThumbnail(), 1);
    ASSERT_TRUE(record->m_pSpareImage);
    // Reducing 400 by 300 to a height of 100 gives a width of 133.3, which becomes 133.
    EXPECT_EQ(record->m_pSpareImage->width, 133);
    EXPECT_EQ(record->m_pSpareImage->height, 100);

    // A 300 dpi scan delivered at 300 dpi keeps its pixel size; at 150 dpi it halves.
    controller.m_OutputResolution = ScanResolution{300, 300};
    double width = 0;
    double height = 0;
    int resolution = 0;
    controller.GetOutputSize(width, height, &resolution);
    EXPECT_DOUBLE_EQ(width, 400);
    EXPECT_DOUBLE_EQ(height, 300);
    EXPECT_EQ(resolution, 300);
    controller.m_OutputResolution = ScanResolution{150, 150};
    controller.m_RotationAngle = 90;
    controller.GetOutputSize(width, height);
    // At half the resolution 400 by 300 becomes 200 by 150, and the turn by 90 degrees swaps the
    // sides.
    EXPECT_DOUBLE_EQ(width, 150);
    EXPECT_DOUBLE_EQ(height, 200);

    int rotatedWidth = 0;
    int rotatedHeight = 0;
    controller.GetRotatedExtent(rotatedWidth, rotatedHeight);
    // The extent is turned but not scaled: the output resolution is still 150 here, yet the full
    // pixel counts come back.
    EXPECT_EQ(rotatedWidth, 300);
    EXPECT_EQ(rotatedHeight, 400);

    // The target resolution follows the preference once it is cleared.
    controller.m_OutputResolution = ScanResolution{0, 0};
    controller.m_ResolutionPreference = 1;
    controller.m_CustomResolution = ScanResolution{240, 240};
    EXPECT_EQ(controller.GetTargetResolution().x, 240);
    controller.m_OutputResolution = ScanResolution{0, 0};
    controller.m_ResolutionPreference = 0;
    controller.m_ScanProcess = SCANPROCESS_WEB;
    // With preference 0 the scan process decides, so the web gives 72 although the custom
    // resolution still holds 240.
    EXPECT_EQ(controller.GetTargetResolution().y, 72);

    // Three pixels of 24 bits take 9 bytes, and the row is padded to a multiple of four, which
    // gives 12.
    EXPECT_DOUBLE_EQ(controller.GetImageByteSize(3, 1, 24), 12);
    EXPECT_EQ(controller.GetBitsPerPixel(IMAGE_PALETTE16), 4);
}
TEST_F(ControllerImages, EffectPreviewsAreCutFromTheSourceAndNeverAreTheSource)
{
    CScanController& controller = *m_controller;
    controller.m_OutputResolution = ScanResolution{300, 300};
    // The sides give 3000 by 2000, far over the budget, and 300 by 200, which needs only 180000
    // bytes.
    for (int side : {2000, 200})
    {
        ASSERT_EQ(controller.AddScannedImage(Rgb(side * 3 / 2, side), nullptr, TRUE), 1);
        // The record of the first pass stays in the list, so the newest one is the last.
        CScanExpert* record = controller.GetExpert(controller.m_ExpertCount - 1);
        ASSERT_TRUE(record);
        _rimage* preview = record->GetPreviewImage(nullptr);
        ASSERT_TRUE(preview);
        EXPECT_NE(preview, record->m_pSourceImage.get());
        // The record keeps the preview and returns the same pointer again, so the caller must not
        // delete it.
        EXPECT_EQ(record->GetPreviewImage(nullptr), preview) << "built once";
        if (side == 200)
            EXPECT_EQ(preview->width, 300); // the whole source fits the budget
        else
            EXPECT_LE(preview->dataSize, 1048576);
    }
}
} // namespace
