// Keyed record lists: any number of records of any length, each under an unsigned key, kept in one memory
// handle in descending key order. The block's layout (all fields 32-bit, offsets from its start):
//   0 total size, 4 record count n, 8 offset of the offset table (16 + extra), 12 offset of the key table,
//   16 the caller's extra bytes, then n + 1 record offsets (the last is the end of the data), then the n
//   keys with the last record's first (so they read in ascending order), then the records back to back.
#pragma once

#include "foundation/memman.h"

#include <cstddef>
#include <cstdint>

struct ListBlockHeader
{
    uint32_t totalSize;
    uint32_t count;
    uint32_t offsetTable;
    uint32_t keyTable;
};
static_assert(sizeof(ListBlockHeader) == 16);
static_assert(offsetof(ListBlockHeader, keyTable) == 12);

// The key that no record may have.
constexpr UINT LIST_RESERVED_KEY = 2147483647;

using ListEnumProc = int (*)(void* data, UINT key, int size, LPARAM user);

// An empty list with extra bytes for the caller; null (after the error box) when memory is short.
MemHandle* ListCreate(int extraSize);
void ListDestroy(MemHandle* list);
// In a locked block: the record's bytes and size, or null (size 0).
void* ListFind(void* block, UINT key, int* size);
void* ListExtra(void* block);
BOOL ListContains(MemHandle* list, UINT key);
// Copies at most size bytes of the record (its size with a null buffer); 0 when absent, -1 on failure.
int ListGet(MemHandle* list, UINT key, void* buffer, int size);
// Replaces, inserts or (length 0) deletes the record; without a source the record is zero-filled.
// 0 on success, -1 on failure (the list unchanged).
int ListSet(MemHandle* list, UINT key, const void* source, int length);
// Calls proc for each record, largest key first, until it answers 0; answers the record count.
int ListEnum(MemHandle* list, ListEnumProc proc, LPARAM user);
int ListCount(MemHandle* list);
