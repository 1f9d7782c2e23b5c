// Menu bitmaps and the (empty) registry of owner-drawn menus.
#include "foundation/ondrmenu.h"

#include "foundation/bmpbtn.h"
#include "foundation/rdlutils.h"
#include "resource.h"

#include <iterator>

namespace
{
constexpr BmpBtnColourMap kMenuColours[] = {
    {RGB(0, 0, 0), COLOR_MENUTEXT},
    {RGB(128, 128, 128), COLOR_BTNSHADOW},
    {RGB(192, 192, 192), COLOR_MENU},
    {RGB(255, 255, 255), COLOR_BTNHIGHLIGHT},
};

struct MenuBitmaps
{
    HBITMAP check = nullptr;
    HBITMAP bullet = nullptr;
    HBITMAP system = nullptr;
    int users = 0;
};
MenuBitmaps g_bitmaps;

// The registered owner-drawn menus; an item's data holds its slot (low word) and position (high word).
HMENU g_slots[MENU_SLOT_COUNT] = {};

HBITMAP MakeSystemCheck()
{
    int width = GetSystemMetrics(SM_CXMENUCHECK);
    int height = GetSystemMetrics(SM_CYMENUCHECK);
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = dc ? CreateBitmap(width, height, 1, 1, nullptr) : nullptr;
    if (bitmap)
    {
        HGDIOBJ old = SelectObject(dc, bitmap);
        RECT rect{0, 0, width, height};
        DrawFrameControl(dc, &rect, DFC_MENU, DFCS_MENUCHECK);
        SelectObject(dc, old);
    }
    if (dc)
        DeleteDC(dc);
    return bitmap;
}

void FreeBitmap(HBITMAP& bitmap)
{
    if (bitmap)
        DeleteObject(bitmap);
    bitmap = nullptr;
}

HMENU SlotMenu(ULONG_PTR itemData)
{
    UINT slot = LOWORD(itemData);
    return slot < MENU_SLOT_COUNT ? g_slots[slot] : nullptr;
}
} // namespace

BOOL MenuLoadCheckBitmaps()
{
    if (g_bitmaps.users++ > 0)
        return TRUE;
    HINSTANCE resources = GetResourceInstance();
    int count = static_cast<int>(std::size(kMenuColours));
    g_bitmaps.check = BmpBtnLoadBitmap(resources, IDB_MENU_CHECK, kMenuColours, count);
    g_bitmaps.bullet = BmpBtnLoadBitmap(resources, IDB_MENU_BULLET, kMenuColours, count);
    g_bitmaps.system = MakeSystemCheck();
    return g_bitmaps.check && g_bitmaps.bullet && g_bitmaps.system;
}

void MenuFreeCheckBitmaps()
{
    if (g_bitmaps.users <= 0 || --g_bitmaps.users > 0)
        return;
    FreeBitmap(g_bitmaps.check);
    FreeBitmap(g_bitmaps.bullet);
    FreeBitmap(g_bitmaps.system);
}

HBITMAP MenuGetCheckBitmap()
{
    return g_bitmaps.check;
}

HBITMAP MenuGetBulletBitmap()
{
    return g_bitmaps.bullet;
}

HBITMAP MenuGetSystemCheck()
{
    return g_bitmaps.system;
}

BOOL MenuOnMeasureItem(HWND, MEASUREITEMSTRUCT* item)
{
    if (!item || item->CtlType != ODT_MENU)
        return FALSE;
    return SlotMenu(item->itemData) != nullptr;
}

BOOL MenuOnDrawItem(HWND, const DRAWITEMSTRUCT* item)
{
    if (!item || item->CtlType != ODT_MENU)
        return FALSE;
    return SlotMenu(item->itemData) != nullptr;
}
