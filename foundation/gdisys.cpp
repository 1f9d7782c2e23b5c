// The system-object cache.
#include "foundation/gdisys.h"

namespace
{
constexpr int kFirstCached = GDI_SYS_PEN_FACE;
constexpr int kLastCached = GDI_SYS_BRUSH_DITHER;
constexpr int kLastStock = 17;

HGDIOBJ g_objects[kLastCached - kFirstCached + 1];

HGDIOBJ Create(int code)
{
    switch (code)
    {
    case GDI_SYS_PEN_FACE:
        return CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE));
    case GDI_SYS_PEN_TEXT:
        return CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNTEXT));
    case GDI_SYS_PEN_HIGHLIGHT:
        return CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    case GDI_SYS_PEN_SHADOW:
        return CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    case GDI_SYS_PEN_WINDOW:
    case GDI_SYS_PEN_WINDOW_2:
        return CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOW));
    case GDI_SYS_BRUSH_FACE:
        return CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    case GDI_SYS_BRUSH_TEXT:
        return CreateSolidBrush(GetSysColor(COLOR_BTNTEXT));
    case GDI_SYS_BRUSH_HIGHLIGHT:
        return CreateSolidBrush(GetSysColor(COLOR_BTNHIGHLIGHT));
    case GDI_SYS_BRUSH_SHADOW:
        return CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
    case GDI_SYS_BRUSH_DITHER:
        return GdiCreateDitherBrush();
    default:
        return nullptr;
    }
}
} // namespace

HGDIOBJ GdiGetSysObject(int code)
{
    if (code >= 0 && code <= kLastStock)
        return GetStockObject(code);
    if (code < kFirstCached || code > kLastCached)
        return nullptr;
    HGDIOBJ& slot = g_objects[code - kFirstCached];
    if (!slot)
        slot = Create(code);
    return slot;
}

HBRUSH GdiCreateDitherBrush()
{
    // A device-independent pattern keeps its two colours; a monochrome bitmap would take the DC's.
    struct
    {
        BITMAPINFOHEADER header;
        RGBQUAD colours[2];
        BYTE rows[8][4]; // rows are DWORD aligned
    } dib{};
    dib.header.biSize = sizeof dib.header;
    dib.header.biWidth = 8;
    dib.header.biHeight = 8;
    dib.header.biPlanes = 1;
    dib.header.biBitCount = 1;
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    dib.colours[0] = {GetBValue(face), GetGValue(face), GetRValue(face), 0};
    dib.colours[1] = {GetBValue(light), GetGValue(light), GetRValue(light), 0};
    for (int i = 0; i < 8; ++i)
        dib.rows[i][0] = i % 2 ? 0x55 : 0xAA;
    return CreateDIBPatternBrushPt(&dib, DIB_RGB_COLORS);
}

void GdiFreeSysObjects()
{
    for (HGDIOBJ& slot : g_objects)
    {
        if (slot)
            DeleteObject(slot);
        slot = nullptr;
    }
}
