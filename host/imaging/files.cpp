// The file filters behind the table: registration, the filter lists, import and export. A file is
// written under a temporary name beside the target and renamed at the end, so a failed or cancelled
// export leaves an existing file as it was.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <string>

#include "formats.h"
#include "slots.h"

namespace hostimaging
{
namespace
{

// Import works in steps on one parameter block: BeginImport reads and identifies the file,
// ImportFile decodes the bytes it kept, and EndImport drops them; the block's address ties the
// three together. Export is a single call that picks the format from the target's extension,
// encodes the image in memory and touches the disk only after that worked. GetFilterList turns the
// FILTERS table into zero-separated texts held in static buffers, and the caller gets pointers
// into them.
enum FilterId
{
    FILTER_ALL = 0,
    FILTER_ZPM = 1,
    FILTER_BMP = 2,
    FILTER_JPEG = 3,
};

constexpr int ALL_TYPES = FILTER_TYPE_COLOR | FILTER_TYPE_GREY | FILTER_TYPE_PALETTE16 | FILTER_TYPE_BW |
                          FILTER_TYPE_PALETTE256 | FILTER_TYPE_TRUECOLOR;
constexpr int JPEG_TYPES = FILTER_TYPE_COLOR | FILTER_TYPE_GREY | FILTER_TYPE_TRUECOLOR;

// One export option: the type bits it answers for (bit 7 stands for every bit from 7 upward), its name.
struct FilterOption
{
    // Must not be zero: the byte is the first character of an option entry, and a zero there would
    // end the entry's text at once.
    BYTE typeBits;
    const char* name;
};

struct Filter
{
    FilterId id;
    const char* description;
    const char* patterns;
    int typeBits;
    // Unused places hold a null name, so loops must stop at optionCount: AddText cannot take a
    // null text. For JPEG the order matters too, since places 0 and 1 match the option numbers of
    // WriteJpeg.
    FilterOption options[2];
    int optionCount;
};

// ".zpm", the host's own format, is listed first in both directions.
constexpr Filter FILTERS[] = {
    {FILTER_ZPM, "Halvo picture (*.zpm)", "*.zpm", ALL_TYPES, {{0xD5, "Lossless"}, {0, nullptr}}, 1},
    {FILTER_BMP, "Windows bitmap (*.bmp)", "*.bmp;*.dib", ALL_TYPES, {{0xD5, "Uncompressed"}, {0, nullptr}}, 1},
    {FILTER_JPEG,
     "JPEG picture (*.jpg)",
     "*.jpg;*.jpeg",
     JPEG_TYPES,
     {{0x85, "Best quality"}, {0x85, "Smaller file"}},
     2},
};
constexpr const char* ALL_DESCRIPTION = "All picture files";
constexpr const char* ALL_PATTERNS = "*.zpm;*.bmp;*.dib;*.jpg;*.jpeg";
// Marks the option entries; it only has to be non-zero so that every entry reads as one text.
constexpr char OPTION_MARK = 1;

// The lists handed out stay valid until the next list of the same direction or ReleaseFilters.
struct FilterLists
{
    // Index 0 is import, 1 is export, so building a list for one direction leaves the pointers of
    // the other alone.
    std::string pairs[2];
    std::string options[2];
    std::vector<int> ids[2];
    bool registered = false;
};

FilterLists& Lists()
{
    static FilterLists lists;
    return lists;
}

struct ImportState
{
    Bytes data;
    FileFormat format = FileFormat::Unknown;
};

// The key is the address of the caller's block, not its contents, so a copy of the block does not
// find the entry.
std::map<const ScanLibFilterParams*, ImportState>& Imports()
{
    static std::map<const ScanLibFilterParams*, ImportState> imports;
    return imports;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void AddText(std::string& list, const char* text)
{
    list.append(text);
    list.push_back('\0');
}

bool ReadWholeFile(const char* path, Bytes* data)
{
    HANDLE file =
        CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size{};
    // An empty file counts as a failure. The upper limit, just under 1 GiB, also keeps the size
    // within the DWORD that ReadFile takes.
    bool good = GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart < (1LL << 30);
    if (good)
    {
        data->resize(static_cast<std::size_t>(size.QuadPart));
        DWORD read = 0;
        good = ReadFile(file, data->data(), static_cast<DWORD>(data->size()), &read, nullptr) && read == data->size();
    }
    CloseHandle(file);
    return good;
}

bool WriteWholeFile(const std::string& path, const Bytes& data)
{
    // Same folder means same volume, which the rename needs: MoveFileExA does not move across
    // volumes without MOVEFILE_COPY_ALLOWED.
    const std::string temporary = path + ".~tmp";
    HANDLE file =
        CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    bool good =
        WriteFile(file, data.data(), static_cast<DWORD>(data.size()), &written, nullptr) && written == data.size();
    // CloseHandle stands first so that it runs even after a failed write. The file must be closed
    // before the rename, because it was opened without sharing and an open handle would block it.
    good = CloseHandle(file) && good;
    good = good && MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!good)
        DeleteFileA(temporary.c_str());
    return good;
}

bool CheckParams(const ScanLibFilterParams* params, const char* caller)
{
    if (!params || params->size != FILTER_PARAMS_SIZE || !params->fileName || !params->fileName[0])
    {
        Fault("%s: not a filter parameter block with a file name", caller);
        return false;
    }
    return true;
}

bool ReportFilterProgress(const ScanLibFilterParams& params, int percent)
{
    return !params.progress || params.progress(percent, params.progressData) != 0;
}

} // namespace

FileFormat FormatOfName(const char* name)
{
    // The last dot counts: "scan.old.JPG" gives ".JPG", lowered to ".jpg", so Jpeg.
    const char* dot = name ? std::strrchr(name, '.') : nullptr;
    if (!dot)
        return FileFormat::Unknown;
    const std::string extension = Lower(dot);
    if (extension == ".zpm")
        return FileFormat::Zpm;
    if (extension == ".bmp" || extension == ".dib")
        return FileFormat::Bmp;
    if (extension == ".jpg" || extension == ".jpeg" || extension == ".jpe")
        return FileFormat::Jpeg;
    return FileFormat::Unknown;
}

FileFormat FormatOfData(const Bytes& data)
{
    if (data.size() >= 4 && std::memcmp(data.data(), "ZPM1", 4) == 0)
        return FileFormat::Zpm;
    if (data.size() >= 2 && data[0] == 'B' && data[1] == 'M')
        return FileFormat::Bmp;
    if (data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
        return FileFormat::Jpeg;
    return FileFormat::Unknown;
}

namespace slots
{

int __cdecl RegisterFilters(ScanLibFilterRegistration* registration)
{
    if (!registration || registration->size != FILTER_REGISTRATION_SIZE)
    {
        Fault("RegisterFilters: not a registration record");
        return 0;
    }
    Lists().registered = true;
    return 1;
}

void __cdecl ReleaseFilters()
{
    FilterLists& lists = Lists();
    lists = FilterLists{};
}

BOOL __cdecl GetFilterList(int, ScanLibFilterList* list, int typeMask, int exporting)
{
    if (!list)
        return FALSE;
    // The direction's own bits (the wizard adds 0x6000 for export lists) do not choose filters.
    const int mask = typeMask & ~(FILTER_LIST_EXPORT_BITS | FILTER_LIST_IMPORT_MASK);
    const int direction = exporting ? 1 : 0;
    FilterLists& lists = Lists();
    std::string& pairs = lists.pairs[direction];
    std::string& options = lists.options[direction];
    std::vector<int>& ids = lists.ids[direction];
    pairs.clear();
    options.clear();
    ids.clear();
    if (!exporting)
    {
        AddText(pairs, ALL_DESCRIPTION);
        AddText(pairs, ALL_PATTERNS);
        // ids runs in step with the pairs: the n-th description and pattern belong to the n-th id.
        ids.push_back(FILTER_ALL);
    }
    for (const Filter& filter : FILTERS)
    {
        // A mask of 0 means no restriction; otherwise one shared bit is enough to keep the filter.
        if (exporting && mask && !(filter.typeBits & mask))
            continue;
        AddText(pairs, filter.description);
        AddText(pairs, filter.patterns);
        ids.push_back(filter.id);
        if (!exporting)
            continue;
        // A group: the option count, then per option its type bits, a mark and its name.
        options.push_back(static_cast<char>(filter.optionCount));
        // For JPEG the whole group is the byte 02, then 85 01 "Best quality" 00, then 85 01
        // "Smaller file" 00.
        for (int i = 0; i < filter.optionCount; ++i)
        {
            options.push_back(static_cast<char>(filter.options[i].typeBits));
            options.push_back(OPTION_MARK);
            AddText(options, filter.options[i].name);
        }
    }
    pairs.push_back('\0');
    *list = ScanLibFilterList{};
    // The pointers are taken only after the last append, since growing a string or vector can move
    // its storage.
    list->pairs = pairs.data();
    list->options = exporting ? options.data() : nullptr;
    list->filterIds = ids.data();
    return TRUE;
}

BOOL __cdecl GetFilterInfo(int filterId, ScanLibFilterInfo* info)
{
    if (!info)
        return FALSE;
    for (const Filter& filter : FILTERS)
        if (filter.id == filterId)
        {
            info->typeBits = filter.typeBits;
            return TRUE;
        }
    if (filterId == FILTER_ALL)
    {
        info->typeBits = ALL_TYPES;
        return TRUE;
    }
    return FALSE;
}

BOOL __cdecl BeginImport(ScanLibFilterParams* params)
{
    if (!CheckParams(params, "BeginImport"))
        return FALSE;
    ImportState state;
    if (!ReadWholeFile(params->fileName, &state.data))
        return FALSE;
    state.format = FormatOfName(params->fileName);
    // The contents win over the name: a file called scan.bmp that begins with FF D8 FF is Bmp by
    // name but Jpeg by data, and is read as Jpeg.
    if (state.format == FileFormat::Unknown || state.format != FormatOfData(state.data))
        state.format = FormatOfData(state.data);
    int width = 0;
    int height = 0;
    const bool known = (state.format == FileFormat::Zpm && PeekZpm(state.data, &width, &height)) ||
                       (state.format == FileFormat::Bmp && PeekBmp(state.data, &width, &height)) ||
                       (state.format == FileFormat::Jpeg && PeekJpeg(state.data, &width, &height));
    if (!known)
        return FALSE;
    params->width = width;
    params->height = height;
    // Stored only after all checks passed. A second BeginImport on the same block replaces the
    // first one's bytes.
    Imports()[params] = std::move(state);
    return TRUE;
}

BOOL __cdecl ImportFile(ScanLibFilterParams* params)
{
    if (!CheckParams(params, "ImportFile"))
        return FALSE;
    auto found = Imports().find(params);
    if (found == Imports().end())
    {
        Fault("ImportFile: BeginImport did not open this block");
        return FALSE;
    }
    const ImportState& state = found->second;
    ReportFilterProgress(*params, 0);
    // ReadJpeg can be the last case without a test because BeginImport stores no formats other
    // than these three.
    _rimage* image = state.format == FileFormat::Zpm   ? ReadZpm(state.data)
                     : state.format == FileFormat::Bmp ? ReadBmp(state.data)
                                                       : ReadJpeg(state.data);
    if (!image)
        return FALSE;
    // Fitting asks for the picture at the target's size.
    const int fitWidth = params->target.right - params->target.left;
    const int fitHeight = params->target.bottom - params->target.top;
    if (params->fitMode == 16 && fitWidth > 0 && fitHeight > 0 &&
        (fitWidth != image->width || fitHeight != image->height))
    {
        // Scaling the resolution with the pixels keeps the printed size. The product needs 64
        // bits: 11811024 dots per kilometre fitted from 2400 to 300 pixels gives 3543307200 before
        // the division, more than an int holds, and 1476378 after it.
        const int xRes = static_cast<int>(static_cast<long long>(image->xRes) * fitWidth / image->width);
        const int yRes = static_cast<int>(static_cast<long long>(image->yRes) * fitHeight / image->height);
        _rimage* fitted = NewImage(image->type, fitWidth, fitHeight, BitsPerPixel(*image), xRes, yRes, image->palette,
                                   (image->flags & IMAGE_FLAG_OWN_PALETTE) != 0);
        if (!fitted || !StretchImageRect(nullptr, fitted, 0, 0, fitWidth, fitHeight, 0, image, 0, 0, image->width,
                                         image->height, 0, STRETCH_COPY))
        {
            // At this point both images may carry IMAGE_FLAG_OWN_PALETTE for the same palette;
            // DeleteImage frees one only while IsAlive still finds it.
            if (fitted)
                DeleteImage(fitted);
            DeleteImage(image);
            return FALSE;
        }
        // The palette moves to the fitted image.
        image->flags &= ~IMAGE_FLAG_OWN_PALETTE;
        // Must follow the clearing of the flag, or the palette that the fitted image now uses
        // would be freed with the old one.
        DeleteImage(image);
        image = fitted;
    }
    // The caller now owns the image; EndImport frees only the file's bytes.
    params->importedImage = image;
    ReportFilterProgress(*params, 100);
    return TRUE;
}

// Erasing a block that was never opened does nothing, so this may also follow a failed
// BeginImport.
void __cdecl EndImport(ScanLibFilterParams* params)
{
    Imports().erase(params);
}

BOOL __cdecl ExportFile(ScanLibFilterParams* params)
{
    if (!CheckParams(params, "ExportFile") || !CheckImage(params->exportImage, "ExportFile"))
        return FALSE;
    const _rimage& image = *params->exportImage;
    const FileFormat format = FormatOfName(params->fileName);
    const WriteProgress progress = [params](int percent) { return ReportFilterProgress(*params, percent); };
    Bytes data;
    bool good = false;
    switch (format)
    {
    case FileFormat::Zpm:
        good = WriteZpm(image, &data, progress);
        break;
    case FileFormat::Bmp:
        good = WriteBmp(image, &data, progress);
        break;
    case FileFormat::Jpeg:
        good = WriteJpeg(image, params->option, &data, progress);
        break;
    case FileFormat::Unknown:
        Fault("ExportFile: no filter writes \"%s\"", params->fileName);
        break;
    }
    // The tests run left to right: a failed or cancelled encoding never reaches the fault switch
    // or the disk.
    return good && !HostFaultStrikes(HostFault::FileWrite) && WriteWholeFile(params->fileName, data);
}

// ExportFile keeps nothing between calls, so there is nothing to release.
void __cdecl EndExport(ScanLibFilterParams*) {}

} // namespace slots

} // namespace hostimaging
