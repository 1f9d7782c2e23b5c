// Memory handles and keyed record lists, with the block layout that the list keeps.
#include "foundation/listman.h"
#include "foundation/memman.h"

#include "testsupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// Exercises memory handles and the keyed record lists stored in them, comparing return values,
// record order and the raw words of the block. The list tests share a fixture that creates an
// empty list with 12 extra bytes and destroys it after the test. Records walks a list through
// ListEnum to show its contents, while Block copies the same memory to show its layout. Where
// refused calls are counted, an AssertionRecorder is created before them, because it sees only the
// reports made during its lifetime.
#define HERE __FILE__, __LINE__

TEST(MemHandles, AllocResizeDuplicateFree)
{
    MemHandle* handle = MemAlloc(8, HERE);
    ASSERT_NE(nullptr, handle);
    EXPECT_EQ(8, MemSize(handle));
    auto* bytes = static_cast<BYTE*>(MemLock(handle, HERE));
    // The size is 8, so index 7 is the last byte: a new block is zero-filled to its end.
    EXPECT_EQ(0, bytes[7]);
    std::memcpy(bytes, "abcdefgh", 8);
    EXPECT_EQ(1, MemUnlock(handle, HERE));

    // The handle stays the same after growing, but the bytes are reached through a new lock, since
    // a resize may move them.
    EXPECT_EQ(handle, MemRealloc(handle, 4096, HERE));
    bytes = static_cast<BYTE*>(MemLock(handle, HERE));
    EXPECT_EQ(0, std::memcmp(bytes, "abcdefgh", 8));
    EXPECT_EQ(0, bytes[4095]); // the new part is zero-filled
    MemUnlock(handle, HERE);

    MemHandle* copy = MemDuplicate(handle, HERE);
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(4096, MemSize(copy));
    EXPECT_EQ(0, std::memcmp(copy->data, "abcdefgh", 8));
    EXPECT_EQ(1, MemFree(copy, HERE));
    EXPECT_EQ(1, MemFree(handle, HERE));
    EXPECT_EQ(0, MemFree(nullptr, HERE));
    EXPECT_EQ(nullptr, MemLock(nullptr, HERE));
}

TEST(MemHandles, MisuseIsReported)
{
    AssertionRecorder recorder;
    EXPECT_EQ(nullptr, MemAlloc(-1, HERE));
    EXPECT_EQ(nullptr, MemRealloc(nullptr, 4, HERE));
    EXPECT_EQ(nullptr, MemDuplicate(nullptr, HERE));
    MemHandle* handle = MemAlloc(4, HERE);
    EXPECT_EQ(nullptr, MemRealloc(handle, -4, HERE));
    EXPECT_EQ(1, MemUnlock(handle, HERE)); // not locked
    // One report for each of the five misuses: a negative size, a null handle twice, a negative
    // resize and an unlock without a lock. The valid MemAlloc(4) adds none.
    EXPECT_EQ(5u, recorder.reports.size());
    EXPECT_EQ(4, MemSize(handle));

    // A locked handle is not freed, and the answer says so.
    MemLock(handle, HERE);
    recorder.reports.clear();
    EXPECT_EQ(0, MemFree(handle, HERE));
    EXPECT_EQ(1u, recorder.reports.size());
    // The refused free leaves the lock count alone, so a single unlock is enough before the handle
    // can be freed.
    EXPECT_EQ(1, handle->locks);
    MemUnlock(handle, HERE);
    EXPECT_EQ(1, MemFree(handle, HERE));
}

// The records of a list in order, as "key:bytes".
std::vector<std::string> Records(MemHandle* list)
{
    std::vector<std::string> out;
    // A lambda without captures converts to a plain function pointer, so the vector's address
    // travels in the LPARAM and is cast back inside.
    ListEnum(
        list,
        [](void* data, UINT key, int size, LPARAM user) {
            auto* records = reinterpret_cast<std::vector<std::string>*>(user);
            // The string is built from the size because records carry no terminator and may hold
            // zero bytes.
            records->push_back(std::to_string(key) + ":" + std::string(static_cast<char*>(data), size));
            return 1;
        },
        reinterpret_cast<LPARAM>(&out));
    return out;
}

// Reads the block's header words and tables.
struct Block
{
    std::vector<uint32_t> words;
    explicit Block(MemHandle* list)
    {
        // The division drops a tail shorter than a word: a block of 67 bytes gives 16 words, which
        // still covers tables that end at byte 56.
        words.resize(static_cast<size_t>(MemSize(list)) / 4);
        std::memcpy(words.data(), list->data, words.size() * 4);
    }
    // Takes a byte offset, the form in which the header stores its table positions. It has to be a
    // multiple of 4 to name a whole word.
    uint32_t At(uint32_t offset) const { return words[offset / 4]; }
};

class Lists : public ::testing::Test
{
protected:
    void TearDown() override { ListDestroy(m_list); }
    MemHandle* m_list = ListCreate(kExtra);
    static constexpr int kExtra = 12;
};

TEST_F(Lists, KeepsDescendingKeyOrderAndTheLayout)
{
    ASSERT_NE(nullptr, m_list);
    // An empty list holds a 16-byte header, the extra bytes and one end offset: 16 + 12 + 4 = 32.
    EXPECT_EQ(20 + kExtra, MemSize(m_list));
    EXPECT_EQ(0, ListSet(m_list, 5, "five", 4));
    EXPECT_EQ(0, ListSet(m_list, 9, "nine!", 5));
    EXPECT_EQ(0, ListSet(m_list, 7, "se", 2));
    EXPECT_EQ((std::vector<std::string>{"9:nine!", "7:se", "5:five"}), Records(m_list));

    Block b(m_list);
    EXPECT_EQ(static_cast<uint32_t>(MemSize(m_list)), b.At(0));
    EXPECT_EQ(3u, b.At(4));
    EXPECT_EQ(16u + kExtra, b.At(8));
    EXPECT_EQ(16u + kExtra + 16, b.At(12));
    // Header, extra bytes, four offsets and three keys: 16 + 12 + 16 + 12 = 56. The records start
    // at 56, 61 and 63 and end at 67.
    uint32_t data = 16 + kExtra + 16 + 12;
    // Offsets: each record's start, then the end.
    EXPECT_EQ(data, b.At(b.At(8)));
    EXPECT_EQ(data + 5, b.At(b.At(8) + 4));
    EXPECT_EQ(data + 7, b.At(b.At(8) + 8));
    // There is one offset more than there are records, so the last record's size is also a
    // difference: 67 - 63 = 4 bytes for key 5.
    EXPECT_EQ(data + 11, b.At(b.At(8) + 12));
    // Keys in ascending order: the last record's first.
    EXPECT_EQ(5u, b.At(b.At(12)));
    EXPECT_EQ(7u, b.At(b.At(12) + 4));
    // Records run downwards and keys upwards, so record i has its key in slot count - 1 - i:
    // record 0 pairs with slot 2, key 9.
    EXPECT_EQ(9u, b.At(b.At(12) + 8));
    EXPECT_EQ(data + 11, b.At(0));
}

TEST_F(Lists, ReplacesAndDeletesWithoutTouchingOthers)
{
    ListSet(m_list, 5, "five", 4);
    ListSet(m_list, 9, "nine", 4);
    ListSet(m_list, 7, "seven", 5);
    EXPECT_EQ(0, ListSet(m_list, 7, "seventy-seven", 13));
    EXPECT_EQ((std::vector<std::string>{"9:nine", "7:seventy-seven", "5:five"}), Records(m_list));
    EXPECT_EQ(0, ListSet(m_list, 7, "7", 1));
    EXPECT_EQ((std::vector<std::string>{"9:nine", "7:7", "5:five"}), Records(m_list));
    // A null source with size 0 deletes the key; with a larger size it stores a zero-filled record
    // instead.
    EXPECT_EQ(0, ListSet(m_list, 9, nullptr, 0));
    EXPECT_EQ(0, ListSet(m_list, 12, nullptr, 0)); // absent: nothing to delete
    EXPECT_EQ((std::vector<std::string>{"7:7", "5:five"}), Records(m_list));
    ListSet(m_list, 7, nullptr, 0);
    ListSet(m_list, 5, nullptr, 0);
    // Deleting the last record shrinks the block back to its empty size of 32 bytes, extra bytes
    // included.
    EXPECT_EQ(20 + kExtra, MemSize(m_list));
    EXPECT_EQ(0, ListCount(m_list));
}

TEST_F(Lists, RecordsWithoutSourceAreZeroFilled)
{
    ListSet(m_list, 50, "middle", 6);
    EXPECT_EQ(0, ListSet(m_list, 10, nullptr, 4)); // appended after the smallest key
    EXPECT_EQ(0, ListSet(m_list, 90, nullptr, 3)); // inserted first
    EXPECT_EQ(0, ListSet(m_list, 50, nullptr, 8)); // replaced, longer
    EXPECT_EQ((std::vector<std::string>{"90:" + std::string(3, '\0'), "50:" + std::string(8, '\0'),
                                        "10:" + std::string(4, '\0')}),
              Records(m_list));
}

TEST_F(Lists, GetCopiesAtMostTheBuffer)
{
    ListSet(m_list, 3, "abcdef", 6);
    char buffer[8] = "";
    // Without a buffer the answer is the record's full size; with one it is the number of bytes
    // copied.
    EXPECT_EQ(6, ListGet(m_list, 3, nullptr, 0));
    EXPECT_EQ(4, ListGet(m_list, 3, buffer, 4));
    EXPECT_EQ("abcd", std::string(buffer, 4));
    EXPECT_EQ(0, ListGet(m_list, 4, buffer, 8));
    EXPECT_EQ(-1, ListGet(nullptr, 3, buffer, 8));
    EXPECT_TRUE(ListContains(m_list, 3));
    EXPECT_FALSE(ListContains(m_list, 2));
    EXPECT_EQ(0, m_list->locks); // every operation unlocks again

    AssertionRecorder recorder;
    EXPECT_EQ(-1, ListGet(m_list, LIST_RESERVED_KEY, buffer, 8));
    EXPECT_EQ(-1, ListSet(m_list, LIST_RESERVED_KEY, "x", 1));
    EXPECT_EQ(-1, ListSet(m_list, 0xFFFFFFFFu, "x", 1));
    EXPECT_EQ(3u, recorder.reports.size());
}

TEST_F(Lists, EnumStopsButCountsAll)
{
    for (UINT key : {1u, 2u, 3u})
        ListSet(m_list, key, "r", 1);
    int calls = 0;
    // The callback answers 0 on the first record, which ends the calls, yet the result is still
    // the full count of 3.
    int count = ListEnum(
        m_list,
        [](void*, UINT, int, LPARAM user) {
            ++*reinterpret_cast<int*>(user);
            return 0;
        },
        reinterpret_cast<LPARAM>(&calls));
    EXPECT_EQ(3, count);
    EXPECT_EQ(1, calls);
    EXPECT_EQ(-1, ListEnum(nullptr, nullptr, 0));
}

TEST_F(Lists, FindInALockedBlock)
{
    ListSet(m_list, 8, "eight", 5);
    ListSet(m_list, 0, "zero", 4);
    // ListFind and ListExtra take the block's address, not the handle, so the lock is held for as
    // long as their pointers are used.
    void* block = MemLock(m_list, HERE);
    // Starting at -1 shows that ListFind writes the size in both cases: 5 for key 8, then 0 for
    // the missing key 6.
    int size = -1;
    auto* eight = static_cast<char*>(ListFind(block, 8, &size));
    ASSERT_NE(nullptr, eight);
    EXPECT_EQ(5, size);
    EXPECT_EQ("eight", std::string(eight, 5));
    EXPECT_EQ(nullptr, ListFind(block, 6, &size));
    EXPECT_EQ(0, size);
    EXPECT_EQ(static_cast<BYTE*>(block) + 16, ListExtra(block));
    MemUnlock(m_list, HERE);
}
} // namespace
