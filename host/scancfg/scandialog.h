// The set-up program's one dialog: it edits the current scanner setting of "scancfg.cfg".
#pragma once

#include <windows.h>

// Shows the dialog; 0 when the setting was saved, 1 when cancelled, 2 when there is no scanner.
int RunScannerDialog(HINSTANCE instance);
