// Inside classlib.dll only: string resources read whole from a module, and the search through the
// resource handle and the extension libraries.
#pragma once

#include <classlib/cstring.h>

// Reads string nID of hModule; FALSE when the module has no such (or an empty) string.
BOOL LoadStringFrom(HINSTANCE hModule, UINT nID, CString& rString);
// The first module in AfxFindResourceHandle's order that holds string nID.
BOOL AfxFindStringResource(UINT nID, CString& rString);
