// A serialisable array of doubles, in which the protocols return resolution lists.
#pragma once

#include <classlib/classlib.h>

class CDoubleArray : public CObject
{
    DECLARE_SERIAL(CDoubleArray)

public:
    CDoubleArray() = default;
    ~CDoubleArray() override;
    CDoubleArray(const CDoubleArray&) = delete;
    CDoubleArray& operator=(const CDoubleArray&) = delete;

    INT_PTR GetSize() const { return m_nSize; }
    // -1 keeps the grow-by; growing zero-fills the new elements.
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1);
    void SetAtGrow(INT_PTR index, double value);
    INT_PTR Add(double value);
    void RemoveAll() { SetSize(0); }
    double GetAt(INT_PTR index) const { return m_pData[index]; }
    double operator[](INT_PTR index) const { return m_pData[index]; }
    double* GetData() { return m_pData; }
    void Serialize(CArchive& archive) override;

private:
    double* m_pData = nullptr;
    INT_PTR m_nSize = 0;
    INT_PTR m_nMaxSize = 0;
    INT_PTR m_nGrowBy = 0;
};
