// CFileFind: FindFirstFile and FindNextFile, one entry ahead so that FindNextFile can say "last".
#include <classlib/classlib.h>

#include <classlib/filename.h>

#include <utility>

IMPLEMENT_DYNAMIC(CFileFind, CObject)

CFileFind::CFileFind() : m_pFoundInfo(nullptr), m_pNextInfo(nullptr), m_hContext(INVALID_HANDLE_VALUE) {}

CFileFind::~CFileFind()
{
    Close();
}

void CFileFind::Close()
{
    delete m_pFoundInfo;
    delete m_pNextInfo;
    m_pFoundInfo = nullptr;
    m_pNextInfo = nullptr;
    if (m_hContext != INVALID_HANDLE_VALUE)
        ::FindClose(m_hContext);
    m_hContext = INVALID_HANDLE_VALUE;
    m_strRoot.Empty();
}

BOOL CFileFind::FindFile(LPCTSTR pstrName, DWORD dwUnused)
{
    UNUSED(dwUnused);
    Close();
    if (pstrName == nullptr || *pstrName == '\0')
        pstrName = "*.*";
    m_pNextInfo = new WIN32_FIND_DATAA;
    m_hContext = ::FindFirstFileA(pstrName, m_pNextInfo);
    if (m_hContext == INVALID_HANDLE_VALUE)
    {
        DWORD dwError = ::GetLastError();
        Close();
        ::SetLastError(dwError);
        return FALSE;
    }
    // The root is the folder part of the full pattern.
    char szPath[MAX_PATH];
    LPSTR lpszFilePart = nullptr;
    DWORD nLen = ::GetFullPathNameA(pstrName, sizeof szPath, szPath, &lpszFilePart);
    if (nLen > 0 && nLen < sizeof szPath)
    {
        if (lpszFilePart != nullptr)
            *lpszFilePart = '\0';
        m_strRoot = szPath;
        int nRootLen = m_strRoot.GetLength();
        if (nRootLen > 3 && (m_strRoot[nRootLen - 1] == '\\' || m_strRoot[nRootLen - 1] == '/'))
            m_strRoot = m_strRoot.Left(nRootLen - 1);
    }
    return TRUE;
}

BOOL CFileFind::FindNextFile()
{
    if (m_hContext == INVALID_HANDLE_VALUE)
        return FALSE;
    if (m_pFoundInfo == nullptr)
        m_pFoundInfo = new WIN32_FIND_DATAA;
    std::swap(m_pFoundInfo, m_pNextInfo);
    return ::FindNextFileA(m_hContext, m_pNextInfo);
}

DWORD CFileFind::GetLength() const
{
    return m_pFoundInfo ? m_pFoundInfo->nFileSizeLow : 0;
}

CString CFileFind::GetFileName() const
{
    return m_pFoundInfo ? CString(m_pFoundInfo->cFileName) : CString();
}

CString CFileFind::GetFilePath() const
{
    CString strPath = m_strRoot;
    int nLen = strPath.GetLength();
    if (nLen > 0 && strPath[nLen - 1] != '\\' && strPath[nLen - 1] != '/')
        strPath += '\\';
    return strPath + GetFileName();
}

CString CFileFind::GetFileTitle() const
{
    return FileTitleOf(GetFileName());
}

CString CFileFind::GetRoot() const
{
    return m_strRoot;
}

static BOOL CopyTime(const WIN32_FIND_DATAA* pInfo, FILETIME WIN32_FIND_DATAA::*pField, FILETIME* pTimeStamp)
{
    if (pInfo == nullptr || pTimeStamp == nullptr)
        return FALSE;
    *pTimeStamp = pInfo->*pField;
    return TRUE;
}

static BOOL CopyTime(const WIN32_FIND_DATAA* pInfo, FILETIME WIN32_FIND_DATAA::*pField, CTime& refTime)
{
    if (pInfo == nullptr)
        return FALSE;
    refTime = CTime(pInfo->*pField);
    return TRUE;
}

BOOL CFileFind::GetLastWriteTime(FILETIME* pTimeStamp) const
{
    return CopyTime(m_pFoundInfo, &WIN32_FIND_DATAA::ftLastWriteTime, pTimeStamp);
}

BOOL CFileFind::GetLastAccessTime(FILETIME* pTimeStamp) const
{
    return CopyTime(m_pFoundInfo, &WIN32_FIND_DATAA::ftLastAccessTime, pTimeStamp);
}

BOOL CFileFind::GetCreationTime(FILETIME* pTimeStamp) const
{
    return CopyTime(m_pFoundInfo, &WIN32_FIND_DATAA::ftCreationTime, pTimeStamp);
}

BOOL CFileFind::GetLastWriteTime(CTime& refTime) const
{
    return CopyTime(m_pFoundInfo, &WIN32_FIND_DATAA::ftLastWriteTime, refTime);
}

BOOL CFileFind::GetLastAccessTime(CTime& refTime) const
{
    return CopyTime(m_pFoundInfo, &WIN32_FIND_DATAA::ftLastAccessTime, refTime);
}

BOOL CFileFind::GetCreationTime(CTime& refTime) const
{
    return CopyTime(m_pFoundInfo, &WIN32_FIND_DATAA::ftCreationTime, refTime);
}

BOOL CFileFind::MatchesMask(DWORD dwMask) const
{
    return m_pFoundInfo != nullptr && (m_pFoundInfo->dwFileAttributes & dwMask) != 0;
}

BOOL CFileFind::IsDots() const
{
    if (m_pFoundInfo == nullptr || !IsDirectory())
        return FALSE;
    LPCSTR lpsz = m_pFoundInfo->cFileName;
    return lpsz[0] == '.' && (lpsz[1] == '\0' || (lpsz[1] == '.' && lpsz[2] == '\0'));
}
