// The preview frame's page layout, apart from windows: the page rectangle that shows the preview area with
// its aspect ratio in the view's client area, the view pixels per inch the rulers scale by, and the part
// of the preview image (its extent) that the preview area takes up.
//
// The preview image covers the area that was the preview area when it was scanned; the preview area may
// shrink to a paper size afterwards (a feeder batch). The extent is the preview area's share of that
// covered area, so that the page, the rulers, the crop rectangle in inches and the frame that is finally
// scanned all agree.
#pragma once

#include <windows.h>

// A length that can be divided by: positive and finite. Sizes from a scanner profile may be neither.
bool IsUsableLength(double length);

// The page rectangle at the client's top-left corner: as wide as the client when the area is wider than
// high (as high when not), narrowed or lowered instead when that overruns the client. False, with nothing
// written, when the client or the area is empty or unusable, or the page would be empty.
bool FitPageToClient(SIZE client, double areaWidth, double areaHeight, RECT& page, double& pixelsPerInch);

// The extent of the preview image on the page: the image's size times the preview area over the area the
// image covers, truncated. False, with nothing written, when a size is unusable or the extent is empty.
bool ImageExtentOfArea(SIZE image, double areaWidth, double areaHeight, double coveredWidth, double coveredHeight,
                       SIZE& extent);
