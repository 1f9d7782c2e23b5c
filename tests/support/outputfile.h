// What a wizard run wrote: a picture file read back through the reference host's own file formats, and
// how far its pixels are from what lay on the virtual scanner's bed.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qvxtest
{
struct OutputPicture
{
    bool read = false;
    int type = 0; // the host's image type code (1 RGB, 5 grey, 6 black and white, 10 palette, ...)
    int width = 0;
    int height = 0;
    int xdpi = 0;
    int ydpi = 0;
    std::vector<uint8_t> rgb; // 8-bit red, green, blue of each pixel, top row first
};

OutputPicture ReadOutputPicture(const std::string& path);

// The mean difference (0 to 255) between the picture and the flatbed drawing at the picture's resolution,
// over blocks of block x block pixels so that resampling filters do not count; compared as grey when
// `grey`. Negative when the picture was not read.
double DifferenceFromBed(const OutputPicture& picture, bool grey, int block = 8);
} // namespace qvxtest
