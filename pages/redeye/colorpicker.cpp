// The page's colour picker. The swatch itself is the host's: it paints the control, opens its colour dialog
// on a click and says whether the colour changed.
#include "pages/redeye/colorpicker.h"

#include "core/qvxscan.h"
#include "core/scanlib.h"
#include "qvxscan/messages.h"
#include "resource.h"

namespace
{
// The host's notification of a picker whose choice is finished.
constexpr int kPickerDone = 4;

ScanLibHostApp* HostApp()
{
    CScanController* controller = CScanController::Get();
    return controller ? controller->m_pHostApp : nullptr;
}
} // namespace

BEGIN_MESSAGE_MAP(CColorPicker, CDialog)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CColorPicker::CColorPicker(CWnd* owner, const ScanLibColor* color)
    : CDialog(IDD_COLOR_PICKER, owner), m_pOwner(owner), m_Color(color ? *color : MakeRgbColor(0, 0, 0))
{
}

BOOL CColorPicker::OnInitDialog()
{
    CDialog::OnInitDialog();
    ScanLib::InitColorPicker(HostApp(), m_hWnd, IDC_COLOR_PICKER, &m_Color, 1, 1);
    return TRUE;
}

void CColorPicker::OnDestroy()
{
    ScanLib::DestroyColorPicker(m_hWnd, IDC_COLOR_PICKER);
    CDialog::OnDestroy();
}

BOOL CColorPicker::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_COLOR_PICKER)
    {
        if (ScanLib::ColorPickerCommand(HostApp(), m_hWnd, wParam, lParam, "", &m_Color, 0, IDH_COLOR_PICKER))
        {
            // The picker keeps its colour as an RGB record, whatever the host answered in.
            ScanLibColor rgb{};
            ScanLib::ConvertColorValue(0, &m_Color, COLOR_MODEL_RGB, &rgb);
            m_Color = rgb;
            ScanLib::SetPickerColor(m_hWnd, IDC_COLOR_PICKER, &m_Color);
        }
        if (HIWORD(wParam) == kPickerDone && m_pOwner && ::IsWindow(m_pOwner->GetSafeHwnd()))
            m_pOwner->PostMessage(g_msgColorPickerDone, 0, 0);
    }
    return CDialog::OnCommand(wParam, lParam);
}
