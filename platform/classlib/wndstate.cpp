// The per-thread window state and the handle maps behind every FromHandle.
#include <classlib/cobject.h>

#include "wndstate.h"

#include <vector>

namespace
{
// One state per thread, kept until the process ends: windows live on the thread that made them.
thread_local AFX_WND_THREAD_STATE* t_pState = nullptr;
} // namespace

// Makes the state on a thread's first call, so callers need not test for null. Because each thread
// sees only its own pointer, no lock is needed.
AFX_WND_THREAD_STATE* AfxGetWndThreadState()
{
    if (t_pState == nullptr)
        t_pState = new AFX_WND_THREAD_STATE;
    return t_pState;
}

// The permanent map is asked first, so an owner's object is preferred to a temporary one for the
// same handle. Null gives null and adds no entry.
CObject* CHandleMapBase::FromHandle(void* h)
{
    if (h == nullptr)
        return nullptr;
    if (CObject* pObject = LookupPermanent(h))
        return pObject;
    if (CObject* pObject = LookupTemporary(h))
        return pObject;
    CObject* pTemp = m_pfnCreate(h);
    m_temporary[h] = pTemp;
    return pTemp;
}

CObject* CHandleMapBase::LookupPermanent(void* h) const
{
    auto it = m_permanent.find(h);
    return it != m_permanent.end() ? it->second : nullptr;
}

CObject* CHandleMapBase::LookupTemporary(void* h) const
{
    auto it = m_temporary.find(h);
    return it != m_temporary.end() ? it->second : nullptr;
}

// Only the permanent entry goes; an unknown handle is ignored.
void CHandleMapBase::RemoveHandle(void* h)
{
    m_permanent.erase(h);
}

void CHandleMapBase::DeleteTemp()
{
    // Releasing may make new temporary objects (a destructor asking for a parent): take the list first.
    std::vector<CObject*> objects;
    objects.reserve(m_temporary.size());
    for (auto& entry : m_temporary)
        objects.push_back(entry.second);
    // Emptying the map before the release keeps lookups from finding an object that is being
    // deleted.
    m_temporary.clear();
    for (CObject* pObject : objects)
        m_pfnRelease(pObject);
}

void AfxDeleteTempMaps()
{
    AFX_WND_THREAD_STATE* pState = AfxGetWndThreadState();
    for (CHandleMapBase* pMap :
         {pState->m_pmapHWND, pState->m_pmapHDC, pState->m_pmapHGDIOBJ, pState->m_pmapHMENU, pState->m_pmapHIMAGELIST})
    {
        if (pMap != nullptr)
            pMap->DeleteTemp();
    }
}

void AFX_WND_THREAD_STATE::BeginWaitCursor()
{
    HCURSOR hcurWait = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT));
    HCURSOR hcurPrev = ::SetCursor(hcurWait);
    // Only the outermost call saves the cursor. A nested one would save the wait cursor itself,
    // and the last EndWaitCursor would put that back.
    if (m_nWaitCursorCount++ == 0)
        m_hcurWaitCursorRestore = hcurPrev;
}

void AFX_WND_THREAD_STATE::EndWaitCursor()
{
    // A call without a matching BeginWaitCursor does nothing, so the count cannot go below zero.
    if (m_nWaitCursorCount == 0)
        return;
    if (--m_nWaitCursorCount == 0)
        ::SetCursor(m_hcurWaitCursorRestore != nullptr ? m_hcurWaitCursorRestore
                                                       : ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
}

void AFX_WND_THREAD_STATE::RestoreWaitCursor()
{
    // Shows the wait cursor again after something else has changed it, leaving the count alone.
    if (m_nWaitCursorCount > 0)
        ::SetCursor(::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT)));
}
