// Red-eye areas as the image view makes them: selections of similar colour, merging, masks and overlap.
#include "fixture.h"

namespace
{

// Two red pupils on a skin-coloured face.
Rgb Face(int x, int y)
{
    // Squared distances to the pupil centres (15, 20) and (45, 20). A value below 25 means closer
    // than 5 pixels, so each pupil has 69 pixels and skin fills columns 20 to 40 between them.
    const int a = (x - 15) * (x - 15) + (y - 20) * (y - 20);
    const int b = (x - 45) * (x - 45) + (y - 20) * (y - 20);
    if (a < 25 || b < 25)
        return Rgb{210, 30, 35};
    return Rgb{230, 180, 150};
}

// Selects the area around one seed pixel. The context and the range end here, while the returned
// image is left to the caller to free.
_rimage* Select(_rimage* image, int x, int yFromTop, ScanLibSelection* selection)
{
    const int tolerance = 20;
    // Integer arithmetic gives 20 * 360 / 100 = 72 for the first part and 33 * 255 / 100 = 84 for
    // the other two.
    const ScanLibColor hue =
        MakeHsbColor(tolerance * 360 / 100, (tolerance + 13) * 255 / 100, (tolerance + 13) * 255 / 100);
    ScanLibColorRange* range = T.CreateColorRange(2, &hue, &hue);
    ScanLibContext* context = T.CreateContext();
    // The call counts rows from the bottom: row 20 from the top of a 40-row image is passed as 40
    // - 20 - 1 = 19.
    _rimage* result = T.SelectSimilarColor(context, image, range, x, image->height - yFromTop - 1, selection);
    T.FreeContext(context);
    T.FreeColorRange(range);
    return result;
}

TEST_F(Imaging, ASelectionIsAFullSizeGreyImageZeroOutsideTheArea)
{
    _rimage* face = Make(IMAGE_RGB24, 60, 40);
    Paint(face, Face);
    ScanLibSelection selection{};
    _rimage* left = Select(face, 15, 20, &selection);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->type, IMAGE_GREY8);
    EXPECT_EQ(left->width, 60);
    EXPECT_EQ(left->height, 40);
    EXPECT_EQ(PixelAt(left, 15, 20).g, 255);
    EXPECT_EQ(PixelAt(left, 45, 20).g, 0) << "the other pupil is not connected";
    EXPECT_EQ(PixelAt(left, 15, 10).g, 0);
    // Face draws 69 pixels per pupil; the bounds leave some room at the rim but exclude an area of
    // both pupils.
    EXPECT_GT(selection.pixelCount, 60);
    EXPECT_LT(selection.pixelCount, 95);

    _rimage* right = Select(face, 45, 20, nullptr);
    ScanLibRect overlap{};
    EXPECT_FALSE(T.ImagesOverlap(left, nullptr, right, nullptr, &overlap));
    // The seed is one pixel off the first one but in the same pupil, so both selections cover the
    // same area.
    _rimage* again = Select(face, 16, 21, nullptr);
    EXPECT_TRUE(T.ImagesOverlap(left, nullptr, again, nullptr, &overlap));
    EXPECT_LE(overlap.left, 15);
    EXPECT_GE(overlap.right, 15);

    // Merging the right pupil into the left selection makes one area of both.
    ASSERT_TRUE(T.StretchImageRect(nullptr, left, 0, 0, 60, 40, 0, right, 0, 0, 60, 40, 0, STRETCH_MERGE));
    EXPECT_EQ(PixelAt(left, 45, 20).g, 255);
    for (_rimage* image : {face, left, right, again})
        FreeAll(image);
}

TEST_F(Imaging, AMaskClearsPartOfAnAreaAndTheStateTellsWhatIsLeft)
{
    _rimage* face = Make(IMAGE_RGB24, 60, 40);
    Paint(face, Face);
    _rimage* area = Select(face, 15, 20, nullptr);
    _rimage* cut = Make(IMAGE_GREY8, 60, 40);
    Paint(cut, [](int x, int) { return x < 15 ? Rgb{255, 255, 255} : Rgb{0, 0, 0}; });

    // The corners are inclusive: columns 0 to 59 and rows 39 to 0 give a mask of 60 by 40.
    ScanLibRect whole{0, 39, 59, 0};
    ScanLibMask* mask = T.CreateMask(cut, &whole, 1);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->width, 60);
    EXPECT_EQ(mask->height, 40);
    const ScanLibColor black = MakeRgbColor(0, 0, 0);
    // The mask is set where x < 15, so column 13 of the pupil is cleared and column 17 survives.
    EXPECT_EQ(T.MaskedBlit(nullptr, area, 0, 0, 60, 40, mask, nullptr, nullptr, nullptr, &black, BLIT_CLEAR), 1);
    EXPECT_EQ(PixelAt(area, 13, 20).g, 0);
    EXPECT_EQ(PixelAt(area, 17, 20).g, 255);
    ScanLibMaskState state{};
    T.AccumulateMask(&state, area);
    EXPECT_GT(state.setPixels, 0);
    // Zero is the answer while set pixels remain; it turns non-zero once the area is empty.
    EXPECT_EQ(T.HasMaskContent(&state), 0) << "pixels remain";
    T.FreeMask(mask);

    // Removing the rest leaves nothing.
    mask = T.CreateMask(area, &whole, 1);
    T.MaskedBlit(nullptr, area, 0, 0, 60, 40, mask, nullptr, nullptr, nullptr, &black, BLIT_CLEAR);
    T.AccumulateMask(&state, area);
    EXPECT_NE(T.HasMaskContent(&state), 0);
    T.FreeMask(mask);
    // The second free of the same mask is deliberate, and expectedFaults is set to 1 on its
    // account.
    T.FreeMask(mask);
    expectedFaults = 1;
    for (_rimage* image : {face, area, cut})
        FreeAll(image);
}

} // namespace
