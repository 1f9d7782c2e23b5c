// Window plug-ins: objects that see a window's messages before and after its own procedure. A window class
// takes WWndPlugInClient as a further base and routes its WindowProc through CallWindowProcWithPlugIns.
#pragma once
#include <windows.h>

#include <vector>

#include "hlvctl/export.h"

// The two stages of PLGINWndProcHelper.
constexpr int PLUGIN_BEFORE = 1;
constexpr int PLUGIN_AFTER = 2;

class HLVCTL_API WWndPlugIn
{
public:
    WWndPlugIn();
    virtual ~WWndPlugIn();
    WWndPlugIn(const WWndPlugIn&) = delete;
    WWndPlugIn& operator=(const WWndPlugIn&) = delete;

    // Before the window's procedure: answer TRUE with *pResult set to handle the message instead of it.
    virtual BOOL OnPreMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // After the window's procedure, with its result.
    virtual void OnPostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT result);
};

class HLVCTL_API WWndPlugInClient
{
public:
    WWndPlugInClient();
    // Deletes the plug-ins it still holds.
    virtual ~WWndPlugInClient();
    WWndPlugInClient(const WWndPlugInClient&) = delete;
    WWndPlugInClient& operator=(const WWndPlugInClient&) = delete;

    // The client owns each plug-in it is given; plug-ins see messages in the order they were added.
    void AddPlugIn(WWndPlugIn* pPlugIn);
    // Gives the plug-in back to the caller, who then owns it; FALSE when the client does not hold it.
    BOOL RemovePlugIn(WWndPlugIn* pPlugIn);
    int GetPlugInCount() const { return static_cast<int>(m_PlugIns.size()); }

    // One stage of the plug-ins for a window procedure that runs them itself: stage PLUGIN_BEFORE answers
    // TRUE when a plug-in handled the message (its result in *pResult); stage PLUGIN_AFTER shows the
    // plug-ins the window's result *pResult and answers FALSE.
    BOOL PLGINWndProcHelper(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult, int stage);

    // Runs the plug-ins around the window's own procedure (windowProc (message, wParam, lParam)).
    template <class Proc>
    LRESULT CallWindowProcWithPlugIns(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, Proc windowProc)
    {
        LRESULT result = 0;
        if (PreMessage(hWnd, message, wParam, lParam, &result))
            return result;
        result = windowProc(message, wParam, lParam);
        PostMessageToPlugIns(hWnd, message, wParam, lParam, result);
        return result;
    }

private:
    BOOL PreMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    void PostMessageToPlugIns(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT result);
    std::vector<WWndPlugIn*> m_PlugIns;
};
