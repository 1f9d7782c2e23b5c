// The collections: the templates CArray, CList and CMap with their typed-pointer faces, and the classic
// non-template arrays, lists and maps built on them. Arrays sit on std::vector; lists and maps keep
// their own nodes so that a POSITION (a node pointer) stays valid while other elements come and go.
#pragma once

#include <string.h>

#include <type_traits>
#include <utility>
#include <vector>

#include <classlib/archive.h>
#include <classlib/cobject.h>
#include <classlib/cstring.h>

// ---------------------------------------------------------------------------------------------------
// Element helpers, which a program may specialise for its own element types.
// ---------------------------------------------------------------------------------------------------

template <class TYPE, class ARG_TYPE>
inline BOOL AFXAPI CompareElements(const TYPE* pElement1, const ARG_TYPE* pElement2)
{
    return *pElement1 == *pElement2;
}

// Texts and CObject pointers go through the archive's operators, plain data is stored as its bytes; any
// other type needs a specialisation of its own, and serializing it without one is refused at run time.
template <class TYPE>
inline void AFXAPI SerializeElements(CArchive& ar, TYPE* pElements, int nCount)
{
    if constexpr (std::is_same_v<TYPE, CString>)
    {
        for (int i = 0; i < nCount; i++)
        {
            if (ar.IsStoring())
                ar << pElements[i];
            else
                ar >> pElements[i];
        }
    }
    else if constexpr (std::is_pointer_v<TYPE> && std::is_convertible_v<TYPE, const CObject*>)
    {
        for (int i = 0; i < nCount; i++)
        {
            if (ar.IsStoring())
                ar << (const CObject*)pElements[i];
            else
                pElements[i] = (TYPE)ar.ReadObject(RUNTIME_CLASS(CObject));
        }
    }
    else if constexpr (std::is_trivially_copyable_v<TYPE>)
    {
        if (ar.IsStoring())
            ar.Write(pElements, (UINT)(nCount * sizeof(TYPE)));
        else if (ar.Read(pElements, (UINT)(nCount * sizeof(TYPE))) != nCount * sizeof(TYPE))
            AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    }
    else if (nCount > 0)
    {
        TRACE("classlib: SerializeElements needs a specialisation for this element type\n");
        AfxThrowNotSupportedException();
    }
}

template <class TYPE>
inline void AFXAPI DumpElements(CDumpContext& dc, const TYPE* pElements, int nCount)
{
    UNUSED(dc), UNUSED(pElements), UNUSED(nCount);
}

// Texts hash by their characters, integers by value, pointers by address.
template <class ARG_KEY>
inline UINT AFXAPI HashKey(ARG_KEY key)
{
    using K = std::remove_cvref_t<ARG_KEY>;
    if constexpr (std::is_same_v<K, CString> || std::is_same_v<K, LPCTSTR> || std::is_same_v<K, LPTSTR>)
    {
        UINT nHash = 0;
        for (LPCTSTR p = key; *p; p++)
            nHash = (nHash << 5) + nHash + (BYTE)*p;
        return nHash;
    }
    else if constexpr (std::is_pointer_v<K>)
        return (UINT)((UINT_PTR)key >> 4);
    else
        return (UINT)(UINT_PTR)key;
}

// ---------------------------------------------------------------------------------------------------
// CArray
// ---------------------------------------------------------------------------------------------------

template <class TYPE, class ARG_TYPE>
class CArray : public CObject
{
public:
    typedef TYPE BASE_TYPE;
    typedef ARG_TYPE BASE_ARG_TYPE;

    CArray() = default;

    int GetSize() const { return (int)m_data.size(); }
    int GetCount() const { return (int)m_data.size(); }
    BOOL IsEmpty() const { return m_data.empty(); }
    int GetUpperBound() const { return (int)m_data.size() - 1; }
    // New elements are value-initialised (zero for numbers and pointers).
    void SetSize(int nNewSize, int nGrowBy = -1)
    {
        if (nGrowBy >= 0)
            m_nGrowBy = nGrowBy;
        m_data.resize(nNewSize < 0 ? 0 : (size_t)nNewSize);
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }

    TYPE GetAt(int nIndex) const { return m_data[(size_t)nIndex]; }
    void SetAt(int nIndex, ARG_TYPE newElement) { m_data[(size_t)nIndex] = TYPE(newElement); }
    TYPE& ElementAt(int nIndex) { return m_data[(size_t)nIndex]; }
    const TYPE& ElementAt(int nIndex) const { return m_data[(size_t)nIndex]; }
    const TYPE* GetData() const { return m_data.data(); }
    TYPE* GetData() { return m_data.data(); }

    void SetAtGrow(int nIndex, ARG_TYPE newElement)
    {
        TYPE copy(newElement);
        if ((size_t)nIndex >= m_data.size())
            m_data.resize((size_t)nIndex + 1);
        m_data[(size_t)nIndex] = std::move(copy);
    }
    int Add(ARG_TYPE newElement)
    {
        TYPE copy(newElement);
        m_data.push_back(std::move(copy));
        return (int)m_data.size() - 1;
    }
    int Append(const CArray& src)
    {
        int nOldSize = GetSize();
        std::vector<TYPE> copy(src.m_data);
        m_data.insert(m_data.end(), copy.begin(), copy.end());
        return nOldSize;
    }
    void Copy(const CArray& src)
    {
        if (this != &src)
            m_data = src.m_data;
    }

    TYPE operator[](int nIndex) const { return GetAt(nIndex); }
    TYPE& operator[](int nIndex) { return ElementAt(nIndex); }

    // Inserting past the end grows the array first, as SetAtGrow does.
    void InsertAt(int nIndex, ARG_TYPE newElement, int nCount = 1)
    {
        TYPE copy(newElement);
        if ((size_t)nIndex > m_data.size())
            m_data.resize((size_t)nIndex);
        m_data.insert(m_data.begin() + nIndex, (size_t)nCount, copy);
    }
    void RemoveAt(int nIndex, int nCount = 1)
    {
        m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + nCount);
    }
    void InsertAt(int nStartIndex, CArray* pNewArray)
    {
        std::vector<TYPE> copy(pNewArray->m_data);
        if ((size_t)nStartIndex > m_data.size())
            m_data.resize((size_t)nStartIndex);
        m_data.insert(m_data.begin() + nStartIndex, copy.begin(), copy.end());
    }

    void Serialize(CArchive& ar) override
    {
        CObject::Serialize(ar);
        if (ar.IsStoring())
            ar.WriteCount((DWORD)m_data.size());
        else
            SetSize((int)ar.ReadCount());
        SerializeElements<TYPE>(ar, m_data.data(), GetSize());
    }

protected:
    std::vector<TYPE> m_data;
    int m_nGrowBy = 0; // kept for SetSize's callers; the vector grows on its own
};

// ---------------------------------------------------------------------------------------------------
// CList
// ---------------------------------------------------------------------------------------------------

template <class TYPE, class ARG_TYPE>
class CList : public CObject
{
protected:
    struct CNode
    {
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

public:
    typedef TYPE BASE_TYPE;
    typedef ARG_TYPE BASE_ARG_TYPE;

    explicit CList(int nBlockSize = 10) { UNUSED(nBlockSize); }
    ~CList() override { RemoveAll(); }

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    TYPE& GetHead() { return m_pNodeHead->data; }
    TYPE GetHead() const { return m_pNodeHead->data; }
    TYPE& GetTail() { return m_pNodeTail->data; }
    TYPE GetTail() const { return m_pNodeTail->data; }

    TYPE RemoveHead()
    {
        CNode* pOldNode = m_pNodeHead;
        TYPE returnValue = std::move(pOldNode->data);
        Unlink(pOldNode);
        return returnValue;
    }
    TYPE RemoveTail()
    {
        CNode* pOldNode = m_pNodeTail;
        TYPE returnValue = std::move(pOldNode->data);
        Unlink(pOldNode);
        return returnValue;
    }

    POSITION AddHead(ARG_TYPE newElement) { return InsertBefore(GetHeadPosition(), newElement); }
    POSITION AddTail(ARG_TYPE newElement) { return InsertAfter(GetTailPosition(), newElement); }
    void AddHead(CList* pNewList)
    {
        for (POSITION pos = pNewList->GetTailPosition(); pos != nullptr;)
            AddHead(pNewList->GetPrev(pos));
    }
    void AddTail(CList* pNewList)
    {
        for (POSITION pos = pNewList->GetHeadPosition(); pos != nullptr;)
            AddTail(pNewList->GetNext(pos));
    }
    void RemoveAll()
    {
        while (m_pNodeHead != nullptr)
            Unlink(m_pNodeHead);
    }

    POSITION GetHeadPosition() const { return (POSITION)m_pNodeHead; }
    POSITION GetTailPosition() const { return (POSITION)m_pNodeTail; }
    // Return the element at rPosition and move rPosition on (to nullptr after the last).
    TYPE& GetNext(POSITION& rPosition)
    {
        CNode* pNode = (CNode*)rPosition;
        rPosition = (POSITION)pNode->pNext;
        return pNode->data;
    }
    TYPE GetNext(POSITION& rPosition) const
    {
        CNode* pNode = (CNode*)rPosition;
        rPosition = (POSITION)pNode->pNext;
        return pNode->data;
    }
    TYPE& GetPrev(POSITION& rPosition)
    {
        CNode* pNode = (CNode*)rPosition;
        rPosition = (POSITION)pNode->pPrev;
        return pNode->data;
    }
    TYPE GetPrev(POSITION& rPosition) const
    {
        CNode* pNode = (CNode*)rPosition;
        rPosition = (POSITION)pNode->pPrev;
        return pNode->data;
    }
    TYPE& GetAt(POSITION position) { return ((CNode*)position)->data; }
    TYPE GetAt(POSITION position) const { return ((CNode*)position)->data; }
    void SetAt(POSITION pos, ARG_TYPE newElement) { ((CNode*)pos)->data = TYPE(newElement); }
    void RemoveAt(POSITION position) { Unlink((CNode*)position); }

    // A null position inserts at the head (InsertBefore) or the tail (InsertAfter).
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement)
    {
        CNode* pOld = (CNode*)position;
        CNode* pNew = new CNode{nullptr, nullptr, TYPE(newElement)};
        if (pOld == nullptr)
            pOld = m_pNodeHead;
        pNew->pNext = pOld;
        pNew->pPrev = pOld ? pOld->pPrev : nullptr;
        Link(pNew);
        return (POSITION)pNew;
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement)
    {
        CNode* pOld = (CNode*)position;
        CNode* pNew = new CNode{nullptr, nullptr, TYPE(newElement)};
        if (pOld == nullptr)
            pOld = m_pNodeTail;
        pNew->pPrev = pOld;
        pNew->pNext = pOld ? pOld->pNext : nullptr;
        Link(pNew);
        return (POSITION)pNew;
    }

    // Searches after startAfter (from the head when null).
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const
    {
        CNode* pNode = startAfter ? ((CNode*)startAfter)->pNext : m_pNodeHead;
        for (; pNode != nullptr; pNode = pNode->pNext)
        {
            if (CompareElements<TYPE>(&pNode->data, &searchValue))
                return (POSITION)pNode;
        }
        return nullptr;
    }
    POSITION FindIndex(int nIndex) const
    {
        if (nIndex < 0 || nIndex >= m_nCount)
            return nullptr;
        CNode* pNode = m_pNodeHead;
        while (nIndex--)
            pNode = pNode->pNext;
        return (POSITION)pNode;
    }

    void Serialize(CArchive& ar) override
    {
        CObject::Serialize(ar);
        if (ar.IsStoring())
        {
            ar.WriteCount((DWORD)m_nCount);
            for (CNode* pNode = m_pNodeHead; pNode != nullptr; pNode = pNode->pNext)
                SerializeElements<TYPE>(ar, &pNode->data, 1);
        }
        else
        {
            for (DWORD nNewCount = ar.ReadCount(); nNewCount--;)
            {
                TYPE newData{};
                SerializeElements<TYPE>(ar, &newData, 1);
                CNode* pNew = new CNode{nullptr, m_pNodeTail, std::move(newData)};
                Link(pNew);
            }
        }
    }

protected:
    void Link(CNode* pNew)
    {
        if (pNew->pPrev)
            pNew->pPrev->pNext = pNew;
        else
            m_pNodeHead = pNew;
        if (pNew->pNext)
            pNew->pNext->pPrev = pNew;
        else
            m_pNodeTail = pNew;
        m_nCount++;
    }
    void Unlink(CNode* pOld)
    {
        if (pOld->pPrev)
            pOld->pPrev->pNext = pOld->pNext;
        else
            m_pNodeHead = pOld->pNext;
        if (pOld->pNext)
            pOld->pNext->pPrev = pOld->pPrev;
        else
            m_pNodeTail = pOld->pPrev;
        m_nCount--;
        delete pOld;
    }

    CNode* m_pNodeHead = nullptr;
    CNode* m_pNodeTail = nullptr;
    int m_nCount = 0;
};

// ---------------------------------------------------------------------------------------------------
// CMap
// ---------------------------------------------------------------------------------------------------

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject
{
protected:
    struct CAssoc
    {
        CAssoc* pNext;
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
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = VALUE(newValue); }
    BOOL RemoveKey(ARG_KEY key)
    {
        if (m_table.empty())
            return FALSE;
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

    POSITION GetStartPosition() const { return m_nCount == 0 ? nullptr : BEFORE_START_POSITION; }
    // Fills key and value of the entry at rNextPosition and moves on (nullptr after the last).
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const
    {
        CAssoc* pAssoc = (CAssoc*)rNextPosition;
        if (rNextPosition == BEFORE_START_POSITION)
            pAssoc = FirstAssocFrom(0);
        rKey = pAssoc->key;
        rValue = pAssoc->value;
        CAssoc* pNext = pAssoc->pNext ? pAssoc->pNext : FirstAssocFrom(pAssoc->nHashValue + 1);
        rNextPosition = (POSITION)pNext;
    }

    UINT GetHashTableSize() const { return m_table.empty() ? m_nHashTableSize : (UINT)m_table.size(); }
    void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE)
    {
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
    CAssoc* NewAssoc(ARG_KEY key)
    {
        if (m_table.empty())
            Rehash(m_nHashTableSize);
        else if ((UINT)m_nCount >= 2 * m_table.size())
            Rehash((UINT)m_table.size() * 4 + 1);
        UINT nHash = HashKey<ARG_KEY>(key) % (UINT)m_table.size();
        CAssoc* pAssoc = new CAssoc{m_table[nHash], nHash, KEY(key), VALUE{}};
        m_table[nHash] = pAssoc;
        m_nCount++;
        return pAssoc;
    }
    void Rehash(UINT nSize)
    {
        std::vector<CAssoc*> table(nSize, nullptr);
        for (CAssoc* pHead : m_table)
        {
            while (pHead != nullptr)
            {
                CAssoc* pNext = pHead->pNext;
                pHead->nHashValue = HashKey<ARG_KEY>(pHead->key) % nSize;
                pHead->pNext = table[pHead->nHashValue];
                table[pHead->nHashValue] = pHead;
                pHead = pNext;
            }
        }
        m_table.swap(table);
    }
    CAssoc* FirstAssocFrom(UINT nBucket) const
    {
        for (; nBucket < m_table.size(); nBucket++)
        {
            if (m_table[nBucket] != nullptr)
                return m_table[nBucket];
        }
        return nullptr;
    }

    std::vector<CAssoc*> m_table;
    UINT m_nHashTableSize = 17;
    int m_nCount = 0;
};

// ---------------------------------------------------------------------------------------------------
// The classic non-template collections.
// ---------------------------------------------------------------------------------------------------

class CLASSLIB_API CByteArray : public CArray<BYTE, BYTE>
{
    DECLARE_SERIAL(CByteArray)
};
class CLASSLIB_API CWordArray : public CArray<WORD, WORD>
{
    DECLARE_SERIAL(CWordArray)
};
class CLASSLIB_API CDWordArray : public CArray<DWORD, DWORD>
{
    DECLARE_SERIAL(CDWordArray)
};
class CLASSLIB_API CUIntArray : public CArray<UINT, UINT>
{
    DECLARE_DYNAMIC(CUIntArray)
};
class CLASSLIB_API CPtrArray : public CArray<void*, void*>
{
    DECLARE_DYNAMIC(CPtrArray)
};
class CLASSLIB_API CObArray : public CArray<CObject*, CObject*>
{
    DECLARE_SERIAL(CObArray)
};
class CLASSLIB_API CStringArray : public CArray<CString, LPCTSTR>
{
    DECLARE_SERIAL(CStringArray)
};

class CLASSLIB_API CPtrList : public CList<void*, void*>
{
    DECLARE_DYNAMIC(CPtrList)
public:
    explicit CPtrList(int nBlockSize = 10) : CList(nBlockSize) {}
};
class CLASSLIB_API CObList : public CList<CObject*, CObject*>
{
    DECLARE_SERIAL(CObList)
public:
    explicit CObList(int nBlockSize = 10) : CList(nBlockSize) {}
};
class CLASSLIB_API CStringList : public CList<CString, LPCTSTR>
{
    DECLARE_SERIAL(CStringList)
public:
    explicit CStringList(int nBlockSize = 10) : CList(nBlockSize) {}
};

class CLASSLIB_API CMapWordToPtr : public CMap<WORD, WORD, void*, void*>
{
    DECLARE_DYNAMIC(CMapWordToPtr)
public:
    explicit CMapWordToPtr(int nBlockSize = 10) : CMap(nBlockSize) {}
};
class CLASSLIB_API CMapPtrToWord : public CMap<void*, void*, WORD, WORD>
{
    DECLARE_DYNAMIC(CMapPtrToWord)
public:
    explicit CMapPtrToWord(int nBlockSize = 10) : CMap(nBlockSize) {}
};
class CLASSLIB_API CMapPtrToPtr : public CMap<void*, void*, void*, void*>
{
    DECLARE_DYNAMIC(CMapPtrToPtr)
public:
    explicit CMapPtrToPtr(int nBlockSize = 10) : CMap(nBlockSize) {}
};
class CLASSLIB_API CMapWordToOb : public CMap<WORD, WORD, CObject*, CObject*>
{
    DECLARE_SERIAL(CMapWordToOb)
public:
    explicit CMapWordToOb(int nBlockSize = 10) : CMap(nBlockSize) {}
};
class CLASSLIB_API CMapStringToPtr : public CMap<CString, LPCTSTR, void*, void*>
{
    DECLARE_DYNAMIC(CMapStringToPtr)
public:
    explicit CMapStringToPtr(int nBlockSize = 10) : CMap(nBlockSize) {}
};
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

// ---------------------------------------------------------------------------------------------------
// Typed-pointer faces on the pointer and object collections.
// ---------------------------------------------------------------------------------------------------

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

template <class BASE_CLASS, class TYPE>
class CTypedPtrList : public BASE_CLASS
{
    typedef typename BASE_CLASS::BASE_TYPE BASE_TYPE;

public:
    explicit CTypedPtrList(int nBlockSize = 10) : BASE_CLASS(nBlockSize) {}

    TYPE& GetHead() { return reinterpret_cast<TYPE&>(BASE_CLASS::GetHead()); }
    TYPE GetHead() const { return (TYPE)BASE_CLASS::GetHead(); }
    TYPE& GetTail() { return reinterpret_cast<TYPE&>(BASE_CLASS::GetTail()); }
    TYPE GetTail() const { return (TYPE)BASE_CLASS::GetTail(); }
    TYPE RemoveHead() { return (TYPE)BASE_CLASS::RemoveHead(); }
    TYPE RemoveTail() { return (TYPE)BASE_CLASS::RemoveTail(); }
    POSITION AddHead(TYPE newElement) { return BASE_CLASS::AddHead((BASE_TYPE)newElement); }
    POSITION AddTail(TYPE newElement) { return BASE_CLASS::AddTail((BASE_TYPE)newElement); }
    void AddHead(CTypedPtrList* pNewList) { BASE_CLASS::AddHead(pNewList); }
    void AddTail(CTypedPtrList* pNewList) { BASE_CLASS::AddTail(pNewList); }
    TYPE& GetNext(POSITION& rPosition) { return reinterpret_cast<TYPE&>(BASE_CLASS::GetNext(rPosition)); }
    TYPE GetNext(POSITION& rPosition) const { return (TYPE)BASE_CLASS::GetNext(rPosition); }
    TYPE& GetPrev(POSITION& rPosition) { return reinterpret_cast<TYPE&>(BASE_CLASS::GetPrev(rPosition)); }
    TYPE GetPrev(POSITION& rPosition) const { return (TYPE)BASE_CLASS::GetPrev(rPosition); }
    TYPE& GetAt(POSITION position) { return reinterpret_cast<TYPE&>(BASE_CLASS::GetAt(position)); }
    TYPE GetAt(POSITION position) const { return (TYPE)BASE_CLASS::GetAt(position); }
    void SetAt(POSITION pos, TYPE newElement) { BASE_CLASS::SetAt(pos, (BASE_TYPE)newElement); }
    POSITION InsertBefore(POSITION position, TYPE newElement)
    {
        return BASE_CLASS::InsertBefore(position, (BASE_TYPE)newElement);
    }
    POSITION InsertAfter(POSITION position, TYPE newElement)
    {
        return BASE_CLASS::InsertAfter(position, (BASE_TYPE)newElement);
    }
    POSITION Find(TYPE searchValue, POSITION startAfter = nullptr) const
    {
        return BASE_CLASS::Find((BASE_TYPE)searchValue, startAfter);
    }
};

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
        BASE_VALUE value{};
        if (!BASE_CLASS::Lookup(key, value))
            return FALSE;
        rValue = (VALUE)value;
        return TRUE;
    }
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
