// The arithmetic of the image view's picture: where the visible part of the image is drawn, the maps
// between view pixels and display pixels (the pixels of the view's image) with an image smaller than the
// view centred in it, and the navigator's rectangle on the thumbnail. No windows here.
#pragma once

#include <windows.h>

// The view's zoom state as the picture needs it. Sizes and centres are the view's fields.
struct ImageViewLayout
{
    int imageWidth = 0; // display pixels
    int imageHeight = 0;
    int visibleWidth = 0; // client size in display pixels
    int visibleHeight = 0;
    POINT imageCentre{0, 0}; // display point shown at the view centre
    POINT viewCentre{0, 0};
    int clientWidth = 0;
    int clientHeight = 0;
    double scaleX = 1.0; // display pixels per view pixel
    double scaleY = 1.0;
};

// Destination in view pixels; source in display pixels with rows counted from the image's bottom. An image
// narrower (or shorter) than the visible area is drawn whole and centred on that axis.
struct ImageDrawRects
{
    POINT destOrigin;
    SIZE destSize;
    POINT srcOrigin;
    SIZE srcSize;
};
ImageDrawRects ComputeImageDrawRects(const ImageViewLayout& layout);

// View pixels to display pixels and back, rounding to the nearest pixel. A small image's centring offset
// (half the visible extent it leaves free) is part of the map. Display to view leaves the point unchanged
// while a scale is 0.
POINT ViewToDisplayPoint(const ImageViewLayout& layout, POINT point);
POINT DisplayToViewPoint(const ImageViewLayout& layout, POINT point);

// The visible source rectangle (display pixels, rows from the bottom) on a thumbnail of another size, rows
// from the top: what the navigator frames.
RECT VisibleRectOnThumbnail(POINT srcOrigin, SIZE srcSize, SIZE image, SIZE thumbnail);
// A rectangle on the thumbnail back in display pixels.
RECT ThumbnailRectToImage(const RECT& rect, SIZE image, SIZE thumbnail);

// The rectangle between two corners, each mapped by map(POINT*), normalised; nothing for a null out.
template <typename Map>
void MapRectCorners(int left, int top, int right, int bottom, RECT* out, Map map)
{
    if (!out)
        return;
    POINT first{left, top};
    POINT second{right, bottom};
    map(&first);
    map(&second);
    *out = RECT{first.x < second.x ? first.x : second.x, first.y < second.y ? first.y : second.y,
                first.x < second.x ? second.x : first.x, first.y < second.y ? second.y : first.y};
}
