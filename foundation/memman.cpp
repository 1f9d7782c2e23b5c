// Memory handles on the process heap.
#include "foundation/memman.h"

#include "foundation/rdlutils.h"

#include <cstdio>
#include <cstring>

namespace
{
// A failed check names the caller too, so that the faulty call can be found.
bool Check(bool ok, const char* unitFile, int unitLine, const char* file, int line)
{
    if (ok)
        return true;
    char text[300];
    std::snprintf(text, sizeof text, "Memory handle used wrongly at %s, line %d\n", file ? file : "?", line);
    OutputDebugStringA(text);
    ReportFailedCheck(unitFile, unitLine);
    return false;
}

#define MEM_CHECK(cond) Check((cond), __FILE__, __LINE__, file, line)

void* HeapBlock(int size)
{
    return HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, static_cast<SIZE_T>(size));
}
} // namespace

MemHandle* MemAlloc(int size, const char* file, int line)
{
    if (!MEM_CHECK(size >= 0))
        return nullptr;
    auto* handle = static_cast<MemHandle*>(HeapBlock(sizeof(MemHandle)));
    if (!handle)
        return nullptr;
    handle->data = HeapBlock(size);
    if (!handle->data)
    {
        HeapFree(GetProcessHeap(), 0, handle);
        return nullptr;
    }
    handle->size = size;
    return handle;
}

MemHandle* MemRealloc(MemHandle* handle, int size, const char* file, int line)
{
    if (!MEM_CHECK(handle != nullptr) || !MEM_CHECK(size >= 0))
        return nullptr;
    void* data = HeapReAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, handle->data, static_cast<SIZE_T>(size));
    if (!data)
        return nullptr;
    handle->data = data;
    handle->size = size;
    return handle;
}

MemHandle* MemDuplicate(const MemHandle* handle, const char* file, int line)
{
    if (!MEM_CHECK(handle != nullptr))
        return nullptr;
    MemHandle* copy = MemAlloc(handle->size, file, line);
    if (copy)
        std::memcpy(copy->data, handle->data, static_cast<size_t>(handle->size));
    return copy;
}

void* MemLock(MemHandle* handle, const char*, int)
{
    if (!handle)
        return nullptr;
    ++handle->locks;
    return handle->data;
}

int MemUnlock(MemHandle* handle, const char* file, int line)
{
    if (!handle)
        return 0;
    if (MEM_CHECK(handle->locks > 0))
        --handle->locks;
    return 1;
}

int MemFree(MemHandle* handle, const char* file, int line)
{
    if (!handle)
        return 0;
    // Someone still holds the address: freeing now would leave it dangling.
    if (!MEM_CHECK(handle->locks <= 0))
        return 0;
    HeapFree(GetProcessHeap(), 0, handle->data);
    HeapFree(GetProcessHeap(), 0, handle);
    return 1;
}

int MemSize(const MemHandle* handle)
{
    return handle ? handle->size : 0;
}
