// CImageList: its handle map and creation from bitmaps of the resource search.
#include <classlib/imagelist.h>
#include <classlib/modulestate.h>

#include "wndstate.h"

IMPLEMENT_DYNCREATE(CImageList, CObject)

namespace
{
CObject* CreateTempImageList(void* h)
{
    CImageList* p = new CImageList;
    p->m_hImageList = static_cast<HIMAGELIST>(h);
    return p;
}

void ReleaseTempImageList(CObject* pObject)
{
    CImageList* p = static_cast<CImageList*>(pObject);
    p->m_hImageList = nullptr; // temporary objects never destroy their list
    delete p;
}
} // namespace

CHandleMapBase* AfxMapHIMAGELIST()
{
    AFX_WND_THREAD_STATE* pState = AfxGetWndThreadState();
    if (pState->m_pmapHIMAGELIST == nullptr)
        pState->m_pmapHIMAGELIST = new CHandleMapBase(CreateTempImageList, ReleaseTempImageList);
    return pState->m_pmapHIMAGELIST;
}

CImageList::~CImageList()
{
    DeleteImageList();
}

HIMAGELIST CImageList::GetSafeHandle() const
{
    const CImageList* volatile self = this;
    return self == nullptr ? nullptr : self->m_hImageList;
}

CImageList* PASCAL CImageList::FromHandle(HIMAGELIST hImageList)
{
    return static_cast<CImageList*>(AfxMapHIMAGELIST()->FromHandle(hImageList));
}

CImageList* PASCAL CImageList::FromHandlePermanent(HIMAGELIST hImageList)
{
    if (hImageList == nullptr)
        return nullptr;
    return static_cast<CImageList*>(AfxMapHIMAGELIST()->LookupPermanent(hImageList));
}

void PASCAL CImageList::DeleteTempMap()
{
    AfxMapHIMAGELIST()->DeleteTemp();
}

BOOL CImageList::Attach(HIMAGELIST hImageList)
{
    ASSERT(m_hImageList == nullptr);
    if (hImageList == nullptr)
        return FALSE;
    AfxMapHIMAGELIST()->SetPermanent(hImageList, this);
    m_hImageList = hImageList;
    return TRUE;
}

HIMAGELIST CImageList::Detach()
{
    HIMAGELIST hImageList = m_hImageList;
    if (hImageList != nullptr)
        AfxMapHIMAGELIST()->RemoveHandle(hImageList);
    m_hImageList = nullptr;
    return hImageList;
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
    return Create(MAKEINTRESOURCEA(nBitmapID), cx, nGrow, crMask);
}

BOOL CImageList::Create(LPCSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask)
{
    HINSTANCE hInst = AfxFindResourceHandle(lpszBitmapID, RT_BITMAP);
    return Attach(ImageList_LoadImageA(hInst, lpszBitmapID, cx, nGrow, crMask, IMAGE_BITMAP, LR_CREATEDIBSECTION));
}

BOOL CImageList::DeleteImageList()
{
    if (m_hImageList == nullptr)
        return FALSE;
    return ImageList_Destroy(Detach());
}
