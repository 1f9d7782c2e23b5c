// Clock, medians, the figures file, the paint wait and the handle counts.
#include "figures.h"

#include "imaging/hostimaging.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <winternl.h>

namespace bench
{
namespace
{

// Wine keeps GetGuiResources as a stub that answers 0, but like Windows it publishes the process's GDI
// handle table in the process environment block; a slot with a type is a live object. The entry is the
// system's 24-byte record: object pointer, owner, unique, type, flags, user pointer.
struct GdiHandleEntry
{
    // The fixed-width members give offsets 0, 8, 12, 14, 15 and 16 without padding, in 32-bit and
    // 64-bit builds alike.
    uint64_t object;
    uint32_t owner;
    uint16_t unique;
    uint8_t type;
    uint8_t flags;
    uint64_t user;
};
// The table is walked as an array, so any other size would make the count read the type from the
// wrong bytes.
static_assert(sizeof(GdiHandleEntry) == 24);
constexpr int kGdiHandleCount = 0x10000;
// The table's place in the environment block.
constexpr size_t kGdiTableOffset = sizeof(void*) == 8 ? 0xF8 : 0x94;

// Returns null when the query is not exported, fails or yields no block. The pointer found is not
// yet proved usable; CheckedGdiTable does that.
const GdiHandleEntry* GdiHandleTable()
{
    using QueryProc = NTSTATUS(WINAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
    auto query = reinterpret_cast<QueryProc>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION basic{};
    if (!query || query(GetCurrentProcess(), ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0 ||
        !basic.PebBaseAddress)
        return nullptr;
    const auto* peb = reinterpret_cast<const BYTE*>(basic.PebBaseAddress);
    const GdiHandleEntry* table = nullptr;
    std::memcpy(&table, peb + kGdiTableOffset, sizeof table);
    return table;
}

long CountTableObjects(const GdiHandleEntry* table)
{
    long count = 0;
    for (int i = 0; i < kGdiHandleCount; ++i)
        if (table[i].type != 0)
            ++count;
    return count;
}

// The table is used only when a brush made for the purpose shows in it.
const GdiHandleEntry* CheckedGdiTable()
{
    // The static initialiser runs the check once per process, and its answer, null included, holds
    // for every later call.
    static const GdiHandleEntry* checked = [] {
        const GdiHandleEntry* table = GdiHandleTable();
        // The whole table, 65536 entries of 24 bytes or 1572864 bytes, must be readable before the
        // first count walks it.
        if (!table || IsBadReadPtr(table, sizeof(GdiHandleEntry) * kGdiHandleCount))
            return static_cast<const GdiHandleEntry*>(nullptr);
        const long before = CountTableObjects(table);
        HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
        const long with = CountTableObjects(table);
        DeleteObject(brush);
        const long after = CountTableObjects(table);
        // The count must rise by exactly one and fall back: 40, 41, 40 passes, while 40, 40, 40
        // means that the table does not show the brush.
        const bool works = with == before + 1 && after == before;
        OutputDebugStringA(works ? "bench: GDI objects counted in the process's handle table\n"
                                 : "bench: the handle table does not follow GDI objects\n");
        return works ? table : nullptr;
    }();
    return checked;
}

long CountGdiObjects()
{
    const long reported = static_cast<long>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));
    // The table is looked up and probed only when the system's own counter gives nothing.
    const GdiHandleEntry* table = reported > 0 ? nullptr : CheckedGdiTable();
    static bool told = false;
    if (!told)
    {
        told = true;
        std::fprintf(stderr, "GDI objects: %s\n",
                     reported > 0 ? "GetGuiResources"
                     : table      ? "GetGuiResources answers 0; counted in the process's GDI handle table"
                                  : "cannot be counted");
    }
    if (reported > 0)
        return reported;
    // -1 keeps "cannot be counted" apart from a true count of 0; callers have to test for it
    // before taking differences.
    return table ? CountTableObjects(table) : -1;
}

BOOL CALLBACK CountChild(HWND, LPARAM data)
{
    ++*reinterpret_cast<long*>(data);
    return TRUE;
}

BOOL CALLBACK CountTopWindow(HWND window, LPARAM data)
{
    ++*reinterpret_cast<long*>(data);
    // EnumChildWindows already descends to grandchildren and deeper, so CountChild must not
    // enumerate again or windows would be counted twice.
    EnumChildWindows(window, CountChild, data);
    return TRUE;
}

} // namespace

double Now()
{
    // The counter's frequency is fixed while the system runs, so it is read once.
    static const double frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart);
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart / frequency;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // For 10, 1, 3, 2 the sorted values are 1, 2, 3, 10 and middle is 2, so the result is (2 + 3)
    // / 2 = 2.5. Sorting works on the function's own copy, and the caller's order stays.
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

int Repetitions(int fallback)
{
    const char* text = std::getenv("QVX_BENCH_REPS");
    // atoi gives 0 for text that is not a number, so "abc", "0" and "-3" all lead to the fallback.
    const int reps = text ? std::atoi(text) : 0;
    return reps > 0 ? reps : fallback;
}

void Record(const char* name, double value)
{
    char line[128];
    std::snprintf(line, sizeof line, "%s %.3f\n", name, value);
    OutputDebugStringA((std::string("bench: ") + line).c_str());
    std::fputs(line, stderr);
    // The file is opened for appending and closed again for each figure, so figures already
    // written survive a later crash. With no variable set, or a path that cannot be opened, the
    // figure still reaches the debugger and stderr.
    if (const char* path = std::getenv("QVX_BENCH_RESULTS"))
        if (FILE* file = std::fopen(path, "a"))
        {
            std::fputs(line, file);
            std::fclose(file);
        }
}

bool PumpUntilPainted()
{
    const double limit = Now() + 10;
    MSG message;
    // The loop polls without sleeping, so no wait is added to the times measured around it. The
    // limit is looked at between messages; a handler that runs long can overstep it.
    while (Now() < limit)
    {
        if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&message);
            DispatchMessageA(&message);
            continue;
        }
        // Nothing posted, nothing sent and nothing left to paint: the windows are drawn.
        if (HIWORD(GetQueueStatus(QS_PAINT | QS_POSTMESSAGE | QS_SENDMESSAGE)) == 0)
            return true;
    }
    return false;
}

ProcessHandles CountHandles()
{
    // Zeroed first, because the window callbacks only add to the number they find.
    ProcessHandles handles{};
    handles.gdiObjects = CountGdiObjects();
    EnumThreadWindows(GetCurrentThreadId(), CountTopWindow, reinterpret_cast<LPARAM>(&handles.windows));
    const HostImagingCounters host = GetHostImagingCounters();
    handles.hostObjects =
        host.images + host.palettes + host.contexts + host.displays + host.colorRanges + host.masks + host.profileLists;
    return handles;
}

} // namespace bench
