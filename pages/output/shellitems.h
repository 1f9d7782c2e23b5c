// Plain helpers over the shell namespace that the folder combo and the file list share: item-id lists
// (a chain of records, each opening with a 16-bit byte count that counts itself, closed by a zero count),
// display names, icons and paths, and the small pieces of text arithmetic that need no window.
#pragma once

#include <classlib/classlib.h>

#include <shlobj.h>

// ---- Item-id lists. Every list these return is made with the shell allocator; the caller frees it with
// ShellFree. ----

// Bytes of the list including its 2-byte terminator; 0 for none.
UINT PidlSize(LPCITEMIDLIST pidl);
// The record after the first, or null at the end of the list.
LPITEMIDLIST PidlNext(LPCITEMIDLIST pidl);
// The first record alone with a terminator.
LPITEMIDLIST PidlCopyFirst(LPCITEMIDLIST pidl);
// A copy of the whole list.
LPITEMIDLIST PidlCopy(LPCITEMIDLIST pidl);
// The two lists joined (either may be null).
LPITEMIDLIST PidlConcat(LPCITEMIDLIST first, LPCITEMIDLIST second);
// Zero-filled memory from the shell allocator; null when there is none.
void* ShellAllocZeroed(UINT bytes);
void ShellFree(void* memory);

// ---- Names, icons and paths. ----

// The folder's display name of an item (flags are SHGDN_ values) into a 260-character buffer; FALSE when
// the folder gives none.
BOOL GetShellDisplayName(IShellFolder* folder, LPCITEMIDLIST pidl, DWORD flags, LPSTR name);
// SHGetFileInfo's icon of an absolute list (flags are SHGFI_ values besides SHGFI_ICON); the caller
// destroys it. Null when the shell gives none.
HICON GetShellIcon(LPCITEMIDLIST absolute, UINT flags);
// The absolute list of an item of a folder: its parsing name parsed again by the desktop folder.
LPITEMIDLIST GetAbsolutePidl(IShellFolder* folder, LPCITEMIDLIST pidl);
// The file-system path of an item of a folder; FALSE when it has none (a virtual folder).
BOOL GetItemPath(IShellFolder* folder, LPCITEMIDLIST pidl, CString& path);

// ---- Text arithmetic. ----

// The size text of the list's second column: "2.5MB", "1.5KB", never below "1.0KB".
CString FormatFileSize(ULONGLONG bytes);
// The names of a folder's chain below the drive, drive element first: "C:\Scans\Week 1" gives " (C:)",
// "Scans", "Week 1". FALSE for a path without a drive and a backslash-free rest.
BOOL SplitFolderChain(const CString& folder, CStringList& names);
// Whether a combo entry's text names the drive element: the text ends with it, ignoring case, so a drive
// shown with its label ("System (C:)") matches " (C:)".
BOOL EntryNamesDrive(const CString& entryText, const CString& driveElement);
// The order CompareIDs tells: a failed answer counts as equal, else the low 16 bits taken as signed.
int ShellCompareOrder(HRESULT result);
