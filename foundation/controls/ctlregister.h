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

// The hot messages: only while the foreground window is ours, *hot follows the message, the control is
// redrawn and its parent told (WM_NOTIFY, wParam 0, the message number as the code). True for both.
bool CtlHotMessage(HWND control, UINT message, int* hot);

// WM_COMMAND (control id, code 0, the control) to the parent.
void CtlNotifyCommand(HWND control);
// Writes a number into an edit with "%d".
void CtlSetEditNumber(HWND edit, int value);
// Keys that a buddy edit hands to its control: Tab, Enter, Escape, Page Up and Down, End, Home, Up, Down.
bool CtlIsBuddyKey(WPARAM key);

// The messages a control with a buddy edit treats alike: the focus goes on to the edit, which follows
// the control's enabling; hiding repaints the control's place in the parent (grown by grow pixels); the
// edit's own notifications stay with the control. True when the message needs nothing more.
bool CtlBuddyMessage(HWND control, HWND edit, int* focus, int grow, UINT message, WPARAM wParam, LPARAM lParam,
                     LRESULT* result);
