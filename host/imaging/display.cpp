// Drawing host images on a device context, the display contexts, and the host application object with
// its command object and messages.
#include <algorithm>
#include <new>

#include "formats.h"
#include "slots.h"

namespace hostimaging
{
namespace
{

constexpr int PALETTE_RECORD_NAME_BYTES = MAX_PATH;

// Laid out like BITMAPINFO but with room for the full 256 colours, so that DrawImage can build it
// on the stack and cast it for StretchDIBits. The header must stay first, with the colours
// directly after it.
struct DibInfo
{
    BITMAPINFOHEADER header;
    RGBQUAD colors[256];
};

// Depth is bits per pixel times planes, because a device may split its colour over several planes.
// Without a screen context 24 is assumed, which counts as a display that needs no palette.
int ScreenBitsPerPixel()
{
    HDC screen = GetDC(nullptr);
    const int bits = screen ? GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES) : 24;
    if (screen)
        ReleaseDC(nullptr, screen);
    return bits;
}

void FillColors(const _rimage& image, DibInfo& info)
{
    // Images deeper than 8 bits carry no colour table, so biClrUsed stays at the zero the caller
    // set.
    const int bits = BitsPerPixel(image);
    if (bits > 8)
        return;
    const int count = 1 << bits;
    for (int i = 0; i < count; ++i)
    {
        BYTE r = 0;
        BYTE g = 0;
        BYTE b = 0;
        if (image.type == IMAGE_GREY8 || image.type == IMAGE_BW1)
        {
            // The ramp spans black to white whatever the count: with 2 colours the entries are 0
            // and 255, with 256 each entry equals its index.
            r = g = b = static_cast<BYTE>(i * 255 / (count - 1));
        }
        else if (image.palette && i < image.palette->entryCount)
        {
            r = image.palette->entries[i].red;
            g = image.palette->entries[i].green;
            b = image.palette->entries[i].blue;
        }
        // RGBQUAD stores blue first. Entries beyond the image's palette come out black.
        info.colors[i] = RGBQUAD{b, g, r, 0};
    }
    info.header.biClrUsed = count;
}

// The bytes start out as zero. If only the data cannot be allocated, the block is still returned,
// with null data and size 0, so a non-null result alone does not prove there is room.
ScanLibMemBlock* NewBlock(int size)
{
    ScanLibMemBlock* block = new (std::nothrow) ScanLibMemBlock{};
    if (!block)
        return nullptr;
    block->data = new (std::nothrow) BYTE[size]();
    block->size = block->data ? size : 0;
    return block;
}

void DeleteBlock(ScanLibMemBlock* block)
{
    if (!block)
        return;
    // The data was allocated as a BYTE array and has to be deleted as one, hence the cast.
    delete[] static_cast<BYTE*>(block->data);
    delete block;
}

} // namespace

namespace slots
{

ScanLibDisplay* __cdecl CreateDisplayContext()
{
    ScanLibDisplay* display = new (std::nothrow) ScanLibDisplay{};
    if (!display)
        return nullptr;
    // The depth is read once, here; SyncDisplayDC later uses it to decide whether a palette is
    // needed.
    display->bitsPerPixel = ScreenBitsPerPixel();
    Register(Kind::Display, display);
    return display;
}

void __cdecl FreeDisplayContext(ScanLibDisplay* display)
{
    if (Unregister(Kind::Display, display, "FreeDisplayContext"))
        delete display;
}

void __cdecl SetDisplayMode(ScanLibDisplay* display, int mode)
{
    if (IsAlive(Kind::Display, display))
        display->mode = mode;
    else
        Fault("SetDisplayMode: %p is not a live display context", static_cast<void*>(display));
}

void __cdecl SetDeviceRect(ScanLibRect* rect, int left, int top, int right, int bottom)
{
    if (rect)
        *rect = ScanLibRect{left, top, right, bottom};
}

void __cdecl SetImageRect(ScanLibRect* rect, int left, int top, int right, int bottom)
{
    if (rect)
        *rect = ScanLibRect{left, top, right, bottom};
}

// Draws part of an image, stretched to the destination rectangle. Images with 16 bits per channel
// go through a temporary copy with 8, because the uncompressed bitmap format GDI draws has no such
// layouts.
void __cdecl DrawImage(ScanLibDisplay* display, HDC dc, _rimage* image, const ScanLibRect* destination,
                       const ScanLibRect* source)
{
    if (!IsAlive(Kind::Display, display))
    {
        Fault("DrawImage: %p is not a live display context", static_cast<void*>(display));
        return;
    }
    if (!CheckImage(image, "DrawImage") || !dc || !destination || !source)
        return;
    // The source counts rows from the bottom and includes its last row and column; the destination is in
    // device units, right and bottom excluded.
    const int sx = source->left;
    // Top and bottom may come in either order. With top 99 and bottom 0 the area starts at row 0
    // and is 100 rows high; the added 1 counts the included last row.
    const int sy = std::min(source->top, source->bottom);
    const int sw = source->right - source->left + 1;
    const int sh = std::abs(source->top - source->bottom) + 1;
    if (!CheckArea(*image, sx, sy, sw, sh, "DrawImage"))
        return;
    _rimage* converted = nullptr;
    if (image->type == IMAGE_RGB48)
        converted = CopyAsType(*image, IMAGE_RGB24);
    else if (image->type == IMAGE_GREY16)
        converted = CopyAsType(*image, IMAGE_GREY8);
    const _rimage& shown = converted ? *converted : *image;
    DibInfo info{};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = shown.width;
    info.header.biHeight = shown.height;
    info.header.biPlanes = 1;
    info.header.biBitCount = static_cast<WORD>(BitsPerPixel(shown));
    info.header.biCompression = BI_RGB;
    info.header.biSizeImage = shown.dataSize;
    FillColors(shown, info);
    // The context belongs to the caller, so its stretch mode is kept and put back after drawing.
    // Windows requires the brush origin to be set again after choosing HALFTONE, or brushes may be
    // misaligned.
    const int mode = SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchDIBits(dc, destination->left, destination->top, destination->right - destination->left,
                  destination->bottom - destination->top, sx, sy, sw, sh, shown.bits,
                  reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, SRCCOPY);
    SetStretchBltMode(dc, mode);
    // Only the temporary copy is deleted; the caller's image is left alone.
    if (converted)
        DeleteImage(converted);
}

void __cdecl PrepareDisplay(ScanLibHostApp* app, int mode)
{
    if (app && app->display)
        app->display->mode = mode;
}

// The handle is merely remembered: FreeHostApp does not release it, so it remains the caller's to
// manage.
void __cdecl AttachDisplayDC(ScanLibHostApp* app, HDC dc)
{
    if (app && app->display)
        app->display->dc = dc;
}

void __cdecl SyncDisplayDC(ScanLibHostApp* app, HDC dc)
{
    // The palette the frame realises goes into every device context the wizard draws on.
    if (app && app->hostPalette && dc && app->display && app->display->bitsPerPixel <= 8)
    {
        // TRUE selects it as a background palette, so that drawing here does not take system
        // colours away from the foreground window. Above 8 bits per pixel colours are shown
        // directly and the step is skipped.
        SelectPalette(dc, app->hostPalette, TRUE);
        RealizePalette(dc);
    }
}

// The application object keeps ownership and deletes the palette in FreeHostApp, so callers must
// not delete the handle.
HPALETTE __cdecl GetHostPalette(ScanLibHostApp* app)
{
    return app ? app->hostPalette : nullptr;
}

BOOL __cdecl IsHostBusy(ScanLibHostApp* app)
{
    return app && app->busy ? TRUE : FALSE;
}

void __cdecl SetOutputColorMode(ScanLibHostApp* app, int mode)
{
    if (app)
        app->outputColorMode = mode;
}

void __cdecl HostMessageNotify() {}

void __cdecl SetHostObjectState(ScanLibCommandObject* commands, int state)
{
    if (commands)
        commands->state = state;
}

void __cdecl SetHostCommandState(ScanLibCommandObject* commands, int command, int state)
{
    if (!commands)
        return;
    // Only the latest command is kept; a second call overwrites the first.
    commands->lastCommand = command;
    commands->lastCommandState = state;
}

UINT __cdecl GetHostMessageA()
{
    // Windows returns the same number for the same string in every process of the session, so the
    // text is the contract between sender and receiver. The static registers it once, on first
    // use.
    static const UINT message = RegisterWindowMessageA("HalvoHostCommandsChanged");
    return message;
}

UINT __cdecl GetHostMessageB()
{
    static const UINT message = RegisterWindowMessageA("HalvoHostBringToTop");
    return message;
}

} // namespace slots

} // namespace hostimaging

// Builds the application object with its parts and returns null if one of the required ones is
// missing. The object starts zeroed, which lets FreeHostApp clean up a half-built one.
ScanLibHostApp* CreateHostApp()
{
    using namespace hostimaging;
    ScanLibHostApp* app = new (std::nothrow) ScanLibHostApp{};
    if (!app)
        return nullptr;
    app->commandObject = new (std::nothrow) ScanLibCommandObject{};
    app->display = slots::CreateDisplayContext();
    app->paletteRecord.colors = NewBlock(SCANLIB_MAX_PALETTE * static_cast<int>(sizeof(ScanLibColor)));
    app->paletteRecord.name = NewBlock(PALETTE_RECORD_NAME_BYTES);
    HDC screen = GetDC(nullptr);
    if (screen)
    {
        app->hostPalette = CreateHalftonePalette(screen);
        ReleaseDC(nullptr, screen);
    }
    // The palette is not among the required parts: without it GetHostPalette returns null and
    // SyncDisplayDC does nothing.
    if (!app->commandObject || !app->display || !app->paletteRecord.colors || !app->paletteRecord.name)
    {
        FreeHostApp(app);
        return nullptr;
    }
    return app;
}

void FreeHostApp(ScanLibHostApp* app)
{
    using namespace hostimaging;
    if (!app)
        return;
    delete app->commandObject;
    // The display goes through FreeDisplayContext rather than a plain delete, so that its
    // registration ends with it.
    if (app->display)
        slots::FreeDisplayContext(app->display);
    DeleteBlock(app->paletteRecord.colors);
    DeleteBlock(app->paletteRecord.name);
    if (app->hostPalette)
        DeleteObject(app->hostPalette);
    delete app;
}
