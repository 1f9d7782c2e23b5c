// Capability containers as sources return them, honest and lying, read by the crackers; the resolution
// and pixel-type choice over the lists they give.
#include "engine/twain/twapp.h"
#include "engine/twain/twcontainer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{

// A global block as a source would return it, built from bytes.
HGLOBAL Block(const std::vector<BYTE>& bytes)
{
    // GHND memory is movable, so the handle has no address until GlobalLock gives one; the copy
    // has to happen between the lock and the unlock.
    HGLOBAL handle = GlobalAlloc(GHND, bytes.size());
    std::memcpy(GlobalLock(handle), bytes.data(), bytes.size());
    GlobalUnlock(handle);
    return handle;
}

// Appends the value's own bytes without alignment padding, so a 16-bit type followed by a 32-bit
// count puts the count at offset 2. The width comes from T, so callers must pass exactly sized
// types.
template <typename T>
void Put(std::vector<BYTE>& bytes, T value)
{
    const BYTE* p = reinterpret_cast<const BYTE*>(&value);
    bytes.insert(bytes.end(), p, p + sizeof(T));
}

// Packs a fixed-point number into 32 raw bits so that it can travel through Range's TW_UINT32
// parameters. Fix(100) has whole part 100 and fraction 0, which gives the raw value 100.
TW_UINT32 Fix(float value)
{
    TW_FIX32 fix = FloatToFix32(value);
    TW_UINT32 raw;
    std::memcpy(&raw, &fix, sizeof(raw));
    return raw;
}

// Lays out 2 + 5 * 4 = 22 bytes. The bounds take 32 bits each whatever the item type, and current
// is written twice, for the default and the current value.
std::vector<BYTE> Range(TW_UINT16 type, TW_UINT32 min, TW_UINT32 max, TW_UINT32 step, TW_UINT32 current)
{
    std::vector<BYTE> bytes;
    Put(bytes, type);
    for (TW_UINT32 v : {min, max, step, current, current})
        Put(bytes, v);
    return bytes;
}

// The count is written as told and not taken from items, which lets a case claim 1000 items and
// carry three. The current index fills the default index too; the items are 16 bits wide.
std::vector<BYTE> Enumeration(TW_UINT16 type, TW_UINT32 count, TW_UINT32 current, const std::vector<TW_UINT16>& items)
{
    std::vector<BYTE> bytes;
    Put(bytes, type);
    Put(bytes, count);
    Put(bytes, current);
    Put(bytes, current);
    for (TW_UINT16 item : items)
        Put(bytes, item);
    return bytes;
}

// As in Enumeration the count is independent of the items. An array has no current value, so the
// cases over it expect the single-value cracker to fail.
std::vector<BYTE> Array(TW_UINT16 type, TW_UINT32 count, const std::vector<TW_UINT16>& items)
{
    std::vector<BYTE> bytes;
    Put(bytes, type);
    Put(bytes, count);
    for (TW_UINT16 item : items)
        Put(bytes, item);
    return bytes;
}

// The item is passed as raw bytes, since its width depends on the type: 4 bytes for the numbers
// here, 16 for a frame, 34 for a TW_STR32.
std::vector<BYTE> OneValue(TW_UINT16 type, const std::vector<BYTE>& item)
{
    std::vector<BYTE> bytes;
    Put(bytes, type);
    bytes.insert(bytes.end(), item.begin(), item.end());
    return bytes;
}

struct Crack
{
    bool cracked;
    std::vector<long> longs;
    std::vector<float> floats;
    bool valueCracked;
    long value;
};

// Runs three crackers over the same block, so one call shows that a container may give a list, a
// current value, both or neither. The float cracker's success is not kept; a caller judges it by
// the floats.
Crack CrackAll(TW_UINT16 conType, const std::vector<BYTE>& bytes)
{
    Crack result{};
    CTwainContainerHolder holder;
    holder.Adopt(conType, Block(bytes));
    CContainerLongArray longs;
    result.cracked = longs.Crack(holder.Get());
    result.longs = longs.m_Values;
    CContainerFloatArray floats;
    floats.Crack(holder.Get());
    result.floats = floats.m_Values;
    CContainerLong value(CRACK_CURRENT);
    result.valueCracked = value.Crack(holder.Get());
    result.value = value.m_Value;
    return result;
}

struct ContainerCase
{
    const char* name;
    TW_UINT16 conType;
    std::vector<BYTE> bytes;
    bool cracked;
    std::vector<long> longs;
    bool valueCracked;
    long value;
};

} // namespace

// The list and the current value are judged separately, because a lie in one need not spoil the
// other: an index of 7 among three items still leaves the list {0, 1, 2} readable.
TEST(Containers, EveryKindHonestAndLying)
{
    // A step of 0, or a maximum below the minimum, must end as a list of the minimum alone and not
    // as an endless walk. The signed range starts at 0xFFFE, which is -2 in 16 bits, and so gives
    // -2, 0, 2. The huge range would hold 4294967281 values; its list is refused while its current
    // value 0 is still read. The array claiming 0x40000000 items of 2 bytes would need 0x80000000
    // bytes, more than a signed 32-bit size can hold.
    const ContainerCase cases[] = {
        {"unsigned range", TWON_RANGE, Range(TWTY_UINT16, 0, 10, 5, 5), true, {0, 5, 10}, true, 5},
        {"range of one value", TWON_RANGE, Range(TWTY_UINT16, 300, 300, 100, 300), true, {300}, true, 300},
        {"step zero", TWON_RANGE, Range(TWTY_UINT16, 100, 600, 0, 100), true, {100}, true, 100},
        {"maximum below minimum", TWON_RANGE, Range(TWTY_INT32, 600, 100, 100, 100), true, {600}, true, 100},
        {"signed range", TWON_RANGE, Range(TWTY_INT16, 0xFFFE, 2, 2, 0), true, {-2, 0, 2}, true, 0},
        {"huge range", TWON_RANGE, Range(TWTY_UINT32, 0, 0xFFFFFFF0, 1, 0), false, {}, true, 0},
        {"fix32 range",
         TWON_RANGE,
         Range(TWTY_FIX32, Fix(100), Fix(600), Fix(100), Fix(300)),
         true,
         {100, 200, 300, 400, 500, 600},
         true,
         300},
        {"fix32 step zero", TWON_RANGE, Range(TWTY_FIX32, Fix(75), Fix(600), 0, Fix(75)), true, {75}, true, 75},
        {"short range block", TWON_RANGE, {4, 0, 1, 0}, false, {}, false, 0},
        {"enumeration", TWON_ENUMERATION, Enumeration(TWTY_UINT16, 3, 1, {0, 1, 2}), true, {0, 1, 2}, true, 1},
        {"enumeration with too many items",
         TWON_ENUMERATION,
         Enumeration(TWTY_UINT16, 1000, 0, {0, 1, 2}),
         false,
         {},
         false,
         0},
        {"current index outside",
         TWON_ENUMERATION,
         Enumeration(TWTY_UINT16, 3, 7, {0, 1, 2}),
         true,
         {0, 1, 2},
         false,
         0},
        {"array", TWON_ARRAY, Array(TWTY_UINT16, 2, {2, 1}), true, {2, 1}, false, 0},
        {"array with too many items", TWON_ARRAY, Array(TWTY_UINT16, 0x40000000, {2, 1}), false, {}, false, 0},
        {"bool one value", TWON_ONEVALUE, OneValue(TWTY_BOOL, {1, 0, 0, 0}), true, {1}, true, 1},
        {"int8 one value", TWON_ONEVALUE, OneValue(TWTY_INT8, {0xFF, 0, 0, 0}), true, {-1}, true, -1},
        {"frame one value", TWON_ONEVALUE, OneValue(TWTY_FRAME, std::vector<BYTE>(16, 0)), false, {}, false, 0},
        {"unknown container kind", 9, Array(TWTY_UINT16, 1, {1}), false, {}, false, 0},
    };
    for (const ContainerCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Crack result = CrackAll(c.conType, c.bytes);
        EXPECT_EQ(result.cracked, c.cracked);
        // After a refusal the list's contents are left unchecked; the same goes for the value
        // below.
        if (c.cracked)
        {
            EXPECT_EQ(result.longs, c.longs);
        }
        EXPECT_EQ(result.valueCracked, c.valueCracked);
        if (c.valueCracked)
        {
            EXPECT_EQ(result.value, c.value);
        }
    }
}

TEST(Containers, NullHandleAndUnterminatedStrings)
{
    CTwainContainerHolder holder;
    holder.Adopt(TWON_ONEVALUE, nullptr);
    CContainerLong value;
    EXPECT_FALSE(value.Crack(holder.Get()));

    // A TW_STR32 item filled to its last byte without a terminator is read within its 34 bytes.
    std::vector<BYTE> item(34, '7');
    // The type word and the 34 characters make 36 bytes, and none of them ends the string.
    std::vector<BYTE> block = OneValue(TWTY_STR32, item);
    block.resize(2 + 34);
    holder.Adopt(TWON_ONEVALUE, Block(block));
    CContainerFloat number;
    ASSERT_TRUE(number.Crack(holder.Get()));
    // Thirty-three sevens make about 7.78e32 and thirty-four about 7.78e33. The bound therefore
    // allows one digit to be given up for a terminator, but no more, and both numbers fit a float.
    EXPECT_GT(number.m_Value, 7.7e32f);
}

TEST(Containers, FloatListsAndFix32)
{
    Crack result = CrackAll(TWON_RANGE, Range(TWTY_FIX32, Fix(50), Fix(1200), Fix(25), Fix(300)));
    // (1200 - 50) / 25 = 46 steps, and with both ends included 47 values.
    ASSERT_EQ(result.floats.size(), 47u);
    EXPECT_FLOAT_EQ(result.floats.back(), 1200);
    EXPECT_FLOAT_EQ(Fix32ToFloat(FloatToFix32(72.5f)), 72.5f);
    // The whole part is signed and the fraction is added to it: -2 + 0x8000 / 65536 = -1.5.
    TW_FIX32 negative{-2, 0x8000};
    EXPECT_FLOAT_EQ(Fix32ToFloat(negative), -1.5f);

    // A one value set with 1 carries the item 1; values keep only their low 16 bits.
    CTwainOneValue one(TWTY_BOOL);
    one.SetItem(1);
    long back = 0;
    ASSERT_TRUE(ItemToLong(one.ItemAddress(), one.ItemType(), back, one.ItemBytes()));
    EXPECT_EQ(back, 1);
    one.SetItem(0x12345);
    // Read as 32 bits although the container's type is TWTY_BOOL, so that anything left in the
    // upper half would show: 0x12345 has to come back as 0x2345.
    ASSERT_TRUE(ItemToLong(one.ItemAddress(), TWTY_UINT32, back, one.ItemBytes()));
    EXPECT_EQ(back, 0x2345);
}

TEST(Containers, CrackingReplacesTheOldList)
{
    CTwainContainerHolder holder;
    CContainerLongArray cracker;
    holder.Adopt(TWON_ARRAY, Block(Array(TWTY_UINT16, 3, {0, 1, 2})));
    ASSERT_TRUE(cracker.Crack(holder.Get()));
    // The second list is shorter on purpose. Appending would give {0, 1, 2, 2}, and overwriting in
    // place would leave {2, 1, 2}.
    holder.Adopt(TWON_ARRAY, Block(Array(TWTY_UINT16, 1, {2})));
    ASSERT_TRUE(cracker.Crack(holder.Get()));
    EXPECT_EQ(cracker.m_Values, (std::vector<long>{2}));
}

TEST(Choice, NearestResolutionAndPixelType)
{
    struct Case
    {
        std::vector<float> list;
        float asked;
        float chosen;
    };
    // 250 lies 50 away from both 200 and 300, and the entry later in the list wins: 300 when
    // ascending, 200 when descending. Requests outside the list go to its nearest end, 700 to 600
    // and 50 to 100.
    const Case cases[] = {
        {{100, 200, 300, 600}, 250, 300}, {{100, 200, 300, 600}, 700, 600},
        {{100, 200, 300, 600}, 50, 100},  {{100, 200, 300, 600}, 200, 200},
        {{600, 300, 200, 100}, 250, 200}, {{600, 300, 200, 100}, 90, 100},
        {{600, 300, 200, 100}, 900, 600}, {{300}, 1200, 300},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(NearestResolutionIn(c.list, c.asked), c.chosen) << c.asked;
    EXPECT_EQ(ChoosePixelTypeIn({TWPT_GRAY, TWPT_RGB}, TWPT_RGB), TWPT_RGB);
    // TWPT_BW is not offered, and the expected substitute is TWPT_RGB although TWPT_GRAY stands
    // first.
    EXPECT_EQ(ChoosePixelTypeIn({TWPT_GRAY, TWPT_RGB}, TWPT_BW), TWPT_RGB);
}
