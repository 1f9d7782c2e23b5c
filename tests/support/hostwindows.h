// Finding, reading and pressing the windows of another process, as a user would: texts are read without
// sending messages (so a busy window cannot stall the test), and only a visible, enabled button can be
// pressed. Also saves a picture of a window as it is on the screen.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace qvxtest
{
// The visible top-level windows of a process, front to back.
std::vector<HWND> TopWindowsOf(DWORD processId);
std::string WindowText(HWND window);
std::string ClassOf(HWND window);
// Dialog-class windows ("#32770"): the sheet, its questions, message boxes, the scanner's own dialog.
bool IsDialogWindow(HWND window);
// The texts of a window's visible children, each on a line of its own.
std::string ChildTexts(HWND window);
// The first visible child (at any depth) whose text contains `text`, ignoring "&" and how the text was
// broken into lines.
HWND ChildWithText(HWND parent, const std::string& text);
// The visible child (at any depth) with that control id, or null.
HWND VisibleChild(HWND parent, int id);
// Every child window at any depth, visible or not.
std::vector<HWND> DescendantsOf(HWND parent);

// Polls until `find` answers a window (or `done` is true); each poll also runs `between`.
HWND WaitForWindow(const std::function<HWND()>& find, DWORD milliseconds, const std::function<void()>& between = {});
bool WaitUntil(const std::function<bool()>& done, DWORD milliseconds, const std::function<void()>& between = {});

// Presses a button (also a radio button or check box) as a click does; false (and nothing happens) when it is hidden or
// disabled.
bool Press(HWND button);
bool PressId(HWND dialog, int id);
// Whether a check box or radio button is checked.
bool IsChecked(HWND dialog, int id);
// The items of a combo box or list box, in order.
std::vector<std::string> ListItems(HWND dialog, int id);
// Picks the combo box or list box item with that text, and tells the owner as a user's choice would.
bool SelectListItem(HWND dialog, int id, const std::string& text);
// Types a text into an edit control, replacing what it held.
bool TypeText(HWND dialog, int id, const std::string& text);

// The mouse itself, moved to a point of the window's client area, with `buttons` (MOUSEEVENTF_LEFTDOWN,
// MOUSEEVENTF_LEFTUP) pressed or released there.
void MoveMouse(HWND window, POINT at, DWORD buttons = 0);

// The colour of a pixel of the window's client area as the screen shows it now.
COLORREF ClientPixel(HWND window, int x, int y);

// A 24-bit BMP of the window's screen area, brought to the front first.
bool SaveWindowPicture(HWND window, const std::string& path);
// A 24-bit BMP of a screen area as it shows now, for pictures that span several windows (a popup with its
// owner); nothing is brought to the front.
bool SaveScreenPicture(const RECT& area, const std::string& path);
} // namespace qvxtest
