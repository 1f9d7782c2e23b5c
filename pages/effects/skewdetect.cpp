/*
 * Estimates the tilt of a scanned page and leaves the answer in the controller, either from the
 * search here or from the host's detector. In the search, colour is reduced to grey and grey to
 * 1-bit, and the 1-bit page is cut into tiles, which are tried from the busiest down until one
 * gives a confident angle. Every tile is crossed by slanted lines at 91 trial angles, once along
 * rows and once along columns; the angle at which the lines differ most in their transition counts
 * wins. Both passes and the tile ranking share one table, built on first use.
 */
#include "pages/effects/skewdetect.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/qvxscan.h"
#include "core/scanlib.h"
#include "qvxscan/hostimage.h"
#include "qvxscan/imagetypes.h"

namespace
{
constexpr int kAngles = 91;
constexpr int kDotsPerKmPerInch = 39370;
constexpr double kMeanOfAngles = 0.01098901098901099; // 1 / 91
constexpr double kConfident = 1.2;

SkewTables BuildTables()
{
    SkewTables tables{};
    for (int i = 0; i < kAngles; ++i)
    {
        // Index i stands for i - 45 degrees: 0 is -45, 45 is about 0 and 90 is +45. BestOf turns
        // the index back with the same offset, so the two must change together.
        const double radians = -0.7853975 + i * 0.017453277777777776;
        tables.sine[i] = std::sin(radians);
        tables.cosine[i] = std::cos(radians);
    }
    for (int v = 0; v < 256; ++v)
        for (int bit = v; bit; bit >>= 1)
            tables.bitCounts[v] += bit & 1;
    return tables;
}

// Does no bounds check, so x and y must lie inside the plane. For x = 10 it reads byte 1 and
// shifts by 5, as the leftmost pixel is the highest bit.
bool PixelSet(const BitPlane& plane, int x, int y)
{
    return (plane.bits[y * plane.rowBytes + x / 8] >> (7 - x % 8)) & 1;
}

// Even counts such as {2, 2} give 0, while {0, 4} gives 4: lines that fall alternately on text and
// on the gaps between score high. No counts at all score 0 rather than dividing by zero.
double Variance(const std::vector<int>& counts)
{
    if (counts.empty())
        return 0.0;
    double mean = 0.0;
    for (int n : counts)
        mean += n;
    mean /= counts.size();
    double sum = 0.0;
    for (int n : counts)
        sum += (n - mean) * (n - mean);
    return sum / counts.size();
}

// One line's set-to-clear changes; `at` gives the pixel row (rows) or column (columns) of step j, or -1.
template <typename Locate>
int CountLine(const BitPlane& plane, int steps, bool alongRows, Locate at)
{
    int changes = 0;
    // A line is taken to start after a set pixel, so one that begins clear counts a change at
    // once: 0, 1, 1, 0 gives 2.
    bool previous = true;
    for (int j = 0; j < steps; ++j)
    {
        const int other = at(j);
        const bool inside = alongRows ? (other >= 0 && other < plane.height) : (other >= 0 && other < plane.width);
        if (!inside)
            continue;
        const bool set = alongRows ? PixelSet(plane, j, other) : PixelSet(plane, other, j);
        if (previous && !set)
            ++changes;
        previous = set;
    }
    return changes;
}

SkewProjection BestOf(const double (&scores)[kAngles])
{
    SkewProjection answer;
    // Starting below zero lets even an all-zero page pick an angle, the first one, though its
    // confidence of 0 keeps ok false. Ties keep the earlier, more negative angle.
    double best = -1.0, sum = 0.0;
    for (int i = 0; i < kAngles; ++i)
    {
        sum += scores[i];
        if (scores[i] > best)
        {
            best = scores[i];
            answer.angle = i - 45;
        }
    }
    // All-zero scores (a blank page) have no mean to stand above.
    answer.confidence = sum > 0.0 ? best / (sum * kMeanOfAngles) : 0.0;
    // With ninety scores of 10, a best of 13 stands at about 1.30 times the mean and passes; a
    // best of 12 reaches only about 1.197 and fails.
    answer.ok = answer.confidence > kConfident;
    return answer;
}

SkewProjection Project(const BitPlane& plane, bool alongRows)
{
    const SkewTables& t = GetSkewTables();
    const double w = plane.width, h = plane.height;
    const int lines = alongRows ? std::min(plane.height, 20) : std::min(plane.width, 30);
    double scores[kAngles] = {};
    for (int i = 0; i < kAngles; ++i)
    {
        const double s = t.sine[i], c = t.cosine[i];
        double low, high;
        // A row line is y = (p + x * s) / c and a column line x = (-p - y * s) / c. low and high
        // are the extremes of p over the four corners, so the lines span the whole plane at every
        // angle; the sign of s decides which corners those are.
        if (alongRows)
        {
            low = s > 0 ? -w * s : 0.0;
            high = s > 0 ? h * c : h * c - w * s;
        }
        else
        {
            low = s < 0 ? -w * c : -h * s - w * c;
            high = s < 0 ? -h * s : 0.0;
        }
        std::vector<int> counts;
        if (lines > 0)
            for (int k = 1;; ++k)
            {
                // Starting at k = 1 and stopping before high leaves out both edges: 100 rows at 0
                // degrees give a spacing of 5 and lines at 5 to 95, 19 in all rather than 20. A
                // plane with a single line gets no counts and scores 0.
                const double p = low + k * (high - low) / lines;
                if (!(p < high))
                    break;
                if (alongRows)
                    counts.push_back(
                        CountLine(plane, plane.width, true, [&](int x) { return static_cast<int>((p + x * s) / c); }));
                else
                    counts.push_back(CountLine(plane, plane.height, false,
                                               [&](int y) { return static_cast<int>((-p - y * s) / c); }));
            }
        scores[i] = Variance(counts);
    }
    return BestOf(scores);
}

int Dpi(int dotsPerKm)
{
    return dotsPerKm / kDotsPerKmPerInch;
}

BitPlane PlaneOf(const _rimage& image)
{
    return BitPlane{image.bits, image.width, image.height, image.rowBytes};
}

SkewAnswer DetectOnTiles(const _rimage& image)
{
    const BitPlane plane = PlaneOf(image);
    const int dpiX = Dpi(image.xRes), dpiY = Dpi(image.yRes);
    // Pages without a resolution, or under two inches both ways, are analysed whole; a narrow but
    // long strip still goes through the tiles.
    if (dpiX <= 0 || dpiY <= 0 || (double(image.width) / dpiX < 2.0 && double(image.height) / dpiY < 2.0))
        return AnalyseProjections(plane);

    // Two inches rounded down to a multiple of 32 pixels, so that a tile covers whole bytes and
    // can be copied without shifting bits: 300 dpi gives 576 and 30 dpi gives 32. Below 16 dpi it
    // becomes 0 and the page is analysed whole.
    const int size = (2 * dpiX) & ~31;
    const int tileWidth = std::min(image.width & ~31, size);
    const int tileHeight = std::min(image.height, size);
    const int tileRowBytes = tileWidth / 8;
    if (tileWidth == 0 || tileHeight == 0)
        return AnalyseProjections(plane);

    // Tiles stay within the bytes that hold pixels, whatever padding the host adds to a row.
    const int pixelRowBytes = std::min(image.rowBytes, (image.width + 7) / 8);
    struct Tile
    {
        int byteOffset, top, score;
        bool tried;
    };
    std::vector<Tile> tiles;
    // Only full tiles are listed, so a remainder at the bottom or right is not examined: with
    // tiles of 32, a height of 330 leaves the last 10 rows out.
    for (int top = 0; top <= image.height - tileHeight; top += tileHeight)
        for (int offset = 0; offset <= pixelRowBytes - tileRowBytes; offset += tileRowBytes)
            tiles.push_back({offset, top, CountRowTransitions(plane, offset, top, tileRowBytes, tileHeight), false});

    // One image is refilled for each tile tried. Its rows may be spaced differently from the
    // page's, hence the copy row by row.
    ImagePtr tile(ScanLib::CreateImage(IMAGE_BW1, tileWidth, tileHeight, image.xRes, image.yRes, 0, nullptr, 0));
    if (!tile)
        return {};
    for (std::size_t round = 0; round < tiles.size(); ++round)
    {
        Tile* best = nullptr;
        for (Tile& candidate : tiles)
            if (!candidate.tried && (!best || candidate.score > best->score))
                best = &candidate;
        // best cannot be null here: each round marks one tile as tried, and there are as many
        // rounds as tiles. Among equal scores the earlier tile goes first.
        best->tried = true;
        for (int row = 0; row < tileHeight; ++row)
            std::memcpy(tile->bits + row * tile->rowBytes,
                        image.bits + (best->top + row) * image.rowBytes + best->byteOffset, tileRowBytes);
        const SkewAnswer answer = AnalyseProjections(PlaneOf(*tile));
        if (answer.ok)
            return answer;
        best->score = 0;
    }
    return {};
}

ImagePtr MakeBlank(int type, const _rimage& like)
{
    return ImagePtr(
        ScanLib::CreateImage(type, like.width, like.height, like.xRes, like.yRes, IMAGE_CREATE_CLEAR, nullptr, 0));
}

SkewAnswer DetectOnGrey(_rimage* grey)
{
    ImagePtr bilevel = MakeBlank(IMAGE_BW1, *grey);
    if (!bilevel)
        return {};
    ScanLib::ThresholdImage(bilevel.get(), 0, 0, grey, 0, 0, grey->width, grey->height, 128);
    return DetectOnTiles(*bilevel);
}
} // namespace

// The local static is built once, on the first call, and the language makes that initialisation
// thread-safe.
const SkewTables& GetSkewTables()
{
    static const SkewTables tables = BuildTables();
    return tables;
}

int CountRowTransitions(const BitPlane& plane, int byteOffset, int top, int rowBytes, int height)
{
    const int* bitCounts = GetSkewTables().bitCounts;
    int changes = 0;
    for (int row = top; row < top + height; ++row)
    {
        const BYTE* bytes = plane.bits + row * plane.rowBytes + byteOffset;
        int previous = 1;
        for (int b = 0; b < rowBytes; ++b)
        {
            const int value = bytes[b];
            // Shifting the byte right and putting the previous byte's last bit on top lines each
            // pixel up with its left neighbour, so the set bits of the XOR are the changes. After
            // a set pixel, 0x0F gives 0x88, two changes. Both directions count, unlike in
            // CountLine.
            changes += bitCounts[(value ^ ((value >> 1) | (previous << 7))) & 0xFF];
            previous = value & 1;
        }
    }
    return changes;
}

SkewProjection ProjectRows(const BitPlane& plane)
{
    return Project(plane, true);
}

SkewProjection ProjectColumns(const BitPlane& plane)
{
    return Project(plane, false);
}

SkewAnswer CombineProjections(const SkewProjection& rows, const SkewProjection& columns)
{
    if (rows.ok && columns.ok)
    {
        if (rows.confidence > columns.confidence)
            return {true, double(rows.angle)};
        // Turning by 90 towards the other side keeps the result within -90 to 90: a column angle
        // of 3 becomes -87, -3 becomes 87 and 0 becomes 90. Equal confidences fall through to a
        // failure.
        if (columns.confidence > rows.confidence)
            return {true, double(columns.angle > 0 ? columns.angle - 90 : columns.angle + 90)};
        return {};
    }
    if (rows.ok)
        return {true, double(rows.angle)};
    if (columns.ok)
        return {true, double(columns.angle)};
    return {};
}

SkewAnswer AnalyseProjections(const BitPlane& plane)
{
    return CombineProjections(ProjectRows(plane), ProjectColumns(plane));
}

SkewAnswer FindSkewAngle(_rimage* image)
{
    if (!image || !image->bits)
        return {};
    switch (image->type)
    {
    case IMAGE_BW1:
        return DetectOnTiles(*image);
    case IMAGE_GREY8:
        return DetectOnGrey(image);
    case IMAGE_RGB24: {
        // The threshold judges grey levels, so a colour page is made grey first.
        ImagePtr grey = MakeBlank(IMAGE_GREY8, *image);
        ContextPtr context = CreateContext();
        if (!grey || !context)
            return {};
        ScanLib::SetContextMode(context.get(), 2);
        if (!ScanLib::ConvertImage(context.get(), grey.get(), 0, 0, image, 0, 0, image->width, image->height))
            return {};
        return DetectOnGrey(grey.get());
    }
    default:
        return {};
    }
}

void DetectSkewOwn(CScanController& controller, _rimage* image)
{
    const SkewAnswer answer = FindSkewAngle(image);
    // A failure overwrites any earlier answer with 0 and a clear flag. The angle is a whole number
    // of degrees held in a double, so the cast loses nothing.
    controller.m_AutoDeskewAngle = answer.ok ? static_cast<int>(answer.angle) : 0;
    controller.m_bAutoDeskewOk = answer.ok ? 1 : 0;
}

int AskHostForSkew(ImagePtr working)
{
    ScanLibSkewResult result{};
    ScanLib::DetectSkewAngle(working.get(), &result);
    ImagePtr left1(result.image1), left2(result.image2);
    return result.angle;
}

void DetectSkewHost(CScanController& controller, ImagePtr working)
{
    controller.m_HostDeskewAngle = AskHostForSkew(std::move(working));
    // A host angle of 0 counts as an answer too, so ChooseStoredAngle then does not go on to the
    // other detector when it asks the host first.
    controller.m_bHostDeskewOk = 1;
}
