// The colour picker turns the dialog's control 428 into a swatch of the colour and gives it back intact.
#include "fixture.h"

#include <vector>

namespace
{

constexpr int PICKER_CONTROL = 428;

// FALSE leaves each message to the dialog manager's default handling.
INT_PTR CALLBACK NoDialogProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

// A small dialog with one push button, 428, made from a template in memory.
HWND MakeDialog()
{
    // Zeroed, so template fields that are not set below, such as the position and the extended
    // style, are 0.
    std::vector<WORD> t(256, 0);
    auto* dialog = reinterpret_cast<DLGTEMPLATE*>(t.data());
    dialog->style = WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_SETFONT;
    dialog->cdit = 1;
    dialog->cx = 120;
    dialog->cy = 60;
    // The structure is 18 bytes long, so the variable part begins at WORD 9. Menu, class, title
    // and font must follow in exactly this order.
    WORD* p = t.data() + sizeof(DLGTEMPLATE) / 2;
    *p++ = 0; // menu
    *p++ = 0; // class
    for (const char* c = "Colour";; ++c)
    {
        *p++ = static_cast<WORD>(*c);
        if (!*c)
            break;
    }
    *p++ = 8;
    // The point size and this name are read only because DS_SETFONT is set; style and data have to
    // change together.
    for (const char* c = "MS Shell Dlg";; ++c)
    {
        *p++ = static_cast<WORD>(*c);
        if (!*c)
            break;
    }
    // Each item must start on a four-byte boundary. The parts so far add up to 64 bytes and need
    // no filler, but a title one letter longer would end at 66 and be moved on to 68.
    p = reinterpret_cast<WORD*>((reinterpret_cast<ULONG_PTR>(p) + 3) & ~ULONG_PTR(3));
    auto* item = reinterpret_cast<DLGITEMTEMPLATE*>(p);
    item->style = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON;
    item->x = 10;
    item->y = 10;
    item->cx = 60;
    item->cy = 30;
    item->id = PICKER_CONTROL;
    p = reinterpret_cast<WORD*>(item + 1);
    *p++ = 0xFFFF;
    *p++ = 0x0080; // button
    *p++ = 0;      // no text
    *p++ = 0;      // no creation data
    return CreateDialogIndirectParamA(GetModuleHandleA(nullptr), dialog, nullptr, NoDialogProc, 0);
}

void Pump()
{
    MSG msg;
    // Draining the queue once could miss messages that arrive later, so it is emptied twenty times
    // with pauses, about 200 ms in all.
    for (int i = 0; i < 20; ++i)
    {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
        Sleep(10);
    }
}

COLORREF Centre(HWND control)
{
    RECT r;
    GetClientRect(control, &r);
    HDC dc = GetDC(control);
    // Reads what is really on the window, which is why the dialog is created visible and callers
    // pump messages first.
    const COLORREF c = GetPixel(dc, r.right / 2, r.bottom / 2);
    ReleaseDC(control, dc);
    return c;
}

TEST_F(Imaging, ThePickerShowsItsColourAndComesApart)
{
    HWND dialog = MakeDialog();
    ASSERT_NE(dialog, nullptr);
    HWND control = GetDlgItem(dialog, PICKER_CONTROL);
    // Remembered before the picker is attached, so that the end of the test can tell whether the
    // control got its own window procedure back.
    const WNDPROC original = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(control, GWLP_WNDPROC));
    ScanLibHostApp* app = CreateHostApp();
    const ScanLibColor red = MakeRgbColor(220, 30, 30);
    T.InitColorPicker(app, dialog, PICKER_CONTROL, &red, 1, 1);
    Pump();
    EXPECT_EQ(Centre(control), RGB(220, 30, 30));
    const ScanLibColor green = MakeRgbColor(20, 160, 60);
    T.SetPickerColor(dialog, PICKER_CONTROL, &green);
    UpdateWindow(control);
    Pump();
    EXPECT_EQ(Centre(control), RGB(20, 160, 60));

    // Commands of other controls are not the picker's.
    ScanLibColor colour = green;
    EXPECT_FALSE(T.ColorPickerCommand(app, dialog, MAKEWPARAM(IDOK, BN_CLICKED), 0, "", &colour, 0, 8586));
    // Has to come before DestroyWindow, since the next check still asks the living control for its
    // procedure.
    T.DestroyColorPicker(dialog, PICKER_CONTROL);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(control, GWLP_WNDPROC)), original);
    DestroyWindow(dialog);
    FreeHostApp(app);
}

} // namespace
