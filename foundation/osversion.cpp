// The version is read once; a failed read answers TRUE and is tried again next time.
#include "foundation/osversion.h"

namespace
{
OSVERSIONINFOA g_version;
bool g_versionRead = false;
} // namespace

BOOL IsNewShell()
{
    if (!g_versionRead)
    {
        g_version.dwOSVersionInfoSize = sizeof g_version;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        if (!GetVersionExA(&g_version))
            return TRUE;
#pragma GCC diagnostic pop
        g_versionRead = true;
    }
    switch (g_version.dwPlatformId)
    {
    case VER_PLATFORM_WIN32_WINDOWS:
        return TRUE;
    case VER_PLATFORM_WIN32_NT:
        return g_version.dwMajorVersion > 3 || (g_version.dwMajorVersion == 3 && g_version.dwMinorVersion > 51);
    default:
        return FALSE;
    }
}
