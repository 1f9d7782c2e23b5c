// The exception classes, their messages, and the per-thread chain of CATCH handlers.
#include <classlib/classlib.h>

#include <errno.h>
#include <string.h>

#include <iterator>
#include <new>

// Turns errors into thrown exception objects, words them for the user and decides when they are
// deleted. System and C runtime error codes are mapped to a cause, which AfxThrowFileException
// stores in a heap object and GetErrorMessage later uses as an index into a message table. A
// failed allocation goes through the new-handler to a static CMemoryException instead. While a
// CATCH handler runs, a link on its stack sits in a thread-local chain and owns the caught
// exception until THROW or THROW_LAST takes it away.
IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)

static BOOL CopyMessage(LPCTSTR lpszText, LPTSTR lpszError, UINT nMaxError)
{
    if (lpszError == nullptr || nMaxError == 0)
        return FALSE;
    // Cuts the text to nMaxError - 1 characters and always ends it with a null, so a short buffer
    // is no failure.
    lstrcpynA(lpszError, lpszText, (int)nMaxError);
    // An empty text counts as "no message"; ReportError relies on this to choose its fallback.
    return lpszText[0] != '\0';
}

CException::CException() : m_bAutoDelete(TRUE) {}

CException::CException(BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete) {}

CException::~CException() = default;

void CException::Delete()
{
    // Ends the object's life when it was made with new, so the caller must not touch it
    // afterwards.
    if (m_bAutoDelete > 0)
        delete this;
}

// The base class has no text: it leaves an empty string in the buffer and returns FALSE.
// CUserException inherits this.
BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext != nullptr)
        *pnHelpContext = 0;
    CopyMessage("", lpszError, nMaxError);
    return FALSE;
}

// Tries the exception's own message first, then the string resource nMessageID, then a fixed
// sentence. An ID of 0 skips the resource, and so does one that cannot be loaded.
int CException::ReportError(UINT nType, UINT nMessageID)
{
    char szMessage[512];
    CString strMessage;
    if (GetErrorMessage(szMessage, sizeof szMessage))
        strMessage = szMessage;
    else if (nMessageID == 0 || !strMessage.LoadString(nMessageID))
        strMessage = "The operation failed, and no further explanation is available.";
    // Through the application object, so that its DoMessageBox decides owner and caption.
    return AfxMessageBox(strMessage, nType);
}

// Writes both constructors and GetErrorMessage for a class whose message never varies. The default
// constructor goes through CException(), so such an object is deleted by Delete() unless FALSE is
// passed.
#define SIMPLE_EXCEPTION(class_name, message)                                                                          \
    class_name::class_name() = default;                                                                                \
    class_name::class_name(BOOL bAutoDelete) : CException(bAutoDelete) {}                                              \
    BOOL class_name::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)                            \
    {                                                                                                                  \
        if (pnHelpContext != nullptr)                                                                                  \
            *pnHelpContext = 0;                                                                                        \
        return CopyMessage(message, lpszError, nMaxError);                                                             \
    }

SIMPLE_EXCEPTION(CMemoryException, "There is not enough memory to complete the operation.")
SIMPLE_EXCEPTION(CNotSupportedException, "The operation is not supported.")
SIMPLE_EXCEPTION(CResourceException, "A resource that the program needs could not be found or created.")

CUserException::CUserException() = default;
// Written out instead of using SIMPLE_EXCEPTION because the class has no message of its own.
CUserException::CUserException(BOOL bAutoDelete) : CException(bAutoDelete) {}

// ---------------------------------------------------------------------------------------------------
// File and archive exceptions
// ---------------------------------------------------------------------------------------------------

CFileException::CFileException(int cause, LONG lOsError, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszArchiveName)
{
}

// Throws a new heap object with the same cause, code and name, since this one may well be a local
// variable that unwinding destroys.
void CFileException::ThrowIfError() const
{
    if (m_cause != none)
        AfxThrowFileException(m_cause, m_lOsError, m_strFileName);
}

// Returns normally when the code is 0, so the outcome of a call can be passed in without a test.
void PASCAL CFileException::ThrowOsError(LONG lOsError, LPCTSTR lpszFileName)
{
    if (lOsError != 0)
        AfxThrowFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

// The cause comes from nErrno, but the stored system code is _doserrno, which a later runtime call
// may overwrite. Call this straight after the failure.
void PASCAL CFileException::ThrowErrno(int nErrno, LPCTSTR lpszFileName)
{
    if (nErrno != 0)
        AfxThrowFileException(ErrnoToException(nErrno), _doserrno, lpszFileName);
}

// Several system codes share one cause: ERROR_FILE_EXISTS and ERROR_ACCESS_DENIED both become
// accessDenied. Code that must tell them apart has to look at m_lOsError, which keeps the original
// value.
int PASCAL CFileException::OsErrorToException(LONG lOsError)
{
    switch ((DWORD)lOsError)
    {
    case NO_ERROR:
        return none;
    case ERROR_FILE_NOT_FOUND:
        return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
        return badPath;
    case ERROR_TOO_MANY_OPEN_FILES:
        return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
    case ERROR_INVALID_ACCESS:
        return accessDenied;
    case ERROR_INVALID_HANDLE:
        return invalidFile;
    case ERROR_CURRENT_DIRECTORY:
        return removeCurrentDir;
    case ERROR_CANNOT_MAKE:
        return directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK:
        return badSeek;
    case ERROR_NOT_READY:
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
        return hardIO;
    case ERROR_SHARING_VIOLATION:
        return sharingViolation;
    case ERROR_LOCK_VIOLATION:
        return lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return diskFull;
    case ERROR_HANDLE_EOF:
        return endOfFile;
    default:
        return generic;
    }
}

// The counterpart for C runtime codes, with the same causes: ENOENT gives fileNotFound, and a
// value not listed gives generic.
int PASCAL CFileException::ErrnoToException(int nErrno)
{
    switch (nErrno)
    {
    case 0:
        return none;
    case ENOENT:
        return fileNotFound;
    case EPERM:
    case EACCES:
    case EEXIST:
    case EROFS:
        return accessDenied;
    case EMFILE:
        return tooManyOpenFiles;
    case EBADF:
        return invalidFile;
    case ENOSPC:
        return diskFull;
    case EIO:
        return hardIO;
    case EDEADLOCK:
        return sharingViolation;
    case ENAMETOOLONG:
    case ENOTDIR:
        return badPath;
    default:
        return generic;
    }
}

// %1 is the file's name.
static constexpr LPCTSTR s_fileMessages[] = {
    "No error occurred while accessing %1.",
    "An unexpected error occurred while accessing %1.",
    "The file %1 was not found.",
    "The path of %1 is not valid.",
    "%1 could not be opened: too many files are open.",
    "Access to %1 was denied.",
    "The handle of %1 is not valid.",
    "%1 could not be removed because it is the current folder.",
    "%1 could not be created because its folder is full.",
    "Moving within %1 failed.",
    "A hardware error occurred while accessing %1.",
    "%1 is in use by another program.",
    "A locked part of %1 could not be accessed.",
    "The disk is full while writing %1.",
    "The end of %1 was reached unexpectedly.",
};

// Indexed by CArchiveException's cause, so the order must follow that enum: badIndex is 5 and
// picks the text about an unexpected format.
static constexpr LPCTSTR s_archiveMessages[] = {
    "No error occurred while accessing %1.",        "An unexpected error occurred while reading or writing %1.",
    "%1 cannot be written while it is being read.", "The end of %1 was reached unexpectedly.",
    "%1 cannot be read while it is being written.", "%1 has an unexpected format.",
    "%1 holds an object of an unexpected class.",   "%1 holds an object in an unsupported version.",
};

// Shared by the file and archive classes, which differ only in their table. The cause none has a
// text too, so it also yields a message and TRUE.
static BOOL FormatFileMessage(LPCTSTR const* rgMessages, int nMessages, int nCause, const CString& strFileName,
                              LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext != nullptr)
        *pnHelpContext = 0;
    LPCTSTR lpszName = strFileName.IsEmpty() ? "an unnamed file" : (LPCTSTR)strFileName;
    CString strMessage;
    // A cause outside the table falls back to entry 1, the generic text. With the 15 file
    // messages, 14 is the last valid index, and both 15 and -1 select entry 1.
    AfxFormatStrings(strMessage, rgMessages[(nCause >= 0 && nCause < nMessages) ? nCause : 1], &lpszName, 1);
    return CopyMessage(strMessage, lpszError, nMaxError);
}

BOOL CFileException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    return FormatFileMessage(s_fileMessages, (int)std::size(s_fileMessages), m_cause, m_strFileName, lpszError,
                             nMaxError, pnHelpContext);
}

CArchiveException::CArchiveException(int cause, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_strFileName(lpszArchiveName)
{
}

BOOL CArchiveException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    return FormatFileMessage(s_archiveMessages, (int)std::size(s_archiveMessages), m_cause, m_strFileName, lpszError,
                             nMaxError, pnHelpContext);
}

// ---------------------------------------------------------------------------------------------------
// Throwing
// ---------------------------------------------------------------------------------------------------

void AFXAPI AfxThrowMemoryException()
{
    // Memory is short: throw a static object that Delete() leaves alone.
    static CMemoryException s_memoryException(FALSE);
    // The same object serves all threads and all throws, so a handler must not keep anything in
    // it.
    throw &s_memoryException;
}

void AFXAPI AfxThrowNotSupportedException()
{
    throw new CNotSupportedException;
}

void AFXAPI AfxThrowResourceException()
{
    throw new CResourceException;
}

void AFXAPI AfxThrowUserException()
{
    throw new CUserException;
}

void AFXAPI AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName)
{
    throw new CFileException(cause, lOsError, lpszFileName);
}

void AFXAPI AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName)
{
    throw new CArchiveException(cause, lpszArchiveName);
}

// A failed operator new anywhere in the process raises CMemoryException, which code catches as
// CMemoryException* (and which std::nothrow new still turns into nullptr).
namespace
{
// A new-handler that returned would make operator new try again, so this one leaves by throwing.
void ThrowOnNoMemory()
{
    AfxThrowMemoryException();
}

// Its one global instance installs the handler while the module's static objects are being
// constructed, before ordinary code of the module runs.
struct NewHandlerInstaller
{
    NewHandlerInstaller() { std::set_new_handler(ThrowOnNoMemory); }
} g_newHandlerInstaller;
} // namespace

// ---------------------------------------------------------------------------------------------------
// CATCH handlers
// ---------------------------------------------------------------------------------------------------

static thread_local AFX_EXCEPTION_LINK* t_pLinkTop = nullptr;

// Puts the link on top of the thread's chain. Links are locals of their handlers, so they leave in
// the reverse order.
AFX_EXCEPTION_LINK::AFX_EXCEPTION_LINK(CException* pException) : m_pException(pException), m_pLinkPrev(t_pLinkTop)
{
    t_pLinkTop = this;
}

AFX_EXCEPTION_LINK::~AFX_EXCEPTION_LINK()
{
    // Unlinks before deleting, so that the chain no longer holds this link while the exception's
    // destructor runs.
    t_pLinkTop = m_pLinkPrev;
    if (m_pException != nullptr)
        m_pException->Delete();
}

void AFXAPI AfxReleaseException(CException* pException)
{
    // Searches the whole chain, because the exception thrown may belong to an outer handler. Say
    // the outer handler holds A and a nested one holds B: THROW(A) clears A's link only, so
    // unwinding deletes B while A travels on. An exception in no link changes nothing.
    for (AFX_EXCEPTION_LINK* pLink = t_pLinkTop; pLink != nullptr; pLink = pLink->m_pLinkPrev)
    {
        if (pLink->m_pException == pException)
            pLink->m_pException = nullptr;
    }
}
