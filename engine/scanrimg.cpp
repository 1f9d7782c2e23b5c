// Writing strips into a host image and delivering it.
#include "engine/scanrimg.h"

#include "core/scanlib.h"
#include "foundation/rdlutils.h"
#include "resources/resource.h"

#include <algorithm>
#include <cstring>

namespace
{

// Builds a host image from a description, fills it strip by strip through the shared row buffer,
// and passes the finished image on. CreateImage has to succeed before WriteStrip, and
// m_ImageHeight and m_RowBytes must be set by then, because CreateImage does not set them.
// FinishImage gives the image away through DeliverImage, which corrects the resolution and then
// lets the client own the image, or frees it when there is no client.
constexpr double kDpkmPerDpi = DPKM_PER_DPI;
constexpr int kMinDpkm = 984251;    // 25 dots per inch
constexpr int kMaxDpkm = 118110236; // 3000 dots per inch

int ToDpkm(double dpi)
{
    // The fraction is cut off, which agrees with the limits above: 25 dots per inch is 984251.97
    // dots per kilometre and becomes 984251, still in range.
    return static_cast<int>(dpi * kDpkmPerDpi);
}

} // namespace

CRImageObject::~CRImageObject()
{
    FreeImage();
}

int CRImageObject::HostImageType(const ImageDescription& description, const ImagePalette* palette)
{
    const bool grey = description.imageKind == SCANKIND_GREY;
    switch (description.bitsPerPixel)
    {
    case 1:
        return IMAGE_BW1;
    case 4:
        return IMAGE_PALETTE16;
    case 8:
        // Without a palette, an 8-bit image that is not grey is still typed as paletted, and
        // CreateImage then refuses it.
        if (!palette)
            return grey ? IMAGE_GREY8 : IMAGE_PALETTED;
        if (!grey)
            return IMAGE_PALETTED;
        QVX_ASSERT(palette->count == 256 || palette->count == 16);
        return IMAGE_GREY8;
    case 16:
        return IMAGE_GREY16;
    case 24:
        return IMAGE_RGB24;
    case 32:
        return IMAGE_RGB32;
    case 48:
        return IMAGE_RGB48;
    default:
        QVX_ASSERT(false);
        return IMAGE_NONE;
    }
}

BOOL CRImageObject::CreateImage(const ImageDescription& description, const ImagePalette* palette)
{
    // The sink is reused, so an image left by a scan that never finished is released first.
    FreeImage();
    const int type = HostImageType(description, palette);
    if (type == IMAGE_NONE)
        return FALSE;
    const int xRes = ToDpkm(description.xResolution);
    const int yRes = ToDpkm(description.yResolution);
    if (type == IMAGE_PALETTED)
    {
        if (!QVX_CHECK(palette && palette->count > 0))
            return FALSE;
        // The colour arrays hold 256 entries; a larger count would read past them.
        const int count = std::min(palette->count, 256);
        ScanLibPalette* hostPalette = ScanLib::CreatePalette(PALETTE_CUSTOM, count);
        if (!hostPalette)
            return FALSE;
        for (int i = 0; i < count; ++i)
            ScanLib::SetPaletteEntry(hostPalette, i, palette->red[i], palette->green[i], palette->blue[i]);
        m_pImage = ScanLib::CreatePalettedImage(hostPalette, description.width, description.height,
                                                description.bitsPerPixel, count, xRes, yRes, 1, nullptr, 0);
        // The palette is not attached to an image yet, so FreeImage could not find it and it has
        // to be freed here.
        if (!m_pImage)
        {
            ScanLib::FreePalette(hostPalette);
            return FALSE;
        }
        m_pImage->palette = hostPalette;
        // With this flag cleared, our FreeImage frees the palette itself after the image.
        m_pImage->flags &= ~IMAGE_FLAG_OWN_PALETTE;
    }
    else
    {
        m_pImage = ScanLib::CreateImage(type, description.width, description.height, xRes, yRes, 1, nullptr, 0);
        if (!m_pImage)
            return FALSE;
    }
    // Planes are kept apart only for three-sample pixels of 24 or 48 bits; at other depths the
    // planar mark is ignored.
    m_bPlanar = description.planar && (description.bitsPerPixel == 24 || description.bitsPerPixel == 48);
    m_CurrentPlane = 0;
    return TRUE;
}

void CRImageObject::CopyPlane(const BYTE* source, TW_UINT32 bytes)
{
    if (m_CurrentPlane > 2)
        return;
    const int sampleBytes = BitsPerPixel(*m_pImage) == 48 ? 2 : 1;
    const int pixelBytes = 3 * sampleBytes;
    // The first plane lands in the last sample of each pixel, as the host stores blue first. At 24
    // bits, plane 0 of pixel 5 goes to byte 5 * 3 + 2 = 17, and plane 2 of it to byte 15.
    const int offset = (2 - m_CurrentPlane) * sampleBytes;
    const size_t samples = std::min<size_t>(static_cast<size_t>(m_pImage->width), bytes / sampleBytes);
    for (size_t k = 0; k < samples; ++k)
    {
        const size_t target = k * pixelBytes + offset;
        if (target + sampleBytes > m_RowBuffer.size())
            break;
        std::memcpy(&m_RowBuffer[target], source + k * sampleBytes, sampleBytes);
    }
}

void CRImageObject::CopyChunky(const BYTE* source, TW_UINT32 bytes)
{
    // Only the row's pixels: a source's row padding stays out of the host row's padding.
    const size_t packed = (static_cast<size_t>(BitsPerPixel(*m_pImage)) * m_pImage->width + 7) / 8;
    // For a 1-bit row of 100 pixels this is 107 / 8 = 13 bytes, so the last 3 bytes of a 16-byte
    // source row are left out.
    const size_t count = std::min<size_t>({bytes, packed, m_RowBuffer.size()});
    // The row buffer is zero past the copied bytes; the copied bytes need no clearing first.
    std::fill(m_RowBuffer.begin() + static_cast<std::ptrdiff_t>(count), m_RowBuffer.end(), BYTE{0});
    BYTE* row = m_RowBuffer.data();
    if (!m_bSwapRedBlue)
    {
        std::memcpy(row, source, count);
        return;
    }
    // Red first from the scanner, blue first in the host: copied and swapped in one pass over the row.
    const int sampleBytes = BitsPerPixel(*m_pImage) == 48 ? 2 : 1;
    const size_t pixelBytes = 3 * sampleBytes;
    // At 24 bits, a count of 10 gives 9 bytes to swap and leaves 1 to copy unchanged.
    const size_t whole = count - count % pixelBytes;
    if (sampleBytes == 1)
    {
        for (size_t at = 0; at < whole; at += 3)
        {
            row[at] = source[at + 2];
            row[at + 1] = source[at + 1];
            row[at + 2] = source[at];
        }
    }
    else
    {
        for (size_t at = 0; at < whole; at += 6)
        {
            std::memcpy(row + at, source + at + 4, 2);
            std::memcpy(row + at + 2, source + at + 2, 2);
            std::memcpy(row + at + 4, source + at, 2);
        }
    }
    // A partial pixel at the end is kept as it came.
    std::memcpy(row + whole, source + whole, count - whole);
}

BOOL CRImageObject::WriteStrip(const ImageStrip& strip)
{
    if (!m_pImage || !strip.buffer || m_RowBytes <= 0)
        return FALSE;
    if (m_RowBuffer.size() < static_cast<size_t>(m_RowBytes))
        m_RowBuffer.resize(static_cast<size_t>(m_RowBytes));
    for (TW_UINT32 i = 0; i < strip.rows; ++i)
    {
        // The host's row 0 is the bottom one: with height 100 and offset 10, the strip's first row
        // goes to row 89. Signed 64-bit arithmetic lets rows past the end turn negative instead of
        // wrapping.
        const long long target = static_cast<long long>(m_ImageHeight) - static_cast<long long>(strip.yOffset) - i - 1;
        // A strip that reaches below the image is no error; its surplus rows are dropped.
        if (target < 0)
            return TRUE;
        const unsigned long long start = static_cast<unsigned long long>(i) * strip.bytesPerRow;
        // Each row must lie wholly inside the strip: with 100 bytes per row and a length of 250,
        // the third row fails because 200 + 100 exceeds 250.
        if (start + strip.bytesPerRow > strip.length)
            return FALSE;
        const BYTE* source = strip.buffer + start;
        const int row = static_cast<int>(target);
        if (m_bPlanar)
        {
            // CopyPlane replaces one sample in three, so the row is read back first; otherwise the
            // planes already written would be lost.
            if (!ScanLib::GetImageRows(m_pImage, 0, row, m_pImage->width, 1, m_RowBuffer.data()))
                return FALSE;
            CopyPlane(source, strip.bytesPerRow);
        }
        else
        {
            CopyChunky(source, strip.bytesPerRow);
        }
        const int flags = (m_bInvert && !m_bSwapRedBlue) ? PUTROWS_INVERT : 0;
        if (!ScanLib::PutImageRows(m_pImage, 0, row, m_pImage->width, 1, m_RowBytes, m_RowBuffer.data(), flags))
            return FALSE;
        // Row 0 is the last row of a plane, so writing it moves CopyPlane on to the next colour.
        if (row == 0)
            ++m_CurrentPlane;
    }
    return TRUE;
}

BOOL CRImageObject::FreeImage()
{
    if (m_pImage)
    {
        // The palette pointer has to be taken before the image that holds it is freed.
        ScanLibPalette* palette = (m_pImage->flags & IMAGE_FLAG_OWN_PALETTE) ? nullptr : m_pImage->palette;
        ScanLib::FreeImage(m_pImage);
        if (palette)
            ScanLib::FreePalette(palette);
        m_pImage = nullptr;
    }
    return TRUE;
}

BOOL CRImageObject::FinishImage()
{
    _rimage* image = m_pImage;
    // Cleared before delivery, so that neither the destructor nor the next CreateImage frees an
    // image that now belongs to the client.
    m_pImage = nullptr;
    if (image)
        DeliverImage(image);
    return FALSE;
}

bool CScannedImageObject::ShowsOwnProgress()
{
    return m_pClient && !m_pClient->IsUsingSourceUI();
}

void CScannedImageObject::ReportProgress(int percent, const char* text)
{
    if (ShowsOwnProgress())
        m_pClient->SetProgress(percent, text);
}

void CScannedImageObject::OnAcquireStart()
{
    if (!ShowsOwnProgress())
        return;
    char text[256] = "";
    LoadStringA(GetResourceInstance(), IDS_SCAN_STATUS, text, sizeof(text));
    m_pClient->OpenStatusDialog(text);
}

void CScannedImageObject::OnAcquireEnd()
{
    if (ShowsOwnProgress())
        m_pClient->CloseStatusDialog();
}

void CScannedImageObject::FixResolution(int scannerType, int width, int height, int& xRes, int& yRes)
{
    if (scannerType == 1)
    {
        // The longer side becomes six inches.
        const int d = std::max(width, height) / 6;
        // The incoming resolution is not used: 1800 by 1200 pixels gives d = 300 dots per inch for
        // both axes.
        xRes = yRes = static_cast<int>(d * kDpkmPerDpi + 0.5);
    }
    else if (scannerType == 2)
    {
        const int dpi = static_cast<int>(xRes * 0.0000254 + 0.5);
        // The factor comes to a quarter: 11811023 dots per kilometre is read back as 300 dots per
        // inch and leaves as 75. The vertical value is replaced by the one derived from the
        // horizontal.
        xRes = yRes = static_cast<int>(dpi * 1.5 * static_cast<double>(0.16666667f) * kDpkmPerDpi + 0.5);
    }
    else if (xRes < kMinDpkm || xRes > kMaxDpkm || yRes < kMinDpkm || yRes > kMaxDpkm)
    {
        // One axis out of range replaces both with the screen's resolution; 75 stays when no
        // screen context is available.
        int dpiX = 75;
        int dpiY = 75;
        HDC screen = GetDC(nullptr);
        if (screen)
        {
            dpiX = GetDeviceCaps(screen, LOGPIXELSX);
            dpiY = GetDeviceCaps(screen, LOGPIXELSY);
            ReleaseDC(nullptr, screen);
        }
        xRes = static_cast<int>(dpiX * kDpkmPerDpi + 0.5);
        yRes = static_cast<int>(dpiY * kDpkmPerDpi + 0.5);
    }
}

void CScannedImageObject::DeliverImage(_rimage* image)
{
    if (!image)
        return;
    const int scannerType = m_pClient ? m_pClient->GetScannerType() : 0;
    // This has to come before the hand-over, since the image is the client's afterwards. Without a
    // client the type is 0, which leaves only the range check.
    FixResolution(scannerType, image->width, image->height, image->xRes, image->yRes);
    if (m_pClient)
    {
        m_pClient->OnNewScannedImage(image);
        return;
    }
    // Nobody takes the image: free it rather than leak it.
    m_pImage = image;
    FreeImage();
}
