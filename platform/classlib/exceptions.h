// The class library's exceptions. They are thrown as pointers (throw new CFileException(...)) and the
// catcher calls Delete(); the TRY/CATCH macros map onto C++ try/catch and delete a caught exception at
// the end of its handler unless the handler throws it again.
#pragma once

#include <classlib/cobject.h>
#include <classlib/cstring.h>

// Declares the exception classes, the functions that throw them and the macros that catch them. An
// AfxThrow function throws a pointer, a CATCH block receives it and wraps it in an
// AFX_EXCEPTION_LINK, and the link's destructor calls Delete() when the block is left. THROW and
// THROW_LAST empty the link first, so that the exception survives for the next handler. Code that
// catches with plain catch has no link and must call Delete() itself.
class CLASSLIB_API CException : public CObject
{
    DECLARE_DYNAMIC(CException)
public:
    CException();
    explicit CException(BOOL bAutoDelete);
    virtual ~CException();

    // Frees a heap exception; a static one (m_bAutoDelete FALSE) stays.
    void Delete();
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr);
    // Shows the message through AfxMessageBox (nMessageID's text when the exception has none).
    virtual int ReportError(UINT nType = MB_OK, UINT nMessageID = 0);

    BOOL m_bAutoDelete;
};

// AfxThrowMemoryException throws a static instance of this class, so m_bAutoDelete matters most
// here.
class CLASSLIB_API CMemoryException : public CException
{
    DECLARE_DYNAMIC(CMemoryException)
public:
    CMemoryException();
    explicit CMemoryException(BOOL bAutoDelete);
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) override;
};

class CLASSLIB_API CNotSupportedException : public CException
{
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    CNotSupportedException();
    explicit CNotSupportedException(BOOL bAutoDelete);
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) override;
};

class CLASSLIB_API CResourceException : public CException
{
    DECLARE_DYNAMIC(CResourceException)
public:
    CResourceException();
    explicit CResourceException(BOOL bAutoDelete);
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) override;
};

// Thrown to end an operation after the user has already been told why.
class CLASSLIB_API CUserException : public CException
{
    DECLARE_DYNAMIC(CUserException)
public:
    CUserException();
    explicit CUserException(BOOL bAutoDelete);
};

class CLASSLIB_API CFileException : public CException
{
    DECLARE_DYNAMIC(CFileException)
public:
    // The values are indexes into the message table in exceptions.cpp. A new cause needs a text at
    // the same position there, or later causes show the wrong message.
    enum
    {
        none,
        generic,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    // The default -1 for lOsError means that no system code is known; 0 would read as success.
    CFileException(int cause = CFileException::none, LONG lOsError = -1, LPCTSTR lpszArchiveName = nullptr);

    void ThrowIfError() const;
    static void PASCAL ThrowOsError(LONG lOsError, LPCTSTR lpszFileName = nullptr);
    static void PASCAL ThrowErrno(int nErrno, LPCTSTR lpszFileName = nullptr);
    static int PASCAL OsErrorToException(LONG lOsError);
    static int PASCAL ErrnoToException(int nErrno);

    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) override;

    // One of the enum's values, independent of whether the error came from the system or from the
    // C runtime.
    int m_cause;
    // The system's own code, finer than m_cause.
    LONG m_lOsError;
    CString m_strFileName;
};

class CLASSLIB_API CArchiveException : public CException
{
    DECLARE_DYNAMIC(CArchiveException)
public:
    // Numbered separately from CFileException's causes: endOfFile is 3 here and 14 there, so a
    // cause must not be carried from one class to the other unmapped.
    enum
    {
        none,
        generic,
        readOnly,
        endOfFile,
        writeOnly,
        badIndex,
        badClass,
        badSchema
    };

    CArchiveException(int cause = CArchiveException::none, LPCTSTR lpszArchiveName = nullptr);
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) override;

    int m_cause;
    CString m_strFileName;
};

// The functions are marked noreturn, so a caller needs no return statement after them, and code
// placed behind such a call never runs.
[[noreturn]] CLASSLIB_API void AFXAPI AfxThrowMemoryException();
[[noreturn]] CLASSLIB_API void AFXAPI AfxThrowNotSupportedException();
[[noreturn]] CLASSLIB_API void AFXAPI AfxThrowResourceException();
[[noreturn]] CLASSLIB_API void AFXAPI AfxThrowUserException();
[[noreturn]] CLASSLIB_API void AFXAPI AfxThrowFileException(int cause, LONG lOsError = -1,
                                                            LPCTSTR lpszFileName = nullptr);
[[noreturn]] CLASSLIB_API void AFXAPI AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName = nullptr);

// The handler of a CATCH block: deletes the caught exception when the handler ends, unless THROW_LAST
// or THROW passes it on. Links form a per-thread chain so THROW(e) finds the handler that owns e.
struct CLASSLIB_API AFX_EXCEPTION_LINK
{
    explicit AFX_EXCEPTION_LINK(CException* pException);
    ~AFX_EXCEPTION_LINK();
    AFX_EXCEPTION_LINK(const AFX_EXCEPTION_LINK&) = delete;
    AFX_EXCEPTION_LINK& operator=(const AFX_EXCEPTION_LINK&) = delete;

    // The exception this handler still has to delete, or null once it has been passed on.
    CException* m_pException;
    // The link of the enclosing handler on this thread, null for the outermost.
    AFX_EXCEPTION_LINK* m_pLinkPrev;
};

// Hands the exception to the next handler: no enclosing CATCH block deletes it any more.
CLASSLIB_API void AFXAPI AfxReleaseException(CException* pException);

#define TRY try
// Leaves the catch block's brace open; END_CATCH or the next AND_CATCH closes it. The link is
// declared first, so it is destroyed after the locals of the handler, which may still use e.
#define CATCH(class_name, e)                                                                                           \
    catch (class_name * e)                                                                                             \
    {                                                                                                                  \
        AFX_EXCEPTION_LINK _afxExceptionLink(e);
// Handlers are tried in the order written, so a derived class must come before its base: after
// CATCH(CException, e) an AND_CATCH(CFileException, e) is never reached.
#define AND_CATCH(class_name, e)                                                                                       \
    }                                                                                                                  \
    catch (class_name * e)                                                                                             \
    {                                                                                                                  \
        AFX_EXCEPTION_LINK _afxExceptionLink(e);
#define END_CATCH }
// Catches pointers to CException and its descendants only; a std::exception passes by.
#define CATCH_ALL(e) CATCH(CException, e)
#define AND_CATCH_ALL(e) AND_CATCH(CException, e)
#define END_CATCH_ALL }
// The next handler is chosen by the declared type of e, not by the object's class. A
// CFileException thrown through a CException* variable is not caught by CATCH(CFileException, e).
#define THROW(e)                                                                                                       \
    do                                                                                                                 \
    {                                                                                                                  \
        CException* _afxThrown = (e);                                                                                  \
        AfxReleaseException(_afxThrown);                                                                               \
        throw(e);                                                                                                      \
    } while (0)
// Rethrows with the original type, so handlers for the derived class still match. It names the
// link variable directly and therefore compiles only inside a CATCH block, where it acts on the
// innermost one.
#define THROW_LAST()                                                                                                   \
    do                                                                                                                 \
    {                                                                                                                  \
        _afxExceptionLink.m_pException = nullptr;                                                                      \
        throw;                                                                                                         \
    } while (0)
// For handlers written with plain catch. In a CATCH block the link already deletes the exception,
// and a second Delete() would hit freed memory.
#define DELETE_EXCEPTION(e) ((e)->Delete())
