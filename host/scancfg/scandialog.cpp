// The scanner set-up dialog.
#include "scandialog.h"

#include "engine/scanapp.h"
#include "engine/scanerr.h"
#include "scancfg_res.h"
#include "scansetup.h"

#include <cstdio>
#include <cstdlib>

namespace
{

// What the dialog procedure needs between messages. It lives on RunScannerDialog's stack, and the
// dialog holds only a pointer to it.
struct DialogState
{
    CScannerError error;
    CScanManager* manager = nullptr;
    // Null until WM_INITDIALOG has enumerated the scanners; Fill, Measure and Save use it without
    // a test.
    CScanSetting* setting = nullptr;
    HINSTANCE instance = nullptr;
    // Starts as the cancelled result, so only a save or a missing scanner has to change it.
    int result = 1;
};

CString LoadText(HINSTANCE instance, UINT id)
{
    char text[512] = "";
    LoadStringA(instance, id, text, sizeof(text));
    return text;
}

void Tell(HWND dialog, HINSTANCE instance, UINT id)
{
    MessageBoxA(dialog, LoadText(instance, id), LoadText(instance, IDS_CAPTION), MB_OK | MB_ICONINFORMATION);
}

void SetNumber(HWND dialog, int control, double value)
{
    char text[32] = "";
    if (value > 0)
        std::snprintf(text, sizeof(text), "%g", value);
    SetDlgItemTextA(dialog, control, text);
}

// Succeeds only for a number above zero. The value is overwritten even on failure, with 0 for an
// empty field, so callers should pass a scratch variable.
bool GetNumber(HWND dialog, int control, double& value)
{
    char text[64] = "";
    GetDlgItemTextA(dialog, control, text, sizeof(text));
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && value > 0;
}

bool IsChecked(HWND dialog, int control)
{
    return IsDlgButtonChecked(dialog, control) == BST_CHECKED;
}

// The bed's values only mean something while the scanner is driven without its own dialog.
void EnableBed(HWND dialog)
{
    const BOOL direct = !IsChecked(dialog, IDC_OWN_DIALOG);
    for (int control : {IDC_BED_GROUP, IDC_BED_WIDTH, IDC_BED_HEIGHT, IDC_OPTICAL_RES, IDC_BED_WIDTH_LABEL,
                        IDC_BED_HEIGHT_LABEL, IDC_OPTICAL_RES_LABEL})
        EnableWindow(GetDlgItem(dialog, control), direct);
}

// Measures the flatbed or the feeder, as the feeder box says, and puts the result in the fields
// only; the setting itself changes in Save.
void Measure(HWND dialog, DialogState& state)
{
    HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    ScannerMeasure measure;
    const bool measured =
        MeasureScanner(state.setting->DriverName, dialog, IsChecked(dialog, IDC_FEEDER) ? 1 : 0, measure);
    SetCursor(previous);
    if (!measured)
    {
        // Falls back to the scanner's own dialog. Setting the box from code sends no click, so the
        // fields are greyed by the EnableBed call that follows in DialogProc.
        CheckDlgButton(dialog, IDC_OWN_DIALOG, BST_CHECKED);
        Tell(dialog, state.instance, IDS_MEASURE_FAILED);
        return;
    }
    SetNumber(dialog, IDC_BED_WIDTH, measure.bedWidth);
    SetNumber(dialog, IDC_BED_HEIGHT, measure.bedHeight);
    SetNumber(dialog, IDC_OPTICAL_RES, measure.opticalRes);
}

bool Save(HWND dialog, DialogState& state)
{
    CScanSetting& setting = *state.setting;
    const bool ownDialog = IsChecked(dialog, IDC_OWN_DIALOG);
    // Local copies start with the stored values: with the scanner's own dialog they go back
    // unchanged, and a bad entry leaves the setting untouched because nothing is assigned until
    // all three are read.
    double width = setting.BedWidth;
    double height = setting.BedHeight;
    double optical = setting.OpticalRes;
    if (!ownDialog)
    {
        for (auto [control, value] : {std::pair{IDC_BED_WIDTH, &width}, std::pair{IDC_BED_HEIGHT, &height},
                                      std::pair{IDC_OPTICAL_RES, &optical}})
        {
            if (!GetNumber(dialog, control, *value))
            {
                Tell(dialog, state.instance, IDS_BAD_NUMBER);
                SetFocus(GetDlgItem(dialog, control));
                SendDlgItemMessageA(dialog, control, EM_SETSEL, 0, -1);
                return false;
            }
        }
    }
    setting.UIState = ownDialog ? 1 : 0;
    setting.ADFState = IsChecked(dialog, IDC_FEEDER) ? 1 : 0;
    setting.BedWidth = width;
    setting.BedHeight = height;
    setting.OpticalRes = optical;
    // Has to come before saving, as bed values that were never measured may still be -1 here.
    CompleteSetting(setting);
    setting.Save();
    return true;
}

void Fill(HWND dialog, DialogState& state)
{
    const CScanSetting& setting = *state.setting;
    SetDlgItemTextA(dialog, IDC_SETTING_NAME, setting.m_Section);
    SetDlgItemTextA(dialog, IDC_DRIVER_NAME, setting.DriverName);
    // An absent switch reads as -1, which means on.
    CheckDlgButton(dialog, IDC_OWN_DIALOG, setting.UIState != 0 ? BST_CHECKED : BST_UNCHECKED);
    // Unlike the switch above, an absent feeder state (-1) means off.
    CheckDlgButton(dialog, IDC_FEEDER, setting.ADFState > 0 ? BST_CHECKED : BST_UNCHECKED);
    SetNumber(dialog, IDC_BED_WIDTH, setting.BedWidth);
    SetNumber(dialog, IDC_BED_HEIGHT, setting.BedHeight);
    SetNumber(dialog, IDC_OPTICAL_RES, setting.OpticalRes);
    EnableBed(dialog);
}

// The state pointer arrives with WM_INITDIALOG and is kept in DWLP_USER; before that message it
// reads as null.
INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* state = reinterpret_cast<DialogState*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message)
    {
    case WM_INITDIALOG:
        state = reinterpret_cast<DialogState*>(lParam);
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        state->manager->EnumerateScanners(dialog, nullptr);
        state->setting = state->manager->GetCurrentSetting();
        if (!state->setting)
        {
            Tell(dialog, state->instance, IDS_NO_SCANNER);
            // The outcome travels in state->result; the value given to EndDialog is not looked at.
            state->result = 2;
            EndDialog(dialog, 0);
            return TRUE;
        }
        Fill(dialog, *state);
        SetFocus(GetDlgItem(dialog, IDC_OWN_DIALOG));
        // FALSE tells Windows to leave the focus where SetFocus has just put it.
        return FALSE;
    case WM_COMMAND:
        switch (LOWORD(wParam))
        {
        case IDC_OWN_DIALOG:
        case IDC_FEEDER:
            // Either box leads to a new measurement while the scanner is driven directly, since
            // bed and feeder can differ in size. Ticking the own-dialog box measures nothing.
            if (HIWORD(wParam) == BN_CLICKED && !IsChecked(dialog, IDC_OWN_DIALOG))
                Measure(dialog, *state);
            // Runs after Measure, which may have ticked the own-dialog box again.
            EnableBed(dialog);
            return TRUE;
        case IDOK:
            // A refused number keeps the dialog open for correction.
            if (Save(dialog, *state))
            {
                state->result = 0;
                EndDialog(dialog, IDOK);
            }
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return FALSE;
}

} // namespace

int RunScannerDialog(HINSTANCE instance)
{
    DialogState state;
    // Declared after state, so the manager is destroyed before the error object it was given.
    CScanManager manager(&state.error);
    state.manager = &manager;
    state.instance = instance;
    // The call returns only when the dialog has ended, so the pointer to the local state stays
    // valid throughout.
    DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_SCANCFG), nullptr, DialogProc, reinterpret_cast<LPARAM>(&state));
    manager.CloseAll();
    return state.result;
}
