// Drives the wizard's modal dialogs from inside their own loops: a thread timer finds the dialog that
// is up, runs a test step on it and presses its buttons, so each test goes through the real button
// handlers. Screenshots of a dialog go to the folder that QVX_SHOT_DIR names.
#pragma once

#include <classlib/classlib.h>

#include <functional>
#include <string>

namespace dialogtest
{
// Loads scnintl.dll once and makes it the resource library of the class library and of the wizard.
void UseWizardResources();

// Runs dlg.DoModal(); once the dialog is up, step(hDlg) runs inside its modal loop. The step must end
// the dialog (Click) or the test fails after a few seconds with the dialog closed by force.
int RunModal(CDialog& dlg, const std::function<void(HWND)>& step);

// A real click on a button (BM_CLICK).
void Click(HWND dialog, int id);
// The command a key or the close box would send.
void Command(HWND dialog, int id);
// Dispatches this thread's pending messages.
void Pump();
// A control's rectangle in its dialog's client pixels.
RECT ControlRect(HWND dialog, int id);
std::string ControlText(HWND dialog, int id);
// Saves the dialog's window as NAME.bmp in QVX_SHOT_DIR, when that is set.
void SaveShot(HWND dialog, const char* name);
} // namespace dialogtest
