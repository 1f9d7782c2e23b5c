// Host palettes: the fixed kinds, entries, and palettes optimised for an image (median cut or popularity).
#include <algorithm>
#include <array>
#include <new>

#include "imaging_internal.h"
#include "slots.h"

namespace hostimaging
{
namespace
{

// Written in field order, blue first: {0, 0, 128, 0} is dark red and {255, 0, 0, 0} is blue.
constexpr ScanLibRgb SIXTEEN_COLORS[16] = {
    {0, 0, 0, 0},     {0, 0, 128, 0},     {0, 128, 0, 0},     {0, 128, 128, 0},   {128, 0, 0, 0}, {128, 0, 128, 0},
    {128, 128, 0, 0}, {192, 192, 192, 0}, {128, 128, 128, 0}, {0, 0, 255, 0},     {0, 255, 0, 0}, {0, 255, 255, 0},
    {255, 0, 0, 0},   {255, 0, 255, 0},   {255, 255, 0, 0},   {255, 255, 255, 0},
};

// Takes red, green, blue in the usual order and stores them blue first. The casts keep only the
// low byte, so callers have to pass 0 to 255.
ScanLibRgb Rgb(int red, int green, int blue)
{
    return ScanLibRgb{static_cast<BYTE>(blue), static_cast<BYTE>(green), static_cast<BYTE>(red), 0};
}

// A box of colours of the median cut: a range of the histogram's colour list.
struct ColorBox
{
    std::size_t first;
    std::size_t last; // exclusive
};

// One occupied bucket of the histogram, with the number of pixels that fell into it.
struct Counted
{
    uint16_t key; // 5 bits per channel, red highest
    int count;
};

// Channel 0 is red, 1 green and 2 blue, with shifts of 10, 5 and 0. Key 0x7C00 gives 31 for
// channel 0 and 0 for the other two.
int Channel(uint16_t key, int channel)
{
    return (key >> (10 - channel * 5)) & 31;
}

// Starts with one box around all colours and halves boxes until there are enough, then makes one
// palette entry from each. The boxes always divide the list without gaps or overlaps. The list is
// reordered on the way, and wanted must not exceed the room in the palette.
void MedianCut(std::vector<Counted>& colors, int wanted, ScanLibPalette& palette)
{
    std::vector<ColorBox> boxes{{0, colors.size()}};
    while (static_cast<int>(boxes.size()) < wanted)
    {
        // Split the box with the widest channel range that still holds more than one colour.
        int bestBox = -1;
        // Only a range above 0 can win. The caller's keys are all different, so a box with two or
        // more colours differs in some channel and stays splittable. On a tie the earlier box and
        // the lower channel are taken.
        int bestRange = 0;
        int bestChannel = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i)
        {
            if (boxes[i].last - boxes[i].first < 2)
                continue;
            for (int c = 0; c < 3; ++c)
            {
                int low = 31;
                int high = 0;
                for (std::size_t k = boxes[i].first; k < boxes[i].last; ++k)
                {
                    low = std::min(low, Channel(colors[k].key, c));
                    high = std::max(high, Channel(colors[k].key, c));
                }
                if (high - low > bestRange)
                {
                    bestRange = high - low;
                    bestBox = static_cast<int>(i);
                    bestChannel = c;
                }
            }
        }
        // Every box is down to one colour, so the palette ends up with fewer entries than wanted.
        if (bestBox < 0)
            break;
        // A copy, because the vector is changed below while the old bounds are still needed.
        ColorBox box = boxes[bestBox];
        // Sorting only within the box leaves the ranges of the other boxes valid.
        std::sort(colors.begin() + box.first, colors.begin() + box.last, [&](const Counted& a, const Counted& b) {
            return Channel(a.key, bestChannel) < Channel(b.key, bestChannel);
        });
        long long total = 0;
        for (std::size_t k = box.first; k < box.last; ++k)
            total += colors[k].count;
        long long half = 0;
        std::size_t split = box.first + 1;
        // Looks for the point where half of the pixels, not half of the colours, lie on the left.
        // Counts of 5, 1, 1, 1 split after the first colour, since 5 * 2 >= 8. Stopping one short
        // of the end keeps at least one colour on the right, as with 1, 1, 1, 5, which splits
        // before the last.
        for (std::size_t k = box.first; k < box.last - 1; ++k)
        {
            half += colors[k].count;
            split = k + 1;
            if (half * 2 >= total)
                break;
        }
        boxes[bestBox] = ColorBox{box.first, split};
        boxes.push_back(ColorBox{split, box.last});
    }
    palette.entryCount = static_cast<WORD>(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i)
    {
        long long sum[3] = {0, 0, 0};
        long long weight = 0;
        for (std::size_t k = boxes[i].first; k < boxes[i].last; ++k)
        {
            // A 5-bit level stands for the middle of its bucket, level * 8 + 4, which gives 4 to
            // 252. The mean is weighted by pixels: levels 10 and 12 with counts 3 and 1 give (84 *
            // 3 + 100) / 4 = 88.
            for (int c = 0; c < 3; ++c)
                sum[c] += static_cast<long long>(Channel(colors[k].key, c) * 8 + 4) * colors[k].count;
            weight += colors[k].count;
        }
        // An image without pixels leaves one empty box. Its weight of 0 is raised to 1, and the
        // entry becomes black instead of a division by zero.
        weight = std::max(weight, 1LL);
        palette.entries[i] = Rgb(static_cast<int>(sum[0] / weight), static_cast<int>(sum[1] / weight),
                                 static_cast<int>(sum[2] / weight));
    }
}

// Takes the most frequent buckets as they are, without averaging, so a small area of a distinct
// colour can be lost where the median cut might keep it. The order among equal counts is not
// defined.
void Popularity(std::vector<Counted>& colors, int wanted, ScanLibPalette& palette)
{
    std::sort(colors.begin(), colors.end(), [](const Counted& a, const Counted& b) { return a.count > b.count; });
    // An image with fewer colours than wanted gives a shorter palette.
    const int count = std::min<int>(wanted, colors.size());
    palette.entryCount = static_cast<WORD>(count);
    for (int i = 0; i < count; ++i)
        palette.entries[i] = Rgb(Channel(colors[i].key, 0) * 8 + 4, Channel(colors[i].key, 1) * 8 + 4,
                                 Channel(colors[i].key, 2) * 8 + 4);
}

} // namespace

// Gives a palette with black entries and no flags, entered in the registry under its kind.
// Palettes have to be made here, because DeletePalette frees only what Unregister accepts. A count
// out of range is clamped, not refused.
ScanLibPalette* NewPalette(int count)
{
    ScanLibPalette* palette = new (std::nothrow) ScanLibPalette{};
    if (!palette)
        return nullptr;
    palette->entryCount = static_cast<WORD>(std::clamp(count, 0, SCANLIB_MAX_PALETTE));
    Register(Kind::Palette, palette);
    return palette;
}

// The memory is released only after the registry has let go of the pointer.
void DeletePalette(ScanLibPalette* palette)
{
    if (Unregister(Kind::Palette, palette, "FreePalette"))
        delete palette;
}

// Brings a colour of either model to 16 bits per channel. HSB goes through 8-bit RGB first, and a
// model other than HSB is read as RGB. The fallback is used only for a null pointer.
Rgb16 ColorToRgb16(const ScanLibColor* color, const Rgb16& fallback)
{
    if (!color)
        return fallback;
    if (color->model == COLOR_MODEL_HSB)
    {
        int r = 0;
        int g = 0;
        int b = 0;
        HsbToRgb(color->hsb.hue, color->hsb.saturation, color->hsb.brightness, &r, &g, &b);
        return Rgb16{To16(r), To16(g), To16(b)};
    }
    return Rgb16{To16(color->rgb.red), To16(color->rgb.green), To16(color->rgb.blue)};
}

// Expects channels of 0 to 255 and gives hue in whole degrees from 0 to 359, with saturation and
// brightness from 0 to 255. For (255, 128, 0) the result is hue 30, saturation 255, brightness
// 255.
void RgbToHsb(int r, int g, int b, int* hue, int* saturation, int* brightness)
{
    const int high = std::max({r, g, b});
    const int low = std::min({r, g, b});
    const int delta = high - low;
    *brightness = high;
    *saturation = high == 0 ? 0 : delta * 255 / high;
    // A grey has no hue, and the formulas below would divide by zero.
    if (delta == 0)
    {
        *hue = 0;
        return;
    }
    double h = 0;
    if (high == r)
        h = 60.0 * (g - b) / delta;
    else if (high == g)
        h = 120.0 + 60.0 * (b - r) / delta;
    else
        h = 240.0 + 60.0 * (r - g) / delta;
    // Reds that lean towards blue come out negative: (255, 0, 128) gives about -30.1 and wraps to
    // 329.
    if (h < 0)
        h += 360;
    *hue = static_cast<int>(h) % 360;
}

// The inverse of RgbToHsb, up to rounding. The hue must not be negative, because % keeps the sign
// and the sector indexes the table; values of 360 and above wrap round.
void HsbToRgb(int hue, int saturation, int brightness, int* r, int* g, int* b)
{
    const double s = saturation / 255.0;
    const double v = brightness;
    const double h = (hue % 360) / 60.0;
    const int sector = static_cast<int>(h);
    const double f = h - sector;
    // Within a sector one channel stays at full brightness, one at the low value p, and the third
    // falls (q) or rises (t) with f. Hue 30 at full saturation and brightness is sector 0 with f =
    // 0.5, so t = 128 and the row {w, t, p} gives (255, 128, 0).
    const int p = static_cast<int>(v * (1 - s) + 0.5);
    const int q = static_cast<int>(v * (1 - s * f) + 0.5);
    const int t = static_cast<int>(v * (1 - s * (1 - f)) + 0.5);
    const int w = brightness;
    const int table[6][3] = {{w, t, p}, {q, w, p}, {p, w, t}, {p, q, w}, {t, p, w}, {w, p, q}};
    *r = table[sector % 6][0];
    *g = table[sector % 6][1];
    *b = table[sector % 6][2];
}

namespace slots
{

// The caller gets a registered palette and gives it back through FreePalette. Null means a refused
// argument or no memory.
ScanLibPalette* __cdecl CreatePalette(int kind, int count)
{
    ScanLibPalette* palette = nullptr;
    switch (kind)
    {
    case PALETTE_BLACKWHITE:
        // Entry 0 is already black from NewPalette, so only white has to be set.
        palette = NewPalette(2);
        if (palette)
            palette->entries[1] = Rgb(255, 255, 255);
        break;
    case PALETTE_GREY: {
        // Count 0 asks for the full ramp of 256 greys.
        const int levels = count >= 2 && count <= SCANLIB_MAX_PALETTE ? count : SCANLIB_MAX_PALETTE;
        // Any count outside 2 to the maximum also ends up as the full ramp. At least two levels
        // are needed for the division by levels - 1; four levels give 0, 85, 170, 255.
        palette = NewPalette(levels);
        for (int i = 0; palette && i < levels; ++i)
        {
            const int v = i * 255 / (levels - 1);
            palette->entries[i] = Rgb(v, v, v);
        }
        break;
    }
    case PALETTE_CUSTOM:
        // Refused here because NewPalette would quietly clamp the count. The entries stay black
        // until SetPaletteEntry fills them.
        if (count < 1 || count > SCANLIB_MAX_PALETTE)
        {
            Fault("CreatePalette: a custom palette of %d entries", count);
            return nullptr;
        }
        palette = NewPalette(count);
        break;
    case PALETTE_UNIFORM256:
        // 8 reds, 8 greens and 4 blues: every entry is used and white and black are both present.
        palette = NewPalette(256);
        // The index holds three bits of red, three of green and two of blue from the top down.
        // Index 36 is 001 001 00 and gives (36, 36, 0); index 255 gives white. Testing palette in
        // the condition skips the loop after a failed allocation.
        for (int i = 0; palette && i < 256; ++i)
            palette->entries[i] = Rgb((i >> 5) * 255 / 7, ((i >> 2) & 7) * 255 / 7, (i & 3) * 255 / 3);
        break;
    case PALETTE_SIXTEEN:
        palette = NewPalette(16);
        for (int i = 0; palette && i < 16; ++i)
            palette->entries[i] = SIXTEEN_COLORS[i];
        break;
    default:
        Fault("CreatePalette: unknown kind %d", kind);
        return nullptr;
    }
    return palette;
}

void __cdecl FreePalette(ScanLibPalette* palette)
{
    DeletePalette(palette);
}

// The copy takes over entries and flags but is registered on its own, so each of the two has to be
// freed separately.
ScanLibPalette* __cdecl DuplicatePalette(ScanLibPalette* palette)
{
    if (!CheckPalette(palette, "DuplicatePalette"))
        return nullptr;
    ScanLibPalette* copy = NewPalette(palette->entryCount);
    if (copy)
        *copy = *palette;
    return copy;
}

void __cdecl SetPaletteFlag(ScanLibPalette* palette, int flag)
{
    if (CheckPalette(palette, "SetPaletteFlag"))
        palette->flags = static_cast<WORD>(flag);
}

// The three targets are written only on success, and a null one among them is refused without a
// fault message.
BOOL __cdecl GetPaletteEntry(ScanLibPalette* palette, BYTE* red, BYTE* green, BYTE* blue, int index)
{
    if (!CheckPalette(palette, "GetPaletteEntry") || !red || !green || !blue)
        return FALSE;
    if (index < 0 || index >= palette->entryCount)
    {
        Fault("GetPaletteEntry: index %d of a palette of %d", index, palette->entryCount);
        return FALSE;
    }
    *red = palette->entries[index].red;
    *green = palette->entries[index].green;
    *blue = palette->entries[index].blue;
    return TRUE;
}

// Changes an existing entry only; the palette does not grow. Channels are clamped because Rgb
// would wrap them: 300 would turn into 44 instead of 255.
void __cdecl SetPaletteEntry(ScanLibPalette* palette, int index, int red, int green, int blue)
{
    if (!CheckPalette(palette, "SetPaletteEntry"))
        return;
    if (index < 0 || index >= palette->entryCount)
    {
        Fault("SetPaletteEntry: index %d of a palette of %d", index, palette->entryCount);
        return;
    }
    palette->entries[index] = Rgb(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
}

// A refused palette gives 0, the same as one without entries.
WORD __cdecl GetPaletteSize(ScanLibPalette* palette)
{
    return CheckPalette(palette, "GetPaletteSize") ? palette->entryCount : 0;
}

// Counts the image's colours at 5 bits per channel and lets the chosen method reduce them. The
// result can have fewer entries than colorCount, so callers should ask for its size.
ScanLibPalette* __cdecl CreateOptimizedPalette(_rimage* image, int method, int colorCount)
{
    if (!CheckImage(image, "CreateOptimizedPalette"))
        return nullptr;
    if (colorCount < 2 || colorCount > SCANLIB_MAX_PALETTE)
    {
        Fault("CreateOptimizedPalette: %d colours", colorCount);
        return nullptr;
    }
    // One counter for each of the 2^15 possible keys.
    std::vector<int> histogram(32768, 0);
    PixelCodec codec(*image);
    std::vector<Rgb16> row(image->width);
    for (int r = 0; r < image->height; ++r)
    {
        codec.Read(r, 0, image->width, row.data());
        // Keeps the top five bits of each channel, red highest, in the layout that Channel takes
        // apart. Full red lands in bucket 31 << 10 = 31744.
        for (const Rgb16& c : row)
            ++histogram[((c.r >> 11) << 10) | ((c.g >> 11) << 5) | (c.b >> 11)];
    }
    // Only occupied buckets go on the list, each once, which is what lets MedianCut rely on
    // different keys.
    std::vector<Counted> colors;
    for (int key = 0; key < 32768; ++key)
        if (histogram[key])
            colors.push_back(Counted{static_cast<uint16_t>(key), histogram[key]});
    // Created empty; the method called next sets the entry count along with the entries.
    ScanLibPalette* palette = NewPalette(0);
    if (!palette)
        return nullptr;
    if (method == 1)
        Popularity(colors, colorCount, *palette);
    else
        MedianCut(colors, colorCount, *palette);
    return palette;
}

// Converts by way of 8-bit RGB even when the model stays the same, so an HSB grey loses its hue
// and comes back with hue 0. The source is read completely before the result is written, so both
// may be the same object.
void __cdecl ConvertColor(const ScanLibColor* color, int model, ScanLibColor* result)
{
    if (!color || !result)
    {
        Fault("ConvertColor: a null colour");
        return;
    }
    const Rgb16 rgb = ColorToRgb16(color, Rgb16{0, 0, 0});
    if (model == COLOR_MODEL_HSB)
    {
        int h = 0;
        int s = 0;
        int v = 0;
        RgbToHsb(To8(rgb.r), To8(rgb.g), To8(rgb.b), &h, &s, &v);
        *result = MakeHsbColor(static_cast<WORD>(h), static_cast<BYTE>(s), static_cast<BYTE>(v));
    }
    else
    {
        *result = MakeRgbColor(To8(rgb.r), To8(rgb.g), To8(rgb.b));
    }
}

// Same as ConvertColor with a leading argument that is ignored.
void __cdecl ConvertColorValue(int, const ScanLibColor* color, int model, ScanLibColor* result)
{
    ConvertColor(color, model, result);
}

} // namespace slots

} // namespace hostimaging
