// The images of a burst: pending counts, the feeder's pages, the frame, image info, palettes, and the
// memory, native and file transfers.
#include "source.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace vscan
{
namespace
{

// The name ends up relative to the current directory when there is no usable temp folder:
// GetTempPathA answers 0 on failure and the size it needs when the buffer is too small, and
// neither leaves a path to read. A good path already ends in a backslash, so the name is appended
// as it is.
std::string DefaultFileName()
{
    char folder[MAX_PATH];
    const DWORD length = GetTempPathA(sizeof folder, folder);
    std::string path = length > 0 && length < sizeof folder ? folder : "";
    return path + "vscanner.bmp";
}

// The image the current capabilities and frame would give.
ImageJob JobFor(const Source& source)
{
    const CapabilityValues& c = source.caps;
    ImageJob job;
    // Page 0 stands for the flatbed, since feeder pages count from 1. The picture below is pointed
    // to, not copied, so a job must not outlive its Source.
    job.scene.page = c.feederEnabled ? source.feederPage : 0;
    job.scene.picture = source.hasPicture && !c.feederEnabled ? &source.picture : nullptr;
    job.format = PixelFormat{c.pixelType, c.bitDepth, c.pixelFlavor == TWPF_VANILLA};
    job.xdpi = c.xResolution;
    job.ydpi = c.yResolution;
    const Frame& f = source.frame;
    // The stored frame is cut to the bed or feeder in use without being changed itself, so a frame
    // 14 inches long gives an image of 11.7 inches while the flatbed is in use.
    const double right = std::min(f.right, PhysicalWidth(source));
    const double bottom = std::min(f.bottom, PhysicalHeight(source));
    job.rect = FrameToPixels(f.left, f.top, right, bottom, job.xdpi, job.ydpi);
    // A frame thinner than a pixel still gives one column and one row, which keeps the image from
    // being empty and gives the row size below something to count.
    job.rect.width = std::max(1, job.rect.width);
    job.rect.height = std::max(1, job.rect.height);
    job.planar = c.pixelType == TWPT_RGB && c.planarChunky == kPlanar;
    const size_t packed = job.planar ? static_cast<size_t>(job.rect.width) : PackedRowBytes(job.format, job.rect.width);
    const size_t align = source.settings.rowAlign;
    // Padding is added first and the sum then rounded up. A planar row of 2550 pixels with
    // RowPadding=5 and RowAlign=4 gives (2550 + 5 + 3) / 4 * 4 = 2556 bytes.
    job.bytesPerRow = (packed + source.settings.rowPadding + align - 1) / align * align;
    return job;
}

// From state 6 on the announced image counts, whatever the capabilities say by now; before that
// the answer is worked out from their present values. The result may refer to scratch, so the
// caller must keep scratch alive as long as it uses the reference.
const ImageJob& CurrentJob(const Source& source, ImageJob& scratch)
{
    if (source.state >= 6)
        return source.job;
    scratch = JobFor(source);
    return scratch;
}

// 0xFFFF is -1 in the unsigned count. A count of 0 is reported as it is even then, so that the
// application can tell where the burst ends.
TW_UINT16 ReportedPending(const Source& source)
{
    if (source.pending > 0 && source.settings.unknownPendingCount)
        return 0xFFFF;
    return static_cast<TW_UINT16>(source.pending);
}

// After an image: the next of the burst, or back to state 5.
void FinishImage(Source& source)
{
    source.pending = std::max(0, source.pending - 1);
    ++source.burstTaken;
    // The feeder moves on before PrepareImage, because JobFor takes the page number from
    // feederPage. With three pages loaded, ending the first leaves feederPage 2, feederLeft 2 and
    // pending 2, and the source is back in state 6 with page 2 prepared.
    if (source.caps.feederEnabled && source.feederLeft > 0)
    {
        --source.feederLeft;
        ++source.feederPage;
    }
    if (source.pending > 0)
    {
        PrepareImage(source);
        source.state = 6;
        return;
    }
    source.state = 5;
    UpdateScanDialog(source);
}

// Pixels depend on the resolution of the axis, so callers pass the horizontal one for left and
// right and the vertical one for top and bottom. 8.5 inches become 21.59 centimetres, or 2550
// pixels at 300 dpi; units other than these two are answered in inches.
double LengthToUnits(double inches, TW_UINT16 units, double dpi)
{
    return units == TWUN_CENTIMETERS ? inches * 2.54 : units == TWUN_PIXELS ? inches * dpi : inches;
}

// The inverse of LengthToUnits; it needs the same units and the same axis resolution to give back
// the same length.
double LengthFromUnits(double value, TW_UINT16 units, double dpi)
{
    return units == TWUN_CENTIMETERS ? value / 2.54 : units == TWUN_PIXELS ? value / dpi : value;
}

void FrameToLayout(const Source& source, const Frame& frame, TW_IMAGELAYOUT& layout)
{
    const CapabilityValues& c = source.caps;
    layout.Frame.Left = TwFix32FromDouble(LengthToUnits(frame.left, c.units, c.xResolution));
    layout.Frame.Top = TwFix32FromDouble(LengthToUnits(frame.top, c.units, c.yResolution));
    layout.Frame.Right = TwFix32FromDouble(LengthToUnits(frame.right, c.units, c.xResolution));
    layout.Frame.Bottom = TwFix32FromDouble(LengthToUnits(frame.bottom, c.units, c.yResolution));
    layout.DocumentNumber = 1;
    layout.PageNumber = c.feederEnabled ? source.feederPage : 1;
    layout.FrameNumber = 1;
}

// The frame is clipped before it is checked, and stored only after the check, so a frame that lies
// wholly off the bed or is turned inside out fails and leaves the old one in force. The layout is
// not written back: the application learns of the clipped frame by asking for it.
TW_UINT16 SetLayout(Source& source, const TW_IMAGELAYOUT& layout)
{
    const CapabilityValues& c = source.caps;
    Frame frame{LengthFromUnits(TwFix32ToDouble(layout.Frame.Left), c.units, c.xResolution),
                LengthFromUnits(TwFix32ToDouble(layout.Frame.Top), c.units, c.yResolution),
                LengthFromUnits(TwFix32ToDouble(layout.Frame.Right), c.units, c.xResolution),
                LengthFromUnits(TwFix32ToDouble(layout.Frame.Bottom), c.units, c.yResolution)};
    const Frame full = FullFrame(source);
    const Frame clipped{std::max(frame.left, 0.0), std::max(frame.top, 0.0), std::min(frame.right, full.right),
                        std::min(frame.bottom, full.bottom)};
    if (clipped.right <= clipped.left || clipped.bottom <= clipped.top)
        return Fail(source, TWCC_BADVALUE);
    source.frame = clipped;
    // Fixed-point edges a hair outside the bed are taken as its edges without complaint.
    constexpr double kTolerance = 0.01;
    // On a bed 8.5 inches wide, a right edge of 9.0 is stored as 8.5 and answered with
    // TWRC_CHECKSTATUS, while 8.505 is stored as 8.5 too but counts as success.
    const bool changed = clipped.left - frame.left > kTolerance || clipped.top - frame.top > kTolerance ||
                         frame.right - clipped.right > kTolerance || frame.bottom - clipped.bottom > kTolerance;
    return changed ? TWRC_CHECKSTATUS : TWRC_SUCCESS;
}

// The application's strip buffer: a pointer, or a global handle without TWMF_POINTER.
class StripBuffer
{
public:
    // A handle stays locked for the life of this object, so the bytes may be used only while it
    // exists. A null handle or a failed lock leaves Bytes() null, which callers must check.
    explicit StripBuffer(const TW_MEMORY& memory) : m_memory(memory)
    {
        m_bytes = static_cast<uint8_t*>(memory.Flags & TWMF_POINTER ? memory.TheMem
                                        : memory.TheMem             ? GlobalLock(memory.TheMem)
                                                                    : nullptr);
    }
    ~StripBuffer()
    {
        // Only a lock taken by the constructor is undone; memory passed as a pointer was not
        // locked here.
        if (m_bytes && !(m_memory.Flags & TWMF_POINTER))
            GlobalUnlock(m_memory.TheMem);
    }
    // A copy would unlock the same handle a second time.
    StripBuffer(const StripBuffer&) = delete;
    StripBuffer& operator=(const StripBuffer&) = delete;
    uint8_t* Bytes() const { return m_bytes; }

private:
    TW_MEMORY m_memory;
    uint8_t* m_bytes = nullptr;
};

// One row of the job as a memory strip carries it: chunky, or the current plane, padding zeroed.
void StripRow(const ImageJob& job, int row, std::vector<Rgb>& colours, uint8_t* out)
{
    // The row counts from the top of the image, and rect.top shifts it to its place on the bed.
    // The buffer colours must hold rect.width entries, and out must have room for bytesPerRow
    // bytes. Planar images draw the same scene row again for each plane.
    SceneRow(job.scene, job.rect.top + row, job.rect.left, job.rect.width, job.xdpi, job.ydpi, colours.data());
    std::memset(out, 0, job.bytesPerRow);
    if (job.planar)
        PackPlane(colours.data(), job.rect.width, job.plane, out);
    else
        PackRow(job.format, colours.data(), job.rect.width, out);
}

// An image drawn whole: every row of every plane as memory strips carry it, for ReadyPixels.
struct ReadyImage
{
    ImageJob job;              // the image as it was announced; its plane and row are not used
    std::vector<uint8_t> rows; // plane after plane, top row first

    // The same frame, resolution and kind, whichever page.
    bool SameGeometry(const ImageJob& other) const
    {
        // The page is left out so that ReadyImageFor can keep the drawings of the other pages. The
        // picture is compared by its address, and bytesPerRow belongs here because the stored rows
        // include their padding.
        return job.scene.picture == other.scene.picture && job.format.pixelType == other.format.pixelType &&
               job.format.bitDepth == other.format.bitDepth && job.format.vanilla == other.format.vanilla &&
               job.rect.left == other.rect.left && job.rect.top == other.rect.top &&
               job.rect.width == other.rect.width && job.rect.height == other.rect.height &&
               job.xdpi == other.xdpi && job.ydpi == other.ydpi && job.planar == other.planar &&
               job.bytesPerRow == other.bytesPerRow;
    }
};

// The drawings kept: one for each feeder page of the frame last scanned, as a benchmark scans the same
// pages again and again. A scan of another frame or kind drops them.
std::vector<ReadyImage>& TheReadyImages()
{
    static std::vector<ReadyImage> ready;
    return ready;
}

// The returned reference lasts until the next call that draws, since adding or erasing entries can
// move the others. CopyReadyRows uses it at once.
const ReadyImage& ReadyImageFor(const ImageJob& job)
{
    std::vector<ReadyImage>& images = TheReadyImages();
    for (const ReadyImage& image : images)
        if (image.job.scene.page == job.scene.page && image.SameGeometry(job))
            return image;
    std::erase_if(images, [&](const ReadyImage& image) { return !image.SameGeometry(job); });
    ReadyImage& ready = images.emplace_back();
    const int planes = job.planar ? 3 : 1;
    ready.rows.resize(job.bytesPerRow * job.rect.height * planes);
    // A copy, so that the plane can be stepped through while the caller's job keeps its own
    // position.
    ImageJob drawing = job;
    std::vector<Rgb> colours(job.rect.width);
    for (int plane = 0; plane < planes; ++plane)
    {
        drawing.plane = plane;
        for (int row = 0; row < job.rect.height; ++row)
            StripRow(drawing, row, colours,
                     ready.rows.data() + (static_cast<size_t>(plane) * job.rect.height + row) * job.bytesPerRow);
    }
    // Set last: should the drawing be cut short by an exception, the entry keeps its default
    // rectangle of width 0, which matches no real job, and the next drawing drops it.
    ready.job = job;
    return ready;
}

// The first strip of a new image pays for drawing all of it; later ones are a plain copy. The
// caller must keep rows within what is left of the current plane.
void CopyReadyRows(const ImageJob& job, size_t rows, uint8_t* out)
{
    const ReadyImage& ready = ReadyImageFor(job);
    // Planes lie one after the other, so with 3300 rows to a plane, row 100 of plane 1 is stored
    // row 3400.
    const size_t first = static_cast<size_t>(job.plane) * job.rect.height + job.nextRow;
    std::memcpy(out, ready.rows.data() + first * job.bytesPerRow, rows * job.bytesPerRow);
}

} // namespace

TW_UINT16 FailTransfer(Source& source, TW_UINT16 condition)
{
    // The pending count and the feeder's page stay as they are, so the same image remains the
    // current one.
    source.job.plane = 0;
    source.job.nextRow = 0;
    source.state = 6;
    return Fail(source, condition);
}

Frame FullFrame(const Source& source)
{
    return Frame{0, 0, PhysicalWidth(source), PhysicalHeight(source)};
}

void ResetTransfers(Source& source)
{
    source.pending = 0;
    source.burstTaken = 0;
    source.feederPage = 1;
    source.feederLeft = source.settings.feeder ? source.settings.feederPages : 0;
    // The full frame depends on whether the feeder or the flatbed is in use, so that choice must
    // be settled before this runs.
    source.frame = FullFrame(source);
    source.fileName = DefaultFileName();
    source.fileFormat = TWFF_BMP;
}

bool StartBurst(Source& source)
{
    if (source.caps.feederEnabled)
    {
        // Nothing has been changed yet at this point, so an empty feeder leaves the previous
        // burst's values alone.
        if (source.feederLeft == 0)
            return false;
        source.pending = source.feederLeft;
        // A count of -1 sets no limit. With three pages loaded and a count of 2 the burst takes
        // two, and the third waits in the feeder for the next burst.
        if (source.caps.xferCount > 0)
            source.pending = std::min(source.pending, source.caps.xferCount);
    }
    else
    {
        source.pending = 1; // one bed, one image
    }
    source.burstTaken = 0;
    // The state is not touched here; moving on to state 6 is up to the caller.
    PrepareImage(source);
    return true;
}

void PrepareImage(Source& source)
{
    // A fresh job also starts at plane 0 and row 0, so nothing of the previous image's progress
    // carries over.
    source.job = JobFor(source);
}

TW_UINT16 PendingTransfers(Source& source, TW_UINT16 msg, TW_PENDINGXFERS& pending)
{
    // The image is finished before the count is read, so the answer is what remains after it: 2
    // after the first of three pages.
    if (msg == MSG_ENDXFER)
        FinishImage(source);
    else if (msg == MSG_RESET)
    {
        // The rest of the burst is dropped, but feederPage and feederLeft do not move.
        source.pending = 0;
        source.state = 5;
        UpdateScanDialog(source);
    }
    pending.Count = ReportedPending(source);
    pending.EOJ = 0;
    return TWRC_SUCCESS;
}

TW_UINT16 SetupMemoryTransfer(Source& source, TW_SETUPMEMXFER& setup)
{
    ImageJob scratch;
    const ImageJob& job = CurrentJob(source, scratch);
    const Settings& s = source.settings;
    setup.MinBufSize = s.minBufSize ? s.minBufSize : static_cast<TW_UINT32>(job.bytesPerRow);
    setup.MaxBufSize = s.maxBufSize;
    setup.Preferred = s.preferredBufSize;
    return TWRC_SUCCESS;
}

TW_UINT16 SetupFileTransfer(Source& source, TW_UINT16 msg, TW_SETUPFILEXFER& setup)
{
    switch (msg)
    {
    case MSG_SET:
        // Both checks come before anything is stored, so a refused request keeps the earlier name
        // and format.
        if (setup.Format != TWFF_BMP || setup.FileName[0] == '\0')
            return Fail(source, TWCC_BADVALUE);
        // The length is bounded because a name that fills the whole array may have no terminator.
        source.fileName.assign(setup.FileName, strnlen(setup.FileName, sizeof setup.FileName));
        source.fileFormat = setup.Format;
        return TWRC_SUCCESS;
    case MSG_RESET:
        source.fileName = DefaultFileName();
        source.fileFormat = TWFF_BMP;
        break;
    default:
        break;
    }
    // MSG_GETDEFAULT reports the default without making it current, whereas MSG_RESET has just
    // stored it above and reports it from there.
    const std::string name = msg == MSG_GETDEFAULT ? DefaultFileName() : source.fileName;
    std::memset(setup.FileName, 0, sizeof setup.FileName);
    // Copying one byte less than the array holds, after clearing it, keeps a terminator even when
    // a longer name is cut.
    std::strncpy(setup.FileName, name.c_str(), sizeof setup.FileName - 1);
    setup.Format = msg == MSG_GETDEFAULT ? TWFF_BMP : source.fileFormat;
    setup.VRefNum = 0;
    return TWRC_SUCCESS;
}

TW_UINT16 ImageInfo(Source& source, TW_IMAGEINFO& info)
{
    // The announced job is read directly, not through CurrentJob, so this describes an image only
    // once PrepareImage has run. The units, by contrast, are those in force at the time of the
    // call.
    const ImageJob& job = source.job;
    const TW_UINT16 units = source.caps.units;
    info = TW_IMAGEINFO{};
    // 300 dots per inch are reported as about 118.11 per centimetre; other units keep dots per
    // inch.
    info.XResolution = TwFix32FromDouble(units == TWUN_CENTIMETERS ? job.xdpi / 2.54 : job.xdpi);
    info.YResolution = TwFix32FromDouble(units == TWUN_CENTIMETERS ? job.ydpi / 2.54 : job.ydpi);
    info.ImageWidth = job.rect.width;
    info.ImageLength = job.rect.height;
    info.SamplesPerPixel = static_cast<TW_INT16>(SamplesPerPixel(job.format));
    // An RGB bit depth counts the whole pixel, 24 for three samples, so each sample gets 8; the
    // other kinds report their depth as it is. Entries past the last sample stay zero.
    for (int i = 0; i < info.SamplesPerPixel; ++i)
        info.BitsPerSample[i] = static_cast<TW_INT16>(job.format.pixelType == TWPT_RGB ? 8 : job.format.bitDepth);
    info.BitsPerPixel = static_cast<TW_INT16>(job.format.bitDepth);
    info.Planar = job.planar;
    info.PixelType = static_cast<TW_INT16>(job.format.pixelType);
    info.Compression = TWCP_NONE;
    // Applied after the true values are in place, so that just one field is wrong.
    switch (source.nonsense)
    {
    case Nonsense::WidthMinusOne:
        info.ImageWidth = -1;
        break;
    case Nonsense::LengthMinusOne:
        info.ImageLength = -1;
        break;
    case Nonsense::PixelTypeSeven:
        info.PixelType = 7;
        break;
    case Nonsense::BitsPerPixelThree:
        info.BitsPerPixel = 3;
        break;
    default:
        break;
    }
    return TWRC_SUCCESS;
}

TW_UINT16 ImageLayout(Source& source, TW_UINT16 msg, TW_IMAGELAYOUT& layout)
{
    switch (msg)
    {
    case MSG_SET:
        return SetLayout(source, layout);
    case MSG_RESET:
        source.frame = FullFrame(source);
        break;
    default:
        break;
    }
    // MSG_RESET arrives here too and reports the frame it has just restored.
    FrameToLayout(source, msg == MSG_GETDEFAULT ? FullFrame(source) : source.frame, layout);
    return TWRC_SUCCESS;
}

TW_UINT16 MemoryTransfer(Source& source, TW_IMAGEMEMXFER& strip)
{
    ImageJob& job = source.job;
    source.state = 7;
    const StripBuffer buffer(strip.Memory);
    if (!buffer.Bytes())
        return FailTransfer(source, TWCC_BADVALUE);
    // Only whole rows are sent. A buffer of 65536 bytes holds 8 rows of 7650 bytes, so an image of
    // 3300 rows takes 412 full strips and a last one of 4 rows.
    const size_t fit = strip.Memory.Length / job.bytesPerRow;
    if (fit == 0)
        return FailTransfer(source, TWCC_BADVALUE);
    size_t rows = std::min<size_t>(fit, job.rect.height - job.nextRow);
    if (source.settings.stripRows > 0)
        rows = std::min<size_t>(rows, source.settings.stripRows);
    // A jammed page stops in the middle; it stays stuck until the source is opened again.
    const bool jammed = source.caps.feederEnabled && source.feederPage == source.settings.jamPage;
    // The test looks at the strip's first row. With 3300 rows the jam strikes from row 1650 on, so
    // a strip of 8 rows starting at 1648 still gets through. The failure rewinds to row 0, so
    // another try delivers the upper half again and fails at the same place.
    if (jammed && job.nextRow >= job.rect.height / 2)
        return FailTransfer(source, TWCC_OPERATIONERROR);

    if (source.settings.readyPixels)
    {
        CopyReadyRows(job, rows, buffer.Bytes());
    }
    else
    {
        std::vector<Rgb> colours(job.rect.width);
        for (size_t i = 0; i < rows; ++i)
            StripRow(job, job.nextRow + static_cast<int>(i), colours, buffer.Bytes() + i * job.bytesPerRow);
    }
    strip.Compression = TWCP_NONE;
    strip.BytesPerRow = static_cast<TW_UINT32>(job.bytesPerRow);
    strip.Columns = static_cast<TW_UINT32>(job.rect.width);
    strip.Rows = static_cast<TW_UINT32>(rows);
    strip.XOffset = 0;
    // Taken before nextRow advances, as the offset is that of the strip's own first row within its
    // plane.
    strip.YOffset = static_cast<TW_UINT32>(job.nextRow);
    strip.BytesWritten = static_cast<TW_UINT32>(rows * job.bytesPerRow);

    job.nextRow += static_cast<int>(rows);
    bool done = job.nextRow >= job.rect.height;
    // The end of the first or second plane is not the end of the image: rows start again at 0 for
    // the next plane, and TWRC_XFERDONE comes only with the last strip of the third.
    if (done && job.planar && job.plane < 2)
    {
        ++job.plane;
        job.nextRow = 0;
        done = false;
    }
    // The job has already moved on by its true row count, so the nonsense spoils what the
    // application is told but not the strips that follow.
    switch (source.nonsense)
    {
    case Nonsense::BytesPerRowZero:
        strip.BytesPerRow = 0;
        break;
    case Nonsense::HugeYOffset:
        strip.YOffset = 0x7FFFFFF0;
        break;
    case Nonsense::TooManyRows:
        strip.Rows += 1000;
        break;
    default:
        break;
    }
    return done ? TWRC_XFERDONE : TWRC_SUCCESS;
}

TW_UINT16 NativeTransfer(Source& source, TW_HANDLE& dib)
{
    source.state = 7;
    const std::vector<uint8_t> bytes = BuildDib(source.job);
    // On success the block passes to the application, which has to free it. It is unlocked before
    // it is handed over, and on failure it is freed here and dib is left unset.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    void* memory = block ? GlobalLock(block) : nullptr;
    if (!memory)
    {
        if (block)
            GlobalFree(block);
        return FailTransfer(source, TWCC_LOWMEMORY);
    }
    std::memcpy(memory, bytes.data(), bytes.size());
    GlobalUnlock(block);
    dib = block;
    return TWRC_XFERDONE;
}

TW_UINT16 FileTransfer(Source& source)
{
    source.state = 7;
    const std::vector<uint8_t> bytes = BuildBmpFile(source.job);
    // The file is closed on every way out, and the deleter is not run for a null pointer when
    // opening failed. Opening with "wb" empties an existing file, so a repeated transfer starts
    // afresh.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(source.fileName.c_str(), "wb"), std::fclose);
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        return FailTransfer(source, TWCC_OPERATIONERROR);
    return TWRC_XFERDONE;
}

TW_UINT16 Palette8(Source& source, TW_PALETTE8& palette)
{
    ImageJob scratch;
    const PixelFormat& format = CurrentJob(source, scratch).format;
    // RGB pixels carry their own colours and have no palette; grey images are refused only when
    // GreyPalette=0.
    if (format.pixelType == TWPT_RGB || (format.pixelType == TWPT_GRAY && !source.settings.greyPalette))
        return Fail(source, TWCC_BADPROTOCOL);
    const std::vector<Rgb> colours = ColoursOf(format);
    palette = TW_PALETTE8{};
    palette.NumColors = static_cast<TW_UINT16>(colours.size());
    palette.PaletteType = format.pixelType == TWPT_PALETTE ? TWPA_RGB : TWPA_GRAY;
    for (size_t i = 0; i < colours.size(); ++i)
        palette.Colors[i] = TW_ELEMENT8{static_cast<TW_UINT8>(i), colours[i].r, colours[i].g, colours[i].b};
    // The table itself has 256 entries and keeps its real colours; just the count is false.
    if (source.nonsense == Nonsense::NumColors300)
        palette.NumColors = 300;
    return TWRC_SUCCESS;
}

} // namespace vscan
