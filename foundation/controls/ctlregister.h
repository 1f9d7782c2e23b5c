// What the utility library's self-drawn controls share: their double class registration, the width of
// their numeric edits, and the hot-state notification of the flat look.
#pragma once
#include <windows.h>

// Hot on and off, sent to a control by the main window's flat-look handling.
constexpr UINT WM_CTL_HOT_ON = 21507;
constexpr UINT WM_CTL_HOT_OFF = 21508;

// Registers the class for the given instance (the wizard module's) and, when different, for the resource
// instance, so that dialogs created with either instance can hold the control; and unregisters both.
BOOL CtlRegisterClass(WNDCLASSA wc, HINSTANCE instance);
void CtlUnregisterClass(const char* name, HINSTANCE instance);

// Width of a buddy edit that shows every value of minimum..maximum written with "%d" in the font, with a
// spare character, the edit's margins and its frame (given by its styles).
int CtlBuddyEditWidth(HFONT font, int minimum, int maximum, DWORD style, DWORD exStyle);

// Height of one line of text in the font.
int CtlFontHeight(HFONT font);

// The font a control's edit takes: its parent's (the dialog's), or null for the system font.
HFONT CtlParentFont(HWND control);

// True when the foreground window belongs to this process (hot tracking ignores other programs).
bool CtlForegroundIsOurs();

// Tells the parent about a hot-state change: WM_NOTIFY, wParam 0, the message number as the code.
void CtlNotifyHot(HWND control, UINT message);
