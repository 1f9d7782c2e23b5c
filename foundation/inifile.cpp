// The suite's configuration folder, the application INI file and its switches.
#include "foundation/inifile.h"

#include "foundation/boxid.h"
#include "foundation/pathutils.h"
#include "foundation/rdlutils.h"
#include "foundation/winutils.h"
#include "resource.h"

#include <cstdio>
#include <cstring>

namespace
{
constexpr char kAppIniName[] = "halvoapp.ini";
constexpr char kConfigValueName[] = "ConfigDir";

struct Environment
{
    int located = 0;
    char configDir[MAX_PATH] = {};
    char keyName[MAX_PATH] = {};
    char iniPath[MAX_PATH] = {};
    int assertRead = 0;
    BOOL assertOn = TRUE;
    int lookRead = 0;
    BOOL lookOn = TRUE;
    char dataDir[MAX_PATH] = {};
    int dataDirLength = -1;
    char programsDir[MAX_PATH] = {};
    int programsDirLength = -1;
};

Environment g_env;

int CopyCut(char* buffer, int size, const char* text)
{
    if (!buffer || size <= 0)
        return 0;
    int length = static_cast<int>(std::strlen(text));
    if (length > size - 1)
        length = size - 1;
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    return length;
}

void ShowRegistryMissing()
{
    char text[2 * MAX_PATH + 100];
    std::snprintf(text, sizeof text, "Key: \"HKEY_LOCAL_MACHINE\\%s\"  Value: \"%s\"  not found in the Registry.",
                  g_env.keyName, kConfigValueName);
    MessageBoxA(nullptr, text, "Halvo", MB_ICONWARNING | MB_TASKMODAL);
}

void ShowIniMissing()
{
    char caption[30] = {};
    char format[512] = {};
    LoadStringA(GetResourceInstance(), IDS_INI_MISSING_CAPTION, caption, sizeof caption);
    if (!LoadStringA(GetResourceInstance(), IDS_INI_MISSING_FORMAT, format, sizeof format))
        std::snprintf(format, sizeof format, "%s", "%s");
    char text[3 * MAX_PATH + sizeof format];
    // The format is the resource library's own text with three %s: INI path, key name, value name.
    std::snprintf(text, sizeof text, format, g_env.iniPath, g_env.keyName, kConfigValueName);
    MessageBoxA(nullptr, text, caption, MB_ICONWARNING | MB_TASKMODAL);
}

// The configuration folder with a backslash and the INI path beside it; false when either does not fit.
bool BuildIniPath()
{
    int length = static_cast<int>(std::strlen(g_env.configDir));
    if (length == 0)
        return false;
    length = PathAddBackslashLen(g_env.configDir, length);
    return IsPathSeparator(CharPrevA(g_env.configDir, g_env.configDir + length)) &&
           PathJoin(g_env.configDir, kAppIniName, g_env.iniPath, sizeof g_env.iniPath);
}

bool FileExists(const char* path)
{
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

int IniLocateConfig()
{
    return IniLocateConfigEx(TRUE);
}

int IniLocateConfigEx(BOOL showErrors)
{
    if (g_env.located)
        return 1;
    g_env.iniPath[0] = '\0';
    if (!BoxGetConfigDir(g_env.configDir, sizeof g_env.configDir, g_env.keyName, sizeof g_env.keyName) ||
        !BuildIniPath())
    {
        g_env.configDir[0] = '\0';
        g_env.iniPath[0] = '\0';
        if (showErrors)
            ShowRegistryMissing();
        return 0;
    }
    if (!FileExists(g_env.iniPath))
    {
        if (showErrors)
            ShowIniMissing();
        g_env.configDir[0] = '\0';
        g_env.iniPath[0] = '\0';
        return 0;
    }
    g_env.located = 1;
    return 1;
}

int IniGetConfigDir(char* buffer, int size)
{
    if (!g_env.located)
        IniLocateConfig();
    return CopyCut(buffer, size, g_env.configDir);
}

int IniGetAppIniPath(char* buffer, int size)
{
    return CopyCut(buffer, size, g_env.located ? g_env.iniPath : "");
}

int IniGetConfigPath(char* buffer, int size, char* cache, int* cachedLength, int cacheSize, const char* key)
{
    if (!g_env.located && !IniLocateConfig())
        return CopyCut(buffer, size, "");
    if (*cachedLength < 0)
    {
        int length = IniGetPathString("Config", key, g_env.configDir, cache, cacheSize, g_env.iniPath);
        if (length > 0 && !IsPathSeparator(CharPrevA(cache, cache + length)))
        {
            if (length + 1 < cacheSize)
            {
                cache[length++] = '\\';
                cache[length] = '\0';
            }
            else
            {
                length = 0;
            }
        }
        if (length == 0)
            cache[0] = '\0';
        *cachedLength = length;
    }
    return CopyCut(buffer, size, cache);
}

int IniGetDataDir(char* buffer, int size)
{
    return IniGetConfigPath(buffer, size, g_env.dataDir, &g_env.dataDirLength, sizeof g_env.dataDir, "DataDir");
}

int IniGetProgramsDir(char* buffer, int size)
{
    return IniGetConfigPath(buffer, size, g_env.programsDir, &g_env.programsDirLength, sizeof g_env.programsDir,
                            "ProgramsDir");
}

BOOL IsAssertEnabled()
{
    if (!g_env.assertRead)
    {
        // A report raised while the configuration is being located sees the switch on.
        g_env.assertOn = TRUE;
        g_env.assertRead = 1;
        if (IniLocateConfigEx(FALSE))
            g_env.assertOn = GetPrivateProfileIntA("Debug", "Assert", 1, g_env.iniPath) != 0;
    }
    return g_env.assertOn;
}

BOOL Is3DLookEnabled()
{
    if (!g_env.lookRead)
    {
        g_env.lookOn = TRUE;
        if (IniLocateConfigEx(FALSE))
            g_env.lookOn = GetPrivateProfileIntA("Debug", "3DLook", 1, g_env.iniPath) != 0;
        if (GetDisplayColorCount() < 16)
            g_env.lookOn = FALSE;
        g_env.lookRead = 1;
    }
    return g_env.lookOn;
}
