// Inside the image library: the registry of live objects, fault reports, the image type table and the
// pixel codec that reads and writes rows of every image type as 16-bit RGB.
#pragma once

#include <cstdint>
#include <vector>

#include "hostimaging.h"

namespace hostimaging
{

// ---- registry and faults ----------------------------------------------------------------------------------

enum class Kind
{
    Image,
    Palette,
    Context,
    Display,
    ColorRange,
    Mask,
    ProfileList,
    Count,
};

void Register(Kind kind, const void* object);
// The pixel bytes of images made (positive) and freed (negative), for the live count and its peak.
void CountImageBytes(long long bytes);
// False (and a fault report) when the object is not alive.
bool Unregister(Kind kind, const void* object, const char* caller);
bool IsAlive(Kind kind, const void* object);
// Reports a fault: counted, kept as the last fault, written to the debugger output.
void Fault(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Whether a test switch makes this call of the kind fail (see ScheduleHostFault).
bool HostFaultStrikes(HostFault kind);

// A live image, or a fault naming the caller.
bool CheckImage(const _rimage* image, const char* caller);
bool CheckPalette(const ScanLibPalette* palette, const char* caller);
bool CheckContext(const ScanLibContext* context, const char* caller);
// The rectangle x, row, width, rows lies inside the image (rows counted from the bottom).
bool CheckArea(const _rimage& image, int x, int row, int width, int rows, const char* caller);

// ---- image types ------------------------------------------------------------------------------------------

struct TypeInfo
{
    int type;
    int samplesPerPixel;
    int bitsPerSample;
    bool paletted;
};
const TypeInfo* FindType(int type);
bool IsGreyType(int type);
bool IsIndexed(const _rimage& image); // palette or black and white

int RowBytesFor(int width, int bitsPerPixel);
// A new registered image; the palette is referenced (owned when ownPalette). Bits are zero.
_rimage* NewImage(int type, int width, int height, int bitsPerPixel, int xRes, int yRes, ScanLibPalette* palette,
                  bool ownPalette);
// A zeroed image of the same type, size, resolution and palette (shared, not owned).
_rimage* NewImageLike(const _rimage& image);
void DeleteImage(_rimage* image);
inline BYTE* RowPtr(const _rimage& image, int row)
{
    return image.bits + static_cast<std::size_t>(row) * image.rowBytes;
}

ScanLibPalette* NewPalette(int count);
void DeletePalette(ScanLibPalette* palette);

// ---- pixels -----------------------------------------------------------------------------------------------

struct Rgb16
{
    uint16_t r;
    uint16_t g;
    uint16_t b;
};
constexpr int FULL = 65535;

inline uint16_t To16(int v8)
{
    return static_cast<uint16_t>(v8 * 257);
}
inline BYTE To8(int v16)
{
    return static_cast<BYTE>((v16 + 128) / 257);
}
inline uint16_t Clamp16(double v)
{
    return v <= 0 ? 0 : v >= FULL ? FULL : static_cast<uint16_t>(v + 0.5);
}
inline int Luma(const Rgb16& c)
{
    return (c.r * 299 + c.g * 587 + c.b * 114) / 1000;
}

// Reads and writes rows of one image as 16-bit RGB. Writing to black and white or palette images picks the
// nearest representable colour.
class PixelCodec
{
public:
    explicit PixelCodec(const _rimage& image);

    void Read(int row, int x, int count, Rgb16* out) const;
    void Write(int row, int x, int count, const Rgb16* in);
    // The nearest colour the image can hold, and its index or bit value for indexed images.
    Rgb16 Nearest(const Rgb16& color, int* index);
    void WriteIndex(int row, int x, int index);
    int ReadIndex(int row, int x) const;
    bool Indexed() const { return m_indexed; }

private:
    const _rimage& m_image;
    int m_bits;
    bool m_indexed;
    std::vector<Rgb16> m_colors;    // indexed images: the colour of each index
    std::vector<int16_t> m_nearest; // 15-bit colour -> nearest index, -1 until looked up
};

// A whole image read as rows of 16-bit RGB, row 0 at the bottom.
struct Raster
{
    int width = 0;
    int height = 0;
    std::vector<Rgb16> pixels;
    Rgb16& At(int x, int row) { return pixels[static_cast<std::size_t>(row) * width + x]; }
    const Rgb16& At(int x, int row) const { return pixels[static_cast<std::size_t>(row) * width + x]; }
};
Raster ReadRaster(const _rimage& image);
void WriteRaster(_rimage& image, const Raster& raster);

// ---- progress ---------------------------------------------------------------------------------------------

// Reports steps of a filter through a progress record or a context; false once the procedure asked to stop.
class Progress
{
public:
    Progress(const ScanLibProgress* record, int steps);
    Progress(const ScanLibContext* context, int steps);
    bool Step(int done);
    bool Cancelled() const { return m_cancelled; }

private:
    ScanLibProgressProc m_proc = nullptr;
    void* m_data = nullptr;
    int m_total = 0;
    int m_steps = 1;
    bool m_cancelled = false;
};

// ---- filters ----------------------------------------------------------------------------------------------

// Destination and source are live images of one size (they may be the same image).
bool CheckFilterImages(const _rimage* destination, const _rimage* source, const char* caller);
// Runs a per-pixel change over the source into the destination, a row a progress step; the destination
// is only written when the run was not cancelled.
template <class Change>
void MapPixels(_rimage& destination, const _rimage& source, const ScanLibProgress* progress, Change change)
{
    Raster raster = ReadRaster(source);
    Progress steps(progress, raster.height);
    for (int row = 0; row < raster.height; ++row)
    {
        for (int x = 0; x < raster.width; ++x)
            raster.At(x, row) = change(raster.At(x, row));
        if (!steps.Step(row + 1))
            return;
    }
    WriteRaster(destination, raster);
}
// A box blur of the given radius (clamped at the edges).
Raster BoxBlur(const Raster& raster, int radius);

// ---- colours ----------------------------------------------------------------------------------------------

Rgb16 ColorToRgb16(const ScanLibColor* color, const Rgb16& fallback);
void RgbToHsb(int r, int g, int b, int* hue, int* saturation, int* brightness); // 8-bit in, 0..359, 0..255
void HsbToRgb(int hue, int saturation, int brightness, int* r, int* g, int* b);

} // namespace hostimaging
