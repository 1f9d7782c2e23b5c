// The dialog-position store.
#include "foundation/dlgpos.h"

#include "foundation/winutils.h"

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

constexpr char kSection[] = "DlgPosition";
constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 480;
constexpr UINT kGetTabControl = 1140; // PSM_GETTABCONTROL

// Empty in this product: no module registers its INI file.
DlgPosModule* g_modules = nullptr;
// Sizes are stored and restored too when set; never set here.
int g_withSize = 0;

SIZE ScreenSize()
{
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

int CurrentTab(HWND window)
{
    const HWND tabs = reinterpret_cast<HWND>(SendMessageA(window, kGetTabControl, 0, 0));
    if (!tabs)
        return -1;
    return static_cast<int>(SendMessageA(tabs, TCM_GETCURSEL, 0, 0));
}

void IdText(int id, char (&text)[16])
{
    std::snprintf(text, sizeof text, "%d", id);
}

} // namespace

DlgPosModule* DlgPosFindModule(HINSTANCE key)
{
    for (DlgPosModule* module = g_modules; module; module = module->next)
        if (module->key == key)
            return module;
    return nullptr;
}

const char* DlgPosGetIniPath(HINSTANCE key)
{
    const DlgPosModule* module = DlgPosFindModule(key);
    return module ? module->iniPath : nullptr;
}

void DlgPosFormatEntry(char* out, int size, const RECT& window, SIZE screen, int tab, bool withSize, const char* title)
{
    const int x = window.left * kFrameWidth / screen.cx;
    const int y = window.top * kFrameHeight / screen.cy;
    int n = 0;
    if (withSize)
        n = std::snprintf(out, size, "%d%c%d%c%d%c%d%c%d%c", x, 59, y, 59, tab, 59,
                          static_cast<int>(window.right * kFrameWidth / screen.cx), 59,
                          static_cast<int>(window.bottom * kFrameHeight / screen.cy), 59);
    else
        n = std::snprintf(out, size, "%d%c%d%c%d%c", x, 59, y, 59, tab, 59);
    if (n >= 0 && n < size)
        std::snprintf(out + n, size - n, "%.39s", title ? title : "");
}

RECT DlgPosScaleFromStore(const char* value, SIZE screen, bool withSize)
{
    RECT r{};
    r.left = DlgPosParseInt(value, 0) * screen.cx / kFrameWidth;
    r.top = DlgPosParseInt(value, 1) * screen.cy / kFrameHeight;
    if (withSize)
    {
        r.right = DlgPosParseInt(value, 3) * screen.cx / kFrameWidth;
        r.bottom = DlgPosParseInt(value, 4) * screen.cy / kFrameHeight;
    }
    return r;
}

BOOL DlgPosSave(HINSTANCE key, HWND window, const char* keyText)
{
    const DlgPosModule* module = DlgPosFindModule(key);
    if (!module)
        return FALSE;
    RECT r;
    GetWindowRect(window, &r);
    char title[40] = {};
    GetWindowTextA(window, title, sizeof title);
    char value[160];
    DlgPosFormatEntry(value, sizeof value, r, ScreenSize(), CurrentTab(window), g_withSize != 0, title);
    return WritePrivateProfileStringA(kSection, keyText, value, module->iniFile);
}

BOOL DlgPosSaveById(HINSTANCE key, HWND window, int id)
{
    char text[16];
    IdText(id, text);
    return DlgPosSave(key, window, text);
}

BOOL DlgPosRestore(HINSTANCE key, HWND window, const char* keyText)
{
    const DlgPosModule* module = DlgPosFindModule(key);
    if (module && DlgPosGetIniPath(key))
    {
        char value[129] = {};
        GetPrivateProfileStringA(kSection, keyText, "", value, 128, module->iniFile);
        if (value[0])
        {
            const RECT r = DlgPosScaleFromStore(value, ScreenSize(), g_withSize != 0);
            if (g_withSize)
                SetWindowPos(window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                             SWP_NOACTIVATE | SWP_NOZORDER);
            else
                SetWindowPos(window, nullptr, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER);
            return TRUE;
        }
    }
    CenterWindowOnParent(window);
    return FALSE;
}

BOOL DlgPosRestoreById(HINSTANCE key, HWND window, int id)
{
    char text[16];
    IdText(id, text);
    return DlgPosRestore(key, window, text);
}

int DlgPosGetTab(HINSTANCE key, HWND, const char* keyText)
{
    const DlgPosModule* module = DlgPosFindModule(key);
    if (!module)
        return 0;
    char value[129] = {};
    GetPrivateProfileStringA(kSection, keyText, "", value, 128, module->iniFile);
    return value[0] ? DlgPosParseInt(value, 2) : -1;
}

int DlgPosGetTabById(HINSTANCE key, HWND window, int id)
{
    char text[16];
    IdText(id, text);
    return DlgPosGetTab(key, window, text);
}

int DlgPosParseInt(const char* value, int n)
{
    const char* p = value;
    for (int field = 0; field < n; ++field)
    {
        p = p ? std::strchr(p, ';') : nullptr;
        if (!p)
            return 0;
        ++p;
    }
    return p ? std::atoi(p) : 0;
}
