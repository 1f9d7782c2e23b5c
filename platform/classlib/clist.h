// CList, a doubly linked list whose POSITION (a node pointer) stays valid while other elements come and
// go, and the classic non-template lists built on it.
#pragma once

#include <utility>

#include <classlib/elements.h>

// Keeps elements in individually allocated nodes chained in both directions, and hands out node
// addresses as POSITIONs. Insertions choose the new node's neighbours and pass it to Link, and
// removals end in Unlink, so these two keep the chain, both end pointers and the count in step. A
// walk starts at GetHeadPosition or GetTailPosition and steps with GetNext or GetPrev until the
// position is null. Apart from FindIndex's range check, positions and non-emptiness are not
// checked, so the caller must guarantee them. The lists at the end only fix the element types.
template <class TYPE, class ARG_TYPE>
class CList : public CObject
{
protected:
    // A null pPrev marks the head and a null pNext the tail; the address of the node itself serves
    // as the POSITION.
    struct CNode
    {
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

public:
    typedef TYPE BASE_TYPE;
    typedef ARG_TYPE BASE_ARG_TYPE;

    // The block size is accepted but has no effect, since each node is allocated on its own.
    explicit CList(int nBlockSize = 10) { UNUSED(nBlockSize); }
    ~CList() override { RemoveAll(); }

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    // The four end accessors dereference the end pointer directly, so the list must not be empty.
    // The non-const forms give a reference into the node, which dies with that node.
    TYPE& GetHead() { return m_pNodeHead->data; }
    TYPE GetHead() const { return m_pNodeHead->data; }
    TYPE& GetTail() { return m_pNodeTail->data; }
    TYPE GetTail() const { return m_pNodeTail->data; }

    // Needs a non-empty list. The data is moved out first because Unlink deletes the node.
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
    // Walks the source backwards so its order survives: putting [1,2] before [3] adds 2, then 1,
    // giving [1,2,3]. The source keeps its elements.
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
        // The position moves on before the caller sees the element, so the element just returned
        // can be removed without breaking the walk.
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
    // Converts the argument to the stored type, for example LPCTSTR to CString, and keeps the
    // node, so the position stays valid.
    void SetAt(POSITION pos, ARG_TYPE newElement) { ((CNode*)pos)->data = TYPE(newElement); }
    // Ends the life of this position only; positions of other elements still hold.
    void RemoveAt(POSITION position) { Unlink((CNode*)position); }

    // A null position inserts at the head (InsertBefore) or the tail (InsertAfter).
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement)
    {
        CNode* pOld = (CNode*)position;
        CNode* pNew = new CNode{nullptr, nullptr, TYPE(newElement)};
        if (pOld == nullptr)
            pOld = m_pNodeHead;
        // pOld is null here only when the list is empty; both links are then null and Link makes
        // the node head and tail at once.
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
        // Starting one past startAfter lets a caller pass the last hit back in to find the next
        // one.
        CNode* pNode = startAfter ? ((CNode*)startAfter)->pNext : m_pNodeHead;
        for (; pNode != nullptr; pNode = pNode->pNext)
        {
            if (CompareElements<TYPE>(&pNode->data, &searchValue))
                return (POSITION)pNode;
        }
        return nullptr;
    }
    // Walks from the head, so the cost grows with nIndex. Index 2 takes two steps; an index
    // outside 0 to count-1 gives null.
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
            // The count goes first because loading relies on it to know how many elements to read.
            ar.WriteCount((DWORD)m_nCount);
            for (CNode* pNode = m_pNodeHead; pNode != nullptr; pNode = pNode->pNext)
                SerializeElements<TYPE>(ar, &pNode->data, 1);
        }
        else
        {
            // Loaded elements are appended in stored order; whatever the list already held stays
            // in front.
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
    // The caller must have set pNew's own links already; this makes the neighbours, or the end
    // pointers where a neighbour is missing, point back at it.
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
    // Bridges the neighbours before deleting the node, whose links are read up to then.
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

    // Both end pointers are null exactly when m_nCount is 0.
    CNode* m_pNodeHead = nullptr;
    CNode* m_pNodeTail = nullptr;
    int m_nCount = 0;
};

// Holds bare pointers: removing an entry or destroying the list does not free what it points to.
class CLASSLIB_API CPtrList : public CList<void*, void*>
{
    DECLARE_DYNAMIC(CPtrList)
public:
    explicit CPtrList(int nBlockSize = 10) : CList(nBlockSize) {}
};

// As with CPtrList, removal drops the pointer and leaves the object itself alone.
class CLASSLIB_API CObList : public CList<CObject*, CObject*>
{
    DECLARE_SERIAL(CObList)
public:
    explicit CObList(int nBlockSize = 10) : CList(nBlockSize) {}
};

// Stores CString elements but takes LPCTSTR arguments, so each insertion builds its own string.
class CLASSLIB_API CStringList : public CList<CString, LPCTSTR>
{
    DECLARE_SERIAL(CStringList)
public:
    explicit CStringList(int nBlockSize = 10) : CList(nBlockSize) {}
};
