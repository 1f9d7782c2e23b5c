// Help-id maps and the WinHelp calls of WM_HELP and WM_CONTEXTMENU.
#include "foundation/helputl.h"

#include "resource.h"

#include <classlib/classlib.h>

#include <cstring>

namespace
{
constexpr DWORD kControlHelpBase = 0x20000;
constexpr int kClassNameSize = 20;

// Makes a module the class library's resource handle, where the lookups read the maps, for a scope.
class ResourceHandleScope
{
public:
    explicit ResourceHandleScope(HMODULE module) : m_previous(AfxGetResourceHandle())
    {
        if (module)
            AfxSetResourceHandle(module);
    }
    ~ResourceHandleScope() { AfxSetResourceHandle(m_previous); }
    ResourceHandleScope(const ResourceHandleScope&) = delete;
    ResourceHandleScope& operator=(const ResourceHandleScope&) = delete;

private:
    HINSTANCE m_previous;
};

bool IsStaticLabel(HWND window)
{
    char name[kClassNameSize] = "";
    GetClassNameA(window, name, sizeof name);
    return std::strcmp(name, "Static") == 0;
}

// The map's entry for the control, or the composed id.
DWORD ControlHelpId(int dialogId, HWND control)
{
    DWORD helpId = 0;
    if (HelpLookupCtrlId(dialogId, control, 0, &helpId))
        return helpId;
    return HelpComposeId(dialogId, GetDlgCtrlID(control));
}
} // namespace

const DWORD* HelpLoadIdMap(HMODULE module, int dialogId)
{
    if (!module)
        return nullptr;
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(dialogId), MAKEINTRESOURCEA(RT_HELPMAP));
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    return loaded ? static_cast<const DWORD*>(LockResource(loaded)) : nullptr;
}

BOOL HelpLookupCtrlId(int dialogId, HWND control, int selector, DWORD* helpId)
{
    if (helpId)
        *helpId = 0;
    const DWORD* map = HelpLoadIdMap(AfxGetResourceHandle(), dialogId);
    if (!map || !helpId)
        return FALSE;
    DWORD key = static_cast<DWORD>(GetDlgCtrlID(control)) + (static_cast<DWORD>(selector) << 16);
    // A first key of 0 holds the dialog's own topic and ends the control entries at once.
    for (; map[0] != 0; map += 2)
    {
        if (map[0] == key)
        {
            *helpId = map[1];
            return TRUE;
        }
    }
    return FALSE;
}

DWORD HelpComposeId(int dialogId, int controlId)
{
    return ((static_cast<DWORD>(dialogId) | 0x8000) << 16) | static_cast<DWORD>(controlId & 0xFFFF);
}

BOOL HelpOnWmHelp(HMODULE module, const char* helpFile, int, const HELPINFO* info, int dialogId)
{
    if (!info)
        return FALSE;
    HWND item = static_cast<HWND>(info->hItemHandle);
    DWORD helpId = static_cast<DWORD>(info->dwContextId);
    if (helpId == 0)
    {
        if (dialogId == 0)
            return FALSE;
        ResourceHandleScope scope(module);
        HWND dialog = GetParent(item);
        if (!HelpLookupCtrlId(dialogId, item, 0, &helpId))
        {
            // A label has no topic of its own: it stands for the control it names.
            HWND described = IsStaticLabel(item) ? GetNextDlgTabItem(dialog, item, FALSE) : nullptr;
            helpId = ControlHelpId(dialogId, described ? described : item);
        }
    }
    WinHelpA(item, helpFile, HELP_CONTEXTPOPUP, helpId);
    return TRUE;
}

BOOL HelpOnContextMenu(HMODULE module, const char* helpFile, HWND window, LPARAM point, int dialogId)
{
    int x = static_cast<short>(LOWORD(point));
    int y = static_cast<short>(HIWORD(point));
    return HelpShowContextMenu(module, helpFile, window, x, y, dialogId);
}

BOOL HelpShowContextMenu(HMODULE module, const char* helpFile, HWND window, int x, int y, int dialogId)
{
    RECT client;
    GetClientRect(window, &client);
    POINT at{client.left + 1, client.top + 1};
    if (x != -1 && y != -1)
    {
        at = {x, y};
        ScreenToClient(window, &at);
    }
    if (!PtInRect(&client, at))
        return FALSE;
    if (const DWORD* map = HelpLoadIdMap(module, dialogId))
        WinHelpA(window, helpFile, HELP_CONTEXTMENU, reinterpret_cast<ULONG_PTR>(map));
    return TRUE;
}

void HelpShowContext(const char* helpFile, HWND window, DWORD id)
{
    DWORD context = GetWindowContextHelpId(window);
    WinHelpA(window, helpFile, HELP_CONTEXT, context ? context : id + kControlHelpBase);
}
