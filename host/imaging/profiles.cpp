// A small colour-profile database: three scanner profiles and a monitor profile, the current scanner
// selection (a profile, the generic profile or none at all), and the row corrections they stand for.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "imaging_internal.h"
#include "slots.h"

namespace hostimaging
{
namespace
{

constexpr int DEVICE_MONITOR = 2;

// How a profile corrects a row: a gain per channel (red, green, blue) and a gamma.
struct ProfileCurve
{
    // A channel's result is 255 * (v / 255)^gamma * gain. The gain applies after the gamma, and a
    // gamma below 1 brightens midtones.
    double gain[3];
    double gamma;
};

struct ProfileDef
{
    // Index into GROUP_NAMES, so it must stay between 0 and GROUP_COUNT - 1.
    int group;
    const char* description;
    const char* tableName;
    int deviceClass;
    ProfileCurve curve;
};

// Rows of one group must stay together and the groups in ascending order, because OpenProfileList
// gives each group a contiguous slice of one entry array. Moving the monitor row between the
// scanner rows would put entries into the wrong group.
constexpr ProfileDef PROFILES[] = {
    {0, "Flatbed scanner", "Halvo flatbed.icm", PROFILE_DEVICE_SCANNER, {{1.0, 1.0, 1.0}, 0.9}},
    {0, "Flatbed scanner, warm lamp", "Halvo flatbed warm.icm", PROFILE_DEVICE_SCANNER, {{0.92, 1.0, 1.08}, 1.0}},
    {0, "Flatbed scanner, cool lamp", "Halvo flatbed cool.icm", PROFILE_DEVICE_SCANNER, {{1.08, 1.0, 0.92}, 1.0}},
    {1, "Monitor", "sRGB monitor.icm", DEVICE_MONITOR, {{1.0, 1.0, 1.0}, 1.0}},
};
constexpr const char* GROUP_NAMES[] = {"Scanners", "Monitors"};
constexpr int GROUP_COUNT = 2;
// The display calibration brightens the midtones a little, as a monitor with a gamma of 2.5 needs.
constexpr double DISPLAY_GAMMA = 2.2 / 2.5;

// SelectProfile replaces the whole struct at once, which keeps the fields consistent: index is 0
// or more only when both flags are false. The defaults mean that the generic profile is in force
// until something is selected.
struct Selection
{
    bool noProfiles = false; // group 99999: the database is not to be used
    bool generic = true;     // group -99998: the generic profile, no specific one
    int index = -1;          // into PROFILES
};

Selection& Current()
{
    static Selection selection;
    return selection;
}

// The handle of GetProfileDatabase; only its address matters.
int g_database;

// The target must have room for PROFILE_NAME_CHARS bytes whatever the length of the name, because
// strncpy fills the rest with zeros. A null target is skipped, a null source gives an empty string
// and a longer name is cut.
void CopyName(char* target, const char* source)
{
    if (!target)
        return;
    std::strncpy(target, source ? source : "", PROFILE_NAME_CHARS - 1);
    target[PROFILE_NAME_CHARS - 1] = '\0';
}

// Turns a position within a group into an index into PROFILES. Group 1, entry 0 gives 3: the three
// scanner rows fail the group test, and since && stops there they do not advance seen. An unknown
// group or an entry out of range, negative included, gives -1.
int FindIndex(int group, int entry)
{
    int seen = 0;
    for (int i = 0; i < static_cast<int>(std::size(PROFILES)); ++i)
        if (PROFILES[i].group == group && seen++ == entry)
            return i;
    return -1;
}

// Builds one lookup table per channel, then maps the bytes through them. Each byte is read before
// the same position is written, so source and destination may be the same row. With gamma 0.9 and
// gain 1.0 the value 128 becomes 137; with gamma 1.0 and gain 1.08 the value 255 would become 275
// and is clamped to 255.
BOOL CorrectRow(const BYTE* source, BYTE* destination, int pixelCount, const ProfileCurve& curve)
{
    if (!source || !destination || pixelCount < 0)
        return FALSE;
    BYTE table[3][256];
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 256; ++v)
            table[c][v] = static_cast<BYTE>(
                std::clamp(std::lround(255.0 * std::pow(v / 255.0, curve.gamma) * curve.gain[c]), 0L, 255L));
    // Rows are 24-bit with blue first.
    for (int i = 0; i < pixelCount; ++i)
    {
        // The tables are ordered red, green, blue and the bytes blue, green, red, hence table 2
        // for the first byte.
        destination[i * 3] = table[2][source[i * 3]];
        destination[i * 3 + 1] = table[1][source[i * 3 + 1]];
        destination[i * 3 + 2] = table[0][source[i * 3 + 2]];
    }
    return TRUE;
}

// Looks the address up without dereferencing it, so it has to run before any access to the list's
// fields.
bool CheckList(const ScanLibProfileList* list, const char* caller)
{
    if (IsAlive(Kind::ProfileList, list))
        return true;
    Fault("%s: %p is not an open profile list", caller, static_cast<const void*>(list));
    return false;
}

} // namespace

namespace slots
{

BOOL __cdecl HasColorProfiles()
{
    return Current().noProfiles ? FALSE : TRUE;
}

BOOL __cdecl IsProfileDisabled(int deviceClass)
{
    // Only the generic selection counts as disabled; with no profiles at all the answer is FALSE,
    // and HasColorProfiles reports that state instead.
    return deviceClass == PROFILE_DEVICE_SCANNER && Current().generic ? TRUE : FALSE;
}

BOOL __cdecl GetCurrentProfile(int deviceClass, char* namePart1, char* namePart2)
{
    const Selection& s = Current();
    // The index test comes before PROFILES is read, since -1 stands for no specific profile.
    if (deviceClass != PROFILE_DEVICE_SCANNER || s.noProfiles || s.generic || s.index < 0)
        return FALSE;
    CopyName(namePart1, PROFILES[s.index].description);
    CopyName(namePart2, PROFILES[s.index].tableName);
    return TRUE;
}

// Returns 0 on success and 1 on refusal. A refusal leaves both the selection and nameOut as they
// were.
int __cdecl SelectProfile(int deviceClass, const char* tableName, int group, int entry, char* nameOut, int)
{
    if (deviceClass != PROFILE_DEVICE_SCANNER)
        return 1;
    Selection& s = Current();
    if (group == PROFILE_GROUP_NONE || group == PROFILE_GROUP_GENERIC)
    {
        s = Selection{group == PROFILE_GROUP_NONE, group == PROFILE_GROUP_GENERIC, -1};
        CopyName(nameOut, "");
        return 0;
    }
    const int index = FindIndex(group, entry);
    // A table name is optional, but when given it must match the row found by group and entry
    // exactly, case included. Group 1 is found yet refused, because its device class is the
    // monitor.
    if (index < 0 || PROFILES[index].deviceClass != PROFILE_DEVICE_SCANNER ||
        (tableName && tableName[0] && std::strcmp(tableName, PROFILES[index].tableName) != 0))
        return 1;
    s = Selection{false, false, index};
    CopyName(nameOut, PROFILES[index].tableName);
    return 0;
}

BOOL __cdecl ScannerCorrectRow(int, const BYTE* source, BYTE* destination, int pixelCount, int)
{
    const Selection& s = Current();
    const ProfileCurve none{{1.0, 1.0, 1.0}, 1.0};
    // Index -1 covers both the generic profile and no profiles; the neutral curve then maps every
    // value to itself.
    return CorrectRow(source, destination, pixelCount, s.index >= 0 ? PROFILES[s.index].curve : none);
}

BOOL __cdecl DisplayCorrectRow(int, const BYTE* source, BYTE* destination, int pixelCount, int)
{
    // The display curve does not depend on the selection. Its gamma of 0.88 turns 128 into 139 and
    // leaves 0 and 255 alone.
    return CorrectRow(source, destination, pixelCount, ProfileCurve{{1.0, 1.0, 1.0}, DISPLAY_GAMMA});
}

BOOL __cdecl ColorManagerAvailable(int)
{
    return TRUE;
}

void* __cdecl GetProfileDatabase(int)
{
    return &g_database;
}

int __cdecl OpenProfileList(ScanLibProfileList** list, void* database, int)
{
    if (!list)
        return 1;
    *list = nullptr;
    if (database != &g_database)
        return 1;
    // The braces zero all three allocations. The string copies below rely on that for their
    // terminators, and the entry counts for starting at 0.
    ScanLibProfileList* opened = new (std::nothrow) ScanLibProfileList{};
    ScanLibProfileGroup* groups = new (std::nothrow) ScanLibProfileGroup[GROUP_COUNT]{};
    ScanLibProfileEntry* entries = new (std::nothrow) ScanLibProfileEntry[std::size(PROFILES)]{};
    if (!opened || !groups || !entries)
    {
        // Deleting a null pointer does nothing, so this serves whichever of the allocations
        // failed.
        delete opened;
        delete[] groups;
        delete[] entries;
        return 1;
    }
    for (int i = 0; i < static_cast<int>(std::size(PROFILES)); ++i)
    {
        std::strncpy(entries[i].description, PROFILES[i].description, sizeof(entries[i].description) - 1);
        std::strncpy(entries[i].tableName, PROFILES[i].tableName, sizeof(entries[i].tableName) - 1);
        entries[i].deviceClass = PROFILES[i].deviceClass;
    }
    int first = 0;
    for (int g = 0; g < GROUP_COUNT; ++g)
    {
        std::strncpy(groups[g].name, GROUP_NAMES[g], sizeof(groups[g].name) - 1);
        // All groups share one array: group 0 starts at entry 0 and counts three, so group 1
        // starts at entry 3.
        groups[g].entries = entries + first;
        for (const ProfileDef& p : PROFILES)
            if (p.group == g)
            {
                ++groups[g].entryCount;
                groups[g].deviceClass = p.deviceClass;
            }
        first += groups[g].entryCount;
    }
    opened->groupCount = GROUP_COUNT;
    opened->groups = groups;
    opened->database = database;
    // Registered only once it is completely filled in; from here on the other list functions
    // accept it.
    Register(Kind::ProfileList, opened);
    *list = opened;
    return 0;
}

void __cdecl CloseProfileList(ScanLibProfileList* list)
{
    if (!Unregister(Kind::ProfileList, list, "CloseProfileList"))
        return;
    // The first group's pointer is the start of the shared entry array, so this one delete
    // releases the entries of all groups. It must come before the groups are deleted.
    delete[] list->groups[0].entries;
    delete[] list->groups;
    delete list;
}

int __cdecl GetProfileGroupCount(ScanLibProfileList* list)
{
    return CheckList(list, "GetProfileGroupCount") ? list->groupCount : 0;
}

int __cdecl GetProfileGroupInfo(ScanLibProfileList* list, int deviceClass, int group, ScanLibProfileGroupInfo* info)
{
    if (!CheckList(list, "GetProfileGroupInfo") || group < 0 || group >= list->groupCount || !info)
        return 1;
    const ScanLibProfileGroup& g = list->groups[group];
    // A group of another device class is refused like a missing one, and info is left untouched.
    if (g.deviceClass != deviceClass)
        return 1;
    *info = ScanLibProfileGroupInfo{};
    info->entryCount = g.entryCount;
    info->deviceClass = g.deviceClass;
    // Copies the full size of the target field, so the group's name field must be at least as
    // large.
    std::memcpy(info->name, g.name, sizeof(info->name));
    return 0;
}

void __cdecl GetProfileName(ScanLibProfileList* list, int group, int entry, char* namePart1, char* namePart2)
{
    // Cleared before the checks, so a refused call leaves empty strings rather than old contents.
    CopyName(namePart1, "");
    CopyName(namePart2, "");
    if (!CheckList(list, "GetProfileName") || group < 0 || group >= list->groupCount || entry < 0 ||
        entry >= list->groups[group].entryCount)
        return;
    CopyName(namePart1, list->groups[group].entries[entry].description);
    CopyName(namePart2, list->groups[group].entries[entry].tableName);
}

// The reverse of GetProfileName: both parts must match exactly within a group of the given class.
// The positions found use the same numbering that SelectProfile takes. Returns 0 when found;
// otherwise 1, with group and entry unwritten.
int __cdecl FindProfile(ScanLibProfileList* list, const char* namePart1, const char* namePart2, int deviceClass,
                        int* group, int* entry)
{
    if (!CheckList(list, "FindProfile") || !namePart1 || !namePart2)
        return 1;
    for (int g = 0; g < list->groupCount; ++g)
    {
        if (list->groups[g].deviceClass != deviceClass)
            continue;
        for (int e = 0; e < list->groups[g].entryCount; ++e)
        {
            const ScanLibProfileEntry& p = list->groups[g].entries[e];
            if (std::strcmp(p.description, namePart1) == 0 && std::strcmp(p.tableName, namePart2) == 0)
            {
                if (group)
                    *group = g;
                if (entry)
                    *entry = e;
                return 0;
            }
        }
    }
    return 1;
}

} // namespace slots

} // namespace hostimaging
