// The picture file formats of the file filters: our lossless ".zpm" container, Windows bitmaps and JPEG.
// Each reads a whole file from memory and writes a whole file to memory; the filters do the file work.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "imaging_internal.h"

namespace hostimaging
{

using Bytes = std::vector<BYTE>;
// Told the share of the work done (0 to 100); false stops the writing.
using WriteProgress = std::function<bool(int percent)>;

enum class FileFormat
{
    Unknown,
    Zpm,
    Bmp,
    Jpeg,
};

// By the name's extension, else (for reading) by the file's first bytes.
FileFormat FormatOfName(const char* name);
FileFormat FormatOfData(const Bytes& data);

// Width and height without decoding the pixels; false when the data is not of the format.
bool PeekZpm(const Bytes& data, int* width, int* height);
bool PeekBmp(const Bytes& data, int* width, int* height);
bool PeekJpeg(const Bytes& data, int* width, int* height);

// A new registered image (with its own palette where it has one), or null.
_rimage* ReadZpm(const Bytes& data);
_rimage* ReadBmp(const Bytes& data);
_rimage* ReadJpeg(const Bytes& data);

bool WriteZpm(const _rimage& image, Bytes* out, const WriteProgress& progress);
bool WriteBmp(const _rimage& image, Bytes* out, const WriteProgress& progress);
// Option 0 is the best quality, 1 a smaller file.
bool WriteJpeg(const _rimage& image, int option, Bytes* out, const WriteProgress& progress);

// Little-endian fields of the file headers.
inline void Put16(Bytes& out, int v)
{
    out.push_back(static_cast<BYTE>(v & 0xFF));
    out.push_back(static_cast<BYTE>((v >> 8) & 0xFF));
}
inline void Put32(Bytes& out, long long v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<BYTE>((v >> (8 * i)) & 0xFF));
}
inline unsigned Get16(const Bytes& in, std::size_t at)
{
    return in[at] | (in[at + 1] << 8);
}
inline unsigned Get32(const Bytes& in, std::size_t at)
{
    return in[at] | (in[at + 1] << 8) | (in[at + 2] << 16) | (static_cast<unsigned>(in[at + 3]) << 24);
}

// Whole dots per inch of a resolution in dots per kilometre, and back.
int DpiOf(int dpkm);
int DpkmOfDpi(double dpi);

// A copy of an image as 24-bit RGB or 8-bit grey, for formats that hold nothing else.
_rimage* CopyAsType(const _rimage& image, int type);

} // namespace hostimaging
