// The arithmetic of scan images: bits per pixel of the host's types, byte sizes, the memory budget of
// preview images, extents after rotation, thumbnails, dots per inch from host units, and the resolution
// each destination and document kind scans at. Plain functions, so that they are tested without windows.
#pragma once

// Bits per pixel of a host image type; 0 for a type the wizard does not make.
int BitsPerPixelOfType(int type);

// Host resolutions are dots per kilometre; whole dots per inch are rounded to the nearest.
double HostToDpi(double hostResolution);
int HostToWholeDpi(double hostResolution);
double DpiToHost(double dpi);

// Bytes of an image whose rows are padded to 4 bytes; 0 when a side is 0.
double ImageByteSize(double width, double height, int bitsPerPixel);

// An image above the budget (megabytes, with 31 bits of slack a row) is reduced to about 1,000,000 bytes
// with the same aspect: the new size is written and the resolution scaled with it. Images within the budget
// keep their size. Non-positive sizes, resolutions or bit counts return the resolution, outputs untouched.
double PreviewSizeFor(double width, double height, double resolution, int bitsPerPixel, double& outWidth,
                      double& outHeight, int megabytes);

// Width and height of a w by h image turned by the angle (degrees, anticlockwise).
void RotatedExtentOf(double width, double height, double degrees, int& outWidth, int& outHeight);

// A thumbnail's shorter side is 100 pixels; images with a side of 100 or less are copied as they are (false).
constexpr int THUMBNAIL_SIDE = 100;
bool ThumbnailSizeOf(int width, int height, int& outWidth, int& outHeight);

// Dots per inch of the fixed destination kinds; 0 for the printers, the screen and the archive, which ask
// their device, and for unknown kinds.
int FixedDeviceDpi(int scanProcess);

// What the final scan's resolution depends on.
struct ScanResolutionInputs
{
    int imageType; // m_ImageType
    bool type2;    // the scanner's type is 2
    bool moireOn;  // the moire page's effect is on
    int targetX;   // the delivered image's resolution
    int targetY;
    int deviceDpi; // the destination's resolution
    int scanX;     // the scanner's resolution
    int scanY;
};
void FinalScanResolution(const ScanResolutionInputs& in, int& x, int& y);
