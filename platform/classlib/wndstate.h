// Inside classlib.dll only: what the window classes keep per user-interface thread (handle maps, the
// window being created, the message being handled, the running thread object, the wait cursor).
#pragma once

#include <windows.h>

#include <unordered_map>

class CObject;
class CWnd;
class CDC;
class CGdiObject;
class CMenu;
class CImageList;
class CWinThread;

// Handles to objects: permanent entries belong to their owners; temporary ones are made on demand by
// FromHandle and deleted at idle time.
class CHandleMapBase
{
public:
    typedef CObject* (*PFNCREATE)(void* h); // makes a temporary object owning nothing
    typedef void (*PFNRELEASE)(CObject* p); // forgets the handle(s) and deletes the object
    CHandleMapBase(PFNCREATE pfnCreate, PFNRELEASE pfnRelease) : m_pfnCreate(pfnCreate), m_pfnRelease(pfnRelease) {}

    CObject* FromHandle(void* h);
    CObject* LookupPermanent(void* h) const;
    CObject* LookupTemporary(void* h) const;
    void SetPermanent(void* h, CObject* pObject) { m_permanent[h] = pObject; }
    void RemoveHandle(void* h);
    void DeleteTemp();

private:
    PFNCREATE m_pfnCreate;
    PFNRELEASE m_pfnRelease;
    std::unordered_map<void*, CObject*> m_permanent;
    std::unordered_map<void*, CObject*> m_temporary;
};

struct AFX_WND_THREAD_STATE
{
    // CreateEx and the property sheet set it; the CBT hook attaches it to the next window created.
    CWnd* m_pWndInit = nullptr;
    HHOOK m_hHookOldCbtFilter = nullptr;
    // The message being handled, for Default() and reflection.
    MSG m_lastSentMsg = {};
    // The thread object of this thread, if one was made.
    CWinThread* m_pCurrentThread = nullptr;
    // Used by RunModalLoop when no thread object exists.
    MSG m_msgCur = {};
    // Popup menu being shown, for owner-drawn menu measurement.
    HMENU m_hTrackingMenu = nullptr;
    // A child window whose notifications are ignored while a parent updates it.
    HWND m_hLockoutNotifyWindow = nullptr;

    CHandleMapBase* m_pmapHWND = nullptr;
    CHandleMapBase* m_pmapHDC = nullptr;
    CHandleMapBase* m_pmapHGDIOBJ = nullptr;
    CHandleMapBase* m_pmapHMENU = nullptr;
    CHandleMapBase* m_pmapHIMAGELIST = nullptr;

    int m_nWaitCursorCount = 0;
    HCURSOR m_hcurWaitCursorRestore = nullptr;
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();
};

AFX_WND_THREAD_STATE* AfxGetWndThreadState();

// The maps, created when first used on a thread.
CHandleMapBase* AfxMapHWND();
CHandleMapBase* AfxMapHDC();
CHandleMapBase* AfxMapHGDIOBJ();
CHandleMapBase* AfxMapHMENU();
CHandleMapBase* AfxMapHIMAGELIST();

// Frees every temporary object of this thread (called at idle).
void AfxDeleteTempMaps();

// The window procedure every attached window runs through.
LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
// Dialogs and property pages use it: it runs OnInitDialog; everything else is done by AfxWndProc.
INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

// AfxHookWindowCreate and AfxUnhookWindowCreate are exported: see wnd.h.
