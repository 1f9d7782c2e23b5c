// A simple colour picker: the dialog's control becomes a swatch of the colour, and a click on it opens the
// system's colour dialog.
#include "imaging_internal.h"
#include "slots.h"

#include <commdlg.h>

#include <new>

namespace hostimaging
{
namespace
{

// Name under which the Picker hangs on its control. The presence of this property is what marks a
// control as a picker.
constexpr const char* PICKER_PROPERTY = "HalvoHostColorPicker";
// The notification a picker's dialog gets when a colour has been chosen.
constexpr WORD PICKER_DONE = 4;

// State of one picker, allocated by InitColorPicker and released by DestroyColorPicker. In
// between, only the window property refers to it.
struct Picker
{
    // The control's procedure from before, which still gets everything but painting.
    WNDPROC oldProc;
    ScanLibColor color;
};

// Null stands for a missing control as well as one that is no picker, so callers need only one
// test.
Picker* PickerOf(HWND control)
{
    return control ? static_cast<Picker*>(GetPropA(control, PICKER_PROPERTY)) : nullptr;
}

COLORREF ColorRefOf(const ScanLibColor& color)
{
    const Rgb16 rgb = ColorToRgb16(&color, Rgb16{0, 0, 0});
    return RGB(To8(rgb.r), To8(rgb.g), To8(rgb.b));
}

// Replaces only the painting. Other messages go on to the old procedure, so a button still reports
// its clicks to the dialog, where ColorPickerCommand picks them up.
LRESULT CALLBACK SwatchProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Picker* picker = PickerOf(window);
    if (!picker)
        return DefWindowProcA(window, message, wParam, lParam);
    if (message == WM_PAINT)
    {
        PAINTSTRUCT paint;
        // BeginPaint also marks the area as painted; without it and the matching EndPaint, Windows
        // would keep sending WM_PAINT.
        HDC dc = BeginPaint(window, &paint);
        RECT client;
        GetClientRect(window, &client);
        // BF_ADJUST shrinks the rectangle to the inside of the edge, so the fill below does not
        // cover it.
        DrawEdge(dc, &client, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
        HBRUSH brush = CreateSolidBrush(ColorRefOf(picker->color));
        FillRect(dc, &client, brush);
        DeleteObject(brush);
        if (GetFocus() == window)
        {
            InflateRect(&client, -2, -2);
            DrawFocusRect(dc, &client);
        }
        EndPaint(window, &paint);
        return 0;
    }
    return CallWindowProcA(picker->oldProc, window, message, wParam, lParam);
}

} // namespace

namespace slots
{

// Turns a control into a picker. A null colour starts as black.
void __cdecl InitColorPicker(ScanLibHostApp*, HWND dialog, int control, const ScanLibColor* color, int, int)
{
    HWND swatch = dialog ? GetDlgItem(dialog, control) : nullptr;
    if (!swatch)
    {
        Fault("InitColorPicker: the dialog has no control %d", control);
        return;
    }
    // A second call only changes the colour. Subclassing again would save SwatchProc as its own
    // old procedure, and it would then call itself without end.
    if (PickerOf(swatch))
    {
        SetPickerColor(dialog, control, color);
        return;
    }
    Picker* picker = new (std::nothrow) Picker{nullptr, color ? *color : MakeRgbColor(0, 0, 0)};
    if (!picker)
        return;
    // The property goes on before the procedure is exchanged, so SwatchProc finds its picker from
    // the first message.
    SetPropA(swatch, PICKER_PROPERTY, picker);
    picker->oldProc =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(swatch, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SwatchProc)));
    InvalidateRect(swatch, nullptr, TRUE);
}

// Stores the colour in its own model and repaints. A control without a picker or a null colour is
// ignored.
void __cdecl SetPickerColor(HWND dialog, int control, const ScanLibColor* color)
{
    HWND swatch = dialog ? GetDlgItem(dialog, control) : nullptr;
    Picker* picker = PickerOf(swatch);
    if (!picker || !color)
        return;
    picker->color = *color;
    InvalidateRect(swatch, nullptr, TRUE);
}

// Has to run while the dialog still has the control, since the picker is reached only through it.
// A repeated call finds no property and does nothing.
void __cdecl DestroyColorPicker(HWND dialog, int control)
{
    HWND swatch = dialog ? GetDlgItem(dialog, control) : nullptr;
    Picker* picker = PickerOf(swatch);
    if (!picker)
        return;
    // The old procedure is put back before the picker is freed, so no later message can reach
    // SwatchProc with a deleted picker.
    SetWindowLongPtrA(swatch, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(picker->oldProc));
    RemovePropA(swatch, PICKER_PROPERTY);
    delete picker;
    InvalidateRect(swatch, nullptr, TRUE);
}

// Runs the system dialog for a click and returns TRUE only if a colour was chosen. After a cancel,
// color and swatch are unchanged.
BOOL __cdecl ColorPickerCommand(ScanLibHostApp*, HWND dialog, WPARAM wParam, LPARAM, const char*, ScanLibColor* color,
                                int, int)
{
    // Only a click on a picker's swatch is the picker's business.
    if (HIWORD(wParam) != BN_CLICKED || !dialog || !color)
        return FALSE;
    const int control = LOWORD(wParam);
    HWND swatch = GetDlgItem(dialog, control);
    Picker* picker = PickerOf(swatch);
    if (!picker)
        return FALSE;
    // The sixteen custom colours the system dialog requires. Being static, they are shared by all
    // pickers and last as long as the process.
    static COLORREF custom[16];
    CHOOSECOLORA choose{};
    choose.lStructSize = sizeof(choose);
    choose.hwndOwner = dialog;
    // The dialog opens on the caller's colour, not on the one stored in the picker; CC_RGBINIT
    // makes it use this value. The answer is always stored as RGB, even if the colour came in as
    // HSB.
    choose.rgbResult = ColorRefOf(*color);
    choose.lpCustColors = custom;
    choose.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (!ChooseColorA(&choose))
        return FALSE;
    *color = MakeRgbColor(GetRValue(choose.rgbResult), GetGValue(choose.rgbResult), GetBValue(choose.rgbResult));
    SetPickerColor(dialog, control, color);
    // The dialog hears that the choice is finished once the change has been taken.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(control, PICKER_DONE), reinterpret_cast<LPARAM>(swatch));
    // The posted message carries PICKER_DONE instead of BN_CLICKED, so passing it to this function
    // again gives FALSE and does not reopen the dialog.
    return TRUE;
}

} // namespace slots

} // namespace hostimaging
