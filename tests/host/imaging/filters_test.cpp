// Each correction changes a known picture in the direction its parameters ask for, reports progress, and
// stops with the destination untouched when the progress procedure says no.
#include "fixture.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{

// Pictures the filters work on, 48 x 48 grey or colour.
Rgb Ramp(int x, int)
{
    // Runs from 40 at the left to 40 + 47 * 3 = 181 at the right, so corrections have room to move
    // it up or down before values clip.
    return Rgb{40 + x * 3, 40 + x * 3, 40 + x * 3};
}
Rgb Edge(int x, int)
{
    return x < 24 ? Rgb{90, 90, 90} : Rgb{160, 160, 160};
}
Rgb Dim(int x, int)
{
    // Uses just 100 to 147 of the 0 to 255 scale, which leaves automatic levels a narrow range to
    // stretch.
    return Rgb{100 + x, 100 + x, 100 + x};
}
Rgb Speck(int x, int y)
{
    return x == 20 && y == 20 ? Rgb{0, 0, 0} : Rgb{200, 200, 200};
}
Rgb Grain(int x, int y)
{
    // Stepping x by one moves the remainder by 7 % 5 = 2, so five neighbours in a row show each
    // remainder once: two dark pixels and three light ones. That gives single-pixel grain without
    // a random source, the same on every run.
    return ((x * 7 + y * 13) % 5) < 2 ? Rgb{100, 100, 100} : Rgb{150, 150, 150};
}
Rgb Screen(int x, int y)
{
    // A one-pixel checkerboard: both values are 70 away from their mean of 130, so the luma
    // deviation starts at 70.
    return (x + y) % 2 ? Rgb{60, 60, 60} : Rgb{200, 200, 200};
}
Rgb Paper(int x, int y)
{
    // The dark block covers x 11 to 19 and y 11 to 29. PaperValue samples (40, 40), well outside
    // it, and so reads the paper's 215 before the filter.
    return x > 10 && x < 20 && y > 10 && y < 30 ? Rgb{30, 30, 30} : Rgb{215, 215, 215};
}

using Measure = double (*)(_rimage*);
double Mean(_rimage* image)
{
    return MeanLuma(image);
}
double Spread(_rimage* image)
{
    return LumaDeviation(image);
}
double Midtone(_rimage* image)
{
    // On Ramp this pixel starts at 40 + 24 * 3 = 112.
    return PixelAt(image, 24, 24).g;
}
double EdgeStep(_rimage* image)
{
    // Columns 23 and 24 lie on either side of the jump in Edge, so the unfiltered step is 160 - 90
    // = 70. A positive direction means a steeper edge, a negative one a blurred edge.
    return PixelAt(image, 24, 24).g - PixelAt(image, 23, 24).g;
}
double SpeckValue(_rimage* image)
{
    return PixelAt(image, 20, 20).g;
}
double PaperValue(_rimage* image)
{
    return PixelAt(image, 40, 40).g;
}

enum Filter
{
    BCI,
    SHARPEN,
    LEVELS,
    AUTO_LEVELS,
    DUST,
    NOISE,
    DESCREEN,
    BACKGROUND,
};

struct FilterCase
{
    const char* name;
    Filter filter;
    // What a, b and c mean depends on the filter: RunFilter hands them to LEVELS as black, white
    // and gamma, to BCI as its three amounts, and to the others as one or two settings. Numbers a
    // filter does not take stay 0 in the table.
    int a;
    int b;
    int c;
    Rgb (*picture)(int, int);
    // Has to suit the picture: EdgeStep, for instance, tells something about Edge because its two
    // pixels straddle that picture's jump.
    Measure measure;
    int direction; // +1: the measure grows, -1: it shrinks, 0: it stays
};

// Both tests that loop over this table pick up a new row by themselves, so its parameters must
// make the filter work long enough to report progress. Descreen mode 2 is paired with Edge and
// expects a steeper step, while the other descreen modes are expected to flatten Screen.
constexpr FilterCase CASES[] = {
    {"brightness up", BCI, 50, 0, 0, Ramp, Mean, +1},
    {"brightness down", BCI, -50, 0, 0, Ramp, Mean, -1},
    {"contrast up", BCI, 0, 50, 0, Ramp, Spread, +1},
    {"contrast down", BCI, 0, -50, 0, Ramp, Spread, -1},
    {"intensity up", BCI, 0, 0, 60, Ramp, Midtone, +1},
    {"nothing asked", BCI, 0, 0, 0, Ramp, Mean, 0},
    {"sharpen", SHARPEN, 100, 0, 0, Edge, EdgeStep, +1},
    {"sharpen nothing", SHARPEN, 0, 0, 0, Edge, EdgeStep, 0},
    {"levels black point", LEVELS, 64, 255, 128, Ramp, Mean, -1},
    {"levels gamma", LEVELS, 0, 255, 256, Ramp, Midtone, +1},
    {"auto levels mode 2", AUTO_LEVELS, 2, 0, 0, Dim, Spread, +1},
    {"auto levels mode 3", AUTO_LEVELS, 3, 0, 0, Dim, Spread, +1},
    {"auto levels mode 4", AUTO_LEVELS, 4, 0, 0, Dim, Spread, +1},
    {"dust", DUST, 2, 50, 0, Speck, SpeckValue, +1},
    {"noise", NOISE, 100, 50, 0, Grain, Spread, -1},
    {"noise intensity 0", NOISE, 0, 50, 0, Grain, Spread, 0},
    {"descreen mode 0", DESCREEN, 0, 6, 0, Screen, Spread, -1},
    {"descreen mode 1", DESCREEN, 1, 6, 0, Screen, Spread, -1},
    {"descreen mode 2", DESCREEN, 2, 6, 0, Edge, EdgeStep, +1},
    {"descreen mode 3", DESCREEN, 3, 6, 0, Screen, Spread, -1},
    {"background", BACKGROUND, 1, 25, 0, Paper, PaperValue, +1},
    {"background stretched", BACKGROUND, 0, 25, 0, Paper, PaperValue, +1},
};

void RunFilter(const FilterCase& c, _rimage* destination, _rimage* source, ScanLibProgress* progress)
{
    // Each level repeats one number in all five places, so no channel is treated differently from
    // another. The call receives their addresses, and they live until RunFilter returns.
    const ScanLibLevel zero{{0, 0, 0, 0, 0}};
    const ScanLibLevel full{{255, 255, 255, 255, 255}};
    const ScanLibLevel black{{c.a, c.a, c.a, c.a, c.a}};
    const ScanLibLevel white{{c.b, c.b, c.b, c.b, c.b}};
    const ScanLibLevel gamma{{c.c, c.c, c.c, c.c, c.c}};
    switch (c.filter)
    {
    case BCI:
        T.ApplyBCI(destination, source, progress, c.a, c.b, c.c);
        break;
    case SHARPEN:
        T.Sharpen(destination, source, progress, 1, c.a, 0);
        break;
    case LEVELS:
        // The case supplies black, white and gamma; 0 and 255 are fixed for the other pair.
        // "levels black point" thus passes 64, 255 and 128, and the ramp's values below 64 are
        // what pull its mean down.
        T.ApplyLevels(destination, source, progress, &black, &white, &zero, &full, &gamma, 0, 1, 5, 5);
        break;
    case AUTO_LEVELS:
        T.AutoLevels(destination, source, progress, c.a);
        break;
    case DUST:
        T.RemoveDust(destination, source, progress, c.a, c.b);
        break;
    case NOISE:
        T.RemoveNoise(destination, source, progress, c.a, c.b);
        break;
    case DESCREEN:
        T.DescreenFilter(destination, source, progress, c.a, c.b);
        break;
    case BACKGROUND:
        T.RemoveBackground(destination, source, progress, c.a, c.b);
        break;
    }
}

// Reached by CountProgress through the untyped data pointer, so it must outlive the filter call
// that reports to it.
struct Counter
{
    int calls = 0;
    int lastDone = 0;
    int lastTotal = 0;
    // A negative value lets the filter run to its end; a positive one is the number of the call
    // that gets the answer no.
    int stopAt = -1;
};

BOOL CountProgress(int done, int total, void* data)
{
    Counter* counter = static_cast<Counter*>(data);
    ++counter->calls;
    counter->lastDone = done;
    counter->lastTotal = total;
    // The call has been counted by now, so stopAt = 1 refuses the first report (1 < 1 is false),
    // and stopAt = 3 would allow two and refuse the third.
    return counter->stopAt < 0 || counter->calls < counter->stopAt;
}

TEST_F(Imaging, EachFilterMovesItsPictureTheRightWay)
{
    // Every case runs in grey and in colour; the measures go through the fixture's conversions, so
    // the same expectations serve both types.
    for (const FilterCase& c : CASES)
        for (int type : {IMAGE_GREY8, IMAGE_RGB24})
        {
            SCOPED_TRACE(testing::Message() << c.name << ", type " << type);
            _rimage* source = Make(type, 48, 48);
            Paint(source, c.picture);
            _rimage* destination = Make(type, 48, 48);
            Counter counter;
            ScanLibProgress progress{CountProgress, &counter, 48};
            RunFilter(c, destination, source, &progress);
            const double before = c.measure(source);
            const double after = c.measure(destination);
            // The measure has to move by more than one whole step, so a rounding difference cannot
            // pass for an effect. Where nothing should change, half a step is tolerated.
            if (c.direction > 0)
                EXPECT_GT(after, before + 1);
            else if (c.direction < 0)
                EXPECT_LT(after, before - 1);
            else
                EXPECT_NEAR(after, before, 0.5);
            // Needed beside the next check: lastDone and lastTotal both start at 0 and would
            // compare equal if the filter had never reported.
            EXPECT_GT(counter.calls, 0);
            EXPECT_EQ(counter.lastDone, counter.lastTotal) << "progress reaches its end";
            FreeAll(source);
            FreeAll(destination);
        }
}

TEST_F(Imaging, AFalseProgressAnswerStopsTheFilterWithTheDestinationUntouched)
{
    for (const FilterCase& c : CASES)
    {
        SCOPED_TRACE(c.name);
        _rimage* source = Make(IMAGE_GREY8, 48, 48);
        Paint(source, c.picture);
        _rimage* destination = Make(IMAGE_GREY8, 48, 48);
        Counter counter;
        counter.stopAt = 1;
        ScanLibProgress progress{CountProgress, &counter, 48};
        RunFilter(c, destination, source, &progress);
        // One call exactly: after the refusal the filter must not ask again.
        EXPECT_EQ(counter.calls, 1);
        // Make clears the destination and lumas are never negative, so a mean of exactly 0 means
        // that every pixel still reads 0.
        EXPECT_EQ(MeanLuma(destination), 0) << "nothing written";
        FreeAll(source);
        FreeAll(destination);
    }
}

TEST_F(Imaging, DescreenAndRedEyeWorkInPlace)
{
    _rimage* image = Make(IMAGE_RGB24, 48, 48);
    Paint(image, Screen);
    // Taken before the call, because the filter overwrites the very image it reads. The
    // checkerboard starts at about 70, so the result must fall below about 60.
    const double before = LumaDeviation(image);
    T.DescreenFilter(image, image, nullptr, 0, 6);
    EXPECT_LT(LumaDeviation(image), before - 10);

    Paint(image, [](int, int) { return Rgb{220, 40, 40}; });
    // The corners span 10 to 20 both ways: (15, 15) lies in the middle of the area and (30, 30)
    // clear of it, so one sample shows the correction and the other that it stays within bounds.
    const ScanLibPoint square[4] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    const ScanLibPointList area{4, square};
    T.RemoveRedEye(image, image, nullptr, &area, MakeRgbColor(0, 0, 0));
    const Rgb inside = PixelAt(image, 15, 15);
    const Rgb outside = PixelAt(image, 30, 30);
    EXPECT_LT(inside.r, 80) << "the pupil is no longer red";
    EXPECT_LE(inside.r, inside.g + 5);
    EXPECT_EQ(outside.r, 220);
    FreeAll(image);
}

TEST_F(Imaging, FiltersRefuseImagesOfDifferentSizes)
{
    _rimage* a = Make(IMAGE_GREY8, 10, 10);
    _rimage* b = Make(IMAGE_GREY8, 11, 10);
    // The widths, 10 and 11, differ by a single pixel. This call and the next, which has no source
    // at all, each add one fault, and TearDown expects exactly those two.
    T.ApplyBCI(a, b, nullptr, 10, 0, 0);
    T.RemoveDust(a, nullptr, nullptr, 1, 1);
    expectedFaults = 2;
    FreeAll(a);
    FreeAll(b);
}

} // namespace
