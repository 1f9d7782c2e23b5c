// Tone corrections: brightness, contrast and intensity; sharpening; automatic and given tone levels.
#include <algorithm>
#include <array>
#include <cmath>

#include "imaging_internal.h"
#include "slots.h"

namespace hostimaging
{
namespace
{

// A lookup table from 16-bit value to 16-bit value, built once per call.
using Curve = std::vector<uint16_t>;

// Changes the tones of an image by looking each channel value up in a table, and sharpens by
// comparing pixels with a blurred copy. ApplyBCI, AutoLevels and ApplyLevels turn their settings
// into a formula on the range 0 to 1, which MakeCurve evaluates once for each value from 0 to
// FULL. MapPixels then applies the finished curves, so the cost of pow does not grow with the
// image. Sharpen works on whole rasters instead and writes its result only at the end. All four
// first call CheckFilterImages, because they pair pixels of two images by position.
Curve MakeCurve(double (*f)(double, const void*), const void* data)
{
    Curve curve(FULL + 1);
    for (int v = 0; v <= FULL; ++v)
        curve[v] = Clamp16(f(v / static_cast<double>(FULL), data) * FULL);
    return curve;
}

struct Bci
{
    // Added last; from -0.5 to 0.5.
    double offset;
    // Slope about the middle value 0.5; from 0, which makes everything mid-grey before the offset,
    // to 20.
    double factor;
    // Exponent from 0.5 to 2; below 1 it lightens the midtones.
    double gamma;
};

// The data must point to a Bci. With gamma 0.5, factor 2 and offset 0.1, a value of 0.25 becomes
// 0.5, stays 0.5 as the middle, and ends at 0.6. The result may leave the range 0 to 1; MakeCurve
// clamps it.
double BciValue(double v, const void* data)
{
    const Bci& p = *static_cast<const Bci*>(data);
    v = std::pow(std::clamp(v, 0.0, 1.0), p.gamma);
    v = (v - 0.5) * p.factor + 0.5;
    return v + p.offset;
}

struct Level
{
    double inBlack;
    double inWhite;
    double outBlack;
    double outWhite;
    double gamma;
};

double LevelValue(double v, const void* data)
{
    const Level& p = *static_cast<const Level*>(data);
    // The least span avoids a division by zero when white is not above black; the curve then turns
    // into a steep step just above inBlack.
    const double span = std::max(p.inWhite - p.inBlack, 1.0 / 255);
    double t = std::clamp((v - p.inBlack) / span, 0.0, 1.0);
    t = std::pow(t, 1.0 / p.gamma);
    // With outBlack above outWhite the curve falls, which gives a negative.
    return p.outBlack + (p.outWhite - p.outBlack) * t;
}

// A null pointer stands for the neutral setting, so with all five null the curve is a straight
// line from 0 to 1.
Level LevelOf(const ScanLibLevel* inBlack, const ScanLibLevel* inWhite, const ScanLibLevel* outBlack,
              const ScanLibLevel* outWhite, const ScanLibLevel* gamma, int channel)
{
    auto value = [&](const ScanLibLevel* level, int fallback) {
        return level ? std::clamp(level->channel[channel], 0, 255) : fallback;
    };
    // A gamma value of 128 is a straight line; 256 brightens the midtones as a gamma of 2 would.
    const int g = gamma ? std::clamp(gamma->channel[channel], 8, 1024) : 128;
    // The bounds on g keep the gamma between 0.0625 and 8, so LevelValue can divide by it.
    return Level{value(inBlack, 0) / 255.0, value(inWhite, 255) / 255.0, value(outBlack, 0) / 255.0,
                 value(outWhite, 255) / 255.0, g / 128.0};
}

// The values below which and above which a small share of the pixels lies, for one channel histogram.
void Ends(const std::vector<int>& histogram, long long total, int* low, int* high)
{
    // Half a percent of the pixels may be cut off at each end. Below 200 pixels this is 0, and
    // only empty bins are skipped.
    const long long clip = total / 200;
    long long seen = 0;
    *low = 0;
    // Moves on while the bins passed hold no more than clip pixels. With clip 5 and bins of 3, 2
    // and 4, the sums 3 and 5 pass but 9 does not, so low stops at 2.
    while (*low < 255 && seen + histogram[*low] <= clip)
        seen += histogram[(*low)++];
    seen = 0;
    *high = 255;
    while (*high > 0 && seen + histogram[*high] <= clip)
        seen += histogram[(*high)--];
    // In a picture of a single tone both ends meet in one bin; the full range then leaves it
    // unstretched.
    if (*high <= *low)
    {
        *low = 0;
        *high = 255;
    }
}

Curve StretchCurve(int low, int high, double gamma)
{
    Level level{low / 255.0, high / 255.0, 0.0, 1.0, gamma};
    return MakeCurve(LevelValue, &level);
}

} // namespace

bool CheckFilterImages(const _rimage* destination, const _rimage* source, const char* caller)
{
    if (!CheckImage(destination, caller) || !CheckImage(source, caller))
        return false;
    if (destination->width != source->width || destination->height != source->height)
    {
        Fault("%s: destination %d x %d and source %d x %d differ", caller, destination->width, destination->height,
              source->width, source->height);
        return false;
    }
    return true;
}

// Averages along rows and then down columns, which gives a square mean with far fewer reads than
// visiting the whole square. The second pass reads across and writes result, so no pixel is
// averaged from values that this pass has already changed.
Raster BoxBlur(const Raster& raster, int radius)
{
    Raster across = raster;
    Raster result = raster;
    const int w = raster.width;
    const int h = raster.height;
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x)
        {
            long long sum[3] = {0, 0, 0};
            for (int k = -radius; k <= radius; ++k)
            {
                // Beyond the edge the outermost pixel is repeated: with radius 1, x = 0 counts
                // pixel 0 twice and pixel 1 once. The divisor therefore stays the same everywhere.
                const Rgb16& c = raster.At(std::clamp(x + k, 0, w - 1), row);
                sum[0] += c.r;
                sum[1] += c.g;
                sum[2] += c.b;
            }
            const int n = 2 * radius + 1;
            across.At(x, row) = Rgb16{static_cast<uint16_t>(sum[0] / n), static_cast<uint16_t>(sum[1] / n),
                                      static_cast<uint16_t>(sum[2] / n)};
        }
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x)
        {
            long long sum[3] = {0, 0, 0};
            for (int k = -radius; k <= radius; ++k)
            {
                const Rgb16& c = across.At(x, std::clamp(row + k, 0, h - 1));
                sum[0] += c.r;
                sum[1] += c.g;
                sum[2] += c.b;
            }
            const int n = 2 * radius + 1;
            result.At(x, row) = Rgb16{static_cast<uint16_t>(sum[0] / n), static_cast<uint16_t>(sum[1] / n),
                                      static_cast<uint16_t>(sum[2] / n)};
        }
    return result;
}

namespace slots
{

void __cdecl ApplyBCI(_rimage* destination, _rimage* source, ScanLibProgress* progress, int brightness, int contrast,
                      int intensity)
{
    if (!CheckFilterImages(destination, source, "ApplyBCI"))
        return;
    // Each value runs from -100 to 100, 0 leaving the picture as it is. Brightness shifts every value by up
    // to half the range, contrast widens or narrows the spread about the middle, intensity bends the
    // midtones (positive is lighter).
    brightness = std::clamp(brightness, -100, 100);
    contrast = std::clamp(contrast, -100, 100);
    intensity = std::clamp(intensity, -100, 100);
    // Contrast 50 gives factor 2 and -50 gives 0.5. The lower limit of 5 avoids a division by zero
    // at 100, where the factor is 20. Intensity 100 gives the exponent 0.5.
    const Bci bci{brightness / 200.0, contrast >= 0 ? 100.0 / std::max(100 - contrast, 5) : (100.0 + contrast) / 100.0,
                  std::pow(2.0, -intensity / 100.0)};
    const Curve curve = MakeCurve(BciValue, &bci);
    MapPixels(*destination, *source, progress, [&](const Rgb16& c) {
        return Rgb16{curve[c.r], curve[c.g], curve[c.b]};
    });
}

void __cdecl Sharpen(_rimage* destination, _rimage* source, ScanLibProgress* progress, int, int amount, int)
{
    if (!CheckFilterImages(destination, source, "Sharpen"))
        return;
    // Unsharp masking: each pixel moves away from its neighbourhood's mean by amount percent of the gap.
    const Raster original = ReadRaster(*source);
    const Raster blurred = BoxBlur(original, 1);
    // At amount 100 a value of 120 whose neighbourhood mean is 100 becomes 140; at 0 the picture
    // stays as it is.
    const double k = std::clamp(amount, 0, 400) / 100.0;
    Raster result = original;
    Progress steps(progress, original.height);
    for (int row = 0; row < original.height; ++row)
    {
        for (int x = 0; x < original.width; ++x)
        {
            const Rgb16& o = original.At(x, row);
            const Rgb16& b = blurred.At(x, row);
            result.At(x, row) =
                Rgb16{Clamp16(o.r + k * (o.r - b.r)), Clamp16(o.g + k * (o.g - b.g)), Clamp16(o.b + k * (o.b - b.b))};
        }
        // Stopping here leaves the destination untouched, since nothing has been written to it
        // yet.
        if (!steps.Step(row + 1))
            return;
    }
    WriteRaster(*destination, result);
}

void __cdecl AutoLevels(_rimage* destination, _rimage* source, ScanLibProgress* progress, int mode)
{
    if (!CheckFilterImages(destination, source, "AutoLevels"))
        return;
    // Mode 2 stretches each colour channel on its own (which also balances a colour cast), mode 3 stretches
    // all channels alike by their brightness, mode 4 does as mode 3 and then brings the mean to the middle.
    const Raster raster = ReadRaster(*source);
    std::array<std::vector<int>, 4> histogram;
    histogram.fill(std::vector<int>(256, 0));
    double lumaSum = 0;
    for (const Rgb16& c : raster.pixels)
    {
        // Dropping the low 8 bits sorts the 16-bit values into the 256 bins.
        ++histogram[0][c.r >> 8];
        ++histogram[1][c.g >> 8];
        ++histogram[2][c.b >> 8];
        ++histogram[3][Luma(c) >> 8];
        lumaSum += Luma(c);
    }
    const long long total = static_cast<long long>(raster.pixels.size());
    std::array<Curve, 3> curves;
    // Any mode other than 2 takes the second branch, and the mean is adjusted for mode 4 alone.
    if (mode == 2)
    {
        for (int channel = 0; channel < 3; ++channel)
        {
            int low = 0;
            int high = 0;
            Ends(histogram[channel], total, &low, &high);
            curves[channel] = StretchCurve(low, high, 1.0);
        }
    }
    else
    {
        int low = 0;
        int high = 0;
        Ends(histogram[3], total, &low, &high);
        double gamma = 1.0;
        if (mode == 4 && total > 0)
        {
            // Places the mean between low and high as a fraction. The limits keep it off 0 and 1,
            // where the logarithms below would give an infinite or a zero gamma.
            const double mean = std::clamp((lumaSum / total / FULL * 255 - low) / std::max(high - low, 1), 0.02, 0.98);
            // Chosen so that the mean lands on 0.5: a mean of 0.25 gives gamma 2, and 0.25 to the
            // power 1/2 is 0.5.
            gamma = std::clamp(std::log(mean) / std::log(0.5), 0.3, 3.0);
        }
        curves.fill(StretchCurve(low, high, gamma));
    }
    MapPixels(*destination, *source, progress, [&](const Rgb16& c) {
        return Rgb16{curves[0][c.r], curves[1][c.g], curves[2][c.b]};
    });
}

// Any level pointer may be null, as LevelOf then uses its neutral value; the four unnamed
// arguments are ignored.
void __cdecl ApplyLevels(_rimage* destination, _rimage* source, ScanLibProgress* progress,
                         const ScanLibLevel* inputBlack, const ScanLibLevel* inputWhite,
                         const ScanLibLevel* outputBlack, const ScanLibLevel* outputWhite, const ScanLibLevel* gamma,
                         int, int, int, int)
{
    if (!CheckFilterImages(destination, source, "ApplyLevels"))
        return;
    // The levels for all channels apply first, then those of each colour channel.
    const Level all = LevelOf(inputBlack, inputWhite, outputBlack, outputWhite, gamma, LEVEL_ALL);
    const Curve allCurve = MakeCurve(LevelValue, &all);
    std::array<Curve, 3> curves;
    const int channels[3] = {LEVEL_RED, LEVEL_GREEN, LEVEL_BLUE};
    for (int i = 0; i < 3; ++i)
    {
        const Level level = LevelOf(inputBlack, inputWhite, outputBlack, outputWhite, gamma, channels[i]);
        const Curve own = MakeCurve(LevelValue, &level);
        curves[i].resize(FULL + 1);
        // Joins both corrections into one table, so each pixel needs a single lookup per channel.
        // The order matters: the channel's own curve receives values that allCurve has already
        // changed.
        for (int v = 0; v <= FULL; ++v)
            curves[i][v] = own[allCurve[v]];
    }
    MapPixels(*destination, *source, progress, [&](const Rgb16& c) {
        return Rgb16{curves[0][c.r], curves[1][c.g], curves[2][c.b]};
    });
}

} // namespace slots

} // namespace hostimaging
