// How collections treat their elements: comparing, serializing and hashing them. A program may specialise
// these templates for its own element types.
#pragma once

#include <type_traits>

#include <classlib/archive.h>
#include <classlib/cobject.h>
#include <classlib/cstring.h>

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
