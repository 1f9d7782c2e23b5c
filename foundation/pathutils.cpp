// Path texts of the utility layer. Walking is done with CharNext so that a double-byte character whose
// second byte is a backslash is not taken for a separator.
#include "foundation/pathutils.h"

#include <cstring>

namespace
{
// Copies at most size - 1 bytes and terminates; answers whether everything fitted.
bool CopyBounded(char* destination, const char* source, size_t size)
{
    size_t length = std::strlen(source);
    bool fits = length < size;
    // One byte is kept for the terminator, so size must be at least 1; at 0 the subtraction would
    // wrap.
    if (!fits)
        length = size - 1;
    // A memmove, so that source and destination may overlap.
    std::memmove(destination, source, length);
    destination[length] = '\0';
    return fits;
}

// The component may carry its closing backslash, which is not counted: "..\" has length 3 and
// matches dots 2. A name such as "..a" does not match.
bool IsDotName(const char* component, size_t length, size_t dots)
{
    if (length == dots + 1 && component[dots] == '\\')
        --length;
    if (length != dots)
        return false;
    for (size_t i = 0; i < dots; ++i)
    {
        if (component[i] != '.')
            return false;
    }
    return true;
}
} // namespace

BOOL IsPathSeparator(const char* position)
{
    return position && (*position == '\\' || *position == '/');
}

int PathAddBackslash(char* path)
{
    int length = static_cast<int>(std::strlen(path));
    // CharPrev steps back a whole character, so the second byte of a double-byte character is not
    // taken for a closing backslash.
    if (length > 0 && IsPathSeparator(CharPrevA(path, path + length)))
        return 1;
    PathAddBackslashLen(path, length);
    return 0;
}

int PathAddBackslashLen(char* path, int length)
{
    if (length > 0 && IsPathSeparator(CharPrevA(path, path + length)))
        return length;
    // The backslash and the terminator both need room: 258 is the largest length that still grows,
    // filling all 260 bytes.
    if (length + 1 >= MAX_PATH)
        return length;
    path[length] = '\\';
    path[length + 1] = '\0';
    return length + 1;
}

// The separator after the root is not counted: "C:\a" gives 2 and "\\srv\share\a" gives 11. A UNC
// text that ends before a second separator is root to its end.
int PathGetRootLength(const char* path)
{
    if (!path || !*path)
        return 0;
    if (IsCharAlphaA(path[0]) && path[1] == ':')
        return 2;
    if (!IsPathSeparator(path) || !IsPathSeparator(path + 1))
        return 0;
    // "\\server\share": the server and the share both belong to the root.
    const char* p = path + 2;
    int parts = 0;
    while (*p)
    {
        if (IsPathSeparator(p) && ++parts == 2)
            break;
        p = CharNextA(p);
    }
    return static_cast<int>(p - path);
}

void PathSplitDirFile(const char* path, char* directory, char* name)
{
    const char* rest = path;
    for (const char* p = path; *p; p = CharNextA(p))
    {
        // A colon ends the folder part too, so "C:f.txt" splits into "C:" and "f.txt".
        if (IsPathSeparator(p) || *p == ':')
            rest = p + 1;
    }
    // The folder is written before the name is read from path, so directory must not be the same
    // buffer as path when both outputs are wanted.
    if (directory)
    {
        size_t length = static_cast<size_t>(rest - path);
        if (length >= MAX_PATH)
            length = MAX_PATH - 1;
        std::memcpy(directory, path, length);
        directory[length] = '\0';
    }
    if (name)
        CopyBounded(name, rest, MAX_PATH);
}

BOOL PathJoin(const char* directory, const char* name, char* destination, int size)
{
    if (!destination || size <= 0)
        return FALSE;
    bool fits = CopyBounded(destination, directory ? directory : "", size);
    size_t length = std::strlen(destination);
    if (length > 0 && !IsPathSeparator(CharPrevA(destination, destination + length)))
    {
        if (length + 1 >= static_cast<size_t>(size))
            return FALSE;
        destination[length++] = '\\';
        destination[length] = '\0';
    }
    // The copy stands left of the && so that it runs, and terminates the text, even when the
    // folder was already cut.
    return CopyBounded(destination + length, name ? name : "", size - length) && fits;
}

// Components are gathered in a local buffer, so out may be the same buffer as path. For "a\b\..\c"
// it holds "a\", "a\b\", "a\" again and then "a\c". Forward slashes do not separate components
// here.
BOOL PathCollapseDots(char* out, const char* path)
{
    char result[MAX_PATH];
    size_t length = 0;
    // This check bounds the whole loop: a component adds no more bytes than it takes from the
    // input, so a path that passes cannot overflow result.
    bool ok = std::strlen(path) < MAX_PATH;
    const char* component = path;
    while (ok && *component)
    {
        const char* end = component;
        while (*end && *end != '\\')
            end = CharNextA(end);
        if (*end == '\\')
            ++end;
        size_t size = static_cast<size_t>(end - component);
        if (IsDotName(component, size, 2))
        {
            // Back over the last component and its backslash.
            if (length == 0)
            {
                ok = false;
                break;
            }
            result[length] = '\0';
            char* last = result;
            // The scan stops short of the closing backslash, which would otherwise count as the
            // start of the last component. For "a\b\" it finds the backslash at 1, so last is 2
            // and "a\" remains.
            for (char* p = result; p < result + length - 1; p = CharNextA(p))
            {
                if (*p == '\\')
                    last = p + 1;
            }
            length = static_cast<size_t>(last - result);
        }
        else if (!IsDotName(component, size, 1))
        {
            std::memcpy(result + length, component, size);
            length += size;
        }
        component = end;
    }
    if (!ok)
    {
        CopyBounded(out, path, MAX_PATH);
        return FALSE;
    }
    result[length] = '\0';
    std::memcpy(out, result, length + 1);
    return TRUE;
}

// Only the part behind the root is collapsed, so ".." can never eat the drive or the share:
// "C:\..\a" answers FALSE and out receives the same text.
BOOL PathNormalize(char* out, const char* fullPath)
{
    int root = PathGetRootLength(fullPath);
    if (root == 0)
        return FALSE;
    const char* rest = fullPath + root;
    if (IsPathSeparator(rest))
        ++rest;
    char collapsed[MAX_PATH];
    BOOL ok = PathCollapseDots(collapsed, rest);
    char result[MAX_PATH];
    std::memcpy(result, fullPath, root);
    result[root] = '\\';
    if (!CopyBounded(result + root + 1, collapsed, MAX_PATH - root - 1))
        ok = FALSE;
    std::memcpy(out, result, std::strlen(result) + 1);
    return ok;
}

// With the directory "C:\Cfg\" the value "..\Pal\x.cpl" is joined to "C:\Cfg\..\Pal\x.cpl",
// lower-cased and collapsed to "c:\pal\x.cpl".
BOOL PathMakeAbsolute(const char* directory, const char* value, char* out)
{
    if (PathGetRootLength(value) > 0)
    {
        CopyBounded(out, value, MAX_PATH);
        return FALSE;
    }
    char joined[MAX_PATH];
    bool fits;
    if (IsPathSeparator(value))
    {
        // "\dir" lies on the directory's drive.
        int root = PathGetRootLength(directory);
        // The upper bound protects the memcpy and leaves at least one byte for the copy behind it.
        fits = root > 0 && root < MAX_PATH;
        if (fits)
        {
            std::memcpy(joined, directory, root);
            fits = CopyBounded(joined + root, value, MAX_PATH - root);
        }
    }
    else
    {
        fits = PathJoin(directory, value, joined, sizeof joined);
    }
    char normalized[MAX_PATH];
    if (fits)
    {
        CharLowerA(joined);
        fits = PathNormalize(normalized, joined);
    }
    CopyBounded(out, fits ? normalized : value, MAX_PATH);
    return fits ? TRUE : FALSE;
}

int IniGetPathString(const char* section, const char* key, const char* defaultValue, char* buffer, int size,
                     const char* iniFile)
{
    if (!defaultValue)
        defaultValue = "";
    char value[MAX_PATH];
    GetPrivateProfileStringA(section, key, defaultValue, value, sizeof value, iniFile);
    char directory[MAX_PATH];
    PathSplitDirFile(iniFile, directory, nullptr);
    char result[MAX_PATH];
    // The answer is not used, because FALSE also stands for a value that was absolute from the
    // start; the root test on the result tells the cases apart. An empty value gives the INI
    // file's own folder.
    PathMakeAbsolute(directory, value, result);
    // A value that climbs too far comes back unchanged and rootless, such as "..\..\x" against
    // "C:\a\".
    if (PathGetRootLength(result) == 0)
        PathMakeAbsolute(directory, defaultValue, result);
    int length = static_cast<int>(std::strlen(result));
    if (!buffer || length >= size)
        return 0;
    std::memcpy(buffer, result, length + 1);
    return length;
}
