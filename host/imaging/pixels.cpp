// Row access for every image type as 16-bit RGB, and the progress reporting the filters share.
#include <algorithm>

#include "imaging_internal.h"

namespace hostimaging
{
namespace
{

// Squared distance on the high bytes, with green weighted most and blue least. It is good only for
// comparing; the largest value, 9 * 255 * 255 = 585225, fits an int easily.
int Distance(const Rgb16& a, const Rgb16& b)
{
    const int dr = (a.r >> 8) - (b.r >> 8);
    const int dg = (a.g >> 8) - (b.g >> 8);
    const int db = (a.b >> 8) - (b.b >> 8);
    return dr * dr * 3 + dg * dg * 4 + db * db * 2;
}

// Low byte first, read one byte at a time, so the address needs no alignment.
uint16_t Read16(const BYTE* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

void Write16(BYTE* p, uint16_t v)
{
    p[0] = static_cast<BYTE>(v & 0xFF);
    p[1] = static_cast<BYTE>(v >> 8);
}

} // namespace

// Indexed images get a table of their colours and an empty cache for Nearest; the other types need
// neither. The colours are copied here, so a palette changed later calls for a new codec.
PixelCodec::PixelCodec(const _rimage& image) : m_image(image), m_bits(BitsPerPixel(image)), m_indexed(IsIndexed(image))
{
    if (!m_indexed)
        return;
    if (image.type == IMAGE_BW1)
    {
        // A two-level image is black for 0 and white for 1, whatever palette it carries.
        m_colors = {Rgb16{0, 0, 0}, Rgb16{FULL, FULL, FULL}};
    }
    else
    {
        const int count = 1 << m_bits;
        m_colors.resize(count);
        for (int i = 0; i < count; ++i)
        {
            if (image.palette && i < image.palette->entryCount)
            {
                const ScanLibRgb& e = image.palette->entries[i];
                m_colors[i] = Rgb16{To16(e.red), To16(e.green), To16(e.blue)};
            }
            else
            {
                // Without a palette (or beyond its entries) an index reads as a grey level.
                const uint16_t v = static_cast<uint16_t>(i * FULL / (count - 1));
                // The ramp covers the whole range: with 4 bits, index 5 gives 5 / 15, a third of
                // FULL, and index 15 gives FULL itself.
                m_colors[i] = Rgb16{v, v, v};
            }
        }
    }
    // One slot for each 15-bit colour key; -1 means that the key has not been looked up yet.
    m_nearest.assign(32768, -1);
}

int PixelCodec::ReadIndex(int row, int x) const
{
    const BYTE* p = RowPtr(m_image, row);
    switch (m_bits)
    {
    case 1:
        // The leftmost pixel is the highest bit: x = 10 is in byte 1, shifted right by 5.
        return (p[x >> 3] >> (7 - (x & 7))) & 1;
    case 4:
        // Even pixels are in the high half of the byte, odd ones in the low half.
        return (x & 1) ? p[x >> 1] & 0x0F : p[x >> 1] >> 4;
    default:
        return p[x];
    }
}

// Below 8 bits a byte is shared between pixels, so it is read, changed and written back to keep
// the neighbours.
void PixelCodec::WriteIndex(int row, int x, int index)
{
    BYTE* p = RowPtr(m_image, row);
    switch (m_bits)
    {
    case 1: {
        const BYTE bit = static_cast<BYTE>(0x80 >> (x & 7));
        p[x >> 3] = static_cast<BYTE>(index ? (p[x >> 3] | bit) : (p[x >> 3] & ~bit));
        break;
    }
    case 4:
        if (x & 1)
            p[x >> 1] = static_cast<BYTE>((p[x >> 1] & 0xF0) | (index & 0x0F));
        else
            p[x >> 1] = static_cast<BYTE>((p[x >> 1] & 0x0F) | ((index & 0x0F) << 4));
        break;
    default:
        p[x] = static_cast<BYTE>(index);
        break;
    }
}

// Returns the colour the image can actually show and sets its index, so a caller can work out the
// error made. Types without indices return the colour unchanged with index 0.
Rgb16 PixelCodec::Nearest(const Rgb16& color, int* index)
{
    if (!m_indexed)
    {
        *index = 0;
        return color;
    }
    // Two-level images are decided by brightness alone, without search or cache.
    if (m_image.type == IMAGE_BW1)
    {
        *index = Luma(color) >= FULL / 2 ? 1 : 0;
        return m_colors[*index];
    }
    const int key = ((color.r >> 11) << 10) | ((color.g >> 11) << 5) | (color.b >> 11);
    if (m_nearest[key] < 0)
    {
        // The search uses the middle of the bucket, not the colour asked for. The cached answer
        // therefore does not depend on which colour of the bucket came first. A channel of 0xFFFF
        // is searched as 0xFC00.
        const Rgb16 centre{static_cast<uint16_t>((color.r & 0xF800) | 0x400),
                           static_cast<uint16_t>((color.g & 0xF800) | 0x400),
                           static_cast<uint16_t>((color.b & 0xF800) | 0x400)};
        int best = 0;
        int bestDistance = INT32_MAX;
        const int usable = m_image.palette ? std::min<int>(m_image.palette->entryCount, m_colors.size())
                                           : static_cast<int>(m_colors.size());
        for (int i = 0; i < std::max(usable, 1); ++i)
        {
            const int d = Distance(centre, m_colors[i]);
            // Of equally near or duplicate entries, the lowest index wins.
            if (d < bestDistance)
            {
                bestDistance = d;
                best = i;
            }
        }
        m_nearest[key] = static_cast<int16_t>(best);
    }
    *index = m_nearest[key];
    return m_colors[*index];
}

// Reads count pixels starting at x. The range is not checked, so x + count must stay within the
// row.
void PixelCodec::Read(int row, int x, int count, Rgb16* out) const
{
    const BYTE* p = RowPtr(m_image, row);
    for (int i = 0; i < count; ++i)
    {
        const int px = x + i;
        if (m_indexed)
        {
            // The index is limited to the table, so it cannot read beyond the colours.
            out[i] = m_colors[std::min<int>(ReadIndex(row, px), m_colors.size() - 1)];
            continue;
        }
        switch (m_image.type)
        {
        case IMAGE_GREY8:
            out[i] = Rgb16{To16(p[px]), To16(p[px]), To16(p[px])};
            break;
        case IMAGE_GREY16: {
            const uint16_t v = Read16(p + px * 2);
            out[i] = Rgb16{v, v, v};
            break;
        }
        case IMAGE_RGB48: {
            const BYTE* q = p + px * 6;
            // Channels are stored blue, green, red at two bytes each, so red is at offset 4.
            out[i] = Rgb16{Read16(q + 4), Read16(q + 2), Read16(q)};
            break;
        }
        case IMAGE_RGB32: {
            const BYTE* q = p + px * 4;
            out[i] = Rgb16{To16(q[2]), To16(q[1]), To16(q[0])};
            break;
        }
        default: {
            const BYTE* q = p + px * 3;
            out[i] = Rgb16{To16(q[2]), To16(q[1]), To16(q[0])};
            break;
        }
        }
    }
}

// The counterpart of Read, with the same demand on the range. Indexed images go through Nearest,
// which fills the cache, so one codec should serve a whole image and not just a row.
void PixelCodec::Write(int row, int x, int count, const Rgb16* in)
{
    BYTE* p = RowPtr(m_image, row);
    for (int i = 0; i < count; ++i)
    {
        const int px = x + i;
        const Rgb16& c = in[i];
        if (m_indexed)
        {
            int index = 0;
            Nearest(c, &index);
            WriteIndex(row, px, index);
            continue;
        }
        switch (m_image.type)
        {
        case IMAGE_GREY8:
            // Grey types keep only the brightness of a colour.
            p[px] = To8(Luma(c));
            break;
        case IMAGE_GREY16:
            Write16(p + px * 2, static_cast<uint16_t>(Luma(c)));
            break;
        case IMAGE_RGB48: {
            BYTE* q = p + px * 6;
            Write16(q, c.b);
            Write16(q + 2, c.g);
            Write16(q + 4, c.r);
            break;
        }
        case IMAGE_RGB32: {
            BYTE* q = p + px * 4;
            q[0] = To8(c.b);
            q[1] = To8(c.g);
            q[2] = To8(c.r);
            // The fourth byte is not read back by Read; it is set so that it has a defined value.
            q[3] = 0;
            break;
        }
        default: {
            BYTE* q = p + px * 3;
            q[0] = To8(c.b);
            q[1] = To8(c.g);
            q[2] = To8(c.r);
            break;
        }
        }
    }
}

// Copies the whole image into 16-bit pixels, with the rows in the image's own order. Each row is
// written straight into the raster's storage.
Raster ReadRaster(const _rimage& image)
{
    Raster raster;
    raster.width = image.width;
    raster.height = image.height;
    raster.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    PixelCodec codec(image);
    for (int row = 0; row < image.height; ++row)
        codec.Read(row, 0, image.width, &raster.At(0, row));
    return raster;
}

// Writes only the part that image and raster have in common; pixels outside it keep their values.
// The conversion to the image's type happens in PixelCodec.
void WriteRaster(_rimage& image, const Raster& raster)
{
    PixelCodec codec(image);
    for (int row = 0; row < image.height && row < raster.height; ++row)
        codec.Write(row, 0, std::min(image.width, raster.width), &raster.At(0, row));
}

// Reports in the units of the record's count. Without a record nothing is taken over, and Step
// does its work without a callback.
Progress::Progress(const ScanLibProgress* record, int steps)
{
    if (record)
    {
        m_proc = record->proc;
        m_data = record->data;
        m_total = record->count;
    }
    // At least one step, because Step divides by this number.
    m_steps = std::max(steps, 1);
}

Progress::Progress(const ScanLibContext* context, int steps)
{
    if (context)
    {
        m_proc = context->proc;
        m_data = context->data;
    }
    m_steps = std::max(steps, 1);
    // A context has no count of its own, so the steps are reported unscaled.
    m_total = m_steps;
}

// Reports that done steps are finished and returns false once the job should stop. A cancel is
// final: later calls return false without asking the callback again.
bool Progress::Step(int done)
{
    if (m_cancelled)
        return false;
    if (!m_proc)
        return true;
    // The record's count says in how many steps the caller wants to hear about the whole job.
    const int total = m_total > 0 ? m_total : m_steps;
    // With 200 steps and a count of 100, step 50 is reported as 50 * 100 / 200 = 25. A done beyond
    // the last step is held at the total, and the wider type keeps the product from overflowing.
    const int scaled = static_cast<int>(static_cast<long long>(std::min(done, m_steps)) * total / m_steps);
    if (!m_proc(scaled, total, m_data))
        m_cancelled = true;
    return !m_cancelled;
}

} // namespace hostimaging
