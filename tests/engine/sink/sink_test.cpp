// The image sink: strips of every depth and layout written bottom-up into host images, byte for byte, and
// the scanned-image sink's delivery to the controller.
#include "core/scanlib.h"
#include "engine/colorprof.h"
#include "engine/scanerr.h"
#include "engine/scanrimg.h"
#include "engine/twain/glueimage.h"
#include "foundation/rdlutils.h"
#include "imaging/hostimaging.h"
#include "resources/resource.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{

class HostTable : public testing::Environment
{
public:
    // Runs once before the first test. The image functions used below go through this table, so a
    // failure here leaves the sink tests without a host.
    void SetUp() override
    {
        // Static, so the table stays alive after SetUp returns.
        static ScanLibTable table;
        FillHostImagingTable(&table);
        ASSERT_TRUE(InitScanLibTable(&table));
        // The status text that the controller test compares is loaded from this library.
        SetResourceInstance(LoadLibraryA("scnintl.dll"));
    }
};
// Registered during static initialization, before the tests run. GoogleTest takes ownership of the
// environment, so nothing here deletes it.
const testing::Environment* const g_Host = testing::AddGlobalTestEnvironment(new HostTable);

// A sink that keeps the delivered image.
class KeepingSink : public CRImageObject
{
public:
    ~KeepingSink() override { Drop(); }
    // Takes ownership of the image. An earlier delivery is released first, so at most one is held.
    void DeliverImage(_rimage* image) override
    {
        Drop();
        m_pDelivered = image;
    }
    void Drop()
    {
        if (!m_pDelivered)
            return;
        // The palette pointer has to be read before FreeImage, since the image's fields are gone
        // afterwards. A palette marked as owned is left to the image, because freeing it here as
        // well would release it twice.
        ScanLibPalette* palette = (m_pDelivered->flags & IMAGE_FLAG_OWN_PALETTE) ? nullptr : m_pDelivered->palette;
        ScanLib::FreeImage(m_pDelivered);
        if (palette)
            ScanLib::FreePalette(palette);
        // Lets Drop be called again, as the destructor does, without a second release.
        m_pDelivered = nullptr;
    }
    _rimage* m_pDelivered = nullptr;
};

struct StripCase
{
    const char* name;
    int kind;  // ScanImageKind
    int bits;  // bits per pixel
    int width; // pixels
    int height;
    int padding; // bytes beyond the packed row in each delivered row
    // The last strip may be shorter: 9 rows in strips of 4 arrive as 4, 4 and 1.
    int stripRows;
    bool planar;
    bool invert;
    bool palette;
    // The host image type that CreateImage must choose for this description.
    int hostType;
};

// The widths are chosen so that packed rows, delivered rows and host rows differ. At 1 bit, 13
// pixels pack into 2 bytes, arrive as 5 with the padding and are stored as 4. The planar case with
// 850 pixels is the one whose host row, 2552 bytes, exceeds 1024 bytes.
const StripCase kStrips[] = {
    {"black and white", SCANKIND_BW, 1, 21, 9, 0, 4, false, false, false, IMAGE_BW1},
    {"black and white, inverted, padded", SCANKIND_BW, 1, 13, 5, 3, 2, false, true, false, IMAGE_BW1},
    {"grey", SCANKIND_GREY, 8, 7, 6, 1, 1, false, false, false, IMAGE_GREY8},
    {"grey, inverted", SCANKIND_GREY, 8, 8, 3, 0, 3, false, true, false, IMAGE_GREY8},
    {"grey 16 bits", SCANKIND_GREY, 16, 5, 4, 2, 3, false, false, false, IMAGE_GREY16},
    {"colour", SCANKIND_COLOR, 24, 5, 7, 0, 7, false, false, false, IMAGE_RGB24},
    {"colour, odd width, one row per strip", SCANKIND_COLOR, 24, 3, 4, 5, 1, false, false, false, IMAGE_RGB24},
    {"colour 48 bits", SCANKIND_COLOR, 48, 3, 3, 2, 2, false, false, false, IMAGE_RGB48},
    {"planar colour, padded planes", SCANKIND_COLOR, 24, 850, 3, 2, 2, true, false, false, IMAGE_RGB24},
    {"planar colour 48 bits", SCANKIND_COLOR, 48, 5, 4, 0, 3, true, false, false, IMAGE_RGB48},
    {"palette", SCANKIND_PALETTE, 8, 6, 5, 2, 5, false, false, true, IMAGE_PALETTED},
};

// A repeatable pattern that both the delivered and the expected rows are computed from. Row 2,
// index 3 gives 74 + 33 + 5 = 112. Neighbouring rows and bytes differ, so a shifted or swapped
// copy shows up.
BYTE SourceByte(int row, int index)
{
    return static_cast<BYTE>(row * 37 + index * 11 + 5);
}

// The host row the sink should write for a source row, and the delivered rows for each plane.
std::vector<BYTE> ExpectedHostRow(const StripCase& c, int row, int rowBytes)
{
    // The zeros stand for the padding at the end of a colour row, which the loop below does not
    // reach.
    std::vector<BYTE> out(rowBytes, 0);
    // Rounds up to whole bytes: 21 pixels at 1 bit are (21 + 7) / 8 = 3.
    const int packed = (c.bits * c.width + 7) / 8;
    if (c.planar || c.kind == SCANKIND_COLOR)
    {
        const int sample = c.bits == 48 ? 2 : 1;
        for (int x = 0; x < c.width; ++x)
            for (int channel = 0; channel < 3; ++channel)
                for (int b = 0; b < sample; ++b)
                {
                    // Source red first (channel 0), host blue first.
                    const int source = c.planar ? channel * 100000 + x * sample + b : (x * 3 + channel) * sample + b;
                    // Channel 0 goes to position 2 and channel 2 to position 0. For pixel 1 at 24
                    // bits, source byte 3 (red) lands at host byte 5. Index b is not reversed, so
                    // the two bytes of a 48-bit sample keep their order.
                    out[(x * 3 + (2 - channel)) * sample + b] = SourceByte(row, source);
                }
        return out;
    }
    for (int i = 0; i < rowBytes; ++i)
    {
        // Beyond the packed bytes the sink must write zeros, not the scanner's padding. With 13
        // inverted pixels, host bytes 2 and 3 are therefore expected as 0xFF.
        const BYTE value = i < packed ? SourceByte(row, i) : 0;
        // The host inverts the whole row, its padding too.
        out[i] = c.invert ? static_cast<BYTE>(~value) : value;
    }
    return out;
}

// Builds one row as the scanner delivers it: the packed samples, then padding up to bytesPerRow.
// For planar data the row holds one plane's samples only.
std::vector<BYTE> SourceRow(const StripCase& c, int row, int plane, int bytesPerRow)
{
    // The filler differs from the zeros expected in the host's padding, so a sink that copies too
    // many bytes fails the comparison.
    std::vector<BYTE> bytes(bytesPerRow, 0xEE);
    const int sample = c.bits == 48 ? 2 : 1;
    const int packed = c.planar ? c.width * sample : (c.bits * c.width + 7) / 8;
    // The step of 100000 per plane must match the one in ExpectedHostRow. It gives each plane its
    // own byte pattern, so a mix-up of planes is noticed.
    for (int i = 0; i < packed; ++i)
        bytes[i] = SourceByte(row, c.planar ? plane * 100000 + i : i);
    return bytes;
}

} // namespace

// Plays the transfer object for each case: prepares the sink, feeds it the strips, finishes the
// image and compares every stored row with one computed independently of the sink.
TEST(Sink, StripsOfEveryKindGiveExactHostRows)
{
    for (const StripCase& c : kStrips)
    {
        SCOPED_TRACE(c.name);
        // A new sink per case. Its destructor frees the delivered image at the end of the turn,
        // which the counters after the loop rely on.
        KeepingSink sink;
        ImageDescription description;
        description.xResolution = 300;
        description.yResolution = 150;
        description.width = c.width;
        description.height = c.height;
        description.bitsPerPixel = c.bits;
        description.planar = c.planar;
        description.imageKind = c.kind;
        ImagePalette palette;
        palette.count = 256;
        for (int i = 0; i < 256; ++i)
        {
            // Three different ramps, so exchanged channels would be seen: entry 200 is red 200,
            // green 55, blue 100.
            palette.red[i] = static_cast<BYTE>(i);
            palette.green[i] = static_cast<BYTE>(255 - i);
            palette.blue[i] = static_cast<BYTE>(i / 2);
        }
        // As the transfer object prepares the sink for the first strip.
        const int rowBytes = (c.bits * c.width + 31) / 32 * 4;
        sink.m_bSwapRedBlue = c.kind == SCANKIND_COLOR;
        sink.m_ImageHeight = c.height;
        sink.m_RowBytes = rowBytes;
        // Rounds up to the next multiple of 1024, and adds a full 1024 when the row is already a
        // multiple: 12 bytes give 1024, 2552 give 3072.
        sink.m_RowBuffer.assign(rowBytes - rowBytes % 1024 + 1024, 0);
        sink.m_bInvert = c.invert;
        ASSERT_TRUE(sink.CreateImage(description, c.palette ? &palette : nullptr));
        ASSERT_EQ(sink.GetImage()->type, c.hostType);

        const int sample = c.bits == 48 ? 2 : 1;
        // The planar row length counts one plane: 850 pixels at 24 bits with 2 bytes of padding
        // arrive as 852 bytes, three times per image row.
        const int bytesPerRow = (c.planar ? c.width * sample : (c.bits * c.width + 7) / 8) + c.padding;
        // Planar data comes as all strips of red, then green, then blue. The row offset starts
        // again at 0 for each plane, and the strip fields set here do not name the plane.
        for (int plane = 0; plane < (c.planar ? 3 : 1); ++plane)
        {
            for (int first = 0; first < c.height; first += c.stripRows)
            {
                // Cuts the last strip to the rows that remain.
                const int rows = std::min(c.stripRows, c.height - first);
                std::vector<BYTE> buffer;
                for (int r = first; r < first + rows; ++r)
                {
                    std::vector<BYTE> row = SourceRow(c, r, plane, bytesPerRow);
                    buffer.insert(buffer.end(), row.begin(), row.end());
                }
                ImageStrip strip;
                // Counted in rows from the top of the image, although the host stores the rows
                // from the bottom.
                strip.yOffset = first;
                strip.bytesPerRow = bytesPerRow;
                strip.rows = rows;
                strip.bytesWritten = static_cast<TW_UINT32>(buffer.size());
                strip.length = static_cast<TW_UINT32>(buffer.size());
                strip.buffer = buffer.data();
                ASSERT_TRUE(sink.WriteStrip(strip));
            }
        }
        // Ends the image and hands it to DeliverImage; until then m_pDelivered is null.
        sink.FinishImage();
        ASSERT_NE(sink.m_pDelivered, nullptr);
        const _rimage& image = *sink.m_pDelivered;
        // The sink truncates the converted resolution, so no 0.5 is added here as it is for the
        // corrected resolutions tested further down.
        EXPECT_EQ(image.xRes, static_cast<int>(300 * DPKM_PER_DPI));
        EXPECT_EQ(image.yRes, static_cast<int>(150 * DPKM_PER_DPI));
        for (int r = 0; r < c.height; ++r)
        {
            std::vector<BYTE> expected = ExpectedHostRow(c, r, rowBytes);
            // Source row 0 is the last one stored: with 9 rows it lies at index 8.
            const BYTE* actual = image.bits + static_cast<size_t>(c.height - 1 - r) * image.rowBytes;
            // Compares the full host row, padding included, so stray bytes after the pixels count
            // as an error too.
            EXPECT_EQ(std::memcmp(actual, expected.data(), rowBytes), 0) << "row " << r;
        }
        if (c.palette)
        {
            ASSERT_NE(image.palette, nullptr);
            EXPECT_EQ(image.palette->entries[200].red, 200);
            EXPECT_EQ(image.palette->entries[200].green, 55);
            EXPECT_EQ(image.palette->entries[200].blue, 100);
        }
    }
    // The sinks of all cases are gone by now, so a count above zero means that an image or a
    // palette was not released.
    EXPECT_EQ(GetHostImagingCounters().images, 0);
    EXPECT_EQ(GetHostImagingCounters().palettes, 0);
}

TEST(Sink, StripsOutsideTheImageAreRefusedOrDropped)
{
    KeepingSink sink;
    ImageDescription description;
    description.width = 4;
    description.height = 4;
    description.bitsPerPixel = 8;
    description.imageKind = SCANKIND_GREY;
    sink.m_ImageHeight = 4;
    sink.m_RowBytes = 4;
    ASSERT_TRUE(sink.CreateImage(description, nullptr));
    std::vector<BYTE> buffer(8, 1);
    ImageStrip strip;
    strip.bytesPerRow = 4;
    // Three rows of 4 bytes need 12 bytes, but the strip's length is 8. The strip is refused as a
    // whole.
    strip.rows = 3; // one row more than the buffer holds
    strip.length = 8;
    strip.buffer = buffer.data();
    EXPECT_FALSE(sink.WriteStrip(strip));
    strip.rows = 2;
    // Rows 3 and 4 are delivered, and the image ends at row 3. Unlike a short buffer this counts
    // as success, so a scanner that sends too many rows does not break off the scan.
    strip.yOffset = 3; // the second row falls below the image and is left out
    EXPECT_TRUE(sink.WriteStrip(strip));
}

// Eight grey bits give a grey image with or without a palette, and the palette kind stays paletted
// even without one, so kind decides at that depth. Four bits give the 16-colour type although the
// kind is grey.
TEST(Sink, HostTypeOfEveryDescription)
{
    struct Case
    {
        int bits;
        int kind;
        int paletteCount; // 0: no palette
        int type;
    };
    const Case cases[] = {
        {1, SCANKIND_BW, 0, IMAGE_BW1},
        {8, SCANKIND_GREY, 0, IMAGE_GREY8},
        {8, SCANKIND_GREY, 256, IMAGE_GREY8},
        {8, SCANKIND_GREY, 16, IMAGE_GREY8},
        {8, SCANKIND_PALETTE, 256, IMAGE_PALETTED},
        {8, SCANKIND_PALETTE, 0, IMAGE_PALETTED},
        {16, SCANKIND_GREY, 0, IMAGE_GREY16},
        {24, SCANKIND_COLOR, 0, IMAGE_RGB24},
        {48, SCANKIND_COLOR, 0, IMAGE_RGB48},
        {4, SCANKIND_GREY, 0, IMAGE_PALETTE16},
    };
    for (const Case& c : cases)
    {
        ImageDescription description;
        description.bitsPerPixel = c.bits;
        description.imageKind = c.kind;
        ImagePalette palette;
        palette.count = c.paletteCount;
        EXPECT_EQ(CRImageObject::HostImageType(description, c.paletteCount ? &palette : nullptr), c.type)
            << c.bits << " bits, " << c.paletteCount << " colours";
    }
}

// For scanner type 0 the limits 25 and 3000 dpi are themselves accepted, while 24 and 3001 fall
// back to the screen's resolution. For type 1 the incoming 300 dpi is replaced: 1200 pixels over
// six inches give 200.
TEST(Sink, DeliveredResolutionByScannerType)
{
    struct Case
    {
        int scannerType;
        int width;
        int height;
        double dpi;
        int expectedDpi; // 0: the screen's; -1: kept as it came
    };
    const Case cases[] = {
        {0, 100, 100, 300, -1}, {0, 100, 100, 25, -1},    {0, 100, 100, 3000, -1}, {0, 100, 100, 24, 0},
        {0, 100, 100, 3001, 0}, {1, 1200, 600, 300, 200}, {2, 100, 100, 400, 100},
    };
    HDC screen = GetDC(nullptr);
    // Read at run time, because the screen's resolution depends on the machine running the test.
    const int screenDpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    for (const Case& c : cases)
    {
        int x = static_cast<int>(c.dpi * DPKM_PER_DPI);
        int y = x;
        // Changes x and y in place, so both carry the result afterwards.
        CScannedImageObject::FixResolution(c.scannerType, c.width, c.height, x, y);
        const int dpi = c.expectedDpi ? c.expectedDpi : screenDpi;
        // A resolution that is kept must come back exactly as it went in, truncated. One that
        // FixResolution works out is rounded to the nearest value.
        const int expected =
            c.expectedDpi < 0 ? static_cast<int>(c.dpi * DPKM_PER_DPI) : static_cast<int>(dpi * DPKM_PER_DPI + 0.5);
        EXPECT_EQ(x, expected) << c.scannerType << " at " << c.dpi;
        EXPECT_EQ(y, x);
    }
}

namespace
{

// Stands in for the scan controller and stores what the sink tells it. It does not free the image
// it receives, so that remains the test's task.
class Controller : public CScanSinkClient
{
public:
    BOOL IsUsingSourceUI() override { return m_bSourceUI; }
    void SetProgress(int percent, const char*) override { m_LastProgress = percent; }
    void OpenStatusDialog(const char* text) override { m_Status = text; }
    void CloseStatusDialog() override { m_Status = "closed"; }
    // Type 1 makes DeliverImage recompute the resolution from the image's size.
    int GetScannerType() override { return 1; }
    void OnNewScannedImage(_rimage* image) override { m_pImage = image; }

    int m_bSourceUI = 0;
    // No valid percentage, so a progress report can be told from none at all.
    int m_LastProgress = -1;
    std::string m_Status;
    _rimage* m_pImage = nullptr;
};

} // namespace

TEST(Sink, TheScannedImageSinkDrivesTheController)
{
    Controller controller;
    CScannedImageObject sink(&controller);
    sink.OnAcquireStart();
    char text[256] = "";
    LoadStringA(GetResourceInstance(), IDS_SCAN_STATUS, text, sizeof(text));
    // If the string could not be loaded, both sides of the next comparison would be empty and it
    // would pass without proving anything.
    EXPECT_NE(controller.m_Status, "");
    EXPECT_EQ(controller.m_Status, text);
    sink.ReportProgress(40, "");
    EXPECT_EQ(controller.m_LastProgress, 40);
    sink.OnAcquireEnd();
    EXPECT_EQ(controller.m_Status, "closed");

    // When the source shows its own window, the sink opens no status dialog and passes on no
    // progress. The status stays empty and the earlier 40 is not replaced by 60.
    controller.m_bSourceUI = 1;
    controller.m_Status.clear();
    sink.OnAcquireStart();
    sink.ReportProgress(60, "");
    EXPECT_EQ(controller.m_Status, "");
    EXPECT_EQ(controller.m_LastProgress, 40);

    _rimage* image = ScanLib::CreateImage(IMAGE_GREY8, 600, 300, 100, 100, 1, nullptr, 0);
    ASSERT_NE(image, nullptr);
    sink.DeliverImage(image);
    ASSERT_EQ(controller.m_pImage, image);
    // 600 pixels over six inches are 100 dpi, converted and rounded. The image was created with a
    // raw 100, so this value comes from the delivery.
    EXPECT_EQ(image->xRes, static_cast<int>(100 * DPKM_PER_DPI + 0.5)); // scanner type 1: six inches long
    // The sink passed on the same pointer and the controller only stored it, so the image is
    // released here.
    ScanLib::FreeImage(image);
}

namespace
{

class RecordingError : public CProtocolErrorObject
{
public:
    // Keeps the codes in order of arrival and ignores the second argument.
    BOOL ReportError(int code, int) override
    {
        m_Codes.push_back(code);
        return TRUE;
    }
    std::vector<int> m_Codes;
};

// The image check of the wizard's transfer object, called as the memory transfer calls it.
class CheckedImage : public CTWAINGlueImage
{
public:
    using CTWAINGlueImage::CheckImage;
    using CTWAINGlueImage::CTWAINGlueImage;
};

// The sink calls a plain function that takes no argument, so the value it should return has to be
// global.
double g_HostFreeMemory = 0;

double HostFreeMemory()
{
    return g_HostFreeMemory;
}

// Fills the fields that describe size and depth; the rest stay zero. RGB has three samples per
// pixel, every other type one.
TW_IMAGEINFO ImageInfo(TW_INT32 width, TW_INT32 length, TW_INT16 bits, TW_INT16 pixelType)
{
    TW_IMAGEINFO info{};
    info.ImageWidth = width;
    info.ImageLength = length;
    info.BitsPerPixel = bits;
    info.PixelType = pixelType;
    info.SamplesPerPixel = pixelType == TWPT_RGB ? 3 : 1;
    return info;
}

} // namespace

TEST(Sink, TheImageCheckAsksForTwoImagesARowAndTheStripOfFreeMemory)
{
    RecordingError error;
    Controller controller;
    CScannedImageObject sink(&controller);
    // Replaces the query for free memory, so the limit can be tested to within a few bytes on any
    // machine.
    sink.m_pfnFreeMemory = HostFreeMemory;
    sink.m_bMemoryCheck = 1;
    CheckedImage image(&error);
    image.AttachSink(&sink);

    // 2000 x 3000 at 24 bits: rows of 6000 bytes, 18000000 bytes of image; with a strip of 65536 bytes
    // the check needs 2 x 18000000 + 5120 + 1024 + 65536 bytes, of which the host offers nine tenths.
    const TW_IMAGEINFO colour = ImageInfo(2000, 3000, 24, TWPT_RGB);
    const double needed = 36000000.0 + 5120 + 1024 + 65536;
    // Nine tenths of this is 0.9 bytes more than needed, just enough to pass. Two bytes less than
    // needed, as set further down, is refused. The small margins keep floating-point rounding from
    // deciding.
    g_HostFreeMemory = needed / 0.9 + 1;
    EXPECT_TRUE(image.CheckImage(colour, 65536));
    g_HostFreeMemory = (needed - 2) / 0.9;
    EXPECT_FALSE(image.CheckImage(colour, 65536));
    ASSERT_EQ(error.m_Codes.size(), 1u);
    EXPECT_EQ(error.m_Codes[0], SCANERR_TRANSFER);
    // A refusal is both reported to the error object and recorded on the transfer object.
    EXPECT_EQ(image.m_bError, 1);

    // A host that cannot tell leaves it to the system's free memory; without the check nothing is asked.
    error.m_Codes.clear();
    g_HostFreeMemory = 0;
    EXPECT_TRUE(image.CheckImage(ImageInfo(100, 100, 8, TWPT_GRAY), 4096));
    // One free byte would refuse any image, so passing shows that the value is not used while the
    // check is off.
    g_HostFreeMemory = 1;
    sink.m_bMemoryCheck = 0;
    EXPECT_TRUE(image.CheckImage(colour, 65536));
    EXPECT_TRUE(error.m_Codes.empty());

    // Four bits pass the first look but not the wizard's own: code 14.
    EXPECT_FALSE(image.CheckImage(ImageInfo(100, 100, 4, TWPT_GRAY), 4096));
    ASSERT_EQ(error.m_Codes.size(), 1u);
    EXPECT_EQ(error.m_Codes[0], SCANERR_BIT_DEPTH);
}

TEST(ColorProfiles, ListSelectAndRestore)
{
    CColorProfileList profiles;
    ASSERT_TRUE(profiles.IsOpen());
    // The test expects exactly three profiles on the machine and names the second by its full list
    // text, so it depends on how the test system is set up.
    ASSERT_EQ(profiles.GetSize(), 3);
    EXPECT_STREQ(profiles[1], "Flatbed scanner, warm lamp - Halvo flatbed warm.icm");
    CString remembered;
    int noProfile = -1;
    int generic = -1;
    // Keeps the current selection, which belongs to the system and not to this test, so that the
    // last line can put it back.
    ASSERT_TRUE(profiles.GetCurrentProfile(remembered, noProfile, generic));

    ASSERT_TRUE(profiles.SelectProfile(profiles[1], 0, 0));
    CString now;
    ASSERT_TRUE(profiles.GetCurrentProfile(now, noProfile, generic));
    EXPECT_STREQ(now, profiles[1]);
    ASSERT_TRUE(profiles.SelectProfile("", 0, 1));
    ASSERT_TRUE(profiles.GetCurrentProfile(now, noProfile, generic));
    EXPECT_EQ(generic, 1);
    // An unknown name is refused. The selection remembered at the start is restored after it.
    EXPECT_FALSE(profiles.SelectProfile("No such profile", 0, 0));
    ASSERT_TRUE(profiles.SelectProfile(remembered, noProfile, generic));
}
