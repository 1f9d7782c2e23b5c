// The scan image record: its crop rectangle (limited to the image, palettes
// copied), point scaling and the conversions between pixels, inches and the
// preview area; no host object outlives a record.
#include "pages/expert.h"

#include "core/scanlib.h"
#include "foundation/rdlutils.h"
#include "resources/resource.h"
#include "support/hostimaging_test.h"

#include <gtest/gtest.h>

using namespace qvxtest;

namespace
{
// 300 dots per inch written in the host's dots per kilometre: an inch is 0.0000254 km, and 300 /
// 0.0000254 rounds to 11811024.
constexpr int DPKM_300 = 11811024;

class ScanRecord : public HostImagingTest
{
protected:
    // The raw pointer goes straight into an ImagePtr, so a test can hand the image to a record by
    // move and has nothing left to free. Both axes get 300 dpi, which makes 300 pixels one inch in
    // the conversion tests.
    static ImagePtr Image(int type, int width, int height)
    {
        return ImagePtr(ScanLib::CreateImage(type, width, height, DPKM_300, DPKM_300, 0, nullptr, 0));
    }
};

TEST_F(ScanRecord, SetImageResetsTheCropAndTheCropIsLimitedToTheImage)
{
    CScanExpert record;
    record.SetImage(Image(IMAGE_GREY8, 30, 20));
    EXPECT_EQ(record.GetCropRect(), CRect(0, 0, 30, 20));

    // Each side is limited on its own: (25, 0, 60, 4) on the 30 x 20 image has its right edge
    // moved from 60 to 30, which leaves 5 x 4.
    const struct
    {
        CRect crop;
        int width;
        int height;
    } rows[] = {{CRect(5, 5, 15, 10), 10, 5}, {CRect(-10, -10, 1000, 1000), 30, 20}, {CRect(25, 0, 60, 4), 5, 4}};
    for (const auto& row : rows)
    {
        record.SetCropRect(row.crop.left, row.crop.top, row.crop.right, row.crop.bottom);
        ImagePtr cut = record.GetCroppedImage();
        ASSERT_TRUE(cut);
        EXPECT_EQ(cut->width, row.width);
        EXPECT_EQ(cut->height, row.height);
        // The cut keeps the resolution of its source; otherwise its size in inches would change
        // with the crop.
        EXPECT_EQ(cut->xRes, DPKM_300);
    }
    // Stored crops from a settings file may lie outside the image or be empty.
    for (const CRect& empty : {CRect(40, 0, 50, 10), CRect(10, 10, 10, 15), CRect(20, 15, 5, 2)})
    {
        // The three rectangles fail in different ways: 40 lies right of the 30 pixel width, 10 to
        // 10 has no width, and 20 to 5 runs backwards. A reversed crop is not turned round here
        // but counts as empty, and the answer is null rather than an image of no size.
        record.SetCropRect(empty.left, empty.top, empty.right, empty.bottom);
        EXPECT_EQ(record.GetCroppedImage(), nullptr);
    }

    // Palette images of every kind keep their colours in the cut.
    record.SetImage(Image(IMAGE_PALETTE16, 8, 8));
    // The entry number comes second when setting a colour but last when reading it back, so this
    // gives entry 2 the colour 1, 2, 3.
    ScanLib::SetPaletteEntry(record.GetImage()->palette, 2, 1, 2, 3);
    // No crop is set for this image: SetImage has replaced the reversed rectangle left by the loop
    // with the full 8 x 8. Without that reset the answer would be null.
    ImagePtr cut = record.GetCroppedImage();
    ASSERT_TRUE(cut);
    // A palette shared by two images that both own it would be freed twice, so the cut needs its
    // own.
    EXPECT_NE(cut->palette, record.GetImage()->palette);
    BYTE red = 0, green = 0, blue = 0;
    ASSERT_TRUE(ScanLib::GetPaletteEntry(cut->palette, &red, &green, &blue, 2));
    EXPECT_EQ(blue, 3);

    record.SetImage(nullptr);
    EXPECT_EQ(record.GetCropRect(), CRect(0, 0, 0, 0));
    EXPECT_EQ(record.GetCroppedImage(), nullptr);
}

TEST_F(ScanRecord, AFailedAutomaticCropIsToldInTheWizardsOwnNotice)
{
    // The notice is a dialog of the resource library.
    static HINSTANCE resources = LoadLibraryA((Isolated().buildBin + "scnintl.dll").c_str());
    ASSERT_TRUE(resources);
    // MFC looks for dialog templates in the handle set here, so both calls must come before the
    // first AutoCrop that can show a notice.
    AfxSetResourceHandle(resources);
    SetResourceInstance(resources);
    CScanExpert record;
    // AutoCrop answers 0 both without an image and after a search that found nothing; just the
    // notice tells the two cases apart, so the boxes are checked after each call.
    EXPECT_EQ(record.AutoCrop(), 0) << "no image, nothing to tell";
    EXPECT_TRUE(TakeBoxes().empty());
    record.SetImage(Image(IMAGE_RGB24, 40, 30)); // blank: no document to find
    EXPECT_EQ(record.AutoCrop(), 0);
    std::vector<SeenBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "HalvoSCAN");
    EXPECT_TRUE(boxes[0].text.empty()) << "a question dialog, not a system message box: " << boxes[0].text;
}

TEST_F(ScanRecord, PointsScaleAboutTheCentre)
{
    CScanExpert record;
    // A half is rounded up: x 9 of 10 scaled to a width of 5 is 4.5 and becomes 5, y 3 of 6 scaled
    // to 3 is 1.5 and becomes 2. An old width of 0 must be caught before the division.
    const struct
    {
        CPoint point;
        int w0, h0, w1, h1;
        CPoint result;
    } rows[] = {
        {CPoint(7, 9), 0, 10, 20, 20, CPoint(7, 9)},    // no old size: unchanged
        {CPoint(7, 9), 10, 10, 10, 10, CPoint(7, 9)},   // same size
        {CPoint(5, 5), 10, 10, 20, 20, CPoint(10, 10)}, // the centre goes to the centre
        {CPoint(0, 0), 10, 10, 20, 20, CPoint(0, 0)},   {CPoint(9, 3), 10, 6, 5, 3, CPoint(5, 2)},
    };
    for (const auto& row : rows)
    {
        // ScalePoint changes its argument in place, so it gets a copy and the table row stays as
        // the input to report.
        CPoint point = row.point;
        record.ScalePoint(point, row.w0, row.h0, row.w1, row.h1);
        EXPECT_EQ(point, row.result) << row.point.x << "," << row.point.y;
    }
}

TEST_F(ScanRecord, PixelsInchesAndThePreviewArea)
{
    CScanExpert record;
    double x = 300;
    double y = 150;
    EXPECT_EQ(record.PixelsToInches(x, y), 0) << "no image, nothing changed";
    EXPECT_EQ(x, 300);

    record.SetImage(Image(IMAGE_RGB24, 200, 100));
    // An exact 1.0 needs the resolution rounded to whole dots per inch first. The stored value is
    // about 300.00001 dpi, which unrounded would give 0.99999997 and fail the comparison.
    ASSERT_EQ(record.PixelsToInches(x, y), 1);
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, 0.5);
    ASSERT_EQ(record.InchesToPixels(x, y), 1);
    EXPECT_DOUBLE_EQ(x, 300);
    EXPECT_DOUBLE_EQ(y, 150);

    CRect rect;
    // The corners are given in reverse and come back sorted: 0.1 and 1.0 inch become 30 and 300
    // pixels, 0.25 and 0.5 inch become 75 and 150.
    ASSERT_EQ(record.InchRectToPixels(1.0, 0.5, 0.1, 0.25, rect), 1);
    EXPECT_EQ(rect, CRect(30, 75, 300, 150));

    // Without a run the preview area is one inch square.
    double left = 0, top = 0, right = 0, bottom = 0;
    // The area is measured against the 200 x 100 image: x 50 of 200 and y 25 of 100 are both 0.25
    // of the one inch. These corners are sorted too.
    ASSERT_EQ(record.PreviewRectToBed(200, 100, 50, 25, left, top, right, bottom), 1);
    EXPECT_DOUBLE_EQ(left, 0.25);
    EXPECT_DOUBLE_EQ(top, 0.25);
    EXPECT_DOUBLE_EQ(right, 1.0);
    EXPECT_DOUBLE_EQ(bottom, 1.0);
    // A CPoint holds integers, so the bed point is in whole inches: the middle of the image, half
    // an inch in, comes out as 0. The way back takes inch 1 to the far corner, 200, 100.
    CPoint point(100, 50);
    ASSERT_EQ(record.PreviewToBedPoint(point), 1);
    EXPECT_EQ(point, CPoint(0, 0));
    point = CPoint(1, 1);
    ASSERT_EQ(record.BedToPreviewPoint(point), 1);
    EXPECT_EQ(point, CPoint(200, 100));
}

TEST_F(ScanRecord, ClearingAndDestructionFreeEveryImage)
{
    // Made on the heap so that the test decides when the destructor runs. The checks are all
    // EXPECT, which go on after a failure, so a failed one does not skip the delete.
    auto* record = new CScanExpert;
    record->m_pScanImage = Image(IMAGE_GREY8, 4, 4);
    record->m_pWorking = Image(IMAGE_GREY8, 4, 4);
    record->m_pEffectImages[3] = Image(IMAGE_GREY8, 4, 4);
    record->SetImage(Image(IMAGE_PALETTE256, 4, 4));
    EXPECT_TRUE(record->OwnsImage(record->m_pWorking.get()));
    EXPECT_TRUE(record->OwnsImage(record->m_pEffectImages[3].get()));
    // OwnsImage answers for the working and effect images but not for the scan image, although the
    // record holds and frees that one as well. FALSE therefore does not mean that the caller may
    // free the image.
    EXPECT_FALSE(record->OwnsImage(record->m_pScanImage.get()));
    auto* area = new RedEyeArea;
    area->pPoints = new CPtrList;
    // A CPtrList does not delete what its pointers refer to. The record takes over the area with
    // its list, points and image, and the test frees none of them.
    area->pPoints->AddTail(new CPoint(1, 1));
    area->image = Image(IMAGE_RGB24, 2, 2);
    record->AddRedEyeArea(area);
    EXPECT_EQ(record->GetRedEyeAreaCount(), 1);
    EXPECT_EQ(record->RemoveRedEyeArea(1), 0);

    record->ClearImages();
    EXPECT_EQ(record->m_pScanImage, nullptr);
    EXPECT_NE(record->m_pWorking, nullptr);
    EXPECT_EQ(record->GetRedEyeAreaCount(), 0);
    record->ClearAll();
    EXPECT_EQ(record->m_pWorking, nullptr);
    // Five images were made: scan, working, effect, current and the one in the red-eye area. A
    // count of 1 shows that the two clearing calls freed the other four.
    EXPECT_EQ(GetHostImagingCounters().images,
              1); // m_pImage stays until the record goes
    delete record;
}
} // namespace
