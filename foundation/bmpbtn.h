// The drawing engine of the utility buttons: 3D faces and frames in the normal, pushed, down, disabled,
// flat and hot states, arrow glyphs, text buttons, and bitmaps whose standard greys (black, 0x808080,
// 0xC0C0C0, white) follow the current system colours. A context caches the bitmaps of one resource
// library and reloads them when the system colours change.
#pragma once

#include <windows.h>

enum BmpBtnFlag : int
{
    BMPBTN_PUSHED = 0x0001,   // hatched face; with disabled it counts as down
    BMPBTN_DOWN = 0x0002,     // sunken, content one pixel right and down
    BMPBTN_DISABLED = 0x0004, // embossed glyphs
    BMPBTN_FRAMELESS = 0x0010,
    BMPBTN_FLAT = 0x0020,
    BMPBTN_HOT = 0x0040, // with flat: the full 3D frame
    BMPBTN_ARROW_RIGHT = 0x0100,
    BMPBTN_ARROW_DOWN = 0x0200,
    BMPBTN_ARROW_LEFT = 0x0400,
    BMPBTN_ARROW_UP = 0x0800,
    BMPBTN_ARROW_MASK = 0x0F00,
    BMPBTN_ARROW_BAR = 0x4000, // a bar beyond the arrow's tip
    BMPBTN_GLYPH_INSET = 0x80000,
};

// One replacement of a bitmap's colour-table entry by a system colour.
struct BmpBtnColourMap
{
    COLORREF from;
    int sysColour;
};

// Null when the shared drawing objects cannot be made; a null instance is a fault.
HANDLE BmpBtnCreateContext(HINSTANCE instance);
int BmpBtnDestroyContext(HANDLE context);

// Frame and inner rectangle only; BmpBtnDrawFace fills the face first.
void BmpBtnDrawFrame(HDC dc, const RECT* rect, int flags, RECT* inner);
void BmpBtnDrawFace(HDC dc, const RECT* rect, RECT* inner, int flags);
void BmpBtnDrawArrow(HDC dc, const RECT* rect, int flags);
void BmpBtnDrawButton(HDC dc, const RECT* rect, int flags);
void BmpBtnDrawTextButton(HDC dc, const RECT* rect, int flags, const char* text);
// The context's bitmap, centred in the rectangle (double size when it fits twice) and clipped to it.
// Width and height 0 take the bitmap's own.
void BmpBtnDrawBitmapEx(HANDLE context, HDC dc, const RECT* rect, int bitmapId, int sourceX, int sourceY, int width,
                        int height, int flags);
// A device bitmap of the resource with its colour table mapped; null when it cannot be read.
HBITMAP BmpBtnLoadBitmap(HINSTANCE instance, int bitmapId, const BmpBtnColourMap* map, int mapCount);
