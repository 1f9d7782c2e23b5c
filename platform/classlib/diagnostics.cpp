// The cheap diagnostics: failed checks and traces go to the debugger output, never to a message box.
#include <classlib/classlib.h>

#include <stdio.h>

void AFXAPI AfxAssertFailedLine(LPCSTR lpszFileName, int nLine)
{
    char szMessage[MAX_PATH + 64];
    _snprintf(szMessage, sizeof szMessage - 1, "classlib: check failed: File %s, Line %d\n",
              lpszFileName ? lpszFileName : "?", nLine);
    szMessage[sizeof szMessage - 1] = '\0';
    ::OutputDebugStringA(szMessage);
}

void AFX_CDECL AfxTrace(LPCSTR lpszFormat, ...)
{
    char szMessage[1024];
    va_list args;
    va_start(args, lpszFormat);
    _vsnprintf(szMessage, sizeof szMessage - 1, lpszFormat, args);
    va_end(args);
    szMessage[sizeof szMessage - 1] = '\0';
    ::OutputDebugStringA(szMessage);
}

void AFXAPI AfxAssertValidObject(const CObject* pOb, LPCSTR lpszFileName, int nLine)
{
    if (pOb == nullptr)
    {
        AfxAssertFailedLine(lpszFileName, nLine);
        return;
    }
    pOb->AssertValid();
}

BOOL AFXAPI AfxIsValidAddress(const void* lp, UINT_PTR nBytes, BOOL bReadWrite)
{
    UNUSED(bReadWrite);
    return lp != nullptr || nBytes == 0;
}

BOOL AFXAPI AfxIsValidString(LPCSTR lpsz, int nLength)
{
    UNUSED(nLength);
    return lpsz != nullptr;
}

CDumpContext afxDump;

CDumpContext& CDumpContext::operator<<(LPCSTR lpsz)
{
    ::OutputDebugStringA(lpsz ? lpsz : "(null)");
    return *this;
}

CDumpContext& CDumpContext::operator<<(const void* lp)
{
    char sz[32];
    _snprintf(sz, sizeof sz, "$%p", lp);
    return *this << sz;
}

CDumpContext& CDumpContext::operator<<(const CObject* pOb)
{
    if (pOb == nullptr)
        return *this << "NULL";
    pOb->Dump(*this);
    return *this;
}

CDumpContext& CDumpContext::operator<<(const CObject& ob)
{
    return *this << &ob;
}

CDumpContext& CDumpContext::operator<<(BYTE by)
{
    return *this << (UINT)by;
}

CDumpContext& CDumpContext::operator<<(WORD w)
{
    return *this << (UINT)w;
}

CDumpContext& CDumpContext::operator<<(UINT u)
{
    char sz[16];
    _snprintf(sz, sizeof sz, "%u", u);
    return *this << sz;
}

CDumpContext& CDumpContext::operator<<(LONG l)
{
    char sz[16];
    _snprintf(sz, sizeof sz, "%ld", l);
    return *this << sz;
}

CDumpContext& CDumpContext::operator<<(DWORD dw)
{
    char sz[16];
    _snprintf(sz, sizeof sz, "%lu", dw);
    return *this << sz;
}

CDumpContext& CDumpContext::operator<<(int n)
{
    return *this << (LONG)n;
}

CDumpContext& CDumpContext::operator<<(double d)
{
    char sz[40];
    _snprintf(sz, sizeof sz, "%g", d);
    return *this << sz;
}

void CDumpContext::HexDump(LPCSTR lpszLine, BYTE* pby, int nBytes, int nWidth)
{
    char sz[8];
    for (int i = 0; i < nBytes; i++)
    {
        if (nWidth > 0 && i % nWidth == 0)
            *this << (i ? "\n" : "") << lpszLine;
        _snprintf(sz, sizeof sz, " %02X", pby[i]);
        *this << sz;
    }
    *this << "\n";
}
