// The owners of host records: every copy owns its palette, an answer that is its own input never gets a
// second owner, and the host's counters show nothing alive afterwards.
#include "qvxscan/hostimage.h"

#include "core/scanlib.h"
#include "support/hostimaging_test.h"

#include <gtest/gtest.h>

using namespace qvxtest;

namespace
{
class HostImageOwners : public HostImagingTest
{
};

TEST_F(HostImageOwners, CopiesOwnTheirPaletteAndOutliveTheOriginal)
{
    ImagePtr original(ScanLib::CreateImage(IMAGE_PALETTE256, 8, 4, 100, 100, 0, nullptr, 0));
    ASSERT_TRUE(original);
    ScanLib::SetPaletteEntry(original->palette, 3, 10, 20, 30);
    // The pixel holds the number of the entry set above, so pixel and palette can both be followed
    // into the copy.
    original->bits[0] = 3;

    ImagePtr copy = CopyImage(original.get());
    ImagePtr like = CreateImageLike(*original);
    ASSERT_TRUE(copy && like);
    // The original goes before anything is checked. A copy that merely pointed at its palette
    // would now hold a freed one.
    original.reset();

    for (_rimage* image : {copy.get(), like.get()})
    {
        EXPECT_TRUE(image->flags & IMAGE_FLAG_OWN_PALETTE);
        BYTE red = 0, green = 0, blue = 0;
        ASSERT_TRUE(ScanLib::GetPaletteEntry(image->palette, &red, &green, &blue, 3));
        EXPECT_EQ(red, 10);
        EXPECT_EQ(blue, 30);
    }
    // Pixels are checked in the copy alone; CreateImageLike is tested here for format and palette,
    // not for content.
    EXPECT_EQ(copy->bits[0], 3);
    // One palette for each surviving image; the original's went with it.
    EXPECT_EQ(GetHostImagingCounters().palettes, 2);
}

TEST_F(HostImageOwners, PalettedImageOfAnyDepthCopiesWithItsPalette)
{
    PalettePtr palette(ScanLib::CreatePalette(PALETTE_BLACKWHITE, 2));
    ASSERT_TRUE(palette);
    ImagePtr image(ScanLib::CreatePalettedImage(palette.get(), 9, 3, 1, 2, 100, 100, 0, nullptr, 0));
    ASSERT_TRUE(image);
    // Until this call the image uses a palette that the local pointer owns. Afterwards the image
    // frees it, and the local pointer must not be used again.
    AdoptPalette(*image, std::move(palette));
    ImagePtr like = CreateImageLike(*image);
    ASSERT_TRUE(like);
    EXPECT_EQ(like->type, IMAGE_PALETTED);
    // This type does not fix the depth, so the 1 bit has to be taken from the source image and
    // cannot be derived from the type.
    EXPECT_EQ(BitsPerPixel(*like), 1);
    EXPECT_EQ(ScanLib::GetPaletteSize(like->palette), 2);
    EXPECT_NE(like->palette, image->palette);
}

TEST_F(HostImageOwners, AnAnswerThatIsTheInputBecomesACopy)
{
    ImagePtr input(ScanLib::CreateImage(IMAGE_GREY8, 5, 5, 100, 100, 0, nullptr, 0));
    ASSERT_TRUE(input);

    // When a call answers with its own input, wrapping that answer in an ImagePtr would give the
    // image two owners and free it twice. A copy avoids this.
    ImagePtr same = CopyIfSame(input.get(), input.get());
    ASSERT_TRUE(same);
    EXPECT_NE(same.get(), input.get());

    // A holder that wrongly took the input lets go of it without freeing it.
    ImagePtr wrongHolder(input.get());
    // Two owners hold the input at this point. CopyIfSame has to release the wrong one, not reset
    // it, or the input would be gone while still in use.
    ImagePtr fromHolder = CopyIfSame(std::move(wrongHolder), input.get());
    EXPECT_NE(fromHolder.get(), input.get());

    _rimage* other = ScanLib::CreateImage(IMAGE_GREY8, 2, 2, 100, 100, 0, nullptr, 0);
    ImagePtr taken = CopyIfSame(other, input.get());
    EXPECT_EQ(taken.get(), other);
    // The four are the input, its two copies and the other image, which was taken over as it is
    // and not copied.
    EXPECT_EQ(GetHostImagingCounters().images, 4);
    EXPECT_EQ(CopyIfSame(static_cast<_rimage*>(nullptr), input.get()), nullptr);
}

TEST_F(HostImageOwners, ContextCarriesItsProgress)
{
    int data = 0;
    ContextPtr context = CreateContext(nullptr, &data);
    ASSERT_TRUE(context);
    // The context keeps the pointer itself, so the data has to live as long as the context is
    // used.
    EXPECT_EQ(context->data, &data);
    EXPECT_EQ(GetHostImagingCounters().contexts, 1);
}
} // namespace
