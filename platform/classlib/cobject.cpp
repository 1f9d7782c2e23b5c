// CObject and its run-time class records.
#include <classlib/classlib.h>

#include <string.h>

CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), 0xFFFF, nullptr, nullptr, nullptr};
static AFX_CLASSINIT _init_CObject(&CObject::classCObject);

CObject::CObject() = default;
CObject::~CObject() = default;

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return RUNTIME_CLASS(CObject);
}

BOOL CObject::IsSerializable() const
{
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

void CObject::Serialize(CArchive& ar)
{
    UNUSED(ar);
}

void CObject::AssertValid() const {}

CObject* CRuntimeClass::CreateObject()
{
    if (m_pfnCreateObject == nullptr)
    {
        TRACE("classlib: %s cannot be created dynamically\n", m_lpszClassName);
        return nullptr;
    }
    return (*m_pfnCreateObject)();
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    for (const CRuntimeClass* pClass = this; pClass != nullptr; pClass = pClass->m_pBaseClass)
    {
        if (pClass == pBaseClass)
            return TRUE;
    }
    return FALSE;
}

static CRuntimeClass* FindInChain(CRuntimeClass* pClass, LPCSTR lpszClassName)
{
    for (; pClass != nullptr; pClass = pClass->m_pNextClass)
    {
        if (strcmp(pClass->m_lpszClassName, lpszClassName) == 0)
            return pClass;
    }
    return nullptr;
}

CRuntimeClass* PASCAL CRuntimeClass::FromName(LPCSTR lpszClassName)
{
    if (lpszClassName == nullptr)
        return nullptr;
    AFX_MODULE_STATE* pState = AfxGetModuleState();
    if (CRuntimeClass* pClass = FindInChain(pState->m_pFirstClass, lpszClassName))
        return pClass;
    for (CDynLinkLibrary* pDLL = pState->m_pFirstLibrary; pDLL != nullptr; pDLL = pDLL->m_pNextDLL)
    {
        if (CRuntimeClass* pClass = FindInChain(pDLL->m_pFirstSharedClass, lpszClassName))
            return pClass;
    }
    return nullptr;
}

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* pNewClass) : m_pClass(pNewClass)
{
    AFX_MODULE_STATE* pState = AfxGetModuleState();
    pNewClass->m_pNextClass = pState->m_pFirstClass;
    pState->m_pFirstClass = pNewClass;
}

static bool UnlinkFromChain(CRuntimeClass** ppHead, CRuntimeClass* pClass)
{
    for (CRuntimeClass** pp = ppHead; *pp != nullptr; pp = &(*pp)->m_pNextClass)
    {
        if (*pp == pClass)
        {
            *pp = pClass->m_pNextClass;
            return true;
        }
    }
    return false;
}

AFX_CLASSINIT::~AFX_CLASSINIT()
{
    AFX_MODULE_STATE* pState = AfxGetModuleState();
    if (UnlinkFromChain(&pState->m_pFirstClass, m_pClass))
        return;
    for (CDynLinkLibrary* pDLL = pState->m_pFirstLibrary; pDLL != nullptr; pDLL = pDLL->m_pNextDLL)
    {
        if (UnlinkFromChain(&pDLL->m_pFirstSharedClass, m_pClass))
            return;
    }
}

CObject* AFXAPI AfxDynamicDownCast(CRuntimeClass* pClass, CObject* pObject)
{
    if (pObject != nullptr && pObject->IsKindOf(pClass))
        return pObject;
    return nullptr;
}

CObject* AFXAPI AfxStaticDownCast(CRuntimeClass* pClass, CObject* pObject)
{
    ASSERT(pObject == nullptr || pObject->IsKindOf(pClass));
    UNUSED(pClass);
    return pObject;
}
