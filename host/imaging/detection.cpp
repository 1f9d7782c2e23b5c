// Finding the document on the scanner bed and the angle it lies at.
#include <algorithm>
#include <cmath>

#include "imaging_internal.h"
#include "slots.h"

namespace hostimaging
{
namespace
{

// Brightness of every pixel and which pixels differ from the bed (the colour that rules the image's border).
struct Foreground
{
    int width = 0;
    int height = 0;
    std::vector<uint16_t> luma;
    std::vector<char> set;
    int bed = 0;
    bool At(int x, int row) const { return set[static_cast<std::size_t>(row) * width + x] != 0; }
};

Foreground FindForeground(const _rimage& image)
{
    Foreground f;
    f.width = image.width;
    f.height = image.height;
    const Raster raster = ReadRaster(image);
    f.luma.resize(raster.pixels.size());
    for (std::size_t i = 0; i < raster.pixels.size(); ++i)
        f.luma[i] = static_cast<uint16_t>(Luma(raster.pixels[i]));
    std::vector<uint16_t> border;
    for (int x = 0; x < f.width; ++x)
    {
        border.push_back(f.luma[x]);
        border.push_back(f.luma[static_cast<std::size_t>(f.height - 1) * f.width + x]);
    }
    for (int row = 0; row < f.height; ++row)
    {
        border.push_back(f.luma[static_cast<std::size_t>(row) * f.width]);
        border.push_back(f.luma[static_cast<std::size_t>(row) * f.width + f.width - 1]);
    }
    std::nth_element(border.begin(), border.begin() + border.size() / 2, border.end());
    f.bed = border[border.size() / 2];
    const int threshold = FULL / 8;
    f.set.resize(f.luma.size());
    for (std::size_t i = 0; i < f.luma.size(); ++i)
        f.set[i] = std::abs(f.luma[i] - f.bed) > threshold;
    return f;
}

// A row or column belongs to the document when enough of it differs from the bed; stray specks do not count.
bool Bounds(const Foreground& f, int x0, int row0, int x1, int row1, ScanLibRect* found)
{
    std::vector<int> columns(f.width, 0);
    std::vector<int> rows(f.height, 0);
    for (int row = row0; row < row1; ++row)
        for (int x = x0; x < x1; ++x)
            if (f.At(x, row))
            {
                ++columns[x];
                ++rows[row];
            }
    const int minColumn = std::max(2, (row1 - row0) / 100);
    const int minRow = std::max(2, (x1 - x0) / 100);
    int left = x1;
    int right = x0 - 1;
    for (int x = x0; x < x1; ++x)
        if (columns[x] >= minColumn)
        {
            left = std::min(left, x);
            right = x;
        }
    int low = row1;
    int high = row0 - 1;
    for (int row = row0; row < row1; ++row)
        if (rows[row] >= minRow)
        {
            low = std::min(low, row);
            high = row;
        }
    if (right < left || high < low)
        return false;
    // Rows are stored from the bottom; the rectangle counts from the top and excludes right and bottom.
    *found = ScanLibRect{left, f.height - 1 - high, right + 1, f.height - low};
    return true;
}

struct PointF
{
    double x;
    double y;
};

// The document's outline: the outermost document pixels of every row and column that has enough of them.
std::vector<PointF> Outline(const Foreground& f)
{
    std::vector<PointF> points;
    const int minRow = std::max(2, f.width / 50);
    for (int row = 0; row < f.height; ++row)
    {
        int first = -1;
        int last = -1;
        int count = 0;
        for (int x = 0; x < f.width; ++x)
            if (f.At(x, row))
            {
                if (first < 0)
                    first = x;
                last = x;
                ++count;
            }
        if (count >= minRow)
        {
            points.push_back(PointF{first + 0.5, row + 0.5});
            points.push_back(PointF{last + 0.5, row + 0.5});
        }
    }
    const int minColumn = std::max(2, f.height / 50);
    for (int x = 0; x < f.width; ++x)
    {
        int first = -1;
        int last = -1;
        int count = 0;
        for (int row = 0; row < f.height; ++row)
            if (f.At(x, row))
            {
                if (first < 0)
                    first = row;
                last = row;
                ++count;
            }
        if (count >= minColumn)
        {
            points.push_back(PointF{x + 0.5, first + 0.5});
            points.push_back(PointF{x + 0.5, last + 0.5});
        }
    }
    return points;
}

constexpr double DEGREE = 3.14159265358979323846 / 180.0;

// The turn (anticlockwise, degrees) that the smallest rectangle around the points has.
double MinimumAreaAngle(const std::vector<PointF>& points)
{
    double bestAngle = 0;
    double bestArea = 1e300;
    for (int tenth = -450; tenth <= 450; ++tenth)
    {
        const double a = tenth / 10.0 * DEGREE;
        const double c = std::cos(a);
        const double s = std::sin(a);
        double minX = 1e300;
        double maxX = -1e300;
        double minY = 1e300;
        double maxY = -1e300;
        for (const PointF& p : points)
        {
            const double x = p.x * c + p.y * s;
            const double y = -p.x * s + p.y * c;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
        const double area = (maxX - minX) * (maxY - minY);
        if (area < bestArea - 1e-9 ||
            (std::fabs(area - bestArea) <= 1e-9 && std::fabs(tenth) < std::fabs(bestAngle * 10)))
        {
            bestArea = area;
            bestAngle = tenth / 10.0;
        }
    }
    return bestAngle;
}

// Without a visible bed the lines of text give the angle: along the right turn their dark pixels fall into
// few, full rows of the projection.
double TextLineAngle(const Foreground& f)
{
    std::vector<PointF> dark;
    for (int row = 0; row < f.height; ++row)
        for (int x = 0; x < f.width; ++x)
            if (f.luma[static_cast<std::size_t>(row) * f.width + x] < FULL / 2)
                dark.push_back(PointF{x + 0.5, row + 0.5});
    if (dark.empty())
        return 0;
    const int bins = f.height * 2 + f.width;
    double bestAngle = 0;
    double bestScore = -1;
    for (int quarter = -60; quarter <= 60; ++quarter)
    {
        const double a = quarter / 4.0 * DEGREE;
        const double c = std::cos(a);
        const double s = std::sin(a);
        std::vector<int> histogram(bins * 2, 0);
        for (const PointF& p : dark)
        {
            const int bin = static_cast<int>(-p.x * s + p.y * c) + bins;
            if (bin >= 0 && bin < bins * 2)
                ++histogram[bin];
        }
        double score = 0;
        for (int v : histogram)
            score += static_cast<double>(v) * v;
        if (score > bestScore)
        {
            bestScore = score;
            bestAngle = quarter / 4.0;
        }
    }
    return bestAngle;
}

} // namespace

namespace slots
{

BOOL __cdecl FindContentRect(_rimage* image, ScanLibRect* rect)
{
    if (!CheckImage(image, "FindContentRect") || !rect)
        return FALSE;
    // The search stays within the given rectangle (top-down, right and bottom excluded) when it is a valid
    // part of the image, else it covers the whole image.
    int x0 = 0;
    int x1 = image->width;
    int row0 = 0;
    int row1 = image->height;
    if (rect->left >= 0 && rect->top >= 0 && rect->right <= image->width && rect->bottom <= image->height &&
        rect->left < rect->right && rect->top < rect->bottom)
    {
        x0 = rect->left;
        x1 = rect->right;
        row0 = image->height - rect->bottom;
        row1 = image->height - rect->top;
    }
    const Foreground f = FindForeground(*image);
    ScanLibRect found{};
    if (!Bounds(f, x0, row0, x1, row1, &found))
        return FALSE;
    *rect = found;
    return TRUE;
}

void __cdecl DetectSkewAngle(_rimage* image, ScanLibSkewResult* result)
{
    if (!result)
        return;
    *result = ScanLibSkewResult{};
    if (!CheckImage(image, "DetectSkewAngle") || image->width < 4 || image->height < 4)
        return;
    // The angle is the anticlockwise turn of the document; turning the image by its negative straightens it.
    const Foreground f = FindForeground(*image);
    ScanLibRect bounds{};
    if (!Bounds(f, 0, 0, f.width, f.height, &bounds))
        return;
    const bool bedVisible = bounds.left > 0 || bounds.top > 0 || bounds.right < f.width || bounds.bottom < f.height;
    const double angle = bedVisible ? MinimumAreaAngle(Outline(f)) : TextLineAngle(f);
    result->angle = static_cast<int>(std::lround(angle));
}

} // namespace slots

} // namespace hostimaging
