// Host image conversion, packed bitmaps and palette bitmaps.
#include "views/scnimg.h"

#include "core/qvxscan.h"
#include "core/scanlib.h"
#include "foundation/rdlutils.h"
#include "foundation/waitcursor.h"
#include "resources/resource.h"

#include <cstring>
#include <vector>

namespace
{
// Breaks into the debugger when ReportAssertion returns nonzero and otherwise just returns, so
// callers still have to take their own failure path after it.
void ReportImageFault(int line)
{
    if (ReportAssertion("scnimg", line))
        DebugBreak();
}

int Whole(double value)
{
    return static_cast<int>(value);
}

// Dither mode of conversions to a palette from the controller's dither setting.
int DitherModeOf(int ditherType)
{
    // Just 1 and 2 select a dither; every other setting, 0 and negative values included, converts
    // without one.
    if (ditherType == 1)
        return DITHER_ORDERED;
    if (ditherType == 2)
        return DITHER_DIFFUSION;
    return DITHER_NONE;
}

// Bit count and colour-table size of the packed bitmap of an image; the palette is the one to read the
// table from (the image's, or one made for grey and black-and-white images).
struct DibLayout
{
    // Both counts start at 0, and colors stays 0 for the 24, 32 and 48 bit types, which have no
    // colour table.
    int bitCount = 0;
    int colors = 0;
    // Not owned here: it points either at the image's own palette or into madePalette, so neither
    // may go away before the table has been read.
    ScanLibPalette* palette = nullptr;
    PalettePtr madePalette;
};

// Fills the layout by image type. The true-colour types return early with no palette; the rest
// fall through to the common end, which needs one. False means an unknown type, which is also
// reported, or a paletted image without a palette.
bool LayoutOf(_rimage& image, DibLayout& layout)
{
    switch (image.type)
    {
    case IMAGE_RGB24:
    case IMAGE_COLOR24:
        layout.bitCount = 24;
        return true;
    case IMAGE_RGB32:
        layout.bitCount = 32;
        return true;
    case IMAGE_RGB48:
        layout.bitCount = 48;
        return true;
    case IMAGE_GREY8:
        layout.bitCount = 8;
        layout.madePalette.reset(ScanLib::CreatePalette(PALETTE_GREY, 256));
        break;
    case IMAGE_BW1:
        layout.bitCount = 1;
        layout.madePalette.reset(ScanLib::CreatePalette(PALETTE_BLACKWHITE, 2));
        break;
    case IMAGE_PALETTE256:
        layout.bitCount = 8;
        layout.palette = image.palette;
        break;
    case IMAGE_PALETTE16:
        layout.bitCount = 4;
        layout.palette = image.palette;
        break;
    case IMAGE_PALETTED:
        layout.bitCount = BitsPerPixel(image);
        layout.palette = image.palette;
        break;
    default:
        ReportImageFault(__LINE__);
        return false;
    }
    if (layout.madePalette)
        layout.palette = layout.madePalette.get();
    if (!layout.palette)
        return false;
    // The table holds what the palette has, never more than the bit count can address.
    const int addressable = 1 << layout.bitCount;
    // An 8 bit image whose palette has 200 entries gets a table of 200; one with 300 entries gets
    // 256.
    const int size = ScanLib::GetPaletteSize(layout.palette);
    layout.colors = size < addressable ? size : addressable;
    return true;
}
} // namespace

// Creates an empty image and returns null on failure. The palette matters for IMAGE_PALETTED
// alone, where it is required; for other types the argument is ignored.
ImagePtr CreateImageOfType(int type, int width, int height, int xRes, int yRes, const ScanLibPalette* palette,
                           const ScanLibColor* fill)
{
    if (type == IMAGE_PALETTED)
    {
        if (!palette)
            return nullptr;
        // The image gets a copy, so the caller keeps its palette and may free it at once. Until
        // AdoptPalette takes the copy over, own releases it on every early return.
        PalettePtr own(ScanLib::DuplicatePalette(const_cast<ScanLibPalette*>(palette)));
        if (!own)
            return nullptr;
        ImagePtr image(ScanLib::CreatePalettedImage(own.get(), width, height, 8, ScanLib::GetPaletteSize(own.get()),
                                                    xRes, yRes, 0, fill, 0));
        if (image)
            AdoptPalette(*image, std::move(own));
        return image;
    }
    return ImagePtr(ScanLib::CreateImage(type, width, height, xRes, yRes, IMAGE_CREATE_FILL, fill, 0));
}

// The palette is freed without a look at the ownership flag, so a palette that something else
// still uses must not be attached to an image passed here.
void FreeImageAndPalette(ImagePtr& image)
{
    if (!image)
        return;
    if (image->palette)
    {
        ScanLib::FreePalette(image->palette);
        // The pointer and the flag are cleared before the image is released, so that nothing in
        // that release can come across the freed palette.
        image->palette = nullptr;
        image->flags &= ~IMAGE_FLAG_OWN_PALETTE;
    }
    image.reset();
}

ImagePtr DuplicateImageAndPalette(const _rimage* image)
{
    return CopyImage(image);
}

// Makes a 24 bit copy of a 4 bit image. Null stands both for an image that needs no such step and
// for a failed one; ConvertImageToType continues with the original image in either case.
ImagePtr PrepareForConversion(_rimage* image)
{
    if (!image || BitsPerPixel(*image) != 4)
        return nullptr;
    ContextPtr context = CreateContext();
    if (!context)
        return nullptr;
    ScanLib::SetDitherMode(context.get(), DITHER_DIFFUSION);
    ImagePtr rgb(ScanLib::CreateImage(IMAGE_RGB24, image->width, image->height, image->xRes, image->yRes,
                                      IMAGE_CREATE_CLEAR, nullptr, 0));
    if (!rgb || !ScanLib::ConvertImage(context.get(), rgb.get(), 0, 0, image, 0, 0, image->width, image->height))
        return nullptr;
    return rgb;
}

// Converts at unchanged size and resolution. Targets with a palette get a newly made standard one,
// not the source's. The image passed in is left alone and the caller owns the result.
ImagePtr ConvertForDisplay(_rimage* image, int type)
{
    if (!image)
        return nullptr;
    UtilWaitCursor wait;
    ContextPtr context = CreateContext();
    if (!context)
        return nullptr;
    _rimage* source = image;
    // Declared outside the branch below because source may point to this image until the last
    // conversion is done.
    ImagePtr rgb;
    const bool toPalette = type == IMAGE_BW1 || IsPalettedType(type);
    const int sourceBits = BitsPerPixel(*image);
    // Sources of 1 or 4 bits do not go straight into a palette target; they pass through a 24 bit
    // image first, and source is then switched to it.
    if (toPalette && (sourceBits == 1 || sourceBits == 4))
    {
        ScanLib::SetDitherMode(context.get(), DITHER_DIFFUSION);
        rgb.reset(ScanLib::CreateImage(IMAGE_RGB24, image->width, image->height, image->xRes, image->yRes,
                                       IMAGE_CREATE_CLEAR, nullptr, 0));
        if (!rgb || !ScanLib::ConvertImage(context.get(), rgb.get(), 0, 0, image, 0, 0, image->width, image->height))
            return nullptr;
        source = rgb.get();
    }
    ImagePtr result;
    if (toPalette)
    {
        PalettePtr palette;
        int bits = 8;
        if (type == IMAGE_BW1)
        {
            palette.reset(ScanLib::CreatePalette(PALETTE_BLACKWHITE, 2));
            // The context is shared with the step above, which may have left diffusion switched
            // on, so the mode is set again here: black and white is made without dithering.
            ScanLib::SetDitherMode(context.get(), DITHER_NONE);
            bits = 1;
        }
        else
        {
            ScanLib::SetDitherMode(context.get(), DITHER_DIFFUSION);
            // IMAGE_PALETTE16 gives 4 bits and 16 entries; the other paletted types give 8 bits
            // and the uniform palette of 256.
            bits = type == IMAGE_PALETTE16 ? 4 : 8;
            palette.reset(bits == 4 ? ScanLib::CreatePalette(PALETTE_SIXTEEN, 16)
                                    : ScanLib::CreatePalette(PALETTE_UNIFORM256, 256));
        }
        if (!palette)
        {
            ReportImageFault(__LINE__);
            return nullptr;
        }
        ScanLib::SetPaletteFlag(palette.get(), 1);
        result.reset(ScanLib::CreatePalettedImage(palette.get(), source->width, source->height, bits,
                                                  ScanLib::GetPaletteSize(palette.get()), source->xRes, source->yRes, 0,
                                                  nullptr, 0));
        if (!result)
        {
            ReportImageFault(__LINE__);
            return nullptr;
        }
        // The palette moves into the image last, since its size was still needed to create the
        // image. After this line the local pointer no longer owns it.
        AdoptPalette(*result, std::move(palette));
    }
    else
    {
        result.reset(ScanLib::CreateImage(type, source->width, source->height, source->xRes, source->yRes,
                                          IMAGE_CREATE_CLEAR, nullptr, 0));
        ScanLib::SetDitherMode(context.get(), DITHER_DIFFUSION);
        if (!result)
            return nullptr;
    }
    if (!ScanLib::ConvertImage(context.get(), result.get(), 0, 0, source, 0, 0, source->width, source->height))
        return nullptr;
    return result;
}

// Resamples and converts in one call. A resolution of 0 and a width or height of 0 or less mean
// "as in the source". ditherType takes effect only when the second step into a palette runs; the
// resampling is done without dithering.
ImagePtr ConvertImageToType(_rimage* image, int type, int xRes, int yRes, double width, double height,
                            const ScanLibPalette* palette, int ditherType)
{
    if (!image)
        return nullptr;
    ContextPtr context = CreateContext();
    if (!context)
        return nullptr;
    ScanLib::SetContextMode(context.get(), CONTEXT_MODE_CONVERT);
    context->flags = 0;
    ScanLib::SetDitherMode(context.get(), DITHER_NONE);

    ImagePtr prepared = PrepareForConversion(image);
    // prepared has to live to the end of the function, because source may point into it.
    _rimage* source = prepared ? prepared.get() : image;

    // A palette image is made in two steps from a source that has no palette of its own: resampled in its
    // own type first, then converted into the palette.
    int firstType = type;
    const ScanLibPalette* firstPalette = palette;
    if (type == IMAGE_PALETTED && source->type != IMAGE_PALETTED && source->type != IMAGE_PALETTE256)
    {
        firstType = source->type;
        // The intermediate image is not in the target palette; the caller's palette is applied in
        // the second step.
        firstPalette = nullptr;
    }
    else if (type == IMAGE_PALETTED && !palette)
        firstPalette = source->palette;
    const int targetX = xRes ? xRes : source->xRes;
    const int targetY = yRes ? yRes : source->yRes;
    // Fractions are cut off, not rounded: a width of 849.9 gives 849 pixels, and a width of 0 with
    // a source 1700 wide gives 1700.
    const int targetWidth = width > 0 ? Whole(width) : source->width;
    const int targetHeight = height > 0 ? Whole(height) : source->height;

    ImagePtr first = CreateImageOfType(firstType, targetWidth, targetHeight, targetX, targetY, firstPalette, nullptr);
    if (!first)
        return nullptr;
    // CreateImageOfType was given no palette for the intermediate image, so one of a paletted type
    // receives a copy of the source's here, before pixels are written to it.
    if (firstType != type && IsPalettedType(firstType) && source->palette)
        AdoptPalette(*first, CopyPaletteOf(*source));
    if (!ScanLib::StretchImageRect(context.get(), first.get(), 0, 0, targetWidth, targetHeight, 0, source, 0, 0,
                                   source->width, source->height, 0, STRETCH_COPY))
        return nullptr;
    // For a one-step conversion the resampled image already is the result.
    if (firstType == type)
        return first;

    // Keeps the fallback palette alive while palette points to it. The result holds its own
    // duplicate, so this one can go when the function returns.
    PalettePtr uniform;
    if (!palette)
    {
        uniform.reset(ScanLib::CreatePalette(PALETTE_UNIFORM256, 256));
        if (!uniform)
            return nullptr;
        palette = uniform.get();
    }
    // Replaces the mode without dithering used for resampling. Both images now have the target
    // size, so this step changes colours and not dimensions.
    ScanLib::SetDitherMode(context.get(), DitherModeOf(ditherType));
    ImagePtr result = CreateImageOfType(IMAGE_PALETTED, targetWidth, targetHeight, targetX, targetY, palette, nullptr);
    if (!result ||
        !ScanLib::ConvertImage(context.get(), result.get(), 0, 0, first.get(), 0, 0, targetWidth, targetHeight))
        return nullptr;
    return result;
}

// Cuts out a part in the image's own type and resolution. The rectangle counts rows from the top
// and is clipped to the image; if nothing is left of it, the result is null.
ImagePtr CopyImageRect(_rimage* image, const CRect& rect)
{
    if (!image)
        return nullptr;
    CRect cut;
    if (!cut.IntersectRect(rect, CRect(0, 0, image->width, image->height)))
        return nullptr;
    ImagePtr result;
    if (image->type == IMAGE_PALETTED)
    {
        // IMAGE_PALETTED needs its palette before the image can be created, the other types get
        // theirs afterwards. Either way it is a copy, so the cut does not depend on the source's
        // palette.
        PalettePtr palette = CopyPaletteOf(*image);
        if (!palette)
            return nullptr;
        result.reset(ScanLib::CreatePalettedImage(palette.get(), cut.Width(), cut.Height(), BitsPerPixel(*image),
                                                  ScanLib::GetPaletteSize(palette.get()), image->xRes, image->yRes, 0,
                                                  nullptr, 0));
        if (result)
            AdoptPalette(*result, std::move(palette));
    }
    else
    {
        result.reset(ScanLib::CreateImage(image->type, cut.Width(), cut.Height(), image->xRes, image->yRes,
                                          IMAGE_CREATE_CLEAR, nullptr, 0));
        if (result && image->palette)
            AdoptPalette(*result, CopyPaletteOf(*image));
    }
    if (!result)
        return nullptr;
    // The top-down rectangle is turned over for the copy: in an image 100 rows high, a cut from
    // row 10 to row 30 starts at host row 100 - 30 = 70.
    ContextPtr context = CreateContext();
    // Host rows count from the bottom.
    if (!context ||
        !ScanLib::StretchImageRect(context.get(), result.get(), 0, 0, cut.Width(), cut.Height(), 0, image, cut.left,
                                   image->height - cut.bottom, cut.Width(), cut.Height(), 0, STRETCH_COPY))
        return nullptr;
    return result;
}

// Builds one movable block of header, colour table and bits, in this order without gaps. It is
// returned unlocked and belongs to the caller; null means that nothing was left allocated.
HGLOBAL ImageToPackedDib(_rimage* image)
{
    if (!image)
        return nullptr;
    ContextPtr context = CreateContext();
    if (!context)
        return nullptr;
    DibLayout layout;
    if (!LayoutOf(*image, layout))
        return nullptr;
    // A grey image with 256 colours takes 40 bytes of header, 4 * 256 = 1024 bytes of table and
    // then its pixel data.
    const SIZE_T bytes = sizeof(BITMAPINFOHEADER) + 4 * static_cast<SIZE_T>(layout.colors) + image->dataSize;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    if (!memory)
        return nullptr;
    auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(memory));
    if (!header)
    {
        GlobalFree(memory);
        return nullptr;
    }
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = image->width;
    header->biHeight = image->height;
    header->biPlanes = 1;
    header->biBitCount = static_cast<WORD>(layout.bitCount);
    header->biCompression = BI_RGB;
    header->biSizeImage = image->dataSize;
    // The image keeps its resolution in thousandths of a pixel per metre, the header in whole
    // pixels: 11811024 becomes 11811. Adding 0.5 before the cast rounds to the nearest.
    header->biXPelsPerMeter = static_cast<LONG>(image->xRes / 1000.0 + 0.5);
    header->biYPelsPerMeter = static_cast<LONG>(image->yRes / 1000.0 + 0.5);
    // The true length of the table. GetDibColorCount relies on it to find the bits behind a table
    // shorter than the bit count allows.
    header->biClrUsed = layout.colors;
    header->biClrImportant = layout.colors;
    auto* table = reinterpret_cast<RGBQUAD*>(header + 1);
    for (int i = 0; i < layout.colors; ++i)
    {
        BYTE red = 0, green = 0, blue = 0;
        ScanLib::GetPaletteEntry(layout.palette, &red, &green, &blue, i);
        // RGBQUAD stores blue first, the reverse of the order in which the library hands the
        // components out.
        table[i] = RGBQUAD{blue, green, red, 0};
    }
    ScanLib::ImageToDib(context.get(), header, image);
    GlobalUnlock(memory);
    return memory;
}

// Gives the number of table entries that precede the bits. With 8 bits, a biClrUsed of 0 means the
// full 256, 200 means 200, and 300 is held to 256. Null and bitmaps of more than 8 bits have no
// table to count.
int GetDibColorCount(const BITMAPINFOHEADER* header)
{
    if (!header || header->biBitCount > 8)
        return 0;
    const int addressable = 1 << header->biBitCount;
    if (header->biClrUsed != 0 && static_cast<int>(header->biClrUsed) < addressable)
        return static_cast<int>(header->biClrUsed);
    return addressable;
}

namespace
{
// A logical palette of count entries, black unless fill sets them.
struct LogPalette
{
    // LOGPALETTE already contains one entry, so the buffer has one to spare. The vector starts
    // zeroed, which is what makes unset entries black.
    explicit LogPalette(int count) : bytes(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * (count > 0 ? count : 1))
    {
        // The version number that Windows expects in every logical palette.
        palette()->palVersion = 0x300;
        palette()->palNumEntries = static_cast<WORD>(count);
    }
    LOGPALETTE* palette() { return reinterpret_cast<LOGPALETTE*>(bytes.data()); }
    // Does not check the index; callers keep it below the count given to the constructor.
    PALETTEENTRY& entry(int i) { return palette()->palPalEntry[i]; }
    std::vector<BYTE> bytes;
};
} // namespace

// The caller owns the palette. entryCount is filled in even when the result is null, so a count of
// 0 tells a bitmap without a table from a failed creation.
HPALETTE CreatePaletteFromDib(const BITMAPINFOHEADER* header, int* entryCount)
{
    const int count = GetDibColorCount(header);
    if (entryCount)
        *entryCount = count;
    if (count == 0)
        return nullptr;
    // The table is found through biSize and not sizeof, because longer header versions push it
    // further back. The memory behind header must reach to the end of the table.
    const auto* table = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(header) + header->biSize);
    LogPalette log(count);
    for (int i = 0; i < count; ++i)
        log.entry(i) = PALETTEENTRY{table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue, 0};
    return CreatePalette(log.palette());
}

// Always makes as many entries as the bit count can address: a 4 bit image with 10 palette entries
// gives 16, the last 6 black. One unreadable entry fails the whole palette. The caller owns the
// result.
HPALETTE CreatePaletteFromImage(_rimage* image)
{
    if (!image || !image->palette || BitsPerPixel(*image) > 8)
        return nullptr;
    const int count = 1 << BitsPerPixel(*image);
    const int size = ScanLib::GetPaletteSize(image->palette);
    LogPalette log(count);
    for (int i = 0; i < count && i < size; ++i)
    {
        BYTE red = 0, green = 0, blue = 0;
        if (!ScanLib::GetPaletteEntry(image->palette, &red, &green, &blue, i))
            return nullptr;
        log.entry(i) = PALETTEENTRY{red, green, blue, 0};
    }
    return CreatePalette(log.palette());
}

// rect goes both ways: its values are handed to the search and then overwritten with what comes
// back, even when the return value is FALSE.
BOOL DetectCropRect(_rimage* image, CRect& rect)
{
    if (!image)
        return FALSE;
    ScanLibRect found{rect.left, rect.top, rect.right, rect.bottom};
    const BOOL ok = ScanLib::FindContentRect(image, &found);
    rect.SetRect(found.left, found.top, found.right, found.bottom);
    return ok;
}

// Turns a step count into a percentage for the controller: 30 million of 60 million gives 50, and
// a total of 0 is reported as 0 percent instead of dividing by it.
BOOL __cdecl OnHostProgress(int done, int total, void* /*data*/)
{
    CScanController* controller = CScanController::Get();
    if (!controller)
        return TRUE;
    // Wide arithmetic: a filter may count bytes, and done times 100 overflows an int beyond 21 million.
    const int percent = total != 0 ? static_cast<int>(static_cast<long long>(done) * 100 / total) : 0;
    // Stays empty during a normal run and carries the cancel message once the controller has been
    // cancelled.
    CString text;
    if (controller->IsCancelled())
        LoadResString(text, IDS_HOST_CANCELLED);
    controller->SetProgress(percent, text);
    return TRUE;
}

CDIBitmap::~CDIBitmap()
{
    if (m_hPalette)
        ::DeleteObject(m_hPalette);
    if (m_hBitmap)
        ::DeleteObject(m_hBitmap);
}

// Loads a bitmap resource with a colour table; one of more than 8 bits has none and gives FALSE.
// On failure the bitmap and palette loaded earlier stay in use.
BOOL CDIBitmap::LoadPaletteBitmap(UINT id)
{
    HINSTANCE library = GetResourceInstance();
    HRSRC found = FindResourceA(library, MAKEINTRESOURCEA(LOWORD(id)), MAKEINTRESOURCEA(2)); // RT_BITMAP
    if (!found)
        return FALSE;
    HGLOBAL loaded = LoadResource(library, found);
    const DWORD size = SizeofResource(library, found);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    // The fixed header has to be there in full before any of its fields are read below.
    if (!data || size < sizeof(BITMAPINFOHEADER))
        return FALSE;
    std::vector<BYTE> copy(static_cast<const BYTE*>(data), static_cast<const BYTE*>(data) + size);
    const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(copy.data());
    // The bits follow the real colour table, which may be shorter than the bit count allows; a header
    // and table that do not leave room for bits are no bitmap.
    const SIZE_T bitsOffset = header->biSize + sizeof(RGBQUAD) * static_cast<SIZE_T>(GetDibColorCount(header));
    if (header->biSize < sizeof(BITMAPINFOHEADER) || bitsOffset >= copy.size())
        return FALSE;
    // Reads the colour table out of the copy, which is why the offset is tested first.
    HPALETTE palette = CreatePaletteFromDib(header, nullptr);
    if (!palette)
        return FALSE;
    HDC screen = GetDC(nullptr);
    // CreateDIBitmap matches the colours against the palette realized in this device context, so
    // the selection has to come before it.
    HPALETTE oldPalette = SelectPalette(screen, palette, FALSE);
    RealizePalette(screen);
    HBITMAP bitmap = CreateDIBitmap(screen, header, CBM_INIT, copy.data() + bitsOffset,
                                    reinterpret_cast<const BITMAPINFO*>(header), DIB_RGB_COLORS);
    // The old palette goes back in before the context is released, and both happen before the
    // result is tested, so that success and failure clean up alike.
    SelectPalette(screen, oldPalette, FALSE);
    ReleaseDC(nullptr, screen);
    if (!bitmap)
    {
        ::DeleteObject(palette);
        return FALSE;
    }
    // The old objects are deleted only now that both new ones exist.
    if (m_hPalette)
        ::DeleteObject(m_hPalette);
    if (m_hBitmap)
        ::DeleteObject(m_hBitmap);
    m_hPalette = palette;
    m_hBitmap = bitmap;
    return TRUE;
}

// Stretches the whole bitmap over the rectangle; right and bottom lie just outside it, so 10 to
// 110 is 100 pixels wide. FALSE without a device context or a loaded bitmap.
BOOL CDIBitmap::Draw(CDC* pDC, int left, int top, int right, int bottom)
{
    if (!pDC || !m_hBitmap)
        return FALSE;
    HDC target = pDC->GetSafeHdc();
    BITMAP info{};
    ::GetObject(m_hBitmap, sizeof(info), &info);
    // The palette must be selected and realized before the copy, or a palette display would show
    // the bitmap in the wrong colours.
    HPALETTE oldPalette = m_hPalette ? SelectPalette(target, m_hPalette, FALSE) : nullptr;
    if (m_hPalette)
        RealizePalette(target);
    HDC memory = CreateCompatibleDC(target);
    HGDIOBJ oldBitmap = SelectObject(memory, m_hBitmap);
    const BOOL ok =
        StretchBlt(target, left, top, right - left, bottom - top, memory, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    // The bitmap is taken out again before the memory context is deleted: GDI allows it in one
    // context at a time and does not delete it properly while it is selected.
    SelectObject(memory, oldBitmap);
    DeleteDC(memory);
    // Leaves the caller's context with the palette it came with, and m_hPalette free to be deleted
    // later.
    if (oldPalette)
        SelectPalette(target, oldPalette, FALSE);
    return ok;
}
