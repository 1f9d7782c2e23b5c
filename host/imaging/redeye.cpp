// Red-eye work: colour ranges, selecting an area of similar colour, masks, and the red-eye correction.
#include <algorithm>
#include <cmath>
#include <new>

#include "imaging_internal.h"
#include "slots.h"

// Holds tolerances only, no colour. SelectSimilarColor supplies the colour they are measured from.
struct ScanLibColorRange
{
    int kind;
    int hueTolerance;        // degrees
    int saturationTolerance; // 0 to 255
    int brightnessTolerance; // 0 to 255
};

namespace hostimaging
{
namespace
{

constexpr int RANGE_HSB = 2;
constexpr double MIN_RED_RATIO = 1.5;

struct Hsb
{
    int h;
    int s;
    int v;
};

Hsb ToHsb(const Rgb16& c)
{
    Hsb hsb{};
    RgbToHsb(To8(c.r), To8(c.g), To8(c.b), &hsb.h, &hsb.s, &hsb.v);
    return hsb;
}

// Compares two colours channel by channel; every channel that counts must be within its own
// tolerance, so a close match in one does not make up for another.
bool Similar(const ScanLibColorRange& range, const Hsb& a, const Hsb& b)
{
    int hue = std::abs(a.h - b.h);
    // Hue is a circle: 350 and 10 differ by 340 when subtracted, but the shorter way round is 20.
    hue = std::min(hue, 360 - hue);
    // Hue means little for nearly grey or dark colours: only saturation and brightness decide there.
    const bool hueCounts = a.s > 24 && b.s > 24 && a.v > 24 && b.v > 24;
    return (!hueCounts || hue <= range.hueTolerance) && std::abs(a.s - b.s) <= range.saturationTolerance &&
           std::abs(a.v - b.v) <= range.brightnessTolerance;
}

// Even-odd rule on a polygon in pixels counted from the top.
bool InsidePolygon(const ScanLibPointList& list, double x, double y)
{
    // Counts the edges that cross the point's row to the right of it; an odd number means inside.
    // For a square from 0 to 10 and the point 5, 5, only the edge at x 10 lies to the right, so
    // the flag flips once.
    bool inside = false;
    // Starting j at the last point adds the closing edge, so callers need not repeat the first
    // point.
    for (int i = 0, j = list.count - 1; i < list.count; j = i++)
    {
        const ScanLibPoint& a = list.points[i];
        const ScanLibPoint& b = list.points[j];
        // True only when the edge's ends lie on different sides of the row. Horizontal edges drop
        // out here, which also keeps the division below from having a zero divisor.
        if ((a.y > y) != (b.y > y))
        {
            const double crossing = a.x + (y - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y);
            if (x < crossing)
                inside = !inside;
        }
    }
    return inside;
}

bool IsNonZeroPixel(const PixelCodec& codec, int row, int x)
{
    // For indexed images the index itself decides, not its palette colour: index 0 counts as unset
    // even where the palette shows something other than black.
    if (codec.Indexed())
        return codec.ReadIndex(row, x) != 0;
    Rgb16 c{};
    codec.Read(row, x, 1, &c);
    return c.r || c.g || c.b;
}

// Despite the name nothing is trimmed: a rectangle that reaches outside the image is reported and
// refused. Top and bottom may come in either order and leave here sorted, while left must not
// exceed right.
bool ClipRect(const _rimage& image, const ScanLibRect* rect, ScanLibRect* out)
{
    // Image rectangles: rows from the bottom, top the highest row, last row and column included.
    if (!rect)
    {
        *out = ScanLibRect{0, image.height - 1, image.width - 1, 0};
        return true;
    }
    const int bottom = std::min(rect->bottom, rect->top);
    const int top = std::max(rect->bottom, rect->top);
    // Right and top are the last column and row included, so they must be below the width and
    // height. In an image 100 wide, 99 is the largest right edge.
    if (rect->left < 0 || bottom < 0 || rect->right >= image.width || top >= image.height || rect->right < rect->left)
    {
        Fault("rectangle %d, %d, %d, %d lies outside the %d x %d image", rect->left, rect->top, rect->right,
              rect->bottom, image.width, image.height);
        return false;
    }
    *out = ScanLibRect{rect->left, top, rect->right, bottom};
    return true;
}

} // namespace

namespace slots
{

ScanLibColorRange* __cdecl CreateColorRange(int kind, const ScanLibColor* below, const ScanLibColor* above)
{
    // Kind 2: the two colours are tolerances in hue, saturation and brightness, below and above the colour
    // picked later; the wider of the two is used either way.
    if (kind != RANGE_HSB || !below)
    {
        Fault("CreateColorRange: kind %d", kind);
        return nullptr;
    }
    // Without a second colour the first one serves for both sides. Hue tolerances of 10 below and
    // 20 above give 20, applied in both directions.
    const ScanLibColor& high = above ? *above : *below;
    ScanLibColorRange* range = new (std::nothrow) ScanLibColorRange{
        kind, std::max<int>(below->hsb.hue, high.hsb.hue), std::max<int>(below->hsb.saturation, high.hsb.saturation),
        std::max<int>(below->hsb.brightness, high.hsb.brightness)};
    if (range)
        Register(Kind::ColorRange, range);
    return range;
}

void __cdecl FreeColorRange(ScanLibColorRange* range)
{
    if (Unregister(Kind::ColorRange, range, "FreeColorRange"))
        delete range;
}

// A flood fill from the picked point with its own stack, so a large area does not exhaust the call
// stack. Only the four direct neighbours are followed; areas that touch just at a corner stay
// separate.
_rimage* __cdecl SelectSimilarColor(ScanLibContext* context, _rimage* image, ScanLibColorRange* range, int x, int y,
                                    ScanLibSelection* selection)
{
    if ((context && !CheckContext(context, "SelectSimilarColor")) || !CheckImage(image, "SelectSimilarColor"))
        return nullptr;
    if (!IsAlive(Kind::ColorRange, range))
    {
        Fault("SelectSimilarColor: %p is not a live colour range", static_cast<void*>(range));
        return nullptr;
    }
    if (!CheckArea(*image, x, y, 1, 1, "SelectSimilarColor"))
        return nullptr;
    // The selection is the connected area of colours like the one at the point (row y from the bottom),
    // as an 8-bit image of the whole picture's size: 255 inside, 0 outside.
    _rimage* result = NewImage(IMAGE_GREY8, image->width, image->height, 8, image->xRes, image->yRes, nullptr, false);
    if (!result)
        return nullptr;
    const Raster raster = ReadRaster(*image);
    const Hsb picked = ToHsb(raster.At(x, y));
    // One char per pixel; a vector of bool could not give the char reference taken in the loop.
    std::vector<char> seen(raster.pixels.size(), 0);
    std::vector<std::pair<int, int>> stack{{x, y}};
    ScanLibRect bounds{x, y, x, y};
    int count = 0;
    while (!stack.empty())
    {
        const auto [px, py] = stack.back();
        stack.pop_back();
        // Neighbours are pushed unchecked, so the edge test belongs here, before the position is
        // used as an index.
        if (px < 0 || py < 0 || px >= raster.width || py >= raster.height)
            continue;
        char& mark = seen[static_cast<std::size_t>(py) * raster.width + px];
        // A pixel can be pushed by several neighbours. The mark makes sure it is compared and
        // counted once, and it is what lets the loop end.
        if (mark)
            continue;
        mark = 1;
        // The comparison is with the picked colour, not with the neighbour the fill came from. On
        // a gradient the area therefore stops at the tolerance instead of creeping on step by
        // step.
        if (!Similar(*range, picked, ToHsb(raster.At(px, py))))
            continue;
        RowPtr(*result, py)[px] = 255;
        ++count;
        // Rows count from the bottom, so top grows with max and bottom shrinks with min.
        bounds = ScanLibRect{std::min(bounds.left, px), std::max(bounds.top, py), std::max(bounds.right, px),
                             std::min(bounds.bottom, py)};
        stack.push_back({px + 1, py});
        stack.push_back({px - 1, py});
        stack.push_back({px, py + 1});
        stack.push_back({px, py - 1});
    }
    if (selection)
    {
        const Rgb16& c = raster.At(x, y);
        *selection = ScanLibSelection{count, bounds, MakeRgbColor(To8(c.r), To8(c.g), To8(c.b))};
    }
    return result;
}

ScanLibMask* __cdecl CreateMask(_rimage* image, const ScanLibRect* rect, int value)
{
    if (!CheckImage(image, "CreateMask"))
        return nullptr;
    ScanLibRect area{};
    // A null rectangle makes area the whole image; a bad one ends the call before anything is
    // allocated.
    if (!ClipRect(*image, rect, &area))
        return nullptr;
    // The mask has the image's size; inside the rectangle it is set where the image is non-zero.
    ScanLibMask* mask = new (std::nothrow) ScanLibMask{image->width, image->height, image->width, nullptr};
    if (!mask)
        return nullptr;
    // The trailing parentheses zero the array, so pixels outside the rectangle count as unset
    // without being visited. There is one byte per pixel, and rows are in the image's order.
    mask->bits = new (std::nothrow) BYTE[static_cast<std::size_t>(image->width) * image->height]();
    if (!mask->bits)
    {
        delete mask;
        return nullptr;
    }
    PixelCodec codec(*image);
    for (int row = area.bottom; row <= area.top; ++row)
        for (int x = area.left; x <= area.right; ++x)
            if (IsNonZeroPixel(codec, row, x))
                mask->bits[static_cast<std::size_t>(row) * mask->rowBytes + x] = static_cast<BYTE>(value ? value : 1);
    Register(Kind::Mask, mask);
    return mask;
}

void __cdecl FreeMask(ScanLibMask* mask)
{
    // The mask is looked up before its fields are touched, so a second call with the same pointer
    // stops here.
    if (!Unregister(Kind::Mask, mask, "FreeMask"))
        return;
    delete[] mask->bits;
    delete mask;
}

// Starts afresh on each call and overwrites the state; results of several images are not added up.
void __cdecl AccumulateMask(ScanLibMaskState* state, _rimage* image)
{
    if (!state || !CheckImage(image, "AccumulateMask"))
        return;
    *state = ScanLibMaskState{image->width, image->height, 0, ScanLibRect{image->width, -1, -1, image->height}};
    PixelCodec codec(*image);
    for (int row = 0; row < image->height; ++row)
        for (int x = 0; x < image->width; ++x)
            if (IsNonZeroPixel(codec, row, x))
            {
                ++state->setPixels;
                state->bounds = ScanLibRect{std::min(state->bounds.left, x), std::max(state->bounds.top, row),
                                            std::max(state->bounds.right, x), std::min(state->bounds.bottom, row)};
            }
}

// Reads the count that AccumulateMask left in the state. A missing state is answered like an empty
// one.
int __cdecl HasMaskContent(ScanLibMaskState* state)
{
    // Non-zero tells the caller that nothing is left of the area.
    if (!state)
        return 1;
    return state->setPixels == 0 ? 1 : 0;
}

// Returns 1 when the arguments were accepted, even if the mask let no pixel through, and 0 on
// refusal. The rectangles for mask and source give only a starting corner; the extent comes from
// width and height.
int __cdecl MaskedBlit(ScanLibContext* context, _rimage* destination, int x, int y, int width, int height,
                       ScanLibMask* mask, const ScanLibRect* maskRect, _rimage* source, const ScanLibRect* sourceRect,
                       const ScanLibColor* color, int flags)
{
    if ((context && !CheckContext(context, "MaskedBlit")) || !CheckImage(destination, "MaskedBlit"))
        return 0;
    if (mask && !IsAlive(Kind::Mask, mask))
    {
        Fault("MaskedBlit: %p is not a live mask", static_cast<void*>(mask));
        return 0;
    }
    if (source && !CheckImage(source, "MaskedBlit"))
        return 0;
    if (flags != BLIT_CLEAR && flags != BLIT_PAINT)
    {
        Fault("MaskedBlit: flags %#x", flags);
        return 0;
    }
    // If either size is zero or negative, both are replaced by what remains from x, y to the
    // image's right and top edges. With a width of 100 and x 30 that is 70. CheckArea follows so
    // that these derived sizes are tested too.
    if (width <= 0 || height <= 0)
    {
        width = destination->width - x;
        height = destination->height - y;
    }
    if (!CheckArea(*destination, x, y, width, height, "MaskedBlit"))
        return 0;
    // Where the mask is set (everywhere without a mask), the destination takes the source's pixel or the colour.
    const int maskX = maskRect ? maskRect->left : 0;
    // The lower of the two rows is the start, as rows count upwards, so swapped edges do no harm.
    const int maskRow = maskRect ? std::min(maskRect->bottom, maskRect->top) : 0;
    const int sourceX = sourceRect ? sourceRect->left : 0;
    const int sourceRow = sourceRect ? std::min(sourceRect->bottom, sourceRect->top) : 0;
    const Rgb16 paint = ColorToRgb16(color, Rgb16{0, 0, 0});
    PixelCodec writer(*destination);
    PixelCodec* reader = nullptr;
    // A codec needs an image to refer to, so without a source it is built on the destination and
    // left unused; the null reader then selects the paint colour.
    PixelCodec sourceCodec(source ? *source : *destination);
    if (source)
        reader = &sourceCodec;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
        {
            if (mask)
            {
                const int mx = maskX + i;
                const int my = maskRow + j;
                // Positions beyond the mask count as not set, so a mask smaller than the area
                // limits what is painted.
                if (mx < 0 || my < 0 || mx >= mask->width || my >= mask->height ||
                    !mask->bits[static_cast<std::size_t>(my) * mask->rowBytes + mx])
                    continue;
            }
            Rgb16 c = paint;
            if (reader)
            {
                const int sx = sourceX + i;
                const int sy = sourceRow + j;
                // Where the source has no pixel the destination keeps its own; the colour does not
                // fill in.
                if (sx < 0 || sy < 0 || sx >= source->width || sy >= source->height)
                    continue;
                reader->Read(sy, sx, 1, &c);
            }
            writer.Write(y + j, x + i, 1, &c);
        }
    return 1;
}

// The images may differ in size: the pixels are compared only in the part common to both
// rectangles. Rows 0 to 9 and 5 to 20 leave rows 5 to 9.
BOOL __cdecl ImagesOverlap(_rimage* imageA, const ScanLibRect* rectA, _rimage* imageB, const ScanLibRect* rectB,
                           ScanLibRect* overlap)
{
    if (!CheckImage(imageA, "ImagesOverlap") || !CheckImage(imageB, "ImagesOverlap"))
        return FALSE;
    ScanLibRect a{};
    ScanLibRect b{};
    if (!ClipRect(*imageA, rectA, &a) || !ClipRect(*imageB, rectB, &b))
        return FALSE;
    // Two selections overlap when some pixel is set in both, at the same place of the picture.
    const ScanLibRect common{std::max(a.left, b.left), std::min(a.top, b.top), std::min(a.right, b.right),
                             std::max(a.bottom, b.bottom)};
    if (common.left > common.right || common.bottom > common.top)
        return FALSE;
    PixelCodec codecA(*imageA);
    PixelCodec codecB(*imageB);
    // Begins inside out, just beyond the common area, so the first shared pixel sets all four
    // edges.
    ScanLibRect found{common.right + 1, common.bottom - 1, common.left - 1, common.top + 1};
    bool any = false;
    for (int row = common.bottom; row <= common.top; ++row)
        for (int x = common.left; x <= common.right; ++x)
            if (IsNonZeroPixel(codecA, row, x) && IsNonZeroPixel(codecB, row, x))
            {
                any = true;
                found = ScanLibRect{std::min(found.left, x), std::max(found.top, row), std::max(found.right, x),
                                    std::min(found.bottom, row)};
            }
    // The caller's rectangle is written only on a hit; otherwise it keeps its old contents.
    if (any && overlap)
        *overlap = found;
    return any ? TRUE : FALSE;
}

void __cdecl RemoveRedEye(_rimage* destination, _rimage* source, ScanLibProgress* progress,
                          const ScanLibPointList* points, ScanLibColor color)
{
    if (!CheckFilterImages(destination, source, "RemoveRedEye"))
        return;
    if (!points || points->count < 3 || !points->points)
    {
        Fault("RemoveRedEye: an area needs at least three points");
        return;
    }
    // Inside the area every red pixel loses its red in proportion to how red it is, and moves towards the
    // area's colour (black for a natural pupil).
    const Rgb16 target = ColorToRgb16(&color, Rgb16{0, 0, 0});
    const int height = source->height;
    // The function is handed colours without positions, so it counts them itself. This depends on
    // MapPixels calling it once per pixel, left to right and starting with the bottom row.
    MapPixels(*destination, *source, progress, [&, row = 0, x = 0](const Rgb16& c) mutable {
        const int px = x;
        const int py = row;
        // The position must advance before any of the returns below; a pixel that left early
        // without counting would shift all later ones.
        if (++x == source->width)
        {
            x = 0;
            ++row;
        }
        // The polygon counts from the top and the rows from the bottom, so the row is flipped, and
        // the halves test the pixel's centre. With a height of 100, row 0 is tested at 99.5.
        if (!InsidePolygon(*points, px + 0.5, height - 1 - py + 0.5))
            return c;
        // Skin is reddish too: only a red well above both other channels counts as red eye.
        const double ratio = c.r / std::max(1.0, static_cast<double>(std::max(c.g, c.b)));
        if (ratio < MIN_RED_RATIO)
            return c;
        // Rises from 0 at a ratio of 1.5 to 1 at 2.5 and above; a ratio of 2.0 gives 0.5.
        const double strength = std::min(1.0, ratio - MIN_RED_RATIO);
        const double grey = (c.g + c.b) / 2.0;
        // Red drops to the mean of green and blue at any strength; strength scales only the step
        // from there to the target. For 32000, 16000, 16000 and a black target, the ratio 2.0
        // gives 8000 in all three channels.
        const Rgb16 calm{Clamp16(grey), c.g, c.b};
        // The target is scaled by the pixel's grey, so light and dark differences inside the area
        // survive the recolouring.
        return Rgb16{Clamp16(calm.r + (target.r * grey / FULL - calm.r) * strength),
                     Clamp16(calm.g + (target.g * grey / FULL - calm.g) * strength),
                     Clamp16(calm.b + (target.b * grey / FULL - calm.b) * strength)};
    });
}

} // namespace slots

} // namespace hostimaging
