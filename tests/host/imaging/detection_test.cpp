// A page drawn on the bed at a known angle and place is found again.
#include "fixture.h"

#include <cmath>

namespace
{

// Draws a synthetic page from a formula, so its angle and outline are known exactly, and checks
// that skew and content detection recover them. A function gives the colour of a single pixel; the
// fixture paints the image with it, and the detectors see pixels alone. A nearly empty bed covers
// the opposite case.
constexpr int WIDTH = 300;
constexpr int HEIGHT = 400;
constexpr double PAGE_W = 170;
constexpr double PAGE_H = 230;
constexpr double PI = 3.14159265358979323846;

struct Placement
{
    int angle; // anticlockwise, degrees
    int centreX;
    int centreY; // from the top
};

// A white page with lines of dark text, turned and placed on a dark bed.
Rgb Page(const Placement& p, int x, int y)
{
    const double a = p.angle * PI / 180;
    // Half a pixel is added so that distances are measured from pixel centres.
    const double dx = x + 0.5 - p.centreX;
    const double dy = (p.centreY - 0.5 - y); // upwards
    // Turning the offset back by the page angle gives u across the page and v up it, so the page
    // test becomes a plain box test.
    const double u = dx * std::cos(a) + dy * std::sin(a);
    const double v = -dx * std::sin(a) + dy * std::cos(a);
    if (std::fabs(u) > PAGE_W / 2 || std::fabs(v) > PAGE_H / 2)
        return Rgb{50, 50, 55};
    // Adding 1000 keeps the fmod arguments positive, so the pattern does not mirror at the page
    // centre. Text lines are 5 of 16 units high, letters 6 of 9 wide.
    const bool text = std::fabs(u) < PAGE_W / 2 - 15 && std::fabs(v) < PAGE_H / 2 - 20 && std::fmod(v + 1000, 16) < 5 &&
                      std::fmod(u + 1000, 9) < 6;
    return text ? Rgb{20, 20, 20} : Rgb{240, 240, 235};
}

TEST_F(Imaging, APageAtAKnownAngleAndPlaceIsFoundAgain)
{
    for (const Placement& p : {Placement{0, 150, 200}, Placement{-8, 140, 210}, Placement{-3, 160, 190},
                               Placement{5, 150, 200}, Placement{12, 145, 205}, Placement{20, 150, 200}})
    {
        SCOPED_TRACE(p.angle);
        for (int type : {IMAGE_GREY8, IMAGE_RGB24})
        {
            _rimage* image = Make(type, WIDTH, HEIGHT, 30);
            Paint(image, [&](int x, int y) { return Page(p, x, y); });
            // Starting from 99 proves that the angle is written, even when the answer is 0.
            ScanLibSkewResult skew{99, nullptr, nullptr};
            T.DetectSkewAngle(image, &skew);
            EXPECT_EQ(skew.angle, p.angle);
            EXPECT_EQ(skew.image1, nullptr);

            const double a = p.angle * PI / 180;
            // Half the bounding box of the turned page. At 20 degrees this is 85 * 0.940 + 115 *
            // 0.342, about 119, so the page spans columns 31 to 269.
            const double halfX = PAGE_W / 2 * std::fabs(std::cos(a)) + PAGE_H / 2 * std::fabs(std::sin(a));
            const double halfY = PAGE_W / 2 * std::fabs(std::sin(a)) + PAGE_H / 2 * std::fabs(std::cos(a));
            ScanLibRect rect{0, 0, WIDTH, HEIGHT};
            ASSERT_TRUE(T.FindContentRect(image, &rect));
            EXPECT_NEAR(rect.left, p.centreX - halfX, 3);
            EXPECT_NEAR(rect.right, p.centreX + halfX, 3);
            EXPECT_NEAR(rect.top, p.centreY - halfY, 3);
            EXPECT_NEAR(rect.bottom, p.centreY + halfY, 3);
            FreeAll(image);
        }
    }
}

TEST_F(Imaging, AnEmptyBedHasNoDocument)
{
    _rimage* image = Make(IMAGE_GREY8, 100, 100, 30);
    // A single bright pixel is dust and must not pass for a document.
    Paint(image, [](int x, int y) { return x == 50 && y == 50 ? Rgb{255, 255, 255} : Rgb{50, 50, 50}; });
    ScanLibRect rect{0, 0, 100, 100};
    EXPECT_FALSE(T.FindContentRect(image, &rect));
    ScanLibSkewResult skew{7, nullptr, nullptr};
    T.DetectSkewAngle(image, &skew);
    EXPECT_EQ(skew.angle, 0);
    FreeAll(image);
}

} // namespace
