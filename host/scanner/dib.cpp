// The image in progress as a device-independent bitmap (native transfers) and as a BMP file.
#include "source.h"

#include <cstring>

namespace vscan
{

// Lays out the header, the colour table and the rows in one block, as a native transfer needs it.
// BuildBmpFile puts a file header before the same bytes.
std::vector<uint8_t> BuildDib(const ImageJob& job)
{
    const int width = job.rect.width;
    const int height = job.rect.height;
    const std::vector<Rgb> colours = ColoursOf(job.format);
    // Rounds the bits of a row up to whole 32-bit words: 850 pixels at 1 bit give 881 / 32 = 27
    // words, or 108 bytes.
    const size_t rowBytes = (static_cast<size_t>(job.format.bitDepth) * width + 31) / 32 * 4;
    const size_t header = sizeof(BITMAPINFOHEADER) + colours.size() * sizeof(RGBQUAD);
    std::vector<uint8_t> dib(header + rowBytes * height);

    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = static_cast<WORD>(job.format.bitDepth);
    info.biCompression = BI_RGB;
    // Must be filled in, because BuildBmpFile works out where the pixels start from it.
    info.biSizeImage = static_cast<DWORD>(rowBytes * height);
    // Inches to metres, rounded: 300 dpi become 11811 pixels per metre.
    info.biXPelsPerMeter = static_cast<LONG>(job.xdpi / 0.0254 + 0.5);
    info.biYPelsPerMeter = static_cast<LONG>(job.ydpi / 0.0254 + 0.5);
    info.biClrUsed = static_cast<DWORD>(colours.size());
    std::memcpy(dib.data(), &info, sizeof info);
    for (size_t i = 0; i < colours.size(); ++i)
    {
        const RGBQUAD quad{colours[i].b, colours[i].g, colours[i].r, 0};
        std::memcpy(dib.data() + sizeof info + i * sizeof quad, &quad, sizeof quad);
    }

    std::vector<Rgb> row(width);
    for (int y = 0; y < height; ++y)
    {
        uint8_t* out = dib.data() + header + rowBytes * (height - 1 - y); // bottom-up
        SceneRow(job.scene, job.rect.top + y, job.rect.left, width, job.xdpi, job.ydpi, row.data());
        PackRow(job.format, row.data(), width, out);
        // A 24-bit DIB stores blue first, so the outer bytes of each pixel change places.
        if (job.format.pixelType == TWPT_RGB)
            for (int x = 0; x < width; ++x)
                std::swap(out[3 * x], out[3 * x + 2]);
    }
    return dib;
}

std::vector<uint8_t> BuildBmpFile(const ImageJob& job)
{
    const std::vector<uint8_t> dib = BuildDib(job);
    const auto* info = reinterpret_cast<const BITMAPINFOHEADER*>(dib.data());
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42; // "BM"
    file.bfSize = static_cast<DWORD>(sizeof file + dib.size());
    // What is left after taking away the pixels is both headers and the colour table: 14 + 40 + 8
    // = 62 for an image with two colours.
    file.bfOffBits = static_cast<DWORD>(sizeof file + dib.size() - info->biSizeImage);
    std::vector<uint8_t> bytes(sizeof file + dib.size());
    std::memcpy(bytes.data(), &file, sizeof file);
    std::memcpy(bytes.data() + sizeof file, dib.data(), dib.size());
    return bytes;
}

} // namespace vscan
