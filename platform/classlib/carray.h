// CArray, an array on std::vector, and the classic non-template arrays built on it.
#pragma once

#include <utility>
#include <vector>

#include <classlib/elements.h>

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
        ASSERT(nIndex >= 0 && nCount >= 0);
        if (nIndex < 0 || nCount <= 0)
            return;
        TYPE copy(newElement);
        if ((size_t)nIndex > m_data.size())
            m_data.resize((size_t)nIndex);
        m_data.insert(m_data.begin() + nIndex, (size_t)nCount, copy);
    }
    // A range outside the array removes nothing (after a debugger report).
    void RemoveAt(int nIndex, int nCount = 1)
    {
        ASSERT(nIndex >= 0 && nCount >= 0 && (size_t)nIndex + (size_t)nCount <= m_data.size());
        if (nIndex < 0 || nCount < 0 || (size_t)nIndex + (size_t)nCount > m_data.size())
            return;
        m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + nCount);
    }
    void InsertAt(int nStartIndex, CArray* pNewArray)
    {
        ASSERT(nStartIndex >= 0);
        if (nStartIndex < 0)
            return;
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

class CLASSLIB_API CDWordArray : public CArray<DWORD, DWORD>
{
    DECLARE_SERIAL(CDWordArray)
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
