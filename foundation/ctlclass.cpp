// The shared brushes, the dialog font and the dialog base units.
#include "foundation/ctlclass.h"

#include "foundation/rdlutils.h"
#include "resource.h"

#include <initializer_list>

namespace
{
struct SharedObjects
{
    HBRUSH face = nullptr;
    HBRUSH shadow = nullptr;
    HBRUSH highlight = nullptr;
    HBRUSH text = nullptr;
    HFONT font = nullptr;
    bool fontCreatedHere = false;
    int baseX = 0;
    int baseY = 0;
};

SharedObjects g_shared;

INT_PTR CALLBACK IgnoreEverything(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

void MakeBrush(HBRUSH& brush, int colour)
{
    if (!brush)
        brush = CreateSolidBrush(GetSysColor(colour));
}

template <class Handle>
void FreeObject(Handle& object)
{
    if (object)
        DeleteObject(object);
    object = nullptr;
}

BOOL CALLBACK SetFontOnChild(HWND child, LPARAM font)
{
    SendMessageA(child, WM_SETFONT, static_cast<WPARAM>(font), FALSE);
    return TRUE;
}
} // namespace

BOOL CtlCreateSharedBrushes()
{
    MakeBrush(g_shared.face, COLOR_BTNFACE);
    MakeBrush(g_shared.shadow, COLOR_BTNSHADOW);
    MakeBrush(g_shared.highlight, COLOR_BTNHIGHLIGHT);
    MakeBrush(g_shared.text, COLOR_BTNTEXT);
    if (!g_shared.font)
        CtlCreateDialogFonts();
    return g_shared.face && g_shared.shadow && g_shared.highlight && g_shared.text && g_shared.font;
}

void CtlCreateDialogFonts()
{
    if (g_shared.font)
        return;
    // The font of a hidden dialog made from our own template is the font every dialog of ours shows.
    HWND dialog =
        CreateDialogParamA(GetResourceInstance(), MAKEINTRESOURCEA(IDD_DIALOG_FONT), nullptr, IgnoreEverything, 0);
    HFONT font = nullptr;
    LOGFONTA logfont{};
    HFONT dialogFont = dialog ? reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0)) : nullptr;
    if (dialogFont && GetObjectA(dialogFont, sizeof logfont, &logfont))
    {
        LONG weight = logfont.lfWeight;
        logfont.lfWeight = FW_NORMAL;
        font = CreateFontIndirectA(&logfont);
        if (!font)
        {
            logfont.lfWeight = weight;
            font = CreateFontIndirectA(&logfont);
        }
    }
    g_shared.fontCreatedHere = font != nullptr;
    g_shared.font = font ? font : static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
    if (dialog)
    {
        SendMessageA(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(g_shared.font), FALSE);
        RECT units{0, 0, 4, 8};
        MapDialogRect(dialog, &units);
        g_shared.baseX = units.right;
        g_shared.baseY = units.bottom;
        DestroyWindow(dialog);
    }
}

void CtlFreeSharedObjects()
{
    for (HBRUSH* brush : {&g_shared.face, &g_shared.shadow, &g_shared.highlight, &g_shared.text})
        FreeObject(*brush);
    // A stock font is not ours to delete.
    if (g_shared.fontCreatedHere)
        FreeObject(g_shared.font);
    g_shared.font = nullptr;
    g_shared.fontCreatedHere = false;
    g_shared.baseX = 0;
    g_shared.baseY = 0;
}

HFONT CtlGetDialogFont()
{
    if (!g_shared.font)
        CtlCreateDialogFonts();
    return g_shared.font;
}

BOOL CtlGetDialogBaseUnits(int* x, int* y)
{
    if (!QVX_CHECK(x != nullptr && y != nullptr))
        return FALSE;
    *x = g_shared.baseX;
    *y = g_shared.baseY;
    return g_shared.baseX > 0 && g_shared.baseY > 0;
}

int CtlGetBaseUnitY()
{
    return g_shared.baseY;
}

HBRUSH CtlGetFaceBrush()
{
    return g_shared.face;
}

HBRUSH CtlGetShadowBrush()
{
    return g_shared.shadow;
}

HBRUSH CtlGetHighlightBrush()
{
    return g_shared.highlight;
}

HBRUSH CtlGetTextBrush()
{
    return g_shared.text;
}

COLORREF CtlGetGrayTextColor(COLORREF background)
{
    COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    if (grey != 0 && grey != background)
        return grey;
    const COLORREF midGrey = RGB(128, 128, 128);
    return background == midGrey ? RGB(0, 0, 0) : midGrey;
}

void CtlApplyDialogFont(HWND window, int, int)
{
    if (!window || !g_shared.font)
        return;
    LPARAM font = reinterpret_cast<LPARAM>(g_shared.font);
    SetFontOnChild(window, font);
    EnumChildWindows(window, SetFontOnChild, font);
}

void CtlSetFontOnChildren(HWND window, int unused1, int unused2)
{
    CtlApplyDialogFont(window, unused1, unused2);
}
