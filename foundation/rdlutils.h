// Assertion reports and the module handles of the utility layer: the resource library "scnintl.dll",
// from which every string, bitmap, cursor and dialog template is loaded, and the wizard module's own
// instance, for which the utility window classes are registered.
#pragma once
#include <windows.h>

// Writes "Assertion Failed: File <unit>, Line <line>" to the debugger output and, while the "Assert" switch
// of the application INI file is on, asks Abort, Retry or Ignore. Retry answers 1 (the caller breaks into
// the debugger), Ignore 0; Abort ends the process with exit code 1.
int ReportAssertion(const char* unit, int line);

// Reports a failed check of the source file `path` (its name without folder and extension is the unit's
// name) and breaks into the debugger when the user chose Retry.
void ReportFailedCheck(const char* path, int line);

// QVX_ASSERT(cond) reports a false condition with the unit's name and the true source line.
// QVX_CHECK(cond) does the same and yields the condition, for `if (!QVX_CHECK(p)) return 0;`.
#define QVX_ASSERT(cond)                                                                                               \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!(cond))                                                                                                   \
            ReportFailedCheck(__FILE__, __LINE__);                                                                     \
    } while (0)
#define QVX_CHECK(cond) (static_cast<bool>(cond) || (ReportFailedCheck(__FILE__, __LINE__), false))

// Loads a resource library. A bare name is looked for only in the wizard module's folder and then in the
// running program's folder, never along the search path. On failure the user is told and null returned.
HINSTANCE LoadResourceDll(const char* name);
BOOL FreeResourceDll(HINSTANCE instance);

// The instance that strings, bitmaps, cursors and dialog templates come from; when none was set, the
// resource handle of the current module state.
void SetResourceInstance(HINSTANCE instance);
HINSTANCE GetResourceInstance();

// The wizard module's own instance (the library entry sets it); by default the module holding this code.
void SetModuleInstance(HINSTANCE instance);
HINSTANCE GetModuleInstance();

// The folder (with its final backslash) of a module's file; 0 and an empty text when it cannot be had.
int GetModuleFolder(HMODULE module, char* folder, int size);
