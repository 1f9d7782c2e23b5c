// Images of every type: layout, rows, paletted images, and the counters that catch ownership faults.
#include "fixture.h"

#include <cstdlib>
#include <vector>

namespace
{

struct TypeCase
{
    int type;
    int bitsPerPixel;
    Rgb painted;
    // What PixelAt should read back once the colour has been through the type's own storage. Grey
    // weighs the channels: 0.299 * 200 + 0.587 * 100 + 0.114 * 50 = 124.2, hence 124.
    Rgb expected;
    // Allowed difference per channel. It is wide for the 8-bit palette types, which can hold only
    // the closest colour their palette offers, and 0 where the value must come back exactly.
    int tolerance;
};

constexpr TypeCase TYPE_CASES[] = {
    {IMAGE_RGB24, 24, {200, 100, 50}, {200, 100, 50}, 0},      {IMAGE_RGB32, 32, {200, 100, 50}, {200, 100, 50}, 0},
    {IMAGE_GREY8, 8, {200, 100, 50}, {124, 124, 124}, 1},      {IMAGE_BW1, 1, {200, 200, 200}, {255, 255, 255}, 0},
    {IMAGE_PALETTE256, 8, {200, 100, 50}, {219, 109, 85}, 40}, {IMAGE_PALETTE16, 4, {250, 10, 10}, {255, 0, 0}, 0},
    {IMAGE_PALETTED, 8, {200, 100, 50}, {219, 109, 85}, 40},   {IMAGE_COLOR24, 24, {200, 100, 50}, {200, 100, 50}, 0},
    {IMAGE_RGB48, 48, {200, 100, 50}, {200, 100, 50}, 0},      {IMAGE_GREY16, 16, {200, 100, 50}, {124, 124, 124}, 1},
};

TEST_F(Imaging, EveryTypeHasAlignedBottomUpRowsAndHoldsItsColours)
{
    for (const TypeCase& c : TYPE_CASES)
    {
        SCOPED_TRACE(c.type);
        // An odd width makes padding necessary: 37 pixels take 111 bytes at 24 bits, rounded up to
        // 112, and 37 bits at one bit per pixel, which need 5 bytes and so a row of 8.
        _rimage* image = Make(c.type, 37, 5, 300);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->type, c.type);
        EXPECT_EQ(BitsPerPixel(*image), c.bitsPerPixel);
        EXPECT_EQ(image->rowBytes % 4, 0);
        EXPECT_GE(image->rowBytes * 8, 37 * c.bitsPerPixel);
        EXPECT_EQ(image->dataSize, image->rowBytes * 5);
        EXPECT_EQ(image->xRes, 11811023);
        // The resolution was cut down to a whole number, so the product is about 299.99998;
        // without the added 0.5 the cast would give 299.
        EXPECT_EQ(static_cast<int>(image->xRes * 0.0000254 + 0.5), 300);
        Paint(image, [&](int, int) { return c.painted; });
        // The last pixel of the bottom line, where a wrong row length or a conversion that stops
        // early would show.
        const Rgb got = PixelAt(image, 36, 4);
        EXPECT_NEAR(got.r, c.expected.r, c.tolerance);
        EXPECT_NEAR(got.g, c.expected.g, c.tolerance);
        EXPECT_NEAR(got.b, c.expected.b, c.tolerance);
        FreeAll(image);
    }
}

TEST_F(Imaging, RowZeroIsTheBottomRowAndColoursAreBlueFirst)
{
    _rimage* image = Make(IMAGE_RGB24, 4, 3);
    // Four pixels of three bytes make 12, already a multiple of four, so the row needs no padding
    // and the whole buffers can be compared below.
    std::vector<BYTE> row(image->rowBytes, 0);
    row[0] = 10; // blue
    row[1] = 20; // green
    row[2] = 30; // red
    ASSERT_TRUE(T.PutImageRows(image, 0, 0, 4, 1, image->rowBytes, row.data(), 0));
    // In an image three rows high, y = 2 from the top is row 3 - 1 - 2 = 0, the one just written.
    const Rgb bottom = PixelAt(image, 0, 2);
    EXPECT_EQ(bottom.r, 30);
    EXPECT_EQ(bottom.g, 20);
    EXPECT_EQ(bottom.b, 10);
    EXPECT_EQ(T.GetImageBits(image, 0, 0), image->bits);
    // Filled with a value the row does not contain, so a byte that GetImageRows failed to write
    // would spoil the comparison.
    std::vector<BYTE> back(image->rowBytes, 0xEE);
    ASSERT_TRUE(T.GetImageRows(image, 0, 0, 4, 1, back.data()));
    EXPECT_EQ(back, row);
    FreeAll(image);
}

TEST_F(Imaging, BlackAndWhiteRowsStartAtTheTopBitAndFlagSixInverts)
{
    _rimage* image = Make(IMAGE_BW1, 16, 2);
    // Sixteen pixels need two bytes, and the other two pad the row to four. 0x80 sets the leftmost
    // pixel and 0x01 the sixteenth.
    const BYTE bits[4] = {0x80, 0x01, 0, 0};
    // Row 1 of two is the top line, so it is read back at y = 0; the inverted copy goes to row 0
    // and is read at y = 1.
    ASSERT_TRUE(T.PutImageRows(image, 0, 1, 16, 1, 4, bits, 0));
    EXPECT_EQ(PixelAt(image, 0, 0).r, 255);
    EXPECT_EQ(PixelAt(image, 1, 0).r, 0);
    EXPECT_EQ(PixelAt(image, 15, 0).r, 255);
    ASSERT_TRUE(T.PutImageRows(image, 0, 0, 16, 1, 4, bits, PUTROWS_INVERT));
    EXPECT_EQ(PixelAt(image, 0, 1).r, 0);
    EXPECT_EQ(PixelAt(image, 1, 1).r, 255);
    // The inversion is carried out on the stored bits: 0x80 becomes 0x7F.
    EXPECT_EQ(T.GetImageBits(image, 0, 0)[0], 0x7F);
    FreeAll(image);
}

TEST_F(Imaging, PalettedImagesTakeTheirColourCountFromThePalette)
{
    for (int bits : {1, 4, 8})
    {
        SCOPED_TRACE(bits);
        ScanLibPalette* palette = T.CreatePalette(PALETTE_CUSTOM, 1 << bits);
        // The last index, 1, 15 or 255, has all its bits set, so the full depth of a pixel is
        // used. Painting green 190 must come back as this entry's 200.
        T.SetPaletteEntry(palette, (1 << bits) - 1, 0, 200, 0);
        // The sink passes a count of 1 whatever the palette holds.
        _rimage* image = T.CreatePalettedImage(palette, 9, 2, bits, 1, DpkmOf(200), DpkmOf(200), 1, nullptr, 0);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->type, IMAGE_PALETTED);
        EXPECT_EQ(BitsPerPixel(*image), bits);
        EXPECT_EQ(image->palette, palette);
        EXPECT_EQ(T.GetPaletteSize(image->palette), 1 << bits);
        Paint(image, [](int, int) { return Rgb{0, 190, 10}; });
        EXPECT_EQ(PixelAt(image, 8, 1).g, 200);
        // The image only refers to the palette, so the two are freed separately.
        T.FreeImage(image);
        T.FreePalette(palette);
    }
    EXPECT_EQ(T.CreatePalettedImage(nullptr, 9, 2, 8, 256, 0, 0, 1, nullptr, 0), nullptr);
    ScanLibPalette* palette = T.CreatePalette(PALETTE_GREY, 0);
    // A depth of 2 bits is refused even with a valid palette. The palette still belongs to the
    // caller after the refusal and has to be freed.
    EXPECT_EQ(T.CreatePalettedImage(palette, 9, 2, 2, 4, 0, 0, 1, nullptr, 0), nullptr);
    T.FreePalette(palette);
    expectedFaults = 2;
}

TEST_F(Imaging, PalettesOfEachKind)
{
    struct Kind
    {
        int kind;
        // The count asked for. With 0 the kind decides, so grey gives 256 entries, while grey with
        // 16 gives 16.
        int count;
        int size;
    };
    for (const Kind& k : {Kind{PALETTE_BLACKWHITE, 0, 2}, Kind{PALETTE_GREY, 0, 256}, Kind{PALETTE_GREY, 16, 16},
                          Kind{PALETTE_CUSTOM, 12, 12}, Kind{PALETTE_UNIFORM256, 0, 256}, Kind{PALETTE_SIXTEEN, 0, 16}})
    {
        ScanLibPalette* palette = T.CreatePalette(k.kind, k.count);
        ASSERT_NE(palette, nullptr);
        EXPECT_EQ(T.GetPaletteSize(palette), k.size);
        BYTE r = 1;
        BYTE g = 1;
        BYTE b = 1;
        EXPECT_TRUE(T.GetPaletteEntry(palette, &r, &g, &b, 0));
        // Valid indexes end at size - 1. Asking for one more fails and adds a fault, and the six
        // kinds together make the six expected at the end.
        EXPECT_FALSE(T.GetPaletteEntry(palette, &r, &g, &b, k.size));
        ScanLibPalette* copy = T.DuplicatePalette(palette);
        // Writes to the copy and then reads the original: shared storage would make the red value
        // 9 appear in both.
        T.SetPaletteEntry(copy, 0, 9, 8, 7);
        T.GetPaletteEntry(palette, &r, &g, &b, 0);
        EXPECT_NE(r, 9) << "the copy is independent";
        T.FreePalette(copy);
        T.FreePalette(palette);
    }
    expectedFaults = 6;
}

TEST_F(Imaging, CountersCatchLeaksDoubleFreesAndStrayRectangles)
{
    _rimage* image = Make(IMAGE_GREY8, 8, 8);
    ScanLibContext* context = T.CreateContext();
    // These are absolute numbers, unlike TearDown's comparison, so they hold only if no image or
    // context is alive when the test starts.
    EXPECT_EQ(GetHostImagingCounters().images, 1);
    EXPECT_EQ(GetHostImagingCounters().contexts, 1);
    T.FreeContext(context);
    T.FreeContext(context);
    EXPECT_EQ(GetHostImagingCounters().faults, 1);

    std::vector<BYTE> row(image->rowBytes);
    // Three rectangles that do not fit: row 8 of an image whose rows are 0 to 7, row -1, and a 4 x
    // 4 source at (6, 6), which would reach 10 in an 8 x 8 image. With the double free above that
    // makes four faults.
    EXPECT_FALSE(T.GetImageRows(image, 0, 8, 8, 1, row.data()));
    EXPECT_FALSE(T.PutImageRows(image, 0, -1, 8, 1, image->rowBytes, row.data(), 0));
    _rimage* small = Make(IMAGE_GREY8, 4, 4);
    EXPECT_FALSE(T.StretchImageRect(nullptr, small, 0, 0, 4, 4, 0, image, 6, 6, 4, 4, 0, STRETCH_COPY));
    EXPECT_EQ(GetHostImagingCounters().faults, 4);

    _rimage* copy = T.DuplicateImage(image);
    EXPECT_EQ(GetHostImagingCounters().images, 3);
    T.FreeImage(copy);
    T.FreeImage(small);
    T.FreeImage(image);
    // A freed pointer is recognised and reported as a fault instead of being used. This and the
    // duplication that follows bring the total from four to six.
    T.FreeImage(image);
    EXPECT_EQ(T.DuplicateImage(image), nullptr);
    expectedFaults = 6;
}

TEST_F(Imaging, CreateImageRefusesWhatCannotBe)
{
    EXPECT_EQ(T.CreateImage(2, 10, 10, 0, 0, 1, nullptr, 0), nullptr);
    EXPECT_EQ(T.CreateImage(IMAGE_RGB24, 0, 10, 0, 0, 1, nullptr, 0), nullptr);
    // 100000 * 100000 pixels of 6 bytes would be 60,000,000,000 bytes, far more than a 32-bit size
    // can express. The other two refusals are for an unknown type and a width of 0.
    EXPECT_EQ(T.CreateImage(IMAGE_RGB48, 100000, 100000, 0, 0, 1, nullptr, 0), nullptr);
    expectedFaults = 3;
    // Without the clearing flag an image starts in its fill colour, white when none is given.
    const ScanLibColor blue = MakeRgbColor(0, 0, 255);
    _rimage* filled = T.CreateImage(IMAGE_RGB24, 3, 3, 0, 0, IMAGE_CREATE_FILL, &blue, 0);
    EXPECT_EQ(PixelAt(filled, 2, 2).b, 255);
    EXPECT_EQ(PixelAt(filled, 2, 2).r, 0);
    _rimage* white = T.CreateImage(IMAGE_GREY8, 3, 3, 0, 0, IMAGE_CREATE_FILL, nullptr, 0);
    EXPECT_EQ(PixelAt(white, 0, 0).g, 255);
    FreeAll(filled);
    FreeAll(white);
}

} // namespace
