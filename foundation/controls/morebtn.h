// The "QVX60_MoreBtn" control: a small push button with an arrow or a short text (the window text) that
// follows the main window's flat look. A click sends WM_COMMAND (control id, the button) to the parent.
#pragma once
#include <windows.h>

constexpr char kMoreBtnClassName[] = "QVX60_MoreBtn";

// State word: bits 0..2 the arrow (1 up, 2 down, 3 left, 4 right), then these flags.
constexpr int MBS_ARROW_MASK = 0x07;
constexpr int MBS_CLICKONPRESS = 0x10; // clicks when pressed, not when released
constexpr int MBS_TEXT = 0x20;         // shows the window text (at most 79 characters)

void MoreBtnSetState(HWND button, int state);
int MoreBtnGetState(HWND button);
// 1 while the button is hot in the flat look.
int MoreBtnIsFlat(HWND button);

BOOL MoreBtnRegisterClass(HINSTANCE instance);
void MoreBtnUnregisterClass(HINSTANCE instance);
