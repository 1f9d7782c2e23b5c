// CString's storage: a heap block with the lengths in front of the characters; the empty string
// shares one static block.
#include <classlib/classlib.h>

#include <ctype.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#include <algorithm>

#include <classlib/resourcestring.h>

// Implements a byte string whose state is one pointer, m_pchData, to its characters, with the used
// and allocated lengths in a header just before them. Allocated text belongs to one CString and is
// copied in full; a string without a block points at the static g_nil, so m_pchData is never null.
// Growing and rebuilding take place in a second CString that is then swapped or moved in, so the
// source may lie in the old buffer and a failed allocation leaves the old text in place. Code that
// writes through GetBuffer calls ReleaseBuffer afterwards to bring the length up to date.
struct CString::Data
{
    int nDataLength;
    int nAllocLength;
    TCHAR* chars() { return (TCHAR*)(this + 1); }
};

namespace
{
// Has the layout of a Data header with zero lengths followed by a terminator, so GetData and
// GetLength work on an empty string without a special case.
struct NilString
{
    int lengths[2] = {0, 0};
    TCHAR ch = '\0';
};
NilString g_nil;

LPTSTR NilChars()
{
    return &g_nil.ch;
}

int SafeLength(LPCTSTR lpsz)
{
    if (lpsz == nullptr)
        return 0;
    size_t n = strlen(lpsz);
    // Lengths are kept in int. The limit of 1,073,741,823 characters makes the cast below exact.
    if (n > INT_MAX / 2)
        AfxThrowMemoryException();
    return (int)n;
}
} // namespace

CString::Data* CString::GetData() const
{
    return (Data*)m_pchData - 1;
}

// Points the string at a new block without releasing the old one, so call it only while the string
// still uses g_nil. nLen is recorded as the used length at once, and the caller has to fill in the
// characters.
void CString::AllocBuffer(int nLen)
{
    if (nLen <= 0)
    {
        m_pchData = NilChars();
        return;
    }
    // Header, characters and one byte for the terminator: with 4-byte ints, 5 characters take 8 +
    // 5 + 1 = 14 bytes.
    Data* pData = (Data*)malloc(sizeof(Data) + (size_t)nLen + 1);
    if (pData == nullptr)
        AfxThrowMemoryException();
    pData->nDataLength = nLen;
    pData->nAllocLength = nLen;
    pData->chars()[nLen] = '\0';
    m_pchData = pData->chars();
}

void CString::Release()
{
    // g_nil is static storage and must never reach free. Going back to it afterwards makes a
    // second Release harmless.
    if (m_pchData != NilChars())
        free(GetData());
    m_pchData = NilChars();
}

void CString::Assign(LPCTSTR lpsz, int nLen)
{
    // The test for g_nil matters when nLen is 0: without it the in-place branch would write into
    // the shared block.
    if (nLen > GetData()->nAllocLength || m_pchData == NilChars())
    {
        CString copy;
        copy.AllocBuffer(nLen);
        if (nLen > 0)
            memcpy(copy.m_pchData, lpsz, (size_t)nLen);
        // copy now holds the old buffer and frees it on return. By then lpsz has been read, even
        // if it pointed into that buffer.
        std::swap(m_pchData, copy.m_pchData);
        return;
    }
    // memmove, because lpsz may be part of this same buffer. The capacity stays: 4 characters put
    // into a block for 10 leave nAllocLength at 10.
    memmove(m_pchData, lpsz, (size_t)nLen);
    GetData()->nDataLength = nLen;
    m_pchData[nLen] = '\0';
}

void CString::Append(LPCTSTR lpsz, int nLen)
{
    if (nLen <= 0)
        return;
    int nOldLen = GetLength();
    if (nOldLen + nLen > GetData()->nAllocLength || m_pchData == NilChars())
    {
        CString copy;
        // Grows to the exact size, with no spare room: 2 characters plus 3 allocate 5, and the
        // next append allocates again.
        copy.AllocBuffer(nOldLen + nLen);
        memcpy(copy.m_pchData, m_pchData, (size_t)nOldLen);
        memcpy(copy.m_pchData + nOldLen, lpsz, (size_t)nLen);
        std::swap(m_pchData, copy.m_pchData);
        return;
    }
    memmove(m_pchData + nOldLen, lpsz, (size_t)nLen);
    GetData()->nDataLength = nOldLen + nLen;
    m_pchData[nOldLen + nLen] = '\0';
}

CString::CString() : m_pchData(NilChars()) {}

CString::CString(const CString& stringSrc) : m_pchData(NilChars())
{
    Assign(stringSrc.m_pchData, stringSrc.GetLength());
}

// Takes over the block and leaves the source empty but usable, with nothing for its destructor to
// free.
CString::CString(CString&& stringSrc) noexcept : m_pchData(stringSrc.m_pchData)
{
    stringSrc.m_pchData = NilChars();
}

CString::CString(TCHAR ch, int nRepeat) : m_pchData(NilChars())
{
    if (nRepeat > 0)
    {
        AllocBuffer(nRepeat);
        memset(m_pchData, ch, (size_t)nRepeat);
    }
}

CString::CString(LPCSTR lpsz) : m_pchData(NilChars())
{
    // A pointer value that fits in 16 bits is taken as a resource ID: MAKEINTRESOURCE(100) loads
    // string 100. Null is ruled out first, since it would pass as ID 0, and gives an empty string.
    if (lpsz != nullptr && IS_INTRESOURCE(lpsz))
        LoadString(LOWORD((UINT_PTR)lpsz));
    else
        Assign(lpsz, SafeLength(lpsz));
}

CString::CString(LPCSTR lpch, int nLength) : m_pchData(NilChars())
{
    // Copies nLength characters without looking for a terminator, so embedded zeros are kept and
    // the source must be readable for that length.
    if (lpch != nullptr && nLength > 0)
        Assign(lpch, nLength);
}

CString::CString(const unsigned char* psz) : CString((LPCSTR)psz) {}

void CString::AssignWide(LPCWSTR lpch, int nLength)
{
    if (lpch == nullptr || nLength == 0)
    {
        Empty();
        return;
    }
    // A negative length means the text runs to its terminator. The cap leaves room within an int
    // for four bytes per wide character.
    if (nLength < 0)
        nLength = (int)std::min(wcslen(lpch), (size_t)INT_MAX / 4);
    // The first call only measures. As nLength is explicit, the count leaves out the terminator,
    // which AllocBuffer adds. A failed conversion gives 0 and ends as an empty string.
    int nBytes = ::WideCharToMultiByte(CP_ACP, 0, lpch, nLength, nullptr, 0, nullptr, nullptr);
    CString result;
    result.AllocBuffer(nBytes);
    if (nBytes > 0)
        ::WideCharToMultiByte(CP_ACP, 0, lpch, nLength, result.m_pchData, nBytes, nullptr, nullptr);
    *this = std::move(result);
}

CString::CString(LPCWSTR lpsz) : m_pchData(NilChars())
{
    AssignWide(lpsz, -1);
}

CString::CString(LPCWSTR lpch, int nLength) : m_pchData(NilChars())
{
    if (nLength > 0)
        AssignWide(lpch, nLength);
}

const CString& CString::operator=(LPCWSTR lpsz)
{
    AssignWide(lpsz, -1);
    return *this;
}

CString::~CString()
{
    Release();
}

int CString::GetLength() const
{
    return GetData()->nDataLength;
}

int CString::GetAllocLength() const
{
    return GetData()->nAllocLength;
}

void CString::Empty()
{
    // Gives the block back to the heap, whereas assigning a zero-length text to an allocated
    // string keeps its capacity.
    Release();
}

TCHAR CString::GetAt(int nIndex) const
{
    ASSERT(nIndex >= 0 && nIndex < GetLength());
    // Repeats the asserted condition, so a bad index yields '\0' even where ASSERT does nothing.
    if (nIndex < 0 || nIndex >= GetLength())
        return '\0';
    return m_pchData[nIndex];
}

void CString::SetAt(int nIndex, TCHAR ch)
{
    ASSERT(nIndex >= 0 && nIndex < GetLength());
    if (nIndex >= 0 && nIndex < GetLength())
        m_pchData[nIndex] = ch;
}

const CString& CString::operator=(const CString& stringSrc)
{
    if (this != &stringSrc)
        Assign(stringSrc.m_pchData, stringSrc.GetLength());
    return *this;
}

const CString& CString::operator=(CString&& stringSrc) noexcept
{
    if (this != &stringSrc)
    {
        // Release leaves this string on g_nil, which the swap then hands to the source.
        Release();
        std::swap(m_pchData, stringSrc.m_pchData);
    }
    return *this;
}

const CString& CString::operator=(TCHAR ch)
{
    Assign(&ch, 1);
    return *this;
}

const CString& CString::operator=(LPCSTR lpsz)
{
    Assign(lpsz, SafeLength(lpsz));
    return *this;
}

const CString& CString::operator=(const unsigned char* psz)
{
    return *this = (LPCSTR)psz;
}

const CString& CString::operator+=(const CString& string)
{
    Append(string.m_pchData, string.GetLength());
    return *this;
}

const CString& CString::operator+=(TCHAR ch)
{
    Append(&ch, 1);
    return *this;
}

const CString& CString::operator+=(LPCTSTR lpsz)
{
    Append(lpsz, SafeLength(lpsz));
    return *this;
}

CString AFXAPI operator+(const CString& string1, const CString& string2)
{
    CString s(string1);
    s += string2;
    return s;
}

CString AFXAPI operator+(const CString& string, TCHAR ch)
{
    CString s(string);
    s += ch;
    return s;
}

CString AFXAPI operator+(TCHAR ch, const CString& string)
{
    CString s(ch);
    s += string;
    return s;
}

CString AFXAPI operator+(const CString& string, LPCTSTR lpsz)
{
    CString s(string);
    s += lpsz;
    return s;
}

CString AFXAPI operator+(LPCTSTR lpsz, const CString& string)
{
    CString s(lpsz);
    s += string;
    return s;
}

int CString::Compare(LPCTSTR lpsz) const
{
    // Null compares like a zero-length text. strcmp stops at the first '\0', so characters after
    // an embedded zero do not count.
    return strcmp(m_pchData, lpsz ? lpsz : "");
}

int CString::CompareNoCase(LPCTSTR lpsz) const
{
    return _stricmp(m_pchData, lpsz ? lpsz : "");
}

int CString::Collate(LPCTSTR lpsz) const
{
    // The order follows the C runtime's current locale, while Compare goes by byte value.
    return strcoll(m_pchData, lpsz ? lpsz : "");
}

int CString::CollateNoCase(LPCTSTR lpsz) const
{
    return _stricoll(m_pchData, lpsz ? lpsz : "");
}

CString CString::Mid(int nFirst) const
{
    return Mid(nFirst, GetLength() - nFirst);
}

CString CString::Mid(int nFirst, int nCount) const
{
    int nLength = GetLength();
    // nFirst is clamped first, so that nLength - nFirst cannot be negative and is a valid upper
    // bound for the second clamp. On "abcdef", Mid(4, 10) gets nFirst 4 and nCount 2 and returns
    // "ef".
    nFirst = std::clamp(nFirst, 0, nLength);
    nCount = std::clamp(nCount, 0, nLength - nFirst);
    return CString(m_pchData + nFirst, nCount);
}

CString CString::Left(int nCount) const
{
    return CString(m_pchData, std::clamp(nCount, 0, GetLength()));
}

CString CString::Right(int nCount) const
{
    nCount = std::clamp(nCount, 0, GetLength());
    return CString(m_pchData + GetLength() - nCount, nCount);
}

CString CString::SpanIncluding(LPCTSTR lpszCharSet) const
{
    return Left((int)strspn(m_pchData, lpszCharSet));
}

CString CString::SpanExcluding(LPCTSTR lpszCharSet) const
{
    return Left((int)strcspn(m_pchData, lpszCharSet));
}

void CString::MakeUpper()
{
    if (GetLength() > 0)
        ::CharUpperBuffA(m_pchData, (DWORD)GetLength());
}

void CString::MakeLower()
{
    if (GetLength() > 0)
        ::CharLowerBuffA(m_pchData, (DWORD)GetLength());
}

void CString::MakeReverse()
{
    std::reverse(m_pchData, m_pchData + GetLength());
}

// Trimming removes the longest run of characters that match at one end.
template <class MATCH>
static void TrimRightWhere(CString& s, MATCH match)
{
    int n = s.GetLength();
    while (n > 0 && match(s[n - 1]))
        n--;
    // One Delete removes the whole run, so the buffer is shifted at most once. If nothing matched,
    // n equals the length and Delete changes nothing.
    s.Delete(n, s.GetLength() - n);
}

template <class MATCH>
static void TrimLeftWhere(CString& s, MATCH match)
{
    int n = 0;
    while (n < s.GetLength() && match(s[n]))
        n++;
    s.Delete(0, n);
}

static bool IsSpace(TCHAR ch)
{
    // isspace is defined for unsigned char values and EOF, and a plain char above 0x7F may be
    // negative.
    return isspace((unsigned char)ch) != 0;
}

void CString::TrimRight()
{
    TrimRightWhere(*this, IsSpace);
}

void CString::TrimRight(TCHAR chTarget)
{
    TrimRightWhere(*this, [=](TCHAR ch) { return ch == chTarget; });
}

void CString::TrimRight(LPCTSTR lpszTargets)
{
    TrimRightWhere(*this, [=](TCHAR ch) { return strchr(lpszTargets, ch) != nullptr; });
}

void CString::TrimLeft()
{
    TrimLeftWhere(*this, IsSpace);
}

void CString::TrimLeft(TCHAR chTarget)
{
    TrimLeftWhere(*this, [=](TCHAR ch) { return ch == chTarget; });
}

void CString::TrimLeft(LPCTSTR lpszTargets)
{
    TrimLeftWhere(*this, [=](TCHAR ch) { return strchr(lpszTargets, ch) != nullptr; });
}

int CString::Replace(TCHAR chOld, TCHAR chNew)
{
    int nCount = 0;
    for (int i = 0; i < GetLength(); i++)
    {
        if (m_pchData[i] == chOld)
        {
            m_pchData[i] = chNew;
            nCount++;
        }
    }
    return nCount;
}

int CString::Replace(LPCTSTR lpszOld, LPCTSTR lpszNew)
{
    int nOldLen = SafeLength(lpszOld);
    if (nOldLen == 0)
        return 0;
    int nNewLen = SafeLength(lpszNew);
    CString result;
    int nCount = 0;
    LPCTSTR pStart = m_pchData;
    LPCTSTR pEnd = m_pchData + GetLength();
    // The search goes on behind the match in the source, so inserted text is not searched again:
    // replacing "aa" with "b" in "aaa" finds one match and gives "ba".
    for (LPCTSTR pFound; pStart < pEnd && (pFound = strstr(pStart, lpszOld)) != nullptr; pStart = pFound + nOldLen)
    {
        result.Append(pStart, (int)(pFound - pStart));
        result.Append(lpszNew, nNewLen);
        nCount++;
    }
    // Without a match the string and its buffer stay untouched. Otherwise the text behind the last
    // match still has to be added.
    if (nCount > 0)
    {
        result.Append(pStart, (int)(pEnd - pStart));
        *this = std::move(result);
    }
    return nCount;
}

int CString::Remove(TCHAR chRemove)
{
    LPTSTR pEnd = std::remove(m_pchData, m_pchData + GetLength(), chRemove);
    int nRemoved = (int)(m_pchData + GetLength() - pEnd);
    if (nRemoved > 0)
    {
        // The length goes down first, because the next line takes the terminator's position from
        // it. A count above 0 also rules out g_nil.
        GetData()->nDataLength -= nRemoved;
        m_pchData[GetLength()] = '\0';
    }
    return nRemoved;
}

int CString::Insert(int nIndex, TCHAR ch)
{
    TCHAR sz[2] = {ch, '\0'};
    return Insert(nIndex, sz);
}

int CString::Insert(int nIndex, LPCTSTR pstr)
{
    // An index outside the text is pulled to the nearer end, so Insert(99, ...) on a short string
    // appends.
    nIndex = std::clamp(nIndex, 0, GetLength());
    CString result(m_pchData, nIndex);
    result += pstr;
    result.Append(m_pchData + nIndex, GetLength() - nIndex);
    *this = std::move(result);
    return GetLength();
}

int CString::Delete(int nIndex, int nCount)
{
    int nLength = GetLength();
    if (nIndex < 0 || nIndex >= nLength || nCount <= 0)
        return nLength;
    nCount = std::min(nCount, nLength - nIndex);
    // The + 1 carries the terminator along. On "abcdef", Delete(1, 2) moves 6 - 1 - 2 + 1 = 4
    // bytes and leaves "adef".
    memmove(m_pchData + nIndex, m_pchData + nIndex + nCount, (size_t)(nLength - nIndex - nCount + 1));
    GetData()->nDataLength = nLength - nCount;
    return nLength - nCount;
}

int CString::Find(TCHAR ch) const
{
    return Find(ch, 0);
}

int CString::Find(TCHAR ch, int nStart) const
{
    // strchr would find the terminator and report it as a position in the text.
    if (ch == '\0')
        return -1;
    nStart = std::max(nStart, 0);
    if (nStart >= GetLength())
        return -1;
    LPCTSTR p = strchr(m_pchData + nStart, ch);
    return p ? (int)(p - m_pchData) : -1;
}

int CString::Find(LPCTSTR lpszSub) const
{
    return Find(lpszSub, 0);
}

int CString::Find(LPCTSTR lpszSub, int nStart) const
{
    nStart = std::max(nStart, 0);
    // Unlike the character search, nStart may equal the length: the search then starts at the
    // terminator, where a zero-length substring still matches.
    if (lpszSub == nullptr || nStart > GetLength())
        return -1;
    LPCTSTR p = strstr(m_pchData + nStart, lpszSub);
    return p ? (int)(p - m_pchData) : -1;
}

int CString::ReverseFind(TCHAR ch) const
{
    if (ch == '\0')
        return -1;
    LPCTSTR p = strrchr(m_pchData, ch);
    return p ? (int)(p - m_pchData) : -1;
}

int CString::FindOneOf(LPCTSTR lpszCharSet) const
{
    LPCTSTR p = strpbrk(m_pchData, lpszCharSet);
    return p ? (int)(p - m_pchData) : -1;
}

void CString::FormatV(LPCTSTR lpszFormat, va_list argList)
{
    va_list argCount;
    // Measuring uses up a va_list, so it works on a copy and argList is left for the actual
    // formatting.
    va_copy(argCount, argList);
    int nLen = _vscprintf(lpszFormat, argCount);
    va_end(argCount);
    if (nLen < 0)
    {
        Empty();
        return;
    }
    // Formats into a separate string, because an argument may be this string's own text, as in
    // s.Format("%s!", (LPCTSTR)s).
    CString result;
    result.AllocBuffer(nLen);
    if (nLen > 0)
        _vsnprintf(result.m_pchData, (size_t)nLen + 1, lpszFormat, argList);
    *this = std::move(result);
}

void AFX_CDECL CString::Format(LPCTSTR lpszFormat, ...)
{
    va_list args;
    va_start(args, lpszFormat);
    FormatV(lpszFormat, args);
    va_end(args);
}

void AFX_CDECL CString::Format(UINT nFormatID, ...)
{
    CString strFormat;
    strFormat.LoadString(nFormatID);
    va_list args;
    va_start(args, nFormatID);
    FormatV(strFormat, args);
    va_end(args);
}

static void FormatMessageV(CString& rString, LPCTSTR lpszFormat, va_list* pArgs)
{
    LPSTR lpBuffer = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address in
    // lpBuffer, hence the cast of a pointer to a pointer. The text is copied into rString before
    // LocalFree releases it.
    DWORD nLen = ::FormatMessageA(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ALLOCATE_BUFFER, lpszFormat, 0, 0,
                                  (LPSTR)&lpBuffer, 0, pArgs);
    if (nLen == 0 || lpBuffer == nullptr)
        rString.Empty();
    else
        rString = CString(lpBuffer, (int)nLen);
    if (lpBuffer != nullptr)
        ::LocalFree(lpBuffer);
}

void AFX_CDECL CString::FormatMessage(LPCTSTR lpszFormat, ...)
{
    va_list args;
    va_start(args, lpszFormat);
    FormatMessageV(*this, lpszFormat, &args);
    va_end(args);
}

void AFX_CDECL CString::FormatMessage(UINT nFormatID, ...)
{
    CString strFormat;
    strFormat.LoadString(nFormatID);
    va_list args;
    va_start(args, nFormatID);
    FormatMessageV(*this, strFormat, &args);
    va_end(args);
}

BOOL CString::LoadString(UINT nID)
{
    CString str;
    if (!AfxFindStringResource(nID, str))
    {
        Empty();
        return FALSE;
    }
    *this = std::move(str);
    return TRUE;
}

void CString::AnsiToOem()
{
    if (GetLength() > 0)
        ::CharToOemBuffA(m_pchData, m_pchData, (DWORD)GetLength());
}

void CString::OemToAnsi()
{
    if (GetLength() > 0)
        ::OemToCharBuffA(m_pchData, m_pchData, (DWORD)GetLength());
}

LPTSTR CString::GetBuffer(int nMinBufLength)
{
    // Hands out a block with room for nMinBufLength characters plus the terminator, keeping the
    // present text. With 3 characters, GetBuffer(10) allocates for 10 and the length stays 3.
    if (nMinBufLength > GetData()->nAllocLength || m_pchData == NilChars())
    {
        int nOldLen = GetLength();
        int nAlloc = std::max(nMinBufLength, nOldLen);
        if (nAlloc == 0)
            return m_pchData; // the shared empty block: one writable '\0'
        CString copy;
        copy.AllocBuffer(nAlloc);
        memcpy(copy.m_pchData, m_pchData, (size_t)nOldLen + 1);
        // AllocBuffer recorded the full capacity as the length, so the real length is put back.
        copy.GetData()->nDataLength = nOldLen;
        std::swap(m_pchData, copy.m_pchData);
    }
    return m_pchData;
}

void CString::ReleaseBuffer(int nNewLength)
{
    if (m_pchData == NilChars())
    {
        // A caller may have written to the one character GetBuffer handed out; resetting it keeps
        // the other strings on g_nil empty.
        g_nil.ch = '\0';
        return;
    }
    Data* pData = GetData();
    // A negative length means measuring up to the terminator. strnlen stops at the capacity in
    // case the caller wrote none.
    if (nNewLength < 0)
        nNewLength = (int)strnlen(m_pchData, (size_t)pData->nAllocLength);
    nNewLength = std::min(nNewLength, pData->nAllocLength);
    pData->nDataLength = nNewLength;
    m_pchData[nNewLength] = '\0';
}

// Sets the length before the caller has written anything: characters beyond the old text are
// uninitialised until then.
LPTSTR CString::GetBufferSetLength(int nNewLength)
{
    nNewLength = std::max(nNewLength, 0);
    GetBuffer(nNewLength);
    if (m_pchData != NilChars())
    {
        GetData()->nDataLength = nNewLength;
        m_pchData[nNewLength] = '\0';
    }
    return m_pchData;
}

void CString::FreeExtra()
{
    if (GetLength() != GetData()->nAllocLength)
    {
        // A copy of exactly the used length gets a tight block; with no characters left, the
        // string returns to g_nil.
        CString copy(m_pchData, GetLength());
        *this = std::move(copy);
    }
}

LPTSTR CString::LockBuffer()
{
    // Allocated blocks are not shared between strings, so there is nothing to lock and
    // UnlockBuffer has nothing to undo.
    return GetBuffer(0);
}

void CString::UnlockBuffer() {}

void AFXAPI AfxFormatStrings(CString& rString, LPCTSTR lpszFormat, LPCTSTR const* rglpsz, int nString)
{
    CString result;
    for (LPCTSTR p = lpszFormat; *p != '\0'; p++)
    {
        // Replaces %1 to %9 and copies other characters, including a lone '%'. With "%1 of %2" and
        // the single string "3", the result is "3 of ": a placeholder without a string is dropped.
        if (p[0] == '%' && p[1] >= '1' && p[1] <= '9')
        {
            int i = p[1] - '1';
            if (i < nString && rglpsz[i] != nullptr)
                result += rglpsz[i];
            p++;
        }
        else
            result += *p;
    }
    rString = std::move(result);
}

BOOL AFXAPI AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int iSubString, TCHAR chSep)
{
    // Clears the output first, so it is empty on failure too. This frees its block, so
    // lpszFullString must not point into rString.
    rString.Empty();
    if (lpszFullString == nullptr || iSubString < 0)
        return FALSE;
    // Skips one separator per step. In "a,b,,c", index 2 is an empty field and returns TRUE, while
    // index 4 runs out of separators and returns FALSE, so the return value tells an empty field
    // from an absent one.
    for (; iSubString > 0; iSubString--)
    {
        lpszFullString = strchr(lpszFullString, chSep);
        if (lpszFullString == nullptr)
            return FALSE;
        lpszFullString++;
    }
    LPCTSTR lpchEnd = strchr(lpszFullString, chSep);
    int nLen = lpchEnd ? (int)(lpchEnd - lpszFullString) : SafeLength(lpszFullString);
    rString = CString(lpszFullString, nLen);
    return TRUE;
}
