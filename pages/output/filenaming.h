// The naming rules of the file pages and the quick file dialog, apart from any window: which files the
// file list shows, the name shown when the file type changes or a file is picked, what a typed name
// keeps, and the output path a commit writes. Extensions are looked for only in the text after the last
// backslash, so a folder with a dot never passes for one.
#pragma once

#include <classlib/classlib.h>

#include <functional>
#include <vector>

struct FilterRecord;

// Where a shown name's extension starts: the pages cut at the first '.', the quick file dialog at the last.
enum class ExtensionCut
{
    FIRST_DOT,
    LAST_DOT,
};

// The name's last component before its extension; the whole component when it has no '.'.
CString FileBaseName(const CString& name, ExtensionCut cut);

// The base of name followed by extension in lower case ("page.zpm" and ".BMP" give "page.bmp").
CString WithExtension(const CString& name, const CString& extension, ExtensionCut cut);

// The file list's rule for an item's path: names without a '.' (folders among them) are shown; with the
// current extension ".*" a file shows when its extension is an import extension (isImportExtension);
// otherwise when its extension, from the first '.', is the current one, ignoring case.
BOOL IsListedFile(const CString& path, const CString& currentExtension,
                  const std::function<BOOL(const CString&)>& isImportExtension);

// The export filter whose default extension is extension, ignoring case; -1 when none.
int FindExportFilter(const std::vector<FilterRecord>& filters, const CString& extension);

// A name typed into the name field. shown is the stored name before the edit. When the typed extension
// (from the first '.') is an export filter's default extension, filter is that filter and the name keeps
// it; otherwise filter is -1 and the name keeps the extension of shown.
struct TypedName
{
    CString name;
    int filter = -1;
};
TypedName ReadTypedName(const CString& typed, const CString& shown, const std::vector<FilterRecord>& filters);

// The longest path a file can be saved under.
constexpr int MAX_OUTPUT_PATH = 259;

// The output path of a commit: folder (with its closing backslash) followed by the shown name, and the
// base that becomes the default output name (the name cut at its last '.'). FALSE, with both outs empty,
// when there is no folder, the base is empty, the name holds a character that no file name may hold, or
// the path is longer than MAX_OUTPUT_PATH.
BOOL ComposeOutputPath(const CString& folder, const CString& shownName, CString& path, CString& base);
