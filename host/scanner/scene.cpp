// The bed's drawing. Lengths are in inches from the bed's top left corner; each pixel samples its centre.
#include "scene.h"

#include <algorithm>
#include <cmath>

namespace vscan
{
namespace
{

// Computes the colour of a bed pixel from its position alone. ScenePixel turns column and row into
// inches, then asks the picture file, a feeder page or the flatbed drawing for the colour there;
// the flatbed turns bed coordinates u, v into page coordinates p, q before PageColour picks the
// printed item. Whatever looks random comes from Hash on fixed inputs, so repeated or overlapping
// scans at one resolution agree. Changing a hash constant or a seed changes the drawing.
constexpr Rgb kBacking{58, 60, 66}; // the dark lid behind the page, so the page stands out
constexpr Rgb kPaper{250, 249, 244};
constexpr Rgb kInk{28, 28, 30};
constexpr Rgb kWhite{255, 255, 255};
constexpr double kPi = 3.14159265358979323846;

// Mixes three numbers into 32 well-spread bits. The arithmetic is unsigned and wraps by design, so
// negative cell or pixel numbers converted by callers work too.
uint32_t Hash(uint32_t a, uint32_t b, uint32_t c)
{
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// Uses the low 16 bits only, giving a value from 0 up to but not including 1.
double Fraction(uint32_t h)
{
    return (h & 0xFFFF) / 65536.0;
}

bool InEllipse(double x, double y, double cx, double cy, double rx, double ry)
{
    const double dx = (x - cx) / rx;
    const double dy = (y - cy) / ry;
    return dx * dx + dy * dy < 1.0;
}

// Blends from a at t = 0 to b at t = 1, rounding to nearest. Callers keep t within that range,
// since a result outside 0 to 255 would not fit the channel.
Rgb Mix(Rgb a, Rgb b, double t)
{
    auto channel = [t](int x, int y) { return static_cast<uint8_t>(x + (y - x) * t + 0.5); };
    return Rgb{channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

// Lines of "words" made of letter-sized strokes, in paragraphs of six lines whose last line is short.
bool TextInk(double p, double q, double top, double bottom, double left, double right, uint32_t seed)
{
    constexpr double kLineStep = 0.2;
    constexpr double kXHeight = 0.085;
    if (q < top || q >= bottom || p < left || p >= right)
        return false;
    const int line = static_cast<int>((q - top) / kLineStep);
    // Only the top 0.085 inch of each 0.2 inch line carries ink; the rest is the space between
    // lines.
    if (q - top - line * kLineStep >= kXHeight)
        return false;
    const double lineEnd = line % 6 == 5 ? left + (right - left) * 0.55 : right;
    double x = left;
    // Word lengths come from the hash, so a word's start is known only by walking the line from
    // its left edge. Each pass either settles the point or moves on past a word and its 0.07 inch
    // gap.
    for (uint32_t word = 0; x < lineEnd; ++word)
    {
        const double length = 0.12 + 0.4 * Fraction(Hash(seed, line, word));
        if (p < x + length)
        {
            // A word that would cross the line's end is left out whole, which gives the ragged
            // right margin.
            if (x + length > lineEnd)
                return false;
            // Strokes repeat every 0.06 inch from the word's start, with 0.044 of ink and 0.016 of
            // gap.
            return std::fmod(p - x, 0.06) < 0.044;
        }
        x += length + 0.07;
        if (p < x)
            return false;
    }
    return false;
}

// A portrait with red eyes, on 3.6 by 2.7 inches.
Rgb Photograph(double x, double y)
{
    // Shapes are painted back to front and later ones overwrite earlier ones, so their order
    // matters: the hair must come before the face, and the eyes after it.
    Rgb colour = y < 1.9 ? Mix(Rgb{90, 140, 215}, Rgb{175, 205, 235}, y / 1.9)
                         : Mix(Rgb{70, 130, 55}, Rgb{40, 90, 35}, (y - 1.9) / 0.8);
    if (InEllipse(x, y, 3.0, 0.45, 0.25, 0.25))
        colour = Rgb{250, 222, 90};
    // The centre lies below the photograph's lower edge at 2.7, so only the upper part of this
    // ellipse shows.
    if (InEllipse(x, y, 1.8, 2.95, 1.1, 0.8))
        colour = Rgb{40, 70, 150};
    if (InEllipse(x, y, 1.8, 0.95, 0.88, 0.62))
        colour = Rgb{72, 46, 30};
    if (InEllipse(x, y, 1.8, 1.45, 0.72, 0.92))
    {
        const double dx = (x - 1.8) / 0.72;
        const double dy = (y - 1.45) / 0.92;
        // The shading factor is the ellipse's own squared distance, 0 at the centre and below 1
        // inside, which suits Mix.
        colour = Mix(Rgb{232, 182, 150}, Rgb{190, 135, 105}, dx * dx + dy * dy);
        for (double eyeX : {1.5, 2.1})
        {
            if (InEllipse(x, y, eyeX, 1.3, 0.16, 0.085))
                colour = Rgb{240, 240, 234};
            const double r = std::hypot(x - eyeX, y - 1.3);
            if (r < 0.068)
                colour = Rgb{115, 62, 40};
            if (r < 0.052)
                colour = Rgb{205, 28, 32}; // the flash's reflection in the pupil
            if (std::hypot(x - eyeX - 0.018, y - 1.282) < 0.012)
                colour = Rgb{255, 255, 255};
        }
        if (InEllipse(x, y, 1.8, 1.95, 0.28, 0.075))
            colour = Rgb{170, 60, 62};
    }
    return colour;
}

// A printed grey wedge: a 40-line screen at 45 degrees, dark on the right; scanning it shows moire.
bool HalftoneInk(double x, double y, double width)
{
    const double level = x / width;
    // Turns the point by 45 degrees and scales it so that one screen cell is one unit; fs and ft
    // are then the offsets from the cell's centre, from -0.5 to 0.5.
    const double s = (x + y) * 0.70710678118654752 * 40.0;
    const double t = (x - y) * 0.70710678118654752 * 40.0;
    const double fs = s - std::floor(s) - 0.5;
    const double ft = t - std::floor(t) - 0.5;
    // A dot of squared radius level / pi covers the share level of its cell: at half width that is
    // 0.159, a radius of about 0.4. Beyond about 0.785 the dots reach past their cells and are cut
    // at the edges.
    return fs * fs + ft * ft < level / kPi;
}

Rgb PageColour(double p, double q)
{
    if (q >= 0.55 && q < 0.8 && p >= 0.75 && p < 4.2)
        return std::fmod(p - 0.75, 0.16) < 0.13 ? kInk : kPaper;
    if (TextInk(p, q, 1.2, 3.85, 0.75, 6.25, 1) || TextInk(p, q, 7.2, 8.95, 0.75, 6.25, 2))
        return kInk;
    if (p >= 0.75 && p < 4.35 && q >= 4.1 && q < 6.8)
        return Photograph(p - 0.75, q - 4.1);
    if (p >= 4.75 && p < 6.25 && q >= 4.1 && q < 5.6)
        return HalftoneInk(p - 4.75, q - 4.1, 1.5) ? kInk : kPaper;
    if (p >= 4.75 && p < 6.25 && q >= 5.9 && q < 6.8)
    {
        constexpr Rgb patches[3] = {{220, 30, 35}, {40, 170, 60}, {35, 60, 200}};
        // The patches are 0.5 inch wide each; the cap keeps rounding at the right edge from
        // indexing past the third.
        return patches[std::min(2, static_cast<int>((p - 4.75) / 0.5))];
    }
    return kPaper;
}

// Dust on the glass: at most one speck in each cell of a 0.4-inch grid, dark on paper, light on the lid.
bool Dust(double u, double v)
{
    constexpr double kCell = 0.4;
    const int cx = static_cast<int>(std::floor(u / kCell));
    const int cy = static_cast<int>(std::floor(v / kCell));
    const uint32_t h = Hash(cx, cy, 7);
    // About one cell in five holds a speck.
    if (h % 5 != 0)
        return false;
    // The centre stays at least 0.08 inch from the cell's edges and the radius stays below 0.017,
    // so no speck crosses into a neighbour and testing the point's own cell is enough.
    const double sx = (cx + 0.2 + 0.6 * Fraction(h >> 8)) * kCell;
    const double sy = (cy + 0.2 + 0.6 * Fraction(Hash(cx, cy, 8))) * kCell;
    const double radius = 0.005 + 0.012 * Fraction(Hash(cx, cy, 9));
    return std::hypot(u - sx, v - sy) < radius;
}

Rgb Flatbed(double u, double v)
{
    static const double c = std::cos(kBedPage.angle * kPi / 180.0);
    static const double s = std::sin(kBedPage.angle * kPi / 180.0);
    const double dx = u - kBedPage.centreX;
    const double dy = v - kBedPage.centreY;
    // Undoes the page's turn about its centre, then moves the origin to the page's top left
    // corner: the bed point 4.2, 5.75 becomes p = 3.5, q = 4.75.
    const double p = dx * c - dy * s + kBedPage.width / 2;
    const double q = dx * s + dy * c + kBedPage.height / 2;
    const bool onPage = p >= 0 && p < kBedPage.width && q >= 0 && q < kBedPage.height;
    // Dust is looked up in bed coordinates, so it stays straight with the glass while the page is
    // turned.
    if (Dust(u, v))
        return onPage ? Rgb{44, 40, 38} : Rgb{190, 190, 184};
    return onPage ? PageColour(p, q) : kBacking;
}

bool SegmentInk(int digit, double x, double y)
{
    constexpr double kWidth = 2.4;
    constexpr double kHeight = 4.0;
    constexpr double kStroke = 0.5;
    // Bits a (top) to g (middle) of the seven segments, for the digits 0 to 9.
    constexpr uint8_t kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    if (x < 0 || x >= kWidth || y < 0 || y >= kHeight)
        return false;
    const bool upper = y < kHeight / 2;
    // The entries follow the bit order of kSegments. A point in a corner can belong to two
    // segments, and one lit segment is enough: digit 1 has mask 0x06, the two on the right.
    const bool lit[7] = {y < kStroke,
                         x >= kWidth - kStroke && upper,
                         x >= kWidth - kStroke && !upper,
                         y >= kHeight - kStroke,
                         x < kStroke && !upper,
                         x < kStroke && upper,
                         std::fabs(y - kHeight / 2) < kStroke / 2};
    for (int segment = 0; segment < 7; ++segment)
        if (lit[segment] && (kSegments[digit] >> segment & 1))
            return true;
    return false;
}

// A feeder page: a sheet that fills the feeder's width, with its number in big digits and some text.
Rgb FeederPage(int page, double u, double v)
{
    const std::string digits = std::to_string(page);
    constexpr double kPitch = 3.0;
    // Centres the number at 4.25 inches; the last digit's 0.6 inch gap does not count. One digit
    // starts at 3.05, two start at 1.55.
    const double left = 4.25 - (digits.size() * kPitch - 0.6) / 2;
    for (size_t i = 0; i < digits.size(); ++i)
        if (SegmentInk(digits[i] - '0', u - left - i * kPitch, v - 4.0))
            return kInk;
    if (TextInk(u, v, 0.8, 2.6, 0.9, 7.6, 10 + page) || TextInk(u, v, 9.4, 12.6, 0.9, 7.6, 20 + page))
        return kInk;
    return Rgb{252, 252, 250};
}

Rgb PictureColour(const PictureFile& picture, double u, double v)
{
    // Takes the nearest pixel without blending. Scanned at the file's own resolution, each column
    // and row maps to the same one in the file, since sampling at pixel centres keeps rounding
    // away from the edges.
    const int x = static_cast<int>(std::floor(u * picture.xdpi));
    const int y = static_cast<int>(std::floor(v * picture.ydpi));
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height)
        return kWhite;
    return picture.pixels[static_cast<size_t>(y) * picture.width + x];
}

uint8_t Clamp(int value)
{
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

} // namespace

Rgb ScenePixel(const Scene& scene, int col, int row, double xdpi, double ydpi)
{
    const double u = (col + 0.5) / xdpi;
    const double v = (row + 0.5) / ydpi;
    // A picture file wins over the page number and gets no noise, so its colours come through
    // unchanged.
    if (scene.picture)
        return PictureColour(*scene.picture, u, v);
    const Rgb colour = scene.page > 0 ? FeederPage(scene.page, u, v) : Flatbed(u, v);
    // Sensor noise, the same for the same pixel at the same resolution.
    const int noise = static_cast<int>(Hash(col, row, static_cast<uint32_t>(xdpi * 16 + ydpi)) % 13) - 6;
    return Rgb{Clamp(colour.r + noise), Clamp(colour.g + noise), Clamp(colour.b + noise)};
}

void SceneRow(const Scene& scene, int row, int col0, int count, double xdpi, double ydpi, Rgb* out)
{
    for (int i = 0; i < count; ++i)
        out[i] = ScenePixel(scene, col0 + i, row, xdpi, ydpi);
}

} // namespace vscan
