// Context help through WinHelp. Each dialog may have a help-id map: a custom resource of type RT_HELPMAP
// named by the dialog's id, holding pairs of 32-bit ints (control id, help context) ended by a 0 key.
// A control without an entry gets the composed id ((dialog id | 0x8000) << 16) | control id.
#pragma once

#include <windows.h>

// The map's pairs, or null when the module has none for the dialog.
const DWORD* HelpLoadIdMap(HMODULE module, int dialogId);
// The help id of control + (selector << 16) in the dialog's map of the current resource library.
BOOL HelpLookupCtrlId(int dialogId, HWND control, int selector, DWORD* helpId);
// The id that WM_HELP shows for a control (a label stands for the control after it in tab order).
DWORD HelpComposeId(int dialogId, int controlId);

// WM_HELP of the pages and dialogs: the popup for the control asked about. FALSE when there is nothing
// to show (no context id and no dialog id). A module, when given, is where the maps are looked up.
BOOL HelpOnWmHelp(HMODULE module, const char* helpFile, int reserved, const HELPINFO* info, int dialogId);
// WM_CONTEXTMENU: the "What's This?" menu over the dialog's controls.
BOOL HelpOnContextMenu(HMODULE module, const char* helpFile, HWND window, LPARAM point, int dialogId);
// x and y are screen coordinates, or -1 when the keyboard asked; FALSE for a point outside the client area.
BOOL HelpShowContextMenu(HMODULE module, const char* helpFile, HWND window, int x, int y, int dialogId);
// The help topic of a window: its context help id, else id + 0x20000.
void HelpShowContext(const char* helpFile, HWND window, DWORD id);
