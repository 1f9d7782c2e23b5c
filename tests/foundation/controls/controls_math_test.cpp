// The arithmetic of the slider and the angle dial, without windows.
#include "foundation/controls/inttrig.h"
#include "foundation/controls/slidermath.h"
#include "foundation/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(IntTrig, CosineAndArcCosineAgreeOnTheTable)
{
    // Cosines are whole numbers scaled by 10000 and cut, not rounded: the cosine of 8 degrees is
    // 0.99027, which gives 9902 and not 9903.
    EXPECT_EQ(IntCos(-30), 8660);
    EXPECT_EQ(IntCos(30), 8660);
    EXPECT_EQ(IntArcCos(8660), 30);
    EXPECT_EQ(IntCos(8), 9902);
    EXPECT_EQ(IntCos(16), 9612);
    EXPECT_EQ(IntCos(90), 0);
    EXPECT_EQ(IntCos(180), -10000);
    // Angles outside the first quarter are brought back by symmetry, and whole turns drop out: 765
    // degrees counts as 45.
    EXPECT_EQ(IntCos(200), -IntCos(20));
    EXPECT_EQ(IntCos(300), IntCos(60));
    EXPECT_EQ(IntCos(720 + 45), IntCos(45));
    // The inverse covers 0 to 180 degrees, so a negative cosine gives an obtuse angle.
    EXPECT_EQ(IntArcCos(-8660), 150);
    EXPECT_EQ(IntArcCos(0), 90);
    EXPECT_EQ(IntArcCos(10000), 0);
}

TEST(IntTrig, HypotIsTheLargestRootBelowTheSquareSum)
{
    EXPECT_EQ(IntHypot(3, 4), 499); // 500 squared is not below 250000
    // The result is the distance times 100. Along an axis it is exact, 700 here, while the 3-4-5
    // triangle above stays one below its exact 500.
    EXPECT_EQ(IntHypot(0, -7), 700);
    EXPECT_EQ(IntHypot(0, 0), 0);
    EXPECT_EQ(IntHypot(1, 1), 141);
    // A screen-wide distance overflows 32 bits once scaled by 100 and squared.
    const long long exact = static_cast<long long>(std::floor(std::hypot(3000.0, 4000.0) * 100.0 - 1e-9));
    EXPECT_EQ(IntHypot(3000, 4000), exact);
    EXPECT_EQ(IntHypot(30000, -30000), static_cast<int>(std::floor(std::sqrt(2.0) * 3000000.0)));
}

TEST(IntTrig, PolarAndCartesian)
{
    // Starts at -1 so that the zero radius at the centre must really have been written by the
    // call.
    int radius = -1;
    EXPECT_EQ(IntCartesianToPolar(0, 0, &radius), 0); // the centre itself
    EXPECT_EQ(radius, 0);
    EXPECT_EQ(IntCartesianToPolar(10, 0, &radius), 0);
    EXPECT_EQ(radius, 10);
    // The radius argument may be left out. Angles run from 0 at positive x through 90 at positive
    // y, and negative y gives 270 instead of a negative angle.
    EXPECT_EQ(IntCartesianToPolar(0, 10), 90);
    EXPECT_EQ(IntCartesianToPolar(-10, 0), 180);
    EXPECT_EQ(IntCartesianToPolar(0, -10), 270);
    EXPECT_EQ(IntCartesianToPolar(10, -10), 315);
    EXPECT_EQ(IntCartesianToPolar(2000, 2000), 45);
    const IntPoint p = IntPolarToCartesian(90, 29);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 29);
    const IntPoint q = IntPolarToCartesian(225, 100);
    // The exact value is -70.7; it is cut toward zero, not rounded to -71.
    EXPECT_EQ(q.x, -70);
    EXPECT_EQ(q.y, -70);
}

TEST(CircleSnap, NearestStepWithTiesUpward)
{
    const struct
    {
        int angle;
        // Steps are 45 degrees apart, so the border between 0 and 45 lies between 22 and 23. From
        // 338 on the nearest step is 360, which is returned as 0.
        int snapped;
    } cases[] = {{350, 0}, {20, 0}, {23, 45}, {22, 0}, {360, 0}, {0, 0}, {100, 90}, {315, 315}, {337, 315}, {338, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CircleSnapAngle(c.angle), c.snapped) << c.angle;
}

namespace
{

// A horizontal slider 200 pixels long without edit: channel 0..200, half length 4, track 4..196.
SliderLayout Horizontal(int width = 200, int height = 24)
{
    // 6 and 13 take the places where the window tests pass the dialog base units; the last 0 is
    // the width of the edit.
    return SliderComputeLayout(RECT{0, 0, width, height}, 0, 6, 13, 0);
}

// The pointer coordinate whose value is v on that slider.
int PointerFor(const SliderLayout& layout, int minimum, int maximum, float v)
{
    // The centre of the thumb cannot reach the ends of the channel, which leaves 200 - 2 * 4 = 192
    // pixels. Value 87 of 100 is then 167 pixels along, at coordinate 171. The left edge is not
    // added because this channel begins at 0.
    const int usable = layout.channel.right - layout.channel.left - 2 * layout.halfLength;
    return static_cast<int>(std::lround((v - minimum) * usable / (maximum - minimum))) + layout.halfLength;
}

} // namespace

TEST(SliderMath, PageClickStopsOneStepShort)
{
    // The expected targets equal the click rounded to the step and then moved by one step: 87
    // gives 90 and then 80, 13 gives 10 and then 20. A click at 54 rounds to the position itself
    // and ends at 40. With a step of 1 the rounded click is the target.
    const struct
    {
        int minimum, maximum, position, step;
        float v;
        int target;
    } cases[] = {
        {0, 100, 50, 10, 87.0f, 80}, {0, 100, 50, 10, 13.0f, 20}, {0, 100, 50, 10, 54.0f, 40},
        {0, 100, 50, 1, 51.0f, 51},  {0, 100, 50, 1, 70.2f, 70},  {0, 100, 0, 10, 99.0f, 90},
        {0, 100, 95, 10, 2.0f, 10},  {0, 100, 5, 10, 0.5f, 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SliderPageTarget(c.minimum, c.maximum, c.position, c.step, false, c.v), c.target) << c.v;
}

TEST(SliderMath, VerticalPageClickCountsFromTheTop)
{
    // Position 50 of 0..100 seen from the top is 50 too; a click near the top (v 13) raises the value.
    EXPECT_EQ(SliderPageTarget(0, 100, 50, 10, true, 13.0f), 80);
    EXPECT_EQ(SliderPageTarget(0, 100, 50, 10, true, 87.0f), 20);
    // Position 20 is 80 from the top. A click at 10 from the top stops at 20 from there, which is
    // the value 80.
    EXPECT_EQ(SliderPageTarget(0, 100, 20, 10, true, 10.0f), 80);
}

TEST(SliderMath, DragRoundsHalfUpAndSnaps)
{
    EXPECT_EQ(SliderDragTarget(-100, 100, 1, false, -2.3f), -2);
    EXPECT_EQ(SliderDragTarget(-100, 100, 1, false, -2.7f), -3);
    EXPECT_EQ(SliderDragTarget(-100, 100, 1, false, 2.5f), 3);
    EXPECT_EQ(SliderDragTarget(0, 100, 10, false, 44.0f), 40);
    EXPECT_EQ(SliderDragTarget(0, 100, 10, false, 45.0f), 50);
    // A pointer beyond the end of the range is held at the maximum.
    EXPECT_EQ(SliderDragTarget(0, 100, 10, false, 140.0f), 100);
    // On a vertical slider the value counts from the bottom: 30 from the top is 70.
    EXPECT_EQ(SliderDragTarget(0, 100, 10, true, 30.0f), 70);
}

TEST(SliderMath, PointerValueAndThumbFollowTheTrack)
{
    const SliderLayout layout = Horizontal();
    EXPECT_EQ(layout.halfLength, 4);
    EXPECT_EQ(layout.halfThickness, 6);
    EXPECT_EQ(layout.track.left, 4);
    EXPECT_EQ(layout.track.right, 196);
    EXPECT_FLOAT_EQ(SliderPointerValue(layout, 0, 0, 100, 4), 0.0f);
    EXPECT_FLOAT_EQ(SliderPointerValue(layout, 0, 0, 100, 196), 100.0f);
    // One pixel is worth 100 / 192, about 0.52, so rounding the pointer to a whole pixel costs at
    // most about 0.26.
    EXPECT_NEAR(SliderPointerValue(layout, 0, 0, 100, PointerFor(layout, 0, 100, 87.0f)), 87.0f, 0.5f);
    const RECT thumb = SliderThumbRect(layout, 0, 0, 100, 50);
    EXPECT_EQ((thumb.left + thumb.right) / 2, 100);
    EXPECT_LE(thumb.bottom, layout.channel.bottom - 5);
    const RECT atEnd = SliderThumbRect(layout, 0, 0, 100, 100);
    // At the maximum the centre is at 196, and half a length of 4 brings the edge exactly to the
    // end of the channel.
    EXPECT_EQ(atEnd.right, 200);
    const RECT empty = SliderThumbRect(layout, 0, 5, 5, 5);
    EXPECT_EQ(empty.right, 200); // an empty range keeps the thumb at the end
}

TEST(SliderMath, EditTakesItsWidthAndTheGap)
{
    const SliderLayout right = SliderComputeLayout(RECT{0, 0, 200, 24}, SLS_EDITRIGHT, 6, 13, 30);
    EXPECT_EQ(right.edit.left, 170);
    EXPECT_EQ(right.edit.top, 2);
    // Nine pixels separate the edit from the channel, on whichever side the edit is.
    EXPECT_EQ(right.channel.right, 170 - 9);
    const SliderLayout left = SliderComputeLayout(RECT{0, 0, 200, 24}, SLS_EDITLEFT, 6, 13, 30);
    EXPECT_EQ(left.edit.right, 30);
    EXPECT_EQ(left.channel.left, 39);
    const SliderLayout vertical = SliderComputeLayout(RECT{0, 0, 30, 150}, SLS_VERTICAL | SLS_EDITRIGHT, 6, 13, 0);
    // On a vertical slider the edit lies below the channel and takes 19 pixels of height; its
    // width does not shorten the channel.
    EXPECT_EQ(vertical.edit.top, 150 - 19);
    EXPECT_EQ(vertical.channel.bottom, 150 - 19 - 9);
}

TEST(SliderMath, Ticks)
{
    // Automatic ticks on 0..100: a tick step of 25 gives five ticks.
    SliderTicks t = SliderTickSpacing(0, 100, 10, 25, false, true, 192);
    EXPECT_EQ(t.count, 5);
    // A quarter of the 192 usable pixels. Five ticks enclose four gaps.
    EXPECT_FLOAT_EQ(t.spacing, 48.0f);
    t = SliderTickSpacing(0, 100, 10, 25, true, false, 192); // following the line step
    EXPECT_EQ(t.count, 11);
    t = SliderTickSpacing(0, 3, 1, -1, false, false, 192); // -1 stored on a small range: none
    EXPECT_EQ(t.count, 0);
    t = SliderTickSpacing(0, 1000, 1, 1, false, false, 100); // denser than two pixels
    // A tick for each value would put them 0.1 pixels apart. The spacing is raised to 2 instead,
    // which gives 50 gaps and 51 ticks on 100 pixels.
    EXPECT_EQ(t.count, 51);
    EXPECT_FLOAT_EQ(t.spacing, 2.0f);
}
