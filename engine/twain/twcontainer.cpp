// Capability containers and their crackers.
#include "engine/twain/twcontainer.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace
{

// A list longer than this is no capability a scanner could mean; refusing it keeps memory bounded.
constexpr size_t kMaxRangeItems = size_t{1} << 20;

// TWAIN packs its structures to two bytes, so these offsets are 2, 6 and 14. Size checks and item
// addresses count from them, not from the structure sizes, which already include a first item.
constexpr size_t kOneValueHeader = offsetof(TW_ONEVALUE, Item);
constexpr size_t kArrayListStart = offsetof(TW_ARRAY, ItemList);
constexpr size_t kEnumerationListStart = offsetof(TW_ENUMERATION, ItemList);

// The item part is at least four bytes, so even a one-byte or unknown type gets a whole
// TW_ONEVALUE, which SetItem and SetFix32 require. A TWTY_STR32 block takes 2 + 34 = 36 bytes.
size_t OneValueBlockSize(TW_UINT16 itemType)
{
    size_t item = TwItemSize(itemType);
    return kOneValueHeader + (item > 4 ? item : 4);
}

bool IsSignedType(TW_UINT16 type)
{
    return type == TWTY_INT8 || type == TWTY_INT16 || type == TWTY_INT32;
}

bool IsUnsignedType(TW_UINT16 type)
{
    return type == TWTY_UINT8 || type == TWTY_UINT16 || type == TWTY_UINT32 || type == TWTY_BOOL;
}

// The 32-bit range value as a number of the item type's width and sign.
long long RangeValue(TW_UINT32 raw, TW_UINT16 type)
{
    // Narrow types use only their low bits, whatever the source left above them. A raw 0xFFFF is
    // -1 as TWTY_INT16 but 65535 as TWTY_UINT16.
    switch (type)
    {
    case TWTY_INT8:
        return static_cast<TW_INT8>(raw & 0xFF);
    case TWTY_INT16:
        return static_cast<TW_INT16>(raw & 0xFFFF);
    case TWTY_UINT8:
        return raw & 0xFF;
    case TWTY_UINT16:
    case TWTY_BOOL:
        return raw & 0xFFFF;
    case TWTY_UINT32:
        return raw;
    default:
        return static_cast<TW_INT32>(raw);
    }
}

TW_FIX32 RawToFix32(TW_UINT32 raw)
{
    TW_FIX32 value;
    std::memcpy(&value, &raw, sizeof(value));
    return value;
}

// Number of steps of an integer range; the list then has steps + 1 entries.
bool IntegerSteps(const TW_RANGE& range, long long& min, long long& step, long long& steps)
{
    // Types that are not integers are read as signed 32-bit numbers.
    TW_UINT16 type = range.ItemType;
    if (!IsSignedType(type) && !IsUnsignedType(type))
        type = TWTY_INT32;
    min = RangeValue(range.MinValue, type);
    long long max = RangeValue(range.MaxValue, type);
    step = RangeValue(range.StepSize, type);
    // A step that is not positive, or a maximum not above the minimum, gives zero steps, so the
    // list holds just the minimum. Otherwise the division rounds down: 100 to 600 by 200 gives 2
    // steps, the entries 100, 300 and 500. The 64-bit type keeps max - min from overflowing at the
    // ends of the 32-bit range.
    steps = (step <= 0 || max <= min) ? 0 : (max - min) / step;
    return static_cast<unsigned long long>(steps) < kMaxRangeItems;
}

template <typename List, typename Convert>
bool ReadList(const CTwainMultiContainer& list, List& out, Convert convert)
{
    // The old list goes first, so an invalid container leaves it empty. If an item fails to
    // convert later, the items before it stay in the list, and the caller must go by the result.
    out.clear();
    if (!list.IsValid())
        return false;
    const size_t itemSize = TwItemSize(list.ItemType());
    for (TW_UINT32 i = 0; i < list.GetCount(); ++i)
    {
        const void* item = list.ItemAddress(i);
        typename List::value_type value{};
        if (!item || !convert(item, list.ItemType(), value, itemSize))
            return false;
        out.push_back(value);
    }
    return true;
}

} // namespace

float Fix32ToFloat(TW_FIX32 value)
{
    // Frac is unsigned and always adds to Whole, so -0.5 is held as Whole -1 and Frac 32768.
    return static_cast<float>(value.Whole) + static_cast<float>(value.Frac) / 65536.0f;
}

TW_FIX32 FloatToFix32(float value)
{
    // The value becomes a count of 1/65536 units, which is then split into its high and low 16
    // bits. For 8.5 the count is 557056, giving Whole 8 and Frac 32768.
    const TW_INT32 scaled = static_cast<TW_INT32>(value * 65536.0f + 0.5f);
    return TW_FIX32{static_cast<TW_INT16>(scaled >> 16), static_cast<TW_UINT16>(scaled & 0xFFFF)};
}

TW_FRAME MakeTwFrame(float left, float top, float right, float bottom)
{
    return TW_FRAME{FloatToFix32(left), FloatToFix32(top), FloatToFix32(right), FloatToFix32(bottom)};
}

void ClearTwLayout(TW_IMAGELAYOUT& layout)
{
    std::memset(&layout, 0, sizeof(layout));
}

// A result of 0 makes the readers refuse the item and a list container count as invalid, so a new
// type must be added here before it can be read.
size_t TwItemSize(TW_UINT16 itemType)
{
    switch (itemType)
    {
    case TWTY_INT8:
    case TWTY_UINT8:
        return 1;
    case TWTY_INT16:
    case TWTY_UINT16:
    case TWTY_BOOL:
        return 2;
    case TWTY_INT32:
    case TWTY_UINT32:
    case TWTY_FIX32:
        return 4;
    case TWTY_FRAME:
        return 16;
    case TWTY_STR32:
        return 34;
    case TWTY_STR64:
        return 66;
    case TWTY_STR128:
        return 130;
    case TWTY_STR255:
        return 256;
    default:
        return 0;
    }
}

namespace
{

// The text of a string item, never read past its item or block.
std::string ItemText(const void* item, size_t available)
{
    const char* text = static_cast<const char*>(item);
    size_t length = 0;
    // The limit is tested before the character, so a string without a terminator ends at the
    // limit.
    while (length < available && text[length])
        ++length;
    return std::string(text, length);
}

// Sets both the long and the float form of one item; ItemToLong and ItemToFloat each keep one of
// them. On failure neither output is written, so the caller's earlier value stays.
bool ItemNumber(const void* item, TW_UINT16 itemType, size_t available, long& asLong, float& asFloat)
{
    const size_t size = TwItemSize(itemType);
    if (!item || size == 0 || itemType == TWTY_FRAME)
        return false;
    const BYTE* p = static_cast<const BYTE*>(item);
    // The string types have the highest numbers among the types with a size, so this test selects
    // exactly them. A string may be cut short by the block, while a number needs all its bytes.
    // Text that does not begin with a number reads as 0 and still succeeds.
    if (itemType >= TWTY_STR32)
    {
        std::string text = ItemText(item, available < size ? available : size);
        asLong = std::atol(text.c_str());
        asFloat = static_cast<float>(std::atof(text.c_str()));
        return true;
    }
    if (available < size)
        return false;
    // Starting from zero clears the bytes a narrow item does not fill. The copy puts the item in
    // the low bytes, as Windows is little-endian, and works at addresses that are not aligned,
    // which packed blocks often give.
    TW_UINT32 raw = 0;
    std::memcpy(&raw, p, size);
    switch (itemType)
    {
    case TWTY_INT8:
        // The cast to the narrow type brings the sign back: a raw 0xFE becomes -2.
        asLong = static_cast<TW_INT8>(raw);
        break;
    case TWTY_INT16:
        asLong = static_cast<TW_INT16>(raw);
        break;
    case TWTY_INT32:
        asLong = static_cast<long>(static_cast<TW_INT32>(raw));
        break;
    case TWTY_UINT8:
    case TWTY_UINT16:
    case TWTY_BOOL:
        asLong = static_cast<long>(raw);
        break;
    case TWTY_UINT32:
        asLong = static_cast<long>(raw);
        // The float comes from the unsigned number, since long has 32 bits on Windows and would
        // turn values above 2147483647 negative.
        asFloat = static_cast<float>(raw);
        return true;
    case TWTY_FIX32:
        // Whole alone rounds down: 300.5 gives 300, and -0.5 gives -1.
        asLong = RawToFix32(raw).Whole;
        asFloat = Fix32ToFloat(RawToFix32(raw));
        return true;
    default:
        return false;
    }
    asFloat = static_cast<float>(asLong);
    return true;
}

} // namespace

BOOL ItemToLong(const void* item, TW_UINT16 itemType, long& value, size_t available)
{
    float ignored = 0;
    return ItemNumber(item, itemType, available, value, ignored);
}

BOOL ItemToFloat(const void* item, TW_UINT16 itemType, float& value, size_t available)
{
    long ignored = 0;
    return ItemNumber(item, itemType, available, ignored, value);
}

// The block is freed whether it was allocated here or taken from the source, so a handle obtained
// from GetHandle must not be freed elsewhere or used after the container is gone. The lock is held
// for the container's whole life, which keeps m_pBlock valid.
CTwainContainer::~CTwainContainer()
{
    if (m_hContainer)
    {
        if (m_pBlock)
            GlobalUnlock(m_hContainer);
        GlobalFree(m_hContainer);
    }
}

// The held block is freed before the new one is locked, so the handle passed in must not be the
// one already held. A null handle leaves an empty container that IsValid refuses.
void CTwainContainer::TakeHandle(HGLOBAL handle)
{
    if (m_hContainer)
    {
        if (m_pBlock)
            GlobalUnlock(m_hContainer);
        GlobalFree(m_hContainer);
    }
    m_hContainer = handle;
    m_bOwnsHandle = 0;
    m_Size = handle ? static_cast<TW_UINT32>(GlobalSize(handle)) : 0;
    m_pBlock = handle ? static_cast<BYTE*>(GlobalLock(handle)) : nullptr;
    // A failed lock must also clear the size, because CTwainOneValue::ItemType tests only m_Size
    // before it reads the block.
    if (!m_pBlock)
        m_Size = 0;
}

bool CTwainContainer::Allocate(size_t bytes)
{
    // GHND gives a movable block filled with zeros, so the item is 0 until a setter runs. A handle
    // already held is not freed here, so this is for a newly built container.
    m_hContainer = GlobalAlloc(GHND, bytes);
    m_bOwnsHandle = 1;
    m_pBlock = m_hContainer ? static_cast<BYTE*>(GlobalLock(m_hContainer)) : nullptr;
    m_Size = m_pBlock ? static_cast<TW_UINT32>(bytes) : 0;
    return m_pBlock != nullptr;
}

// If the allocation fails the object still exists: IsValid is false and the setters do nothing.
CTwainOneValue::CTwainOneValue(TW_UINT16 itemType) : CTwainContainer(TWON_ONEVALUE)
{
    if (Allocate(OneValueBlockSize(itemType)))
        reinterpret_cast<TW_ONEVALUE*>(m_pBlock)->ItemType = itemType;
}

CTwainOneValue::CTwainOneValue(HGLOBAL handle) : CTwainContainer(TWON_ONEVALUE)
{
    TakeHandle(handle);
}

TW_UINT16 CTwainOneValue::ItemType() const
{
    // 0xFFFF stands for no type; TwItemSize gives 0 for it, so the readers refuse the item.
    return m_Size >= kOneValueHeader ? reinterpret_cast<const TW_ONEVALUE*>(m_pBlock)->ItemType : 0xFFFF;
}

bool CTwainOneValue::IsValid() const
{
    // One item byte is enough here because a string may be shorter than its type's full size.
    // Whether a number is complete is checked by ItemNumber, which gets the count from ItemBytes.
    return m_pBlock && m_Size >= kOneValueHeader + 1;
}

void CTwainOneValue::SetItem(int value)
{
    // A value of -1 is stored as 65535, which reads back as -1 from a TWTY_INT16 container but as
    // 65535 from a TWTY_INT32 one.
    if (m_pBlock && m_Size >= sizeof(TW_ONEVALUE))
        reinterpret_cast<TW_ONEVALUE*>(m_pBlock)->Item = static_cast<TW_UINT32>(value & 0xFFFF);
}

// The item type is left as it is, so the container must have been built with TWTY_FIX32 for the
// value to read back as a fraction.
void CTwainOneValue::SetFix32(TW_FIX32 value)
{
    if (m_pBlock && m_Size >= sizeof(TW_ONEVALUE))
        std::memcpy(m_pBlock + kOneValueHeader, &value, sizeof(value));
}

const void* CTwainOneValue::ItemAddress() const
{
    return IsValid() ? m_pBlock + kOneValueHeader : nullptr;
}

// Counts everything after the header, which can be more than the item itself; ItemNumber limits
// strings to their type's size.
size_t CTwainOneValue::ItemBytes() const
{
    return IsValid() ? m_Size - kOneValueHeader : 0;
}

CTwainMultiContainer::CTwainMultiContainer(TW_UINT16 conType, HGLOBAL handle, size_t listStart)
    : CTwainContainer(conType), m_ListStart(listStart)
{
    TakeHandle(handle);
}

TW_UINT16 CTwainMultiContainer::ItemType() const
{
    // Arrays and enumerations both begin with the item type and then the item count, so one reader
    // serves both and only m_ListStart differs.
    return m_pBlock && m_Size >= m_ListStart ? *reinterpret_cast<const TW_UINT16*>(m_pBlock) : 0xFFFF;
}

TW_UINT32 CTwainMultiContainer::GetCount() const
{
    if (!m_pBlock || m_Size < m_ListStart)
        return 0;
    TW_UINT32 count;
    // The count lies at offset 2, which is not aligned for 32 bits, hence the copy. It is the
    // source's own figure and may exceed what the block holds; IsValid compares the two.
    std::memcpy(&count, m_pBlock + 2, sizeof(count));
    return count;
}

bool CTwainMultiContainer::IsValid() const
{
    if (!m_pBlock || m_Size < m_ListStart)
        return false;
    const size_t itemSize = TwItemSize(ItemType());
    if (itemSize == 0)
        return false;
    // Three TWTY_FIX32 items in an array need 6 + 3 * 4 = 18 bytes. The 64-bit product matters in
    // a 32-bit build, where a count of 0x40000000 times 4 would wrap to 0 and pass. A count of
    // zero is valid and gives an empty list.
    const unsigned long long needed = m_ListStart + static_cast<unsigned long long>(GetCount()) * itemSize;
    return needed <= m_Size;
}

// Checks the index against both the count and the block, so an index read from the source can be
// passed in directly, as PickItem does.
const void* CTwainMultiContainer::ItemAddress(TW_UINT32 index) const
{
    const size_t itemSize = TwItemSize(ItemType());
    if (!m_pBlock || itemSize == 0 || index >= GetCount())
        return nullptr;
    const unsigned long long end = m_ListStart + (static_cast<unsigned long long>(index) + 1) * itemSize;
    if (end > m_Size)
        return nullptr;
    return m_pBlock + m_ListStart + static_cast<size_t>(index) * itemSize;
}

CTwainEnumeration::CTwainEnumeration(HGLOBAL handle)
    : CTwainMultiContainer(TWON_ENUMERATION, handle, kEnumerationListStart)
{
}

// The current and default indices are not checked here. An enumeration with a bad index can still
// be read as a list, while picking a single value from it fails in ItemAddress.
bool CTwainEnumeration::IsValid() const
{
    return CTwainMultiContainer::IsValid();
}

TW_UINT32 CTwainEnumeration::GetCurrentIndex() const
{
    // 0xFFFFFFFF is never below the item count, so ItemAddress answers it with null.
    return m_pBlock && m_Size >= kEnumerationListStart ? reinterpret_cast<const TW_ENUMERATION*>(m_pBlock)->CurrentIndex
                                                       : 0xFFFFFFFF;
}

TW_UINT32 CTwainEnumeration::GetDefaultIndex() const
{
    return m_pBlock && m_Size >= kEnumerationListStart ? reinterpret_cast<const TW_ENUMERATION*>(m_pBlock)->DefaultIndex
                                                       : 0xFFFFFFFF;
}

CTwainArray::CTwainArray(HGLOBAL handle) : CTwainMultiContainer(TWON_ARRAY, handle, kArrayListStart) {}

CTwainRange::CTwainRange(HGLOBAL handle) : CTwainContainer(TWON_RANGE)
{
    TakeHandle(handle);
}

TW_UINT16 CTwainRange::ItemType() const
{
    return IsValid() ? Range().ItemType : 0xFFFF;
}

bool CTwainRange::IsValid() const
{
    // Range() reads the block without a check, so this must hold before it is called; Crack and
    // ItemType both see to that.
    return m_pBlock && m_Size >= sizeof(TW_RANGE);
}

// True means only that the type was recognised; a null or short block still has to be caught by
// IsValid.
bool CTwainContainerHolder::Adopt(TW_UINT16 conType, HGLOBAL handle)
{
    switch (conType)
    {
    case TWON_ONEVALUE:
        m_pContainer = std::make_unique<CTwainOneValue>(handle);
        return true;
    case TWON_ENUMERATION:
        m_pContainer = std::make_unique<CTwainEnumeration>(handle);
        return true;
    case TWON_ARRAY:
        m_pContainer = std::make_unique<CTwainArray>(handle);
        return true;
    case TWON_RANGE:
        m_pContainer = std::make_unique<CTwainRange>(handle);
        return true;
    default:
        // The handle is neither kept nor freed for an unknown type, so it stays with the caller.
        m_pContainer.reset();
        return false;
    }
}

BOOL CContainerCracker::Crack(const CTwainContainer* container)
{
    // Cleared first, so that a failed attempt does not leave the success of an earlier one
    // standing. The value from that earlier attempt may remain, so check the result before using
    // it.
    m_bCracked = FALSE;
    m_pContainer = container;
    // The readers below rely on this check, above all FromRange, which uses the block directly.
    if (!container || !container->IsValid())
        return FALSE;
    bool ok = false;
    // The casts are sound because each container class passes its own type constant to the base
    // constructor; a new class must do the same.
    switch (container->GetContainerType())
    {
    case TWON_ARRAY:
        ok = FromArray(*static_cast<const CTwainArray*>(container));
        break;
    case TWON_ENUMERATION:
        ok = FromEnumeration(*static_cast<const CTwainEnumeration*>(container));
        break;
    case TWON_ONEVALUE:
        ok = FromOneValue(*static_cast<const CTwainOneValue*>(container));
        break;
    case TWON_RANGE:
        ok = FromRange(*static_cast<const CTwainRange*>(container));
        break;
    default:
        return FALSE;
    }
    m_bCracked = ok ? TRUE : FALSE;
    return m_bCracked;
}

TW_UINT32 CContainerToValue::PickRange(const TW_RANGE& range) const
{
    // Any choice other than CRACK_DEFAULT takes the current value.
    return m_Which == CRACK_DEFAULT ? range.DefaultValue : range.CurrentValue;
}

const void* CContainerToValue::PickItem(const CTwainEnumeration& enumeration) const
{
    const TW_UINT32 index = m_Which == CRACK_DEFAULT ? enumeration.GetDefaultIndex() : enumeration.GetCurrentIndex();
    return enumeration.ItemAddress(index);
}

bool CContainerLong::FromRange(const CTwainRange& range)
{
    const TW_UINT32 raw = PickRange(range.Range());
    // The range keeps every value in 32 bits, so narrow types are read from the low bytes of this
    // copy.
    return ItemToLong(&raw, range.ItemType(), m_Value, sizeof(raw));
}

bool CContainerLong::FromOneValue(const CTwainOneValue& value)
{
    return ItemToLong(value.ItemAddress(), value.ItemType(), m_Value, value.ItemBytes());
}

bool CContainerLong::FromEnumeration(const CTwainEnumeration& enumeration)
{
    // ItemAddress has already checked that the whole item lies in the block, so its full size can
    // be given. A bad index arrives as null and is refused.
    return ItemToLong(PickItem(enumeration), enumeration.ItemType(), m_Value, TwItemSize(enumeration.ItemType()));
}

bool CContainerFloat::FromRange(const CTwainRange& range)
{
    const TW_UINT32 raw = PickRange(range.Range());
    return ItemToFloat(&raw, range.ItemType(), m_Value, sizeof(raw));
}

bool CContainerFloat::FromOneValue(const CTwainOneValue& value)
{
    return ItemToFloat(value.ItemAddress(), value.ItemType(), m_Value, value.ItemBytes());
}

bool CContainerFloat::FromEnumeration(const CTwainEnumeration& enumeration)
{
    return ItemToFloat(PickItem(enumeration), enumeration.ItemType(), m_Value, TwItemSize(enumeration.ItemType()));
}

bool ExpandRangeToLongs(const TW_RANGE& range, CLongArray& out)
{
    out.clear();
    if (range.ItemType == TWTY_FIX32)
    {
        CFloatArray values;
        if (!ExpandRangeToFloats(range, values))
            return false;
        // Each value is cut toward zero and duplicates stay: 1 to 2.5 by 0.5 gives 1, 1, 2, 2.
        for (float value : values)
            out.push_back(static_cast<long>(value));
        return true;
    }
    long long min = 0;
    long long step = 0;
    long long steps = 0;
    if (!IntegerSteps(range, min, step, steps))
        return false;
    try
    {
        out.reserve(static_cast<size_t>(steps) + 1);
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
    for (long long i = 0; i <= steps; ++i)
        out.push_back(static_cast<long>(min + i * step));
    return true;
}

bool ExpandRangeToFloats(const TW_RANGE& range, CFloatArray& out)
{
    out.clear();
    if (range.ItemType == TWTY_FIX32)
    {
        const float min = Fix32ToFloat(RawToFix32(range.MinValue));
        const float max = Fix32ToFloat(RawToFix32(range.MaxValue));
        const float step = Fix32ToFloat(RawToFix32(range.StepSize));
        // 50 to 300 by 100 gives 2.5, cut to 2 steps, so the list is 50, 150, 250 and the maximum
        // itself is not in it.
        double steps = (step > 0 && max > min) ? std::trunc((max - min) / step) : 0;
        // The limit is tested before the conversion to a count and before any memory is reserved,
        // as a tiny step can give billions of entries.
        if (steps >= static_cast<double>(kMaxRangeItems))
            return false;
        const size_t count = static_cast<size_t>(steps) + 1;
        out.reserve(count);
        float value = min;
        // Repeated adding can round a value past the maximum, and the second test then ends the
        // list early. The first entry is exempt, so a range whose maximum lies below its minimum
        // still yields the minimum.
        for (size_t i = 0; i < count && (i == 0 || value <= max); ++i)
        {
            out.push_back(value);
            value += step;
        }
        return true;
    }
    // Strings and frames give an empty list and still return true, whereas ExpandRangeToLongs
    // reads such a range as 32-bit integers. A true result therefore does not promise an entry.
    if (!IsSignedType(range.ItemType) && !IsUnsignedType(range.ItemType))
        return true;
    long long min = 0;
    long long step = 0;
    long long steps = 0;
    if (!IntegerSteps(range, min, step, steps))
        return false;
    out.reserve(static_cast<size_t>(steps) + 1);
    for (long long i = 0; i <= steps; ++i)
        out.push_back(static_cast<float>(min + i * step));
    return true;
}

namespace
{

// These overloads let the list template pick the long or float reader by its item type. They must
// stand before the template members, since a call with only built-in argument types finds just the
// overloads declared ahead of it.
bool ItemToValue(const void* item, TW_UINT16 type, long& value, size_t size)
{
    return ItemToLong(item, type, value, size) != FALSE;
}

bool ItemToValue(const void* item, TW_UINT16 type, float& value, size_t size)
{
    return ItemToFloat(item, type, value, size) != FALSE;
}

bool ExpandRange(const TW_RANGE& range, CLongArray& out)
{
    return ExpandRangeToLongs(range, out);
}

bool ExpandRange(const TW_RANGE& range, CFloatArray& out)
{
    return ExpandRangeToFloats(range, out);
}

} // namespace

template <typename Item>
bool CContainerList<Item>::FromRange(const CTwainRange& range)
{
    return ExpandRange(range.Range(), m_Values);
}

template <typename Item>
bool CContainerList<Item>::FromList(const CTwainMultiContainer& list)
{
    return ReadList(list, m_Values, [](const void* item, TW_UINT16 type, Item& value, size_t size) {
        return ItemToValue(item, type, value, size);
    });
}

template <typename Item>
bool CContainerList<Item>::FromOneValue(const CTwainOneValue& value)
{
    // Emptied before the read, so a failure leaves no old entries; a single value becomes a list
    // of one.
    m_Values.clear();
    Item item{};
    if (!ItemToValue(value.ItemAddress(), value.ItemType(), item, value.ItemBytes()))
        return false;
    m_Values.push_back(item);
    return true;
}

// The member bodies are visible only in this source file, so each item type must be instantiated
// here. Another type would also need its own ItemToValue and ExpandRange overloads.
template class CContainerList<long>;
template class CContainerList<float>;
