// The ".zpm" container, the host's own lossless picture file: a header with the image's type, size,
// depth and resolution, its palette, then every row (bottom row first) packed with PackBits, and a CRC of
// the unpacked rows so that a damaged file is refused rather than shown wrong.
//
//   0  "ZPM1"          16 bits per pixel        32 palette entries
//   4  header size 48  20 x resolution (dpkm)   36 flags (1: rows packed)
//   8  type            24 y resolution          40 CRC-32 of the unpacked rows
//  12  width, height   28 -                     44 reserved
#include <array>
#include <cstring>

#include "formats.h"

namespace hostimaging
{
namespace
{

constexpr char MAGIC[4] = {'Z', 'P', 'M', '1'};
constexpr unsigned HEADER_SIZE = 48;
constexpr unsigned FLAG_PACKED = 1;

// Carries a CRC on over several calls: the inversion at entry undoes the one at exit, so starting
// from 0 and passing each result to the next call gives the CRC of all rows joined. Reader and
// writer both rely on this to check the image row by row.
unsigned Crc32(unsigned crc, const BYTE* data, std::size_t size)
{
    // The table is built on the first call and then kept; each entry is the effect of shifting one
    // byte value through the reflected polynomial, lowest bit first.
    static const std::array<unsigned, 256> table = [] {
        std::array<unsigned, 256> t{};
        for (unsigned n = 0; n < 256; ++n)
        {
            unsigned c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Appends one row to out as runs and literals without clearing out first. The bytes 7 7 7 7 1 2
// become 253 7 (a run of 4, as 257 - 4) and then 1 1 2 (a literal of 2, stored as length less
// one).
void Pack(const BYTE* row, int size, Bytes& out)
{
    int i = 0;
    while (i < size)
    {
        int run = 1;
        // The limit of 128 keeps run codes at 129 or above, clear of the literal codes 0 to 127.
        while (i + run < size && run < 128 && row[i + run] == row[i])
            ++run;
        // A pair is left to the literal branch, since a run costs two bytes itself and would also
        // break up the literal around it.
        if (run >= 3)
        {
            out.push_back(static_cast<BYTE>(257 - run));
            out.push_back(row[i]);
            i += run;
            continue;
        }
        int literal = 0;
        while (i + literal < size && literal < 128)
        {
            // Stops the literal where three equal bytes begin, so that the next pass packs them as
            // a run. It cannot stop at the first byte, because a run of three there was taken
            // above; literal is therefore at least 1 and the outer loop always advances.
            if (i + literal + 2 < size && row[i + literal] == row[i + literal + 1] &&
                row[i + literal] == row[i + literal + 2])
                break;
            ++literal;
        }
        out.push_back(static_cast<BYTE>(literal - 1));
        out.insert(out.end(), row + i, row + i + literal);
        i += literal;
    }
}

// Reverses Pack for one row, reading no further than end and writing no more than size bytes. True
// means exactly size bytes were filled; at then stands behind the last byte used, which may still
// be short of end, so the caller compares the two.
bool Unpack(const Bytes& in, std::size_t& at, std::size_t end, BYTE* row, int size)
{
    int filled = 0;
    while (filled < size)
    {
        if (at >= end)
            return false;
        const int code = in[at++];
        if (code < 128)
        {
            const int literal = code + 1;
            // Both limits are tested before the copy, as the length comes from the file and could
            // overrun the input or the row.
            if (at + literal > end || filled + literal > size)
                return false;
            std::memcpy(row + filled, &in[at], literal);
            at += literal;
            filled += literal;
        }
        else
        {
            const int run = 257 - code;
            if (at >= end || filled + run > size)
                return false;
            std::memset(row + filled, in[at++], run);
            filled += run;
        }
    }
    return true;
}

// The fields stand in the order of the file, which ReadHeader's brace initialiser depends on;
// moving one means moving its value there too.
struct Header
{
    int type;
    int width;
    int height;
    int bits;
    int xRes;
    int yRes;
    int paletteCount;
    unsigned flags;
    unsigned crc;
};

// Accepts a header only if its type is known and its depth fits that type, so callers may use the
// sizes and palette count without testing their signs. The header may already be overwritten when
// this returns false.
bool ReadHeader(const Bytes& data, Header* h)
{
    if (data.size() < HEADER_SIZE || std::memcmp(data.data(), MAGIC, 4) != 0 || Get32(data, 4) != HEADER_SIZE)
        return false;
    *h = Header{static_cast<int>(Get32(data, 8)),
                static_cast<int>(Get32(data, 12)),
                static_cast<int>(Get32(data, 16)),
                static_cast<int>(Get32(data, 20)),
                static_cast<int>(Get32(data, 24)),
                static_cast<int>(Get32(data, 28)),
                static_cast<int>(Get32(data, 32)),
                Get32(data, 36),
                Get32(data, 40)};
    const TypeInfo* info = FindType(h->type);
    if (!info || h->width <= 0 || h->height <= 0 || h->paletteCount < 0 || h->paletteCount > SCANLIB_MAX_PALETTE)
        return false;
    if (info->paletted)
        return h->bits == 1 || h->bits == 4 || h->bits == 8;
    // With three samples of 8 bits, for example, only a depth of 24 passes.
    return h->bits == info->samplesPerPixel * info->bitsPerSample;
}

} // namespace

// Reads the size from the header alone, without unpacking or checking the rows; width and height
// stay untouched on failure.
bool PeekZpm(const Bytes& data, int* width, int* height)
{
    Header h{};
    if (!ReadHeader(data, &h))
        return false;
    *width = h.width;
    *height = h.height;
    return true;
}

_rimage* ReadZpm(const Bytes& data)
{
    Header h{};
    if (!ReadHeader(data, &h))
        return nullptr;
    std::size_t at = HEADER_SIZE;
    // The count was limited by ReadHeader, so the product cannot wrap, and the palette loop below
    // can index without further tests.
    if (data.size() < at + h.paletteCount * 4u)
        return nullptr;
    ScanLibPalette* palette = nullptr;
    if (h.paletteCount > 0)
    {
        palette = NewPalette(h.paletteCount);
        if (!palette)
            return nullptr;
        // The file holds red, green, blue and a zero byte, while the entry is initialised with
        // blue first. After the loop, at stands on the first row.
        for (int i = 0; i < h.paletteCount; ++i, at += 4)
            palette->entries[i] = ScanLibRgb{data[at + 2], data[at + 1], data[at], 0};
    }
    _rimage* image = NewImage(h.type, h.width, h.height, h.bits, h.xRes, h.yRes, palette, palette != nullptr);
    if (!image)
    {
        // Without an image to hold it, the palette still has to be freed here.
        if (palette)
            DeletePalette(palette);
        return nullptr;
    }
    bool good = true;
    unsigned crc = 0;
    for (int row = 0; row < h.height && good; ++row)
    {
        BYTE* target = RowPtr(*image, row);
        if (h.flags & FLAG_PACKED)
        {
            // The order matters: the length is read only if its four bytes exist, and the
            // subtraction two lines on is reached only when at is within the data, so it cannot
            // wrap.
            good = at + 4 <= data.size();
            const std::size_t length = good ? Get32(data, at) : 0;
            at += 4;
            good = good && length <= data.size() - at;
            std::size_t cursor = at;
            // Unpacking works on a copy of the position, and the row must use up its stated length
            // exactly; leftover bytes count as damage.
            good = good && Unpack(data, cursor, at + length, target, image->rowBytes) && cursor == at + length;
            at += length;
        }
        else
        {
            good = data.size() - at >= static_cast<std::size_t>(image->rowBytes);
            if (good)
                std::memcpy(target, &data[at], image->rowBytes);
            at += image->rowBytes;
        }
        if (good)
            crc = Crc32(crc, target, image->rowBytes);
    }
    if (!good || crc != h.crc)
    {
        DeleteImage(image);
        return nullptr;
    }
    return image;
}

// Builds the whole file in out, replacing what was there. When progress returns false the work
// stops and out is left incomplete, with a zero CRC.
bool WriteZpm(const _rimage& image, Bytes* out, const WriteProgress& progress)
{
    out->clear();
    for (char c : MAGIC)
        out->push_back(static_cast<BYTE>(c));
    Put32(*out, HEADER_SIZE);
    Put32(*out, image.type);
    Put32(*out, image.width);
    Put32(*out, image.height);
    Put32(*out, BitsPerPixel(image));
    Put32(*out, image.xRes);
    Put32(*out, image.yRes);
    const int count = IsIndexed(image) && image.palette ? image.palette->entryCount : 0;
    Put32(*out, count);
    Put32(*out, FLAG_PACKED);
    // The CRC is known only after the last row, so its place, offset 40, is noted and filled with
    // zero for now.
    const std::size_t crcAt = out->size();
    Put32(*out, 0);
    Put32(*out, 0);
    for (int i = 0; i < count; ++i)
    {
        const ScanLibRgb& e = image.palette->entries[i];
        out->push_back(e.red);
        out->push_back(e.green);
        out->push_back(e.blue);
        out->push_back(0);
    }
    unsigned crc = 0;
    Bytes packed;
    for (int row = 0; row < image.height; ++row)
    {
        const BYTE* source = RowPtr(image, row);
        crc = Crc32(crc, source, image.rowBytes);
        packed.clear();
        Pack(source, image.rowBytes, packed);
        // The packed length goes before each row because it varies; ReadZpm uses it to find the
        // next row.
        Put32(*out, static_cast<long long>(packed.size()));
        out->insert(out->end(), packed.begin(), packed.end());
        if (!progress((row + 1) * 100 / image.height))
            return false;
    }
    // Puts the finished CRC into its place, lowest byte first: 0x11223344 is stored as 44 33 22
    // 11.
    for (int i = 0; i < 4; ++i)
        (*out)[crcAt + i] = static_cast<BYTE>((crc >> (8 * i)) & 0xFF);
    return true;
}

} // namespace hostimaging
