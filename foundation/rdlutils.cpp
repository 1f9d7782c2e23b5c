// Assertion reports and the module handles of the utility layer.
#include "foundation/rdlutils.h"

#include "foundation/inifile.h"
#include "foundation/pathutils.h"

#include <classlib/classlib.h>

#include <cstdio>
#include <cstring>

namespace
{
// Reports failed checks to the debugger and the user, and finds modules, their folders and
// resource libraries. The two handles here are the shared state: each has a setter, and its getter
// falls back to a default while the handle is null, so setting null brings the default back.
// LoadResourceDll returns the library without storing it as the resource instance.
HINSTANCE g_resourceInstance = nullptr;
HINSTANCE g_moduleInstance = nullptr;

// The module this code was linked into: the wizard DLL, or a test program that links the archive.
HINSTANCE ModuleOfThisCode()
{
    HMODULE module = nullptr;
    // The module is found by an address inside it, and its reference count stays unchanged, so the
    // handle must not be freed.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&ModuleOfThisCode), &module);
    return module;
}

// A colon counts as well, so "c:x.dll" is not a bare name.
bool IsBareName(const char* name)
{
    return std::strpbrk(name, "\\/:") == nullptr;
}

HINSTANCE LoadFromFolderOf(HMODULE module, const char* name)
{
    char folder[MAX_PATH];
    char path[MAX_PATH];
    if (!GetModuleFolder(module, folder, sizeof folder) || !PathJoin(folder, name, path, sizeof path))
        return nullptr;
    // With this flag the library's own dependencies are searched from its folder, which needs the
    // full path built above.
    return LoadLibraryExA(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}
} // namespace

int ReportAssertion(const char* unit, int line)
{
    char text[400];
    std::snprintf(text, sizeof text, "Assertion Failed: File %s, Line %d\n", unit ? unit : "", line);
    // The debugger output comes before the switch is tested, so a failure leaves a trace even when
    // no box is shown.
    OutputDebugStringA(text);
    if (!IsAssertEnabled())
        return 0;
    std::snprintf(text, sizeof text, "File %s, Line %d", unit ? unit : "", line);
    HWND active = GetActiveWindow();
    // The last active popup owns the box, so that it appears above an open dialog.
    HWND owner = active ? GetLastActivePopup(active) : nullptr;
    int answer = MessageBoxA(owner, text, "Assertion Failed!",
                             MB_ABORTRETRYIGNORE | MB_ICONHAND | MB_TASKMODAL | MB_SETFOREGROUND);
    if (answer == IDABORT)
        ExitProcess(1);
    return answer == IDRETRY ? 1 : 0;
}

void ReportFailedCheck(const char* path, int line)
{
    // The unit is the source file's name without its folder and extension.
    const char* name = path ? path : "";
    for (const char* p = name; *p; ++p)
    {
        // The last separator wins: "src/foundation/units.cpp" leaves "units.cpp", and cutting at
        // the last dot gives "units".
        if (*p == '/' || *p == '\\')
            name = p + 1;
    }
    char unit[64];
    std::snprintf(unit, sizeof unit, "%s", name);
    if (char* dot = std::strrchr(unit, '.'))
        *dot = '\0';
    if (ReportAssertion(unit, line))
        DebugBreak();
}

HINSTANCE LoadResourceDll(const char* name)
{
    if (!QVX_CHECK(name && *name))
        return nullptr;
    HINSTANCE instance = nullptr;
    if (IsBareName(name))
    {
        instance = LoadFromFolderOf(GetModuleInstance(), name);
        // A null module stands for the running program's executable.
        if (!instance)
            instance = LoadFromFolderOf(nullptr, name);
    }
    else
    {
        instance = LoadLibraryExA(name, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    }
    if (!instance)
    {
        char text[MAX_PATH + 64];
        std::snprintf(text, sizeof text, "Unable to load resource DLL \n%s!", name);
        MessageBoxA(nullptr, text, "Initialization Error", MB_ICONWARNING | MB_TASKMODAL);
    }
    return instance;
}

BOOL FreeResourceDll(HINSTANCE instance)
{
    // The stored resource instance is not reset here, even if it is the library being freed.
    return instance ? FreeLibrary(instance) : FALSE;
}

void SetResourceInstance(HINSTANCE instance)
{
    g_resourceInstance = instance;
}

HINSTANCE GetResourceInstance()
{
    return g_resourceInstance ? g_resourceInstance : AfxGetResourceHandle();
}

void SetModuleInstance(HINSTANCE instance)
{
    g_moduleInstance = instance;
}

HINSTANCE GetModuleInstance()
{
    return g_moduleInstance ? g_moduleInstance : ModuleOfThisCode();
}

int GetModuleFolder(HMODULE module, char* folder, int size)
{
    if (!folder || size <= 0)
        return 0;
    // The text is emptied first, so that later failures leave an empty folder.
    folder[0] = '\0';
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(module, path, sizeof path);
    // A path that did not fit is reported with the buffer's size as its length, so that case
    // counts as a failure too.
    if (length == 0 || length >= sizeof path)
        return 0;
    char directory[MAX_PATH];
    PathSplitDirFile(path, directory, nullptr);
    int directoryLength = static_cast<int>(std::strlen(directory));
    if (directoryLength == 0 || directoryLength >= size)
        return 0;
    std::memcpy(folder, directory, directoryLength + 1);
    return directoryLength;
}
