// The wizard's only road to the host's file-format filters: it registers with the host, keeps the import
// and export filter lists in a form the output pages can show, hands every file read and write to the host
// through one parameter block, and answers the naming questions of delivery (exportable? known extension?
// which filter?). The path utilities look for extensions only in the text after the last backslash, so a
// dotted folder never passes for an extension.
#pragma once

#include <vector>

#include <classlib/classlib.h>

#include "qvxscan/scanlib_types.h"

struct FilterRecord
{
    CString description;
    CString defaultExtension; // ".bmp" from "*.bmp;*.dib"
    int filterId = 0;         // the host's
};

struct FilterOption
{
    CString name;
    int index = 0; // within its filter's option group, skipped entries counted
};

using FilterOptionList = std::vector<FilterOption>;

class CFilterManager
{
public:
    CFilterManager();
    ~CFilterManager();
    CFilterManager(const CFilterManager&) = delete;
    CFilterManager& operator=(const CFilterManager&) = delete;

    void Clear();
    int RegisterWithHost();
    BOOL LoadFilters();
    BOOL LoadImportFilters();
    BOOL LoadExportFilters(int typeMask);
    int GetExportTypeMask();
    // The list stays the manager's until the next call; null when no option matches.
    const FilterOptionList* GetExportFormats(int filterIndex, int typeMask);
    int IsExportable(const CString& name, int typeMask);
    BOOL IsKnownExtension(const CString& name, int enable);
    int FindFilterIndex(const CString& extension, int exporting);
    // The host's new image, owned by the caller; null on failure.
    _rimage* ImportFile(const CString& name, int maxWidth, int maxHeight, ScanLibFilterProgressProc progress,
                        void* progressData);
    int ExportImage(const CString& name, _rimage* image, ScanLibFilterProgressProc progress, void* progressData);
    void SetExtension(const CString& extension) { m_Extension = extension; }
    const CString& GetCurrentExtension() const { return m_Extension; }
    void SetChosenOption(int option) { m_ChosenOption = option; }
    int GetChosenOption() const { return m_ChosenOption; }
    BOOL DoSaveAsDialog();
    // Moves each existing folder\names[i] to the path's base numbered i. TRUE when every existing file moved.
    BOOL RenameNumberedFiles(const CStringArray& names, const CString& path);

    const std::vector<FilterRecord>& GetImportFilters() const { return m_ImportFilters; }
    const std::vector<FilterRecord>& GetExportFilters() const { return m_ExportFilters; }
    const char* GetExportPairs() const { return m_ExportList.pairs; }
    int IsRegistered() const { return m_Registration; }

    // The text from the first '.' of the name's last component; FALSE when there is none.
    static BOOL GetExtension(const CString& name, CString& extension);
    static BOOL SplitPath(const CString& path, CString& folder, CString& file);
    // Cuts the last component before its last '.'; FALSE when it has none.
    static BOOL StripExtension(CString& name);
    static BOOL FileExists(const CString& path);
    // Shorter than maximum; the text lives in a buffer shared by all calls.
    static const char* CompactPath(const char* path, int maximum);
    static CString GetDefaultExtension(const char* patterns);
    static BOOL GetPattern(int k, const char* patterns, CString& pattern);

private:
    int ParseFilterNames(const ScanLibFilterList& list, std::vector<FilterRecord>& records);
    int ParseExtensions(const ScanLibFilterList& list);

    ScanLibFilterList m_ImportList;
    ScanLibFilterList m_ExportList;
    std::vector<FilterRecord> m_ImportFilters;
    std::vector<FilterRecord> m_ExportFilters;
    std::vector<CString> m_ImportExtensions; // lower case, with their dot
    int m_Registration = 0;
    int m_ImportCount = 0;
    int m_ExportCount = 0;
    CString m_Extension;
    FilterOptionList m_ExportOptions;
    int m_ChosenOption = 0;
};
