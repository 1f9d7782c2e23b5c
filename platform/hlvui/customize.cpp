// The customisation manager.
#include "hlvui/customize.h"

// Holds a copied list of mode ids and reports the first as current; registering again replaces the
// list, and the query works whether or not Initialize has run.
WCustomizeMgr::WCustomizeMgr() : m_bInitialized(FALSE), m_nResourceId(0) {}

WCustomizeMgr::~WCustomizeMgr() = default;

BOOL WCustomizeMgr::Initialize(UINT nResourceId)
{
    m_nResourceId = nResourceId;
    m_bInitialized = TRUE;
    return TRUE;
}

BOOL WCustomizeMgr::RegisterApplicationModes(const UINT* pModes, int nModes)
{
    if (nModes < 0 || (nModes > 0 && !pModes))
        return FALSE;
    m_Modes.assign(pModes, pModes + nModes);
    return TRUE;
}

UINT WCustomizeMgr::GetApplicationMode()
{
    return m_Modes.empty() ? 0 : m_Modes.front();
}
