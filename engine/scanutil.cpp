// The engine's small utilities.
#include "engine/scanutil.h"

#include "foundation/inifile.h"
#include "foundation/rdlutils.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

// Gathers independent helpers that keep no state between calls. The TWAIN test looks for a manager
// library and then searches its folder recursively for data sources. The tree filler groups
// settings under their protocols and picks each setting's picture from its scanner type. The rest
// finds configuration files, splits paths, loads strings and wraps global memory.
CString GetConfigFilePath(const char* fileName)
{
    char dir[MAX_PATH] = "";
    IniGetConfigDir(dir, sizeof(dir));
    // The name is appended without a separator, so the folder text must already end in a
    // backslash.
    if (dir[0] && GetFileAttributesA(dir) != INVALID_FILE_ATTRIBUTES)
        return CString(dir) + fileName;
    char module[MAX_PATH] = "";
    GetModuleFileNameA(AfxGetInstanceHandle(), module, sizeof(module));
    char* slash = std::strrchr(module, '\\');
    // The backslash is kept: "C:\App\scan.exe" becomes "C:\App\". Without one, the bare file name
    // is used, relative to the current folder.
    if (slash)
        slash[1] = 0;
    else
        module[0] = 0;
    return CString(module) + fileName;
}

BOOL FindFileRecursive(const char* directory, const char* pattern)
{
    char path[MAX_PATH];
    // An empty directory means the current folder; a backslash here would search the drive's root
    // instead.
    const char* separator = directory[0] ? "\\" : "";
    int length = std::snprintf(path, sizeof(path), "%s%s%s", directory, separator, pattern);
    if (length < 0 || length >= MAX_PATH)
        return FALSE;
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA(path, &data);
    if (find != INVALID_HANDLE_VALUE)
    {
        FindClose(find);
        return TRUE;
    }
    // The second pass lists everything, because subfolder names need not match the pattern.
    length = std::snprintf(path, sizeof(path), "%s%s*.*", directory, separator);
    if (length < 0 || length >= MAX_PATH)
        return FALSE;
    find = FindFirstFileA(path, &data);
    if (find == INVALID_HANDLE_VALUE)
        return FALSE;
    BOOL found = FALSE;
    do
    {
        // Following "." or ".." would recurse into the same folders again. The continue goes to
        // the loop's condition, so the next entry is still fetched.
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || std::strcmp(data.cFileName, ".") == 0 ||
            std::strcmp(data.cFileName, "..") == 0)
            continue;
        char sub[MAX_PATH];
        length = std::snprintf(sub, sizeof(sub), "%s%s%s", directory, separator, data.cFileName);
        // A path that is too long skips this subfolder only; its siblings are still searched.
        if (length < 0 || length >= MAX_PATH)
            continue;
        found = FindFileRecursive(sub, pattern);
    } while (!found && FindNextFileA(find, &data));
    FindClose(find);
    return found;
}

BOOL IsTwainInstalled()
{
    char dir[MAX_PATH];
    UINT length = GetWindowsDirectoryA(dir, sizeof(dir));
    if (length == 0 || length >= sizeof(dir) - 16)
        return FALSE;
    std::string windows = dir;
    if (windows.size() > 3 && windows.back() != '\\')
        windows += '\\';
    auto exists = [](const std::string& path) {
        WIN32_FIND_DATAA data;
        HANDLE find = FindFirstFileA(path.c_str(), &data);
        if (find == INVALID_HANDLE_VALUE)
            return false;
        FindClose(find);
        return true;
    };
    auto hasSources = [&](const char* folder) {
        std::string path = windows + folder;
        DWORD attributes = GetFileAttributesA(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
            return false;
        // Stops at the first data source found at any depth.
        return FindFileRecursive(path.c_str(), "*.ds") != FALSE;
    };
    const bool a = exists(windows + "twain.dll");
    const bool b = exists(windows + "twain_32.dll");
    // Each manager counts only with its own folder: twain_32.dll with sources only below "twain"
    // does not qualify.
    return (a && hasSources("twain")) || (b && hasSources("twain_32"));
}

double GetAvailableMemory()
{
    MEMORYSTATUS status{};
    status.dwLength = sizeof(status);
    GlobalMemoryStatus(&status);
    // Added as doubles: the sum of the two can exceed 32 bits.
    return static_cast<double>(status.dwAvailPhys) + static_cast<double>(status.dwAvailPageFile);
}

BOOL IsStringInArray(const CStringArray& array, const CString& text)
{
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        if (array[i] == text)
            return TRUE;
    return FALSE;
}

BOOL SplitPath(const CString& path, CString& directory, CString& name)
{
    directory.Empty();
    name.Empty();
    const int slash = path.ReverseFind('\\');
    if (path.IsEmpty() || slash < 0)
        return FALSE;
    // "C:\scans\a.tif" gives "C:\scans" and "a.tif"; a path ending in a backslash gives an empty
    // name.
    directory = path.Left(slash);
    name = path.Mid(slash + 1);
    return TRUE;
}

int ScannerTypeToImageIndex(int type)
{
    // No type answers 1, the picture FillScannerTree uses for protocol roots.
    switch (type)
    {
    case 1:
        return 3;
    case 2:
        return 4;
    case 3:
        return 2;
    default:
        return 0;
    }
}

namespace
{

HTREEITEM InsertTreeItem(HWND tree, HTREEITEM parent, const char* text, int image, bool root)
{
    TVINSERTSTRUCTA insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    // Only roots carry a state and a child count. They are inserted before their children, so they
    // are declared expanded and as having children in advance.
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | (root ? TVIF_STATE | TVIF_CHILDREN : 0);
    insert.item.pszText = const_cast<char*>(text);
    insert.item.iImage = image;
    insert.item.iSelectedImage = image;
    if (root)
    {
        insert.item.state = TVIS_EXPANDED;
        insert.item.stateMask = TVIS_EXPANDED;
        insert.item.cChildren = 1;
    }
    return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

} // namespace

void FillScannerTree(CString& current, HWND tree, CMapStringToString& protocolNames, CMapStringToPtr& scannerTypes)
{
    if (protocolNames.IsEmpty())
        return;
    // Maps each protocol to its root item, so settings that share a protocol share one root.
    std::map<std::string, HTREEITEM> roots;
    HTREEITEM selected = nullptr;
    POSITION position = protocolNames.GetStartPosition();
    while (position)
    {
        CString name;
        CString protocol;
        protocolNames.GetNextAssoc(position, name, protocol);
        // The first setting is the first in the map's own order, which is not sorted.
        if (current.IsEmpty())
            current = name;
        auto found = roots.find(static_cast<const char*>(protocol));
        HTREEITEM root = nullptr;
        if (found == roots.end())
        {
            root = InsertTreeItem(tree, TVI_ROOT, protocol, 1, true);
            roots.emplace(static_cast<const char*>(protocol), root);
        }
        else
        {
            root = found->second;
        }
        int image = 0;
        void* type = nullptr;
        // The map stores the type number in the pointer value itself, so it must never be
        // dereferenced. A name without an entry keeps picture 0.
        if (scannerTypes.Lookup(name, type))
            image = ScannerTypeToImageIndex(static_cast<int>(reinterpret_cast<INT_PTR>(type)));
        HTREEITEM child = InsertTreeItem(tree, root, name, image, false);
        if (name == current)
            selected = child;
    }
    // Nothing is selected when the current name matches no setting.
    if (selected)
        SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(selected));
}

CString LoadEngineString(UINT id)
{
    // Longer texts are cut to 511 characters, and an unknown id gives an empty string.
    char text[512] = "";
    LoadStringA(GetResourceInstance(), id, text, sizeof(text));
    return CString(text);
}

HGLOBAL TrackedGlobalAlloc(UINT flags, SIZE_T bytes)
{
    return GlobalAlloc(flags, bytes);
}

void TrackedGlobalFree(HGLOBAL handle)
{
    // The check lets FreeBuffers run on a sink that never allocated a buffer.
    if (handle)
        GlobalFree(handle);
}
