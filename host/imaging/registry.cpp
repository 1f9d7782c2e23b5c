// Live objects of the image library and the faults it refused. Every handle the table receives is looked
// up here first, so a double free or a stray pointer is reported instead of crashing the host.
#include <cstdarg>
#include <cstdio>
#include <string>
#include <unordered_set>

#include "imaging_internal.h"

namespace hostimaging
{
namespace
{

// Holds addresses only and owns none of the objects; whoever unregisters one also has to free it.
// There is one set per kind, so an address registered as a mask is not accepted as an image.
struct Registry
{
    std::unordered_set<const void*> live[static_cast<int>(Kind::Count)];
    int faults = 0;
    std::string lastFault;
    long long imageBytes = 0;
    long long peakImageBytes = 0;
};

Registry& TheRegistry()
{
    // Built on first use, so it exists even if another source file registers something during
    // static initialisation.
    static Registry registry;
    return registry;
}

const char* KindName(Kind kind)
{
    switch (kind)
    {
    case Kind::Image:
        return "image";
    case Kind::Palette:
        return "palette";
    case Kind::Context:
        return "context";
    case Kind::Display:
        return "display context";
    case Kind::ColorRange:
        return "colour range";
    case Kind::Mask:
        return "mask";
    case Kind::ProfileList:
        return "profile list";
    case Kind::Count:
        break;
    }
    return "object";
}

} // namespace

void Register(Kind kind, const void* object)
{
    TheRegistry().live[static_cast<int>(kind)].insert(object);
}

// A negative count lowers the total but not the peak. After 300, -200 and 150 the total is 250 and
// the peak still 300.
void CountImageBytes(long long bytes)
{
    Registry& registry = TheRegistry();
    registry.imageBytes += bytes;
    if (registry.imageBytes > registry.peakImageBytes)
        registry.peakImageBytes = registry.imageBytes;
}

// Takes the address out of its set and tells the caller whether it was there. Callers free the
// object only on true, which is how a second free is caught. The address is compared, not
// dereferenced.
bool Unregister(Kind kind, const void* object, const char* caller)
{
    if (TheRegistry().live[static_cast<int>(kind)].erase(object) == 1)
        return true;
    Fault("%s: %p is not a live %s (freed twice, or never made here)", caller, object, KindName(kind));
    return false;
}

bool IsAlive(Kind kind, const void* object)
{
    return object && TheRegistry().live[static_cast<int>(kind)].count(object) == 1;
}

void Fault(const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    // Longer messages are cut to 511 characters plus the terminator.
    vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    Registry& registry = TheRegistry();
    ++registry.faults;
    // Only the latest text is kept, while the counter covers all faults since the last reset.
    registry.lastFault = text;
    OutputDebugStringA(("hostimaging: " + registry.lastFault + "\n").c_str());
}

bool CheckImage(const _rimage* image, const char* caller)
{
    if (IsAlive(Kind::Image, image))
        return true;
    Fault("%s: %p is not a live image", caller, static_cast<const void*>(image));
    return false;
}

bool CheckPalette(const ScanLibPalette* palette, const char* caller)
{
    if (IsAlive(Kind::Palette, palette))
        return true;
    Fault("%s: %p is not a live palette", caller, static_cast<const void*>(palette));
    return false;
}

bool CheckContext(const ScanLibContext* context, const char* caller)
{
    if (IsAlive(Kind::Context, context))
        return true;
    Fault("%s: %p is not a live context", caller, static_cast<const void*>(context));
    return false;
}

// Tests a rectangle given by its lowest row and its size; an empty one is refused.
bool CheckArea(const _rimage& image, int x, int row, int width, int rows, const char* caller)
{
    const bool inside =
        x >= 0 && row >= 0 && width > 0 && rows > 0 && x <= image.width - width && row <= image.height - rows;
    if (!inside)
        Fault("%s: rectangle x %d, row %d, %d x %d lies outside the %d x %d image", caller, x, row, width, rows,
              image.width, image.height);
    return inside;
}

} // namespace hostimaging

using namespace hostimaging;

HostImagingCounters GetHostImagingCounters()
{
    const Registry& registry = TheRegistry();
    auto count = [&](Kind kind) { return static_cast<int>(registry.live[static_cast<int>(kind)].size()); };
    // The values are assigned by position, so their order must follow the fields of
    // HostImagingCounters.
    return HostImagingCounters{count(Kind::Image),       count(Kind::Palette),    count(Kind::Context),
                               count(Kind::Display),     count(Kind::ColorRange), count(Kind::Mask),
                               count(Kind::ProfileList), registry.faults};
}

const char* GetLastHostImagingFault()
{
    // The pointer refers to the registry's own string, so the next fault or reset may invalidate
    // it; copy the text to keep it.
    return TheRegistry().lastFault.c_str();
}

// Clears the fault count and text only; live objects and byte totals stay as they are.
void ResetHostImagingFaults()
{
    TheRegistry().faults = 0;
    TheRegistry().lastFault.clear();
}

HostImageBytes GetHostImageBytes()
{
    return HostImageBytes{TheRegistry().imageBytes, TheRegistry().peakImageBytes};
}

void ResetHostImageBytesPeak()
{
    // The peak restarts at the current total, not at 0, so it is never below the bytes still in
    // use.
    TheRegistry().peakImageBytes = TheRegistry().imageBytes;
}
