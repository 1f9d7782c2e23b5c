// Integer trigonometry of the angle dial.
#include "foundation/controls/inttrig.h"

#include "foundation/geometry.h"

#include <cstdint>
#include <cstdlib>

namespace
{

// cos(d) x 10000 rounded, for d = 0..90; entries 8 and 16 are one less, as the dial always drew them.
constexpr int kCosTable[91] = {
    10000, 9998, 9994, 9986, 9976, 9962, 9945, 9925, 9902, 9877, 9848, 9816, 9781, 9744, 9703, 9659, 9612, 9563, 9511,
    9455,  9397, 9336, 9272, 9205, 9135, 9063, 8988, 8910, 8829, 8746, 8660, 8572, 8480, 8387, 8290, 8192, 8090, 7986,
    7880,  7771, 7660, 7547, 7431, 7314, 7193, 7071, 6947, 6820, 6691, 6561, 6428, 6293, 6157, 6018, 5878, 5736, 5592,
    5446,  5299, 5150, 5000, 4848, 4695, 4540, 4384, 4226, 4067, 3907, 3746, 3584, 3420, 3256, 3090, 2924, 2756, 2588,
    2419,  2250, 2079, 1908, 1736, 1564, 1392, 1219, 1045, 872,  698,  523,  349,  175,  0};

} // namespace

// Cosine is even and repeats every 360, so the sign is dropped and whole turns reduced, then the
// quadrant is folded onto the 0..90 table. 135 reads entry 45 and gives -7071; 300 reads entry 60
// and gives 5000.
int IntCos(int degrees)
{
    // Widened before taking the absolute value, because the lowest int has no positive
    // counterpart.
    const int d = static_cast<int>(std::llabs(static_cast<long long>(degrees)) % 360);
    if (d <= 90)
        return kCosTable[d];
    if (d <= 180)
        return -kCosTable[180 - d];
    if (d <= 270)
        return -kCosTable[d - 180];
    return kCosTable[360 - d];
}

int IntArcCos(int cosine)
{
    const long long m = std::llabs(static_cast<long long>(cosine));
    int i = 0;
    // The table falls steadily, so this stops at the first entry not above m. Values over 10000
    // stop at once and give 0.
    while (i < 90 && kCosTable[i] > m)
        ++i;
    if (i > 0 && std::llabs(kCosTable[i] - m) > std::llabs(kCosTable[i - 1] - m))
        --i;
    return cosine < 0 ? 180 - i : i;
}

IntPoint IntPolarToCartesian(int degrees, int radius)
{
    // The sine is taken as the cosine of 90 degrees less. Both products truncate toward zero: 45
    // degrees at radius 100 gives (70, 70).
    const std::int64_t r = radius;
    return {static_cast<int>(r * IntCos(degrees) / 10000), static_cast<int>(r * IntCos(degrees - 90) / 10000)};
}

int IntCartesianToPolar(int dx, int dy, int* radius)
{
    const int r = IntHypot(dx, dy);
    int angle = 0;
    if (r != 0)
    {
        // The arithmetic takes r in hundredths: (3, 4) with r = 500 gives 6000, hence 53 degrees
        // and radius 5.
        angle = IntArcCos(static_cast<int>(static_cast<std::int64_t>(dx) * 1000000 / r));
        // A slightly negative dy can still round to angle 0, which must not become 360.
        if (dy < 0 && angle != 0)
            angle = 360 - angle;
    }
    if (radius)
        *radius = r / 100;
    return angle;
}

int CircleSnapAngle(int angle)
{
    if (angle == kCircleMaximum || angle == kCircleMinimum)
        return angle == kCircleMaximum ? 0 : angle;
    int c = kCircleMinimum;
    while (c < kCircleMaximum && c <= angle)
        c += kCircleStep;
    // 22 goes to 0 and 23 to 45; 338 rounds up to 360 and so returns 0.
    const int below = c - kCircleStep;
    const int result = (angle - below) < (c - angle) ? below : c;
    return result == kCircleMaximum ? 0 : result;
}
