/*
 * Makes, paints, samples and frees test images through the function table T, which a static object
 * fills during start-up. Paint and PixelAt count y from the top and flip it for the library's
 * bottom-up rows, so tests can think in picture coordinates. MeanLuma and LumaDeviation both work
 * on the values of a temporary grey copy. SetUp clears the faults and notes how many objects are
 * alive; TearDown compares with that note, so a test has to free whatever it makes, and the
 * helpers free their own temporaries.
 */
#include "fixture.h"

#include <cmath>
#include <vector>

ScanLibTable T{};

namespace
{
// T is defined above in the same source file, so it is initialised before this constructor fills
// it. Moving T below would break that order.
struct FillOnce
{
    FillOnce() { FillHostImagingTable(&T); }
} fillOnce;
} // namespace

int DpkmOf(int dpi)
{
    // The cast drops the fraction: 300 dpi becomes 11811023, the value the image tests expect.
    return static_cast<int>(dpi * DPKM_PER_DPI);
}

_rimage* Make(int type, int width, int height, int dpi)
{
    if (type == IMAGE_PALETTED)
    {
        ScanLibPalette* palette = T.CreatePalette(PALETTE_UNIFORM256, 0);
        return T.CreatePalettedImage(palette, width, height, 8, 256, DpkmOf(dpi), DpkmOf(dpi), 1, nullptr, 0);
    }
    return T.CreateImage(type, width, height, DpkmOf(dpi), DpkmOf(dpi), IMAGE_CREATE_CLEAR, nullptr, 0);
}

void Paint(_rimage* image, const std::function<Rgb(int x, int y)>& color)
{
    // Paints through a 24-bit image converted into the target, so the test does not depend on layouts.
    _rimage* rgb = T.CreateImage(IMAGE_RGB24, image->width, image->height, image->xRes, image->yRes, IMAGE_CREATE_CLEAR,
                                 nullptr, 0);
    // As long as a whole stored row, padding included, since the stride passed to PutImageRows is
    // rowBytes.
    std::vector<BYTE> row(rgb->rowBytes);
    for (int y = 0; y < image->height; ++y)
    {
        for (int x = 0; x < image->width; ++x)
        {
            const Rgb c = color(x, y);
            row[x * 3] = static_cast<BYTE>(c.b);
            row[x * 3 + 1] = static_cast<BYTE>(c.g);
            row[x * 3 + 2] = static_cast<BYTE>(c.r);
        }
        // The top line of the picture goes to the highest row: with a height of 48, y = 0 lands in
        // row 47.
        T.PutImageRows(rgb, 0, image->height - 1 - y, image->width, 1, rgb->rowBytes, row.data(), 0);
    }
    ScanLibContext* context = T.CreateContext();
    T.ConvertImage(context, image, 0, 0, rgb, 0, 0, image->width, image->height);
    T.FreeContext(context);
    T.FreeImage(rgb);
}

Rgb PixelAt(_rimage* image, int x, int y)
{
    _rimage* rgb = T.CreateImage(IMAGE_RGB24, 1, 1, image->xRes, image->yRes, IMAGE_CREATE_CLEAR, nullptr, 0);
    // Copying one pixel into a 1 x 1 colour image lets the library decode any source type, so
    // callers need not know its layout.
    T.StretchImageRect(nullptr, rgb, 0, 0, 1, 1, 0, image, x, image->height - 1 - y, 1, 1, 0, STRETCH_COPY);
    const BYTE* p = T.GetImageBits(rgb, 0, 0);
    // Bytes are stored blue first. The colour is copied out here because p points into an image
    // that is freed next.
    const Rgb c{p[2], p[1], p[0]};
    T.FreeImage(rgb);
    return c;
}

namespace
{
std::vector<double> Lumas(_rimage* image)
{
    _rimage* grey = T.CreateImage(IMAGE_GREY8, image->width, image->height, image->xRes, image->yRes,
                                  IMAGE_CREATE_CLEAR, nullptr, 0);
    T.ConvertImage(nullptr, grey, 0, 0, image, 0, 0, image->width, image->height);
    std::vector<double> values;
    for (int row = 0; row < grey->height; ++row)
        for (int x = 0; x < grey->width; ++x)
            values.push_back(T.GetImageBits(grey, 0, row)[x]);
    T.FreeImage(grey);
    return values;
}
} // namespace

double MeanLuma(_rimage* image)
{
    double sum = 0;
    const std::vector<double> values = Lumas(image);
    for (double v : values)
        sum += v;
    return sum / values.size();
}

double LumaDeviation(_rimage* image)
{
    const std::vector<double> values = Lumas(image);
    double mean = 0;
    for (double v : values)
        mean += v;
    mean /= values.size();
    double sum = 0;
    for (double v : values)
        sum += (v - mean) * (v - mean);
    // Divides by the full count: a checkerboard of 60 and 200 has mean 130, each value is 70 off,
    // and the result is 70.
    return std::sqrt(sum / values.size());
}

void FreeAll(_rimage* image)
{
    if (!image)
        return;
    const bool own = (image->flags & IMAGE_FLAG_OWN_PALETTE) != 0;
    // Read before the image is freed, as its fields are out of reach afterwards.
    ScanLibPalette* palette = image->type == IMAGE_PALETTED && !own ? image->palette : nullptr;
    T.FreeImage(image);
    if (palette)
        T.FreePalette(palette);
}

void Imaging::SetUp()
{
    ResetHostImagingFaults();
    before = GetHostImagingCounters();
}

void Imaging::TearDown()
{
    const HostImagingCounters c = GetHostImagingCounters();
    EXPECT_EQ(c.images, before.images) << "images left alive";
    EXPECT_EQ(c.palettes, before.palettes) << "palettes left alive";
    EXPECT_EQ(c.contexts, before.contexts) << "contexts left alive";
    EXPECT_EQ(c.masks + c.colorRanges + c.displays + c.profileLists,
              before.masks + before.colorRanges + before.displays + before.profileLists)
        << "objects left alive";
    // An absolute number, unlike the object counts above, because SetUp resets the faults. A
    // missing fault fails the test just as an extra one does.
    EXPECT_EQ(c.faults, expectedFaults) << GetLastHostImagingFault();
}
