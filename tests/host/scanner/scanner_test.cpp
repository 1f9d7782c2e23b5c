// The virtual scanner through Wine's TWAIN manager, as a bare application sees it: frames at resolutions
// pixel for pixel against the drawing, the three transfers, the feeder, the states, containers and faults.
#include "twain_client.h"

#include <pixel_format.h>
#include <scene.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace
{

constexpr char kProduct[] = "Halvo Virtual Scanner";

std::string TempPath(const char* name)
{
    char folder[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    // GetTempPathA ends the folder with a backslash, so the name can follow directly.
    return std::string(folder) + name;
}

// The value a pixel of this colour should have in a delivered row.
unsigned ExpectedValue(TW_UINT16 pixelType, int bitDepth, bool vanilla, vscan::Rgb colour)
{
    // Black and white and grey are both derived from this one grey value; the palette and colour
    // cases don't use it.
    const int grey = vscan::GreyOf(colour);
    switch (pixelType)
    {
    case TWPT_BW:
        // Vanilla swaps the two values: grey 200 gives 1 normally and 0 with vanilla.
        return (grey >= 128) != vanilla;
    case TWPT_GRAY: {
        // The inversion comes before the cut to 4 bits: grey 200 becomes 200 >> 4 = 12, or with
        // vanilla 55 >> 4 = 3.
        const int value = vanilla ? 255 - grey : grey;
        return bitDepth == 4 ? value >> 4 : value;
    }
    case TWPT_PALETTE:
        return vscan::PaletteIndexOf(colour);
    default:
        // Packed as red, green, blue from the high byte down, the same packing RowValue and
        // ShownColour use, so that the results compare directly.
        return colour.r << 16 | colour.g << 8 | colour.b;
    }
}

// The value of pixel x of a delivered row (RGB in red, green, blue order).
unsigned RowValue(const uint8_t* row, int x, int bitsPerPixel)
{
    switch (bitsPerPixel)
    {
    case 1:
        // The leftmost pixel sits in the highest bit: pixel 10 is in byte 1, shifted down by 7 - 2
        // = 5.
        return row[x / 8] >> (7 - x % 8) & 1;
    case 4:
        // Even pixels take the high half of the byte, odd ones the low half.
        return x % 2 ? row[x / 2] & 15 : row[x / 2] >> 4;
    case 8:
        return row[x];
    default:
        return row[3 * x] << 16 | row[3 * x + 1] << 8 | row[3 * x + 2];
    }
}

// Turns a position into the nearest pixel edge, halves going up. Frame sizes are the difference of
// two edges, not a rounded length: 0.5 to 4.6 inches at 75 dpi runs from edge 38 to edge 345,
// which is 307 pixels, whereas rounding 4.1 * 75 = 307.5 would give 308.
int Edge(double inches, double dpi)
{
    return static_cast<int>(std::floor(inches * dpi + 0.5));
}

// Each test writes the settings it needs, points the source at them and opens manager and source.
class ScannerTest : public testing::Test
{
protected:
    // Installs the source once for the whole suite; each test then only loads and opens it.
    static void SetUpTestSuite() { ASSERT_TRUE(TwainClient::InstallSource()); }

    // The order matters: the settings file is complete and closed, and its path is in the
    // environment, before anything is loaded that could read it. Opening the file with "w" drops
    // the settings of the previous call, so each Open starts from its own text alone. A test that
    // calls this in a loop calls CloseAll at the end of each round.
    void Open(const std::string& ini = "")
    {
        const std::string path = TempPath("vscanner_test.ini");
        FILE* file = std::fopen(path.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs(ini.c_str(), file);
        std::fclose(file);
        SetEnvironmentVariableA("VSCANNER_INI", path.c_str());
        ASSERT_TRUE(client.Load());
        ASSERT_TRUE(client.OpenManager());
        ASSERT_TRUE(client.OpenSource(kProduct));
    }

    // The resolutions are counted in the current ICAP_UNITS, so a test that changes the units must
    // do so before this call. It needs an opened source that is not yet enabled, as capabilities
    // can't be set once a transfer is ready.
    void SetScan(TW_UINT16 mech, TW_UINT16 pixelType, double xdpi, double ydpi)
    {
        ASSERT_EQ(client.SetOne(ICAP_XFERMECH, TWTY_UINT16, mech), TWRC_SUCCESS);
        ASSERT_EQ(client.SetOne(ICAP_PIXELTYPE, TWTY_UINT16, pixelType), TWRC_SUCCESS);
        ASSERT_EQ(client.SetOne(ICAP_XRESOLUTION, TWTY_FIX32, xdpi), TWRC_SUCCESS);
        ASSERT_EQ(client.SetOne(ICAP_YRESOLUTION, TWTY_FIX32, ydpi), TWRC_SUCCESS);
    }

    // Enables the source without its dialog and waits for the transfer to be offered. From here on
    // the source is in state 6, where it refuses new settings, so all capabilities and the frame
    // have to be set earlier.
    void EnableUntilReady()
    {
        ASSERT_EQ(client.Enable(false), TWRC_SUCCESS);
        ASSERT_EQ(client.WaitForSource(), MSG_XFERREADY);
    }

    TwainClient client;
};

// One memory transfer and what it needs to be checked. Resolutions are given per inch even when
// the frame is in centimetres; the test converts them.
struct MemoryCase
{
    const char* name;
    // These lines do two jobs: they go into the settings file, and the test searches them to
    // decide which layout rules to check. A changed spelling here would silently switch off the
    // matching check.
    const char* habits; // lines of the [Habits] section
    TW_UINT16 pixelType;
    int bitDepth;
    double xdpi;
    double ydpi;
    TW_UINT16 units;
    double frame[4]; // left, top, right, bottom in units
    // The size in bytes offered for each strip, which limits how many rows one strip can hold.
    TW_UINT32 buffer;
};

// The cases vary depth, row layout, units and buffer size together. The planar case has rows of
// 440 - 120 = 320 bytes per plane, so a buffer of 1000 bytes holds 3 rows at most and the image
// needs many strips.
constexpr MemoryCase kMemoryCases[] = {
    {"colour", "", TWPT_RGB, 24, 100, 100, TWUN_INCHES, {1, 2, 3, 3.5}, 65536},
    {"grey, padded odd strips",
     "RowPadding=3\nStripRows=7\n",
     TWPT_GRAY,
     8,
     150,
     75,
     TWUN_INCHES,
     {0.33, 0.5, 2.01, 1.77},
     65536},
    {"black and white, vanilla, aligned",
     "PixelFlavor=vanilla\nRowAlign=4\n",
     TWPT_BW,
     1,
     200,
     200,
     TWUN_INCHES,
     {4.1, 5.0, 6.3, 6.0},
     4000},
    {"palette, whole bed", "", TWPT_PALETTE, 8, 50, 50, TWUN_INCHES, {0, 0, 8.5, 11.7}, 100000},
    {"grey 4 bits", "", TWPT_GRAY, 4, 75, 75, TWUN_INCHES, {0.5, 4.0, 4.6, 7.0}, 65536},
    {"planar colour in small strips", "Planar=1\n", TWPT_RGB, 24, 100, 50, TWUN_INCHES, {1.2, 4.4, 4.4, 6.6}, 1000},
    {"centimetres", "", TWPT_RGB, 24, 150, 150, TWUN_CENTIMETERS, {2.54, 5.08, 7.62, 10.16}, 65536},
};

TEST_F(ScannerTest, MemoryTransferGivesTheFrameAtTheResolution)
{
    for (const MemoryCase& c : kMemoryCases)
    {
        SCOPED_TRACE(c.name);
        Open(std::string("[Habits]\n") + c.habits);
        // Dividing by this turns lengths into inches and resolutions into dots per unit: 150 dpi
        // becomes about 59.06 dots per centimetre, and 2.54 cm is again 1 inch or 150 pixels.
        const double perUnit = c.units == TWUN_CENTIMETERS ? 2.54 : 1.0;
        // The units come first because the resolutions and the frame that follow are read in them.
        ASSERT_EQ(client.SetOne(ICAP_UNITS, TWTY_UINT16, c.units), TWRC_SUCCESS);
        SetScan(TWSX_MEMORY, c.pixelType, c.xdpi / perUnit, c.ydpi / perUnit);
        // The depth follows SetScan since it applies to the pixel type chosen there.
        if (c.bitDepth == 4)
        {
            ASSERT_EQ(client.SetOne(ICAP_BITDEPTH, TWTY_UINT16, 4), TWRC_SUCCESS);
        }
        ASSERT_EQ(client.SetFrame(c.frame[0], c.frame[1], c.frame[2], c.frame[3]), TWRC_SUCCESS);
        EnableUntilReady();

        const MemoryImage image = client.MemoryTransfer(c.buffer);
        ASSERT_EQ(image.result, TWRC_XFERDONE);
        // The expected size comes from the edges on the bed, so that left and top can also serve
        // as the offset into the scene further down.
        const int left = Edge(c.frame[0] / perUnit, c.xdpi);
        const int top = Edge(c.frame[1] / perUnit, c.ydpi);
        const int width = Edge(c.frame[2] / perUnit, c.xdpi) - left;
        const int height = Edge(c.frame[3] / perUnit, c.ydpi) - top;
        EXPECT_EQ(image.info.ImageWidth, width);
        EXPECT_EQ(image.info.ImageLength, height);
        EXPECT_EQ(image.info.BitsPerPixel, c.bitDepth);
        EXPECT_EQ(image.info.PixelType, c.pixelType);
        // The resolution is reported in the chosen units. TW_FIX32 keeps fractions in steps of
        // 1/65536, hence the tolerance.
        EXPECT_NEAR(TwFix32ToDouble(image.info.XResolution), c.xdpi / perUnit, 0.001);
        // A plain substring search, so "vanilla" is enough to find PixelFlavor=vanilla.
        auto habit = [&c](const char* text) { return std::strstr(c.habits, text) != nullptr; };
        const bool planar = habit("Planar=1");
        EXPECT_EQ(image.info.Planar, planar);

        // Strips follow each other row by row, plane by plane, and fit the buffer.
        const int planes = planar ? 3 : 1;
        // The first strip sets the row length for the whole image; the loop holds the others to
        // it.
        const uint32_t bytesPerRow = image.strips.front().BytesPerRow;
        uint32_t row = 0;
        for (const TW_IMAGEMEMXFER& strip : image.strips)
        {
            EXPECT_EQ(strip.BytesPerRow, bytesPerRow);
            EXPECT_EQ(strip.Columns, static_cast<uint32_t>(width));
            // The running row count goes on across planes while YOffset starts again in each one.
            // In the planar case of 110 rows the strip that begins at running row 110 must report
            // offset 0.
            EXPECT_EQ(strip.YOffset, row % height);
            EXPECT_LE(strip.BytesWritten, c.buffer);
            EXPECT_EQ(strip.BytesWritten, strip.Rows * bytesPerRow);
            if (habit("StripRows=7"))
            {
                EXPECT_LE(strip.Rows, 7u);
            }
            row += strip.Rows;
        }
        // This has to be an ASSERT: the pixel loop below indexes all these rows in image.bytes and
        // would read past the end if some were missing.
        ASSERT_EQ(row, static_cast<uint32_t>(height * planes));
        if (habit("RowAlign=4"))
        {
            EXPECT_EQ(bytesPerRow % 4, 0u);
        }
        if (habit("RowPadding=3"))
        {
            // The padding is in bytes, which can be added to the width only because this case has
            // one byte per pixel.
            EXPECT_EQ(bytesPerRow, static_cast<uint32_t>(width + 3));
        }

        const bool vanilla = habit("vanilla");
        // The expected colour is computed from the drawing at bed coordinates, so a frame shifted
        // by a single pixel is noticed.
        const vscan::Scene bed;
        int wrong = 0;
        for (int y = 0; y < height; ++y)
        {
            for (int x = 0; x < width; ++x)
            {
                const vscan::Rgb colour = vscan::ScenePixel(bed, left + x, top + y, c.xdpi, c.ydpi);
                unsigned got = 0;
                if (planar)
                {
                    // Whole planes follow each other, so row y of plane p is row p * height + y of
                    // the data. Shifting in plane 0 first puts it in the high byte, where
                    // ExpectedValue has red.
                    for (int p = 0; p < 3; ++p)
                        got = got << 8 | image.bytes[(static_cast<size_t>(p) * height + y) * bytesPerRow + x];
                }
                else
                {
                    got = RowValue(&image.bytes[static_cast<size_t>(y) * bytesPerRow], x, c.bitDepth);
                }
                // Mismatches are counted and checked once, as one failure per pixel would flood
                // the output.
                wrong += got != ExpectedValue(c.pixelType, c.bitDepth, vanilla, colour);
            }
        }
        EXPECT_EQ(wrong, 0);
        // The 9 is a value no correct answer gives here, so a call that leaves the variable
        // untouched is noticed.
        TW_UINT16 pending = 9;
        EXPECT_EQ(client.EndTransfer(pending), TWRC_SUCCESS);
        EXPECT_EQ(pending, 0);
        client.CloseAll();
    }
}

// The colour that pixel (x, y) of a DIB shows, as grey for images with a palette.
unsigned DibColour(const BITMAPINFOHEADER* info, int x, int y)
{
    // The palette begins right after the header, whose own biSize tells its length.
    const auto* palette = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const uint8_t*>(info) + info->biSize);
    // DIB rows are filled up to a multiple of 4 bytes: 250 pixels of 24 bits take 750 bytes and
    // occupy 752.
    const size_t rowBytes = (static_cast<size_t>(info->biBitCount) * info->biWidth + 31) / 32 * 4;
    // The pixels begin after biClrUsed palette entries, so the header has to state the real count.
    // The rows are stored bottom-up, which makes y = 0 the last one.
    const uint8_t* row =
        reinterpret_cast<const uint8_t*>(palette + info->biClrUsed) + rowBytes * (info->biHeight - 1 - y);
    // DIB pixels are stored blue, green, red; they are repacked here with red on top.
    if (info->biBitCount == 24)
        return row[3 * x + 2] << 16 | row[3 * x + 1] << 8 | row[3 * x];
    // In a grey palette the three channels are equal, so one of them is enough.
    return palette[RowValue(row, x, info->biBitCount)].rgbGreen;
}

// The counterpart of DibColour. It takes no pixel flavour: the DIB's palette has to make up for an
// inverted flavour, so the colour shown is the same either way.
unsigned ShownColour(TW_UINT16 pixelType, vscan::Rgb colour)
{
    if (pixelType == TWPT_BW)
        return vscan::GreyOf(colour) >= 128 ? 255 : 0;
    if (pixelType == TWPT_GRAY)
        return vscan::GreyOf(colour);
    return colour.r << 16 | colour.g << 8 | colour.b;
}

TEST_F(ScannerTest, NativeTransferGivesABottomUpDibWithItsResolution)
{
    struct Case
    {
        const char* ini;
        TW_UINT16 pixelType;
        int bits;
    };
    // Both palette cases ask for vanilla, so a palette that ignores the flavour would show a
    // negative.
    for (const Case& c : {Case{"", TWPT_RGB, 24}, Case{"[Habits]\nPixelFlavor=vanilla\n", TWPT_BW, 1},
                          Case{"[Habits]\nPixelFlavor=vanilla\n", TWPT_GRAY, 8}})
    {
        SCOPED_TRACE(c.pixelType);
        Open(c.ini);
        SetScan(TWSX_NATIVE, c.pixelType, 100, 100);
        ASSERT_EQ(client.SetFrame(0.5, 1.0, 3.0, 2.5), TWRC_SUCCESS);
        EnableUntilReady();
        TW_HANDLE dib = nullptr;
        // The source hands over a memory handle that the application then owns, which is why the
        // test frees it.
        ASSERT_EQ(client.Source(DG_IMAGE, DAT_IMAGENATIVEXFER, MSG_GET, &dib), TWRC_XFERDONE);
        ASSERT_NE(dib, nullptr);
        const auto* info = static_cast<const BITMAPINFOHEADER*>(GlobalLock(dib));
        // 0.5 to 3.0 inches at 100 dpi are 250 columns, 1.0 to 2.5 inches are 150 rows. The
        // drawing is compared from column 50 and row 100 accordingly.
        EXPECT_EQ(info->biWidth, 250);
        EXPECT_EQ(info->biHeight, 150);
        EXPECT_EQ(info->biBitCount, c.bits);
        // 100 dots per inch divided by 0.0254 metres are 3937 pixels per metre.
        EXPECT_EQ(info->biXPelsPerMeter, 3937);
        int wrong = 0;
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 250; ++x)
                wrong += DibColour(info, x, y) !=
                         ShownColour(c.pixelType, vscan::ScenePixel(vscan::Scene{}, 50 + x, 100 + y, 100, 100));
        EXPECT_EQ(wrong, 0);
        // The header pointer is valid only while the handle is locked, so this comes after the
        // last DibColour.
        GlobalUnlock(dib);
        GlobalFree(dib);
        TW_UINT16 pending = 9;
        EXPECT_EQ(client.EndTransfer(pending), TWRC_SUCCESS);
        client.CloseAll();
    }
}

TEST_F(ScannerTest, FileTransferWritesTheBmpThatWasAskedFor)
{
    Open();
    SetScan(TWSX_FILE, TWPT_RGB, 75, 75);
    ASSERT_EQ(client.SetFrame(1, 1, 5, 4), TWRC_SUCCESS);
    TW_SETUPFILEXFER setup{};
    const std::string path = TempPath("vscanner_file_test.bmp");
    // A file left by an earlier run is removed first, or the test could read that one and pass.
    DeleteFileA(path.c_str());
    std::snprintf(setup.FileName, sizeof setup.FileName, "%s", path.c_str());
    // An unsupported format has to be refused without spoiling the next attempt: the same
    // structure is sent again with only the format changed.
    setup.Format = TWFF_TIFF;
    EXPECT_EQ(client.Source(DG_CONTROL, DAT_SETUPFILEXFER, MSG_SET, &setup), TWRC_FAILURE);
    // The condition belongs to the call just refused, so it is asked for before any other call.
    EXPECT_EQ(client.Condition(), TWCC_BADVALUE);
    setup.Format = TWFF_BMP;
    ASSERT_EQ(client.Source(DG_CONTROL, DAT_SETUPFILEXFER, MSG_SET, &setup), TWRC_SUCCESS);
    EnableUntilReady();
    // No data is passed, as name and format were already agreed through DAT_SETUPFILEXFER while
    // the source was still in state 4.
    ASSERT_EQ(client.Source(DG_IMAGE, DAT_IMAGEFILEXFER, MSG_GET, nullptr), TWRC_XFERDONE);

    vscan::PictureFile picture;
    ASSERT_TRUE(vscan::ReadPictureFile(path, picture));
    EXPECT_EQ(picture.width, 300);
    EXPECT_EQ(picture.height, 225);
    // A BMP stores whole pixels per metre. 75 dpi would be 2952.76, and 2953 reads back as 75.006,
    // hence the tolerance.
    EXPECT_NEAR(picture.xdpi, 75, 0.05);
    int wrong = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            wrong +=
                !(picture.pixels[y * picture.width + x] == vscan::ScenePixel(vscan::Scene{}, 75 + x, 75 + y, 75, 75));
    EXPECT_EQ(wrong, 0);
    DeleteFileA(path.c_str());
}

TEST_F(ScannerTest, FeederGivesItsNumberedPagesInOrder)
{
    struct Case
    {
        const char* ini;
        int xferCount;
        // The length of this list also says how many pages the test fetches.
        std::vector<TW_UINT16> pendingAfter; // one entry per page transferred
        int left;                            // pages still in the feeder afterwards
    };
    // 0xFFFF is -1 in an unsigned 16-bit field, the answer of a source that doesn't know how many
    // pages follow; the last page must still answer 0. In the third case the count of 2 ends the
    // job with one of the three pages left.
    const Case cases[] = {{"[Scanner]\nFeederPages=3\n", -1, {2, 1, 0}, 0},
                          {"[Scanner]\nFeederPages=3\n[Habits]\nPendingCount=-1\n", -1, {0xFFFF, 0xFFFF, 0}, 0},
                          {"[Scanner]\nFeederPages=3\n", 2, {1, 0}, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.ini << c.xferCount);
        Open(c.ini);
        SetScan(TWSX_MEMORY, TWPT_GRAY, 50, 50);
        ASSERT_EQ(client.SetOne(CAP_FEEDERENABLED, TWTY_BOOL, 1), TWRC_SUCCESS);
        // -1 asks for as many pages as there are.
        ASSERT_EQ(client.SetOne(CAP_XFERCOUNT, TWTY_INT16, c.xferCount), TWRC_SUCCESS);
        EnableUntilReady();
        for (int page = 1; page <= static_cast<int>(c.pendingAfter.size()); ++page)
        {
            SCOPED_TRACE(page);
            TW_IMAGELAYOUT layout{};
            // The layout is read before the transfer, while the page in question is the one on
            // offer.
            ASSERT_EQ(client.Source(DG_IMAGE, DAT_IMAGELAYOUT, MSG_GET, &layout), TWRC_SUCCESS);
            EXPECT_EQ(layout.PageNumber, static_cast<TW_UINT32>(page));
            const MemoryImage image = client.MemoryTransfer(65536);
            ASSERT_EQ(image.result, TWRC_XFERDONE);
            ASSERT_EQ(image.info.ImageWidth, 425); // the feeder's 8.5 by 14 inches
            ASSERT_EQ(image.info.ImageLength, 700);
            // The drawing depends on the page number, so pages that arrive in the wrong order fail
            // the comparison.
            vscan::Scene sheet;
            sheet.page = page;
            int wrong = 0;
            for (int y = 0; y < 700; ++y)
                for (int x = 0; x < 425; ++x)
                    wrong += image.bytes[y * 425 + x] != vscan::GreyOf(vscan::ScenePixel(sheet, x, y, 50, 50));
            EXPECT_EQ(wrong, 0);
            TW_UINT16 pending = 9;
            EXPECT_EQ(client.EndTransfer(pending), TWRC_SUCCESS);
            // Pages count from 1 and the list from 0.
            EXPECT_EQ(pending, c.pendingAfter[page - 1]);
        }
        // After the last page nothing is pending and the source can be disabled, which brings it
        // back to the state where the test may try to enable it again.
        ASSERT_EQ(client.Disable(), TWRC_SUCCESS);
        TW_CAPABILITY loaded;
        ASSERT_EQ(client.GetCapability(CAP_FEEDERLOADED, MSG_GETCURRENT, loaded), TWRC_SUCCESS);
        // The item is read through the locked handle; unlocking and freeing it is the
        // application's task.
        EXPECT_EQ(static_cast<TW_ONEVALUE*>(GlobalLock(loaded.hContainer))->Item, c.left > 0 ? 1u : 0u);
        GlobalUnlock(loaded.hContainer);
        GlobalFree(loaded.hContainer);
        if (c.left == 0)
        {
            // An empty feeder refuses to be enabled.
            EXPECT_EQ(client.Enable(false), TWRC_FAILURE);
            EXPECT_EQ(client.Condition(), TWCC_OPERATIONERROR);
        }
        client.CloseAll();
    }
}

// A jammed feeder page stops half-way, with the page before it delivered whole.
TEST_F(ScannerTest, AJammedFeederPageFailsHalfWay)
{
    // The pages number from 1, so the first one passes and the second one sticks.
    Open("[Scanner]\nFeederPages=3\nJamPage=2\n");
    SetScan(TWSX_MEMORY, TWPT_GRAY, 50, 50);
    ASSERT_EQ(client.SetOne(CAP_FEEDERENABLED, TWTY_BOOL, 1), TWRC_SUCCESS);
    EnableUntilReady();
    ASSERT_EQ(client.MemoryTransfer(65536).result, TWRC_XFERDONE);
    TW_UINT16 pending = 0;
    ASSERT_EQ(client.EndTransfer(pending), TWRC_SUCCESS);
    // Both remaining pages still count as pending, the jam being noticed only when page 2 is
    // transferred.
    ASSERT_EQ(pending, 2);
    // Strips of 20 rows: the first half of the 700 rows arrives, then the page sticks.
    const MemoryImage jammed = client.MemoryTransfer(425 * 20);
    EXPECT_EQ(jammed.result, TWRC_FAILURE);
    EXPECT_EQ(client.Condition(), TWCC_OPERATIONERROR);
    // Half of 700 rows is 350. 17 strips of 20 rows reach only row 340, so an 18th is delivered
    // whole and 360 rows arrive.
    EXPECT_EQ(jammed.bytes.size(), 425u * 360);
    client.CloseAll();
}

// A 24-bit BMP of 40 by 30 pixels at 100 dots per inch, with a colour for each pixel.
vscan::Rgb PictureColour(int x, int y)
{
    // The products stay within a byte for all 40 by 30 pixels: at most 39 * 6 = 234, 29 * 8 = 232
    // and 68 * 3 = 204. Neighbouring pixels differ, so sampling the wrong one is noticed.
    return vscan::Rgb{static_cast<uint8_t>(x * 6), static_cast<uint8_t>(y * 8), static_cast<uint8_t>((x + y) * 3)};
}

void WritePicture(const std::string& path)
{
    constexpr int kWidth = 40;
    constexpr int kHeight = 30;
    // 120 bytes are already a multiple of 4, so the rows need no filling up. Another width might.
    constexpr int kRowBytes = kWidth * 3;
    // 0x4D42 puts the letters BM at the start of the file. The headers take 14 + 40 = 54 bytes, so
    // the pixels begin at 54 and the file has 54 + 3600 = 3654 bytes.
    BITMAPFILEHEADER file{0x4D42, sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + kRowBytes * kHeight, 0, 0,
                          sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)};
    BITMAPINFOHEADER info{sizeof info, kWidth, kHeight, 1, 24, BI_RGB, kRowBytes * kHeight, 3937, 3937, 0, 0};
    FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(&file, sizeof file, 1, out);
    std::fwrite(&info, sizeof info, 1, out);
    // A positive height in the header means bottom-up rows, so the last row is written first.
    for (int y = kHeight - 1; y >= 0; --y)
    {
        for (int x = 0; x < kWidth; ++x)
        {
            const vscan::Rgb c = PictureColour(x, y);
            const uint8_t bgr[3] = {c.b, c.g, c.r};
            std::fwrite(bgr, 3, 1, out);
        }
    }
    std::fclose(out);
}

TEST_F(ScannerTest, APictureFileLiesOnTheBedsCorner)
{
    const std::string path = TempPath("vscanner_picture.bmp");
    WritePicture(path);
    // At 40 dots per inch no pixel centre falls on an edge between the picture's pixels.
    Open("[Scanner]\nPicture=" + path + "\nMinResolution=40\nResolutionStep=20\n");
    // 40 dpi is below the usual minimum of 50, which is why the settings lower it. Both rounds use
    // the same open source.
    for (double dpi : {100.0, 40.0})
    {
        SCOPED_TRACE(dpi);
        SetScan(TWSX_MEMORY, TWPT_RGB, dpi, dpi);
        // At 100 dpi the frame is 50 by 40 pixels, 10 more than the picture each way, so that the
        // area beside the picture is compared too.
        ASSERT_EQ(client.SetFrame(0, 0, 0.5, 0.4), TWRC_SUCCESS);
        EnableUntilReady();
        const MemoryImage image = client.MemoryTransfer(1 << 20);
        ASSERT_EQ(image.result, TWRC_XFERDONE);
        const int width = image.info.ImageWidth;
        int wrong = 0;
        for (int y = 0; y < image.info.ImageLength; ++y)
        {
            for (int x = 0; x < width; ++x)
            {
                // Each pixel samples the picture at its centre; beyond the picture lies the white lid.
                const int px = static_cast<int>((x + 0.5) * 100 / dpi);
                // At 40 dpi one scanned pixel spans 2.5 of the picture's: rows 0 and 1 have their
                // centres at 1.25 and 3.75 and so take rows 1 and 3.
                const int py = static_cast<int>((y + 0.5) * 100 / dpi);
                const vscan::Rgb expected = px < 40 && py < 30 ? PictureColour(px, py) : vscan::Rgb{255, 255, 255};
                // The row length is width * 3 with no padding, as no habit that changes it is set.
                wrong += RowValue(&image.bytes[static_cast<size_t>(y) * width * 3], x, 24) !=
                         ExpectedValue(TWPT_RGB, 24, false, expected);
            }
        }
        EXPECT_EQ(wrong, 0);
        TW_UINT16 pending = 9;
        EXPECT_EQ(client.EndTransfer(pending), TWRC_SUCCESS);
        // Disabling is enough to go back to state 4, where the next resolution can be set.
        ASSERT_EQ(client.Disable(), TWRC_SUCCESS);
    }
    client.CloseAll();
    // The picture is deleted only after the source that uses it is closed.
    DeleteFileA(path.c_str());
}

TEST_F(ScannerTest, FramesOutsideTheBedAreClipped)
{
    Open();
    // TWRC_CHECKSTATUS means accepted with changes, so the frame is read back to see what it
    // became.
    EXPECT_EQ(client.SetFrame(-0.5, 0, 9, 12), TWRC_CHECKSTATUS);
    TW_IMAGELAYOUT layout{};
    ASSERT_EQ(client.Source(DG_IMAGE, DAT_IMAGELAYOUT, MSG_GET, &layout), TWRC_SUCCESS);
    // Zero is exact in TW_FIX32, while 8.5 and 11.7 get a tolerance because 11.7 is not.
    EXPECT_EQ(TwFix32ToDouble(layout.Frame.Left), 0);
    EXPECT_NEAR(TwFix32ToDouble(layout.Frame.Right), 8.5, 1e-4);
    EXPECT_NEAR(TwFix32ToDouble(layout.Frame.Bottom), 11.7, 1e-4);
    EXPECT_EQ(client.SetFrame(0, 0, 8.5001, 11.7001), TWRC_SUCCESS); // a rounding error is no clipping
    // The left edge lies right of the right edge. Such a frame can't be clipped into a valid one
    // and is refused altogether.
    EXPECT_EQ(client.SetFrame(3, 3, 2, 4), TWRC_FAILURE);
    EXPECT_EQ(client.Condition(), TWCC_BADVALUE);
}

TEST_F(ScannerTest, CallsInTheWrongStateAreRefused)
{
    struct Case
    {
        int state; // 4 open, 6 transfer ready
        TW_UINT32 dg;
        TW_UINT16 dat;
        TW_UINT16 msg;
        TW_UINT16 condition;
    };
    // The refusals must name their reason: TWCC_SEQERROR for a known call at the wrong time,
    // TWCC_BADPROTOCOL for an operation the source doesn't offer, which is why the last case fails
    // so even in state 4.
    constexpr Case cases[] = {
        {4, DG_IMAGE, DAT_IMAGEINFO, MSG_GET, TWCC_SEQERROR},
        {4, DG_IMAGE, DAT_IMAGEMEMXFER, MSG_GET, TWCC_SEQERROR},
        {4, DG_IMAGE, DAT_IMAGENATIVEXFER, MSG_GET, TWCC_SEQERROR},
        {4, DG_CONTROL, DAT_PENDINGXFERS, MSG_ENDXFER, TWCC_SEQERROR},
        {4, DG_CONTROL, DAT_USERINTERFACE, MSG_DISABLEDS, TWCC_SEQERROR},
        {6, DG_CONTROL, DAT_CAPABILITY, MSG_SET, TWCC_SEQERROR},
        {6, DG_IMAGE, DAT_IMAGELAYOUT, MSG_SET, TWCC_SEQERROR},
        {6, DG_CONTROL, DAT_USERINTERFACE, MSG_ENABLEDS, TWCC_SEQERROR},
        {6, DG_CONTROL, DAT_USERINTERFACE, MSG_DISABLEDS, TWCC_SEQERROR},
        {4, DG_IMAGE, DAT_PALETTE8, MSG_SET, TWCC_BADPROTOCOL},
    };
    Open();
    // The mechanism is set now because the transfer at the end needs it and state 6 refuses
    // capabilities.
    ASSERT_EQ(client.SetOne(ICAP_XFERMECH, TWTY_UINT16, TWSX_MEMORY), TWRC_SUCCESS);
    // State 4 must come first: the source is enabled once, on the way to state 6, and stays there
    // for the final transfer.
    for (int state : {4, 6})
    {
        if (state == 6)
            EnableUntilReady();
        for (const Case& c : cases)
        {
            if (c.state != state)
                continue;
            SCOPED_TRACE(testing::Message() << state << ": " << c.dat << "/" << c.msg);
            // One zeroed, aligned block serves as the structure for whichever call a case makes.
            alignas(8) uint8_t data[2048] = {};
            // The capability call then names one that exists, so its refusal can only be about the
            // state.
            reinterpret_cast<TW_CAPABILITY*>(data)->Cap = ICAP_PIXELTYPE;
            EXPECT_EQ(client.Source(c.dg, c.dat, c.msg, data), TWRC_FAILURE);
            EXPECT_EQ(client.Condition(), c.condition);
        }
    }
    // The refusals left the transfer as it was.
    EXPECT_EQ(client.MemoryTransfer(1 << 20).result, TWRC_XFERDONE);
}

// Reads the items of any container as doubles; a range gives min, max, step, default, current.
std::vector<double> ContainerValues(const TW_CAPABILITY& capability)
{
    std::vector<double> values;
    const auto* bytes = static_cast<const uint8_t*>(GlobalLock(capability.hContainer));
    auto item = [](TW_UINT16 type, const uint8_t* at) {
        TW_UINT32 raw = 0;
        // 16-bit types fill only the low half of raw, the rest staying zero.
        std::memcpy(&raw, at, type == TWTY_FIX32 || type == TWTY_INT32 || type == TWTY_UINT32 ? 4 : 2);
        // The whole part is in the low 16 bits and the fraction in the high ones: 0x80000001 is 1
        // + 32768 / 65536 = 1.5.
        if (type == TWTY_FIX32)
            return TwFix32ToDouble(TW_FIX32{static_cast<TW_INT16>(raw & 0xFFFF), static_cast<TW_UINT16>(raw >> 16)});
        // The cast to a signed type keeps a -1 from turning into 65535.
        return type == TWTY_INT16 ? static_cast<TW_INT16>(raw) : static_cast<double>(raw);
    };
    // Each of the containers read here begins with its item type, so it can be read before the
    // kind is known.
    const TW_UINT16 type = *reinterpret_cast<const TW_UINT16*>(bytes);
    // The step between the packed items of a list. It doesn't apply to ranges.
    const size_t size = type == TWTY_FIX32 ? 4 : 2;
    switch (capability.ConType)
    {
    case TWON_ONEVALUE:
        values.push_back(item(type, bytes + offsetof(TW_ONEVALUE, Item)));
        break;
    case TWON_RANGE:
        // The fields of a range are 32 bits wide whatever the item type, so the step is always 4.
        for (size_t field = 0; field < 5; ++field)
            values.push_back(item(type, bytes + offsetof(TW_RANGE, MinValue) + 4 * field));
        break;
    case TWON_ENUMERATION: {
        const auto* e = reinterpret_cast<const TW_ENUMERATION*>(bytes);
        // The current value is put in front of the list, so an enumeration of 47 items yields 48
        // values.
        values.push_back(item(type, bytes + offsetof(TW_ENUMERATION, ItemList) + e->CurrentIndex * size));
        for (size_t i = 0; i < e->NumItems; ++i)
            values.push_back(item(type, bytes + offsetof(TW_ENUMERATION, ItemList) + i * size));
        break;
    }
    case TWON_ARRAY: {
        const auto* a = reinterpret_cast<const TW_ARRAY*>(bytes);
        for (size_t i = 0; i < a->NumItems; ++i)
            values.push_back(item(type, bytes + offsetof(TW_ARRAY, ItemList) + i * size));
        break;
    }
    // An unknown container yields no values, which the callers notice by the count.
    default:
        break;
    }
    GlobalUnlock(capability.hContainer);
    return values;
}

TEST_F(ScannerTest, CapabilitiesComeInTheContainerTheSettingsName)
{
    // The expected first and last values depend on how ContainerValues orders them: an enumeration
    // starts with the current value, and a range starts with the minimum and ends with the current
    // one.
    struct Case
    {
        const char* kind;
        TW_UINT16 conType;
        size_t count; // values read back
        double first; // the first of them
        double last;  // the last of them
    };
    // Resolutions 50 to 1200 in steps of 25 (47 of them), current 300.
    constexpr Case cases[] = {{"one", TWON_ONEVALUE, 1, 300, 300},
                              {"enum", TWON_ENUMERATION, 48, 300, 1200},
                              {"array", TWON_ARRAY, 47, 50, 1200},
                              {"range", TWON_RANGE, 5, 50, 300}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        // The plain key is tried with MSG_GET on the resolution and the key with .Current with
        // MSG_GETCURRENT on the pixel type, so both forms are covered in one pass.
        Open(std::string("[Containers]\nICAP_XRESOLUTION=") + c.kind + "\nICAP_PIXELTYPE.Current=" + c.kind + "\n");
        for (TW_UINT16 msg : {MSG_GET, MSG_GETCURRENT})
        {
            const TW_UINT16 cap = msg == MSG_GET ? ICAP_XRESOLUTION : ICAP_PIXELTYPE;
            TW_CAPABILITY capability;
            ASSERT_EQ(client.GetCapability(cap, msg, capability), TWRC_SUCCESS);
            EXPECT_EQ(capability.ConType, c.conType);
            const std::vector<double> values = ContainerValues(capability);
            GlobalFree(capability.hContainer);
            if (msg == MSG_GETCURRENT)
            {
                ASSERT_FALSE(values.empty());
                // A single value and a range end with the current type, colour; the two lists end
                // with their last item, palette.
                EXPECT_EQ(values.back(),
                          c.conType == TWON_ONEVALUE || c.conType == TWON_RANGE ? TWPT_RGB : TWPT_PALETTE);
                continue;
            }
            ASSERT_EQ(values.size(), c.count);
            EXPECT_EQ(values.front(), c.first);
            EXPECT_EQ(values.back(), c.last);
        }
        client.CloseAll();
    }

    // Every capability answers in its default container; a flatbed without a feeder has no feeder capabilities.
    Open();
    for (TW_UINT16 cap :
         {CAP_XFERCOUNT, CAP_FEEDERENABLED, CAP_FEEDERLOADED, CAP_INDICATORS, ICAP_PIXELTYPE, ICAP_UNITS, ICAP_XFERMECH,
          ICAP_PHYSICALWIDTH, ICAP_PHYSICALHEIGHT, ICAP_XNATIVERESOLUTION, ICAP_YNATIVERESOLUTION, ICAP_XRESOLUTION,
          ICAP_YRESOLUTION, ICAP_PIXELFLAVOR, ICAP_PLANARCHUNKY, ICAP_BITDEPTH, ICAP_BITDEPTHREDUCTION})
    {
        TW_CAPABILITY capability;
        EXPECT_EQ(client.GetCapability(cap, MSG_GET, capability), TWRC_SUCCESS) << cap;
        GlobalFree(capability.hContainer);
    }
    TW_CAPABILITY height;
    ASSERT_EQ(client.GetCapability(ICAP_PHYSICALHEIGHT, MSG_GETCURRENT, height), TWRC_SUCCESS);
    // The height is in inches, the default units, since this Open sets no others.
    EXPECT_NEAR(ContainerValues(height).front(), 11.7, 0.001);
    GlobalFree(height.hContainer);
    client.CloseAll();
    Open("[Scanner]\nFeeder=0\n");
    TW_CAPABILITY feeder;
    // A missing feeder makes the capability unknown, not merely false.
    EXPECT_EQ(client.GetCapability(CAP_FEEDERENABLED, MSG_GET, feeder), TWRC_FAILURE);
    EXPECT_EQ(client.Condition(), TWCC_BADCAP);
}

TEST_F(ScannerTest, AChosenCallFailsWithTheChosenCondition)
{
    // The second strip fails; the application may then start the image again from its first row.
    Open("[Fault]\nCall=DG_IMAGE/DAT_IMAGEMEMXFER/MSG_GET\nCondition=TWCC_OPERATIONERROR\nSkip=1\nTimes=1\n");
    SetScan(TWSX_MEMORY, TWPT_GRAY, 100, 100);
    EnableUntilReady();
    // 8500 bytes hold 10 rows of 850 pixels. Skip=1 lets the first strip through and Times=1 fails
    // just the one after it.
    const MemoryImage failed = client.MemoryTransfer(8500);
    EXPECT_EQ(failed.result, TWRC_FAILURE);
    EXPECT_EQ(failed.strips.size(), 1u);
    EXPECT_EQ(client.Condition(), TWCC_OPERATIONERROR);
    // Asking again needs no EndTransfer or new enabling, since the failed image is still the one
    // on offer.
    const MemoryImage again = client.MemoryTransfer(1 << 20);
    ASSERT_EQ(again.result, TWRC_XFERDONE);
    EXPECT_EQ(again.strips.front().YOffset, 0u);
    // Without SetFrame the whole bed is scanned: 8.5 by 11.7 inches at 100 dpi.
    EXPECT_EQ(again.bytes.size(), 850u * 1170u);
}

TEST_F(ScannerTest, AChosenCallAnswersNonsense)
{
    // Each case pairs the lines of a [Fault] section with the check for them. The check receives
    // the source with a grey 50 dpi image ready to transfer.
    struct Case
    {
        const char* fault;
        std::function<void(TwainClient&)> check;
    };
    const Case cases[] = {
        {"Call=DG_IMAGE/DAT_IMAGEMEMXFER/MSG_GET\nNonsense=BytesPerRow0\n",
         [](TwainClient& client) { EXPECT_EQ(client.MemoryTransfer(1 << 20).strips.front().BytesPerRow, 0u); }},
        {"Call=DG_IMAGE/DAT_IMAGEMEMXFER/MSG_GET\nNonsense=HugeYOffset\n",
         [](TwainClient& client) { EXPECT_GT(client.MemoryTransfer(1 << 20).strips.front().YOffset, 1u << 30); }},
        {"Call=DG_IMAGE/DAT_IMAGEINFO/MSG_GET\nNonsense=Width-1\n",
         [](TwainClient& client) { EXPECT_EQ(client.MemoryTransfer(1 << 20).info.ImageWidth, -1); }},
        {"Call=DG_IMAGE/DAT_PALETTE8/MSG_GET\nNonsense=NumColors300\n",
         [](TwainClient& client) {
             TW_PALETTE8 palette{};
             ASSERT_EQ(client.Source(DG_IMAGE, DAT_PALETTE8, MSG_GET, &palette), TWRC_SUCCESS);
             // TW_PALETTE8 has room for 256 colours, so a count of 300 must not be used to walk
             // through its entries; only the count itself is read.
             EXPECT_EQ(palette.NumColors, 300);
             EXPECT_EQ(palette.PaletteType, TWPA_GRAY);
         }},
        {"Call=DG_IMAGE/DAT_IMAGEMEMXFER/MSG_GET\nNonsense=Cancel\nTimes=1\n",
         [](TwainClient& client) {
             // Times=1 limits the fault to one call, so the second transfer gets a regular answer.
             EXPECT_EQ(client.MemoryTransfer(1 << 20).result, TWRC_CANCEL);
             EXPECT_EQ(client.MemoryTransfer(1 << 20).result, TWRC_XFERDONE); // the image is still there
         }},
        {"Call=DG_CONTROL/DAT_CAPABILITY/MSG_GET\nCap=ICAP_YRESOLUTION\nNonsense=StepSize0\n",
         [](TwainClient& client) {
             // The Cap line narrows the fault to one capability: the vertical resolution reports
             // step 0 and the horizontal one keeps its 25.
             for (TW_UINT16 cap : {ICAP_XRESOLUTION, ICAP_YRESOLUTION})
             {
                 TW_CAPABILITY capability;
                 ASSERT_EQ(client.GetCapability(cap, MSG_GET, capability), TWRC_SUCCESS);
                 ASSERT_EQ(capability.ConType, TWON_RANGE);
                 // Index 2 is the step, after minimum and maximum.
                 EXPECT_EQ(ContainerValues(capability)[2], cap == ICAP_YRESOLUTION ? 0 : 25);
                 GlobalFree(capability.hContainer);
             }
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fault);
        Open(std::string("[Fault]\n") + c.fault);
        SetScan(TWSX_MEMORY, TWPT_GRAY, 50, 50);
        EnableUntilReady();
        c.check(client);
        client.CloseAll();
    }

    // A source that is enabled all the same although it says it could not do all it was asked.
    Open("[Fault]\nCall=DG_CONTROL/DAT_USERINTERFACE/MSG_ENABLEDS\nNonsense=CheckStatus\n");
    SetScan(TWSX_MEMORY, TWPT_GRAY, 50, 50);
    // EnableUntilReady can't be used here because it insists on TWRC_SUCCESS.
    EXPECT_EQ(client.Enable(false), TWRC_CHECKSTATUS);
    EXPECT_EQ(client.WaitForSource(), MSG_XFERREADY);
}

// Called by EnumWindows for one top-level window after another. TRUE goes on to the next; FALSE
// stops at the first visible match, whose handle was stored through the parameter.
BOOL CALLBACK FindVisibleScanDialog(HWND window, LPARAM found)
{
    char title[64] = "";
    GetWindowTextA(window, title, sizeof title);
    if (std::string(title) != "Virtual Scanner" || !IsWindowVisible(window))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// Returns null if no such window is visible. The result of EnumWindows is ignored because it is
// also FALSE when the callback stops the search.
HWND FindScanDialog()
{
    HWND found = nullptr;
    EnumWindows(FindVisibleScanDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

TEST_F(ScannerTest, ItsOwnDialogScansAndAsksToBeClosed)
{
    Open();
    // Colour at 300 dpi is set on purpose: the image can come out grey at 75 dpi only if the
    // dialog's choices win.
    SetScan(TWSX_MEMORY, TWPT_RGB, 300, 300);
    ShowWindow(client.Window(), SW_SHOW);
    ASSERT_EQ(client.Enable(true), TWRC_SUCCESS);
    HWND dialog = FindScanDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(client.WaitForSource(300), MSG_NULL); // nothing happens until the user scans
    // VSCANNER_TEST_PAUSE (milliseconds) keeps the dialog up untouched, for a person to look at it.
    if (const char* pause = std::getenv("VSCANNER_TEST_PAUSE"))
        client.WaitForSource(static_cast<DWORD>(std::atoi(pause)));

    // Choose grey at 75 dpi in the dialog and scan.
    HWND types = GetDlgItem(dialog, 1004);
    // The entry is found by its whole text, so its position may change. CB_SETCURSEL sends the
    // dialog no CBN_SELCHANGE, so only the state of the boxes carries the choice over to the scan.
    SendMessageA(types, CB_SETCURSEL, SendMessageA(types, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>("Grey")), 0);
    HWND resolutions = GetDlgItem(dialog, 1005);
    SendMessageA(resolutions, CB_SETCURSEL,
                 SendMessageA(resolutions, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>("75 dpi")), 0);
    // Posted instead of sent, so the dialog handles it when the messages are next pumped and the
    // call returns at once.
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    ASSERT_EQ(client.WaitForSource(), MSG_XFERREADY);
    const MemoryImage image = client.MemoryTransfer(1 << 20);
    EXPECT_EQ(image.result, TWRC_XFERDONE);
    EXPECT_EQ(image.info.PixelType, TWPT_GRAY);
    // 8.5 * 75 = 637.5, which rounds up to 638 pixels.
    EXPECT_EQ(image.info.ImageWidth, Edge(8.5, 75));
    TW_UINT16 pending = 9;
    EXPECT_EQ(client.EndTransfer(pending), TWRC_SUCCESS);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDOK))); // ready for another scan

    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    // Cancelling only asks the application to close the source. The window goes away when the
    // application answers with Disable.
    EXPECT_EQ(client.WaitForSource(), MSG_CLOSEDSREQ);
    EXPECT_EQ(client.Disable(), TWRC_SUCCESS);
    EXPECT_FALSE(IsWindow(dialog));
}

} // namespace
