// The library entry of qvxscan.dll: loads the resource library beside the wizard and hands both module
// handles to the utility layer, and the two functions a host calls first and last.
#define QVXSCAN_BUILD
#include "qvxscan/scanwizard.h"

#include "core/scanlib.h"
#include "foundation/inifile.h"
#include "foundation/rdlutils.h"

namespace
{
constexpr char kResourceLibrary[] = "scnintl.dll";

HINSTANCE g_module = nullptr;
HINSTANCE g_resources = nullptr;

BOOL AttachProcess(HINSTANCE instance)
{
    g_module = instance;
    // The utility layer looks for the resource library beside this module first.
    SetModuleInstance(instance);
    g_resources = LoadResourceDll(kResourceLibrary);
    if (!g_resources)
    {
        QVX_ASSERT(g_resources);
        return FALSE;
    }
    SetResourceInstance(g_resources);
    return TRUE;
}

void DetachProcess()
{
    if (g_resources && g_resources != g_module)
        FreeResourceDll(g_resources);
    g_resources = nullptr;
}
} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        return AttachProcess(instance);
    if (reason == DLL_PROCESS_DETACH)
        DetachProcess();
    return TRUE;
}

extern "C" BOOL __cdecl SCANWizardInitialize(const ScanLibTable* table)
{
    bool located = IniLocateConfig() != 0;
    bool copied = InitScanLibTable(table) != 0;
    QVX_ASSERT(located && copied);
    return located && copied;
}

extern "C" void __cdecl SCANWizardShutdown() {}
