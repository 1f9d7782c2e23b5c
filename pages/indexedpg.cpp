// The indexed colour page. The palette radios stand in the template in the order of the palette types, so
// the group's index is the type; the colour count box is live only for the optimised palettes.
#include "pages/indexedpg.h"

#include "core/qvxscan.h"
#include "foundation/units.h"
#include "foundation/winutils.h"
#include "pages/pagepicture.h"
#include "uilib/numbox/numbox.h"

#include <cmath>

namespace
{
WNumbox* ColorCountBox(CWnd* page)
{
    return WNumbox::FromDlgItem(page, IDC_INDEXED_COLORS);
}

// A stored choice outside its group selects no radio; the stored value is then kept as it is.
int InRangeOrNone(int value, int count)
{
    return value >= 0 && value < count ? value : -1;
}
} // namespace

IMPLEMENT_DYNCREATE(CIndexedPage, CScanPropertyPage)

BEGIN_MESSAGE_MAP(CIndexedPage, CScanPropertyPage)
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_INDEXED_PALETTE_UNIFORM, OnFixedPalette)
    ON_BN_CLICKED(IDC_INDEXED_PALETTE_OPTIMISED_ALT, OnOptimisedPalette)
    ON_BN_CLICKED(IDC_INDEXED_PALETTE_OPTIMISED, OnOptimisedPalette)
    ON_BN_CLICKED(IDC_INDEXED_PALETTE_WEB_A, OnFixedPalette)
    ON_BN_CLICKED(IDC_INDEXED_PALETTE_WEB_B, OnFixedPalette)
END_MESSAGE_MAP()

CIndexedPage::CIndexedPage() : CScanPropertyPage(IDD_PAGE_INDEXED) {}

BOOL CIndexedPage::OnInitDialog()
{
    m_bReady = 0;
    CScanPropertyPage::OnInitDialog();
    CScanController* controller = CScanController::Get();
    if (!controller)
        return TRUE;
    m_PaletteChoice = InRangeOrNone(controller->m_PaletteType, PALETTE_TYPE_COUNT);
    m_DitherChoice = InRangeOrNone(controller->m_DitherType, DITHER_TYPE_COUNT);
    if (WNumbox* box = ColorCountBox(this))
    {
        box->Init(this, NBS_NOUNITMENU, 0, 0, 0, 0);
        box->SetParameters(INDEXED_COLORS_MIN, INDEXED_COLORS_MAX, controller->m_IndexedColors, nullptr,
                           UNIT_IDENTITY_17, 0, 1, UNIT_IDENTITY_17);
        box->SetPrecision(10000);
    }
    EnableColorCount(PaletteUsesColorCount(controller->m_PaletteType));
    m_bReady = 1;
    UpdateData(FALSE);
    return TRUE;
}

void CIndexedPage::DoDataExchange(CDataExchange* pDX)
{
    CScanPropertyPage::DoDataExchange(pDX);
    CScanController* controller = CScanController::Get();
    if (!controller)
        return;
    WNumbox* box = ColorCountBox(this);
    if (!pDX->m_bSaveAndValidate && m_bReady)
    {
        m_PaletteChoice = InRangeOrNone(controller->m_PaletteType, PALETTE_TYPE_COUNT);
        m_DitherChoice = InRangeOrNone(controller->m_DitherType, DITHER_TYPE_COUNT);
        if (box)
            box->SetValue(controller->m_IndexedColors, UNIT_IDENTITY_17);
    }
    DDX_Radio(pDX, IDC_INDEXED_PALETTE_UNIFORM, m_PaletteChoice);
    DDX_Radio(pDX, IDC_INDEXED_DITHER_FIRST, m_DitherChoice);
    if (pDX->m_bSaveAndValidate)
    {
        if (m_PaletteChoice >= 0)
            controller->m_PaletteType = m_PaletteChoice;
        if (m_DitherChoice >= 0)
            controller->m_DitherType = m_DitherChoice;
        // The box keeps its value within its range; a typed fraction counts whole colours.
        if (box)
            controller->m_IndexedColors = static_cast<int>(std::trunc(box->GetValue(UNIT_IDENTITY_17)));
    }
}

void CIndexedPage::EnableColorCount(BOOL enable)
{
    if (WNumbox* box = ColorCountBox(this))
        box->EnableAll(enable);
    if (CWnd* label = GetDlgItem(IDC_INDEXED_COLORS_LABEL))
        label->EnableWindow(enable);
}

void CIndexedPage::OnFixedPalette()
{
    EnableColorCount(FALSE);
}

void CIndexedPage::OnOptimisedPalette()
{
    EnableColorCount(TRUE);
}

void CIndexedPage::OnPaint()
{
    CPaintDC dc(this);
    DrawPagePicture(this, dc, IDC_INDEXED_PICTURE, IDB_INDEXED_PICTURE);
}
