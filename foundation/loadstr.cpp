// The temporary-string ring and the resource string loader.
#include "foundation/loadstr.h"

#include "foundation/rdlutils.h"

#include <cstdio>

namespace
{
constexpr int kRingSize = 2560;
constexpr int kMaxString = 256;   // terminator included
constexpr int kWrapOffset = 2304; // past this the next text starts at the ring's beginning
constexpr int kResIdSize = 33;    // "ResId = %ld" is at most 32 characters

char g_ring[kRingSize];
int g_offset = 0;

int LoadFrom(HINSTANCE instance, UINT id, char* buffer, int size)
{
    return instance ? LoadStringA(instance, id, buffer, size) : 0;
}
} // namespace

const char* LoadStringTemp(UINT id)
{
    char* text = g_ring + g_offset;
    HINSTANCE resources = GetResourceInstance();
    HINSTANCE program = GetModuleHandleA(nullptr);
    int length = LoadFrom(resources, id, text, kMaxString);
    if (length <= 0 && resources != program)
        length = LoadFrom(program, id, text, kMaxString);
    if (length <= 0)
        length = snprintf(text, kMaxString, "ERROR: LoadString(%u) failed.", id);
    g_offset += length + 1;
    if (g_offset > kWrapOffset)
        g_offset = 0;
    return text;
}

int LoadResString(char* buffer, int size, UINT id)
{
    if (!buffer || size <= 0)
        return 0;
    int length = LoadFrom(GetResourceInstance(), id, buffer, size);
    if (length > 0)
        return length;
    char missing[kResIdSize];
    snprintf(missing, sizeof missing, "ResId = %ld", static_cast<long>(id));
    lstrcpynA(buffer, missing, size);
    return lstrlenA(buffer);
}
