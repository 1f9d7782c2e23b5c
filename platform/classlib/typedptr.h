// Typed-pointer faces on the pointer and object collections: CTypedPtrArray and CTypedPtrMap.
#pragma once

#include <classlib/carray.h>
#include <classlib/clist.h>
#include <classlib/cmap.h>

// Puts typed pointers on an untyped array by casting on the way in and out, with storage, growth
// and bounds left to BASE_CLASS. Values passed to SetAt, Add or InsertAt are cast to BASE_TYPE,
// and GetAt casts them back. ElementAt, GetData and the non-const index operator instead
// reinterpret the stored slots in place, so TYPE must have the size and representation of
// BASE_TYPE. The map below works the same way for its keys and values.
template <class BASE_CLASS, class TYPE>
class CTypedPtrArray : public BASE_CLASS
{
    typedef typename BASE_CLASS::BASE_TYPE BASE_TYPE;

public:
    TYPE GetAt(int nIndex) const { return (TYPE)BASE_CLASS::GetAt(nIndex); }
    TYPE& ElementAt(int nIndex) { return reinterpret_cast<TYPE&>(BASE_CLASS::ElementAt(nIndex)); }
    void SetAt(int nIndex, TYPE ptr) { BASE_CLASS::SetAt(nIndex, (BASE_TYPE)ptr); }
    void SetAtGrow(int nIndex, TYPE newElement) { BASE_CLASS::SetAtGrow(nIndex, (BASE_TYPE)newElement); }
    int Add(TYPE newElement) { return BASE_CLASS::Add((BASE_TYPE)newElement); }
    int Append(const CTypedPtrArray& src) { return BASE_CLASS::Append(src); }
    void Copy(const CTypedPtrArray& src) { BASE_CLASS::Copy(src); }
    void InsertAt(int nIndex, TYPE newElement, int nCount = 1)
    {
        BASE_CLASS::InsertAt(nIndex, (BASE_TYPE)newElement, nCount);
    }
    void InsertAt(int nStartIndex, CTypedPtrArray* pNewArray) { BASE_CLASS::InsertAt(nStartIndex, pNewArray); }
    TYPE* GetData() { return reinterpret_cast<TYPE*>(BASE_CLASS::GetData()); }
    const TYPE* GetData() const { return reinterpret_cast<const TYPE*>(BASE_CLASS::GetData()); }
    TYPE operator[](int nIndex) const { return GetAt(nIndex); }
    TYPE& operator[](int nIndex) { return ElementAt(nIndex); }
};

// KEY and VALUE must survive a cast to the base's types and back, as each stored pair is handed
// out by casting.
template <class BASE_CLASS, class KEY, class VALUE>
class CTypedPtrMap : public BASE_CLASS
{
    typedef typename BASE_CLASS::BASE_KEY BASE_KEY;
    typedef typename BASE_CLASS::BASE_ARG_KEY BASE_ARG_KEY;
    typedef typename BASE_CLASS::BASE_VALUE BASE_VALUE;

public:
    explicit CTypedPtrMap(int nBlockSize = 10) : BASE_CLASS(nBlockSize) {}

    BOOL Lookup(BASE_ARG_KEY key, VALUE& rValue) const
    {
        // The base fills a local first, so rValue keeps its old contents when the key is not
        // found.
        BASE_VALUE value{};
        if (!BASE_CLASS::Lookup(key, value))
            return FALSE;
        rValue = (VALUE)value;
        return TRUE;
    }
    // The reference is the map's own slot seen as a VALUE, so VALUE must match BASE_VALUE in size.
    VALUE& operator[](BASE_ARG_KEY key) { return reinterpret_cast<VALUE&>(BASE_CLASS::operator[](key)); }
    void SetAt(KEY key, VALUE newValue) { BASE_CLASS::SetAt((BASE_ARG_KEY)key, (BASE_VALUE)newValue); }
    BOOL RemoveKey(KEY key) { return BASE_CLASS::RemoveKey((BASE_ARG_KEY)key); }
    void GetNextAssoc(POSITION& rPosition, KEY& rKey, VALUE& rValue) const
    {
        BASE_KEY key{};
        BASE_VALUE value{};
        BASE_CLASS::GetNextAssoc(rPosition, key, value);
        rKey = (KEY)key;
        rValue = (VALUE)value;
    }
};
