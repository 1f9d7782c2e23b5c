// The small types and macros that class-library code expects beside windows.h: calling conventions,
// POSITION, and the cheap diagnostic forms of ASSERT, VERIFY and TRACE, which report to the debugger.
#pragma once

#include <windows.h>

#include <tchar.h>

#include <classlib/export.h>

#ifndef AFXAPI
#define AFXAPI __stdcall
#endif
#define AFX_CDECL __cdecl
#define AFX_DATA
#define afx_msg
#define AFX_INLINE inline

// An opaque place in a list or map; nullptr means "none".
struct __POSITION
{
};
typedef __POSITION* POSITION;
#define BEFORE_START_POSITION ((POSITION)-1L)

class CObject;

CLASSLIB_API void AFXAPI AfxAssertFailedLine(LPCSTR lpszFileName, int nLine);
CLASSLIB_API void AFX_CDECL AfxTrace(LPCSTR lpszFormat, ...) __attribute__((format(ms_printf, 1, 2)));

// Consistency checks stay in every build: a failed one only writes a line to the debugger output.
#define ASSERT(f) ((void)((f) || (AfxAssertFailedLine(__FILE__, __LINE__), 0)))
#define VERIFY(f) ASSERT(f)
#define ASSERT_POINTER(p, type) ASSERT((p) != nullptr)
#define ASSERT_NULL_OR_POINTER(p, type) ((void)0)
#define DEBUG_ONLY(f) (f)
#define TRACE AfxTrace
#define TRACE0(sz) AfxTrace("%s", sz)
#define TRACE1(sz, p1) AfxTrace(sz, p1)
#define TRACE2(sz, p1, p2) AfxTrace(sz, p1, p2)
#define TRACE3(sz, p1, p2, p3) AfxTrace(sz, p1, p2, p3)
#define AfxDebugBreak() ::DebugBreak()
// Allocations are not tracked per source line: DEBUG_NEW is plain new.
#define DEBUG_NEW new
#define UNUSED(x) ((void)(x))
#define UNUSED_ALWAYS(x) ((void)(x))

