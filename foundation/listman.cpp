// The record list. A change is laid out afresh beside the block and copied in only once the block has
// its new size, so that a failed resize leaves the list as it was.
#include "foundation/listman.h"

#include "foundation/errorbox.h"
#include "foundation/rdlutils.h"

#include <cstring>
#include <vector>

namespace
{
const char kUnit[] = "listman";

uint32_t* Words(void* block)
{
    return static_cast<uint32_t*>(block);
}

const ListBlockHeader& Header(void* block)
{
    return *static_cast<const ListBlockHeader*>(block);
}

uint32_t Offset(void* block, uint32_t index)
{
    return Words(static_cast<BYTE*>(block) + Header(block).offsetTable)[index];
}

// Record i's key: the key table holds the last record's key first.
UINT Key(void* block, uint32_t index)
{
    const ListBlockHeader& h = Header(block);
    return Words(static_cast<BYTE*>(block) + h.keyTable)[h.count - 1 - index];
}

struct Search
{
    uint32_t index; // the record found, or where a new one goes
    bool found;
};

// Records lie from the largest key down: stop at an equal key or at the first smaller one.
Search Find(void* block, UINT key)
{
    uint32_t count = Header(block).count;
    for (uint32_t i = 0; i < count; ++i)
    {
        UINT k = Key(block, i);
        if (k == key)
            return {i, true};
        if (k < key)
            return {i, false};
    }
    return {count, false};
}

struct Record
{
    UINT key;
    const BYTE* data; // null: zero-filled
    uint32_t size;
};

// Lays the extra bytes and the records out as a block.
std::vector<BYTE> Layout(const BYTE* extra, uint32_t extraSize, const std::vector<Record>& records)
{
    uint32_t n = static_cast<uint32_t>(records.size());
    uint32_t offsetTable = sizeof(ListBlockHeader) + extraSize;
    uint32_t keyTable = offsetTable + 4 * (n + 1);
    uint32_t dataStart = keyTable + 4 * n;
    uint32_t total = dataStart;
    for (const Record& r : records)
        total += r.size;
    std::vector<BYTE> block(total, 0);
    ListBlockHeader header{total, n, offsetTable, keyTable};
    std::memcpy(block.data(), &header, sizeof header);
    if (extraSize)
        std::memcpy(block.data() + sizeof header, extra, extraSize);
    auto* offsets = reinterpret_cast<uint32_t*>(block.data() + offsetTable);
    auto* keys = reinterpret_cast<uint32_t*>(block.data() + keyTable);
    uint32_t at = dataStart;
    for (uint32_t i = 0; i < n; ++i)
    {
        offsets[i] = at;
        keys[n - 1 - i] = records[i].key;
        if (records[i].data)
            std::memcpy(block.data() + at, records[i].data, records[i].size);
        at += records[i].size;
    }
    offsets[n] = at;
    return block;
}

// Resizes the block and copies the new layout in; the error box and FALSE when memory is short.
bool Store(MemHandle* list, const std::vector<BYTE>& layout)
{
    MemHandle* same = MemRealloc(list, static_cast<int>(layout.size()), __FILE__, __LINE__);
    if (!same)
    {
        UtilErrorBox(UTIL_ERROR_LIST_RESIZE, kUnit, __LINE__, nullptr, nullptr);
        return false;
    }
    QVX_ASSERT(same == list);
    std::memcpy(list->data, layout.data(), layout.size());
    return true;
}
} // namespace

MemHandle* ListCreate(int extraSize)
{
    if (!QVX_CHECK(extraSize >= 0))
        return nullptr;
    std::vector<BYTE> zeros(static_cast<size_t>(extraSize), 0);
    std::vector<BYTE> layout = Layout(zeros.data(), static_cast<uint32_t>(extraSize), {});
    MemHandle* list = MemAlloc(static_cast<int>(layout.size()), __FILE__, __LINE__);
    if (!list)
    {
        UtilErrorBox(UTIL_ERROR_LIST_ALLOC, kUnit, __LINE__, nullptr, nullptr);
        return nullptr;
    }
    MemLockScope lock(list, __FILE__, __LINE__);
    if (!lock.Data())
    {
        UtilErrorBox(UTIL_ERROR_LIST_LOCK, kUnit, __LINE__, nullptr, nullptr);
        return nullptr;
    }
    std::memcpy(lock.Data(), layout.data(), layout.size());
    return list;
}

void ListDestroy(MemHandle* list)
{
    MemFree(list, __FILE__, __LINE__);
}

void* ListFind(void* block, UINT key, int* size)
{
    if (size)
        *size = 0;
    if (!block)
        return nullptr;
    Search s = Find(block, key);
    if (!s.found)
        return nullptr;
    if (size)
        *size = static_cast<int>(Offset(block, s.index + 1) - Offset(block, s.index));
    return static_cast<BYTE*>(block) + Offset(block, s.index);
}

void* ListExtra(void* block)
{
    return block ? static_cast<BYTE*>(block) + sizeof(ListBlockHeader) : nullptr;
}

BOOL ListContains(MemHandle* list, UINT key)
{
    MemLockScope lock(list, __FILE__, __LINE__);
    return lock.Data() && ListFind(lock.Data(), key, nullptr) != nullptr;
}

int ListGet(MemHandle* list, UINT key, void* buffer, int size)
{
    if (!QVX_CHECK(key != LIST_RESERVED_KEY))
        return -1;
    MemLockScope lock(list, __FILE__, __LINE__);
    if (!lock.Data())
        return -1;
    int recordSize = 0;
    void* data = ListFind(lock.Data(), key, &recordSize);
    if (!data)
        return 0;
    if (!buffer)
        return recordSize;
    int copied = recordSize < size ? recordSize : size;
    if (copied > 0)
        std::memcpy(buffer, data, static_cast<size_t>(copied));
    return copied > 0 ? copied : 0;
}

int ListSet(MemHandle* list, UINT key, const void* source, int length)
{
    if (!QVX_CHECK(key < LIST_RESERVED_KEY) || length < 0)
        return -1;
    MemLockScope lock(list, __FILE__, __LINE__);
    BYTE* block = lock.Data();
    if (!block)
        return -1;
    const ListBlockHeader& h = Header(block);
    Search s = Find(block, key);
    if (!s.found && length == 0)
        return 0;
    // The current records, with the change made: replaced, deleted or inserted at its place.
    std::vector<Record> records;
    for (uint32_t i = 0; i < h.count; ++i)
        records.push_back({Key(block, i), block + Offset(block, i), Offset(block, i + 1) - Offset(block, i)});
    Record changed{key, static_cast<const BYTE*>(source), static_cast<uint32_t>(length)};
    if (s.found && length > 0)
        records[s.index] = changed;
    else if (s.found)
        records.erase(records.begin() + s.index);
    else
        records.insert(records.begin() + s.index, changed);
    uint32_t extraSize = h.offsetTable - sizeof(ListBlockHeader);
    std::vector<BYTE> layout = Layout(block + sizeof(ListBlockHeader), extraSize, records);
    return Store(list, layout) ? 0 : -1;
}

int ListEnum(MemHandle* list, ListEnumProc proc, LPARAM user)
{
    MemLockScope lock(list, __FILE__, __LINE__);
    BYTE* block = lock.Data();
    if (!block)
        return -1;
    uint32_t count = Header(block).count;
    for (uint32_t i = 0; proc && i < count; ++i)
    {
        int size = static_cast<int>(Offset(block, i + 1) - Offset(block, i));
        if (!proc(block + Offset(block, i), Key(block, i), size, user))
            break;
    }
    return static_cast<int>(count);
}

int ListCount(MemHandle* list)
{
    MemLockScope lock(list, __FILE__, __LINE__);
    return lock.Data() ? static_cast<int>(Header(lock.Data()).count) : -1;
}
