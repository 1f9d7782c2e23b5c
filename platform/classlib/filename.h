// Inside classlib.dll only: the parts of a file name that CFile and CFileFind report.
#pragma once

#include <classlib/cstring.h>

// The name without its folder.
LPCTSTR FileNamePart(LPCTSTR lpszPath);
// The name without its extension ("a.b.txt" gives "a.b"; ".profile" stays as it is).
CString FileTitleOf(const CString& strName);
