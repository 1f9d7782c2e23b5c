// The naming rules of the file pages and the quick file dialog.
#include "pages/output/filenaming.h"

#include "pages/filtman.h"

#include <cstring>

namespace
{
// Characters that no file name may hold, besides the control characters.
constexpr char RESERVED_CHARACTERS[] = "\\/:*?\"<>|";

CString LastComponent(const CString& path)
{
    return path.Mid(path.ReverseFind('\\') + 1);
}

CString Lower(CString text)
{
    text.MakeLower();
    return text;
}

bool HoldsReservedCharacter(const CString& name)
{
    for (int i = 0; i < name.GetLength(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 32 || std::strchr(RESERVED_CHARACTERS, c))
            return true;
    }
    return false;
}
} // namespace

CString FileBaseName(const CString& name, ExtensionCut cut)
{
    CString file = LastComponent(name);
    const int dot = cut == ExtensionCut::FIRST_DOT ? file.Find('.') : file.ReverseFind('.');
    return dot >= 0 ? file.Left(dot) : file;
}

CString WithExtension(const CString& name, const CString& extension, ExtensionCut cut)
{
    return FileBaseName(name, cut) + Lower(extension);
}

BOOL IsListedFile(const CString& path, const CString& currentExtension,
                  const std::function<BOOL(const CString&)>& isImportExtension)
{
    CString extension;
    if (!CFilterManager::GetExtension(LastComponent(path), extension))
        return TRUE;
    if (Lower(currentExtension) == ".*")
        return isImportExtension && isImportExtension(path);
    return Lower(extension) == Lower(currentExtension);
}

int FindExportFilter(const std::vector<FilterRecord>& filters, const CString& extension)
{
    const CString wanted = Lower(extension);
    for (size_t i = 0; i < filters.size(); ++i)
        if (Lower(filters[i].defaultExtension) == wanted)
            return static_cast<int>(i);
    return -1;
}

TypedName ReadTypedName(const CString& typed, const CString& shown, const std::vector<FilterRecord>& filters)
{
    TypedName result;
    CString extension;
    if (CFilterManager::GetExtension(typed, extension))
        result.filter = FindExportFilter(filters, extension);
    CString kept;
    if (result.filter >= 0)
        kept = Lower(extension);
    else
        CFilterManager::GetExtension(shown, kept);
    const int dot = typed.Find('.');
    result.name = (dot >= 0 ? typed.Left(dot) : typed) + kept;
    return result;
}

BOOL ComposeOutputPath(const CString& folder, const CString& shownName, CString& path, CString& base)
{
    path.Empty();
    base.Empty();
    CString stripped = shownName;
    CFilterManager::StripExtension(stripped);
    const CString candidate = folder + shownName;
    if (folder.IsEmpty() || stripped.IsEmpty() || HoldsReservedCharacter(shownName) ||
        candidate.GetLength() > MAX_OUTPUT_PATH)
        return FALSE;
    path = candidate;
    base = stripped;
    return TRUE;
}
