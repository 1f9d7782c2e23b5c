// Temporary strings, resource strings, code pages and the system-object cache.
#include "foundation/ctlclass.h"
#include "foundation/gdisys.h"
#include "foundation/halvoime.h"
#include "foundation/loadstr.h"
#include "resource.h"

#include "testsupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
// Exercises text lookup and GDI helpers that keep state between calls: a ring of temporary strings
// and a cache of system objects. Because that state outlives a single test, the ring test first
// finds out where the buffer starts instead of assuming it. The remaining tests compare code page,
// brush and colour results with what Windows itself reports.
constexpr UINT kMissingId = 3; // no string of ours has this id

TEST(TempStrings, MissingStringsNameTheirId)
{
    LoadTestResources();
    EXPECT_STREQ("ERROR: LoadString(3) failed.", LoadStringTemp(kMissingId));
    EXPECT_STREQ("Inches", LoadStringTemp(IDS_UNIT_NAME_FIRST + 3));
    char buffer[40];
    // The returned length leaves out the terminator: "ResId = 40123" has 13 characters. With a
    // buffer of 4 the result is 3.
    EXPECT_EQ(13, LoadResString(buffer, sizeof buffer, 40123));
    EXPECT_STREQ("ResId = 40123", buffer);
    EXPECT_EQ(6, LoadResString(buffer, sizeof buffer, IDS_UNIT_NAME_FIRST + 3));
    EXPECT_STREQ("Inches", buffer);
    EXPECT_EQ(3, LoadResString(buffer, 4, 40123)); // cut to the buffer
}

TEST(TempStrings, RingWrapsToItsStart)
{
    LoadTestResources();
    const char* base = nullptr;
    const char* previous = LoadStringTemp(IDS_PAPER_NAME_FIRST);
    int wraps = 0;
    for (int i = 0; i < 400 && wraps < 3; ++i)
    {
        const char* text = LoadStringTemp(IDS_PAPER_NAME_FIRST + i % 40);
        // A lower address than the last one means the ring has started over.
        if (text < previous)
        {
            // The text before the wrap ended beyond offset 2304.
            if (base)
            {
                // The first wrap merely records the start, since earlier calls may have left the
                // ring partway. Later wraps must land on the same address.
                EXPECT_EQ(base, text);
                EXPECT_GT(previous + std::strlen(previous) + 1 - base, 2304);
                // Every slot needs room for 256 bytes, so the last possible start is 2560 - 256 =
                // 2304.
                EXPECT_LE(previous + 256 - base, 2560);
            }
            base = text;
            ++wraps;
        }
        previous = text;
    }
    EXPECT_EQ(3, wraps);
    // Texts stay valid until the ring comes round again.
    const char* held = LoadStringTemp(IDS_PAPER_NAME_FIRST + 15);
    // Another load must not overwrite the text still held.
    LoadStringTemp(IDS_PAPER_NAME_FIRST + 3);
    EXPECT_STREQ("A4 210 x 297 mm", held);
}

TEST(CodePages, CharsetTable)
{
    const std::pair<UINT, BYTE> cases[] = {{874, 222},  {932, 128},  {936, 134},  {949, 129},  {950, 136},
                                           {1250, 238}, {1251, 204}, {1253, 161}, {1254, 162}, {1255, 177},
                                           {1256, 178}, {1257, 186}, {1252, 0},   {437, 0}};
    for (auto [codePage, charset] : cases)
        EXPECT_EQ(charset, CharsetOfCodePage(codePage)) << codePage;
    // The active code page differs between machines, so the two functions are compared with each
    // other.
    EXPECT_EQ(CharsetOfCodePage(GetACP()), CharsetFromCodePage());
}

TEST(SysObjects, CachedByCode)
{
    EXPECT_EQ(nullptr, GdiGetSysObject(GDI_SYS_NONE));
    EXPECT_EQ(nullptr, GdiGetSysObject(30));
    EXPECT_EQ(GetStockObject(BLACK_PEN), GdiGetSysObject(BLACK_PEN));
    HGDIOBJ pen = GdiGetSysObject(GDI_SYS_PEN_WINDOW);
    ASSERT_NE(nullptr, pen);
    // A second request must return the same handle, not a new pen.
    EXPECT_EQ(pen, GdiGetSysObject(GDI_SYS_PEN_WINDOW));
    EXPECT_NE(pen, GdiGetSysObject(GDI_SYS_PEN_WINDOW_2));
    EXPECT_EQ(OBJ_PEN, GetObjectType(pen));
    EXPECT_EQ(OBJ_BRUSH, GetObjectType(GdiGetSysObject(GDI_SYS_BRUSH_DITHER)));
    LOGBRUSH face{};
    GetObjectA(GdiGetSysObject(GDI_SYS_BRUSH_FACE), sizeof face, &face);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), face.lbColor);
    // After the cache is emptied a request must yield a live pen again. The old handle in pen is
    // not used past this point.
    GdiFreeSysObjects();
    EXPECT_EQ(OBJ_PEN, GetObjectType(GdiGetSysObject(GDI_SYS_PEN_WINDOW)));
}

TEST(SysObjects, DitherBrushIsACheckerboard)
{
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, 8, -8, 1, 32};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    HBRUSH dither = GdiCreateDitherBrush();
    RECT all{0, 0, 8, 8};
    FillRect(dc, &all, dither);
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    // Side neighbours differ and diagonal ones match, which is what makes a checkerboard.
    EXPECT_NE(GetPixel(dc, 0, 0), GetPixel(dc, 1, 0));
    EXPECT_EQ(GetPixel(dc, 0, 0), GetPixel(dc, 1, 1));
    for (int x = 0; x < 2; ++x)
        EXPECT_TRUE(GetPixel(dc, x, 0) == face || GetPixel(dc, x, 0) == light);
    DeleteObject(dither);
    // The bitmap has to leave the DC before it can be deleted.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST(SharedObjects, GreyTextDiffersFromTheBackground)
{
    COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    EXPECT_EQ(grey, CtlGetGrayTextColor(RGB(1, 2, 3)));
    COLORREF midGrey = RGB(128, 128, 128);
    // When the background equals the system grey, mid grey stands in; if the system grey is itself
    // mid grey, black does.
    EXPECT_EQ(grey == midGrey ? RGB(0, 0, 0) : midGrey, CtlGetGrayTextColor(grey));
}
} // namespace
