// The engine's small utilities: the TWAIN installation test, where the configuration files live, free
// memory, name lists and the welcome page's scanner tree.
#pragma once

#include <windows.h>

#include <classlib/classlib.h>

// The configuration folder followed by the file name when the folder exists, else the running program's
// folder followed by the file name.
CString GetConfigFilePath(const char* fileName);
// A TWAIN manager in the Windows folder with at least one data source below its folder.
BOOL IsTwainInstalled();
// A file matching the pattern in the folder or anywhere below it.
BOOL FindFileRecursive(const char* directory, const char* pattern);
// Free physical memory plus free page file, in bytes.
double GetAvailableMemory();
BOOL IsStringInArray(const CStringArray& array, const CString& text);
// Splits at the last backslash; false (both outputs empty) for an empty path or one without a backslash.
BOOL SplitPath(const CString& path, CString& directory, CString& name);
// The welcome page's tree image of a scanner type.
int ScannerTypeToImageIndex(int type);
// Fills the welcome page's tree: protocols as roots, settings below; `current` becomes the first setting
// when it is empty.
void FillScannerTree(CString& current, HWND tree, CMapStringToString& protocolNames, CMapStringToPtr& scannerTypes);

// A string of the resource library.
CString LoadEngineString(UINT id);

HGLOBAL TrackedGlobalAlloc(UINT flags, SIZE_T bytes);
void TrackedGlobalFree(HGLOBAL handle);
