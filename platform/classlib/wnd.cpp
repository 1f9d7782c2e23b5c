// CWnd's life: attaching handles, the creation hook, the window procedure, destruction, reflection,
// message pre-translation and modal loops.
#include <classlib/dialog.h>
#include <classlib/exceptions.h>
#include <classlib/winapp.h>
#include <classlib/wnd.h>

#include "wndstate.h"

// Ties C++ window objects to system window handles and carries each message from the system to the
// object that owns the handle. A creation hook or a subclassing call enters the object in the
// handle map and installs AfxWndProc, which looks the object up for each message and runs its
// WindowProc. What the message map leaves unhandled goes on to the procedure the window had
// before. The handle map, the armed hook and the message being handled live in one state object
// reached through AfxGetWndThreadState. Destruction runs the other way: OnNcDestroy detaches the
// object, restores the old procedure and calls PostNcDestroy last, where an object may delete
// itself.
IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

namespace
{
CObject* CreateTempWnd(void* h)
{
    CWnd* pWnd = new CWnd;
    pWnd->m_hWnd = static_cast<HWND>(h);
    return pWnd;
}

// With the handle cleared first, the destructor skips its map check and its DestroyWindow call, so
// freeing a temporary wrapper leaves the real window alone.
void ReleaseTempWnd(CObject* pObject)
{
    CWnd* pWnd = static_cast<CWnd*>(pObject);
    pWnd->m_hWnd = nullptr;
    delete pWnd;
}
} // namespace

// The map is made on first use, with the two functions above creating and freeing its temporary
// wrappers.
CHandleMapBase* AfxMapHWND()
{
    AFX_WND_THREAD_STATE* pState = AfxGetWndThreadState();
    if (pState->m_pmapHWND == nullptr)
        pState->m_pmapHWND = new CHandleMapBase(CreateTempWnd, ReleaseTempWnd);
    return pState->m_pmapHWND;
}

// These must stay defined before s_specialWindows: objects in one source file are constructed in
// order, so the handles are filled in only after the CWnd constructors have set them to null.
// HWND_TOP is itself zero, so wndTop looks like an object without a window.
const CWnd CWnd::wndTop;
const CWnd CWnd::wndBottom;
const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;

namespace
{
// Gives the four special insert-after objects their handle values; they are never attached, so their
// destructors leave the handles alone.
struct SpecialWindows
{
    SpecialWindows()
    {
        const_cast<CWnd&>(CWnd::wndTop).m_hWnd = HWND_TOP;
        const_cast<CWnd&>(CWnd::wndBottom).m_hWnd = HWND_BOTTOM;
        const_cast<CWnd&>(CWnd::wndTopMost).m_hWnd = HWND_TOPMOST;
        const_cast<CWnd&>(CWnd::wndNoTopMost).m_hWnd = HWND_NOTOPMOST;
    }
    // Runs before the destructors of the four objects, since destruction reverses construction.
    // With null handles those destructors no longer ask for the handle map during program exit.
    ~SpecialWindows()
    {
        for (const CWnd* p : {&CWnd::wndTop, &CWnd::wndBottom, &CWnd::wndTopMost, &CWnd::wndNoTopMost})
            const_cast<CWnd*>(p)->m_hWnd = nullptr;
    }
} s_specialWindows;
} // namespace

CWnd::CWnd() : m_hWnd(nullptr), m_nFlags(0), m_pfnSuper(nullptr), m_nModalResult(0), m_hWndOwner(nullptr) {}

CWnd::~CWnd()
{
    // The map lookup tells an attached object from one that merely carries a handle value; only
    // the attached one takes its window down with it.
    if (m_hWnd != nullptr && AfxMapHWND()->LookupPermanent(m_hWnd) == this)
    {
        // Destroyed with its window still alive: OnDestroy and PostNcDestroy of the derived class are gone.
        TRACE("Warning: destroying a CWnd object whose window still exists\n");
        // Virtual calls made from a destructor stay at CWnd's level, so the PostNcDestroy reached
        // from here is the empty one and cannot delete the object a second time.
        DestroyWindow();
    }
}

HWND CWnd::GetSafeHwnd() const
{
    // Read through a volatile copy: callers may ask a null object, and the compiler must not assume otherwise.
    const CWnd* volatile self = this;
    return self == nullptr ? nullptr : self->m_hWnd;
}

// For a handle without an attached object the result is a temporary wrapper, which DeleteTempMap
// frees later. Use it at once and do not keep the pointer.
CWnd* PASCAL CWnd::FromHandle(HWND hWnd)
{
    return static_cast<CWnd*>(AfxMapHWND()->FromHandle(hWnd));
}

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd)
{
    if (hWnd == nullptr)
        return nullptr;
    return static_cast<CWnd*>(AfxMapHWND()->LookupPermanent(hWnd));
}

void PASCAL CWnd::DeleteTempMap()
{
    AfxMapHWND()->DeleteTemp();
}

// Only records the pairing; the window procedure is untouched, so messages do not reach the object
// until it is also subclassed. The object must have no window yet and the handle no other
// permanent object.
BOOL CWnd::Attach(HWND hWndNew)
{
    ASSERT(m_hWnd == nullptr);
    if (hWndNew == nullptr)
        return FALSE;
    ASSERT(FromHandlePermanent(hWndNew) == nullptr);
    AfxMapHWND()->SetPermanent(hWndNew, this);
    m_hWnd = hWndNew;
    return TRUE;
}

// Breaks the pairing without destroying the window or changing its procedure. The caller gets the
// handle back, or null when nothing was attached.
HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    if (hWnd != nullptr)
        AfxMapHWND()->RemoveHandle(hWnd);
    m_hWnd = nullptr;
    return hWnd;
}

// Hands out the address of the slot, not its value, because callers both read and write it. Being
// virtual, it lets a derived class keep the old procedure elsewhere.
WNDPROC* CWnd::GetSuperWndProcAddr()
{
    return &m_pfnSuper;
}

void CWnd::PreSubclassWindow() {}

// The order matters: the object is attached before the procedure is swapped, so AfxWndProc already
// finds it when the first message arrives. PreSubclassWindow therefore sees a valid m_hWnd while
// the window still runs its old procedure.
BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!Attach(hWnd))
        return FALSE;
    PreSubclassWindow();
    WNDPROC afxWndProc = AfxGetAfxWndProc();
    WNDPROC oldWndProc =
        reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(afxWndProc)));
    // A window that already ran AfxWndProc must not have it saved as the old procedure:
    // DefWindowProc would then call back into AfxWndProc without end.
    if (oldWndProc != afxWndProc)
        *GetSuperWndProcAddr() = oldWndProc;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    HWND hWndControl = ::GetDlgItem(pParent->GetSafeHwnd(), static_cast<int>(nID));
    if (hWndControl == nullptr)
        return FALSE;
    return SubclassWindow(hWndControl);
}

HWND CWnd::UnsubclassWindow()
{
    // The old procedure must go back before Detach, which clears m_hWnd. If none was saved, the
    // window keeps the procedure it has.
    WNDPROC* lplpfn = GetSuperWndProcAddr();
    if (*lplpfn != nullptr)
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(*lplpfn));
    *lplpfn = nullptr;
    return Detach();
}

// The creation hook

namespace
{
LRESULT CALLBACK CbtFilterHook(int code, WPARAM wParam, LPARAM lParam)
{
    AFX_WND_THREAD_STATE* pState = AfxGetWndThreadState();
    if (code == HCBT_CREATEWND && pState->m_pWndInit != nullptr)
    {
        HWND hWnd = reinterpret_cast<HWND>(wParam);
        CWnd* pWndInit = pState->m_pWndInit;
        // Disarmed before anything else, so that child windows created while this one handles its
        // creation messages are not attached to the same object. The null also tells
        // AfxUnhookWindowCreate that a window did appear.
        pState->m_pWndInit = nullptr;
        // Attached and subclassed now, before WM_NCCREATE, so every message of the window reaches the object.
        pWndInit->Attach(hWnd);
        pWndInit->PreSubclassWindow();
        WNDPROC afxWndProc = AfxGetAfxWndProc();
        WNDPROC oldWndProc =
            reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(afxWndProc)));
        if (oldWndProc != afxWndProc)
            *pWndInit->GetSuperWndProcAddr() = oldWndProc;
    }
    // Each call is passed on and the next hook's answer returned, because a nonzero result for
    // HCBT_CREATEWND would stop the window from being created.
    return ::CallNextHookEx(pState->m_hHookOldCbtFilter, code, wParam, lParam);
}
} // namespace

// Calls may nest: a window creating a child in its WM_CREATE arms the installed hook again, and
// the child's unhooking removes it. The outer window was attached by then, so its own
// AfxUnhookWindowCreate finds nothing left to undo and still returns TRUE.
void AFXAPI AfxHookWindowCreate(CWnd* pWnd)
{
    AFX_WND_THREAD_STATE* pState = AfxGetWndThreadState();
    if (pState->m_hHookOldCbtFilter == nullptr)
        pState->m_hHookOldCbtFilter = ::SetWindowsHookExA(WH_CBT, CbtFilterHook, nullptr, ::GetCurrentThreadId());
    ASSERT(pState->m_hHookOldCbtFilter != nullptr);
    pState->m_pWndInit = pWnd;
}

BOOL AFXAPI AfxUnhookWindowCreate()
{
    AFX_WND_THREAD_STATE* pState = AfxGetWndThreadState();
    if (pState->m_hHookOldCbtFilter != nullptr)
    {
        ::UnhookWindowsHookEx(pState->m_hHookOldCbtFilter);
        pState->m_hHookOldCbtFilter = nullptr;
    }
    // A target still set means the hook never saw a window. It is cleared so that a later,
    // unrelated window is not attached to this object.
    if (pState->m_pWndInit != nullptr)
    {
        pState->m_pWndInit = nullptr;
        return FALSE; // no window was created
    }
    return TRUE;
}

// Creation

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // A class given by the caller or an override is kept. The default one accepts double clicks
    // and paints the window colour; the system expects a colour index plus one in place of a
    // brush, so that zero can mean no brush.
    if (cs.lpszClass == nullptr)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)),
                                           reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    CREATESTRUCT cs;
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = dwStyle;
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    // An override may change any field of cs or refuse the window. After a refusal PostNcDestroy
    // may delete the object, so the function returns at once without touching a member.
    if (!PreCreateWindow(cs))
    {
        PostNcDestroy();
        return FALSE;
    }
    // Armed only after PreCreateWindow, so a window that an override creates there is not mistaken
    // for this one.
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                                  cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    // PostNcDestroy must run once per failed creation. If the window existed but refused
    // WM_CREATE, its WM_NCDESTROY has already led there through OnNcDestroy, and this call answers
    // TRUE. Either way the object may be gone, so the next test uses only the local handle.
    if (!AfxUnhookWindowCreate())
        PostNcDestroy(); // the window never existed: let the object clean up as after WM_NCDESTROY
    if (hWnd == nullptr)
        return FALSE;
    ASSERT(hWnd == m_hWnd);
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    // Edges become a size: left 10 and right 110 give a width of 100. For a child window the
    // system reads the menu argument as its control id.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext* pContext)
{
    // Only child windows are made here; popups use CreateEx.
    ASSERT(pParentWnd != nullptr);
    ASSERT((dwStyle & WS_POPUP) == 0);
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), static_cast<LPVOID>(pContext));
}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == nullptr)
        return FALSE;
    // Looked up before the window goes, since OnNcDestroy removes the entry. For an attached
    // object that handler has already cleared m_hWnd; a temporary wrapper gets no such message and
    // is detached below.
    CWnd* pWnd = FromHandlePermanent(m_hWnd);
    BOOL bResult = ::DestroyWindow(m_hWnd);
    // 'this' may be gone now (PostNcDestroy of a self-deleting window): touch it only when not attached.
    if (pWnd == nullptr)
        Detach();
    return bResult;
}

// The last call in a window's life. An override may delete the object here, which is why callers
// touch no member afterwards.
void CWnd::PostNcDestroy() {}

void CWnd::OnFinalRelease()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
    else
        PostNcDestroy();
}

void CWnd::OnNcDestroy()
{
    CWinThread* pThread = AfxGetThread();
    // Closing the main window of another thread only clears that thread's pointer; the quit
    // message is posted for the application object alone.
    if (pThread != nullptr && pThread->m_pMainWnd == this)
    {
        // The main window is going: the application's message loop ends with it.
        if (pThread == AfxGetApp())
            ::PostQuitMessage(0);
        pThread->m_pMainWnd = nullptr;
    }
    if (pThread != nullptr && pThread->m_pActiveWnd == this)
        pThread->m_pActiveWnd = nullptr;
    // The default procedure has to run while the object is still attached, because DefWindowProc
    // needs both m_hWnd and the saved procedure. The values used after Detach are copied to locals
    // first.
    Default();
    HWND hWnd = m_hWnd;
    WNDPROC pfnWndProc = reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(hWnd, GWLP_WNDPROC));
    WNDPROC pfnSuper = *GetSuperWndProcAddr();
    Detach();
    // Give the window its own procedure back for the few messages that may still follow.
    if (pfnWndProc == AfxGetAfxWndProc() && pfnSuper != nullptr)
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnSuper));
    *GetSuperWndProcAddr() = nullptr;
    // Must stay last, as the object may delete itself here.
    PostNcDestroy();
}

// The window procedure

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg == WM_QUERYAFXWNDPROC)
        return 1;
    // Messages that arrive before attaching or after detaching find no object and get the system's
    // default handling.
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == nullptr)
        return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
    return AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
}

WNDPROC AFXAPI AfxGetAfxWndProc()
{
    return &AfxWndProc;
}

// Points at the live record, not a copy, so a caller that writes through it changes what Default()
// will pass on.
MSG* AFXAPI AfxGetCurrentMessage()
{
    return &AfxGetWndThreadState()->m_lastSentMsg;
}

LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    AFX_WND_THREAD_STATE* pState = AfxGetWndThreadState();
    // Saved because handlers nest: if a WM_SIZE handler sets the window's text, WM_SETTEXT passes
    // through here in between, and Default() in the outer handler must still see WM_SIZE.
    MSG oldState = pState->m_lastSentMsg;
    pState->m_lastSentMsg.hwnd = hWnd;
    pState->m_lastSentMsg.message = nMsg;
    pState->m_lastSentMsg.wParam = wParam;
    pState->m_lastSentMsg.lParam = lParam;
    // pWnd may be deleted inside (a self-deleting window): nothing below touches it afterwards.
    LRESULT lResult = 0;
    try
    {
        lResult = pWnd->WindowProc(nMsg, wParam, lParam);
    }
    catch (CException* e)
    {
        // An exception must not unwind through the system's frames: it ends this message here. The user
        // was already told of a CUserException.
        if (!e->IsKindOf(RUNTIME_CLASS(CUserException)))
            e->ReportError(MB_ICONEXCLAMATION);
        e->Delete();
        // Answering -1 to WM_CREATE makes the system destroy the window, so an exception in
        // OnCreate turns into a failed CreateEx. Other messages just yield 0.
        lResult = nMsg == WM_CREATE ? -1 : 0;
    }
    pState->m_lastSentMsg = oldState;
    return lResult;
}

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT nMsg, WPARAM, LPARAM lParam)
{
    // FALSE leaves a message to the dialog manager. The dialog's object gets its messages through
    // AfxWndProc, so only the initial message needs work here.
    if (nMsg != WM_INITDIALOG)
        return FALSE;
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == nullptr && lParam != 0 && reinterpret_cast<LPPROPSHEETPAGEA>(lParam)->pfnDlgProc == AfxDlgProc)
    {
        // A property page: its PROPSHEETPAGE names the page object.
        CObject* pObject = reinterpret_cast<CObject*>(reinterpret_cast<LPPROPSHEETPAGEA>(lParam)->lParam);
        CDialog* pPage = DYNAMIC_DOWNCAST(CDialog, pObject);
        if (pPage != nullptr && pPage->SubclassWindow(hWnd))
            pWnd = pPage;
    }
    // The return value decides the focus: TRUE lets the system set it to the default control,
    // FALSE keeps what OnInitDialog chose.
    CDialog* pDlg = DYNAMIC_DOWNCAST(CDialog, pWnd);
    if (pDlg != nullptr)
        return pDlg->OnInitDialog();
    return TRUE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    // lResult counts only when OnWndMsg claims the message; otherwise the default procedure's
    // answer replaces it.
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

LRESULT CWnd::DefWindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    WNDPROC pfnSuper = *GetSuperWndProcAddr();
    if (pfnSuper != nullptr)
        return ::CallWindowProcA(pfnSuper, m_hWnd, nMsg, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, nMsg, wParam, lParam);
}

LRESULT CWnd::Default()
{
    // Passes on the message as it arrived, not the arguments a handler received, so changing those
    // has no effect here. It makes sense only while a message is being handled.
    const MSG& msg = AfxGetWndThreadState()->m_lastSentMsg;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

// Commands, notifications and reflection

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT nID = LOWORD(wParam);
    HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);
    if (hWndCtrl == nullptr)
    {
        // Menu commands and accelerators come without a control handle. An accelerator can fire
        // without its menu ever opening, so the update handler is asked now instead of relying on
        // how the item was last drawn.
        if (nID == 0)
            return FALSE;
        // A menu command or accelerator whose update handler disables it is ignored.
        CTestCmdUI state;
        state.m_nID = nID;
        OnCmdMsg(nID, static_cast<int>(CN_UPDATE_COMMAND_UI), &state, nullptr);
        if (!state.m_bEnabled)
            return TRUE;
        // The high word is 1 for an accelerator and 0 for a menu, so it is replaced to route both
        // to the same handler.
        nCode = CN_COMMAND;
    }
    else
    {
        // While this window is locked out, control notifications are swallowed as if handled.
        if (AfxGetWndThreadState()->m_hLockoutNotifyWindow == m_hWnd)
            return TRUE;
        if (ReflectLastMsg(hWndCtrl))
            return TRUE; // the control handled its own notification
        // Tested after reflection, so a control with id 0 can still handle its own notification
        // but is not routed any further.
        if (nID == 0)
            return FALSE;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    HWND hWndCtrl = pNMHDR->hwndFrom;
    UINT nID = static_cast<UINT>(pNMHDR->idFrom);
    int nCode = static_cast<int>(pNMHDR->code);
    if (AfxGetWndThreadState()->m_hLockoutNotifyWindow == m_hWnd)
        return TRUE;
    if (ReflectLastMsg(hWndCtrl, pResult))
        return TRUE;
    AFX_NOTIFY notify;
    notify.pResult = pResult;
    notify.pNMHDR = pNMHDR;
    // The code and the message share one number: NM_CLICK is -2, so its low word 0xFFFE joined
    // with WM_NOTIFY, 0x004E, gives 0x004EFFFE. The high word keeps it apart from WM_COMMAND
    // codes.
    return OnCmdMsg(nID, MAKELONG(nCode, WM_NOTIFY), &notify, nullptr);
}

BOOL PASCAL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
    // Only an attached object can have handlers of its own, so no temporary wrapper is made for
    // other controls.
    CWnd* pWnd = FromHandlePermanent(hWndChild);
    if (pWnd == nullptr)
        return FALSE;
    return pWnd->SendChildNotifyLastMsg(pResult);
}

BOOL CWnd::SendChildNotifyLastMsg(LRESULT* pResult)
{
    // The parent's message is taken from the thread's record, so this works only while the parent
    // is handling the notification.
    const MSG& msg = AfxGetWndThreadState()->m_lastSentMsg;
    return OnChildNotify(msg.message, msg.wParam, msg.lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

namespace
{
// What WM_CTLCOLORxxx carries when reflected: the DC and the kind of control.
struct AFX_CTLCOLOR
{
    HWND hWnd;
    HDC hDC;
    UINT nCtlType;
};
} // namespace

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message)
    {
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_PARENTNOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
        // The added base lets a control's message map tell a notification about itself from the
        // same message sent by its own children. The qualified call skips overrides of OnWndMsg in
        // derived classes.
        return CWnd::OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, pResult);
    case WM_COMMAND: {
        int nCode = HIWORD(wParam);
        // Id 0 stands for the control itself, so its map entry need not know which id the parent
        // gave it.
        if (CWnd::OnCmdMsg(0, MAKELONG(nCode, WM_REFLECT_BASE + WM_COMMAND), nullptr, nullptr))
        {
            if (pResult != nullptr)
                *pResult = 1;
            return TRUE;
        }
        return FALSE;
    }
    case WM_NOTIFY: {
        NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        AFX_NOTIFY notify;
        // Gives handlers a place to write their result even when the caller wants none.
        LRESULT lDummy = 0;
        notify.pResult = pResult != nullptr ? pResult : &lDummy;
        notify.pNMHDR = pNMHDR;
        return CWnd::OnCmdMsg(0, MAKELONG(static_cast<int>(pNMHDR->code), WM_REFLECT_BASE + WM_NOTIFY), &notify,
                              nullptr);
    }
    default:
        if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
        {
            AFX_CTLCOLOR ctl;
            ctl.hDC = reinterpret_cast<HDC>(wParam);
            // The message range follows the order of the control types: WM_CTLCOLORSTATIC minus
            // WM_CTLCOLORMSGBOX is 6, which is CTLCOLOR_STATIC.
            ctl.nCtlType = message - WM_CTLCOLORMSGBOX;
            ctl.hWnd = reinterpret_cast<HWND>(lParam);
            LRESULT lResult = 0;
            // Passing the address of a local is sound because the handler runs before this call
            // returns; a handler must not keep the pointer.
            BOOL bResult = CWnd::OnWndMsg(WM_REFLECT_BASE + WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&ctl), &lResult);
            // A reflected handler that returns no brush leaves the colours to the parent.
            if (lResult == 0)
                return FALSE;
            if (pResult != nullptr)
                *pResult = lResult;
            return bResult;
        }
        return FALSE;
    }
}

// The reflected WM_CTLCOLOR's lParam, for OnWndMsg.
void AfxUnpackCtlColor(LPARAM lParam, HDC* phDC, UINT* pnCtlType)
{
    const AFX_CTLCOLOR* pCtl = reinterpret_cast<const AFX_CTLCOLOR*>(lParam);
    *phDC = pCtl->hDC;
    *pnCtlType = pCtl->nCtlType;
}

// Pre-translation

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL PASCAL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    for (HWND hWnd = pMsg->hwnd; hWnd != nullptr; hWnd = ::GetParent(hWnd))
    {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        // TRUE means the message was consumed, so no window further up is asked.
        if (pWnd != nullptr && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        // Tested after the offer, so hWndStop itself still gets its turn. A null hWndStop lets the
        // walk go on to the outermost window.
        if (hWnd == hWndStop)
            break;
    }
    return FALSE;
}

// Modal loops

BOOL CWnd::ContinueModal()
{
    return (m_nFlags & WF_CONTINUEMODAL) != 0;
}

// The result is stored before the flag falls, since RunModalLoop returns it as soon as it sees the
// flag gone. Outside a modal loop only the result is recorded.
void CWnd::EndModalLoop(int nResult)
{
    m_nModalResult = nResult;
    if (m_nFlags & WF_CONTINUEMODAL)
    {
        m_nFlags &= ~WF_CONTINUEMODAL;
        // Wake the loop so it notices.
        ::PostMessageA(m_hWnd, WM_NULL, 0, 0);
    }
}

int CWnd::RunModalLoop(DWORD dwFlags)
{
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    // A window that is already visible needs no delayed showing.
    BOOL bShowIdle = (dwFlags & MLF_SHOWONIDLE) && !(GetStyle() & WS_VISIBLE);
    HWND hWndParent = ::GetParent(m_hWnd);
    m_nFlags |= (WF_MODALLOOP | WF_CONTINUEMODAL);
    CWinThread* pThread = AfxGetThread();
    // The loop examines this message after AfxPumpMessage returns, so both must use the same
    // buffer.
    MSG* pMsg = pThread != nullptr ? &pThread->m_msgCur : &AfxGetWndThreadState()->m_msgCur;
    for (;;)
    {
        while (bIdle && !::PeekMessageA(pMsg, nullptr, 0, 0, PM_NOREMOVE))
        {
            if (bShowIdle)
            {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                bShowIdle = FALSE;
            }
            // The parent hears of each idle phase once, on its first pass, when the count is 0.
            if (!(dwFlags & MLF_NOIDLEMSG) && hWndParent != nullptr && lIdleCount == 0)
                ::SendMessageA(hWndParent, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(m_hWnd));
            // The window is called with counts 0, 1, 2 and so on for as long as it answers nonzero
            // and the queue stays empty. With MLF_NOKICKIDLE one pass ends the idle phase.
            if ((dwFlags & MLF_NOKICKIDLE) ||
                !SendMessage(WM_KICKIDLE, MSGF_DIALOGBOX, static_cast<LPARAM>(lIdleCount++)))
                bIdle = FALSE;
        }
        do
        {
            // WM_QUIT is meant for the outer loops too, so it is posted again with its exit code
            // and this loop gives up with -1.
            if (!AfxPumpMessage())
            {
                ::PostQuitMessage(static_cast<int>(pMsg->wParam));
                m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
                return -1;
            }
            if (bShowIdle && (pMsg->message == 0x118 || pMsg->message == WM_SYSKEYDOWN))
            {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                bShowIdle = FALSE;
            }
            // Checked after each message, so a handler that called EndModalLoop ends the loop
            // before another message is taken.
            if (!ContinueModal())
            {
                m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
                return m_nModalResult;
            }
            // A message that counts as activity starts a new idle phase from 0, which also lets
            // the parent be told again.
            if (AfxIsIdleMessage(pMsg))
            {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (::PeekMessageA(pMsg, nullptr, 0, 0, PM_NOREMOVE));
    }
}
