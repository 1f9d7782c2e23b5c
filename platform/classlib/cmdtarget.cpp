// CCmdTarget: finding a command or notification in the chain of message maps, and calling it.
#include <classlib/cmdtarget.h>
#include <classlib/menu.h>
#include <classlib/wnd.h>

#include "wndstate.h"

// Routes a command by walking message maps from the most derived class to the base: OnCmdMsg
// splits the code, FindMessageEntry searches one table, and AfxDispatchCmdMsg calls the handler
// through the signature recorded in the entry. CCmdUI::DoUpdate uses the same route twice, first
// to run an update handler and then, if needed, only to ask whether a command handler exists.
// Reference counting and the wait cursor calls stand beside this; the latter all go to the state
// from AfxGetWndThreadState.
IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

CCmdTarget::CCmdTarget() = default;
CCmdTarget::~CCmdTarget() = default;

// The count starts at 1 on construction, so the creator already holds one reference and must
// release it as well.
DWORD CCmdTarget::InternalAddRef()
{
    return static_cast<DWORD>(++m_dwRef);
}

DWORD CCmdTarget::InternalRelease()
{
    // Nothing may touch the object after its last release: answer from a copy of the count.
    const long count = --m_dwRef;
    if (count == 0)
        OnFinalRelease();
    return static_cast<DWORD>(count);
}

// Requires an object made with new; a class with another lifetime has to override this.
void CCmdTarget::OnFinalRelease()
{
    delete this;
}

// The root of every chain: its table holds only the end marker and its base pointer is null, which
// stops the walk in OnCmdMsg.
const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, nullptr, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

// The table must finish with an AfxSig_end row, the only thing that stops the loop. The first
// matching row wins, so an earlier range hides later rows for the same ids.
const AFX_MSGMAP_ENTRY* PASCAL CCmdTarget::FindMessageEntry(const AFX_MSGMAP_ENTRY* lpEntry, UINT nMsg, UINT nCode,
                                                            UINT nID)
{
    for (; lpEntry->nSig != AfxSig_end; ++lpEntry)
    {
        // Registered messages get their number at run time, so it is read through the pointer at
        // each search.
        const UINT nEntryMsg = lpEntry->pnMessage != nullptr ? *lpEntry->pnMessage : lpEntry->nMessage;
        // A registered message whose registration failed holds 0 and never matches.
        if (nEntryMsg == 0 && lpEntry->pnMessage != nullptr)
            continue;
        if (nEntryMsg == nMsg && lpEntry->nCode == nCode && nID >= lpEntry->nID && nID <= lpEntry->nLastID)
            return lpEntry;
    }
    return nullptr;
}

BOOL AFXAPI AfxDispatchCmdMsg(CCmdTarget* pTarget, UINT nID, int nCode, AFX_PMSG pfn, void* pExtra, UINT nSig,
                              AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // A query only reports the target and function and counts as handled; nothing is called,
    // whatever the signature.
    if (pHandlerInfo != nullptr)
    {
        pHandlerInfo->pTarget = pTarget;
        pHandlerInfo->pmf = pfn;
        return TRUE;
    }
    // Handlers returning void count as having handled the command; those returning BOOL can answer
    // FALSE to let the caller try elsewhere.
    BOOL bResult = TRUE;
    // pExtra is really an AFX_NOTIFY only for notifications, so pNotify is dereferenced solely in
    // the NMHDR cases.
    AFX_NOTIFY* pNotify = static_cast<AFX_NOTIFY*>(pExtra);
    switch (nSig)
    {
    case AfxSig_vv:
        (pTarget->*pfn)();
        break;
    case AfxSig_bv:
        // The cast back must match the function's real type exactly, which is why nSig has to
        // agree with the handler.
        bResult = (pTarget->*reinterpret_cast<BOOL (CCmdTarget::*)()>(pfn))();
        break;
    case AfxSig_vw:
        (pTarget->*reinterpret_cast<void (CCmdTarget::*)(UINT)>(pfn))(nID);
        break;
    case AfxSig_bw:
        bResult = (pTarget->*reinterpret_cast<BOOL (CCmdTarget::*)(UINT)>(pfn))(nID);
        break;
    case AfxSig_cmdui: {
        // Update handlers only run for CN_UPDATE_COMMAND_UI; asked otherwise, the entry counts as no handler.
        if (nCode != static_cast<int>(CN_UPDATE_COMMAND_UI) || pExtra == nullptr)
            return FALSE;
        CCmdUI* pCmdUI = static_cast<CCmdUI*>(pExtra);
        // Cleared before the call so that only this handler's ContinueRouting counts.
        pCmdUI->m_bContinueRouting = FALSE;
        (pTarget->*reinterpret_cast<void (CCmdTarget::*)(CCmdUI*)>(pfn))(pCmdUI);
        // A handler that called ContinueRouting makes the result FALSE, as if no handler had been
        // found; the flag is then reset for the next target.
        bResult = !pCmdUI->m_bContinueRouting;
        pCmdUI->m_bContinueRouting = FALSE;
        break;
    }
    case AfxSig_vNMHDRpl:
        if (pNotify == nullptr)
            return FALSE;
        (pTarget->*reinterpret_cast<void (CCmdTarget::*)(NMHDR*, LRESULT*)>(pfn))(pNotify->pNMHDR, pNotify->pResult);
        break;
    case AfxSig_bNMHDRpl:
        if (pNotify == nullptr)
            return FALSE;
        bResult = (pTarget->*reinterpret_cast<BOOL (CCmdTarget::*)(NMHDR*, LRESULT*)>(pfn))(pNotify->pNMHDR,
                                                                                            pNotify->pResult);
        break;
    case AfxSig_vwNMHDRpl:
        if (pNotify == nullptr)
            return FALSE;
        (pTarget->*reinterpret_cast<void (CCmdTarget::*)(UINT, NMHDR*, LRESULT*)>(pfn))(nID, pNotify->pNMHDR,
                                                                                        pNotify->pResult);
        break;
    case AfxSig_bwNMHDRpl:
        if (pNotify == nullptr)
            return FALSE;
        bResult = (pTarget->*reinterpret_cast<BOOL (CCmdTarget::*)(UINT, NMHDR*, LRESULT*)>(pfn))(nID, pNotify->pNMHDR,
                                                                                                  pNotify->pResult);
        break;
    default:
        ASSERT(FALSE); // a window-message signature in a command entry
        return FALSE;
    }
    return bResult;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The message number travels in the high word of nCode (none means WM_COMMAND).
    UINT nMsg = 0;
    UINT nEntryCode = static_cast<UINT>(nCode);
    // The update code has all bits set, so splitting it would yield a bogus message number of
    // 0xFFFF; it is kept whole.
    if (static_cast<UINT>(nCode) != CN_UPDATE_COMMAND_UI)
    {
        // With MAKELONG(NM_CLICK, WM_NOTIFY), NM_CLICK being -2, this gives WM_NOTIFY and 0xFFFE,
        // the same 16-bit form that ON_NOTIFY stores.
        nMsg = HIWORD(static_cast<UINT>(nCode));
        nEntryCode = LOWORD(static_cast<UINT>(nCode));
    }
    if (nMsg == 0)
        nMsg = WM_COMMAND;
    // Derived maps come first, so a derived entry overrides the base's. The search ends at the
    // first match even if its handler returns FALSE.
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap != nullptr;
         pMap = pMap->pfnGetBaseMap != nullptr ? pMap->pfnGetBaseMap() : nullptr)
    {
        const AFX_MSGMAP_ENTRY* lpEntry = FindMessageEntry(pMap->lpEntries, nMsg, nEntryCode, nID);
        if (lpEntry != nullptr)
            return AfxDispatchCmdMsg(this, nID, static_cast<int>(nEntryCode), lpEntry->pfn, pExtra, lpEntry->nSig,
                                     pHandlerInfo);
    }
    return FALSE;
}

void CCmdTarget::BeginWaitCursor()
{
    AfxGetWndThreadState()->BeginWaitCursor();
}

void CCmdTarget::EndWaitCursor()
{
    AfxGetWndThreadState()->EndWaitCursor();
}

void CCmdTarget::RestoreWaitCursor()
{
    AfxGetWndThreadState()->RestoreWaitCursor();
}

// Construction and destruction make a matched begin and end, so the cursor is also restored on an
// early return or an exception.
CWaitCursor::CWaitCursor()
{
    AfxGetWndThreadState()->BeginWaitCursor();
}

CWaitCursor::~CWaitCursor()
{
    AfxGetWndThreadState()->EndWaitCursor();
}

void CWaitCursor::Restore()
{
    AfxGetWndThreadState()->RestoreWaitCursor();
}

CCmdUI::CCmdUI()
    : m_nID(0), m_nIndex(0), m_pMenu(nullptr), m_pSubMenu(nullptr), m_pOther(nullptr), m_bEnableChanged(FALSE),
      m_bContinueRouting(FALSE), m_nIndexMax(0), m_pParentMenu(nullptr)
{
}

// Items that open a submenu are left as they are, yet the change is still recorded, which keeps
// DoUpdate from applying its default.
void CCmdUI::Enable(BOOL bOn)
{
    if (m_pMenu != nullptr)
    {
        if (m_pSubMenu == nullptr)
            m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    }
    else if (m_pOther != nullptr)
    {
        // Moving the focus off a control before disabling it keeps the keyboard usable.
        if (!bOn && ::GetFocus() == m_pOther->m_hWnd)
        {
            // WM_NEXTDLGCTL with two zero parameters asks the dialog to focus the next control, so
            // it has to be sent while this one still has the focus.
            CWnd* pParent = m_pOther->GetParent();
            if (pParent != nullptr)
                pParent->SendMessage(WM_NEXTDLGCTL, 0, FALSE);
        }
        m_pOther->EnableWindow(bOn);
    }
    m_bEnableChanged = TRUE;
}

// A menu item knows only checked or not, so 2 shows as checked there; a button receives the value
// unchanged.
void CCmdUI::SetCheck(int nCheck)
{
    if (m_pMenu != nullptr)
    {
        if (m_pSubMenu == nullptr)
            m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    }
    else if (m_pOther != nullptr && (m_pOther->SendMessage(WM_GETDLGCODE) & DLGC_BUTTON))
    {
        // Reached only by controls that call themselves buttons, as BM_SETCHECK has no meaning for
        // others.
        m_pOther->SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck));
    }
}

void CCmdUI::SetRadio(BOOL bOn)
{
    SetCheck(bOn ? 1 : 0);
}

void CCmdUI::SetText(LPCSTR lpszText)
{
    if (m_pMenu != nullptr)
    {
        if (m_pSubMenu != nullptr)
            return;
        // ModifyMenu replaces the whole item, so its check and grey state is read first and passed
        // back in.
        UINT nState = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
        // These bits describe the kind of item or its highlight; MF_POPUP, for one, would make
        // ModifyMenu take m_nID for a submenu handle.
        nState &= ~(MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR | MF_POPUP | MF_HILITE);
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | nState, m_nID, lpszText);
    }
    else if (m_pOther != nullptr)
    {
        AfxSetWindowText(m_pOther->m_hWnd, lpszText);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    // Reset so that the test below sees only what this update did.
    m_bEnableChanged = FALSE;
    BOOL bResult = pTarget->OnCmdMsg(m_nID, static_cast<int>(CN_UPDATE_COMMAND_UI), this, nullptr);
    // A handler that ran but never called Enable, perhaps only setting a check mark, still gets
    // the default below.
    if (bDisableIfNoHndler && !m_bEnableChanged)
    {
        // Without an update handler the item is enabled exactly when some target handles the command.
        AFX_CMDHANDLERINFO info{};
        // Passing info turns the call into a query, so the command itself does not run.
        Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
        bResult = TRUE;
    }
    return bResult;
}
