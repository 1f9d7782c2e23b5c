// CFile: a Win32 file handle whose failures throw CFileException.
#include <classlib/classlib.h>

#include <classlib/filename.h>

// Wraps a Win32 file handle together with the name used in its error messages. Open obtains the
// handle and reports failure by its result, while reading, writing, seeking and locking throw a
// CFileException built from the system's last error. Close and Abort both return the object to its
// closed state, but only Close reports an error. m_bCloseOnDelete records whether the destructor
// has to close the handle.
IMPLEMENT_DYNAMIC(CFile, CObject)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

CFile::CFile() : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {}

// The destructor leaves a handle passed in this way open, though an explicit Close or Abort does
// close it.
CFile::CFile(HANDLE hFile) : m_hFile(hFile), m_bCloseOnDelete(FALSE) {}

// Delegates to CFile() so that the members are set before Open looks at m_hFile. The error is
// collected in a local object and then thrown as a heap one.
CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags) : CFile()
{
    CFileException e;
    if (!Open(lpszFileName, nOpenFlags, &e))
        AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CFile::~CFile()
{
    // Abort rather than Close, because an exception leaving a destructor would end the program.
    if (m_hFile != hFileNull && m_bCloseOnDelete)
        Abort();
}

// Returns a pointer into lpszPath, not a copy. "C:\dir\a.txt" gives "a.txt", "C:a.txt" gives the
// same because of the colon, and "C:\dir\" gives an empty string.
LPCTSTR FileNamePart(LPCTSTR lpszPath)
{
    LPCTSTR lpszName = lpszPath;
    for (LPCTSTR p = lpszPath; *p != '\0'; p++)
    {
        if (*p == '\\' || *p == '/' || *p == ':')
            lpszName = p + 1;
    }
    return lpszName;
}

CString CFile::GetFileName() const
{
    return FileNamePart(m_strFileName);
}

CString FileTitleOf(const CString& strName)
{
    int nDot = strName.ReverseFind('.');
    // A dot at position 0 does not start an extension: ".profile" stays whole, while "a.tar.gz"
    // loses only ".gz".
    return nDot > 0 ? strName.Left(nDot) : strName;
}

CString CFile::GetFileTitle() const
{
    return FileTitleOf(GetFileName());
}

CString CFile::GetFilePath() const
{
    return m_strFileName;
}

void CFile::SetFilePath(LPCTSTR lpszNewName)
{
    m_strFileName = lpszNewName;
}

static CString FullPathOf(LPCTSTR lpszFileName)
{
    char szPath[MAX_PATH];
    LPSTR lpszFilePart = nullptr;
    DWORD nLen = ::GetFullPathNameA(lpszFileName, sizeof szPath, szPath, &lpszFilePart);
    // When the buffer is too small the function returns the size needed, not 0, so both cases are
    // tested. The name is then used as it was given.
    if (nLen == 0 || nLen >= sizeof szPath)
        return lpszFileName;
    return szPath;
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    // Reopening drops the previous handle first, even one that the destructor would have left
    // open.
    if (m_hFile != hFileNull)
        Abort();
    m_bCloseOnDelete = FALSE;
    m_strFileName = FullPathOf(lpszFileName);

    DWORD dwAccess = GENERIC_READ;
    // The low two bits hold the access mode; anything but the two cases below means read only.
    switch (nOpenFlags & 3)
    {
    case modeWrite:
        dwAccess = GENERIC_WRITE;
        break;
    case modeReadWrite:
        dwAccess = GENERIC_READ | GENERIC_WRITE;
        break;
    }
    // Without one of the three sharing flags the file is opened exclusively, and other opens fail
    // until it is closed.
    DWORD dwShareMode = 0;
    switch (nOpenFlags & 0x70)
    {
    case shareDenyWrite:
        dwShareMode = FILE_SHARE_READ;
        break;
    case shareDenyRead:
        dwShareMode = FILE_SHARE_WRITE;
        break;
    case shareDenyNone:
        dwShareMode = FILE_SHARE_READ | FILE_SHARE_WRITE;
        break;
    }
    SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, (nOpenFlags & modeNoInherit) == 0};
    DWORD dwCreateFlag = OPEN_EXISTING;
    // modeCreate alone empties an existing file; with modeNoTruncate its contents are kept.
    // Without modeCreate the file must exist, and modeNoTruncate has no effect.
    if (nOpenFlags & modeCreate)
        dwCreateFlag = (nOpenFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;

    HANDLE hFile =
        ::CreateFileA(lpszFileName, dwAccess, dwShareMode, &sa, dwCreateFlag, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
    {
        if (pError != nullptr)
        {
            // Fetched before anything else, since later calls may change the thread's last error.
            pError->m_lOsError = (LONG)::GetLastError();
            pError->m_cause = CFileException::OsErrorToException(pError->m_lOsError);
            pError->m_strFileName = lpszFileName;
        }
        m_strFileName.Empty();
        return FALSE;
    }
    m_hFile = hFile;
    m_bCloseOnDelete = TRUE;
    return TRUE;
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    // A count of 0 returns before the handle is used, so it succeeds even on a closed file.
    if (nCount == 0)
        return 0;
    DWORD dwRead = 0;
    if (!::ReadFile(m_hFile, lpBuf, nCount, &dwRead, nullptr))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    // May be less than nCount, and is 0 at the end of the file. Neither throws, so the caller must
    // compare.
    return dwRead;
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    DWORD dwWritten = 0;
    if (!::WriteFile(m_hFile, lpBuf, nCount, &dwWritten, nullptr))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    // A write that succeeds but falls short is reported as a full disk, with -1 because the system
    // gave no error code.
    if (dwWritten != nCount)
        AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
}

LONG CFile::Seek(LONG lOff, UINT nFrom)
{
    // Lets nFrom go to the system unchanged.
    static_assert(begin == FILE_BEGIN && current == FILE_CURRENT && end == FILE_END);
    LARGE_INTEGER liOff;
    liOff.QuadPart = lOff;
    LARGE_INTEGER liNew;
    if (!::SetFilePointerEx(m_hFile, liOff, &liNew, nFrom))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    return (LONG)liNew.QuadPart;
}

DWORD CFile::SeekToEnd()
{
    return (DWORD)Seek(0, end);
}

void CFile::SeekToBegin()
{
    Seek(0, begin);
}

DWORD CFile::GetPosition() const
{
    // A move by zero from the current position only reports where the file pointer is.
    LARGE_INTEGER liZero = {};
    LARGE_INTEGER liPos;
    if (!::SetFilePointerEx(m_hFile, liZero, &liPos, FILE_CURRENT))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    return (DWORD)liPos.QuadPart;
}

DWORD CFile::GetLength() const
{
    LARGE_INTEGER liSize;
    if (!::GetFileSizeEx(m_hFile, &liSize))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    return (DWORD)liSize.QuadPart;
}

void CFile::SetLength(DWORD dwNewLen)
{
    // SetEndOfFile cuts or extends the file at the file pointer, so the pointer has to be moved
    // first. It stays at the new end afterwards.
    Seek((LONG)dwNewLen, begin);
    if (!::SetEndOfFile(m_hFile))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
}

void CFile::LockRange(DWORD dwPos, DWORD dwCount)
{
    if (!::LockFile(m_hFile, dwPos, 0, dwCount, 0))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
}

void CFile::UnlockRange(DWORD dwPos, DWORD dwCount)
{
    // The range must be the same as the one locked; part of it cannot be released on its own.
    if (!::UnlockFile(m_hFile, dwPos, 0, dwCount, 0))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
}

void CFile::Flush()
{
    if (m_hFile != hFileNull && !::FlushFileBuffers(m_hFile))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
}

void CFile::Close()
{
    BOOL bError = FALSE;
    if (m_hFile != hFileNull)
        bError = !::CloseHandle(m_hFile);
    // Saved before the string operations below, which could overwrite the last error.
    DWORD dwError = bError ? ::GetLastError() : 0;
    CString strFileName = m_strFileName;
    // The members are reset before the throw, so the object is closed even when an exception
    // leaves this method. The copied name is still there for the message.
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
    if (bError)
        CFileException::ThrowOsError((LONG)dwError, strFileName);
}

void CFile::Abort()
{
    if (m_hFile != hFileNull)
        ::CloseHandle(m_hFile);
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
}

// The caller owns the new object. Both handles refer to one open file and share its file pointer,
// so reading through one moves the other.
CFile* CFile::Duplicate() const
{
    HANDLE hFile = nullptr;
    if (!::DuplicateHandle(::GetCurrentProcess(), m_hFile, ::GetCurrentProcess(), &hFile, 0, FALSE,
                           DUPLICATE_SAME_ACCESS))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    CFile* pFile = new CFile(hFile);
    // The handle constructor leaves this FALSE, but the duplicate is the new object's own to
    // close.
    pFile->m_bCloseOnDelete = TRUE;
    pFile->m_strFileName = m_strFileName;
    return pFile;
}

void CFile::AssertValid() const
{
    CObject::AssertValid();
}

void PASCAL CFile::Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName)
{
    if (!::MoveFileA(lpszOldName, lpszNewName))
        CFileException::ThrowOsError((LONG)::GetLastError(), lpszOldName);
}

void PASCAL CFile::Remove(LPCTSTR lpszFileName)
{
    if (!::DeleteFileA(lpszFileName))
        CFileException::ThrowOsError((LONG)::GetLastError(), lpszFileName);
}

static CTime TimeOf(const FILETIME& ft)
{
    // A file system that does not keep a certain time reports it as zero, which would otherwise
    // convert to a date in 1601.
    if (ft.dwLowDateTime == 0 && ft.dwHighDateTime == 0)
        return CTime();
    return CTime(ft);
}

static void FillStatus(CFileStatus& rStatus, const FILETIME& ftCreation, const FILETIME& ftAccess,
                       const FILETIME& ftWrite, DWORD nSizeLow, DWORD dwAttributes)
{
    rStatus.m_ctime = TimeOf(ftCreation);
    rStatus.m_atime = TimeOf(ftAccess);
    rStatus.m_mtime = TimeOf(ftWrite);
    rStatus.m_size = (LONG)nSizeLow;
    // Keeps the low eight bits: attributes 0x821 become 0x21. SetStatus narrows the file's present
    // attributes in the same way before comparing.
    rStatus.m_attribute = (BYTE)dwAttributes;
}

BOOL CFile::GetStatus(CFileStatus& rStatus) const
{
    rStatus = CFileStatus{};
    // The name is filled in before the query, so it is there even when the result is FALSE.
    lstrcpynA(rStatus.m_szFullName, m_strFileName, sizeof rStatus.m_szFullName);
    BY_HANDLE_FILE_INFORMATION info;
    if (m_hFile == hFileNull || !::GetFileInformationByHandle(m_hFile, &info))
        return FALSE;
    FillStatus(rStatus, info.ftCreationTime, info.ftLastAccessTime, info.ftLastWriteTime, info.nFileSizeLow,
               info.dwFileAttributes);
    return TRUE;
}

BOOL PASCAL CFile::GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus)
{
    rStatus = CFileStatus{};
    lstrcpynA(rStatus.m_szFullName, FullPathOf(lpszFileName), sizeof rStatus.m_szFullName);
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExA(lpszFileName, GetFileExInfoStandard, &data))
        return FALSE;
    FillStatus(rStatus, data.ftCreationTime, data.ftLastAccessTime, data.ftLastWriteTime, data.nFileSizeLow,
               data.dwFileAttributes);
    return TRUE;
}

// FALSE means there is no time to set, and ft must then not be used. A time of 0 ends the chain at
// its first test.
static BOOL ToFileTime(CTime time, FILETIME& ft)
{
    SYSTEMTIME st;
    FILETIME ftLocal;
    return time.GetTime() != 0 && time.GetAsSystemTime(st) && ::SystemTimeToFileTime(&st, &ftLocal) &&
           ::LocalFileTimeToFileTime(&ftLocal, &ft);
}

void PASCAL CFile::SetStatus(LPCTSTR lpszFileName, const CFileStatus& status)
{
    DWORD dwAttributes = ::GetFileAttributesA(lpszFileName);
    if (dwAttributes == INVALID_FILE_ATTRIBUTES)
        CFileException::ThrowOsError((LONG)::GetLastError(), lpszFileName);
    // The order depends on the present state. A file that is read-only now gets its new attributes
    // before the times are set; any other gets them last, so that a new read-only attribute comes
    // after the time change.
    if ((BYTE)dwAttributes != status.m_attribute && (dwAttributes & readOnly))
        ::SetFileAttributesA(lpszFileName, (DWORD)status.m_attribute);
    FILETIME ftCreation, ftAccess, ftWrite;
    BOOL bCreation = ToFileTime(status.m_ctime, ftCreation);
    BOOL bAccess = ToFileTime(status.m_atime, ftAccess);
    BOOL bWrite = ToFileTime(status.m_mtime, ftWrite);
    if (bCreation || bAccess || bWrite)
    {
        // Asks only for the right to change attributes, which is enough for the times. The backup
        // flag lets the call open a directory as well.
        HANDLE hFile = ::CreateFileA(lpszFileName, FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (hFile == INVALID_HANDLE_VALUE)
            CFileException::ThrowOsError((LONG)::GetLastError(), lpszFileName);
        // A null pointer leaves that time as it is.
        BOOL bOk = ::SetFileTime(hFile, bCreation ? &ftCreation : nullptr, bAccess ? &ftAccess : nullptr,
                                 bWrite ? &ftWrite : nullptr);
        // CloseHandle may change the last error, so it is kept until the handle is closed.
        DWORD dwError = bOk ? 0 : ::GetLastError();
        ::CloseHandle(hFile);
        if (!bOk)
            CFileException::ThrowOsError((LONG)dwError, lpszFileName);
    }
    if ((BYTE)dwAttributes != status.m_attribute && !(dwAttributes & readOnly))
    {
        if (!::SetFileAttributesA(lpszFileName, (DWORD)status.m_attribute))
            CFileException::ThrowOsError((LONG)::GetLastError(), lpszFileName);
    }
}
