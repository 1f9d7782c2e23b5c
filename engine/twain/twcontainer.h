// TWAIN capability containers: the global-memory blocks that carry one value, an enumeration, an array or
// a range of items, and the crackers that read whatever container a source returns into plain values.
// A source's block is never trusted: counts, indices and strings are checked against the block's size.
#pragma once

#include <windows.h>

#include <twain/twain.h>

#include <memory>
#include <vector>

using CFloatArray = std::vector<float>;
using CLongArray = std::vector<long>;

float Fix32ToFloat(TW_FIX32 value);
TW_FIX32 FloatToFix32(float value);
TW_FRAME MakeTwFrame(float left, float top, float right, float bottom);
void ClearTwLayout(TW_IMAGELAYOUT& layout);

// Bytes of one item of a TWTY_ type; 0 for types without an address.
size_t TwItemSize(TW_UINT16 itemType);

// Reads an item of `available` bytes (strings stop at the end of the item or of the block).
BOOL ItemToLong(const void* item, TW_UINT16 itemType, long& value, size_t available = 256);
BOOL ItemToFloat(const void* item, TW_UINT16 itemType, float& value, size_t available = 256);

class CTwainContainer
{
public:
    virtual ~CTwainContainer();
    virtual TW_UINT16 ItemType() const = 0;

    TW_UINT16 GetContainerType() const { return m_ConType; }
    HGLOBAL GetHandle() const { return m_hContainer; }
    TW_UINT32 GetBlockSize() const { return m_Size; }
    // False when the block is missing or too small for its own header and items.
    virtual bool IsValid() const { return m_pBlock != nullptr; }

protected:
    explicit CTwainContainer(TW_UINT16 conType) : m_ConType(conType) {}
    // Takes over a handle the source returned; a previously held one is freed first.
    void TakeHandle(HGLOBAL handle);
    bool Allocate(size_t bytes);

    HGLOBAL m_hContainer = nullptr;
    int m_bOwnsHandle = 0;
    TW_UINT16 m_ConType;
    TW_UINT32 m_Size = 0;
    BYTE* m_pBlock = nullptr;
};

class CTwainOneValue : public CTwainContainer
{
public:
    explicit CTwainOneValue(TW_UINT16 itemType); // a new block of that type
    explicit CTwainOneValue(HGLOBAL handle);     // over a returned block
    TW_UINT16 ItemType() const override;
    bool IsValid() const override;

    // Stores the value's low 16 bits as the 32-bit item.
    void SetItem(int value);
    void SetFix32(TW_FIX32 value);
    const void* ItemAddress() const;
    size_t ItemBytes() const;
};

class CTwainMultiContainer : public CTwainContainer
{
public:
    TW_UINT16 ItemType() const override;
    bool IsValid() const override;
    // Null for types without a size and for an index outside the block.
    const void* ItemAddress(TW_UINT32 index) const;
    TW_UINT32 GetCount() const;

protected:
    CTwainMultiContainer(TW_UINT16 conType, HGLOBAL handle, size_t listStart);
    size_t m_ListStart;
};

class CTwainEnumeration : public CTwainMultiContainer
{
public:
    explicit CTwainEnumeration(HGLOBAL handle);
    bool IsValid() const override;
    TW_UINT32 GetCurrentIndex() const;
    TW_UINT32 GetDefaultIndex() const;
};

class CTwainArray : public CTwainMultiContainer
{
public:
    explicit CTwainArray(HGLOBAL handle);
};

class CTwainRange : public CTwainContainer
{
public:
    explicit CTwainRange(HGLOBAL handle);
    TW_UINT16 ItemType() const override;
    bool IsValid() const override;
    const TW_RANGE& Range() const { return *reinterpret_cast<const TW_RANGE*>(m_pBlock); }
};

// Owns at most one container; replacing or destroying it deletes the held one.
class CTwainContainerHolder
{
public:
    void Replace(std::unique_ptr<CTwainContainer> container) { m_pContainer = std::move(container); }
    CTwainContainer* Get() const { return m_pContainer.get(); }
    // Builds the container that matches a returned container type; false for other types.
    bool Adopt(TW_UINT16 conType, HGLOBAL handle);

private:
    std::unique_ptr<CTwainContainer> m_pContainer;
};

// Which value a cracker takes from a range or an enumeration.
constexpr int CRACK_CURRENT = 2;
constexpr int CRACK_DEFAULT = 3;

class CContainerCracker
{
public:
    virtual ~CContainerCracker() = default;
    // True when the container was of a handled kind and could be read.
    BOOL Crack(const CTwainContainer* container);
    BOOL IsCracked() const { return m_bCracked; }

protected:
    virtual bool FromRange(const CTwainRange& range) = 0;
    virtual bool FromArray(const CTwainArray& array) = 0;
    virtual bool FromOneValue(const CTwainOneValue& value) = 0;
    virtual bool FromEnumeration(const CTwainEnumeration& enumeration) = 0;

    const CTwainContainer* m_pContainer = nullptr;
    BOOL m_bCracked = FALSE;
};

class CContainerToValue : public CContainerCracker
{
public:
    explicit CContainerToValue(int which = CRACK_CURRENT) : m_Which(which) {}

protected:
    bool FromArray(const CTwainArray&) override { return false; }
    TW_UINT32 PickRange(const TW_RANGE& range) const;
    const void* PickItem(const CTwainEnumeration& enumeration) const;
    int m_Which;
};

class CContainerLong : public CContainerToValue
{
public:
    using CContainerToValue::CContainerToValue;
    long m_Value = 0;

protected:
    bool FromRange(const CTwainRange& range) override;
    bool FromOneValue(const CTwainOneValue& value) override;
    bool FromEnumeration(const CTwainEnumeration& enumeration) override;
};

class CContainerFloat : public CContainerToValue
{
public:
    using CContainerToValue::CContainerToValue;
    float m_Value = 0;

protected:
    bool FromRange(const CTwainRange& range) override;
    bool FromOneValue(const CTwainOneValue& value) override;
    bool FromEnumeration(const CTwainEnumeration& enumeration) override;
};

// List crackers: every item of an array or enumeration, a range expanded; cracking replaces the old list.
template <typename Item>
class CContainerList : public CContainerCracker
{
public:
    std::vector<Item> m_Values;

protected:
    bool FromRange(const CTwainRange& range) override;
    bool FromArray(const CTwainArray& array) override { return FromList(array); }
    bool FromOneValue(const CTwainOneValue& value) override;
    bool FromEnumeration(const CTwainEnumeration& enumeration) override { return FromList(enumeration); }
    bool FromList(const CTwainMultiContainer& list);
};

class CContainerLongArray : public CContainerList<long>
{
};

class CContainerFloatArray : public CContainerList<float>
{
};

// Range expansion, apart for tests: false when the range is too large to hold.
bool ExpandRangeToLongs(const TW_RANGE& range, CLongArray& out);
bool ExpandRangeToFloats(const TW_RANGE& range, CFloatArray& out);
