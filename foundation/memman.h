// Memory handles: a heap block with its size and a lock count, so that a block can be resized while
// nobody holds its address. Every call takes the caller's file and line for the diagnostics.
#pragma once

#include <windows.h>

struct MemHandle
{
    void* data;
    int size; // bytes
    int locks;
};

// Zero-filled; null for a negative size or when memory is short.
MemHandle* MemAlloc(int size, const char* file, int line);
// Resizes the data (its address may change, the handle does not); null on failure, the old data kept.
MemHandle* MemRealloc(MemHandle* handle, int size, const char* file, int line);
MemHandle* MemDuplicate(const MemHandle* handle, const char* file, int line);
void* MemLock(MemHandle* handle, const char* file, int line);
int MemUnlock(MemHandle* handle, const char* file, int line);
// 1 when freed; a locked handle is a fault, stays allocated and answers 0.
int MemFree(MemHandle* handle, const char* file, int line);
int MemSize(const MemHandle* handle);

// Holds a lock for the life of a scope.
class MemLockScope
{
public:
    MemLockScope(MemHandle* handle, const char* file, int line)
        : m_handle(handle), m_file(file), m_line(line), m_data(MemLock(handle, file, line))
    {
    }
    ~MemLockScope()
    {
        if (m_data)
            MemUnlock(m_handle, m_file, m_line);
    }
    MemLockScope(const MemLockScope&) = delete;
    MemLockScope& operator=(const MemLockScope&) = delete;

    // The address may change when the block is resized under the lock: ask again afterwards.
    BYTE* Data() const { return m_handle && m_data ? static_cast<BYTE*>(m_handle->data) : nullptr; }

private:
    MemHandle* m_handle;
    const char* m_file;
    int m_line;
    void* m_data;
};
