// The numeric box's properties dialog.
#include "uilib/numbox/numboxdlg.h"

#include "foundation/units.h"
#include "resource.h"

#include <cstdio>

// Shows a box's limits and step as labels and lets the user edit the value in a separate field.
// The box must be handed over before the dialog runs, because filling the controls reads its
// value, unit, range and text. Leaving the field brings the entry into the range; OK reads the
// field once more, stores the result through the box and notifies the box's parent.
IMPLEMENT_DYNAMIC(WNumboxPropDlg, WProdDialog)

// clang-format off
BEGIN_MESSAGE_MAP(WNumboxPropDlg, WProdDialog)
    ON_EN_KILLFOCUS(IDC_NBXPROP_VALUE, OnValueKillFocus)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()
// clang-format on

WNumboxPropDlg::WNumboxPropDlg()
    : WProdDialog(IDD_NUMBOX_PROPERTIES, 0, nullptr, 0, nullptr), m_pBox(nullptr), m_dValue(0), m_dIncrement(0),
      m_nUnit(0)
{
}

BOOL WNumboxPropDlg::SetBox(WNumbox* box)
{
    m_pBox = box;
    return box != nullptr;
}

BOOL WNumboxPropDlg::OnInitDialog()
{
    WProdDialog::OnInitDialog();
    if (!m_pBox)
        return TRUE;
    CString caption;
    m_pBox->GetCaptionText(caption);
    CString suffix;
    suffix.LoadString(IDS_NUMBOX_PROPERTIES_TITLE);
    SetWindowText(caption + " " + suffix);
    m_minimum.SubclassDlgItem(IDC_NBXPROP_MINIMUM, this);
    m_maximum.SubclassDlgItem(IDC_NBXPROP_MAXIMUM, this);
    m_increment.SubclassDlgItem(IDC_NBXPROP_INCREMENT, this);
    m_value.SubclassDlgItem(IDC_NBXPROP_VALUE, this);
    m_value.SetBox(m_pBox);
    m_value.SetLimitText(static_cast<UINT>(m_pBox->m_nMaxChars));
    m_dValue = m_pBox->GetValue(NB_INTERNAL);
    m_dIncrement = m_pBox->GetIncrement(NB_INTERNAL);
    m_nUnit = m_pBox->GetUnit();
    if (m_nUnit != UNIT_IDENTITY_22 && m_nUnit != UNIT_IDENTITY_23)
    {
        // The ids of the unit labels have to be consecutive, counted up from IDC_NBXPROP_UNIT1.
        for (int i = 0; i < 4; ++i)
        {
            m_unitCaptions[i] = UnitsGetName(m_nUnit, UNITS_FORM_ABBREV);
            SetDlgItemText(IDC_NBXPROP_UNIT1 + i, m_unitCaptions[i]);
        }
    }
    const double scale = m_pBox->m_dDisplayScale;
    const double resolution = m_pBox->m_dResolution;
    const int precision = m_pBox->m_nPrecision;
    // The limits and the step are multiplied by the display scale: with a scale of 2, a maximum of
    // 100 is formatted as 200. A value that cannot be formatted leaves its label as it was.
    auto show = [&](CStatic& label, double value) {
        if (const char* text = UnitsFormat(value * scale, m_nUnit, resolution, precision))
            label.SetWindowText(text);
    };
    show(m_maximum, m_pBox->m_dMax);
    show(m_minimum, m_pBox->m_dMin);
    show(m_increment, m_dIncrement);
    CString text;
    m_pBox->GetEditText(text);
    m_value.SetWindowText(text);
    return TRUE;
}

void WNumboxPropDlg::OnValueKillFocus()
{
    if (!m_pBox)
        return;
    const double typed = m_value.ReadInternal();
    m_dValue = m_pBox->ClampToRange(typed);
    // ClampToRange returns a value inside the range unchanged, so an exact comparison is enough
    // and such an entry keeps its text.
    if (m_dValue == typed)
        return;
    if (m_nUnit == UNIT_IDENTITY)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%d", static_cast<int>(m_dValue));
        m_value.SetWindowText(text);
    }
    else if (const char* text = UnitsFormat(m_dValue, m_nUnit, m_pBox->m_dResolution, m_pBox->m_nPrecision))
    {
        m_value.SetWindowText(text);
    }
}

void WNumboxPropDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    // A click on the dialog ends an entry, so that a value being typed is brought into the range.
    SetFocus();
    WProdDialog::OnLButtonDown(nFlags, point);
}

void WNumboxPropDlg::OnOK()
{
    if (m_pBox)
    {
        // Enter can press OK while the field keeps the focus, so the field is read here instead of
        // relying on m_dValue. SetValue clamps the result.
        m_pBox->SetValue(m_value.ReadInternal(), NB_INTERNAL);
        m_pBox->NotifyParent(NBN_COMMIT);
    }
    EndDialog(IDOK);
}

void WNumboxPropDlg::OnCancel()
{
    EndDialog(IDCANCEL);
}
