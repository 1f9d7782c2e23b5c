// The module state: one record for the whole process (extension libraries share the host's) with the
// instance and resource handles, the application object, the list of run-time classes and the chain
// of extension libraries whose classes and resources join the process's.
#pragma once

#include <classlib/cobject.h>

class CWinApp;
class CDynLinkLibrary;

struct CLASSLIB_API AFX_MODULE_STATE
{
    CWinApp* m_pCurrentWinApp;
    HINSTANCE m_hCurrentInstanceHandle; // the executable unless the application object sets another
    HINSTANCE m_hCurrentResourceHandle; // searched first for resources
    LPCTSTR m_lpszCurrentAppName;       // caption of the library's message boxes
    BOOL m_bDLL;
    BOOL m_bSystem;
    CRuntimeClass* m_pFirstClass;     // the process's own classes (extension classes live in their library)
    CDynLinkLibrary* m_pFirstLibrary; // most recently joined first
};

CLASSLIB_API AFX_MODULE_STATE* AFXAPI AfxGetModuleState();
#define AfxGetStaticModuleState AfxGetModuleState
// There is one state for the process, so switching states has nothing to do.
#define AFX_MANAGE_STATE(pModuleState) ((void)(pModuleState))

inline HINSTANCE AFXAPI AfxLoadLibrary(LPCTSTR lpszModuleName)
{
    return ::LoadLibraryA(lpszModuleName);
}
inline BOOL AFXAPI AfxFreeLibrary(HINSTANCE hInstLib)
{
    return ::FreeLibrary(hInstLib);
}

CLASSLIB_API HINSTANCE AFXAPI AfxGetInstanceHandle();
CLASSLIB_API HINSTANCE AFXAPI AfxGetResourceHandle();
CLASSLIB_API void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);
CLASSLIB_API CWinApp* AFXAPI AfxGetApp();
CLASSLIB_API LPCTSTR AFXAPI AfxGetAppName();

// Set up by the application object when it starts: the instance handle becomes the resource handle too,
// and the application object and its name are recorded for AfxGetApp and AfxGetAppName.
CLASSLIB_API void AFXAPI AfxSetInstanceHandle(HINSTANCE hInstance);
CLASSLIB_API void AFXAPI AfxSetCurrentApp(CWinApp* pApp, LPCTSTR lpszAppName);

// The module that holds lpszName of lpszType: the resource handle, then each extension library's
// resources in the chain; the resource handle when none has it.
CLASSLIB_API HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType);

// What an extension library keeps of itself between its raw entry and its CDynLinkLibrary.
struct AFX_EXTENSION_MODULE
{
    BOOL bInitialized;
    HMODULE hModule;
    HMODULE hResource;
    CRuntimeClass* pFirstSharedClass; // the library's classes, taken out of the process's list
    void* pFirstSharedFactory;        // reserved for class factories
};

// The library entry's first step (DLL_PROCESS_ATTACH): takes the classes that hModule registered out
// of the process's list and keeps them in state until a CDynLinkLibrary shares them.
CLASSLIB_API BOOL AFXAPI AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule);
// DLL_PROCESS_DETACH: deletes the library's CDynLinkLibrary objects (all of them with bAll).
CLASSLIB_API void AFXAPI AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);

// An extension library joined to the process: its classes become visible to FromName and archives,
// and its resources to the resource search.
class CLASSLIB_API CDynLinkLibrary : public CObject
{
    DECLARE_DYNAMIC(CDynLinkLibrary)
public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem = FALSE);
    CDynLinkLibrary(HINSTANCE hModule, HINSTANCE hResource);
    ~CDynLinkLibrary() override;

    HMODULE m_hModule;
    HMODULE m_hResource; // may be changed, e.g. to a separate resource library
    CRuntimeClass* m_pFirstSharedClass;
    BOOL m_bSystem;
    CDynLinkLibrary* m_pNextDLL;

    void AssertValid() const override;
};
