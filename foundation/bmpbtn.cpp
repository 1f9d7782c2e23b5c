// Button faces, frames and arrows, and the per-context cache of colour-mapped bitmaps.
#include "foundation/bmpbtn.h"

#include "foundation/ctlclass.h"
#include "foundation/gdisys.h"
#include "foundation/listman.h"
#include "foundation/rdlutils.h"

#include <cstring>
#include <iterator>
#include <vector>

namespace
{
constexpr UINT kContextKey = 0;
constexpr int kColourCount = 6;
constexpr int kMappedEntries = 16;
constexpr int kSysColours[kColourCount] = {COLOR_BTNTEXT,      COLOR_BTNSHADOW, COLOR_BTNFACE,
                                           COLOR_BTNHIGHLIGHT, COLOR_HIGHLIGHT, COLOR_WINDOW};
constexpr BmpBtnColourMap kStandardGreys[] = {
    {RGB(0, 0, 0), COLOR_BTNTEXT},
    {RGB(128, 128, 128), COLOR_BTNSHADOW},
    {RGB(192, 192, 192), COLOR_BTNFACE},
    {RGB(255, 255, 255), COLOR_BTNHIGHLIGHT},
};

// The key-0 record of a context: where its bitmaps come from and the colours they were mapped with.
struct ContextRecord
{
    HINSTANCE instance;
    COLORREF colours[kColourCount];
    DWORD colourMode;
};
static_assert(sizeof(void*) != 4 || sizeof(ContextRecord) == 32);

// Shared by all contexts.
struct SharedObjects
{
    HDC memory = nullptr;
    HBRUSH dither = nullptr;
    int users = 0;
};
SharedObjects g_shared;

MemHandle* ListOf(HANDLE context)
{
    return static_cast<MemHandle*>(context);
}

bool ReadRecord(MemHandle* list, ContextRecord* record)
{
    return list && ListGet(list, kContextKey, record, sizeof *record) == sizeof *record;
}

HBRUSH DitherBrush()
{
    if (!g_shared.dither)
        g_shared.dither = GdiCreateDitherBrush();
    return g_shared.dither;
}

void FreeShared()
{
    if (g_shared.memory)
        DeleteDC(g_shared.memory);
    if (g_shared.dither)
        DeleteObject(g_shared.dither);
    g_shared = {};
}

void FillSolid(HDC dc, int x, int y, int width, int height, COLORREF colour)
{
    COLORREF old = SetBkColor(dc, colour);
    RECT rect{x, y, x + width, y + height};
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    SetBkColor(dc, old);
}

// A one-pixel edge: top and left in one colour, bottom and right in the other.
void Edge(HDC dc, const RECT& r, COLORREF topLeft, COLORREF bottomRight)
{
    int width = r.right - r.left;
    int height = r.bottom - r.top;
    FillSolid(dc, r.left, r.top, width - 1, 1, topLeft);
    FillSolid(dc, r.left, r.top, 1, height - 1, topLeft);
    FillSolid(dc, r.left, r.bottom - 1, width, 1, bottomRight);
    FillSolid(dc, r.right - 1, r.top, 1, height, bottomRight);
}

int DeleteCachedBitmap(void* data, UINT key, int size, LPARAM user)
{
    if (key != kContextKey && size == sizeof(HBITMAP))
    {
        DeleteObject(*static_cast<HBITMAP*>(data));
        reinterpret_cast<std::vector<UINT>*>(user)->push_back(key);
    }
    return 1;
}

void DropCachedBitmaps(MemHandle* list)
{
    std::vector<UINT> keys;
    ListEnum(list, DeleteCachedBitmap, reinterpret_cast<LPARAM>(&keys));
    for (UINT key : keys)
        ListSet(list, key, nullptr, 0);
}

// When the system colours changed since the bitmaps were mapped, they are dropped and mapped again.
void RefreshColours(MemHandle* list, ContextRecord& record)
{
    bool changed = false;
    for (int i = 0; i < kColourCount; ++i)
    {
        COLORREF now = GetSysColor(kSysColours[i]);
        changed = changed || record.colours[i] != now;
        record.colours[i] = now;
    }
    if (!changed)
        return;
    ListSet(list, kContextKey, &record, sizeof record);
    if (g_shared.dither)
        DeleteObject(g_shared.dither);
    g_shared.dither = GdiCreateDitherBrush();
    DropCachedBitmaps(list);
}

HBITMAP CachedBitmap(MemHandle* list, int bitmapId)
{
    ContextRecord record;
    if (!ReadRecord(list, &record))
        return nullptr;
    RefreshColours(list, record);
    HBITMAP bitmap = nullptr;
    if (ListGet(list, static_cast<UINT>(bitmapId), &bitmap, sizeof bitmap) == sizeof bitmap)
        return bitmap;
    bitmap = BmpBtnLoadBitmap(record.instance, bitmapId, kStandardGreys, static_cast<int>(std::size(kStandardGreys)));
    if (bitmap && ListSet(list, static_cast<UINT>(bitmapId), &bitmap, sizeof bitmap) != 0)
    {
        DeleteObject(bitmap);
        bitmap = nullptr;
    }
    return bitmap;
}

// The arrow as rows from its back (widest) to its tip, with an optional bar after a gap.
void ArrowRows(HDC dc, const RECT& r, int direction, bool bar, int dx, int dy, COLORREF colour)
{
    bool vertical = direction == BMPBTN_ARROW_UP || direction == BMPBTN_ARROW_DOWN;
    int width = r.right - r.left;
    int height = r.bottom - r.top;
    int cross = vertical ? width : height;
    int along = vertical ? height : width;
    double share = width == 3 || height == 3 ? 0.7 : 0.55;
    int base = static_cast<int>(cross * share);
    int cap = GetSystemMetrics(SM_CYCAPTION) / 2;
    if (base > cap)
        base = cap;
    if (base % 2 == 0)
        --base; // an odd base ends in a one-pixel tip
    if (base < 1)
        base = 1;
    int depth = (base + 1) / 2;
    int length = depth + (bar ? 2 : 0);
    int start = (along - length) / 2;
    int centre = (cross - base) / 2;
    bool reversed = direction == BMPBTN_ARROW_UP || direction == BMPBTN_ARROW_LEFT;
    auto row = [&](int t, int offset, int size) {
        int a = reversed ? along - 1 - (start + t) : start + t;
        int c = centre + offset;
        if (vertical)
            FillSolid(dc, r.left + c + dx, r.top + a + dy, size, 1, colour);
        else
            FillSolid(dc, r.left + a + dx, r.top + c + dy, 1, size, colour);
    };
    for (int k = 0; k < depth; ++k)
        row(k, k, base - 2 * k);
    if (bar)
        row(depth + 1, 0, base);
}
} // namespace

HANDLE BmpBtnCreateContext(HINSTANCE instance)
{
    if (!QVX_CHECK(instance != nullptr))
        return nullptr;
    if (g_shared.users == 0)
    {
        g_shared.memory = CreateCompatibleDC(nullptr);
        if (!g_shared.memory || !DitherBrush())
        {
            FreeShared();
            return nullptr;
        }
    }
    MemHandle* list = ListCreate(0);
    ContextRecord record{instance, {}, 0};
    for (int i = 0; i < kColourCount; ++i)
        record.colours[i] = GetSysColor(kSysColours[i]);
    if (!list || ListSet(list, kContextKey, &record, sizeof record) != 0)
    {
        ListDestroy(list);
        if (g_shared.users == 0)
            FreeShared();
        return nullptr;
    }
    ++g_shared.users;
    return list;
}

int BmpBtnDestroyContext(HANDLE context)
{
    MemHandle* list = ListOf(context);
    ContextRecord record;
    if (!QVX_CHECK(ReadRecord(list, &record)))
        return 0;
    DropCachedBitmaps(list);
    ListDestroy(list);
    if (--g_shared.users == 0)
        FreeShared();
    return 1;
}

void BmpBtnDrawFrame(HDC dc, const RECT* rect, int flags, RECT* inner)
{
    if (!QVX_CHECK(rect != nullptr))
        return;
    bool disabled = flags & BMPBTN_DISABLED;
    bool pushed = flags & BMPBTN_PUSHED;
    bool down = (flags & BMPBTN_DOWN) || (pushed && disabled);
    bool sunken = down || pushed;
    bool flat = flags & BMPBTN_FLAT;
    bool hot = flags & BMPBTN_HOT;
    COLORREF black = RGB(0, 0, 0);
    COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    RECT r = *rect;
    int inset = 1;
    if ((!flat && !(flags & BMPBTN_FRAMELESS)) || (flat && hot))
    {
        bool raised = !sunken || disabled;
        Edge(dc, r, raised ? light : black, raised ? black : light);
        InflateRect(&r, -1, -1);
        Edge(dc, r, raised ? face : shadow, raised ? shadow : face);
        inset = 2;
    }
    else if (flat || pushed || (hot && !disabled))
    {
        Edge(dc, r, sunken ? shadow : light, sunken ? light : shadow);
    }
    if (!inner)
        return;
    *inner = *rect;
    InflateRect(inner, -inset, -inset);
    if (down)
        OffsetRect(inner, 1, 1);
    if (flat && !hot)
        InflateRect(inner, -1, -1);
}

void BmpBtnDrawFace(HDC dc, const RECT* rect, RECT* inner, int flags)
{
    if (!QVX_CHECK(rect != nullptr))
        return;
    bool hatched = (flags & BMPBTN_PUSHED) && !(flags & BMPBTN_DISABLED);
    HBRUSH brush = hatched ? DitherBrush() : nullptr;
    if (brush)
    {
        // The checkerboard stays in step with the button's corner, wherever the button lies.
        POINT old;
        SetBrushOrgEx(dc, rect->left, rect->top, &old);
        FillRect(dc, rect, brush);
        SetBrushOrgEx(dc, old.x, old.y, nullptr);
    }
    else
    {
        FillSolid(dc, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top,
                  GetSysColor(COLOR_BTNFACE));
    }
    BmpBtnDrawFrame(dc, rect, flags, inner);
}

void BmpBtnDrawArrow(HDC dc, const RECT* rect, int flags)
{
    int direction = flags & BMPBTN_ARROW_MASK;
    bool known = direction == BMPBTN_ARROW_RIGHT || direction == BMPBTN_ARROW_DOWN || direction == BMPBTN_ARROW_LEFT ||
                 direction == BMPBTN_ARROW_UP;
    if (!QVX_CHECK(known) || !rect)
        return;
    RECT r = *rect;
    if (flags & BMPBTN_GLYPH_INSET)
        InflateRect(&r, -1, -1);
    bool bar = flags & BMPBTN_ARROW_BAR;
    if (flags & BMPBTN_DISABLED)
    {
        ArrowRows(dc, r, direction, bar, 1, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
        ArrowRows(dc, r, direction, bar, 0, 0, GetSysColor(COLOR_BTNSHADOW));
    }
    else
    {
        ArrowRows(dc, r, direction, bar, 0, 0, GetSysColor(COLOR_BTNTEXT));
    }
}

void BmpBtnDrawButton(HDC dc, const RECT* rect, int flags)
{
    RECT inner;
    BmpBtnDrawFace(dc, rect, &inner, flags);
    if (rect && (flags & BMPBTN_ARROW_MASK))
        BmpBtnDrawArrow(dc, &inner, flags);
}

void BmpBtnDrawTextButton(HDC dc, const RECT* rect, int flags, const char* text)
{
    RECT inner;
    BmpBtnDrawFace(dc, rect, &inner, flags);
    if (!rect)
        return;
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    HGDIOBJ oldFont = SelectObject(dc, CtlGetDialogFont());
    COLORREF oldBack = SetBkColor(dc, face);
    COLORREF oldText =
        SetTextColor(dc, flags & BMPBTN_DISABLED ? CtlGetGrayTextColor(face) : GetSysColor(COLOR_BTNTEXT));
    int oldMode = SetBkMode(dc, TRANSPARENT);
    RECT textRect{inner.left + 4, inner.top, inner.right - 12, inner.bottom};
    DrawTextA(dc, text ? text : "", -1, &textRect, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    SetBkMode(dc, oldMode);
    SetTextColor(dc, oldText);
    SetBkColor(dc, oldBack);
    SelectObject(dc, oldFont);
    if (flags & BMPBTN_ARROW_MASK)
    {
        int top = (inner.top + inner.bottom - 8) / 2;
        RECT box{inner.right - 12, top, inner.right - 4, top + 8};
        BmpBtnDrawArrow(dc, &box, flags);
    }
}

void BmpBtnDrawBitmapEx(HANDLE context, HDC dc, const RECT* rect, int bitmapId, int sourceX, int sourceY, int width,
                        int height, int)
{
    if (!rect || !g_shared.memory)
        return;
    HBITMAP bitmap = CachedBitmap(ListOf(context), bitmapId);
    if (!QVX_CHECK(bitmap != nullptr))
        return;
    BITMAP info{};
    GetObjectA(bitmap, sizeof info, &info);
    if (width == 0)
        width = info.bmWidth;
    if (height == 0)
        height = info.bmHeight;
    int rectWidth = rect->right - rect->left;
    int rectHeight = rect->bottom - rect->top;
    int scale = rectWidth >= 2 * width && rectHeight >= 2 * height ? 2 : 1;
    int x = rect->left + (rectWidth - width * scale) / 2;
    int y = rect->top + (rectHeight - height * scale) / 2;
    int saved = SaveDC(dc);
    IntersectClipRect(dc, rect->left, rect->top, rect->right, rect->bottom);
    HGDIOBJ old = SelectObject(g_shared.memory, bitmap);
    StretchBlt(dc, x, y, width * scale, height * scale, g_shared.memory, sourceX, sourceY, width, height, SRCCOPY);
    SelectObject(g_shared.memory, old);
    RestoreDC(dc, saved);
}

HBITMAP BmpBtnLoadBitmap(HINSTANCE instance, int bitmapId, const BmpBtnColourMap* map, int mapCount)
{
    HRSRC found = instance ? FindResourceA(instance, MAKEINTRESOURCEA(bitmapId), RT_BITMAP) : nullptr;
    HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    auto* header = loaded ? static_cast<const BITMAPINFOHEADER*>(LockResource(loaded)) : nullptr;
    if (!header || header->biSize < sizeof(BITMAPINFOHEADER))
        return nullptr;
    DWORD colours = header->biClrUsed;
    if (colours == 0 && header->biBitCount <= 8)
        colours = 1u << header->biBitCount;
    // A copy of the header and colour table, whose standard greys become the system colours.
    std::vector<BYTE> info(header->biSize + colours * sizeof(RGBQUAD));
    std::memcpy(info.data(), header, info.size());
    auto* table = reinterpret_cast<RGBQUAD*>(info.data() + header->biSize);
    for (DWORD i = 0; i < colours && i < kMappedEntries; ++i)
    {
        COLORREF colour = RGB(table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue);
        for (int m = 0; m < mapCount; ++m)
        {
            if (map[m].from == colour)
            {
                COLORREF now = GetSysColor(map[m].sysColour);
                table[i] = {GetBValue(now), GetGValue(now), GetRValue(now), 0};
                break;
            }
        }
    }
    const BYTE* bits = reinterpret_cast<const BYTE*>(header) + info.size();
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateDIBitmap(screen, reinterpret_cast<const BITMAPINFOHEADER*>(info.data()), CBM_INIT, bits,
                                    reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    return bitmap;
}
