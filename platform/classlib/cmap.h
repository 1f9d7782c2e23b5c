// CMap, a hash table of keys and values walked by POSITION, and the classic non-template maps built on it.
#pragma once

#include <vector>

#include <classlib/elements.h>

// Chains entries from an array of buckets, the bucket being the key's hash modulo the array size.
// Lookups go through GetAssocAt; operator[] adds missing keys through NewAssoc, which also creates
// and enlarges the array, and SetAt and loading build on operator[], so a key occurs once. A walk
// goes from GetStartPosition through GetNextAssoc, bucket by bucket, in no meaningful order.
// Adding a key during a walk may rehash and reorder the entries still to come. The maps at the end
// only fix the key and value types.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject
{
protected:
    struct CAssoc
    {
        CAssoc* pNext;
        // Kept so that a walk can go on to the next bucket without hashing the key again; Rehash
        // must refresh it.
        UINT nHashValue; // the bucket
        KEY key;
        VALUE value;
    };

public:
    typedef KEY BASE_KEY;
    typedef ARG_KEY BASE_ARG_KEY;
    typedef VALUE BASE_VALUE;
    typedef ARG_VALUE BASE_ARG_VALUE;

    explicit CMap(int nBlockSize = 10) { UNUSED(nBlockSize); }
    ~CMap() override { RemoveAll(); }

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    // Leaves rValue untouched when the key is missing.
    BOOL Lookup(ARG_KEY key, VALUE& rValue) const
    {
        CAssoc* pAssoc = GetAssocAt(key);
        if (pAssoc == nullptr)
            return FALSE;
        rValue = pAssoc->value;
        return TRUE;
    }
    // Adds the key with a value-initialised value when it is missing.
    VALUE& operator[](ARG_KEY key)
    {
        CAssoc* pAssoc = GetAssocAt(key);
        if (pAssoc == nullptr)
            pAssoc = NewAssoc(key);
        return pAssoc->value;
    }
    // Replaces the value of an existing key; a missing one is first added with an empty value and
    // then assigned.
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = VALUE(newValue); }
    BOOL RemoveKey(ARG_KEY key)
    {
        if (m_table.empty())
            return FALSE;
        // ppAssocPrev addresses the pointer that leads to the current entry, either the bucket
        // slot or the previous entry's pNext, so unlinking the first entry needs no special case.
        CAssoc** ppAssocPrev = &m_table[HashKey<ARG_KEY>(key) % m_table.size()];
        for (CAssoc* pAssoc = *ppAssocPrev; pAssoc != nullptr; pAssoc = pAssoc->pNext)
        {
            if (CompareElements(&pAssoc->key, &key))
            {
                *ppAssocPrev = pAssoc->pNext;
                delete pAssoc;
                m_nCount--;
                return TRUE;
            }
            ppAssocPrev = &pAssoc->pNext;
        }
        return FALSE;
    }
    // Deletes the entries, not what pointer values refer to. The bucket array goes too, so the
    // next insertion allocates m_nHashTableSize buckets afresh.
    void RemoveAll()
    {
        for (CAssoc*& pHead : m_table)
        {
            while (pHead != nullptr)
            {
                CAssoc* pNext = pHead->pNext;
                delete pHead;
                pHead = pNext;
            }
        }
        m_table.clear();
        m_nCount = 0;
    }

    // A marker stands for "not started", leaving the search for the first used bucket to
    // GetNextAssoc; an empty map gives null, so a loop on the position never begins.
    POSITION GetStartPosition() const { return m_nCount == 0 ? nullptr : BEFORE_START_POSITION; }
    // Fills key and value of the entry at rNextPosition and moves on (nullptr after the last).
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const
    {
        CAssoc* pAssoc = (CAssoc*)rNextPosition;
        if (rNextPosition == BEFORE_START_POSITION)
            pAssoc = FirstAssocFrom(0);
        rKey = pAssoc->key;
        rValue = pAssoc->value;
        // Follows the chain, then searches the later buckets: after the last entry of bucket 3 the
        // search resumes at 4. The next entry is found before returning, so the entry just
        // delivered may be removed with RemoveKey.
        CAssoc* pNext = pAssoc->pNext ? pAssoc->pNext : FirstAssocFrom(pAssoc->nHashValue + 1);
        rNextPosition = (POSITION)pNext;
    }

    UINT GetHashTableSize() const { return m_table.empty() ? m_nHashTableSize : (UINT)m_table.size(); }
    void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE)
    {
        // A size of 0 falls back to 17. Without bAllocNow the size is only noted, and takes effect
        // when an insertion finds no bucket array.
        m_nHashTableSize = hashSize ? hashSize : 17;
        if (bAllocNow)
            Rehash(m_nHashTableSize);
    }

    void Serialize(CArchive& ar) override
    {
        CObject::Serialize(ar);
        if (ar.IsStoring())
        {
            ar.WriteCount((DWORD)m_nCount);
            for (CAssoc* pHead : m_table)
            {
                for (CAssoc* pAssoc = pHead; pAssoc != nullptr; pAssoc = pAssoc->pNext)
                {
                    SerializeElements<KEY>(ar, &pAssoc->key, 1);
                    SerializeElements<VALUE>(ar, &pAssoc->value, 1);
                }
            }
        }
        else
        {
            // Entries merge into the present contents: a stored key that already exists has its
            // value overwritten.
            for (DWORD nNewCount = ar.ReadCount(); nNewCount--;)
            {
                KEY newKey{};
                VALUE newValue{};
                SerializeElements<KEY>(ar, &newKey, 1);
                SerializeElements<VALUE>(ar, &newValue, 1);
                SetAt(newKey, newValue);
            }
        }
    }

protected:
    // Must hash through ARG_KEY, as NewAssoc and Rehash do, or a key would be sought in a
    // different bucket from the one it was put in.
    CAssoc* GetAssocAt(ARG_KEY key) const
    {
        if (m_table.empty())
            return nullptr;
        for (CAssoc* pAssoc = m_table[HashKey<ARG_KEY>(key) % m_table.size()]; pAssoc; pAssoc = pAssoc->pNext)
        {
            if (CompareElements(&pAssoc->key, &key))
                return pAssoc;
        }
        return nullptr;
    }
    // Does not look for duplicates; callers must have found the key missing.
    CAssoc* NewAssoc(ARG_KEY key)
    {
        // Growth comes at an average of two entries per bucket: with 17 buckets, adding to a map
        // of 34 entries first enlarges it to 17 * 4 + 1 = 69.
        if (m_table.empty())
            Rehash(m_nHashTableSize);
        else if ((UINT)m_nCount >= 2 * m_table.size())
            Rehash((UINT)m_table.size() * 4 + 1);
        // Computed after any rehash, because the bucket depends on the current array size.
        UINT nHash = HashKey<ARG_KEY>(key) % (UINT)m_table.size();
        // The new entry becomes the front of its chain.
        CAssoc* pAssoc = new CAssoc{m_table[nHash], nHash, KEY(key), VALUE{}};
        m_table[nHash] = pAssoc;
        m_nCount++;
        return pAssoc;
    }
    // Moves the existing entries to a new array by relinking them, so their addresses and
    // references to their values stay valid. nSize must not be 0, as it is the divisor.
    void Rehash(UINT nSize)
    {
        std::vector<CAssoc*> table(nSize, nullptr);
        for (CAssoc* pHead : m_table)
        {
            while (pHead != nullptr)
            {
                // Saved first, since pNext is about to be overwritten with the link in the new
                // chain.
                CAssoc* pNext = pHead->pNext;
                pHead->nHashValue = HashKey<ARG_KEY>(pHead->key) % nSize;
                pHead->pNext = table[pHead->nHashValue];
                table[pHead->nHashValue] = pHead;
                pHead = pNext;
            }
        }
        m_table.swap(table);
    }
    // A bucket number past the end gives null, which is how a walk finishes after the last bucket.
    CAssoc* FirstAssocFrom(UINT nBucket) const
    {
        for (; nBucket < m_table.size(); nBucket++)
        {
            if (m_table[nBucket] != nullptr)
                return m_table[nBucket];
        }
        return nullptr;
    }

    // Empty until the first insertion or an InitHashTable that allocates; code that takes the
    // modulo checks for this first.
    std::vector<CAssoc*> m_table;
    UINT m_nHashTableSize = 17;
    int m_nCount = 0;
};

// Keys are compared as pointers and values are held without ownership.
class CLASSLIB_API CMapPtrToPtr : public CMap<void*, void*, void*, void*>
{
    DECLARE_DYNAMIC(CMapPtrToPtr)
public:
    explicit CMapPtrToPtr(int nBlockSize = 10) : CMap(nBlockSize) {}
};

class CLASSLIB_API CMapStringToPtr : public CMap<CString, LPCTSTR, void*, void*>
{
    DECLARE_DYNAMIC(CMapStringToPtr)
public:
    explicit CMapStringToPtr(int nBlockSize = 10) : CMap(nBlockSize) {}
};

// Owns its key strings but not the objects, which outlive removal from the map.
class CLASSLIB_API CMapStringToOb : public CMap<CString, LPCTSTR, CObject*, CObject*>
{
    DECLARE_SERIAL(CMapStringToOb)
public:
    explicit CMapStringToOb(int nBlockSize = 10) : CMap(nBlockSize) {}
};

class CLASSLIB_API CMapStringToString : public CMap<CString, LPCTSTR, CString, LPCTSTR>
{
    DECLARE_SERIAL(CMapStringToString)
public:
    explicit CMapStringToString(int nBlockSize = 10) : CMap(nBlockSize) {}
};
