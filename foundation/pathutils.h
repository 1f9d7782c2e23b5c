// Path texts of the utility layer (ANSI, at most MAX_PATH bytes with the terminator): separators, joining,
// dot components, making INI values absolute against the INI file's folder.
#pragma once
#include <windows.h>

// True when the character at `position` is a backslash or a forward slash.
BOOL IsPathSeparator(const char* position);

// Appends a backslash unless the last character is a separator (1 then); an empty path becomes "\".
// The path is a MAX_PATH buffer; a full buffer is left as it is.
int PathAddBackslash(char* path);
// The same for the first `length` characters; answers the new length.
int PathAddBackslashLen(char* path, int length);

// Length of the root that names a drive: "C:" or "\\server\share"; 0 for a path without one.
int PathGetRootLength(const char* path);

// Splits a path into drive and folder (with its final separator) and name with extension. Either output
// may be null; each is a MAX_PATH buffer.
void PathSplitDirFile(const char* path, char* directory, char* name);

// Joins a folder and a file name with one backslash between them into `destination` of `size` bytes.
// An empty folder gives the name alone. FALSE when the result does not fit (it is then cut).
BOOL PathJoin(const char* directory, const char* name, char* destination, int size);

// Removes the components "." and ".." (separated by backslashes) from a path. A ".." with nothing left to
// remove fails: the output is then the input unchanged and the answer FALSE.
BOOL PathCollapseDots(char* out, const char* path);

// The root, one backslash and the collapsed rest of a path; FALSE when the path has no root or the
// collapse fails (the output is left untouched without a root).
BOOL PathNormalize(char* out, const char* fullPath);

// Makes an INI value absolute against `directory`. A value with a drive or a UNC value is copied unchanged
// (answer 0); "\dir" takes the directory's drive; any other value is joined below the directory,
// lower-cased and normalised (answer 1). When that fails the output is the value unchanged (answer 0).
BOOL PathMakeAbsolute(const char* directory, const char* value, char* out);

// Reads a path value of an INI file and makes it absolute against the INI file's folder; a value that still
// has no root gives the default instead. Answers the length, or 0 with the buffer untouched when the text
// does not fit in `size` bytes.
int IniGetPathString(const char* section, const char* key, const char* defaultValue, char* buffer, int size,
                     const char* iniFile);
