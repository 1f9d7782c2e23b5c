// The serialisable array of doubles.
#include "engine/doublearr.h"

#include <cstring>

IMPLEMENT_SERIAL(CDoubleArray, CObject, 0)

CDoubleArray::~CDoubleArray()
{
    delete[] m_pData;
}

void CDoubleArray::SetSize(INT_PTR newSize, INT_PTR growBy)
{
    if (growBy != -1)
        m_nGrowBy = growBy;
    if (newSize <= 0)
    {
        delete[] m_pData;
        m_pData = nullptr;
        m_nSize = m_nMaxSize = 0;
        return;
    }
    if (newSize <= m_nMaxSize)
    {
        if (newSize > m_nSize)
            std::memset(m_pData + m_nSize, 0, static_cast<size_t>(newSize - m_nSize) * sizeof(double));
        m_nSize = newSize;
        return;
    }
    INT_PTR grow = m_nGrowBy;
    if (grow == 0)
    {
        grow = m_nSize / 8;
        grow = grow < 4 ? 4 : (grow > 1024 ? 1024 : grow);
    }
    const INT_PTR capacity = newSize > m_nMaxSize + grow ? newSize : m_nMaxSize + grow;
    double* data = new double[static_cast<size_t>(capacity)]();
    if (m_nSize)
        std::memcpy(data, m_pData, static_cast<size_t>(m_nSize) * sizeof(double));
    delete[] m_pData;
    m_pData = data;
    m_nSize = newSize;
    m_nMaxSize = capacity;
}

void CDoubleArray::SetAtGrow(INT_PTR index, double value)
{
    if (index < 0)
        return;
    if (index >= m_nSize)
        SetSize(index + 1);
    m_pData[index] = value;
}

INT_PTR CDoubleArray::Add(double value)
{
    const INT_PTR index = m_nSize;
    SetAtGrow(index, value);
    return index;
}

void CDoubleArray::Serialize(CArchive& archive)
{
    CObject::Serialize(archive);
    if (archive.IsStoring())
    {
        archive.WriteCount(static_cast<DWORD_PTR>(m_nSize));
        archive.Write(m_pData, static_cast<UINT>(m_nSize * sizeof(double)));
    }
    else
    {
        const DWORD_PTR count = archive.ReadCount();
        SetSize(static_cast<INT_PTR>(count));
        archive.Read(m_pData, static_cast<UINT>(m_nSize * sizeof(double)));
    }
}
