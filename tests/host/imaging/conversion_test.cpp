// Conversion with dithering, optimised palettes, resampling, merging, rotation, threshold and bitmaps.
#include "fixture.h"

#include <cstring>
#include <vector>

namespace
{

// Paints small synthetic images, sends them through the library's function table T and samples the
// pixels that come out. Images come from the fixture's Make and go back through FreeAll, while
// contexts, palettes and display contexts are released through T. Sample points lie away from
// colour edges where scaling or rotation could blur them.
int CountWhite(_rimage* image)
{
    // Red alone is enough to tell white from black in a two-colour image.
    int white = 0;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
            white += PixelAt(image, x, y).r == 255;
    return white;
}

TEST_F(Imaging, DitheringSpreadsAMidGreyOverBlackAndWhite)
{
    _rimage* grey = Make(IMAGE_GREY8, 32, 32);
    Paint(grey, [](int, int) { return Rgb{128, 128, 128}; });
    struct Case
    {
        // The bounds are the lowest and highest accepted number of white pixels out of 32 x 32 =
        // 1024.
        int mode;
        int lowest;
        int highest;
    };
    // Without dithering 128 turns white everywhere, giving 1024. Either dither should leave about
    // half white, so the range is 512 plus or minus 62.
    for (const Case& c :
         {Case{DITHER_NONE, 1024, 1024}, Case{DITHER_DIFFUSION, 450, 574}, Case{DITHER_ORDERED, 450, 574}})
    {
        SCOPED_TRACE(c.mode);
        _rimage* bw = Make(IMAGE_BW1, 32, 32);
        ScanLibContext* context = T.CreateContext();
        T.SetContextMode(context, CONTEXT_MODE_CONVERT);
        T.SetDitherMode(context, c.mode);
        ASSERT_TRUE(T.ConvertImage(context, bw, 0, 0, grey, 0, 0, 32, 32));
        const int white = CountWhite(bw);
        EXPECT_GE(white, c.lowest);
        EXPECT_LE(white, c.highest);
        T.FreeContext(context);
        FreeAll(bw);
    }
    FreeAll(grey);
}

TEST_F(Imaging, ConversionsBetweenAllTypesKeepWhatTheTargetCanHold)
{
    _rimage* source = Make(IMAGE_RGB48, 6, 4);
    // Pure black and white are used because even the 1-bit type can hold them.
    Paint(source, [](int x, int) { return x < 3 ? Rgb{255, 255, 255} : Rgb{0, 0, 0}; });
    for (int from : ALL_TYPES)
        for (int to : ALL_TYPES)
        {
            SCOPED_TRACE(testing::Message() << from << " -> " << to);
            _rimage* a = Make(from, 6, 4);
            _rimage* b = Make(to, 6, 4);
            // Each pair runs in two steps, source to a and then a to b, so every type is tested
            // both as a target and as a source.
            ASSERT_TRUE(T.ConvertImage(nullptr, a, 0, 0, source, 0, 0, 6, 4));
            ASSERT_TRUE(T.ConvertImage(nullptr, b, 0, 0, a, 0, 0, 6, 4));
            EXPECT_EQ(PixelAt(b, 0, 0).g, 255);
            EXPECT_EQ(PixelAt(b, 5, 3).g, 0);
            FreeAll(a);
            FreeAll(b);
        }
    FreeAll(source);
}

TEST_F(Imaging, AnOptimisedPaletteHoldsThePicturesColours)
{
    _rimage* image = Make(IMAGE_RGB24, 30, 30);
    const Rgb colours[3] = {{250, 20, 20}, {20, 200, 40}, {30, 40, 220}};
    // Three bands of 10 columns: x / 10 picks the colour.
    Paint(image, [&](int x, int) { return colours[x / 10]; });
    for (int method : {0, 1})
    {
        ScanLibPalette* palette = T.CreateOptimizedPalette(image, method, 8);
        ASSERT_NE(palette, nullptr);
        // 8 is an upper limit; a picture with three colours may need fewer entries.
        EXPECT_LE(T.GetPaletteSize(palette), 8);
        _rimage* indexed = T.CreatePalettedImage(palette, 30, 30, 8, 8, image->xRes, image->yRes, 1, nullptr, 0);
        T.ConvertImage(nullptr, indexed, 0, 0, image, 0, 0, 30, 30);
        for (int i = 0; i < 3; ++i)
        {
            // Columns 5, 15 and 25 are the middles of the bands, clear of the edges.
            const Rgb got = PixelAt(indexed, i * 10 + 5, 5);
            EXPECT_NEAR(got.r, colours[i].r, 8);
            EXPECT_NEAR(got.g, colours[i].g, 8);
            EXPECT_NEAR(got.b, colours[i].b, 8);
        }
        // The image is freed before the palette it was created with.
        T.FreeImage(indexed);
        T.FreePalette(palette);
    }
    FreeAll(image);
}

TEST_F(Imaging, StretchScalesConvertsAndMerges)
{
    _rimage* stripes = Make(IMAGE_RGB24, 40, 20);
    // Stripes are two pixels wide: columns 0 and 1 are black, 2 and 3 white, and so on.
    Paint(stripes, [](int x, int) { return (x / 2) % 2 ? Rgb{255, 255, 255} : Rgb{0, 0, 0}; });
    _rimage* small = Make(IMAGE_GREY8, 10, 5);
    ScanLibContext* context = T.CreateContext();
    T.SetContextMode(context, CONTEXT_MODE_RESAMPLE);
    ASSERT_TRUE(T.StretchImageRect(context, small, 0, 0, 10, 5, 0, stripes, 0, 0, 40, 20, 0, STRETCH_COPY));
    // Shrinking averages: fine stripes become an even grey.
    EXPECT_NEAR(PixelAt(small, 4, 2).g, 128, 2);
    _rimage* large = Make(IMAGE_RGB24, 80, 40);
    ASSERT_TRUE(T.StretchImageRect(context, large, 0, 0, 80, 40, 0, stripes, 0, 0, 40, 20, 0, STRETCH_COPY));
    // At double size, column 1 comes from source column 0 and column 5 from source column 2. Their
    // neighbours have the same colour, so interpolation does not change the values.
    EXPECT_EQ(PixelAt(large, 1, 1).r, 0);
    EXPECT_EQ(PixelAt(large, 5, 1).r, 255);

    // Merging lays the set pixels of one selection over another.
    _rimage* a = Make(IMAGE_GREY8, 10, 10);
    _rimage* b = Make(IMAGE_GREY8, 10, 10);
    Paint(a, [](int x, int) { return x < 3 ? Rgb{255, 255, 255} : Rgb{0, 0, 0}; });
    Paint(b, [](int x, int) { return x > 6 ? Rgb{255, 255, 255} : Rgb{0, 0, 0}; });
    // The target is white in columns 0 to 2 and the source in 7 to 9. A plain copy would turn
    // pixel 0 black; merging keeps it and adds pixel 9.
    ASSERT_TRUE(T.StretchImageRect(nullptr, a, 0, 0, 10, 10, 0, b, 0, 0, 10, 10, 0, STRETCH_MERGE));
    EXPECT_EQ(PixelAt(a, 0, 0).g, 255);
    EXPECT_EQ(PixelAt(a, 5, 0).g, 0);
    EXPECT_EQ(PixelAt(a, 9, 0).g, 255);
    T.FreeContext(context);
    for (_rimage* image : {stripes, small, large, a, b})
        FreeAll(image);
}

TEST_F(Imaging, RotationTurnsAnticlockwiseAndFillsTheCorners)
{
    _rimage* image = Make(IMAGE_RGB24, 40, 20);
    // A red mark in the top-left corner.
    Paint(image, [](int x, int y) { return x < 5 && y < 5 ? Rgb{255, 0, 0} : Rgb{0, 0, 255}; });
    ScanLibContext* context = T.CreateContext();
    T.SetContextMode(context, CONTEXT_MODE_RESAMPLE);
    const ScanLibColor white = MakeRgbColor(255, 255, 255);
    _rimage* turned = T.RotateImage(context, image, 90000000, 0, &white);
    ASSERT_NE(turned, nullptr);
    // A quarter turn swaps the sides: 40 x 20 becomes 20 x 40.
    EXPECT_EQ(turned->width, 20);
    EXPECT_EQ(turned->height, 40);
    // A quarter turn anticlockwise takes the top-left corner to the bottom-left.
    EXPECT_EQ(PixelAt(turned, 2, 37).r, 255);
    EXPECT_EQ(PixelAt(turned, 17, 2).r, 0);
    _rimage* tilted = T.RotateImage(context, image, 30000000, 0, &white);
    // At 30 degrees the box needs about 40 * 0.866 + 20 * 0.5 = 44.6 columns.
    EXPECT_GT(tilted->width, 40);
    const Rgb corner = PixelAt(tilted, 0, 0);
    // 765 is 3 * 255, the white passed as fill colour.
    EXPECT_EQ(corner.r + corner.g + corner.b, 765);
    T.FreeContext(context);
    FreeAll(image);
    FreeAll(turned);
    FreeAll(tilted);
}

TEST_F(Imaging, CancellingARotationGivesNoImage)
{
    _rimage* image = Make(IMAGE_GREY8, 20, 20);
    ScanLibContext* context = T.CreateContext();
    // The callback returns FALSE once done reaches 5, which stops the rotation partway; the result
    // must then be null, not a half-finished image.
    context->proc = [](int done, int, void*) -> BOOL { return done < 5; };
    EXPECT_EQ(T.RotateImage(context, image, 10000000, 0, nullptr), nullptr);
    T.FreeContext(context);
    FreeAll(image);
}

TEST_F(Imaging, ThresholdAndBitmapCopies)
{
    _rimage* grey = Make(IMAGE_GREY8, 16, 4);
    Paint(grey, [](int x, int) { return Rgb{x * 16, x * 16, x * 16}; });
    _rimage* bw = Make(IMAGE_BW1, 16, 4);
    T.ThresholdImage(bw, 0, 0, grey, 0, 0, 16, 4, 128);
    // Column 7 holds 112 and stays black. Column 8 holds exactly 128, which shows that the
    // threshold value itself counts as white.
    EXPECT_EQ(PixelAt(bw, 7, 0).r, 0);
    EXPECT_EQ(PixelAt(bw, 8, 0).r, 255);

    // One block holds the header, two colour table entries and the pixels, in the order of a
    // packed DIB.
    std::vector<BYTE> block(sizeof(BITMAPINFOHEADER) + 2 * sizeof(RGBQUAD) + bw->dataSize);
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(block.data());
    *header =
        BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 16, 4, 1, 1, BI_RGB, static_cast<DWORD>(bw->dataSize), 0, 0, 2, 2};
    ScanLibContext* context = T.CreateContext();
    // The caller fills in the header beforehand; the call supplies what follows it.
    T.ImageToDib(context, header, bw);
    // The pixels start 8 bytes after the header, past two 4-byte colour entries, and must equal
    // the image's own bits.
    EXPECT_EQ(std::memcmp(block.data() + sizeof(BITMAPINFOHEADER) + 8, bw->bits, bw->dataSize), 0);
    T.FreeContext(context);
    FreeAll(grey);
    FreeAll(bw);
}

TEST_F(Imaging, DrawingPutsThePictureOnADeviceContext)
{
    _rimage* image = Make(IMAGE_PALETTE16, 8, 8);
    Paint(image, [](int x, int) { return x < 4 ? Rgb{255, 0, 0} : Rgb{0, 0, 255}; });
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 16, 16, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    ScanLibDisplay* display = T.CreateDisplayContext();
    T.SetDisplayMode(display, 2);
    ScanLibRect source{};
    ScanLibRect target{};
    T.SetImageRect(&source, 0, 7, 7, 0);
    T.SetDeviceRect(&target, 0, 0, 16, 16);
    T.DrawImage(display, dc, image, &target, &source);
    // GDI may queue drawing, so it is flushed before the result is read.
    GdiFlush();
    // The picture is drawn at double size, which puts the colour edge at x = 8; columns 2 and 13
    // lie well inside the halves.
    EXPECT_EQ(GetPixel(dc, 2, 8), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 13, 8), RGB(0, 0, 255));
    T.FreeDisplayContext(display);
    // The old bitmap goes back first, since a selected bitmap cannot be deleted.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    FreeAll(image);
}

} // namespace
