// Reading the virtual scanner's INI file.
#include "settings.h"

#include "twain_names.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

namespace vscan
{
namespace
{

// Loads the scanner's settings from an INI file, keeping the defaults of Settings for whatever the
// file leaves out. LoadSettings reads plain values through IniReader, corrects the geometry, then
// adds the container choices and the fault to imitate, whose names are resolved by
// ParseTwainNumber. SettingsPath works on its own and tells where the file is expected. Bad
// entries raise no error; they are skipped, replaced by a default or read as zero, depending on
// the key.
class IniReader
{
public:
    explicit IniReader(const std::string& path) : m_path(path) {}

    // The fallback is returned when the key or the file is missing. Values longer than 1023
    // characters are cut.
    std::string Text(const char* section, const char* key, const std::string& fallback) const
    {
        char value[1024];
        GetPrivateProfileStringA(section, key, fallback.c_str(), value, sizeof value, m_path.c_str());
        return value;
    }

    int Number(const char* section, const char* key, int fallback) const
    {
        const std::string text = Text(section, key, "");
        // Base 0 accepts decimal, 0x hexadecimal and octal with a leading zero, so 010 reads as 8.
        // Only a missing or empty value gives the fallback; text that does not begin with a number
        // gives 0.
        return text.empty() ? fallback : static_cast<int>(std::strtol(text.c_str(), nullptr, 0));
    }

    // Every "key=value" line of a section.
    std::map<std::string, std::string> Section(const char* section) const
    {
        std::map<std::string, std::string> entries;
        char block[8192];
        const DWORD length = GetPrivateProfileSectionA(section, block, sizeof block, m_path.c_str());
        // The block holds one zero-terminated string after another, and an empty one ends the
        // list. Lines without an equals sign are dropped, and a repeated key keeps its last value.
        for (const char* line = block; line < block + length && *line; line += std::strlen(line) + 1)
        {
            const char* equals = std::strchr(line, '=');
            if (equals)
                entries[std::string(line, equals)] = equals + 1;
        }
        return entries;
    }

private:
    std::string m_path;
};

struct NonsenseName
{
    const char* name;
    Nonsense kind;
};

constexpr NonsenseName kNonsenseNames[] = {
    {"BytesPerRow0", Nonsense::BytesPerRowZero},    {"HugeYOffset", Nonsense::HugeYOffset},
    {"TooManyRows", Nonsense::TooManyRows},         {"Width-1", Nonsense::WidthMinusOne},
    {"Length-1", Nonsense::LengthMinusOne},         {"PixelType7", Nonsense::PixelTypeSeven},
    {"BitsPerPixel3", Nonsense::BitsPerPixelThree}, {"NumColors300", Nonsense::NumColors300},
    {"StepSize0", Nonsense::StepSizeZero},          {"BadContainer", Nonsense::BadContainer},
    {"CheckStatus", Nonsense::CheckStatus},         {"Cancel", Nonsense::Cancel}};

// Ignores case. An unknown name gives None, just like an empty value, so a misspelt entry does not
// by itself switch a fault on.
Nonsense ParseNonsense(const std::string& text)
{
    for (const NonsenseName& entry : kNonsenseNames)
        if (_stricmp(entry.name, text.c_str()) == 0)
            return entry.kind;
    return Nonsense::None;
}

// "DG/DAT/MSG", each a name or a number.
bool ParseCall(const std::string& text, FaultSettings& fault)
{
    const size_t first = text.find('/');
    // With no first slash the search is not repeated, and npos carries over to the test below. For
    // 1/0x101/4 the slashes are at 1 and 7, so the middle part is 5 characters long.
    const size_t second = first == std::string::npos ? first : text.find('/', first + 1);
    if (second == std::string::npos)
        return false;
    unsigned dg = 0;
    unsigned dat = 0;
    unsigned msg = 0;
    // All three parts must parse before fault is touched, so a failed call leaves it at its
    // defaults.
    if (!ParseTwainNumber(text.substr(0, first), kGroupNames, dg) ||
        !ParseTwainNumber(text.substr(first + 1, second - first - 1), kDataNames, dat) ||
        !ParseTwainNumber(text.substr(second + 1), kMessageNames, msg))
        return false;
    fault.dg = dg;
    fault.dat = static_cast<TW_UINT16>(dat);
    fault.msg = static_cast<TW_UINT16>(msg);
    return true;
}

FaultSettings ReadFault(const IniReader& ini)
{
    FaultSettings fault;
    // Without a valid call there is nothing to attach a fault to, so the remaining keys are not
    // read.
    if (!ParseCall(ini.Text("Fault", "Call", ""), fault))
        return fault;
    unsigned value = 0;
    if (ParseTwainNumber(ini.Text("Fault", "Cap", ""), kCapabilityNames, value))
        fault.cap = static_cast<TW_UINT16>(value);
    if (ParseTwainNumber(ini.Text("Fault", "Condition", ""), kConditionNames, value))
        fault.condition = static_cast<TW_UINT16>(value);
    fault.nonsense = ParseNonsense(ini.Text("Fault", "Nonsense", ""));
    fault.skip = ini.Number("Fault", "Skip", 0);
    fault.times = ini.Number("Fault", "Times", 0);
    // A call alone is not enough: the fault is active only with a condition other than success or
    // with a kind of nonsense.
    fault.active = fault.condition != TWCC_SUCCESS || fault.nonsense != Nonsense::None;
    return fault;
}

void ReadContainers(const IniReader& ini, Settings& settings)
{
    for (const auto& [key, kindText] : ini.Section("Containers"))
    {
        const size_t dot = key.find('.');
        unsigned cap = 0;
        unsigned kind = 0;
        // One unreadable entry is skipped and the others still count. When the key has no dot,
        // substr takes the whole of it.
        if (!ParseTwainNumber(key.substr(0, dot), kCapabilityNames, cap) ||
            !ParseTwainNumber(kindText, kContainerNames, kind))
            continue;
        // A dot in the key, whatever follows it, selects the table for the current value; a plain
        // key goes to the one for get.
        auto& kinds = dot == std::string::npos ? settings.getKind : settings.currentKind;
        kinds[static_cast<TW_UINT16>(cap)] = static_cast<TW_UINT16>(kind);
    }
}

} // namespace

// The environment variable comes first, then the folder of the module that holds this code, which
// for a DLL is its own folder and not that of the host program.
std::string SettingsPath()
{
    char path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableA("VSCANNER_INI", path, sizeof path);
    // The call returns 0 when the variable is missing and the size it needs when the buffer is too
    // small, so both cases fall through to the module's folder.
    if (length > 0 && length < sizeof path)
        return path;
    HMODULE module = nullptr;
    // The address of this very function identifies the module. The reference count is left alone,
    // so the handle must not be freed.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&SettingsPath), &module);
    if (!GetModuleFileNameA(module, path, sizeof path))
        return "vscanner.ini";
    std::string folder = path;
    // Keeps the last separator. If there is none, npos + 1 is 0 and the whole text is erased,
    // leaving the bare file name.
    folder.erase(folder.find_last_of("\\/") + 1);
    return folder + "vscanner.ini";
}

Settings LoadSettings(const std::string& path)
{
    const IniReader ini(path);
    Settings s;
    // Each fallback is the value s already has from its own defaults, so those are stated in one
    // place. Names are cut to 33 characters.
    s.productName = ini.Text("Scanner", "ProductName", s.productName).substr(0, 33);
    s.picture = ini.Text("Scanner", "Picture", "");
    s.opticalResolution = ini.Number("Scanner", "OpticalResolution", s.opticalResolution);
    s.minResolution = ini.Number("Scanner", "MinResolution", s.minResolution);
    s.maxResolution = ini.Number("Scanner", "MaxResolution", s.maxResolution);
    s.resolutionStep = ini.Number("Scanner", "ResolutionStep", s.resolutionStep);
    s.feeder = ini.Number("Scanner", "Feeder", 1) != 0;
    s.feederPages = ini.Number("Scanner", "FeederPages", s.feederPages);
    s.jamPage = ini.Number("Scanner", "JamPage", s.jamPage);
    s.pixelType = static_cast<TW_UINT16>(ini.Number("Scanner", "PixelType", s.pixelType));
    s.resolution = ini.Number("Scanner", "Resolution", s.resolution);

    s.rowPadding = ini.Number("Habits", "RowPadding", s.rowPadding);
    s.rowAlign = ini.Number("Habits", "RowAlign", s.rowAlign);
    s.planar = ini.Number("Habits", "Planar", 0) != 0;
    // Anything other than vanilla, in any case, counts as chocolate.
    s.vanilla = _stricmp(ini.Text("Habits", "PixelFlavor", "chocolate").c_str(), "vanilla") == 0;
    s.stripRows = ini.Number("Habits", "StripRows", s.stripRows);
    s.minBufSize = static_cast<TW_UINT32>(ini.Number("Habits", "MinBufSize", 0));
    // The default passes through int and back unchanged; a negative number in the file wraps to a
    // very large size.
    s.maxBufSize = static_cast<TW_UINT32>(ini.Number("Habits", "MaxBufSize", static_cast<int>(s.maxBufSize)));
    s.preferredBufSize =
        static_cast<TW_UINT32>(ini.Number("Habits", "PreferredBufSize", static_cast<int>(s.preferredBufSize)));
    // Only -1 turns this on; other values leave it off.
    s.unknownPendingCount = ini.Number("Habits", "PendingCount", 0) == -1;
    s.greyPalette = ini.Number("Habits", "GreyPalette", 1) != 0;
    s.readyPixels = ini.Number("Habits", "ReadyPixels", 0) != 0;

    // Guard the geometry against settings that would divide by zero or loop for ever.
    s.resolutionStep = std::max(1, s.resolutionStep);
    s.minResolution = std::max(1, s.minResolution);
    // The minimum must be corrected first, because the maximum is raised to it: 300 and 200 become
    // 300 and 300.
    s.maxResolution = std::max(s.minResolution, s.maxResolution);
    s.rowAlign = std::max(1, s.rowAlign);
    s.rowPadding = std::max(0, s.rowPadding);
    s.feederPages = std::max(0, s.feederPages);

    ReadContainers(ini, s);
    s.fault = ReadFault(ini);
    return s;
}

} // namespace vscan
