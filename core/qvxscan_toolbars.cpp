// The controller's toolbars: the toolbar library's start (standalone), the toolbar manager with its
// catalogue and default toolbars (both modes), and the toolbar shown in a page's frame.
#include "core/qvxscan.h"

#include "core/toolbars.h"
#include "foundation/rdlutils.h"
#include "resources/resource.h"

#include <climits>
#include <string>

namespace
{
// Flags of the two default toolbars: both are property bars along the frame's top; the effect pane's
// bar is also shown at once and stretched across its frame.
constexpr DWORD kPreviewBarFlags = HTB_PROPERTYBAR | HTB_ALIGN_TOP;
constexpr DWORD kEffectPreviewBarFlags = HTB_PROPERTYBAR | HTB_STRETCH | HTB_ALIGN_TOP | HTB_VISIBLE;
static_assert(kPreviewBarFlags == 0x1002 && kEffectPreviewBarFlags == 0x1103);

// Glyph cells are square: their size comes from the strip's height.
constexpr int kGlyphFromStrip = 0;
constexpr BOOL kFlatButtons = TRUE;

const UINT kApplicationModes[] = {ID_APPLICATION_MODE};
} // namespace

BOOL CScanController::InitUILibrary(const char* iniPath)
{
    if (!QVX_CHECK(m_bStandalone))
        return FALSE;
    // The library keeps its own copy of the path.
    std::string path(iniPath ? iniPath : "");
    THlvUiInitData data{};
    data.pszIniFile = path.data();
    data.nCustomizeId = ID_TOOLBAR_CUSTOMIZE_KEY;
    HLVUIInit(&data);
    m_pCustomizeMgr = std::make_unique<WScanCustomizeMgr>();
    m_pCustomizeMgr->Initialize(ID_TOOLBAR_CUSTOMIZE_KEY);
    m_pCustomizeMgr->RegisterApplicationModes(kApplicationModes, 1);
    return TRUE;
}

BOOL CScanController::InitToolBars()
{
    m_pToolBarMgr = std::make_unique<WScanToolBarMgr>();
    UINT modes[PROPERTY_BAR_MODE_COUNT];
    for (int i = 0; i < PROPERTY_BAR_MODE_COUNT; ++i)
        modes[i] = static_cast<UINT>(PropertyBarModes[i]);
    m_pToolBarMgr->RegisterPropertyBarModes(modes, PROPERTY_BAR_MODE_COUNT);
    m_pToolBarMgr->Initialize(ToolBarItemTable, TOOLBAR_CATALOGUE_ROWS, nullptr, 0, IDB_TOOLBAR_GLYPHS,
                              IDB_TOOLBAR_ICONS, kGlyphFromStrip, kGlyphFromStrip, IDB_TOOLBAR_HOT_GLYPHS,
                              kFlatButtons);
    m_pToolBarMgr->AddDefaultToolBar(IDS_TOOLBAR_PREVIEW, TOOLBAR_PREVIEW, ToolBarItemList.data(),
                                     TOOLBAR_ITEM_LIST_LENGTH, kPreviewBarFlags, nullptr, INT_MAX);
    m_pToolBarMgr->AddDefaultToolBar(IDS_TOOLBAR_EFFECT_PREVIEW, TOOLBAR_EFFECT_PREVIEW, ToolBarItemList.data(),
                                     TOOLBAR_ITEM_LIST_LENGTH, kEffectPreviewBarFlags, nullptr, INT_MAX);
    WHalvoToolBar::m_bEnableCustomizing = FALSE;
    WHalvoToolBar::m_bDockingDisabled = TRUE;
    WHalvoToolBar::m_bSmartDocking = FALSE;
    return TRUE;
}

void CScanController::ShowToolBar(int id, CFrameWnd* frame)
{
    WHalvoToolBar::ShowHalvoToolBar(TOOLBAR_EFFECT_PREVIEW, FALSE, frame);
    WHalvoToolBar::ShowHalvoToolBar(TOOLBAR_PREVIEW, FALSE, frame);
    WHalvoToolBar::ShowHalvoToolBar(static_cast<UINT>(id), TRUE, frame);
    m_ShownToolBar = ShownToolBar{id, frame};
}

void CScanController::RefreshToolBar()
{
    if (m_ShownToolBar.id && m_ShownToolBar.pFrame)
        ShowToolBar(m_ShownToolBar.id, m_ShownToolBar.pFrame);
    if (m_pToolBarMgr)
        m_pToolBarMgr->SetCurrentTool(m_pToolBarMgr->GetCurrentTool());
}

void CScanController::ForgetToolBar()
{
    m_ShownToolBar = ShownToolBar{};
}

int CScanController::GetCurrentTool() const
{
    return m_pToolBarMgr ? m_pToolBarMgr->GetCurrentTool() : 0;
}

void CScanController::SetCurrentTool(int tool)
{
    if (m_pToolBarMgr)
        m_pToolBarMgr->SetCurrentTool(tool);
}
