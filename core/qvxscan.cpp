// The controller's construction and destruction, and the small services every part of a run uses:
// the one instance, cursors, wait cursor, strings, and the output colour.
#include "core/qvxscan.h"

#include "core/toolbars.h"
#include "engine/scanapp.h"
#include "engine/scanerr.h"
#include "foundation/rdlutils.h"
#include "foundation/winutils.h"
#include "pages/quickpg.h"
#include "pages/scnsheet.h"
#include "resources/resource.h"
#include "uilib/about/aboutbox.h"

#include <algorithm>
#include <iterator>

namespace
{
CScanController* g_pController = nullptr;

// The measurement units the pages' numeric boxes offer, in this order.
constexpr int kUnitList[UNIT_LIST_LENGTH] = {1, 6, 2, 5, 9, 10, 3, 4, 12, 13, 7, 16, 8, -1};
constexpr int kPreviewResolutionWithoutScreen = 50;
} // namespace

CScanController::CScanController(WScanInterface* pInterface) : m_pInterface(pInterface)
{
    QVX_ASSERT(pInterface);
    g_pController = this;
    std::copy(std::begin(kUnitList), std::end(kUnitList), m_UnitList);
    m_PreviewResolution = ScanResolution{kPreviewResolutionWithoutScreen, kPreviewResolutionWithoutScreen};
    if (HDC screen = GetDC(nullptr))
    {
        m_PreviewResolution = ScanResolution{GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY)};
        ReleaseDC(nullptr, screen);
    }
}

CScanController::~CScanController()
{
    // The progress procedure and the pages find the controller through Get: none must find a dead one.
    if (g_pController == this)
        g_pController = nullptr;
    // The manager and the sink go before the error object they report through.
    delete m_pScanManager;
    m_pScanManager = nullptr;
    delete m_pScannedImage;
    m_pScannedImage = nullptr;
    delete m_pScannerError;
    m_pScannerError = nullptr;
}

CScanController* CScanController::Get()
{
    return g_pController;
}

HCURSOR CScanController::GetCursor(int kind)
{
    switch (kind)
    {
    case CURSOR_KIND_ZOOM:
        return m_SheetCursors[SHEET_CURSOR_ZOOM];
    case CURSOR_KIND_MOVE:
    case CURSOR_KIND_DRAG:
        return m_SheetCursors[SHEET_CURSOR_MOVE];
    case CURSOR_KIND_CROP:
    case CURSOR_KIND_AXIS:
        return m_SheetCursors[SHEET_CURSOR_CROSS];
    case CURSOR_KIND_PAN:
        return m_SheetCursors[SHEET_CURSOR_PAN];
    default:
        return nullptr;
    }
}

void CScanController::BeginWaitCursor()
{
    if (m_pMainWnd)
    {
        m_pMainWnd->BeginWaitCursor();
        ++m_WaitCursorDepth;
    }
}

void CScanController::EndWaitCursor()
{
    if (m_pMainWnd && m_WaitCursorDepth > 0)
    {
        --m_WaitCursorDepth;
        m_pMainWnd->EndWaitCursor();
    }
}

void LoadResString(CString& text, UINT id)
{
    char buffer[1024];
    int length = LoadStringA(GetResourceInstance(), id, buffer, sizeof(buffer));
    if (length > 0)
        text = CString(buffer, length);
    else
        text.Format("ResId = %ld", static_cast<long>(id));
}

void CScanController::ShowAbout()
{
    WAboutBoxInfo info;
    info.nCaptionId = IDS_ABOUT_DESCRIPTION;
    info.nProductId = IDS_ABOUT_COPYRIGHT;
    info.nBitmapId = GetDisplayColorCount() >= 256 ? IDB_ABOUT_256COLORS : IDB_ABOUT_16COLORS;
    // Owned by the sheet: the host's window, which a modal run keeps disabled, would be enabled again when
    // a box that it owns ends.
    CWnd* owner = m_pSheet && m_pSheet->GetSafeHwnd() ? static_cast<CWnd*>(m_pSheet) : nullptr;
    WAboutBox box(&info, owner);
    box.DoModal();
}

void CScanController::ResetQuickPageFlag()
{
    // A changed effect setting makes the effects pasted into the quick page's preview out of date: the
    // preview frame then offers to show them again.
    if (!m_pSheet || !m_pSheet->GetSafeHwnd())
        return;
    CPropertyPage* active = m_pSheet->GetActivePage();
    if (active && active->IsKindOf(RUNTIME_CLASS(CQuickPage)))
        static_cast<CQuickPage*>(active)->m_bEffectsInImage = 0;
}
