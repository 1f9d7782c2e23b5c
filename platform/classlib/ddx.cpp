// Dialog data exchange: text, numbers, check boxes, radio groups, lists and controls, and the range
// and length checks with their messages to the user.
#include <classlib/ddx.h>
#include <classlib/exceptions.h>
#include <classlib/winapp.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstdlib>

// Moves values between dialog controls and variables, in the direction given by
// m_bSaveAndValidate. A DDX_ function finds its control through PrepareCtrl or PrepareEditCtrl,
// which also record it in the CDataExchange. A DDV_ function gets only a value, so it must
// directly follow the DDX_ call for the same field, or the wrong control is focused or limited.
// Bad input leads to a message box and then Fail, which throws, so later exchanges do not run and
// earlier ones keep the values they stored. The numeric overloads share a few parsing, formatting
// and range helpers.
CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_hWndLastControl(nullptr), m_bEditLastControl(FALSE)
{
}

// Looks the control up by id and remembers it for Fail and DDV_MaxChars. A missing control throws
// before the remembered state changes, so callers never receive a null handle.
HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND hWndCtrl = nullptr;
    m_pDlgWnd->GetDlgItem(nIDC, &hWndCtrl);
    if (hWndCtrl == nullptr)
    {
        TRACE("Error: no control with id %d for data exchange\n", nIDC);
        AfxThrowNotSupportedException();
    }
    m_hWndLastControl = hWndCtrl;
    // Cleared on each lookup, so a check box or list that follows an edit field is not treated as
    // editable text.
    m_bEditLastControl = FALSE;
    return hWndCtrl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND hWndCtrl = PrepareCtrl(nIDC);
    // Must come after PrepareCtrl, which resets this flag.
    m_bEditLastControl = TRUE;
    return hWndCtrl;
}

// Ends the exchange by throwing in both directions. Focus moves only while saving, when it is the
// user's input that has to be corrected.
void CDataExchange::Fail()
{
    if (!m_bSaveAndValidate)
    {
        TRACE("Warning: data exchange failed while filling the controls\n");
    }
    else if (m_hWndLastControl != nullptr)
    {
        ::SetFocus(m_hWndLastControl);
        // The range 0 to -1 selects the whole text, so typing replaces the rejected entry.
        if (m_bEditLastControl)
            ::SendMessageA(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

namespace
{
CString WindowText(HWND hWnd)
{
    CString str;
    int nLen = ::GetWindowTextLengthA(hWnd);
    ::GetWindowTextA(hWnd, str.GetBufferSetLength(nLen), nLen + 1);
    // The reported length can be larger than the text actually copied, so the string length is set
    // again from the terminating null.
    str.ReleaseBuffer();
    return str;
}

// Lets numbers be followed by blanks: after parsing "12 " only a space is left and it passes,
// while "12x" leaves an x and fails. An empty remainder passes too.
bool OnlySpaceFrom(const char* p)
{
    while (*p == ' ' || *p == '\t')
        ++p;
    return *p == '\0';
}

// Shows the message first and moves the focus afterwards, so the field has the focus once the box
// is closed. It does not return, so the parsers need no fallback value.
[[noreturn]] void FailWith(CDataExchange* pDX, LPCSTR lpszPrompt)
{
    AfxMessageBox(lpszPrompt, MB_ICONEXCLAMATION);
    pDX->Fail();
}

// A signed whole number that fits in [minVal, maxVal]; the user is told otherwise.
long long ParseSigned(CDataExchange* pDX, HWND hWndCtrl, long long minVal, long long maxVal)
{
    CString str = WindowText(hWndCtrl);
    const char* psz = str;
    char* pEnd = nullptr;
    // The conversion sets errno on overflow but does not clear it on success, so an old ERANGE
    // would reject a good number.
    errno = 0;
    long long value = std::strtoll(psz, &pEnd, 10);
    // An empty or non-numeric field leaves pEnd at the start. ERANGE catches numbers too large for
    // long long, and the limits catch those too large for the target: 40000 parses but fails for a
    // short.
    if (pEnd == psz || !OnlySpaceFrom(pEnd) || errno == ERANGE || value < minVal || value > maxVal)
        FailWith(pDX, "Please enter an integer.");
    return value;
}

unsigned long long ParseUnsigned(CDataExchange* pDX, HWND hWndCtrl, unsigned long long maxVal)
{
    CString str = WindowText(hWndCtrl);
    const char* psz = str;
    // Leading blanks are skipped by hand so that the later test for a minus sign looks at the
    // first real character.
    while (*psz == ' ' || *psz == '\t')
        ++psz;
    char* pEnd = nullptr;
    errno = 0;
    unsigned long long value = std::strtoull(psz, &pEnd, 10);
    // strtoull accepts a minus sign and wraps the result, so "-18446744073709551615" would come
    // out as 1 and pass the limit. The sign is therefore refused explicitly. Zero is accepted,
    // despite the wording of the message.
    if (*psz == '-' || pEnd == psz || !OnlySpaceFrom(pEnd) || errno == ERANGE || value > maxVal)
        FailWith(pDX, "Please enter a positive integer.");
    return value;
}

double ParseDouble(CDataExchange* pDX, HWND hWndCtrl)
{
    CString str = WindowText(hWndCtrl);
    const char* psz = str;
    char* pEnd = nullptr;
    errno = 0;
    double value = std::strtod(psz, &pEnd);
    if (pEnd == psz || !OnlySpaceFrom(pEnd) || errno == ERANGE)
        FailWith(pDX, "Please enter a number.");
    return value;
}

void SetText(HWND hWndCtrl, LPCSTR lpsz)
{
    AfxSetWindowText(hWndCtrl, lpsz);
}

void SetNumber(HWND hWndCtrl, const char* pszFormat, long long value)
{
    // The longest 64-bit value takes 20 characters with its sign, so 32 bytes leave room for the
    // terminating null.
    char sz[32];
    std::snprintf(sz, sizeof(sz), pszFormat, value);
    SetText(hWndCtrl, sz);
}

void SetUnsigned(HWND hWndCtrl, unsigned long long value)
{
    char sz[32];
    std::snprintf(sz, sizeof(sz), "%llu", value);
    SetText(hWndCtrl, sz);
}

void SetDouble(HWND hWndCtrl, double value, int nDigits)
{
    char sz[64];
    // Writes up to nDigits significant digits without trailing zeros, so 2.50 is shown as 2.5.
    // Very large or small values switch to exponent form, which ParseDouble reads back.
    std::snprintf(sz, sizeof(sz), "%.*g", nDigits, value);
    SetText(hWndCtrl, sz);
}

// Shared body of the signed DDX_Text overloads. The caller passes the limits of T, so the
// narrowing cast cannot lose bits. When parsing fails it throws before the assignment, and value
// keeps its old content.
template <class T>
void ExchangeSigned(CDataExchange* pDX, int nIDC, T& value, long long minVal, long long maxVal)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<T>(ParseSigned(pDX, hWndCtrl, minVal, maxVal));
    else
        SetNumber(hWndCtrl, "%lld", static_cast<long long>(value));
}

// Unsigned counterpart of ExchangeSigned. Only an upper limit is needed, because ParseUnsigned
// refuses negative input itself.
template <class T>
void ExchangeUnsigned(CDataExchange* pDX, int nIDC, T& value, unsigned long long maxVal)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<T>(ParseUnsigned(pDX, hWndCtrl, maxVal));
    else
        SetUnsigned(hWndCtrl, static_cast<unsigned long long>(value));
}

// Takes the limits as finished text, so the integer and floating-point checks can share one
// message and each format their numbers in their own way.
[[noreturn]] void FailRange(CDataExchange* pDX, const char* pszKind, const CString& strMin, const CString& strMax)
{
    CString strPrompt;
    strPrompt.Format("Please enter %s between %s and %s.", pszKind, static_cast<LPCSTR>(strMin),
                     static_cast<LPCSTR>(strMax));
    FailWith(pDX, strPrompt);
}

// Both limits are inclusive: with 1 to 10, the values 1 and 10 pass and 11 fails. Nothing is
// checked while the controls are being filled, so an out-of-range initial value is still shown.
void CheckSignedRange(CDataExchange* pDX, long long value, long long minVal, long long maxVal)
{
    if (!pDX->m_bSaveAndValidate)
        return;
    if (value < minVal || value > maxVal)
    {
        CString strMin;
        CString strMax;
        strMin.Format("%lld", minVal);
        strMax.Format("%lld", maxVal);
        FailRange(pDX, "an integer", strMin, strMax);
    }
}

void CheckUnsignedRange(CDataExchange* pDX, unsigned long long value, unsigned long long minVal,
                        unsigned long long maxVal)
{
    if (!pDX->m_bSaveAndValidate)
        return;
    if (value < minVal || value > maxVal)
    {
        CString strMin;
        CString strMax;
        strMin.Format("%llu", minVal);
        strMax.Format("%llu", maxVal);
        FailRange(pDX, "an integer", strMin, strMax);
    }
}

// nDigits affects only how the limits are printed in the message; the comparison uses the full
// double values.
void CheckDoubleRange(CDataExchange* pDX, double value, double minVal, double maxVal, int nDigits)
{
    if (!pDX->m_bSaveAndValidate)
        return;
    if (value < minVal || value > maxVal)
    {
        CString strMin;
        CString strMax;
        strMin.Format("%.*g", nDigits, minVal);
        strMax.Format("%.*g", nDigits, maxVal);
        FailRange(pDX, "a number", strMin, strMax);
    }
}
} // namespace

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = WindowText(hWndCtrl);
    else
        SetText(hWndCtrl, value);
}

// nMaxLen is the size of the buffer including the terminating null. With 10, at most 9 characters
// are stored and longer text is cut without a message.
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, LPSTR value, int nMaxLen)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        ::GetWindowTextA(hWndCtrl, value, nMaxLen);
    else
        SetText(hWndCtrl, value);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    ExchangeSigned(pDX, nIDC, value, INT_MIN, INT_MAX);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    ExchangeSigned(pDX, nIDC, value, LONG_MIN, LONG_MAX);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, short& value)
{
    ExchangeSigned(pDX, nIDC, value, SHRT_MIN, SHRT_MAX);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    ExchangeUnsigned(pDX, nIDC, value, UINT_MAX);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value)
{
    ExchangeUnsigned(pDX, nIDC, value, 0xFFFFFFFFull);
}

// A BYTE is exchanged as a number, not as a character: 255 is accepted and 256 is refused.
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value)
{
    ExchangeUnsigned(pDX, nIDC, value, 255);
}

// Filling uses DBL_DIG, 15 significant digits, so 0.1 appears as 0.1. A value that needs more
// digits comes back slightly rounded after a fill and a save.
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ParseDouble(pDX, hWndCtrl);
    else
        SetDouble(hWndCtrl, value, DBL_DIG);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, float& value)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
    {
        double d = ParseDouble(pDX, hWndCtrl);
        // Tested while still a double, because converting a value beyond the float range is
        // undefined. An entry of 1e39 is a valid double but is refused here.
        if (d > FLT_MAX || d < -FLT_MAX)
            FailWith(pDX, "Please enter a number.");
        value = static_cast<float>(d);
    }
    else
    {
        SetDouble(hWndCtrl, value, FLT_DIG);
    }
}

// The values are the button states 0 unchecked, 1 checked and 2 indeterminate. Any other value is
// shown as unchecked.
void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessageA(hWndCtrl, BM_GETCHECK, 0, 0));
    else
        ::SendMessageA(hWndCtrl, BM_SETCHECK, static_cast<WPARAM>(value >= 0 && value <= 2 ? value : 0), 0);
}

// Saving starts from -1, which remains if no button is checked. Filling sends a state to each
// radio button in the group: with value 1 and three buttons they get 0, 1, 0, and with -1 all are
// cleared.
void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = -1;
    // The group: this button and the following radio buttons up to the next WS_GROUP.
    int iButton = 0;
    // The WS_GROUP test comes after stepping to the next window, so the style on the first button
    // does not end its own group.
    do
    {
        // Other controls inside the group, such as an edit field beside a button, are passed over
        // and do not use up an index.
        if (::SendMessageA(hWndCtrl, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)
        {
            if (pDX->m_bSaveAndValidate)
            {
                if (::SendMessageA(hWndCtrl, BM_GETCHECK, 0, 0) != 0)
                    value = iButton;
            }
            else
            {
                ::SendMessageA(hWndCtrl, BM_SETCHECK, iButton == value, 0);
            }
            iButton++;
        }
        hWndCtrl = ::GetWindow(hWndCtrl, GW_HWNDNEXT);
    } while (hWndCtrl != nullptr && !(::GetWindowLongPtrA(hWndCtrl, GWL_STYLE) & WS_GROUP));
}

// No selection is saved as -1 (CB_ERR), and filling with -1 clears the selection, so the empty
// state survives a round trip.
void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessageA(hWndCtrl, CB_GETCURSEL, 0, 0));
    else
        ::SendMessageA(hWndCtrl, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

namespace
{
// Shared by the two combo box functions. nFindMessage matters only when filling: CB_SELECTSTRING
// accepts the first item that begins with the text, CB_FINDSTRINGEXACT needs the whole item to
// match, and both ignore case.
void ComboString(CDataExchange* pDX, int nIDC, CString& value, UINT nFindMessage)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
    {
        // A drop-down list has no edit text of its own: read the selected item.
        if ((::GetWindowLongPtrA(hWndCtrl, GWL_STYLE) & 0x3) == CBS_DROPDOWNLIST)
        {
            int nIndex = static_cast<int>(::SendMessageA(hWndCtrl, CB_GETCURSEL, 0, 0));
            // Emptied first, so a list without a selection saves an empty string instead of
            // leaving the old one.
            value = "";
            if (nIndex != CB_ERR)
            {
                int nLen = static_cast<int>(::SendMessageA(hWndCtrl, CB_GETLBTEXTLEN, nIndex, 0));
                if (nLen > 0)
                {
                    ::SendMessageA(hWndCtrl, CB_GETLBTEXT, nIndex,
                                   reinterpret_cast<LPARAM>(value.GetBufferSetLength(nLen)));
                    value.ReleaseBuffer();
                }
            }
        }
        else
        {
            value = WindowText(hWndCtrl);
        }
    }
    else
    {
        // A start index of -1 searches the list from its first item. CB_SELECTSTRING also selects
        // what it finds, while the exact search only reports an index.
        if (::SendMessageA(hWndCtrl, nFindMessage == CB_FINDSTRINGEXACT ? CB_FINDSTRINGEXACT : CB_SELECTSTRING,
                           static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(static_cast<LPCSTR>(value))) == CB_ERR)
        {
            // Not in the list: an editable combo shows the text anyway.
            SetText(hWndCtrl, value);
        }
        else if (nFindMessage == CB_FINDSTRINGEXACT)
        {
            // The search is repeated to get the index, which then has to be selected by a separate
            // message.
            LRESULT nIndex = ::SendMessageA(hWndCtrl, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                            reinterpret_cast<LPARAM>(static_cast<LPCSTR>(value)));
            ::SendMessageA(hWndCtrl, CB_SETCURSEL, static_cast<WPARAM>(nIndex), 0);
        }
    }
}
} // namespace

void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    ComboString(pDX, nIDC, value, CB_SELECTSTRING);
}

void AFXAPI DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value)
{
    ComboString(pDX, nIDC, value, CB_FINDSTRINGEXACT);
}

void AFXAPI DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessageA(hWndCtrl, LB_GETCURSEL, 0, 0));
    else
        ::SendMessageA(hWndCtrl, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// Saves the text of the selected item, or an empty string without a selection. Filling selects the
// first item that begins with value; if there is none, the current selection stays.
void AFXAPI DDX_LBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
    {
        int nIndex = static_cast<int>(::SendMessageA(hWndCtrl, LB_GETCURSEL, 0, 0));
        value = "";
        if (nIndex != LB_ERR)
        {
            int nLen = static_cast<int>(::SendMessageA(hWndCtrl, LB_GETTEXTLEN, nIndex, 0));
            ::SendMessageA(hWndCtrl, LB_GETTEXT, nIndex, reinterpret_cast<LPARAM>(value.GetBufferSetLength(nLen)));
            // LB_GETTEXTLEN may report more than the real length, so the string is measured again
            // after the copy.
            value.ReleaseBuffer();
        }
    }
    else
    {
        ::SendMessageA(hWndCtrl, LB_SELECTSTRING, static_cast<WPARAM>(-1),
                       reinterpret_cast<LPARAM>(static_cast<LPCSTR>(value)));
    }
}

// SB_CTL means the handle is itself a scroll bar control, not a window with a standard scroll bar.
void AFXAPI DDX_Scroll(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ::GetScrollPos(hWndCtrl, SB_CTL);
    else
        ::SetScrollPos(hWndCtrl, SB_CTL, value, TRUE);
}

void AFXAPI DDX_Slider(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    // For TBM_SETPOS below, wParam TRUE asks for a redraw and lParam carries the position.
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessageA(hWndCtrl, TBM_GETPOS, 0, 0));
    else
        ::SendMessageA(hWndCtrl, TBM_SETPOS, TRUE, value);
}

void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // The exchange runs again for each UpdateData call, and an attached object must not be
    // subclassed twice. This return also skips PrepareCtrl, so the last control remains the one
    // from the previous exchange.
    if (rControl.m_hWnd != nullptr)
        return;
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(hWndCtrl))
        AfxThrowNotSupportedException();
}

void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    CheckSignedRange(pDX, value, minVal, maxVal);
}

void AFXAPI DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal)
{
    CheckSignedRange(pDX, value, minVal, maxVal);
}

void AFXAPI DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    CheckUnsignedRange(pDX, value, minVal, maxVal);
}

void AFXAPI DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal)
{
    CheckUnsignedRange(pDX, value, minVal, maxVal);
}

void AFXAPI DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal)
{
    CheckUnsignedRange(pDX, value, minVal, maxVal);
}

void AFXAPI DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal)
{
    CheckDoubleRange(pDX, value, minVal, maxVal, DBL_DIG);
}

// Prints the limits with FLT_DIG digits: a float limit of 0.1 widened to double would otherwise
// read 0.100000001490116 in the message.
void AFXAPI DDV_MinMaxFloat(CDataExchange* pDX, const float& value, float minVal, float maxVal)
{
    CheckDoubleRange(pDX, value, minVal, maxVal, FLT_DIG);
}

// Works in both directions: saving refuses a longer string, and filling sets a limit on the edit
// control. It relies on the last control being the field that value came from.
void AFXAPI DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (pDX->m_bSaveAndValidate && value.GetLength() > nChars)
    {
        CString strPrompt;
        strPrompt.Format("Please enter no more than %d characters.", nChars);
        FailWith(pDX, strPrompt);
    }
    else if (!pDX->m_bSaveAndValidate && pDX->m_hWndLastControl != nullptr && pDX->m_bEditLastControl)
    {
        // Filling the controls: the edit control itself refuses longer input.
        ::SendMessageA(pDX->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
    }
}
