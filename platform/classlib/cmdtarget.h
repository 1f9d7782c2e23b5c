// Message maps and command routing: the entry tables that DECLARE_MESSAGE_MAP and BEGIN_MESSAGE_MAP build,
// CCmdTarget that walks them (inherited through each base's map), and CCmdUI for update handlers.
#pragma once

#include <classlib/cmdids.h>
#include <classlib/cobject.h>

#include <commctrl.h>

class CCmdTarget;
class CCmdUI;
class CMenu;
class CWnd;

typedef void (CCmdTarget::*AFX_PMSG)();

// Handler signatures: each entry records which one its function has, so dispatch can call it correctly.
enum AfxSig : UINT
{
    AfxSig_end = 0,
    // commands and notifications
    AfxSig_vv,        // void ()
    AfxSig_bv,        // BOOL ()
    AfxSig_vw,        // void (UINT nID)
    AfxSig_bw,        // BOOL (UINT nID)
    AfxSig_cmdui,     // void (CCmdUI*)
    AfxSig_vNMHDRpl,  // void (NMHDR*, LRESULT*)
    AfxSig_bNMHDRpl,  // BOOL (NMHDR*, LRESULT*)
    AfxSig_vwNMHDRpl, // void (UINT nID, NMHDR*, LRESULT*)
    AfxSig_bwNMHDRpl, // BOOL (UINT nID, NMHDR*, LRESULT*)
    // window messages
    AfxSig_lwl,       // LRESULT (WPARAM, LPARAM)
    AfxSig_is,        // int (LPCREATESTRUCT)
    AfxSig_bD,        // BOOL (CDC*)
    AfxSig_bb,        // BOOL (BOOL)
    AfxSig_vb,        // void (BOOL)
    AfxSig_bWww,      // BOOL (CWnd*, UINT, UINT)
    AfxSig_hDWw,      // HBRUSH (CDC*, CWnd*, UINT)
    AfxSig_hDw,       // HBRUSH (CDC*, UINT), reflected
    AfxSig_vwii,      // void (UINT, int, int)
    AfxSig_vii,       // void (int, int)
    AfxSig_vW,        // void (CWnd*)
    AfxSig_vwww,      // void (UINT, UINT, UINT)
    AfxSig_vwp,       // void (UINT, CPoint)
    AfxSig_bwsp,      // BOOL (UINT, short, CPoint)
    AfxSig_wp,        // UINT (CPoint)
    AfxSig_vwwW,      // void (UINT, UINT, CScrollBar*)
    AfxSig_vwwx,      // void (UINT, UINT), reflected scrolling
    AfxSig_vDRAW,     // void (int, LPDRAWITEMSTRUCT)
    AfxSig_vMEASURE,  // void (int, LPMEASUREITEMSTRUCT)
    AfxSig_iCOMPARE,  // int (int, LPCOMPAREITEMSTRUCT)
    AfxSig_vDELETE,   // void (int, LPDELETEITEMSTRUCT)
    AfxSig_vDRAWr,    // void (LPDRAWITEMSTRUCT), reflected
    AfxSig_vMEASUREr, // void (LPMEASUREITEMSTRUCT), reflected
    AfxSig_iCOMPAREr, // int (LPCOMPAREITEMSTRUCT), reflected
    AfxSig_vDELETEr,  // void (LPDELETEITEMSTRUCT), reflected
    AfxSig_vwl,       // void (UINT, LPARAM)
    AfxSig_vwWb,      // void (UINT, CWnd*, BOOL)
    AfxSig_vbw,       // void (BOOL, UINT)
    AfxSig_vPOS,      // void (WINDOWPOS*)
    AfxSig_vMMI,      // void (MINMAXINFO*)
    AfxSig_vWp,       // void (CWnd*, CPoint)
    AfxSig_bHELPINFO, // BOOL (HELPINFO*)
    AfxSig_vMwb,      // void (CMenu*, UINT, BOOL)
    AfxSig_wv,        // UINT ()
    AfxSig_vCALC,     // void (BOOL, NCCALCSIZE_PARAMS*)
    AfxSig_vwW,       // void (UINT, CWnd*)
    AfxSig_vHDROP,    // void (HDROP)
    AfxSig_vwR,       // void (UINT, LPRECT)
    AfxSig_hv,        // HCURSOR ()
    AfxSig_vbdw,      // void (BOOL, DWORD)
    AfxSig_vwwh,      // void (UINT, UINT, HMENU)
    AfxSig_vws,       // void (UINT, LPCSTR)
    AfxSig_vt,        // void (UINT_PTR)
    AfxSig_vW2,       // void (CWnd*) from lParam
    AfxSig_vM,        // void (CMenu*)
};

// One row of a message map. Registered messages, whose number is known only at run time, keep a pointer
// to the UINT that holds it in pnMessage (nMessage is then 0xC000).
struct AFX_MSGMAP_ENTRY
{
    UINT nMessage;
    UINT nCode;   // control or notification code
    UINT nID;     // control id, or 0 for window messages
    UINT nLastID; // last id of a range
    UINT nSig;    // AfxSig
    const UINT* pnMessage;
    AFX_PMSG pfn;
};

struct AFX_MSGMAP
{
    const AFX_MSGMAP*(PASCAL* pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// What ON_NOTIFY handlers receive through OnCmdMsg's pExtra.
struct AFX_NOTIFY
{
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// Filled by OnCmdMsg instead of calling, when a caller only asks whether a handler exists.
struct AFX_CMDHANDLERINFO
{
    CCmdTarget* pTarget;
    AFX_PMSG pmf;
};

#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))
#define CN_NOTIFY_MESSAGE WM_NOTIFY

// Messages a child reflects back to itself are looked up as WM_REFLECT_BASE + message.
#define WM_REFLECT_BASE 0xBC00
#ifndef WM_CTLCOLOR
#define WM_CTLCOLOR 0x0019 // all WM_CTLCOLORxxx messages are looked up under this one number
#endif
#define WM_QUERYAFXWNDPROC 0x0360
#define WM_SIZEPARENT 0x0361
#define WM_SETMESSAGESTRING 0x0362
#define WM_IDLEUPDATECMDUI 0x0363
#define WM_INITIALUPDATE 0x0364
#define WM_COMMANDHELP 0x0365
#define WM_HELPHITTEST 0x0366
#define WM_EXITHELPMODE 0x0367
#define WM_RECALCPARENT 0x0368
#define WM_SIZECHILD 0x0369
#define WM_KICKIDLE 0x036A
#define WM_QUERYCENTERWND 0x036B
#define WM_DISABLEMODAL 0x036C
#define WM_FLOATSTATUS 0x036D
#define WM_ACTIVATETOPLEVEL 0x036E

#define DECLARE_MESSAGE_MAP()                                                                                          \
protected:                                                                                                             \
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();                                                               \
    virtual const AFX_MSGMAP* GetMessageMap() const override;

// The entries live in a function-local table, so a map is complete whenever it is first asked for.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                         \
    const AFX_MSGMAP* theClass::GetMessageMap() const                                                                  \
    {                                                                                                                  \
        return GetThisMessageMap();                                                                                    \
    }                                                                                                                  \
    const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap()                                                             \
    {                                                                                                                  \
        typedef theClass ThisClass;                                                                                    \
        typedef baseClass TheBaseClass;                                                                                \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                                                              \
    {                                                                                                                  \
        0, 0, 0, 0, AfxSig_end, nullptr, nullptr                                                                       \
    }                                                                                                                  \
    }                                                                                                                  \
    ;                                                                                                                  \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]};                      \
    return &messageMap;                                                                                                \
    }

// Command handlers are members of any command target; the casts reject a function of another signature.
#define AFX_CMD_PFN(type, fn) static_cast<AFX_PMSG>(static_cast<type>(&ThisClass::fn))
#define AFX_ANY_PFN(type, fn) reinterpret_cast<AFX_PMSG>(static_cast<type>(&ThisClass::fn))

#define ON_COMMAND(id, memberFxn)                                                                                      \
    {WM_COMMAND, CN_COMMAND, (WORD)(id), (WORD)(id), AfxSig_vv, nullptr, AFX_CMD_PFN(void(CCmdTarget::*)(), memberFxn)},
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                                        \
    {WM_COMMAND,                                                                                                       \
     CN_COMMAND,                                                                                                       \
     (WORD)(id),                                                                                                       \
     (WORD)(idLast),                                                                                                   \
     AfxSig_vw,                                                                                                        \
     nullptr,                                                                                                          \
     AFX_ANY_PFN(void(CCmdTarget::*)(UINT), memberFxn)},
#define ON_COMMAND_EX(id, memberFxn)                                                                                   \
    {WM_COMMAND,                                                                                                       \
     CN_COMMAND,                                                                                                       \
     (WORD)(id),                                                                                                       \
     (WORD)(id),                                                                                                       \
     AfxSig_bw,                                                                                                        \
     nullptr,                                                                                                          \
     AFX_ANY_PFN(BOOL(CCmdTarget::*)(UINT), memberFxn)},
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn)                                                                     \
    {WM_COMMAND,                                                                                                       \
     CN_COMMAND,                                                                                                       \
     (WORD)(id),                                                                                                       \
     (WORD)(idLast),                                                                                                   \
     AfxSig_bw,                                                                                                        \
     nullptr,                                                                                                          \
     AFX_ANY_PFN(BOOL(CCmdTarget::*)(UINT), memberFxn)},
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                                            \
    {WM_COMMAND,                                                                                                       \
     CN_UPDATE_COMMAND_UI,                                                                                             \
     (WORD)(id),                                                                                                       \
     (WORD)(id),                                                                                                       \
     AfxSig_cmdui,                                                                                                     \
     nullptr,                                                                                                          \
     AFX_ANY_PFN(void(CCmdTarget::*)(CCmdUI*), memberFxn)},
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                                              \
    {WM_COMMAND,                                                                                                       \
     CN_UPDATE_COMMAND_UI,                                                                                             \
     (WORD)(id),                                                                                                       \
     (WORD)(idLast),                                                                                                   \
     AfxSig_cmdui,                                                                                                     \
     nullptr,                                                                                                          \
     AFX_ANY_PFN(void(CCmdTarget::*)(CCmdUI*), memberFxn)},

// Control notifications arriving as WM_COMMAND.
#define ON_CONTROL(wNotifyCode, id, memberFxn)                                                                         \
    {WM_COMMAND,                                                                                                       \
     (WORD)(wNotifyCode),                                                                                              \
     (WORD)(id),                                                                                                       \
     (WORD)(id),                                                                                                       \
     AfxSig_vv,                                                                                                        \
     nullptr,                                                                                                          \
     AFX_CMD_PFN(void(CCmdTarget::*)(), memberFxn)},
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn)                                                           \
    {WM_COMMAND,                                                                                                       \
     (WORD)(wNotifyCode),                                                                                              \
     (WORD)(id),                                                                                                       \
     (WORD)(idLast),                                                                                                   \
     AfxSig_vw,                                                                                                        \
     nullptr,                                                                                                          \
     AFX_ANY_PFN(void(CCmdTarget::*)(UINT), memberFxn)},

// WM_NOTIFY from common controls.
#define ON_NOTIFY(wNotifyCode, id, memberFxn)                                                                          \
    {WM_NOTIFY,                                                                                                        \
     (WORD)(int)(wNotifyCode),                                                                                         \
     (WORD)(id),                                                                                                       \
     (WORD)(id),                                                                                                       \
     AfxSig_vNMHDRpl,                                                                                                  \
     nullptr,                                                                                                          \
     AFX_ANY_PFN(void(CCmdTarget::*)(NMHDR*, LRESULT*), memberFxn)},
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn)                                                            \
    {WM_NOTIFY,                                                                                                        \
     (WORD)(int)(wNotifyCode),                                                                                         \
     (WORD)(id),                                                                                                       \
     (WORD)(idLast),                                                                                                   \
     AfxSig_vwNMHDRpl,                                                                                                 \
     nullptr,                                                                                                          \
     AFX_ANY_PFN(void(CCmdTarget::*)(UINT, NMHDR*, LRESULT*), memberFxn)},
#define ON_NOTIFY_EX(wNotifyCode, id, memberFxn)                                                                       \
    {WM_NOTIFY,                                                                                                        \
     (WORD)(int)(wNotifyCode),                                                                                         \
     (WORD)(id),                                                                                                       \
     (WORD)(id),                                                                                                       \
     AfxSig_bwNMHDRpl,                                                                                                 \
     nullptr,                                                                                                          \
     AFX_ANY_PFN(BOOL(CCmdTarget::*)(UINT, NMHDR*, LRESULT*), memberFxn)},
#define ON_NOTIFY_EX_RANGE(wNotifyCode, id, idLast, memberFxn)                                                         \
    {WM_NOTIFY,                                                                                                        \
     (WORD)(int)(wNotifyCode),                                                                                         \
     (WORD)(id),                                                                                                       \
     (WORD)(idLast),                                                                                                   \
     AfxSig_bwNMHDRpl,                                                                                                 \
     nullptr,                                                                                                          \
     AFX_ANY_PFN(BOOL(CCmdTarget::*)(UINT, NMHDR*, LRESULT*), memberFxn)},

// Notifications a control handles itself (reflected back from its parent).
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn)                                                                     \
    {WM_COMMAND + WM_REFLECT_BASE,                                                                                     \
     (WORD)(wNotifyCode),                                                                                              \
     0,                                                                                                                \
     0,                                                                                                                \
     AfxSig_vv,                                                                                                        \
     nullptr,                                                                                                          \
     AFX_CMD_PFN(void(CCmdTarget::*)(), memberFxn)},
#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn)                                                                  \
    {WM_COMMAND + WM_REFLECT_BASE,                                                                                     \
     (WORD)(wNotifyCode),                                                                                              \
     0,                                                                                                                \
     0,                                                                                                                \
     AfxSig_bv,                                                                                                        \
     nullptr,                                                                                                          \
     AFX_ANY_PFN(BOOL(CCmdTarget::*)(), memberFxn)},
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn)                                                                      \
    {WM_NOTIFY + WM_REFLECT_BASE,                                                                                      \
     (WORD)(int)(wNotifyCode),                                                                                         \
     0,                                                                                                                \
     0,                                                                                                                \
     AfxSig_vNMHDRpl,                                                                                                  \
     nullptr,                                                                                                          \
     AFX_ANY_PFN(void(CCmdTarget::*)(NMHDR*, LRESULT*), memberFxn)},
#define ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn)                                                                   \
    {WM_NOTIFY + WM_REFLECT_BASE,                                                                                      \
     (WORD)(int)(wNotifyCode),                                                                                         \
     0,                                                                                                                \
     0,                                                                                                                \
     AfxSig_bNMHDRpl,                                                                                                  \
     nullptr,                                                                                                          \
     AFX_ANY_PFN(BOOL(CCmdTarget::*)(NMHDR*, LRESULT*), memberFxn)},

// Button, edit, combo box and list box notifications.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_EN_ERRSPACE(id, memberFxn) ON_CONTROL(EN_ERRSPACE, id, memberFxn)
#define ON_EN_HSCROLL(id, memberFxn) ON_CONTROL(EN_HSCROLL, id, memberFxn)
#define ON_EN_VSCROLL(id, memberFxn) ON_CONTROL(EN_VSCROLL, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_CBN_ERRSPACE(id, memberFxn) ON_CONTROL(CBN_ERRSPACE, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCANCEL(id, memberFxn) ON_CONTROL(LBN_SELCANCEL, id, memberFxn)
#define ON_LBN_ERRSPACE(id, memberFxn) ON_CONTROL(LBN_ERRSPACE, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)

// The root of everything that receives commands.
class CLASSLIB_API CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget();
    ~CCmdTarget() override;

    // Looks up nID/nCode in this object's maps; nCode is CN_COMMAND, CN_UPDATE_COMMAND_UI, a control code, or
    // MAKELONG(code, WM_NOTIFY) (and the reflected forms) with pExtra an AFX_NOTIFY.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // Wait cursors: BeginWaitCursor/EndWaitCursor nest; RestoreWaitCursor shows it again after a box.
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    // Automation is not supported; kept so code that switches it on compiles.
    void EnableAutomation() {}

    // The holders' count of an object that several hold (1 from construction): the last release calls
    // OnFinalRelease, which deletes the object here. Each answers the new count.
    DWORD InternalAddRef();
    DWORD InternalRelease();
    virtual void OnFinalRelease();
    long m_dwRef = 1;

    static const AFX_MSGMAP_ENTRY* PASCAL FindMessageEntry(const AFX_MSGMAP_ENTRY* lpEntry, UINT nMsg, UINT nCode,
                                                           UINT nID);

protected:
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

// Shows the wait cursor for as long as it lives (nested ones share one cursor).
class CLASSLIB_API CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    // Shows it again after something (a message box) changed the cursor.
    void Restore();
};

// Calls one command entry's function by its signature (or reports it in pHandlerInfo).
CLASSLIB_API BOOL AFXAPI AfxDispatchCmdMsg(CCmdTarget* pTarget, UINT nID, int nCode, AFX_PMSG pfn, void* pExtra,
                                           UINT nSig, AFX_CMDHANDLERINFO* pHandlerInfo);

// The state of one user-interface item (menu item or control) while its update handler runs.
class CLASSLIB_API CCmdUI
{
public:
    CCmdUI();
    virtual ~CCmdUI() = default;

    UINT m_nID;
    UINT m_nIndex;     // menu item index
    CMenu* m_pMenu;    // menu being updated, or null
    CMenu* m_pSubMenu; // popup submenu of the item, or null
    CWnd* m_pOther;    // control being updated, or null
    BOOL m_bEnableChanged;
    BOOL m_bContinueRouting;
    UINT m_nIndexMax;
    CMenu* m_pParentMenu;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1); // 0 clear, 1 checked, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCSTR lpszText);
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks pTarget's update handler; without one, disables the item when bDisableIfNoHndler and no command
    // handler exists either.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};

// Records what an update handler asked for without touching any item: commands check it before routing.
class CLASSLIB_API CTestCmdUI : public CCmdUI
{
public:
    CTestCmdUI() : m_bEnabled(TRUE) {}
    void Enable(BOOL bOn) override
    {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCSTR) override {}
    BOOL m_bEnabled;
};
