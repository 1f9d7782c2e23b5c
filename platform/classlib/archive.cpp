// CArchive: the buffer, the fixed-width encodings, and the class and object tags of object graphs.
#include <classlib/classlib.h>

#include <string.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace
{
// Tags of the object stream: a WORD, or wBigObjectTag followed by a DWORD.
constexpr WORD wNullTag = 0;
constexpr WORD wNewClassTag = 0xFFFF;
constexpr WORD wClassTag = 0x8000;
constexpr DWORD dwBigClassTag = 0x80000000;
constexpr WORD wBigObjectTag = 0x7FFF;
constexpr DWORD nMaxMapCount = 0x3FFFFFFE;
constexpr int nMaxClassName = 64;
} // namespace

// Stored objects and classes by their index; loaded ones by index, with each class's schema.
struct CArchive::Maps
{
    struct Loaded
    {
        void* p;
        bool bClass;
        UINT nSchema;
    };
    std::unordered_map<const void*, DWORD> store{{nullptr, 0}};
    std::vector<Loaded> load{{nullptr, false, 0}};
};

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void* lpBuf)
    : m_pDocument(nullptr), m_nMode(nMode), m_pFile(pFile), m_bUserBuf(lpBuf != nullptr), m_nObjectSchema((UINT)-1),
      m_pMaps(nullptr)
{
    m_nBufSize = (UINT)std::max(nBufSize, 128);
    m_lpBufStart = m_bUserBuf ? (BYTE*)lpBuf : new BYTE[m_nBufSize];
    m_lpBufCur = m_lpBufStart;
    m_lpBufMax = IsLoading() ? m_lpBufStart : m_lpBufStart + m_nBufSize;
    if (pFile != nullptr)
        m_strFileName = pFile->GetFilePath();
}

CArchive::~CArchive()
{
    if (m_pFile != nullptr && !(m_nMode & bNoFlushOnDelete))
    {
        try
        {
            Close();
        }
        catch (CException* e)
        {
            e->Delete();
        }
    }
    if (!m_bUserBuf)
        delete[] m_lpBufStart;
    delete m_pMaps;
}

void CArchive::CheckMode(BOOL bLoading) const
{
    if (IsLoading() && !bLoading)
        AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
    if (IsStoring() && bLoading)
        AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
}

BOOL CArchive::IsBufferEmpty() const
{
    return m_lpBufCur == m_lpBufMax;
}

UINT CArchive::GetObjectSchema()
{
    UINT nResult = m_nObjectSchema;
    m_nObjectSchema = (UINT)-1;
    return nResult;
}

void CArchive::FillBuffer(UINT nBytesNeeded)
{
    UINT nUnused = (UINT)(m_lpBufMax - m_lpBufCur);
    memmove(m_lpBufStart, m_lpBufCur, nUnused);
    m_lpBufCur = m_lpBufStart;
    m_lpBufMax = m_lpBufStart + nUnused;
    while ((UINT)(m_lpBufMax - m_lpBufCur) < nBytesNeeded)
    {
        UINT nRead = m_pFile->Read(m_lpBufMax, m_nBufSize - (UINT)(m_lpBufMax - m_lpBufStart));
        if (nRead == 0)
            break;
        m_lpBufMax += nRead;
    }
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    CheckMode(TRUE);
    BYTE* pDest = (BYTE*)lpBuf;
    UINT nLeft = nMax;
    while (nLeft > 0)
    {
        if (m_lpBufCur == m_lpBufMax)
        {
            // Large reads go straight to the file.
            if (nLeft >= m_nBufSize)
            {
                UINT nRead = m_pFile->Read(pDest, nLeft);
                if (nRead == 0)
                    break;
                pDest += nRead;
                nLeft -= nRead;
                continue;
            }
            FillBuffer(1);
            if (m_lpBufCur == m_lpBufMax)
                break;
        }
        UINT nCopy = std::min(nLeft, (UINT)(m_lpBufMax - m_lpBufCur));
        memcpy(pDest, m_lpBufCur, nCopy);
        m_lpBufCur += nCopy;
        pDest += nCopy;
        nLeft -= nCopy;
    }
    return nMax - nLeft;
}

void CArchive::Write(const void* lpBuf, UINT nMax)
{
    CheckMode(FALSE);
    const BYTE* pSrc = (const BYTE*)lpBuf;
    while (nMax > 0)
    {
        UINT nCopy = std::min(nMax, (UINT)(m_lpBufMax - m_lpBufCur));
        memcpy(m_lpBufCur, pSrc, nCopy);
        m_lpBufCur += nCopy;
        pSrc += nCopy;
        nMax -= nCopy;
        if (m_lpBufCur == m_lpBufMax)
        {
            Flush();
            if (nMax >= m_nBufSize)
            {
                m_pFile->Write(pSrc, nMax);
                return;
            }
        }
    }
}

CArchive& CArchive::WriteRaw(const void* p, UINT n)
{
    Write(p, n);
    return *this;
}

CArchive& CArchive::ReadRaw(void* p, UINT n)
{
    if (Read(p, n) != n)
        AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
    return *this;
}

void CArchive::Flush()
{
    if (IsStoring())
    {
        if (m_lpBufCur != m_lpBufStart)
            m_pFile->Write(m_lpBufStart, (UINT)(m_lpBufCur - m_lpBufStart));
        m_lpBufCur = m_lpBufStart;
    }
    else if (m_lpBufCur != m_lpBufMax)
    {
        // Give back what was read ahead, so the file stands just after the archive's data.
        m_pFile->Seek(-(LONG)(m_lpBufMax - m_lpBufCur), CFile::current);
        m_lpBufCur = m_lpBufMax = m_lpBufStart;
    }
}

void CArchive::Close()
{
    Flush();
    m_pFile = nullptr;
}

void CArchive::Abort()
{
    m_lpBufCur = IsLoading() ? m_lpBufMax : m_lpBufStart;
    m_pFile = nullptr;
}

void CArchive::WriteString(LPCTSTR lpsz)
{
    Write(lpsz, (UINT)strlen(lpsz));
}

LPTSTR CArchive::ReadString(LPTSTR lpsz, UINT nMax)
{
    if (nMax == 0)
        return nullptr;
    UINT n = 0;
    BYTE ch;
    while (n + 1 < nMax && Read(&ch, 1) == 1)
    {
        lpsz[n++] = (char)ch;
        if (ch == '\n')
            break;
    }
    lpsz[n] = '\0';
    return n > 0 ? lpsz : nullptr;
}

BOOL CArchive::ReadString(CString& rString)
{
    rString.Empty();
    BYTE ch;
    bool bAny = false;
    while (Read(&ch, 1) == 1)
    {
        bAny = true;
        if (ch == '\n')
            break;
        rString += (char)ch;
    }
    rString.TrimRight('\r');
    return bAny;
}

void CArchive::WriteCount(DWORD dwCount)
{
    if (dwCount < 0xFFFF)
        *this << (WORD)dwCount;
    else
        *this << (WORD)0xFFFF << dwCount;
}

DWORD CArchive::ReadCount()
{
    WORD wCount;
    *this >> wCount;
    if (wCount != 0xFFFF)
        return wCount;
    DWORD dwCount;
    *this >> dwCount;
    return dwCount;
}

void CArchive::SetStoreParams(UINT nHashSize, UINT nBlockSize)
{
    UNUSED(nHashSize), UNUSED(nBlockSize);
}

void CArchive::SetLoadParams(UINT nGrowBy)
{
    UNUSED(nGrowBy);
}

// ---------------------------------------------------------------------------------------------------
// Object graphs
// ---------------------------------------------------------------------------------------------------

void CArchive::MapObject(const CObject* pOb)
{
    if (m_pMaps == nullptr)
        m_pMaps = new Maps;
    if (IsStoring())
    {
        if (m_pMaps->store.count(pOb) == 0)
            m_pMaps->store.emplace(pOb, (DWORD)(m_pMaps->store.size()));
    }
    else
        m_pMaps->load.push_back({(void*)pOb, false, 0});
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef)
{
    CheckMode(FALSE);
    if (pClassRef->m_wSchema == 0xFFFF)
    {
        TRACE("classlib: %s cannot be serialized\n", pClassRef->m_lpszClassName);
        AfxThrowNotSupportedException();
    }
    if (m_pMaps == nullptr)
        m_pMaps = new Maps;
    auto found = m_pMaps->store.find(pClassRef);
    if (found != m_pMaps->store.end())
    {
        DWORD nClassIndex = found->second;
        if (nClassIndex < wBigObjectTag)
            *this << (WORD)(wClassTag | nClassIndex);
        else
            *this << wBigObjectTag << (dwBigClassTag | nClassIndex);
        return;
    }
    *this << wNewClassTag;
    pClassRef->Store(*this);
    if (m_pMaps->store.size() > nMaxMapCount)
        AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
    m_pMaps->store.emplace(pClassRef, (DWORD)m_pMaps->store.size());
}

void CArchive::WriteObject(const CObject* pOb)
{
    CheckMode(FALSE);
    if (m_pMaps == nullptr)
        m_pMaps = new Maps;
    auto found = m_pMaps->store.find(pOb);
    if (found != m_pMaps->store.end())
    {
        DWORD nObIndex = found->second;
        if (nObIndex < wBigObjectTag)
            *this << (WORD)nObIndex;
        else
            *this << wBigObjectTag << nObIndex;
        return;
    }
    WriteClass(pOb->GetRuntimeClass());
    if (m_pMaps->store.size() > nMaxMapCount)
        AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
    // Mapped before its contents, so references back to it from inside become indexes.
    m_pMaps->store.emplace(pOb, (DWORD)m_pMaps->store.size());
    ((CObject*)pOb)->Serialize(*this);
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag)
{
    CheckMode(TRUE);
    if (m_pMaps == nullptr)
        m_pMaps = new Maps;
    WORD wTag;
    *this >> wTag;
    DWORD obTag;
    if (wTag == wBigObjectTag)
        *this >> obTag;
    else
        obTag = ((DWORD)(wTag & wClassTag) << 16) | (wTag & ~wClassTag);

    if (!(obTag & dwBigClassTag) && wTag != wNewClassTag)
    {
        // An object reference, not a class.
        if (pObTag == nullptr)
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        *pObTag = obTag;
        return nullptr;
    }

    CRuntimeClass* pClassRef;
    UINT nSchema;
    if (wTag == wNewClassTag)
    {
        pClassRef = CRuntimeClass::Load(*this, &nSchema);
        // Only classes that can be stored may be read: a damaged or foreign archive creates nothing else.
        if (pClassRef == nullptr || pClassRef->m_wSchema == 0xFFFF || pClassRef->m_pfnCreateObject == nullptr)
            AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
        if ((pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA) != nSchema)
        {
            if (!(pClassRef->m_wSchema & VERSIONABLE_SCHEMA))
                AfxThrowArchiveException(CArchiveException::badSchema, m_strFileName);
        }
        if (m_pMaps->load.size() > nMaxMapCount)
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        m_pMaps->load.push_back({pClassRef, true, nSchema});
    }
    else
    {
        DWORD nClassIndex = obTag & ~dwBigClassTag;
        if (nClassIndex == 0 || nClassIndex >= m_pMaps->load.size() || !m_pMaps->load[nClassIndex].bClass)
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        pClassRef = (CRuntimeClass*)m_pMaps->load[nClassIndex].p;
        nSchema = m_pMaps->load[nClassIndex].nSchema;
    }

    if (pClassRefRequested != nullptr && !pClassRef->IsDerivedFrom(pClassRefRequested))
        AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
    if (pSchema != nullptr)
        *pSchema = nSchema;
    else
        m_nObjectSchema = nSchema;
    if (pObTag != nullptr)
        *pObTag = obTag;
    return pClassRef;
}

void CArchive::SerializeClass(const CRuntimeClass* pClassRef)
{
    if (IsStoring())
        WriteClass(pClassRef);
    else
        ReadClass(pClassRef);
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested)
{
    UINT nSchema;
    DWORD obTag;
    CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &nSchema, &obTag);
    if (pClassRef == nullptr)
    {
        if (obTag >= m_pMaps->load.size() || m_pMaps->load[obTag].bClass)
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        CObject* pOb = (CObject*)m_pMaps->load[obTag].p;
        if (pOb != nullptr && pClassRefRequested != nullptr && !pOb->IsKindOf(pClassRefRequested))
            AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
        return pOb;
    }
    CObject* pOb = pClassRef->CreateObject();
    if (pOb == nullptr)
        AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
    // Mapped before its contents, as when it was stored. On a failure below the object is left to leak:
    // objects read before it may already point to it.
    m_pMaps->load.push_back({pOb, false, 0});
    UINT nSchemaSave = m_nObjectSchema;
    m_nObjectSchema = nSchema;
    pOb->Serialize(*this);
    m_nObjectSchema = nSchemaSave;
    return pOb;
}

CObject* AFXAPI AfxReadObject(CArchive& ar, const CRuntimeClass* pClassRefRequested)
{
    return ar.ReadObject(pClassRefRequested);
}

void CRuntimeClass::Store(CArchive& ar) const
{
    WORD nLen = (WORD)strlen(m_lpszClassName);
    ar << (WORD)m_wSchema << nLen;
    ar.Write(m_lpszClassName, nLen);
}

CRuntimeClass* PASCAL CRuntimeClass::Load(CArchive& ar, UINT* pwSchemaNum)
{
    WORD wSchema;
    WORD nLen;
    ar >> wSchema >> nLen;
    *pwSchemaNum = wSchema;
    char szClassName[nMaxClassName];
    if (nLen >= nMaxClassName || ar.Read(szClassName, nLen) != nLen)
        return nullptr;
    szClassName[nLen] = '\0';
    return FromName(szClassName);
}

CArchive& AFXAPI operator<<(CArchive& ar, const CObject* pOb)
{
    ar.WriteObject(pOb);
    return ar;
}

CArchive& AFXAPI operator>>(CArchive& ar, CObject*& pOb)
{
    pOb = ar.ReadObject(nullptr);
    return ar;
}

CArchive& AFXAPI operator>>(CArchive& ar, const CObject*& pOb)
{
    pOb = ar.ReadObject(nullptr);
    return ar;
}

// ---------------------------------------------------------------------------------------------------
// Texts, geometry and times
// ---------------------------------------------------------------------------------------------------

// A length below 255 is one byte; then 0xFF and a WORD below 0xFFFE; then 0xFF, 0xFFFF and a DWORD.
// 0xFF 0xFFFE announces a text of UTF-16 characters, which is read and converted.
static void WriteStringLength(CArchive& ar, DWORD nLength)
{
    if (nLength < 255)
        ar << (BYTE)nLength;
    else if (nLength < 0xFFFE)
        ar << (BYTE)0xFF << (WORD)nLength;
    else
        ar << (BYTE)0xFF << (WORD)0xFFFF << nLength;
}

static DWORD ReadStringLength(CArchive& ar, bool& bWide)
{
    bWide = false;
    BYTE bLen;
    ar >> bLen;
    if (bLen < 0xFF)
        return bLen;
    WORD wLen;
    ar >> wLen;
    if (wLen == 0xFFFE)
    {
        bool bNested;
        DWORD nLength = ReadStringLength(ar, bNested);
        bWide = true;
        return nLength;
    }
    if (wLen < 0xFFFF)
        return wLen;
    DWORD dwLen;
    ar >> dwLen;
    return dwLen;
}

CArchive& AFXAPI operator<<(CArchive& ar, const CString& string)
{
    WriteStringLength(ar, (DWORD)string.GetLength());
    ar.Write((LPCTSTR)string, (UINT)string.GetLength());
    return ar;
}

CArchive& AFXAPI operator>>(CArchive& ar, CString& string)
{
    bool bWide;
    DWORD nLength = ReadStringLength(ar, bWide);
    if (nLength > 0x3FFFFFFF)
        AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    // Read in steps, so that a damaged length runs into the end of the file before it exhausts memory.
    std::vector<BYTE> bytes;
    UINT nTotal = (UINT)nLength * (bWide ? 2 : 1);
    while (bytes.size() < nTotal)
    {
        size_t nOld = bytes.size();
        size_t nChunk = std::min<size_t>(nTotal - nOld, 0x10000);
        bytes.resize(nOld + nChunk);
        if (ar.Read(bytes.data() + nOld, (UINT)nChunk) != nChunk)
            AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    }
    if (!bWide)
    {
        string = CString((LPCSTR)bytes.data(), (int)nLength);
        return ar;
    }
    const WCHAR* pwch = (const WCHAR*)bytes.data();
    int nBytes = ::WideCharToMultiByte(CP_ACP, 0, pwch, (int)nLength, nullptr, 0, nullptr, nullptr);
    LPTSTR lpsz = string.GetBufferSetLength(nBytes);
    ::WideCharToMultiByte(CP_ACP, 0, pwch, (int)nLength, lpsz, nBytes, nullptr, nullptr);
    string.ReleaseBuffer(nBytes);
    return ar;
}

CArchive& AFXAPI operator<<(CArchive& ar, SIZE size)
{
    return ar << size.cx << size.cy;
}

CArchive& AFXAPI operator<<(CArchive& ar, POINT point)
{
    return ar << point.x << point.y;
}

CArchive& AFXAPI operator<<(CArchive& ar, const RECT& rect)
{
    return ar << rect.left << rect.top << rect.right << rect.bottom;
}

CArchive& AFXAPI operator>>(CArchive& ar, SIZE& size)
{
    return ar >> size.cx >> size.cy;
}

CArchive& AFXAPI operator>>(CArchive& ar, POINT& point)
{
    return ar >> point.x >> point.y;
}

CArchive& AFXAPI operator>>(CArchive& ar, RECT& rect)
{
    return ar >> rect.left >> rect.top >> rect.right >> rect.bottom;
}

CArchive& AFXAPI operator<<(CArchive& ar, CTime time)
{
    __time64_t t = time.GetTime();
    ar.Write(&t, sizeof t);
    return ar;
}

CArchive& AFXAPI operator>>(CArchive& ar, CTime& rtime)
{
    __time64_t t;
    if (ar.Read(&t, sizeof t) != sizeof t)
        AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    rtime = CTime(t);
    return ar;
}
