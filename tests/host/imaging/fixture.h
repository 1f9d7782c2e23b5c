// Shared by the image library's tests: a filled table, pictures to work on, and a check that every test
// leaves no image, palette or context behind and no fault unless it provoked one.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "imaging/hostimaging.h"

extern ScanLibTable T;

// All image types the library makes.
constexpr int ALL_TYPES[] = {IMAGE_RGB24,     IMAGE_RGB32,    IMAGE_GREY8,   IMAGE_BW1,   IMAGE_PALETTE256,
                             IMAGE_PALETTE16, IMAGE_PALETTED, IMAGE_COLOR24, IMAGE_RGB48, IMAGE_GREY16};

struct Rgb
{
    int r;
    int g;
    int b;
};

int DpkmOf(int dpi);
// A new image (type 10 gets an 8-bit uniform palette of its own, freed by FreeAll).
_rimage* Make(int type, int width, int height, int dpi = 300);
// Paints every pixel (x from the left, y from the top) through the table's row calls.
void Paint(_rimage* image, const std::function<Rgb(int x, int y)>& color);
Rgb PixelAt(_rimage* image, int x, int y); // y from the top
double MeanLuma(_rimage* image);
double LumaDeviation(_rimage* image);
// Frees the image and, for type 10, a palette the image does not own itself.
void FreeAll(_rimage* image);

class Imaging : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // A test that provokes faults says how many.
    int expectedFaults = 0;

private:
    HostImagingCounters before{};
};
