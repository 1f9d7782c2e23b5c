// Host images for every part of the wizard: making, copying and converting them through the host's table,
// packing them as device-independent bitmaps with GDI palettes for the views, cutting rectangles out of
// them, and the palette bitmaps of the resource library drawn on the pages. Every image returned owns its
// palette (see qvxscan/hostimage.h).
#pragma once

#include "qvxscan/hostimage.h"

#include <classlib/classlib.h>

// A new image; type 10 gets 8 bits per pixel and its own copy of the palette (null without one), any
// other type is filled with the colour (white when none).
ImagePtr CreateImageOfType(int type, int width, int height, int xRes, int yRes, const ScanLibPalette* palette,
                           const ScanLibColor* fill);
// Frees the image and its palette; the variable becomes null.
void FreeImageAndPalette(ImagePtr& image);
// A copy with its own copy of the palette.
ImagePtr DuplicateImageAndPalette(const _rimage* image);
// The image as the views can show it in the given type.
ImagePtr ConvertForDisplay(_rimage* image, int type);
// The image at another type, resolution (0: keep) and size (0 or less: keep). ditherType is the
// controller's m_DitherType, used when a type-10 image is made from a non-paletted one.
ImagePtr ConvertImageToType(_rimage* image, int type, int xRes, int yRes, double width, double height,
                            const ScanLibPalette* palette, int ditherType);
// A 4-bit image as an RGB copy; null for any other image, which can be converted as it is.
ImagePtr PrepareForConversion(_rimage* image);
// The rectangle (pixels, rows from the top, right and bottom excluded) cut out of the image at its own
// resolution, after limiting it to the image; null when nothing is left or the host fails.
ImagePtr CopyImageRect(_rimage* image, const CRect& rect);

// A packed bitmap (header, colour table, rows) in unlocked moveable memory, or null.
HGLOBAL ImageToPackedDib(_rimage* image);
// Number of colour-table entries of a packed bitmap: biClrUsed when set, else 1 << bits up to 8 bits.
int GetDibColorCount(const BITMAPINFOHEADER* header);
// A logical palette from the colour table of a locked packed bitmap; entryCount gets its size. Null for
// bitmaps of more than 8 bits per pixel.
HPALETTE CreatePaletteFromDib(const BITMAPINFOHEADER* header, int* entryCount);
// A logical palette of 1 << bits entries from the image's host palette (the rest black).
HPALETTE CreatePaletteFromImage(_rimage* image);

// Lets the host find the document in the image; rect (left, top, right, bottom) in and out.
BOOL DetectCropRect(_rimage* image, CRect& rect);

// The wizard's progress procedure for host operations: shows done of total on the status dialog, and the
// cancel text once the user has cancelled. Always lets the operation go on; callers test the cancel.
BOOL __cdecl OnHostProgress(int done, int total, void* data);

// A palette bitmap of the resource library, drawn with its own palette.
class CDIBitmap : public CBitmap
{
public:
    CDIBitmap() = default;
    ~CDIBitmap() override;

    BOOL LoadPaletteBitmap(UINT id);
    BOOL Draw(CDC* pDC, int left, int top, int right, int bottom);

    HPALETTE m_hPalette = nullptr;
    HBITMAP m_hBitmap = nullptr;
};
