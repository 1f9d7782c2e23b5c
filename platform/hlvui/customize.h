// The customisation manager: the application's modes, under which a user's changes to the bars would be
// kept. Customising is switched off in this application (WHalvoToolBar::m_bEnableCustomizing); the
// manager still answers which application mode is current.
#pragma once
#include <classlib/classlib.h>

#include <vector>

#include "hlvui/export.h"

class HLVUI_API WCustomizeMgr
{
public:
    WCustomizeMgr();
    virtual ~WCustomizeMgr();
    WCustomizeMgr(const WCustomizeMgr&) = delete;
    WCustomizeMgr& operator=(const WCustomizeMgr&) = delete;

    // nResourceId names the customisation texts in the resource library.
    BOOL Initialize(UINT nResourceId);
    BOOL RegisterApplicationModes(const UINT* pModes, int nModes);
    // The current application mode; the base answers the first registered one (0 without any).
    virtual UINT GetApplicationMode();

    BOOL IsInitialized() const { return m_bInitialized; }
    UINT GetResourceId() const { return m_nResourceId; }
    const std::vector<UINT>& GetApplicationModes() const { return m_Modes; }

private:
    BOOL m_bInitialized;
    UINT m_nResourceId;
    std::vector<UINT> m_Modes;
};
