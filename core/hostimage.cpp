// Owners of host records, and the copies that keep an image's palette its own.
#include "qvxscan/hostimage.h"

#include "core/scanlib.h"

// Frees the host's records for their smart pointers and makes images whose palette belongs to them
// alone. IMAGE_FLAG_OWN_PALETTE in the image records that ownership: while it is clear, the
// palette pointer is only a reference and must not be freed through this image. New palettes go in
// through AdoptPalette, which keeps pointer and flag in step, so a borrowed palette needs its flag
// cleared before the call. A palette that cannot be copied makes the whole operation fail instead
// of leaving an image that shares its source's colours.
void HostImageFree::operator()(_rimage* image) const
{
    ScanLib::FreeImage(image);
}

void HostPaletteFree::operator()(ScanLibPalette* palette) const
{
    ScanLib::FreePalette(palette);
}

void HostContextFree::operator()(ScanLibContext* context) const
{
    ScanLib::FreeContext(context);
}

void HostDisplayFree::operator()(ScanLibDisplay* display) const
{
    ScanLib::FreeDisplayContext(display);
}

void HostColorRangeFree::operator()(ScanLibColorRange* range) const
{
    ScanLib::FreeColorRange(range);
}

void HostMaskFree::operator()(ScanLibMask* mask) const
{
    ScanLib::FreeMask(mask);
}

bool IsPalettedType(int type)
{
    return type == IMAGE_PALETTE256 || type == IMAGE_PALETTE16 || type == IMAGE_PALETTED;
}

void AdoptPalette(_rimage& image, PalettePtr palette)
{
    // Only an owned palette is freed here; a borrowed one is simply overwritten. An empty new
    // palette is allowed and leaves the image with neither palette nor flag.
    if (image.palette && (image.flags & IMAGE_FLAG_OWN_PALETTE))
        ScanLib::FreePalette(image.palette);
    image.palette = palette.release();
    if (image.palette)
        image.flags |= IMAGE_FLAG_OWN_PALETTE;
    else
        image.flags &= ~IMAGE_FLAG_OWN_PALETTE;
}

PalettePtr CopyPaletteOf(const _rimage& source)
{
    if (!source.palette)
        return nullptr;
    return PalettePtr(ScanLib::DuplicatePalette(source.palette));
}

bool TakeOwnPalette(_rimage& image, const _rimage& source)
{
    // The reference is dropped first, so that adopting never frees the source's palette.
    image.palette = nullptr;
    image.flags &= ~IMAGE_FLAG_OWN_PALETTE;
    if (!source.palette)
        return true;
    PalettePtr palette = CopyPaletteOf(source);
    // On failure the image is left without a palette, since the reference to the old one is
    // already gone.
    if (!palette)
        return false;
    AdoptPalette(image, std::move(palette));
    return true;
}

ImagePtr CreateImageLike(const _rimage& source)
{
    ImagePtr result;
    if (source.type == IMAGE_PALETTED)
    {
        // The palette is copied before the image is made, because its size is an argument of the
        // creation call. The image then adopts that same copy.
        PalettePtr palette = CopyPaletteOf(source);
        if (!palette)
            return nullptr;
        result.reset(ScanLib::CreatePalettedImage(palette.get(), source.width, source.height, BitsPerPixel(source),
                                                  ScanLib::GetPaletteSize(palette.get()), source.xRes, source.yRes, 0,
                                                  nullptr, 0));
        if (result)
            AdoptPalette(*result, std::move(palette));
        return result;
    }
    result.reset(ScanLib::CreateImage(source.type, source.width, source.height, source.xRes, source.yRes,
                                      IMAGE_CREATE_CLEAR, nullptr, 0));
    // Types 8 and 9 come with a standard palette of their own; the source's colours replace it.
    if (result && source.palette && IsPalettedType(source.type))
    {
        PalettePtr palette = CopyPaletteOf(source);
        if (!palette)
            return nullptr;
        AdoptPalette(*result, std::move(palette));
    }
    return result;
}

ImagePtr CopyImage(const _rimage* source)
{
    if (!source)
        return nullptr;
    // The host's duplicate only refers to the source's palette; it gets a copy of its own.
    ImagePtr copy(ScanLib::DuplicateImage(const_cast<_rimage*>(source)));
    if (!copy)
        return nullptr;
    // The flag may have come over from the source. If it stayed set, AdoptPalette would free the
    // palette that the source still uses.
    copy->flags &= ~IMAGE_FLAG_OWN_PALETTE;
    if (source->palette)
    {
        PalettePtr palette = CopyPaletteOf(*source);
        if (!palette)
        {
            // The pointer still refers to the source's palette, so it is cleared before the copy
            // is freed on return.
            copy->palette = nullptr;
            return nullptr;
        }
        AdoptPalette(*copy, std::move(palette));
    }
    return copy;
}

ImagePtr CopyIfSame(_rimage* result, const _rimage* input)
{
    // A host call may hand back its input instead of a new image. Wrapping that pointer would give
    // it a second owner, so the caller gets a copy; a different result is taken over, and null
    // gives an empty holder.
    if (result && result == input)
        return CopyImage(input);
    return ImagePtr(result);
}

ImagePtr CopyIfSame(ImagePtr result, const _rimage* input)
{
    if (result && result.get() == input)
    {
        // The holder never owned the input: let go without freeing it.
        (void)result.release();
        return CopyImage(input);
    }
    return result;
}

ContextPtr CreateContext(ScanLibProgressProc proc, void* data)
{
    ContextPtr context(ScanLib::CreateContext());
    if (context)
    {
        context->proc = proc;
        context->data = data;
    }
    return context;
}
