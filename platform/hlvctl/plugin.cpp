// Window plug-ins.
#include "hlvctl/plugin.h"

#include <algorithm>

WWndPlugIn::WWndPlugIn() = default;
WWndPlugIn::~WWndPlugIn() = default;

BOOL WWndPlugIn::OnPreMessage(HWND, UINT, WPARAM, LPARAM, LRESULT*)
{
    return FALSE;
}

void WWndPlugIn::OnPostMessage(HWND, UINT, WPARAM, LPARAM, LRESULT) {}

WWndPlugInClient::WWndPlugInClient() = default;

WWndPlugInClient::~WWndPlugInClient()
{
    for (WWndPlugIn* plugIn : m_PlugIns)
        delete plugIn;
}

void WWndPlugInClient::AddPlugIn(WWndPlugIn* pPlugIn)
{
    if (pPlugIn && std::find(m_PlugIns.begin(), m_PlugIns.end(), pPlugIn) == m_PlugIns.end())
        m_PlugIns.push_back(pPlugIn);
}

BOOL WWndPlugInClient::RemovePlugIn(WWndPlugIn* pPlugIn)
{
    const auto it = std::find(m_PlugIns.begin(), m_PlugIns.end(), pPlugIn);
    if (it == m_PlugIns.end())
        return FALSE;
    m_PlugIns.erase(it);
    return TRUE;
}

BOOL WWndPlugInClient::PreMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // A copy: a plug-in may remove itself while it sees a message.
    const std::vector<WWndPlugIn*> plugIns = m_PlugIns;
    for (WWndPlugIn* plugIn : plugIns)
        if (plugIn->OnPreMessage(hWnd, message, wParam, lParam, pResult))
            return TRUE;
    return FALSE;
}

void WWndPlugInClient::PostMessageToPlugIns(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT result)
{
    const std::vector<WWndPlugIn*> plugIns = m_PlugIns;
    for (WWndPlugIn* plugIn : plugIns)
        plugIn->OnPostMessage(hWnd, message, wParam, lParam, result);
}

BOOL WWndPlugInClient::PLGINWndProcHelper(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult,
                                          int stage)
{
    if (stage == PLUGIN_BEFORE)
        return PreMessage(hWnd, message, wParam, lParam, pResult);
    PostMessageToPlugIns(hWnd, message, wParam, lParam, *pResult);
    return FALSE;
}
