// Dialog data exchange: CDataExchange carries the direction (into the controls, or saved back and
// validated), and the DDX_/DDV_ functions move and check one value each. A failed check tells the
// user, selects the field and ends the exchange (UpdateData returns FALSE).
#pragma once

#include <classlib/cstring.h>
#include <classlib/wnd.h>

class CLASSLIB_API CDataExchange
{
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate; // TRUE: controls to members, with validation
    CWnd* m_pDlgWnd;
    HWND m_hWndLastControl;
    BOOL m_bEditLastControl;

    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Puts the focus back on the last control and ends the exchange.
    [[noreturn]] void Fail();
};

CLASSLIB_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
CLASSLIB_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value);
CLASSLIB_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
CLASSLIB_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value);
CLASSLIB_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value);
CLASSLIB_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, short& value);
CLASSLIB_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value);
CLASSLIB_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value);
CLASSLIB_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, float& value);
CLASSLIB_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, LPSTR value, int nMaxLen);
CLASSLIB_API void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// value is the index of the checked button in the group that starts at nIDC, -1 for none.
CLASSLIB_API void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
CLASSLIB_API void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
CLASSLIB_API void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
CLASSLIB_API void AFXAPI DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value);
CLASSLIB_API void AFXAPI DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
CLASSLIB_API void AFXAPI DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);
CLASSLIB_API void AFXAPI DDX_Scroll(CDataExchange* pDX, int nIDC, int& value);
CLASSLIB_API void AFXAPI DDX_Slider(CDataExchange* pDX, int nIDC, int& value);
// Subclasses the control into rControl the first time (when the object has no window yet).
CLASSLIB_API void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

CLASSLIB_API void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
CLASSLIB_API void AFXAPI DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
CLASSLIB_API void AFXAPI DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
CLASSLIB_API void AFXAPI DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal);
CLASSLIB_API void AFXAPI DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal);
CLASSLIB_API void AFXAPI DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal);
CLASSLIB_API void AFXAPI DDV_MinMaxFloat(CDataExchange* pDX, const float& value, float minVal, float maxVal);
CLASSLIB_API void AFXAPI DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
