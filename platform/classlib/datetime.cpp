// CTime: local calendar times through the C runtime's 64-bit time functions.
#include <classlib/classlib.h>

CTime PASCAL CTime::GetCurrentTime()
{
    return CTime(_time64(nullptr));
}

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST)
{
    struct tm atm = {};
    atm.tm_sec = nSec;
    atm.tm_min = nMin;
    atm.tm_hour = nHour;
    atm.tm_mday = nDay;
    atm.tm_mon = nMonth - 1;
    atm.tm_year = nYear - 1900;
    atm.tm_isdst = nDST;
    m_time = _mktime64(&atm);
    if (m_time == -1)
        m_time = 0;
}

CTime::CTime(const SYSTEMTIME& sysTime, int nDST)
    : CTime(sysTime.wYear, sysTime.wMonth, sysTime.wDay, sysTime.wHour, sysTime.wMinute, sysTime.wSecond, nDST)
{
}

static SYSTEMTIME LocalSystemTime(const FILETIME& fileTime)
{
    FILETIME localTime;
    SYSTEMTIME sysTime = {};
    if (!::FileTimeToLocalFileTime(&fileTime, &localTime) || !::FileTimeToSystemTime(&localTime, &sysTime))
        sysTime = SYSTEMTIME{1970, 1, 4, 1, 0, 0, 0, 0};
    return sysTime;
}

CTime::CTime(const FILETIME& fileTime, int nDST) : CTime(LocalSystemTime(fileTime), nDST) {}

struct tm* CTime::GetLocalTm(struct tm* ptm) const
{
    struct tm* ptmTemp = _localtime64(&m_time);
    if (ptmTemp == nullptr)
        return nullptr;
    if (ptm == nullptr)
        return ptmTemp;
    *ptm = *ptmTemp;
    return ptm;
}

static struct tm LocalTm(__time64_t time)
{
    struct tm atm = {};
    if (struct tm* ptm = _localtime64(&time))
        atm = *ptm;
    return atm;
}

BOOL CTime::GetAsSystemTime(SYSTEMTIME& timeDest) const
{
    struct tm* ptm = _localtime64(&m_time);
    if (ptm == nullptr)
        return FALSE;
    timeDest.wYear = (WORD)(1900 + ptm->tm_year);
    timeDest.wMonth = (WORD)(1 + ptm->tm_mon);
    timeDest.wDayOfWeek = (WORD)ptm->tm_wday;
    timeDest.wDay = (WORD)ptm->tm_mday;
    timeDest.wHour = (WORD)ptm->tm_hour;
    timeDest.wMinute = (WORD)ptm->tm_min;
    timeDest.wSecond = (WORD)ptm->tm_sec;
    timeDest.wMilliseconds = 0;
    return TRUE;
}

int CTime::GetYear() const
{
    return LocalTm(m_time).tm_year + 1900;
}

int CTime::GetMonth() const
{
    return LocalTm(m_time).tm_mon + 1;
}

int CTime::GetDay() const
{
    return LocalTm(m_time).tm_mday;
}

int CTime::GetHour() const
{
    return LocalTm(m_time).tm_hour;
}

int CTime::GetMinute() const
{
    return LocalTm(m_time).tm_min;
}

int CTime::GetSecond() const
{
    return LocalTm(m_time).tm_sec;
}

int CTime::GetDayOfWeek() const
{
    return LocalTm(m_time).tm_wday + 1;
}

CString CTime::Format(LPCTSTR pFormat) const
{
    struct tm atm = LocalTm(m_time);
    char szBuffer[256];
    size_t nLen = strftime(szBuffer, sizeof szBuffer, pFormat, &atm);
    return CString(szBuffer, (int)nLen);
}
