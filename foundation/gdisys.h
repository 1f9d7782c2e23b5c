// Pens and brushes of the system colours, made on first request and kept until the module is unloaded,
// and the dither brush of pushed buttons.
#pragma once

#include <windows.h>

// Codes of GdiGetSysObject beyond the stock objects 0 to 17.
enum GdiSysObjectCode : int
{
    GDI_SYS_NONE = 18,
    GDI_SYS_PEN_FACE = 19,
    GDI_SYS_PEN_TEXT = 20,
    GDI_SYS_PEN_HIGHLIGHT = 21,
    GDI_SYS_PEN_SHADOW = 22,
    GDI_SYS_PEN_WINDOW = 23,
    GDI_SYS_PEN_WINDOW_2 = 24, // a second pen of the window colour
    GDI_SYS_BRUSH_FACE = 25,
    GDI_SYS_BRUSH_TEXT = 26,
    GDI_SYS_BRUSH_HIGHLIGHT = 27,
    GDI_SYS_BRUSH_SHADOW = 28,
    GDI_SYS_BRUSH_DITHER = 29,
};

// The object of a code; null for 18 and codes above 29. The caller must not delete it.
HGDIOBJ GdiGetSysObject(int code);
// An 8 x 8 checkerboard of button face and button highlight; the caller owns it.
HBRUSH GdiCreateDitherBrush();
void GdiFreeSysObjects();
