// The thread's message loop and idle processing, and the application object with its names, profile,
// resources and the WinMain driver.
#include <classlib/winapp.h>

#include "wndstate.h"

#include <commctrl.h>

// Carries a program from WinMain to its exit code and keeps its messages, idle work and settings
// going in between. AfxWinMain sets up the registered application object, calls InitApplication
// and InitInstance, and then stays in Run until WM_QUIT. Run alternates OnIdle, while the queue is
// empty, with PumpMessage, which offers a message to PreTranslateMessage before dispatching it.
// Run, the pump and ExitInstance share m_msgCur, so the quit message's wParam becomes the exit
// code. The profile methods use an INI file until SetRegistryKey is called and the registry from
// then on.
IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace
{
// The caret blink: it arrives constantly and must not restart idle processing.
constexpr UINT WM_SYSTIMER = 0x0118;

BOOL DefaultPreTranslate(CWinThread* pThread, MSG* pMsg)
{
    if (pThread != nullptr)
        return pThread->PreTranslateMessage(pMsg);
    return CWnd::WalkPreTranslateTree(nullptr, pMsg);
}
} // namespace

CWinThread* AFXAPI AfxGetThread()
{
    return AfxGetWndThreadState()->m_pCurrentThread;
}

// The first object built on a thread becomes its current one, and later ones leave it in place.
// m_nMsgLast starts at 0, which is no mouse message, so the first mouse move counts as new in
// IsIdleMessage.
CWinThread::CWinThread()
    : m_pMainWnd(nullptr), m_pActiveWnd(nullptr), m_bAutoDelete(FALSE), m_hThread(nullptr),
      m_nThreadID(::GetCurrentThreadId()), m_msgCur(), m_ptCursorLast(-1, -1), m_nMsgLast(0)
{
    AFX_WND_THREAD_STATE* pState = AfxGetWndThreadState();
    if (pState->m_pCurrentThread == nullptr)
        pState->m_pCurrentThread = this;
}

CWinThread::~CWinThread()
{
    AFX_WND_THREAD_STATE* pState = AfxGetWndThreadState();
    // Only the registered object clears the entry, so destroying a second one leaves the current
    // thread known.
    if (pState->m_pCurrentThread == this)
        pState->m_pCurrentThread = nullptr;
}

CWnd* CWinThread::GetMainWnd()
{
    return m_pMainWnd;
}

BOOL CWinThread::InitInstance()
{
    return FALSE;
}

int CWinThread::ExitInstance()
{
    // After WM_QUIT this is the code given to PostQuitMessage. If no message was ever fetched it
    // is 0, since the constructor clears m_msgCur.
    return static_cast<int>(m_msgCur.wParam);
}

void CWinThread::Delete()
{
    // With m_bAutoDelete set the object must have come from new, and the caller must not touch it
    // after this call.
    if (m_bAutoDelete)
        delete this;
}

BOOL CWinThread::ProcessMessageFilter(int, LPMSG)
{
    return FALSE;
}

// With the base OnIdle, an empty queue gives OnIdle(0), which returns TRUE, then OnIdle(1), which
// returns FALSE. PumpMessage then blocks until something arrives.
int CWinThread::Run()
{
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    for (;;)
    {
        // PM_NOREMOVE leaves the message queued for PumpMessage, and an arriving message ends the
        // idle passes early.
        while (bIdle && !::PeekMessageA(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE))
        {
            if (!OnIdle(lIdleCount++))
                bIdle = FALSE;
        }
        do
        {
            if (!PumpMessage())
                return ExitInstance();
            // A message that counts as activity starts the idle passes again from 0. After others,
            // such as WM_PAINT, the loop goes back to waiting without idle work.
            if (IsIdleMessage(&m_msgCur))
            {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (::PeekMessageA(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE));
    }
}

BOOL CWinThread::PumpMessage()
{
    // GetMessage returns 0 for WM_QUIT alone, so FALSE here means that the loop has to end.
    if (!::GetMessageA(&m_msgCur, nullptr, 0, 0))
        return FALSE;
    // WM_KICKIDLE is swallowed without dispatch. It still passes IsIdleMessage, so its one effect
    // in Run is to restart the idle passes.
    if (m_msgCur.message != WM_KICKIDLE && !PreTranslateMessage(&m_msgCur))
    {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessageA(&m_msgCur);
    }
    return TRUE;
}

// TRUE means that the message has been used up, and PumpMessage then neither translates nor
// dispatches it.
BOOL CWinThread::PreTranslateMessage(MSG* pMsg)
{
    CWnd* pMainWnd = AfxGetMainWnd();
    if (CWnd::WalkPreTranslateTree(pMainWnd != nullptr ? pMainWnd->m_hWnd : nullptr, pMsg))
        return TRUE;
    // A modeless window outside the main window still gets the main window's accelerators.
    if (pMainWnd != nullptr && pMainWnd->m_hWnd != nullptr)
    {
        CWnd* pWnd = CWnd::FromHandle(pMsg->hwnd);
        if (pWnd != nullptr && pWnd->GetTopLevelParent() != pMainWnd)
            return pMainWnd->PreTranslateMessage(pMsg);
    }
    return FALSE;
}

// A mouse move counts only if the position or the message differs from the last one. Two
// WM_MOUSEMOVE at (10, 20) give TRUE and then FALSE. Windows can post moves while the mouse is
// still, for instance when windows change under it, and these would otherwise keep idle work
// running.
BOOL CWinThread::IsIdleMessage(MSG* pMsg)
{
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE)
    {
        if (m_ptCursorLast == pMsg->pt && pMsg->message == m_nMsgLast)
            return FALSE;
        m_ptCursorLast = pMsg->pt;
        m_nMsgLast = pMsg->message;
        return TRUE;
    }
    return pMsg->message != WM_PAINT && pMsg->message != WM_SYSTIMER;
}

// TRUE asks Run for another pass. Pass 0 refreshes the command state of the windows, pass 1 drops
// the temporary maps, and higher counts, which an override can bring about, do nothing here.
BOOL CWinThread::OnIdle(LONG lCount)
{
    if (lCount <= 0)
    {
        CWnd* pMainWnd = m_pMainWnd;
        if (pMainWnd != nullptr && pMainWnd->m_hWnd != nullptr && pMainWnd->IsWindowVisible())
        {
            AfxCallWndProc(pMainWnd, pMainWnd->m_hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
            pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        }
        // An active window other than the main one gets its own update, and the comparison keeps
        // the main window from being updated twice.
        CWnd* pActiveWnd = m_pActiveWnd;
        if (pActiveWnd != nullptr && pActiveWnd != pMainWnd && pActiveWnd->m_hWnd != nullptr &&
            pActiveWnd->IsWindowVisible())
        {
            AfxCallWndProc(pActiveWnd, pActiveWnd->m_hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
            pActiveWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        }
        return TRUE;
    }
    if (lCount == 1)
        AfxDeleteTempMaps();
    return FALSE;
}

// Lets a loop outside Run handle one message. It goes through the thread object when there is one,
// so overrides of PumpMessage still apply. Otherwise the message lives in the per-thread state and
// takes the same steps.
BOOL AFXAPI AfxPumpMessage()
{
    CWinThread* pThread = AfxGetThread();
    if (pThread != nullptr)
        return pThread->PumpMessage();
    MSG& msg = AfxGetWndThreadState()->m_msgCur;
    if (!::GetMessageA(&msg, nullptr, 0, 0))
        return FALSE;
    if (msg.message != WM_KICKIDLE && !DefaultPreTranslate(nullptr, &msg))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    return TRUE;
}

BOOL AFXAPI AfxIsIdleMessage(MSG* pMsg)
{
    CWinThread* pThread = AfxGetThread();
    if (pThread != nullptr)
        return pThread->IsIdleMessage(pMsg);
    // Without a thread object no last mouse position is kept, so mouse moves never count as
    // activity here.
    return pMsg->message != WM_MOUSEMOVE && pMsg->message != WM_NCMOUSEMOVE && pMsg->message != WM_PAINT &&
           pMsg->message != WM_SYSTIMER;
}

int AFXAPI AfxDoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT)
{
    HWND hWndTop = nullptr;
    // hWndTop receives a second window from the owner search. If it is set, it is enabled once the
    // box has closed, so that it takes input again.
    HWND hWnd = CWnd::GetSafeOwner_(nullptr, &hWndTop);
    LPCSTR lpszCaption = AfxGetAppName();
    if (lpszCaption == nullptr)
        lpszCaption = "";
    int nResult = ::MessageBoxA(hWnd, lpszPrompt, lpszCaption, nType);
    if (hWndTop != nullptr)
        ::EnableWindow(hWndTop, TRUE);
    return nResult;
}

// The application

CWinApp::CWinApp(LPCSTR lpszAppName)
    : m_pszAppName(lpszAppName), m_hInstance(nullptr), m_hPrevInstance(nullptr), m_lpCmdLine(nullptr),
      m_nCmdShow(SW_SHOWNORMAL), m_pszExeName(nullptr), m_pszHelpFilePath(nullptr), m_pszProfileName(nullptr),
      m_pszRegistryKey(nullptr), m_nModelessDisabled(0), m_hWndModelessTop(nullptr)
{
    // GetCurrentThread gives a pseudo handle that means the calling thread wherever it is used. It
    // needs no closing and does not identify this thread to another one.
    m_hThread = ::GetCurrentThread();
    // Registering in the constructor lets a global application object be found by AfxGetApp before
    // AfxWinMain runs.
    AfxSetCurrentApp(this, lpszAppName);
}

CWinApp::~CWinApp()
{
    if (AfxGetApp() == this)
        AfxSetCurrentApp(nullptr, nullptr);
}

BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    AfxSetInstanceHandle(hInstance);
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&icc);
    CWinApp* pApp = AfxGetApp();
    // Having no application object is no failure here, but AfxWinMain tests pApp itself and gives
    // up with -1.
    if (pApp == nullptr)
        return TRUE;
    // m_hInstance has to be set before SetCurrentHandles, which asks for the path of that module.
    pApp->m_hInstance = hInstance;
    pApp->m_hPrevInstance = hPrevInstance;
    pApp->m_lpCmdLine = lpCmdLine;
    pApp->m_nCmdShow = nCmdShow;
    return pApp->SetCurrentHandles();
}

void AFXAPI AfxWinTerm()
{
    AfxDeleteTempMaps();
}

int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    CWinApp* pApp = AfxGetApp();
    int nReturnCode = -1;
    if (!AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow) || pApp == nullptr)
    {
        AfxWinTerm();
        return nReturnCode;
    }
    if (!pApp->InitApplication())
    {
        AfxWinTerm();
        return nReturnCode;
    }
    if (!pApp->InitInstance())
    {
        // A main window made before InitInstance gave up is destroyed here. ExitInstance is called
        // on this path because Run, which calls it on the other, is not entered.
        if (pApp->m_pMainWnd != nullptr)
            pApp->m_pMainWnd->DestroyWindow();
        nReturnCode = pApp->ExitInstance();
    }
    else
    {
        nReturnCode = pApp->Run();
    }
    AfxWinTerm();
    return nReturnCode;
}

BOOL CWinApp::InitApplication()
{
    return TRUE;
}

// For C:\App\Tool.exe the names become Tool, C:\App\Tool.HLP and Tool.INI. Each is filled in only
// while its pointer is null, so a name set earlier wins. The pointers refer to the buffers of the
// matching CString members, which must stay unchanged while the pointers are in use.
BOOL CWinApp::SetCurrentHandles()
{
    // Names derived from the executable: its base name, its help file and its INI file.
    char szPath[MAX_PATH];
    DWORD nLen = ::GetModuleFileNameA(m_hInstance, szPath, MAX_PATH);
    // A length of MAX_PATH means that the path was cut off, and names taken from it would be
    // wrong.
    if (nLen == 0 || nLen >= MAX_PATH)
        return FALSE;
    CString strPath = szPath;
    int nSlash = strPath.ReverseFind('\\');
    // Without a backslash nSlash is -1, and Mid(0) takes the whole string.
    CString strName = strPath.Mid(nSlash + 1);
    int nDot = strName.ReverseFind('.');
    // A dot in first place is part of the name, so it does not leave the name empty.
    if (nDot > 0)
        strName = strName.Left(nDot);
    if (m_pszExeName == nullptr)
    {
        m_strExeName = strName;
        m_pszExeName = m_strExeName;
    }
    if (m_pszAppName == nullptr)
    {
        m_strAppName = strName;
        m_pszAppName = m_strAppName;
    }
    if (m_pszHelpFilePath == nullptr)
    {
        int nPathDot = strPath.ReverseFind('.');
        // The dot counts only after the last backslash. C:\My.App\Tool becomes C:\My.App\Tool.HLP
        // and is not cut at My.
        m_strHelpFilePath = (nPathDot > nSlash ? strPath.Left(nPathDot) : strPath) + ".HLP";
        m_pszHelpFilePath = m_strHelpFilePath;
    }
    if (m_pszProfileName == nullptr)
    {
        // The name has no directory, so the Windows profile functions look for the file in the
        // Windows directory.
        m_strProfileName = CString(m_pszExeName) + ".INI";
        m_pszProfileName = m_strProfileName;
    }
    // Registers again because the constructor may have passed a null name that has only now been
    // filled in.
    AfxSetCurrentApp(this, m_pszAppName);
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return static_cast<int>(m_msgCur.wParam);
}

int CWinApp::Run()
{
    // Without a main window there is nothing to wait for.
    if (m_pMainWnd == nullptr)
        ::PostQuitMessage(0);
    return CWinThread::Run();
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    return CWinThread::OnIdle(lCount);
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    return CWinThread::PreTranslateMessage(pMsg);
}

int CWinApp::DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT nIDPrompt)
{
    return AfxDoMessageBox(lpszPrompt, nType, nIDPrompt);
}

void CWinApp::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    if (m_pszHelpFilePath == nullptr)
        return;
    ::WinHelpA(AfxGetMainWnd()->GetSafeHwnd(), m_pszHelpFilePath, nCmd, dwData);
}

void CWinApp::EnableModeless(BOOL bEnable)
{
    // Calls nest: after two calls with FALSE the count is 2, and it takes two with TRUE to bring
    // it back to 0.
    m_nModelessDisabled += bEnable ? -1 : 1;
}

HCURSOR CWinApp::LoadCursor(LPCSTR lpszResourceName) const
{
    return ::LoadCursorA(AfxFindResourceHandle(lpszResourceName, RT_GROUP_CURSOR), lpszResourceName);
}

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const
{
    return LoadCursor(MAKEINTRESOURCEA(nIDResource));
}

HCURSOR CWinApp::LoadStandardCursor(LPCSTR lpszCursorName) const
{
    return ::LoadCursorA(nullptr, lpszCursorName);
}

HCURSOR CWinApp::LoadOEMCursor(UINT nIDCursor) const
{
    return ::LoadCursorA(nullptr, MAKEINTRESOURCEA(nIDCursor));
}

HICON CWinApp::LoadIcon(LPCSTR lpszResourceName) const
{
    return ::LoadIconA(AfxFindResourceHandle(lpszResourceName, RT_GROUP_ICON), lpszResourceName);
}

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return LoadIcon(MAKEINTRESOURCEA(nIDResource));
}

HICON CWinApp::LoadStandardIcon(LPCSTR lpszIconName) const
{
    return ::LoadIconA(nullptr, lpszIconName);
}

HICON CWinApp::LoadOEMIcon(UINT nIDIcon) const
{
    return ::LoadIconA(nullptr, MAKEINTRESOURCEA(nIDIcon));
}

// The profile

void CWinApp::SetRegistryKey(LPCSTR lpszRegistryKey)
{
    m_strRegistryKey = lpszRegistryKey;
    m_pszRegistryKey = m_strRegistryKey;
    // The application's key below the registry key carries the application's name.
    m_strProfileName = m_pszAppName != nullptr ? m_pszAppName : "";
    // Assigning to the string can move its buffer, so the pointer is taken again. Settings written
    // to the INI file before this call are no longer read after it.
    m_pszProfileName = m_strProfileName;
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey)
{
    CString strKey;
    strKey.LoadString(nIDRegistryKey);
    SetRegistryKey(strKey);
}

// Opens Software\key\profile\section under HKEY_CURRENT_USER and creates it when absent, even for
// a read. m_pszRegistryKey must not be null, which callers check first. The caller closes the
// returned key, and null means failure.
HKEY CWinApp::GetSectionKey(LPCSTR lpszSection)
{
    CString strKey = CString("Software\\") + m_pszRegistryKey + "\\" + m_pszProfileName + "\\" + lpszSection;
    HKEY hKey = nullptr;
    DWORD dwDisposition = 0;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, strKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, nullptr,
                          &hKey, &dwDisposition) != ERROR_SUCCESS)
        return nullptr;
    return hKey;
}

UINT CWinApp::GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault)
{
    if (m_pszRegistryKey == nullptr)
        return ::GetPrivateProfileIntA(lpszSection, lpszEntry, nDefault, m_pszProfileName);
    HKEY hKey = GetSectionKey(lpszSection);
    if (hKey == nullptr)
        return static_cast<UINT>(nDefault);
    DWORD dwValue = 0;
    DWORD dwType = 0;
    DWORD dwCount = sizeof(dwValue);
    LONG lResult = ::RegQueryValueExA(hKey, lpszEntry, nullptr, &dwType, reinterpret_cast<LPBYTE>(&dwValue), &dwCount);
    ::RegCloseKey(hKey);
    // A value of another type or size counts as absent and gives the default. A stored -1 comes
    // back as 0xFFFFFFFF, which is -1 again once converted to int.
    if (lResult == ERROR_SUCCESS && dwType == REG_DWORD && dwCount == sizeof(dwValue))
        return static_cast<UINT>(dwValue);
    return static_cast<UINT>(nDefault);
}

BOOL CWinApp::WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue)
{
    if (m_pszRegistryKey == nullptr)
    {
        // The longest text, -2147483648, needs 12 characters with its terminator.
        char szValue[16];
        wsprintfA(szValue, "%d", nValue);
        return ::WritePrivateProfileStringA(lpszSection, lpszEntry, szValue, m_pszProfileName);
    }
    HKEY hKey = GetSectionKey(lpszSection);
    if (hKey == nullptr)
        return FALSE;
    DWORD dwValue = static_cast<DWORD>(nValue);
    LONG lResult =
        ::RegSetValueExA(hKey, lpszEntry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwValue), sizeof(dwValue));
    ::RegCloseKey(hKey);
    return lResult == ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault)
{
    if (lpszDefault == nullptr)
        lpszDefault = "";
    if (m_pszRegistryKey == nullptr)
    {
        // Grow the buffer until the value fits.
        for (DWORD nSize = 256;; nSize *= 2)
        {
            CString strValue;
            DWORD nLen =
                ::GetPrivateProfileStringA(lpszSection, lpszEntry, lpszDefault,
                                           strValue.GetBuffer(static_cast<int>(nSize)), nSize, m_pszProfileName);
            strValue.ReleaseBuffer(static_cast<int>(nLen));
            // A result of nSize - 1 may have been cut off, so the size doubles and the value is
            // read again. A value of 300 characters fills 255 of 256, then fits in 512. At 65536
            // the loop stops and returns what it has.
            if (nLen < nSize - 1 || nSize >= 65536)
                return strValue;
        }
    }
    HKEY hKey = GetSectionKey(lpszSection);
    if (hKey == nullptr)
        return lpszDefault;
    CString strValue = lpszDefault;
    DWORD dwType = 0;
    DWORD dwCount = 0;
    // The first query passes no buffer and only learns the type and size. A value that is not
    // REG_SZ leaves the default in strValue.
    if (::RegQueryValueExA(hKey, lpszEntry, nullptr, &dwType, nullptr, &dwCount) == ERROR_SUCCESS && dwType == REG_SZ)
    {
        // The registry may hold a string without its terminator, so one extra byte is reserved for
        // the one written below.
        LPSTR pBuf = strValue.GetBuffer(static_cast<int>(dwCount) + 1);
        if (::RegQueryValueExA(hKey, lpszEntry, nullptr, &dwType, reinterpret_cast<LPBYTE>(pBuf), &dwCount) ==
            ERROR_SUCCESS)
        {
            pBuf[dwCount] = '\0';
            strValue.ReleaseBuffer();
        }
        else
        {
            // A failed read leaves the buffer contents unreliable, so the string is emptied before
            // the default is put back.
            strValue.ReleaseBuffer(0);
            strValue = lpszDefault;
        }
    }
    ::RegCloseKey(hKey);
    return strValue;
}

// Both stores treat nulls alike: a null entry deletes the whole section, and a null value deletes
// just that entry.
BOOL CWinApp::WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue)
{
    if (m_pszRegistryKey == nullptr)
        return ::WritePrivateProfileStringA(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
    HKEY hKey = GetSectionKey(lpszSection);
    if (hKey == nullptr)
        return FALSE;
    LONG lResult;
    // The key is closed before its deletion. GetSectionKey has just created it if it was missing,
    // so deleting an unknown section still succeeds. RegDeleteKey refuses a key that has subkeys.
    if (lpszEntry == nullptr)
    {
        ::RegCloseKey(hKey);
        return ::RegDeleteKeyA(HKEY_CURRENT_USER, CString("Software\\") + m_pszRegistryKey + "\\" + m_pszProfileName +
                                                      "\\" + lpszSection) == ERROR_SUCCESS;
    }
    if (lpszValue == nullptr)
        lResult = ::RegDeleteValueA(hKey, lpszEntry);
    else
        lResult = ::RegSetValueExA(hKey, lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
                                   static_cast<DWORD>(lstrlenA(lpszValue) + 1));
    ::RegCloseKey(hKey);
    return lResult == ERROR_SUCCESS;
}
