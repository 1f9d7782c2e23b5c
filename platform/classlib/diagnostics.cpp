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
