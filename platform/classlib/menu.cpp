// CMenu: its handle map, loading through the resource search, and popup tracking.
#include <classlib/menu.h>
#include <classlib/modulestate.h>
#include <classlib/wnd.h>

#include "wndstate.h"

IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace
{
CObject* CreateTempMenu(void* h)
{
    CMenu* p = new CMenu;
    p->m_hMenu = static_cast<HMENU>(h);
    return p;
}

void ReleaseTempMenu(CObject* pObject)
{
    CMenu* p = static_cast<CMenu*>(pObject);
    p->m_hMenu = nullptr; // temporary objects never destroy their menu
    delete p;
}
} // namespace

CHandleMapBase* AfxMapHMENU()
{
    AFX_WND_THREAD_STATE* pState = AfxGetWndThreadState();
    if (pState->m_pmapHMENU == nullptr)
        pState->m_pmapHMENU = new CHandleMapBase(CreateTempMenu, ReleaseTempMenu);
    return pState->m_pmapHMENU;
}

CMenu::~CMenu()
{
    DestroyMenu();
}

HMENU CMenu::GetSafeHmenu() const
{
    const CMenu* volatile self = this;
    return self == nullptr ? nullptr : self->m_hMenu;
}

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu)
{
    return static_cast<CMenu*>(AfxMapHMENU()->FromHandle(hMenu));
}

CMenu* PASCAL CMenu::FromHandlePermanent(HMENU hMenu)
{
    if (hMenu == nullptr)
        return nullptr;
    return static_cast<CMenu*>(AfxMapHMENU()->LookupPermanent(hMenu));
}

void PASCAL CMenu::DeleteTempMap()
{
    AfxMapHMENU()->DeleteTemp();
}

BOOL CMenu::Attach(HMENU hMenu)
{
    ASSERT(m_hMenu == nullptr);
    if (hMenu == nullptr)
        return FALSE;
    AfxMapHMENU()->SetPermanent(hMenu, this);
    m_hMenu = hMenu;
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU hMenu = m_hMenu;
    if (hMenu != nullptr)
        AfxMapHMENU()->RemoveHandle(hMenu);
    m_hMenu = nullptr;
    return hMenu;
}

BOOL CMenu::LoadMenu(LPCSTR lpszResourceName)
{
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_MENU);
    return Attach(::LoadMenuA(hInst, lpszResourceName));
}

BOOL CMenu::DestroyMenu()
{
    if (m_hMenu == nullptr)
        return FALSE;
    return ::DestroyMenu(Detach());
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    int nLen = ::GetMenuStringA(m_hMenu, nIDItem, nullptr, 0, nFlags);
    if (nLen <= 0)
    {
        rString = "";
        return 0;
    }
    ::GetMenuStringA(m_hMenu, nIDItem, rString.GetBufferSetLength(nLen), nLen + 1, nFlags);
    rString.ReleaseBuffer();
    return rString.GetLength();
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect)
{
    AFX_WND_THREAD_STATE* pState = AfxGetWndThreadState();
    HMENU hOldTracking = pState->m_hTrackingMenu;
    pState->m_hTrackingMenu = m_hMenu;
    BOOL bResult = ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd->GetSafeHwnd(), lpRect);
    pState->m_hTrackingMenu = hOldTracking;
    return bResult;
}

void CMenu::DrawItem(LPDRAWITEMSTRUCT) {}

void CMenu::MeasureItem(LPMEASUREITEMSTRUCT) {}
