// The library entry of qvxscan.dll, an extension library of the host's class library: it joins the host's
// class and resource chain with the resource library "scnintl.dll" as its resources and hands both module
// handles to the utility layer. Also the two functions a host calls first and last.
#ifndef QVXSCAN_BUILD
#define QVXSCAN_BUILD
#endif
#include "qvxscan/scanwizard.h"
#include "uilib/grid/mruclass.h"
#include "uilib/numbox/numbox.h"

#include "core/scanlib.h"
#include "foundation/inifile.h"
#include "foundation/rdlutils.h"
#include "foundation/utilparts.h"

#include <classlib/classlib.h>

namespace
{
constexpr char kResourceLibrary[] = "scnintl.dll";

AFX_EXTENSION_MODULE g_scanDll{};
HINSTANCE g_resources = nullptr;

BOOL AttachProcess(HINSTANCE instance)
{
    if (!AfxInitExtensionModule(g_scanDll, instance))
        return FALSE;
    // The utility layer looks for the resource library beside this module first.
    SetModuleInstance(instance);
    g_resources = LoadResourceDll(kResourceLibrary);
    if (!g_resources)
    {
        QVX_ASSERT(g_resources);
        return FALSE;
    }
    // Every resource of this module and of the class library on its behalf comes from scnintl.dll.
    g_scanDll.hResource = g_resources;
    SetResourceInstance(g_resources);
    // The chain owns the object; AfxTermExtensionModule deletes it.
    new CDynLinkLibrary(g_scanDll);
    // Page templates hold numeric boxes, so their class must exist before any page is made, for the
    // resource library too: a dialog's controls are made with the instance its template comes from.
    WNumbox::RegisterClass(instance);
    WNumbox::RegisterClass(g_resources);
    return TRUE;
}

void DetachProcess()
{
    WNumbox::UnregisterClass(g_scanDll.hModule);
    UnregisterMruControlClass();
    if (g_resources)
        WNumbox::UnregisterClass(g_resources);
    UtilFreeDrawingObjects();
    AfxTermExtensionModule(g_scanDll);
    if (g_resources && g_resources != g_scanDll.hModule)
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
