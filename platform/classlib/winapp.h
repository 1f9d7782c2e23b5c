// CWinThread and CWinApp: the message loop with pre-translation and idle processing, the application's
// names, help file, profile (INI file or registry) and resources, and the WinMain driver AfxWinMain.
#pragma once

#include <classlib/cstring.h>
#include <classlib/modulestate.h>
#include <classlib/wnd.h>

class CLASSLIB_API CWinThread : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();
    ~CWinThread() override;

    CWnd* m_pMainWnd;   // closing it ends the thread's message loop
    CWnd* m_pActiveWnd; // the active in-place window, if any
    BOOL m_bAutoDelete;
    HANDLE m_hThread;
    DWORD m_nThreadID;
    MSG m_msgCur; // the message being pumped

    operator HANDLE() const { return m_hThread; }
    virtual CWnd* GetMainWnd();

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // The message loop: idle processing while the queue is empty, then PumpMessage until WM_QUIT.
    virtual int Run();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL PumpMessage(); // FALSE on WM_QUIT
    // lCount 0: update the user-interface items of the main window and its descendants; lCount 1: free
    // temporary objects. TRUE asks for more idle calls.
    virtual BOOL OnIdle(LONG lCount);
    // FALSE for messages that do not start a new idle phase (mouse moves that did not move, the caret blink).
    virtual BOOL IsIdleMessage(MSG* pMsg);
    virtual BOOL ProcessMessageFilter(int code, LPMSG lpMsg);
    virtual void Delete();

protected:
    CPoint m_ptCursorLast;
    UINT m_nMsgLast;
};

class CLASSLIB_API CWinApp : public CWinThread
{
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    ~CWinApp() override;

    LPCSTR m_pszAppName; // the title of message boxes; the executable's name when not given
    HINSTANCE m_hInstance;
    HINSTANCE m_hPrevInstance;
    LPSTR m_lpCmdLine;
    int m_nCmdShow;
    LPCSTR m_pszExeName;      // the executable's name without extension
    LPCSTR m_pszHelpFilePath; // full path of the help file, next to the executable by default
    LPCSTR m_pszProfileName;  // INI file name, or the application key below the registry key
    LPCSTR m_pszRegistryKey;  // null for INI files

    virtual BOOL InitApplication();
    BOOL InitInstance() override;
    int ExitInstance() override;
    int Run() override;
    BOOL OnIdle(LONG lCount) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual int DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT nIDPrompt);
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);
    virtual void EnableModeless(BOOL bEnable);

    HCURSOR LoadCursor(LPCSTR lpszResourceName) const;
    HCURSOR LoadCursor(UINT nIDResource) const;
    HCURSOR LoadStandardCursor(LPCSTR lpszCursorName) const;
    HCURSOR LoadOEMCursor(UINT nIDCursor) const;
    HICON LoadIcon(LPCSTR lpszResourceName) const;
    HICON LoadIcon(UINT nIDResource) const;
    HICON LoadStandardIcon(LPCSTR lpszIconName) const;
    HICON LoadOEMIcon(UINT nIDIcon) const;

    UINT GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue);
    CString GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault = nullptr);
    BOOL WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue);
    // Moves the profile from the INI file into HKEY_CURRENT_USER\Software\<key>\<application>.
    void SetRegistryKey(LPCSTR lpszRegistryKey);
    void SetRegistryKey(UINT nIDRegistryKey);

    void SetDialogBkColor(COLORREF, COLORREF) {}
    void Enable3dControls() {}

    // Fills the names the application did not set from the executable's; AfxWinInit calls it.
    BOOL SetCurrentHandles();

protected:
    CString m_strAppName;
    CString m_strExeName;
    CString m_strHelpFilePath;
    CString m_strProfileName;
    CString m_strRegistryKey;
    HKEY GetSectionKey(LPCSTR lpszSection);
    int m_nModelessDisabled;
    HWND m_hWndModelessTop;
};

// The thread object of the calling thread (the application object on the user-interface thread).
CLASSLIB_API CWinThread* AFXAPI AfxGetThread();
CLASSLIB_API BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
CLASSLIB_API void AFXAPI AfxWinTerm();
// Runs the application object: AfxWinInit, InitApplication, InitInstance, Run, and ExitInstance.
CLASSLIB_API int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
// One message through the calling thread's pre-translation; FALSE on WM_QUIT. Works without a thread object.
CLASSLIB_API BOOL AFXAPI AfxPumpMessage();
CLASSLIB_API BOOL AFXAPI AfxIsIdleMessage(MSG* pMsg);
// The message box behind AfxMessageBox and CWinApp::DoMessageBox: owned by the active window (its
// top-level window disabled meanwhile), captioned with the application's name.
CLASSLIB_API int AFXAPI AfxDoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT nIDPrompt);
