// The suite's configuration: locating the configuration folder (through the product file "box.id" and the
// registry value "ConfigDir"), the application INI file "halvoapp.ini" in it, the folders it names and its
// debug switches. Everything is located once and then cached for the life of the process.
#pragma once
#include <windows.h>

// Locates the configuration folder and "halvoapp.ini"; 1 once found. With `showErrors` the user is told
// what is missing; a failed search is tried again by the next call.
int IniLocateConfig();
int IniLocateConfigEx(BOOL showErrors);

// The configuration folder with its final backslash (locating it first, with messages); answers the length
// of the text copied, at most size - 1 characters.
int IniGetConfigDir(char* buffer, int size);
// The full path of "halvoapp.ini"; empty (0) while the configuration is not located.
int IniGetAppIniPath(char* buffer, int size);

// The suite's data and programs folders ("DataDir" and "ProgramsDir" of section "Config"), absolute and
// with a final backslash; the configuration folder when the key is missing. 0 and an empty text while the
// configuration cannot be located.
int IniGetDataDir(char* buffer, int size);
int IniGetProgramsDir(char* buffer, int size);
// The reading behind both: `cache` of `cacheSize` bytes holds the value once `*cachedLength` is not -1.
int IniGetConfigPath(char* buffer, int size, char* cache, int* cachedLength, int cacheSize, const char* key);

// Switches of section "Debug": assertion boxes ("Assert") and the 3D look of the utility edits ("3DLook").
// Both are on when no configuration can be found; the 3D look is off below 16 display colours.
BOOL IsAssertEnabled();
BOOL Is3DLookEnabled();
