// The frames that hold the library's bars: a frame with one view, and the same with the MDI frame's base.
// Both let window plug-ins see their messages.
#pragma once
#include <classlib/classlib.h>
#include <hlvctl/hlvctl.h>

#include "hlvui/export.h"

class HLVUI_API WHalvoSDIFrameWnd : public CFrameWnd, public WWndPlugInClient
{
    DECLARE_DYNAMIC(WHalvoSDIFrameWnd)
public:
    WHalvoSDIFrameWnd();
    ~WHalvoSDIFrameWnd() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class HLVUI_API WHalvoMDIFrameWnd : public CMDIFrameWnd, public WWndPlugInClient
{
    DECLARE_DYNAMIC(WHalvoMDIFrameWnd)
public:
    WHalvoMDIFrameWnd();
    ~WHalvoMDIFrameWnd() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
