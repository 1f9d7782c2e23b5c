// The wizard's toolbars: the item catalogue handed to the toolbar library, the toolbar manager that knows
// the current tool (the property-bar mode every bar shows), and the customisation manager of standalone
// runs. The modes and the item list are in core/toolbartables.h.
#pragma once

#include "core/toolbartables.h"

#include <hlvui/hlvui.h>

class CFrameWnd;

constexpr int TOOLBAR_CATALOGUE_ROWS = 49;

// Every item the bars can show: its command, the factory that makes it, its flag and glyph cell.
// Row 0 is the spacer.
extern const THalvoToolBarItemDef ToolBarItemTable[TOOLBAR_CATALOGUE_ROWS];

// The row of a command, null when the catalogue has none.
const THalvoToolBarItemDef* FindToolBarItem(UINT commandId);

class WScanToolBarMgr final : public WHalvoToolBarManager
{
public:
    // The tool whose items the property bars show; views and pages ask it which tool is active.
    int GetCurrentTool() const { return m_CurrentTool; }
    // Makes tool current and brings the frame's bars up to date at once.
    void SetCurrentTool(int tool);
    // The frame whose bars SetCurrentTool updates (the page's toolbar frame); null for none.
    void SetFrame(CFrameWnd* frame) { m_pFrame = frame; }
    CFrameWnd* GetFrame() const { return m_pFrame; }
    UINT GetPropertyBarMode() override { return static_cast<UINT>(m_CurrentTool); }

private:
    int m_CurrentTool = 0;
    CFrameWnd* m_pFrame = nullptr; // not owned: the frame lives with its page
};

// The customisation manager of standalone runs: the wizard is one application mode.
class WScanCustomizeMgr final : public WCustomizeMgr
{
public:
    UINT GetApplicationMode() override { return ID_APPLICATION_MODE; }
};
