// The two functions a host calls around the wizard's life: SCANWizardInitialize once, with its function
// table, before it creates the wizard interface, and SCANWizardShutdown at the end. Both are exported from
// qvxscan.dll under these plain names.
#pragma once
#include <windows.h>

struct ScanLibTable;

#if defined(QVXSCAN_BUILD)
#define QVXSCAN_API __declspec(dllexport)
#elif defined(QVXSCAN_STATIC)
#define QVXSCAN_API
#else
#define QVXSCAN_API __declspec(dllimport)
#endif

extern "C"
{
    // Locates the suite's configuration and takes a copy of the host's table; FALSE when either fails.
    QVXSCAN_API BOOL __cdecl SCANWizardInitialize(const ScanLibTable* table);
    QVXSCAN_API void __cdecl SCANWizardShutdown();

    typedef BOOL(__cdecl* SCANWizardInitializeProc)(const ScanLibTable* table);
    typedef void(__cdecl* SCANWizardShutdownProc)();
}
