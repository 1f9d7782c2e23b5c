// The arithmetic of output file names, apart from any window: folder joining, batch numbers and the
// unprocessed copy's name. Extensions are looked for only after the last backslash, so folders with
// dots ("C:\my.scans") stay whole.
#pragma once

#include <classlib/classlib.h>

// Appends "\" to any non-empty path that does not end in one, so "C:" (a file in the root, as SplitPath
// gives it) becomes "C:\" instead of a drive-relative name.
void AppendBackslash(CString& path);

// Splits the last component of path at its first '.': head is everything before it, extension the rest
// (dot included). FALSE when the last component has no '.'.
BOOL SplitAtFirstDot(const CString& path, CString& head, CString& extension);

// The batch name of image number: "%.2d" inserted before the first '.' of the file name, unless the
// name before it already ends in those digits (base scan01 keeps its name for image 1). FALSE when the
// file name has no '.'.
BOOL NumberedFileName(const CString& path, int number, CString& out);

// The unprocessed copy's name: suffix inserted before the first '.' of the file name; FALSE without one.
BOOL RawCopyFileName(const CString& path, const CString& suffix, CString& out);
