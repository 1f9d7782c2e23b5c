// The small frame that the crop and quick pages embed above their preview to carry the property bars.
// It is a child of the page: no caption, no frame of its own, and the keyboard moves into its bars as
// into any other control of the page. With few display colours it keeps the host's palette realised.
// Window plug-ins see its messages through the library frame it derives from.
#pragma once

#include <classlib/classlib.h>
#include <hlvui/frames.h>
#include <hlvui/hlvui.h>

class WScanMainFrame : public WHalvoSDIFrameWnd
{
    DECLARE_DYNCREATE(WScanMainFrame)
public:
    WScanMainFrame();
    ~WScanMainFrame() override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
    afx_msg BOOL OnQueryNewPalette();
    DECLARE_MESSAGE_MAP()
};
