// The process's module state, the chain of extension libraries and the resource search.
#include <classlib/classlib.h>

#include <classlib/resourcestring.h>

#include <algorithm>

// Zero-initialised before any module's static constructors run, so class records may register at once.
static AFX_MODULE_STATE g_moduleState;

AFX_MODULE_STATE* AFXAPI AfxGetModuleState()
{
    return &g_moduleState;
}

// Until AfxSetInstanceHandle has run the stored handle is null, and GetModuleHandleA(nullptr) then
// gives the executable, not the module that holds this code.
HINSTANCE AFXAPI AfxGetInstanceHandle()
{
    if (g_moduleState.m_hCurrentInstanceHandle == nullptr)
        return ::GetModuleHandleA(nullptr);
    return g_moduleState.m_hCurrentInstanceHandle;
}

HINSTANCE AFXAPI AfxGetResourceHandle()
{
    // A null resource handle means "same as the instance", so AfxSetResourceHandle(nullptr) puts
    // that default back.
    if (g_moduleState.m_hCurrentResourceHandle == nullptr)
        return AfxGetInstanceHandle();
    return g_moduleState.m_hCurrentResourceHandle;
}

void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource)
{
    g_moduleState.m_hCurrentResourceHandle = hInstResource;
}

void AFXAPI AfxSetInstanceHandle(HINSTANCE hInstance)
{
    g_moduleState.m_hCurrentInstanceHandle = hInstance;
    // The resource handle is overwritten here too, so a separate resource module must be set after
    // this call, not before it.
    g_moduleState.m_hCurrentResourceHandle = hInstance;
}

void AFXAPI AfxSetCurrentApp(CWinApp* pApp, LPCTSTR lpszAppName)
{
    g_moduleState.m_pCurrentWinApp = pApp;
    // The pointer is stored, not the text: the caller's string must live as long as the name may
    // be asked for.
    g_moduleState.m_lpszCurrentAppName = lpszAppName;
}

CWinApp* AFXAPI AfxGetApp()
{
    return g_moduleState.m_pCurrentWinApp;
}

LPCTSTR AFXAPI AfxGetAppName()
{
    return g_moduleState.m_lpszCurrentAppName ? g_moduleState.m_lpszCurrentAppName : "";
}

// The modules to search, in order: the resource handle (unless the state is a system one), the ordinary
// extension libraries, then the system ones.
template <class VISIT>
static HINSTANCE VisitResourceModules(VISIT visit)
{
    // The walk stops at the first module for which visit returns true, so a visitor may leave its
    // result in a captured variable and trust that no later module overwrites it.
    if (!g_moduleState.m_bSystem && visit(AfxGetResourceHandle()))
        return AfxGetResourceHandle();
    for (int nPass = 0; nPass < 2; nPass++)
    {
        // Two passes over one chain give the order. With the chain S (system), B, A the first pass
        // visits B and A, the second S.
        BOOL bSystem = nPass == 1;
        for (CDynLinkLibrary* pDLL = g_moduleState.m_pFirstLibrary; pDLL != nullptr; pDLL = pDLL->m_pNextDLL)
        {
            // Both flags are compared with FALSE first, because a BOOL may hold a nonzero value
            // other than TRUE. A null m_hResource is skipped, since FindResourceA would take it to
            // mean the executable.
            if ((pDLL->m_bSystem != FALSE) == (bSystem != FALSE) && pDLL->m_hResource != nullptr &&
                visit(pDLL->m_hResource))
                return pDLL->m_hResource;
        }
    }
    if (g_moduleState.m_bSystem && visit(AfxGetResourceHandle()))
        return AfxGetResourceHandle();
    return nullptr;
}

HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType)
{
    HINSTANCE hInst = VisitResourceModules(
        [&](HINSTANCE hModule) { return ::FindResourceA(hModule, lpszName, lpszType) != nullptr; });
    // With no match the caller still gets a usable module handle, so a result from here does not
    // prove that the resource exists.
    return hInst ? hInst : AfxGetResourceHandle();
}

BOOL AfxFindStringResource(UINT nID, CString& rString)
{
    CString strFound;
    HINSTANCE hInst = VisitResourceModules([&](HINSTANCE hModule) { return LoadStringFrom(hModule, nID, strFound); });
    if (hInst == nullptr)
        return FALSE;
    // Reached after a match alone: on failure the caller's string keeps its old text.
    rString = strFound;
    return TRUE;
}

// Finds the block, steps over the strings before the wanted one, then converts it to the ANSI code
// page. Id 100 is in block 7 (100 >> 4 is 6, plus 1) at slot 4 (100 & 15).
BOOL LoadStringFrom(HINSTANCE hModule, UINT nID, CString& rString)
{
    // A string table block holds 16 counted UTF-16 strings; block n+1 holds ids 16n to 16n+15.
    HRSRC hRes = ::FindResourceA(hModule, MAKEINTRESOURCEA((nID >> 4) + 1), (LPCSTR)RT_STRING);
    if (hRes == nullptr)
        return FALSE;
    HGLOBAL hGlobal = ::LoadResource(hModule, hRes);
    const WCHAR* pwch = hGlobal ? (const WCHAR*)::LockResource(hGlobal) : nullptr;
    if (pwch == nullptr)
        return FALSE;
    // The end of the resource bounds the walk, so a short or damaged block ends in FALSE instead
    // of a read past it.
    const WCHAR* pwchEnd = (const WCHAR*)((const BYTE*)pwch + ::SizeofResource(hModule, hRes));
    // Each slot is a count word followed by that many characters; an unused slot is a lone zero
    // word, so it moves the pointer by one.
    for (UINT nSlot = nID & 15; nSlot > 0 && pwch < pwchEnd; nSlot--)
        pwch += 1 + *pwch;
    // A zero count means that the block exists but this id has no string in it. The last test
    // checks that the whole text lies inside the resource.
    if (pwch >= pwchEnd || *pwch == 0 || pwch + 1 + *pwch > pwchEnd)
        return FALSE;
    int nChars = *pwch++;
    // This first call just measures. The byte count can differ from nChars in a multi-byte code
    // page, and it includes no terminator because the length was given.
    int nBytes = ::WideCharToMultiByte(CP_ACP, 0, pwch, nChars, nullptr, 0, nullptr, nullptr);
    LPTSTR lpsz = rString.GetBufferSetLength(nBytes);
    ::WideCharToMultiByte(CP_ACP, 0, pwch, nChars, lpsz, nBytes, nullptr, nullptr);
    rString.ReleaseBuffer(nBytes);
    return TRUE;
}

int AFXAPI AfxLoadString(UINT nIDS, LPTSTR lpszBuf, UINT nMaxBuf)
{
    if (lpszBuf == nullptr || nMaxBuf == 0)
        return 0;
    CString str;
    if (!AfxFindStringResource(nIDS, str))
    {
        lpszBuf[0] = '\0';
        return 0;
    }
    // One place is kept for the terminator: a text of 10 with nMaxBuf 8 is cut to 7 characters,
    // and 7 is returned.
    int nLen = std::min(str.GetLength(), (int)nMaxBuf - 1);
    memcpy(lpszBuf, (LPCTSTR)str, (size_t)nLen);
    lpszBuf[nLen] = '\0';
    return nLen;
}

// ---------------------------------------------------------------------------------------------------
// Extension libraries
// ---------------------------------------------------------------------------------------------------

static HMODULE ModuleOfAddress(const void* p)
{
    // Stays null when the address lies in no loaded module. The lookup leaves the reference count
    // alone, so the handle needs no FreeLibrary.
    HMODULE hModule = nullptr;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         (LPCSTR)p, &hModule);
    return hModule;
}

BOOL AFXAPI AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule)
{
    if (state.bInitialized)
        return TRUE;
    state.hModule = hModule;
    state.hResource = hModule;
    // Move the library's own records, in their order, from the process's list to the library's.
    CRuntimeClass** ppTail = &state.pFirstSharedClass;
    while (*ppTail != nullptr)
        ppTail = &(*ppTail)->m_pNextClass;
    // pp points at the link that leads to the current record, so the head needs no special case.
    // After an unlink pp stays put, as its link already leads to the next record. A, X, B, Y with
    // X and Y from the library becomes A, B here and X, Y in state.
    for (CRuntimeClass** pp = &g_moduleState.m_pFirstClass; *pp != nullptr;)
    {
        CRuntimeClass* pClass = *pp;
        if (ModuleOfAddress(pClass) == hModule)
        {
            *pp = pClass->m_pNextClass;
            pClass->m_pNextClass = nullptr;
            *ppTail = pClass;
            ppTail = &pClass->m_pNextClass;
        }
        else
            pp = &pClass->m_pNextClass;
    }
    state.bInitialized = TRUE;
    return TRUE;
}

void AFXAPI AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll)
{
    if (!state.bInitialized)
        return;
    for (CDynLinkLibrary* pDLL = g_moduleState.m_pFirstLibrary; pDLL != nullptr;)
    {
        // Read before the delete, because the destructor unlinks the object and its memory is gone
        // afterwards.
        CDynLinkLibrary* pNext = pDLL->m_pNextDLL;
        // Objects in the chain are released with delete, so an extension library must create its
        // CDynLinkLibrary with new.
        if (bAll || pDLL->m_hModule == state.hModule)
            delete pDLL;
        pDLL = pNext;
    }
}

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CObject)

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_pFirstSharedClass(state.pFirstSharedClass),
      m_bSystem(bSystem), m_pNextDLL(g_moduleState.m_pFirstLibrary)
{
    // m_pNextDLL already holds the old head, so the newest library is searched first within its
    // pass. The class list was copied from state, which is why AfxInitExtensionModule has to run
    // before this constructor.
    g_moduleState.m_pFirstLibrary = this;
}

CDynLinkLibrary::CDynLinkLibrary(HINSTANCE hModule, HINSTANCE hResource)
    : m_hModule(hModule), m_hResource(hResource), m_pFirstSharedClass(nullptr), m_bSystem(FALSE),
      m_pNextDLL(g_moduleState.m_pFirstLibrary)
{
    g_moduleState.m_pFirstLibrary = this;
}

CDynLinkLibrary::~CDynLinkLibrary()
{
    // Walks by link, so the head and a middle entry are removed in the same way; an object that is
    // not in the chain changes nothing.
    for (CDynLinkLibrary** pp = &g_moduleState.m_pFirstLibrary; *pp != nullptr; pp = &(*pp)->m_pNextDLL)
    {
        if (*pp == this)
        {
            *pp = m_pNextDLL;
            break;
        }
    }
}

void CDynLinkLibrary::AssertValid() const
{
    CObject::AssertValid();
    ASSERT(m_hModule != nullptr);
}
