// Owners of the records the host makes for the wizard: images, palettes, operation and display contexts,
// colour ranges and masks. Each owner frees its record through the host's table, so no exit path frees by
// hand. A raw `_rimage*` in the wizard never owns; whoever holds an ImagePtr does.
//
// An image owns its palette exactly when IMAGE_FLAG_OWN_PALETTE is set: the host then frees the palette
// with the image. Every function here that returns an image hands back one whose palette (if it has one)
// is its own, so an ImagePtr can always be freed alone.
//
// Host operations may answer with their own input (a crop by zero margins, a resample to the same
// resolution). Such an answer must never become a second owner of the input: pass it through
// CopyIfSame, which gives a fresh copy in that case.
#pragma once

#include <memory>

#include "qvxscan/scanlib_types.h"

struct HostImageFree
{
    void operator()(_rimage* image) const; // the image's own palette goes with it
};
struct HostPaletteFree
{
    void operator()(ScanLibPalette* palette) const;
};
struct HostContextFree
{
    void operator()(ScanLibContext* context) const;
};
struct HostDisplayFree
{
    void operator()(ScanLibDisplay* display) const;
};
struct HostColorRangeFree
{
    void operator()(ScanLibColorRange* range) const;
};
struct HostMaskFree
{
    void operator()(ScanLibMask* mask) const;
};

using ImagePtr = std::unique_ptr<_rimage, HostImageFree>;
using PalettePtr = std::unique_ptr<ScanLibPalette, HostPaletteFree>;
using ContextPtr = std::unique_ptr<ScanLibContext, HostContextFree>;
using DisplayPtr = std::unique_ptr<ScanLibDisplay, HostDisplayFree>;
using ColorRangePtr = std::unique_ptr<ScanLibColorRange, HostColorRangeFree>;
using MaskPtr = std::unique_ptr<ScanLibMask, HostMaskFree>;

// True for the types whose pixels index a palette (8, 9 and 10).
bool IsPalettedType(int type);

// Gives the image a palette of its own: the image's previous own palette is freed, and the new one is
// freed with the image. A null palette leaves the image without one.
void AdoptPalette(_rimage& image, PalettePtr palette);

// A copy of the source's palette for the image to own; null when the source has none or the host fails.
PalettePtr CopyPaletteOf(const _rimage& source);

// For a host answer that only refers to the source's palette: the image gets a copy of its own. False when
// the copy cannot be made (the image then has no palette).
bool TakeOwnPalette(_rimage& image, const _rimage& source);

// A new image of the source's type, size, resolution and palette (its own copy), for an operation to write
// into; its pixels are not the source's. Null when the host cannot make it.
ImagePtr CreateImageLike(const _rimage& source);

// A full copy of the image, pixels and palette (its own copy). Null for a null image or when the host fails.
ImagePtr CopyImage(const _rimage* source);

// The answer of an operation that may return its input: when it is the input itself, the input keeps its
// owner and a copy is returned; otherwise the answer is returned as it is.
ImagePtr CopyIfSame(_rimage* result, const _rimage* input);
ImagePtr CopyIfSame(ImagePtr result, const _rimage* input);

// A host operation context, with the progress procedure and data set (both may be null).
ContextPtr CreateContext(ScanLibProgressProc proc = nullptr, void* data = nullptr);
