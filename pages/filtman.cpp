// The file-format filter manager: the conversation with the host's filters and the naming utilities.
#include "pages/filtman.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/qvxscan.h"
#include "core/scanlib.h"
#include "foundation/rdlutils.h"
#include "qvxscan/hostimage.h"
#include "resources/resource.h"

namespace
{
// Ends a walk through the host's filter text after this many pairs, even if no empty description
// has come by then.
constexpr int MAX_FILTER_PAIRS = 100;
constexpr int MAX_PAIR_TEXT = 259;
constexpr int REGISTRATION_FLAGS = 0x2002;
constexpr int PARAMS_FLAGS = 0x800024;
constexpr int PARAMS_FLAGS_FIT = 0x800864;
constexpr int FIT_MODE_PLAIN = 1;
constexpr int FIT_MODE_TARGET = 16;
const char APP_NAME[] = "Halvo Scan 8.0";
const char PRODUCT_KEY[] = "SOFTWARE\\Halvo\\HalvoSKETCH\\8.0";

// Texts handed to the host are zeroed heap copies the host may keep until its call has ended.
struct HostTextFree
{
    void operator()(char* text) const { std::free(text); }
};
using HostText = std::unique_ptr<char, HostTextFree>;
// Null text gives an empty string, so a null result means that the allocation failed. The memory
// comes from calloc, hence the deleter that calls free.
HostText CopyForHost(const char* text)
{
    size_t length = text ? std::strlen(text) : 0;
    HostText copy(static_cast<char*>(std::calloc(length + 1, 1)));
    if (copy && length)
        std::memcpy(copy.get(), text, length);
    return copy;
}

HWND MainWindow()
{
    CScanController* controller = CScanController::Get();
    return controller && controller->m_pMainWnd ? controller->m_pMainWnd->GetSafeHwnd() : nullptr;
}

CString Lower(const char* text)
{
    CString lower(text);
    lower.MakeLower();
    return lower;
}

// Walks a common-dialog filter text: description, patterns, ... ending with an empty description.
template <typename Visit>
int WalkPairs(const char* pairs, Visit visit)
{
    int count = 0;
    while (pairs && *pairs && count < MAX_FILTER_PAIRS)
    {
        // The copy is cut at MAX_PAIR_TEXT characters, but the step to the next string uses the
        // full length, so a long description does not put the walk out of step.
        CString description(pairs, static_cast<int>(strnlen(pairs, MAX_PAIR_TEXT)));
        pairs += std::strlen(pairs) + 1;
        CString patterns(pairs, static_cast<int>(strnlen(pairs, MAX_PAIR_TEXT)));
        pairs += std::strlen(pairs) + 1;
        visit(count, description, patterns);
        ++count;
    }
    return count;
}

// The last path component starts after the last backslash.
int NameStart(const CString& path)
{
    // Without a backslash ReverseFind gives -1 and the name starts at 0.
    return path.ReverseFind('\\') + 1;
}
} // namespace

CFilterManager::CFilterManager() : m_ImportList{}, m_ExportList{}, m_Extension(".*") {}

CFilterManager::~CFilterManager()
{
    Clear();
}

// A nonzero m_Registration marks lists worth clearing, and it is zeroed at the end, so a second
// call returns at once.
void CFilterManager::Clear()
{
    if (!m_Registration)
        return;
    m_ImportFilters.clear();
    m_ExportFilters.clear();
    m_ImportExtensions.clear();
    m_ExportOptions.clear();
    m_ImportList = {};
    m_ExportList = {};
    m_ImportCount = 0;
    m_ExportCount = 0;
    m_Registration = 0;
}

// The registration is zeroed first, so an early return leaves the manager unregistered. The result
// is the host's value, 0 for failure.
int CFilterManager::RegisterWithHost()
{
    m_Registration = 0;
    ScanLibFilterRegistration registration{};
    CScanController* controller = CScanController::Get();
    HostText appName = CopyForHost(APP_NAME);
    HostText iniPath = CopyForHost(controller ? controller->m_pszIniPath : nullptr);
    if (!appName || !iniPath)
        return 0;
    HKEY key = nullptr;
    // A key that cannot be opened is passed on as null and does not stop the registration.
    if (RegOpenKeyA(HKEY_LOCAL_MACHINE, PRODUCT_KEY, &key) != ERROR_SUCCESS)
        key = nullptr;
    registration.size = FILTER_REGISTRATION_SIZE;
    registration.flags = REGISTRATION_FLAGS;
    registration.productKey = key;
    registration.appName = appName.get();
    registration.iniPath = iniPath.get();
    m_Registration = ScanLib::RegisterFilters(&registration);
    // The key stays open through the host's call, which takes it in the registration record.
    if (key)
        RegCloseKey(key);
    return m_Registration;
}

// The export list is not loaded when the import list fails. The 0 asks for the types that fit the
// current output colour.
BOOL CFilterManager::LoadFilters()
{
    return LoadImportFilters() && LoadExportFilters(0);
}

BOOL CFilterManager::LoadImportFilters()
{
    m_ImportList = {};
    m_ImportCount = 0;
    if (!ScanLib::GetFilterList(0, &m_ImportList, FILTER_LIST_IMPORT_MASK, 0))
        return FALSE;
    m_ImportCount = ParseFilterNames(m_ImportList, m_ImportFilters);
    if (m_ImportCount == 0)
        return FALSE;
    // The count includes the first pair, from which no extension is taken, so a list of that pair
    // alone still succeeds.
    return ParseExtensions(m_ImportList) > 0;
}

// Replaces the list for another set of image types. The records are cleared before the host is
// asked, so after a failure no record of the old list remains.
BOOL CFilterManager::LoadExportFilters(int typeMask)
{
    m_ExportList = {};
    m_ExportFilters.clear();
    m_ExportCount = 0;
    if (typeMask == 0)
        typeMask = GetExportTypeMask();
    if (!ScanLib::GetFilterList(0, &m_ExportList, typeMask | FILTER_LIST_EXPORT_BITS, 1))
        return FALSE;
    m_ExportCount = ParseFilterNames(m_ExportList, m_ExportFilters);
    return m_ExportCount > 0;
}

// Builds one record per pair in the host's order. DoSaveAsDialog and FindFilterIndex depend on a
// record's index being the pair's position in the list.
int CFilterManager::ParseFilterNames(const ScanLibFilterList& list, std::vector<FilterRecord>& records)
{
    records.clear();
    return WalkPairs(list.pairs, [&](int k, const CString& description, const CString& patterns) {
        FilterRecord record;
        record.description = description;
        record.defaultExtension = GetDefaultExtension(patterns);
        // The ids lie parallel to the pairs, so k picks both; without an id array the filter id is
        // 0.
        record.filterId = list.filterIds ? list.filterIds[k] : 0;
        records.push_back(record);
    });
}

// Collects each pattern of each pair once, in lower case, for IsKnownExtension. The patterns
// "*.TIF;*.tif" add a single ".tif".
int CFilterManager::ParseExtensions(const ScanLibFilterList& list)
{
    m_ImportExtensions.clear();
    return WalkPairs(list.pairs, [&](int k, const CString&, const CString& patterns) {
        if (k == 0) // the first pair is the "all files" entry
            return;
        CString pattern;
        for (int p = 0;; ++p)
        {
            BOOL last = GetPattern(p, patterns, pattern);
            CString lower = Lower(pattern);
            if (!lower.IsEmpty())
            {
                bool known = false;
                for (const CString& extension : m_ImportExtensions)
                    known = known || extension == lower;
                if (!known)
                    m_ImportExtensions.push_back(lower);
            }
            if (last)
                break;
        }
    });
}

// The output colour serves as an index into masks. A value outside the table, or no controller,
// gives 0.
int CFilterManager::GetExportTypeMask()
{
    static constexpr int masks[] = {FILTER_TYPE_COLOR,     FILTER_TYPE_PALETTE256, FILTER_TYPE_GREY,
                                    FILTER_TYPE_PALETTE16, FILTER_TYPE_TRUECOLOR,  FILTER_TYPE_BW};
    CScanController* controller = CScanController::Get();
    int color = controller ? controller->m_OutputColor : -1;
    return color >= 0 && color < static_cast<int>(std::size(masks)) ? masks[color] : 0;
}

// The pointer leads to m_ExportOptions, which the next call refills, so a caller must not keep it
// across calls. Null stands for no matching option.
const FilterOptionList* CFilterManager::GetExportFormats(int filterIndex, int typeMask)
{
    // While unregistered, the options collected last are returned and the arguments are not looked
    // at.
    if (!m_Registration)
        return m_ExportOptions.empty() ? nullptr : &m_ExportOptions;
    m_ExportOptions.clear();
    // The host's option table has one group per export filter: never walk past the last one.
    if (!m_ExportList.options || filterIndex < 0 || filterIndex >= m_ExportCount)
        return nullptr;
    if (typeMask == 0)
        typeMask = GetExportTypeMask();
    const char* group = m_ExportList.options;
    for (int k = 0; k < filterIndex; ++k)
    {
        // The byte at the head of a group counts its strings. With a count of 2, the first strlen
        // starts on that byte and runs through the first string, and the second covers the other,
        // which leaves group on the next head.
        int strings = static_cast<signed char>(*group);
        for (int s = 0; s < strings; ++s)
            group += std::strlen(group) + 1;
    }
    int count = static_cast<signed char>(*group);
    const char* entry = group + 1;
    for (int i = 0; i < count; ++i)
    {
        int typeBits = static_cast<signed char>(entry[0]);
        // An option keeps its position in the group even when earlier ones are left out: if entry
        // 0 does not match and entry 1 does, the list holds one option numbered 1. The text to
        // show starts two bytes into the entry.
        if (typeBits & typeMask)
            m_ExportOptions.push_back(FilterOption{CString(entry + 2), i});
        entry += std::strlen(entry) + 1;
    }
    return m_ExportOptions.empty() ? nullptr : &m_ExportOptions;
}

// With a mask the result is the set of shared type bits, so test it for nonzero and not for
// equality with 1. A mask of 0 asks just whether a filter takes the extension.
int CFilterManager::IsExportable(const CString& name, int typeMask)
{
    CString extension;
    if (name.IsEmpty() || !m_ExportList.pairs || !GetExtension(name, extension))
        return 0;
    extension.MakeLower();
    int found = -1;
    WalkPairs(m_ExportList.pairs, [&](int k, const CString&, const CString& patterns) {
        // The walk cannot be stopped early, so the test on found keeps the first match.
        if (found < 0 && Lower(patterns).Find(extension) >= 0)
            found = k;
    });
    if (found < 0)
        return 0;
    if (typeMask == 0)
        return 1;
    ScanLibFilterInfo info{};
    int filterId = m_ExportList.filterIds ? m_ExportList.filterIds[found] : 0;
    // When the host gives no details about the filter, the match of the extension decides.
    if (!ScanLib::GetFilterInfo(filterId, &info))
        return 1;
    return info.typeBits & typeMask;
}

BOOL CFilterManager::IsKnownExtension(const CString& name, int enable)
{
    CString extension;
    if (!enable || m_ImportExtensions.empty() || !GetExtension(name, extension))
        return FALSE;
    extension.MakeLower();
    for (const CString& known : m_ImportExtensions)
        if (known == extension)
            return TRUE;
    return FALSE;
}

// Compares without regard to case, dot included. No match also gives 0, so the caller cannot tell
// it from a match on the first filter.
int CFilterManager::FindFilterIndex(const CString& extension, int exporting)
{
    const std::vector<FilterRecord>& records = exporting ? m_ExportFilters : m_ImportFilters;
    CString wanted = Lower(extension);
    for (size_t i = 0; i < records.size(); ++i)
        if (Lower(records[i].defaultExtension) == wanted)
            return static_cast<int>(i);
    return 0;
}

// Zero for either limit imports at the file's own size. Null means failure; otherwise the image
// passes to the caller as a plain pointer, and nothing here frees it.
_rimage* CFilterManager::ImportFile(const CString& name, int maxWidth, int maxHeight,
                                    ScanLibFilterProgressProc progress, void* progressData)
{
    ScanLibFilterParams params{};
    HostText fileName = CopyForHost(name);
    if (!fileName)
        return nullptr;
    bool fitting = maxWidth != 0 && maxHeight != 0;
    params.size = FILTER_PARAMS_SIZE;
    params.owner = MainWindow();
    params.progress = progress;
    params.progressData = progressData;
    params.flags = fitting ? PARAMS_FLAGS_FIT : PARAMS_FLAGS;
    params.fitMode = fitting ? FIT_MODE_TARGET : FIT_MODE_PLAIN;
    params.one16 = 1;
    params.fileName = fileName.get();
    _rimage* image = nullptr;
    if (ScanLib::BeginImport(&params))
    {
        // BeginImport has to run first, because the file's size is read from the parameters
        // afterwards. The longer side takes its limit and the other follows in proportion: limits
        // of 100 by 100 and a file of 400 by 200 give 100 by 50.
        if (fitting && params.width > 0 && params.height > 0)
        {
            int width = maxWidth;
            int height = maxHeight;
            if (params.width >= params.height)
                height = static_cast<int>(static_cast<double>(maxWidth) * params.height / params.width);
            else
                width = static_cast<int>(static_cast<double>(maxHeight) * params.width / params.height);
            params.target = ScanLibRect{0, 0, width, height};
        }
        if (ScanLib::ImportFile(&params))
            image = params.importedImage;
    }
    // Reached whether or not the import began, so the host's closing call is made on failure too.
    // The file name lives until the function returns and outlasts it.
    ScanLib::EndImport(&params);
    return image;
}

int CFilterManager::ExportImage(const CString& name, _rimage* image, ScanLibFilterProgressProc progress,
                                void* progressData)
{
    if (!image)
        return 0;
    ScanLibFilterParams params{};
    HostText fileName = CopyForHost(name);
    if (!fileName)
    {
        ScanLib::EndExport(&params);
        return 0;
    }
    params.size = FILTER_PARAMS_SIZE;
    params.progress = progress;
    params.progressData = progressData;
    params.owner = MainWindow();
    params.width = image->width;
    params.height = image->height;
    params.bitsPerPixel = BitsPerPixel(*image);
    params.xRes = image->xRes;
    params.yRes = image->yRes;
    params.option = m_ChosenOption;
    params.imageType = image->type;
    params.flags = PARAMS_FLAGS;
    params.exporting = 1;
    params.one16 = 1;
    params.fitMode = FIT_MODE_PLAIN;
    params.fileName = fileName.get();

    // Grey and black-and-white images carry no palette: the host wants one made for the call.
    PalettePtr made;
    if (image->type == IMAGE_GREY8)
        made.reset(ScanLib::CreatePalette(3, 0));
    else if (image->type == IMAGE_BW1)
        made.reset(ScanLib::CreatePalette(1, 0));
    // A palette made here takes the place of the image's own and is freed here; the image's
    // palette is just borrowed.
    ScanLibPalette* palette = made ? made.get() : image->palette;
    std::vector<BYTE> entries;
    if (palette)
    {
        int count = ScanLib::GetPaletteSize(palette);
        // Three bytes for each colour, stored blue, green, red: entry 2 fills bytes 6 to 8.
        entries.resize(static_cast<size_t>(count) * 3);
        for (int i = 0; i < count; ++i)
        {
            BYTE red = 0, green = 0, blue = 0;
            ScanLib::GetPaletteEntry(palette, &red, &green, &blue, i);
            entries[i * 3] = blue;
            entries[i * 3 + 1] = green;
            entries[i * 3 + 2] = red;
        }
        params.paletteCount = count;
        params.palette = count ? entries.data() : nullptr;
    }
    params.exportImage = image;
    // The parameters point to fileName and entries, which are locals of the function and so stay
    // valid through ExportFile and EndExport.
    int result = ScanLib::ExportFile(&params);
    made.reset();
    ScanLib::EndExport(&params);
    return result;
}

// Cancelling, or a filter without a record, returns FALSE before the default file name, the
// extension or the output path is changed.
BOOL CFilterManager::DoSaveAsDialog()
{
    CScanController* controller = CScanController::Get();
    if (!controller)
        return FALSE;
    char file[MAX_PATH] = {};
    char title[MAX_PATH] = {};
    // The name used last is offered again; lstrcpynA cuts it to the buffer and ends it with a
    // zero.
    if (controller->m_pDefaultFileName)
        lstrcpynA(file, *controller->m_pDefaultFileName, MAX_PATH);
    CString caption;
    LoadResString(caption, IDS_SAVEAS_TITLE);
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = controller->m_pMainWnd ? controller->m_pMainWnd->GetSafeHwnd() : nullptr;
    dialog.lpstrFilter = m_ExportList.pairs;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrFileTitle = title;
    dialog.nMaxFileTitle = MAX_PATH;
    dialog.lpstrTitle = caption;
    dialog.Flags = OFN_HIDEREADONLY | OFN_SHOWHELP | OFN_LONGNAMES;
    if (!GetSaveFileNameA(&dialog))
        return FALSE;
    // The dialog counts filters from 1, the records from 0. The test turns away 0 as well as a
    // number beyond the records.
    int index = static_cast<int>(dialog.nFilterIndex) - 1;
    if (index < 0 || index >= static_cast<int>(m_ExportFilters.size()))
        return FALSE;
    const FilterRecord& record = m_ExportFilters[index];
    CString folder, name;
    SplitPath(file, folder, name);
    // Everything from the first dot of the typed name is dropped and the chosen filter's extension
    // is put in its place: "C:\Out\page.x" with a ".tif" filter gives "C:\Out\page.tif".
    int dot = name.Find('.');
    CString base = dot >= 0 ? name.Left(dot) : name;
    if (!controller->m_pDefaultFileName)
        controller->m_pDefaultFileName = new CString;
    *controller->m_pDefaultFileName = base;
    m_Extension = record.defaultExtension;
    int extensionDot = record.defaultExtension.Find('.');
    CString extension = extensionDot >= 0 ? record.defaultExtension.Mid(extensionDot) : CString();
    controller->m_OutputPath = folder + "\\" + base + extension;
    return TRUE;
}

// The names are taken as lying in the folder of path, and path also supplies the new base name and
// extension. A failed rename does not stop the others; it just turns the result to FALSE.
BOOL CFilterManager::RenameNumberedFiles(const CStringArray& names, const CString& path)
{
    CString folder, file;
    SplitPath(path, folder, file);
    folder += "\\";
    int dot = file.Find('.');
    // SplitPath empties both parts of a path without a backslash, so such a path ends here too.
    if (!QVX_CHECK(dot >= 0))
        return FALSE;
    CString extension = file.Mid(dot);
    CString base = folder + file.Left(dot);
    BOOL allMoved = TRUE;
    for (int i = 0; i < names.GetSize(); ++i)
    {
        CString oldPath = folder + names[i];
        CString newPath;
        // The number is the index in names, filled to two digits: index 3 of "page.tif" becomes
        // "page03.tif", index 100 "page100.tif".
        newPath.Format("%s%.2d%s", static_cast<const char*>(base), i, static_cast<const char*>(extension));
        // A missing file is passed over without counting as a failure, and its number stays
        // unused.
        if (!FileExists(oldPath))
            continue;
        try
        {
            CFile::Rename(oldPath, newPath);
        }
        catch (CException* error)
        {
            // The file stays under its old name, so the caller must keep asking before overwriting.
            error->Delete();
            allMoved = FALSE;
        }
    }
    return allMoved;
}

// Takes everything from the first dot of the name, so "a.tar.gz" gives ".tar.gz". The search
// starts after the last backslash, so a dot in a folder name does not count.
BOOL CFilterManager::GetExtension(const CString& name, CString& extension)
{
    int dot = name.Find('.', NameStart(name));
    if (name.IsEmpty() || dot < 0)
        return FALSE;
    extension = name.Mid(dot);
    return TRUE;
}

// The folder comes back without its closing backslash, which callers add again. Without a
// backslash in path both parts are empty and the result is FALSE.
BOOL CFilterManager::SplitPath(const CString& path, CString& folder, CString& file)
{
    folder.Empty();
    file.Empty();
    int slash = path.ReverseFind('\\');
    if (path.IsEmpty() || slash < 0)
        return FALSE;
    folder = path.Left(slash);
    file = path.Mid(slash + 1);
    return TRUE;
}

// Cuts at the last dot, unlike GetExtension: "a.tar.gz" becomes "a.tar". A dot before the name's
// start belongs to a folder and leaves the path unchanged.
BOOL CFilterManager::StripExtension(CString& name)
{
    int dot = name.ReverseFind('.');
    if (name.IsEmpty() || dot < NameStart(name))
        return FALSE;
    name = name.Left(dot);
    return TRUE;
}

// A directory does not count as a file here, unlike in the helper of the same name in
// pages/expert.cpp.
BOOL CFilterManager::FileExists(const CString& path)
{
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The text lies in one static buffer that the next call overwrites, so copy it before calling
// again. maximum includes the closing zero; null or a maximum below 4 gives an empty string.
const char* CFilterManager::CompactPath(const char* path, int maximum)
{
    static char buffer[MAX_PATH];
    buffer[0] = 0;
    if (!path || maximum < 4)
        return buffer;
    maximum = std::min(maximum, MAX_PATH);
    CString whole(path);
    int length = whole.GetLength();
    CString result;
    if (length < maximum)
        result = whole;
    else
    {
        int lastSlash = whole.ReverseFind('\\');
        CString tail = lastSlash >= 0 ? whole.Mid(lastSlash) : whole;
        int firstSlash = whole.Find('\\');
        CString head = whole.Left(firstSlash + 1);
        // Even the file name is too long, so its end is kept: three dots and maximum - 4
        // characters fill maximum - 1 places and leave one for the zero.
        if (tail.GetLength() + 4 > maximum)
            result = "..." + tail.Right(maximum - 4);
        else if (head.GetLength() + tail.GetLength() + 4 >= maximum)
            result = "..." + tail;
        else
        {
            result = head + "..." + tail;
            // Tries each later backslash in turn, so the first candidate that fits keeps the most
            // folders. "C:\one\two\three\file.txt" with a maximum of 22 fails at "\two" with 25
            // characters and becomes "C:\...\three\file.txt" with 21.
            for (int slash = whole.Find('\\', firstSlash + 1); slash >= 0 && slash <= lastSlash;
                 slash = whole.Find('\\', slash + 1))
            {
                CString candidate = head + "..." + whole.Mid(slash);
                if (candidate.GetLength() < maximum)
                {
                    result = candidate;
                    break;
                }
            }
        }
    }
    lstrcpynA(buffer, result, MAX_PATH);
    return buffer;
}

CString CFilterManager::GetDefaultExtension(const char* patterns)
{
    CString pattern;
    GetPattern(0, patterns, pattern);
    return pattern;
}

// The result tells whether the list ends here, not whether a pattern was found. For "*.bmp;*.dib",
// 0 gives ".bmp" and FALSE, 1 gives ".dib" and TRUE, and 2 gives an empty pattern and TRUE.
BOOL CFilterManager::GetPattern(int k, const char* patterns, CString& pattern)
{
    pattern.Empty();
    CString all(patterns ? patterns : "");
    int start = 0;
    for (int i = 0; i < k; ++i)
    {
        int separator = all.Find(';', start);
        if (separator < 0)
            return TRUE;
        start = separator + 1;
    }
    int separator = all.Find(';', start);
    CString one = separator < 0 ? all.Mid(start) : all.Mid(start, separator - start);
    // Drops the first character, the star of "*.bmp", so that the pattern compares with what
    // GetExtension returns.
    if (!one.IsEmpty())
        pattern = one.Mid(1);
    return separator < 0;
}
