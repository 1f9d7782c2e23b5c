// CStdioFile: a CFile handle wrapped in a C runtime stream for lines of text.
#include <classlib/classlib.h>

#include <errno.h>
#include <fcntl.h>
#include <io.h>
#include <stdio.h>

// Lays a buffered C runtime stream over the file handle that CFile::Open creates, and routes
// reading, writing and positioning through that stream. m_pStream and m_hFile refer to the same
// open file, so closing the stream closes the handle too, and both members are cleared together. C
// runtime failures are turned into file exceptions.
IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile() : m_pStream(nullptr) {}

// Takes over a stream that is already open and looks up its handle; a null stream leaves the
// object without a file.
CStdioFile::CStdioFile(FILE* pOpenStream) : m_pStream(pOpenStream)
{
    if (pOpenStream != nullptr)
        m_hFile = (HANDLE)_get_osfhandle(_fileno(pOpenStream));
}

// Throws with the cause, system error and name that Open reported.
CStdioFile::CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags) : m_pStream(nullptr)
{
    CFileException e;
    if (!Open(lpszFileName, nOpenFlags, &e))
        AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CStdioFile::~CStdioFile()
{
    // Uses Abort rather than Close, because Close can throw and a destructor must not.
    if (m_pStream != nullptr && m_bCloseOnDelete)
        Abort();
}

BOOL CStdioFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    m_pStream = nullptr;
    // Text or binary matters only to the stream, so these two flags are kept from CFile.
    if (!CFile::Open(lpszFileName, nOpenFlags & ~(UINT)(typeText | typeBinary), pError))
        return FALSE;

    // The handle is already created or truncated as asked; the stream only reads and writes it.
    bool bWrite = (nOpenFlags & (modeWrite | modeReadWrite)) != 0;
    bool bBinary = (nOpenFlags & typeBinary) != 0;
    int nFlags = (bWrite ? 0 : _O_RDONLY) | (bBinary ? _O_BINARY : _O_TEXT);
    // Room for three characters and the terminator: writing in text mode gives "r+t", reading in
    // binary mode "rb".
    char szMode[4] = {'r', 0, 0, 0};
    int n = 1;
    if (bWrite)
        szMode[n++] = '+';
    szMode[n++] = bBinary ? 'b' : 't';

    // From here the descriptor owns the handle, and _close closes both. The failure path therefore
    // closes one or the other, never both.
    int nHandle = _open_osfhandle((intptr_t)m_hFile, nFlags);
    FILE* pStream = nHandle != -1 ? _fdopen(nHandle, szMode) : nullptr;
    if (pStream == nullptr)
    {
        // Saved at once, as the closing calls may overwrite errno.
        int nErrno = errno;
        if (nHandle != -1)
            _close(nHandle);
        else
            ::CloseHandle(m_hFile);
        m_hFile = hFileNull;
        m_bCloseOnDelete = FALSE;
        if (pError != nullptr)
        {
            pError->m_lOsError = _doserrno;
            pError->m_cause = CFileException::ErrnoToException(nErrno);
            pError->m_strFileName = lpszFileName;
        }
        m_strFileName.Empty();
        return FALSE;
    }
    m_pStream = pStream;
    return TRUE;
}

// Returns fewer bytes than asked at the end of the file, and 0 once nothing is left. An error
// throws only if no byte was read.
UINT CStdioFile::Read(void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return 0;
    size_t nRead = fread(lpBuf, 1, nCount, m_pStream);
    if (nRead == 0 && ferror(m_pStream))
    {
        clearerr(m_pStream);
        CFileException::ThrowErrno(errno ? errno : EIO, m_strFileName);
    }
    return (UINT)nRead;
}

// The data may only reach the stream's buffer, so a full disk can also show up later, in Flush or
// Close.
void CStdioFile::Write(const void* lpBuf, UINT nCount)
{
    if (fwrite(lpBuf, 1, nCount, m_pStream) != nCount)
        CFileException::ThrowErrno(errno ? errno : ENOSPC, m_strFileName);
}

// Adds no line end of its own.
void CStdioFile::WriteString(LPCTSTR lpsz)
{
    if (fputs(lpsz, m_pStream) == EOF)
        CFileException::ThrowErrno(errno ? errno : ENOSPC, m_strFileName);
}

// Reads at most nMax - 1 characters and keeps the newline if it fits. Null means the end of the
// file; errors throw.
LPTSTR CStdioFile::ReadString(LPTSTR lpsz, UINT nMax)
{
    LPTSTR lpszResult = fgets(lpsz, (int)nMax, m_pStream);
    if (lpszResult == nullptr && !feof(m_pStream))
    {
        clearerr(m_pStream);
        CFileException::ThrowErrno(errno ? errno : EIO, m_strFileName);
    }
    return lpszResult;
}

// Returns FALSE only when nothing was left to read, so an empty line gives TRUE and an empty
// string.
BOOL CStdioFile::ReadString(CString& rString)
{
    rString.Empty();
    char szChunk[256];
    bool bAny = false;
    // A line of 600 characters and its newline arrives in pieces of 255, 255 and 91. A last line
    // without a newline ends the loop at the end of the file.
    while (ReadString(szChunk, sizeof szChunk) != nullptr)
    {
        bAny = true;
        size_t nLen = strlen(szChunk);
        bool bLineEnd = nLen > 0 && szChunk[nLen - 1] == '\n';
        rString += szChunk;
        if (bLineEnd)
            break;
    }
    // Binary streams keep the carriage return; a line never ends in one.
    rString.TrimRight("\r\n");
    return bAny;
}

LONG CStdioFile::Seek(LONG lOff, UINT nFrom)
{
    // Lets nFrom go to fseek without translation.
    static_assert(begin == SEEK_SET && current == SEEK_CUR && end == SEEK_END);
    if (fseek(m_pStream, lOff, (int)nFrom) != 0)
        AfxThrowFileException(CFileException::badSeek, _doserrno, m_strFileName);
    return ftell(m_pStream);
}

DWORD CStdioFile::GetPosition() const
{
    long lPos = ftell(m_pStream);
    if (lPos == -1L)
        CFileException::ThrowErrno(errno, m_strFileName);
    return (DWORD)lPos;
}

// Measures by seeking to the end, which also writes out buffered data, and then returns to the old
// position.
DWORD CStdioFile::GetLength() const
{
    long lCurrent = ftell(m_pStream);
    if (lCurrent == -1L || fseek(m_pStream, 0, SEEK_END) != 0)
        CFileException::ThrowErrno(errno, m_strFileName);
    long lLength = ftell(m_pStream);
    fseek(m_pStream, lCurrent, SEEK_SET);
    return (DWORD)lLength;
}

void CStdioFile::SetLength(DWORD dwNewLen)
{
    // Buffered data must be written before the size changes, or it could land behind the new end
    // afterwards.
    fflush(m_pStream);
    CFile::SetLength(dwNewLen);
    fseek(m_pStream, (long)dwNewLen, SEEK_SET);
}

void CStdioFile::Flush()
{
    if (m_pStream != nullptr && fflush(m_pStream) != 0)
        CFileException::ThrowErrno(errno ? errno : ENOSPC, m_strFileName);
}

void CStdioFile::Close()
{
    int nErr = 0;
    if (m_pStream != nullptr)
        nErr = fclose(m_pStream);
    // Kept, like the name below, for the exception: the members are cleared before it is thrown,
    // so a failed Close still leaves the object closed.
    int nErrno = errno;
    CString strFileName = m_strFileName;
    m_pStream = nullptr;
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
    if (nErr != 0)
        CFileException::ThrowErrno(nErrno ? nErrno : EIO, strFileName);
}

// Closes without reporting errors. With m_bCloseOnDelete unset, the stream is only let go and
// stays open.
void CStdioFile::Abort()
{
    if (m_pStream != nullptr && m_bCloseOnDelete)
        fclose(m_pStream);
    m_pStream = nullptr;
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
}

CFile* CStdioFile::Duplicate() const
{
    AfxThrowNotSupportedException();
}

void CStdioFile::LockRange(DWORD dwPos, DWORD dwCount)
{
    UNUSED(dwPos), UNUSED(dwCount);
    AfxThrowNotSupportedException();
}

void CStdioFile::UnlockRange(DWORD dwPos, DWORD dwCount)
{
    UNUSED(dwPos), UNUSED(dwCount);
    AfxThrowNotSupportedException();
}
