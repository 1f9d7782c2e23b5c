// JPEG files through stb's coder, with the resolution kept in the JFIF header in dots per inch. Colour
// images are written as colour and grey ones as grey; everything else is converted first.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "formats.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace hostimaging
{
namespace
{

// Without a resolution in the file a picture is taken to be at 72 dots per inch.
constexpr int DEFAULT_DPI = 72;

// The resolution fields of a JFIF header. A value counts as a resolution only when units is not 0;
// with units 0 the two numbers are just a pixel aspect ratio.
struct Density
{
    int units; // 0 none, 1 per inch, 2 per centimetre
    int x;
    int y;
};

// Fills density from the fixed offsets of a JFIF segment that directly follows the start marker.
// The size test comes first so that the indexing below it stays in range, and the five compared
// bytes include the zero that ends "JFIF". The two numbers are stored high byte first, so 01 2C
// reads as 300. Data with another segment in that place gives false and leaves density untouched.
bool FindDensity(const Bytes& data, Density* density)
{
    // The JFIF segment follows the start-of-image marker: FF E0, length, "JFIF\0", version, units, x, y.
    if (data.size() < 20 || data[0] != 0xFF || data[1] != 0xD8 || data[2] != 0xFF || data[3] != 0xE0 ||
        std::memcmp(&data[6], "JFIF", 5) != 0)
        return false;
    *density = Density{data[13], (data[14] << 8) | data[15], (data[16] << 8) | data[17]};
    // A zero in either direction makes the pair unusable, although density has been filled by
    // then.
    return density->x > 0 && density->y > 0;
}

// Callback through which stb hands over the encoded file piece by piece. It only ever appends, so
// the buffer passed as context has to be emptied before the encoding starts.
void Append(void* context, void* data, int size)
{
    Bytes* out = static_cast<Bytes*>(context);
    const BYTE* p = static_cast<const BYTE*>(data);
    out->insert(out->end(), p, p + size);
}

} // namespace

// Parses the headers for the size without decoding the pixels, so it is much cheaper than
// ReadJpeg. The component count is required by the call but dropped.
bool PeekJpeg(const Bytes& data, int* width, int* height)
{
    int components = 0;
    return stbi_info_from_memory(data.data(), static_cast<int>(data.size()), width, height, &components) == 1;
}

// Decodes the file into a new image, which the caller then owns. Null means that stb refused the
// data or that the image could not be allocated.
_rimage* ReadJpeg(const Bytes& data)
{
    int width = 0;
    int height = 0;
    int components = 0;
    // The final 0 asks stb to keep the file's own component count instead of forcing one. The
    // loops below therefore step by components.
    stbi_uc* pixels =
        stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &width, &height, &components, 0);
    if (!pixels)
        return nullptr;
    double xDpi = DEFAULT_DPI;
    double yDpi = DEFAULT_DPI;
    Density density{};
    // Units of 0 leave the default in place, since an aspect ratio says nothing about dots per
    // inch.
    if (FindDensity(data, &density) && density.units != 0)
    {
        // Dots per centimetre become dots per inch: 118 per centimetre gives 118 * 2.54 = 299.72.
        const double scale = density.units == 2 ? 2.54 : 1.0;
        xDpi = density.x * scale;
        yDpi = density.y * scale;
    }
    const bool grey = components == 1;
    _rimage* image = NewImage(grey ? IMAGE_GREY8 : IMAGE_RGB24, width, height, grey ? 8 : 24, DpkmOfDpi(xDpi),
                              DpkmOfDpi(yDpi), nullptr, false);
    if (image)
    {
        // stb gives rows top-down in red, green, blue order.
        for (int row = 0; row < height; ++row)
        {
            // Row 0 of the image is the bottom one, so with a height of 3 it takes stb's row 2.
            // The cast widens the product before the multiplication by width and components.
            const stbi_uc* source = pixels + static_cast<std::size_t>(height - 1 - row) * width * components;
            BYTE* target = RowPtr(*image, row);
            for (int x = 0; x < width; ++x)
            {
                if (grey)
                {
                    target[x] = source[x];
                }
                else
                {
                    const stbi_uc* p = source + x * components;
                    // Host pixels are stored blue first, so red and blue change places.
                    target[x * 3] = p[2];
                    target[x * 3 + 1] = p[1];
                    target[x * 3 + 2] = p[0];
                }
            }
        }
    }
    // stb's buffer is released on both paths, also when NewImage gave nothing.
    stbi_image_free(pixels);
    return image;
}

// Encodes into out and then patches the resolution into the finished bytes. Progress is reported
// at 50 and at 100, and a false answer to either makes the whole call return false. A stop at 50
// leaves out as it was; later failures may leave encoded data in it.
bool WriteJpeg(const _rimage& image, int option, Bytes* out, const WriteProgress& progress)
{
    const bool grey = IsGreyType(image.type);
    // Working on a copy in one of two known layouts lets the loop below handle every source type
    // with just two cases. The copy must be deleted before the function returns.
    _rimage* converted = CopyAsType(image, grey ? IMAGE_GREY8 : IMAGE_RGB24);
    if (!converted)
        return false;
    const int components = grey ? 1 : 3;
    std::vector<BYTE> topDown(static_cast<std::size_t>(image.width) * image.height * components);
    for (int row = 0; row < image.height; ++row)
    {
        // The same flip as in ReadJpeg, the other way round: the file's first row is the image's
        // last.
        const BYTE* source = RowPtr(*converted, image.height - 1 - row);
        BYTE* target = &topDown[static_cast<std::size_t>(row) * image.width * components];
        for (int x = 0; x < image.width; ++x)
        {
            if (grey)
            {
                target[x] = source[x];
            }
            else
            {
                target[x * 3] = source[x * 3 + 2];
                target[x * 3 + 1] = source[x * 3 + 1];
                target[x * 3 + 2] = source[x * 3];
            }
        }
    }
    DeleteImage(converted);
    if (!progress(50))
        return false;
    out->clear();
    // Option 1 trades quality for a smaller file; every other value gets the higher setting.
    const int quality = option == 1 ? 70 : 92;
    if (!stbi_write_jpg_to_func(Append, out, image.width, image.height, components, topDown.data(), quality))
        return false;
    // stb writes a JFIF header without a resolution; put the image's in, in dots per inch.
    Density density{};
    // Serves as a check that the header really lies at the offsets patched below. It passes
    // because stb writes a 1 to 1 ratio there, which FindDensity accepts as non-zero.
    if (out->size() < 20 || !FindDensity(*out, &density))
        return false;
    // The header has 16 bits for each direction, hence the upper limit.
    const int xDpi = std::clamp(DpiOf(image.xRes), 0, 65535);
    const int yDpi = std::clamp(DpiOf(image.yRes), 0, 65535);
    // An unknown resolution leaves stb's header alone. Otherwise the bytes are set to units 1 and
    // the two values high byte first, so 300 becomes 01 2C.
    if (xDpi == 0 || yDpi == 0)
        return progress(100);
    (*out)[13] = 1;
    (*out)[14] = static_cast<BYTE>(xDpi >> 8);
    (*out)[15] = static_cast<BYTE>(xDpi & 0xFF);
    (*out)[16] = static_cast<BYTE>(yDpi >> 8);
    (*out)[17] = static_cast<BYTE>(yDpi & 0xFF);
    return progress(100);
}

} // namespace hostimaging
