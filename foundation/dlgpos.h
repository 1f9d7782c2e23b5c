// Where dialogs and property sheets stood: on closing, their position (and tab page and title) goes to
// the section "DlgPosition" of the INI file registered for the calling module; on opening it is read
// back, in a 640 x 480 frame so that it follows a change of screen resolution. A window without a stored
// position is centred over its parent. No module registers an INI file in this product, so saving writes
// nothing and restoring centres.
#pragma once
#include <windows.h>

// One module that keeps dialog positions: its instance is the key.
struct DlgPosModule
{
    const char* iniPath; // a restore needs it set
    HINSTANCE key;
    char iniFile[MAX_PATH];
    DlgPosModule* next;
};

DlgPosModule* DlgPosFindModule(HINSTANCE key);
const char* DlgPosGetIniPath(HINSTANCE key);

BOOL DlgPosSave(HINSTANCE key, HWND window, const char* keyText);
BOOL DlgPosSaveById(HINSTANCE key, HWND window, int id);
BOOL DlgPosRestore(HINSTANCE key, HWND window, const char* keyText);
BOOL DlgPosRestoreById(HINSTANCE key, HWND window, int id);
// The stored tab page: 0 without a registration, -1 without an entry.
int DlgPosGetTab(HINSTANCE key, HWND window, const char* keyText);
int DlgPosGetTabById(HINSTANCE key, HWND window, int id);

// Field n (from 0) of a stored value, fields separated by semicolons; 0 when missing.
int DlgPosParseInt(const char* value, int n);

// The stored value of a window rectangle on a screen of the given size (sizes kept with withSize).
void DlgPosFormatEntry(char* out, int size, const RECT& window, SIZE screen, int tab, bool withSize, const char* title);
// The screen rectangle a stored value gives on a screen of the given size (right and bottom only withSize).
RECT DlgPosScaleFromStore(const char* value, SIZE screen, bool withSize);
