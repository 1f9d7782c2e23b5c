// Cleaning filters: dust, noise, descreening (moire) and background removal.
#include <algorithm>
#include <cmath>

#include "imaging_internal.h"
#include "slots.h"

namespace hostimaging
{
namespace
{

// Runs a neighbourhood filter row by row over a copy of the source and writes the result unless cancelled.
template <class PerPixel>
void MapNeighbourhood(_rimage& destination, const _rimage& source, Progress& steps, int stepOffset, PerPixel perPixel)
{
    const Raster original = ReadRaster(source);
    Raster result = original;
    for (int row = 0; row < original.height; ++row)
    {
        for (int x = 0; x < original.width; ++x)
            result.At(x, row) = perPixel(original, x, row);
        if (!steps.Step(stepOffset + row + 1))
            return;
    }
    WriteRaster(destination, result);
}

Rgb16 Mix(const Rgb16& a, const Rgb16& b, double t)
{
    return Rgb16{Clamp16(a.r + (b.r - a.r) * t), Clamp16(a.g + (b.g - a.g) * t), Clamp16(a.b + (b.b - a.b) * t)};
}

Raster Sharpened(const Raster& raster, double amount)
{
    const Raster blurred = BoxBlur(raster, 1);
    Raster result = raster;
    for (std::size_t i = 0; i < raster.pixels.size(); ++i)
    {
        const Rgb16& o = raster.pixels[i];
        const Rgb16& b = blurred.pixels[i];
        result.pixels[i] = Rgb16{Clamp16(o.r + amount * (o.r - b.r)), Clamp16(o.g + amount * (o.g - b.g)),
                                 Clamp16(o.b + amount * (o.b - b.b))};
    }
    return result;
}

Raster Median3(const Raster& raster)
{
    Raster result = raster;
    for (int row = 0; row < raster.height; ++row)
        for (int x = 0; x < raster.width; ++x)
        {
            uint16_t r[9];
            uint16_t g[9];
            uint16_t b[9];
            int n = 0;
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i)
                {
                    const Rgb16& c =
                        raster.At(std::clamp(x + i, 0, raster.width - 1), std::clamp(row + j, 0, raster.height - 1));
                    r[n] = c.r;
                    g[n] = c.g;
                    b[n] = c.b;
                    ++n;
                }
            std::nth_element(r, r + 4, r + 9);
            std::nth_element(g, g + 4, g + 9);
            std::nth_element(b, b + 4, b + 9);
            result.At(x, row) = Rgb16{r[4], g[4], b[4]};
        }
    return result;
}

} // namespace

namespace slots
{

void __cdecl RemoveDust(_rimage* destination, _rimage* source, ScanLibProgress* progress, int radius, int level)
{
    if (!CheckFilterImages(destination, source, "RemoveDust"))
        return;
    // A pixel is a speck of dust when it stands out from the median of an even neighbourhood by more than
    // the level allows (level 0 to 100, higher finds fainter specks); it then takes that median's colour.
    const int r = std::clamp(radius, 1, 8);
    const int threshold = FULL * (105 - std::clamp(level, 0, 100)) / 420;
    Progress steps(progress, source->height);
    std::vector<std::pair<int, Rgb16>> around;
    around.reserve((2 * r + 1) * (2 * r + 1));
    MapNeighbourhood(*destination, *source, steps, 0, [&](const Raster& image, int x, int row) {
        const Rgb16& centre = image.At(x, row);
        around.clear();
        for (int j = -r; j <= r; ++j)
            for (int i = -r; i <= r; ++i)
            {
                const Rgb16& c =
                    image.At(std::clamp(x + i, 0, image.width - 1), std::clamp(row + j, 0, image.height - 1));
                around.emplace_back(Luma(c), c);
            }
        std::sort(around.begin(), around.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        const std::size_t n = around.size();
        const auto& median = around[n / 2];
        // Busy neighbourhoods (a halftone, a texture) have no dust to find: only a speck on an even ground
        // stands out from the middle half of its neighbours.
        const int spread = around[n * 3 / 4].first - around[n / 4].first;
        const int distance = std::abs(Luma(centre) - median.first);
        return distance > threshold && distance > 3 * spread ? median.second : centre;
    });
}

void __cdecl RemoveNoise(_rimage* destination, _rimage* source, ScanLibProgress* progress, int intensity, int level)
{
    if (!CheckFilterImages(destination, source, "RemoveNoise"))
        return;
    // Each pixel moves towards the mean of those neighbours that are close to it in brightness, so that
    // grain is smoothed and edges stay; level (0 to 100) widens the neighbourhood and the closeness,
    // intensity (0 to 100) is how far the pixel moves.
    const int r = 1 + std::clamp(level, 0, 100) / 50;
    const int closeness = FULL * (std::clamp(level, 0, 100) + 10) / 300;
    const double amount = std::clamp(intensity, 0, 100) / 100.0;
    Progress steps(progress, source->height);
    MapNeighbourhood(*destination, *source, steps, 0, [&](const Raster& image, int x, int row) {
        const Rgb16& centre = image.At(x, row);
        const int luma = Luma(centre);
        double sum[3] = {0, 0, 0};
        int n = 0;
        for (int j = -r; j <= r; ++j)
            for (int i = -r; i <= r; ++i)
            {
                const Rgb16& c =
                    image.At(std::clamp(x + i, 0, image.width - 1), std::clamp(row + j, 0, image.height - 1));
                if (std::abs(Luma(c) - luma) > closeness)
                    continue;
                sum[0] += c.r;
                sum[1] += c.g;
                sum[2] += c.b;
                ++n;
            }
        const Rgb16 mean{Clamp16(sum[0] / n), Clamp16(sum[1] / n), Clamp16(sum[2] / n)};
        return Mix(centre, mean, amount);
    });
}

void __cdecl DescreenFilter(_rimage* destination, _rimage* source, ScanLibProgress* progress, int mode, int strength)
{
    if (!CheckFilterImages(destination, source, "DescreenFilter"))
        return;
    // Mode 0 blurs the halftone screen away, mode 1 blurs harder, mode 2 sharpens what a blur and a
    // resampling softened, mode 3 blurs lightly, takes a median and sharpens a little. Strength runs from 0 to 10.
    const int s = std::clamp(strength, 0, 10);
    Progress steps(progress, 1);
    Raster raster = ReadRaster(*source);
    switch (mode)
    {
    case 0:
        raster = BoxBlur(BoxBlur(raster, 1 + s / 4), 1);
        break;
    case 1:
        raster = BoxBlur(BoxBlur(raster, 1 + s / 2), 1 + s / 4);
        break;
    case 2:
        raster = Sharpened(raster, 0.15 * std::max(s, 1));
        break;
    case 3:
        raster = Sharpened(Median3(BoxBlur(raster, 1)), 0.05 * s);
        break;
    default:
        Fault("DescreenFilter: mode %d", mode);
        return;
    }
    if (steps.Step(1))
        WriteRaster(*destination, raster);
}

void __cdecl RemoveBackground(_rimage* destination, _rimage* source, ScanLibProgress* progress, int method, int level)
{
    if (!CheckFilterImages(destination, source, "RemoveBackground"))
        return;
    // Two passes: the first finds the paper's brightness (the most common value in the brighter half), the
    // second makes everything near it white. Level (0 to 100) is how far below the paper a value may lie
    // and still be taken for background. Method 1 whitens the background and leaves the rest; method 0
    // also stretches the remaining values so that the paper's brightness becomes white.
    Progress steps(progress, 2 * source->height);
    const Raster raster = ReadRaster(*source);
    std::vector<long long> histogram(256, 0);
    for (int row = 0; row < raster.height; ++row)
    {
        for (int x = 0; x < raster.width; ++x)
            ++histogram[Luma(raster.At(x, row)) >> 8];
        if (!steps.Step(row + 1))
            return;
    }
    int paper = 255;
    long long best = -1;
    for (int v = 128; v < 256; ++v)
        if (histogram[v] > best)
        {
            best = histogram[v];
            paper = v;
        }
    const int cut = std::max(paper - paper * std::clamp(level, 0, 100) / 200 - 4, 1);
    Raster result = raster;
    for (int row = 0; row < raster.height; ++row)
    {
        for (int x = 0; x < raster.width; ++x)
        {
            Rgb16& c = result.At(x, row);
            if ((Luma(c) >> 8) >= cut)
                c = Rgb16{FULL, FULL, FULL};
            else if (method == 0)
                c = Rgb16{Clamp16(c.r * 255.0 / cut), Clamp16(c.g * 255.0 / cut), Clamp16(c.b * 255.0 / cut)};
        }
        if (!steps.Step(raster.height + row + 1))
            return;
    }
    WriteRaster(*destination, result);
}

} // namespace slots

} // namespace hostimaging
