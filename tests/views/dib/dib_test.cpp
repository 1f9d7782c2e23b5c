// Host image conversion through the reference host's image library, packed bitmaps and their palettes,
// rectangles cut out of images, and palette bitmaps drawn in a DC; nothing the host made stays alive.
#include "views/scnimg.h"

#include "core/scanlib.h"
#include "support/hostimaging_test.h"

#include <gtest/gtest.h>

using namespace qvxtest;

namespace
{
class HostImages : public HostImagingTest
{
protected:
    // Each pixel's value tells where it is stored: row 4, column 2 holds 4 * 16 + 2 = 66. Values
    // stay distinct while width and height are at most 16. Row 0 is the bottom row of the picture.
    static ImagePtr Grey(int width, int height)
    {
        ImagePtr image(
            ScanLib::CreateImage(IMAGE_GREY8, width, height, 11811024, 11811024, IMAGE_CREATE_CLEAR, nullptr, 0));
        // If the image could not be created the loop is skipped and the null pointer is returned,
        // for the caller to check. Rows are addressed by rowBytes because a row may be longer than
        // its pixels.
        for (int row = 0; image && row < height; ++row)
            for (int x = 0; x < width; ++x)
                image->bits[row * image->rowBytes + x] = static_cast<BYTE>(row * 16 + x);
        return image;
    }

    // A palette image of the given depth whose palette has only `entries` colours.
    static ImagePtr ShortPalette(int bits, int entries)
    {
        PalettePtr palette(ScanLib::CreatePalette(PALETTE_CUSTOM, entries));
        if (!palette)
            return nullptr;
        // The three channels differ, so a swapped red and blue would show: entry 2 is 21, 22, 23.
        for (int i = 0; i < entries; ++i)
            ScanLib::SetPaletteEntry(palette.get(), i, 10 * i + 1, 10 * i + 2, 10 * i + 3);
        ImagePtr image(ScanLib::CreatePalettedImage(palette.get(), 4, 2, bits, entries, 100, 100, 0, nullptr, 0));
        // The image is created with a plain pointer to the palette, and ownership moves to the
        // image only once it exists. Otherwise the local pointer keeps the palette.
        if (image)
            AdoptPalette(*image, std::move(palette));
        return image;
    }
};

// Takes over the global memory block and keeps it locked for its lifetime, so pointers into the
// bitmap hold until the end of the scope. It should not be copied, as both copies would free the
// same block. A null handle gives a null header, which the tests check before using it.
struct LockedDib
{
    explicit LockedDib(HGLOBAL handle) : memory(handle), header(static_cast<BITMAPINFOHEADER*>(GlobalLock(handle))) {}
    ~LockedDib()
    {
        if (memory)
        {
            // The lock is given back before the block is freed.
            GlobalUnlock(memory);
            GlobalFree(memory);
        }
    }
    // The colour table follows the header directly, and header + 1 steps over the whole structure.
    const RGBQUAD* table() const { return reinterpret_cast<const RGBQUAD*>(header + 1); }
    HGLOBAL memory;
    BITMAPINFOHEADER* header;
};

TEST_F(HostImages, PackedBitmapsByType)
{
    // A colour count of 0 means that no table is stored. Grey and black-and-white images have no
    // palette of their own here, yet need a full table of 256 or 2 colours.
    const struct
    {
        int type;
        int bits;
        int colors;
    } rows[] = {{IMAGE_RGB24, 24, 0}, {IMAGE_COLOR24, 24, 0},     {IMAGE_RGB32, 32, 0},     {IMAGE_GREY8, 8, 256},
                {IMAGE_BW1, 1, 2},    {IMAGE_PALETTE256, 8, 256}, {IMAGE_PALETTE16, 4, 16}, {IMAGE_RGB48, 48, 0}};
    for (const auto& row : rows)
    {
        ImagePtr image(ScanLib::CreateImage(row.type, 5, 3, 11811024, 5905512, 0, nullptr, 0));
        ASSERT_TRUE(image) << row.type;
        LockedDib dib(ImageToPackedDib(image.get()));
        ASSERT_TRUE(dib.header) << row.type;
        EXPECT_EQ(dib.header->biBitCount, row.bits) << row.type;
        EXPECT_EQ(static_cast<int>(dib.header->biClrUsed), row.colors) << row.type;
        EXPECT_EQ(dib.header->biWidth, 5);
        EXPECT_EQ(dib.header->biHeight, 3);
        // The header's resolution is the host's divided by 1000 and rounded to the nearest:
        // 11811024 gives 11811, and 5905512 gives 5906 rather than 5905.
        EXPECT_EQ(dib.header->biXPelsPerMeter, 11811);
        EXPECT_EQ(dib.header->biYPelsPerMeter, 5906);
        EXPECT_EQ(static_cast<int>(dib.header->biSizeImage), image->dataSize);
        // The block holds header, table and pixels with nothing between or after them. For the
        // grey image that is 40 + 4 * 256 = 1064 bytes plus the pixel data.
        EXPECT_EQ(GlobalSize(dib.memory), sizeof(BITMAPINFOHEADER) + 4u * row.colors + image->dataSize);
    }
}

TEST_F(HostImages, ShortPalettesFillOnlyTheirEntriesAndTheRowsFollowTheTable)
{
    // An 8-bit image whose palette has 3 colours: the table has 3 entries, not 256.
    ImagePtr image = ShortPalette(8, 3);
    ASSERT_TRUE(image);
    image->bits[0] = 2;
    image->bits[1] = 1;
    LockedDib dib(ImageToPackedDib(image.get()));
    ASSERT_TRUE(dib.header);
    EXPECT_EQ(dib.header->biClrUsed, 3u);
    // Entry 2 was set to 21, 22, 23. A table entry stores blue first, so this checks that the
    // channels are put in the right order.
    EXPECT_EQ(dib.table()[2].rgbRed, 21);
    EXPECT_EQ(dib.table()[2].rgbBlue, 23);
    // The pixels begin 3 * 4 = 12 bytes after the start of the table. A reader assuming 256
    // entries would look 1024 bytes after it and miss them.
    const BYTE* rows = reinterpret_cast<const BYTE*>(dib.table() + 3);
    EXPECT_EQ(rows[0], 2);
    EXPECT_EQ(rows[1], 1);

    int count = 0;
    HPALETTE fromDib = CreatePaletteFromDib(dib.header, &count);
    ASSERT_TRUE(fromDib);
    EXPECT_EQ(count, 3);
    PALETTEENTRY entries[3]{};
    EXPECT_EQ(GetPaletteEntries(fromDib, 0, 3, entries), 3u);
    EXPECT_EQ(entries[1].peGreen, 12);
    DeleteObject(fromDib);

    // From the image: 1 << 8 entries, the ones past the host palette black.
    HPALETTE fromImage = CreatePaletteFromImage(image.get());
    ASSERT_TRUE(fromImage);
    PALETTEENTRY all[256]{};
    EXPECT_EQ(GetPaletteEntries(fromImage, 0, 256, all), 256u);
    EXPECT_EQ(all[2].peRed, 21);
    // Joining the channels with OR gives 0 only if every one of them is 0, so one comparison
    // covers all four values.
    EXPECT_EQ(all[3].peRed | all[3].peGreen | all[3].peBlue | all[255].peRed, 0);
    DeleteObject(fromImage);

    // One bit and a two-colour palette.
    ImagePtr bw = ShortPalette(1, 2);
    LockedDib bwDib(ImageToPackedDib(bw.get()));
    ASSERT_TRUE(bwDib.header);
    EXPECT_EQ(bwDib.header->biBitCount, 1);
    EXPECT_EQ(bwDib.header->biClrUsed, 2u);
}

TEST_F(HostImages, BitmapColourCountComesFromTheHeader)
{
    BITMAPINFOHEADER header{};
    header.biSize = sizeof(header);
    // Zero used colours means the full table for the depth, such as 1 << 8 = 256. A smaller count
    // is kept, and a larger one is cut to the depth's maximum, so 300 at 4 bits becomes 16. At 24
    // bits the answer is 0 whatever the header says.
    const struct
    {
        int bits;
        DWORD used;
        int count;
    } rows[] = {{8, 0, 256}, {8, 20, 20}, {4, 0, 16}, {4, 300, 16}, {1, 0, 2}, {24, 0, 0}, {24, 5, 0}};
    for (const auto& row : rows)
    {
        header.biBitCount = static_cast<WORD>(row.bits);
        header.biClrUsed = row.used;
        EXPECT_EQ(GetDibColorCount(&header), row.count) << row.bits << " bits, " << row.used << " used";
    }
    // Starting from -1 shows that the count is written even when no palette is made.
    int count = -1;
    header.biBitCount = 24;
    EXPECT_EQ(CreatePaletteFromDib(&header, &count), nullptr);
    EXPECT_EQ(count, 0);
}

TEST_F(HostImages, ConversionsToTypeSizeAndResolution)
{
    ImagePtr grey = Grey(16, 8);
    ASSERT_TRUE(grey);

    // Grey to a uniform 256-colour palette image of a new size, by way of a grey intermediate.
    ImagePtr paletted = ConvertImageToType(grey.get(), IMAGE_PALETTED, 0, 0, 8, 4, nullptr, 2);
    ASSERT_TRUE(paletted);
    EXPECT_EQ(paletted->type, IMAGE_PALETTED);
    EXPECT_EQ(paletted->width, 8);
    EXPECT_EQ(paletted->height, 4);
    EXPECT_EQ(paletted->xRes, grey->xRes);
    EXPECT_EQ(ScanLib::GetPaletteSize(paletted->palette), 256);
    EXPECT_TRUE(paletted->flags & IMAGE_FLAG_OWN_PALETTE);

    // Same type, new resolution, size kept.
    ImagePtr resampled = ConvertImageToType(grey.get(), IMAGE_GREY8, 5905512, 5905512, 0, -1, nullptr, 0);
    ASSERT_TRUE(resampled);
    EXPECT_EQ(resampled->width, 16);
    EXPECT_EQ(resampled->xRes, 5905512);
    EXPECT_EQ(0, std::memcmp(resampled->bits, grey->bits, grey->dataSize));

    // A 4-bit image goes through an RGB copy, which is freed.
    ImagePtr sixteen(ScanLib::CreateImage(IMAGE_PALETTE16, 6, 6, 100, 100, 0, nullptr, 0));
    ImagePtr rgb = ConvertImageToType(sixteen.get(), IMAGE_RGB24, 0, 0, 0, 0, nullptr, 0);
    ASSERT_TRUE(rgb);
    EXPECT_EQ(rgb->type, IMAGE_RGB24);
    // The five are grey, paletted, resampled, sixteen and rgb, all still in scope. An intermediate
    // image left behind would raise the count.
    EXPECT_EQ(GetHostImagingCounters().images, 5);

    // For the display: 4-bit to 8-bit palette via RGB.
    ImagePtr shown = ConvertForDisplay(sixteen.get(), IMAGE_PALETTE256);
    ASSERT_TRUE(shown);
    EXPECT_EQ(BitsPerPixel(*shown), 8);
    EXPECT_EQ(GetHostImagingCounters().images, 6);

    EXPECT_EQ(ConvertImageToType(nullptr, IMAGE_RGB24, 0, 0, 0, 0, nullptr, 0), nullptr);
    EXPECT_EQ(CreateImageOfType(IMAGE_PALETTED, 4, 4, 100, 100, nullptr, nullptr), nullptr);
}

TEST_F(HostImages, CopiesKeepTheirPaletteAfterTheOriginalIsFreed)
{
    ImagePtr original = ShortPalette(8, 3);
    ImagePtr copy = DuplicateImageAndPalette(original.get());
    ASSERT_TRUE(copy);
    // The function also clears the caller's pointer. The copy's palette is read only after this,
    // so a palette shared with the original would already be gone.
    FreeImageAndPalette(original);
    EXPECT_EQ(original, nullptr);
    BYTE red = 0, green = 0, blue = 0;
    ASSERT_TRUE(ScanLib::GetPaletteEntry(copy->palette, &red, &green, &blue, 1));
    EXPECT_EQ(red, 11);
}

TEST_F(HostImages, CutRectanglesAreLimitedToTheImage)
{
    ImagePtr grey = Grey(10, 6);
    // Rectangles count rows from the top while the image stores them from the bottom. A top of 1
    // in an image of 6 rows is stored row 6 - 1 - 1 = 4, so the cut at (2, 1) starts with 4 * 16 +
    // 2. The third rectangle is first clipped to (0, 0, 3, 2), the last to (8, 4, 10, 6).
    const struct
    {
        CRect rect;
        int width;
        int height;
        BYTE first; // the cut's top-left pixel
    } rows[] = {
        {CRect(0, 0, 10, 6), 10, 6, 5 * 16},
        {CRect(2, 1, 5, 3), 3, 2, 4 * 16 + 2},
        {CRect(-5, -5, 3, 2), 3, 2, 5 * 16},
        {CRect(8, 4, 100, 100), 2, 2, 1 * 16 + 8},
    };
    for (const auto& row : rows)
    {
        ImagePtr cut = CopyImageRect(grey.get(), row.rect);
        ASSERT_TRUE(cut);
        EXPECT_EQ(cut->width, row.width);
        EXPECT_EQ(cut->height, row.height);
        // The top row is stored last.
        EXPECT_EQ(cut->bits[(cut->height - 1) * cut->rowBytes], row.first) << row.rect.left << "," << row.rect.top;
    }
    // Nothing is left of these after clipping: one starts just past the right edge, one has no
    // width, one is reversed and one lies outside. The reversed one is not turned round into a
    // valid rectangle.
    for (const CRect& empty : {CRect(10, 0, 12, 6), CRect(3, 3, 3, 5), CRect(5, 5, 2, 2), CRect(-4, -4, -1, -1)})
        EXPECT_EQ(CopyImageRect(grey.get(), empty), nullptr);

    ImagePtr paletted = ShortPalette(8, 3);
    ImagePtr cut = CopyImageRect(paletted.get(), CRect(1, 0, 3, 2));
    ASSERT_TRUE(cut);
    // The cut gets a palette of its own with the same 3 colours, so the two images can be freed in
    // either order.
    EXPECT_NE(cut->palette, paletted->palette);
    EXPECT_EQ(ScanLib::GetPaletteSize(cut->palette), 3);
}

TEST_F(HostImages, CropDetectionFindsTheDocument)
{
    ImagePtr grey(ScanLib::CreateImage(IMAGE_GREY8, 40, 30, 100, 100, 0, nullptr, 0)); // white
    for (int row = 5; row < 15; ++row)
        for (int x = 10; x < 30; ++x)
            grey->bits[row * grey->rowBytes + x] = 20;
    // The rectangle is both input and output: it goes in as the whole image and comes back
    // narrowed to the dark area, with right and bottom one past the last dark pixel.
    CRect rect(0, 0, 40, 30);
    ASSERT_TRUE(DetectCropRect(grey.get(), rect));
    // Rows 5 to 14 from the bottom are rows 15 to 24 from the top.
    EXPECT_EQ(rect, CRect(10, 15, 30, 25));
    EXPECT_FALSE(DetectCropRect(nullptr, rect));
}

TEST_F(HostImages, PaletteBitmapDrawsItsPixels)
{
    // A 4-bit bitmap with a two-entry table, as the resource library stores its page pictures; its rows
    // start right after the short table.
    struct
    {
        BITMAPINFOHEADER header;
        RGBQUAD table[2];
        BYTE rows[2][4];
    } dib{};
    // Two 4-bit pixels fit in one byte, but each row is padded to 4 bytes, which makes the image
    // size 2 * 4 = 8. The last two fields limit the table to its two entries.
    dib.header = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 2, 2, 1, 4, BI_RGB, 8, 0, 0, 2, 2};
    dib.table[0] = RGBQUAD{0, 0, 255, 0}; // red
    dib.table[1] = RGBQUAD{255, 0, 0, 0}; // blue
    // The high half of the byte is the left pixel, so 0x01 means index 0 followed by index 1.
    dib.rows[0][0] = 0x01;                // bottom row: red, blue
    dib.rows[1][0] = 0x10;                // top row: blue, red
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // The bitmap is made to match the screen, because a new memory DC holds a monochrome bitmap
    // and one matching it could not show red and blue.
    HBITMAP target = CreateCompatibleBitmap(screen, 4, 4);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(memory, target);

    CDIBitmap bitmap;
    int colors = 0;
    bitmap.m_hPalette = CreatePaletteFromDib(&dib.header, &colors);
    EXPECT_EQ(colors, 2);
    bitmap.m_hBitmap = CreateDIBitmap(memory, &dib.header, CBM_INIT, dib.rows,
                                      reinterpret_cast<const BITMAPINFO*>(&dib), DIB_RGB_COLORS);
    ASSERT_TRUE(bitmap.m_hBitmap);
    CDC* dc = CDC::FromHandle(memory);
    // The 2 x 2 picture is stretched to 4 x 4, so each source pixel covers a 2 x 2 block. The four
    // corners therefore check every source pixel and also that the picture is not upside down.
    ASSERT_TRUE(bitmap.Draw(dc, 0, 0, 4, 4));
    EXPECT_EQ(GetPixel(memory, 0, 0), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(memory, 3, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(memory, 0, 3), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(memory, 3, 3), RGB(0, 0, 255));
    // The former bitmap goes back first, since a bitmap cannot be deleted properly while it is
    // selected in a DC.
    SelectObject(memory, old);
    DeleteObject(target);
    DeleteDC(memory);

    CDIBitmap missing;
    EXPECT_FALSE(missing.LoadPaletteBitmap(1));
}
} // namespace
