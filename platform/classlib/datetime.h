// CTime and CTimeSpan: a local calendar time in whole seconds (a 64-bit time_t), as file status records
// and file finders report it.
#pragma once

#include <time.h>

#include <classlib/cstring.h>

// The Win16 name would turn CTime::GetCurrentTime into GetTickCount.
#ifdef GetCurrentTime
#undef GetCurrentTime
#endif

// Keeps times and durations as plain counts of seconds, so arithmetic and comparison are 64-bit
// integer operations. Subtracting two CTime values gives a CTimeSpan, and adding or subtracting a
// span gives a CTime again. Calendar fields take part only when a CTime is built from them or read
// back. Default-constructed objects hold zero rather than an indeterminate value.
class CLASSLIB_API CTimeSpan
{
public:
    CTimeSpan() : m_timeSpan(0) {}
    CTimeSpan(__time64_t time) : m_timeSpan(time) {}
    // The cast on 24 makes the outer products 64-bit, so a large day count does not overflow a
    // 32-bit LONG. Parts need not be in their usual range. 1 day, 2 hours, 3 minutes and 4 seconds
    // give 26 hours, then 1563 minutes, then 93784 seconds.
    CTimeSpan(LONG lDays, int nHours, int nMins, int nSecs)
        : m_timeSpan(nSecs + 60 * (nMins + 60 * (nHours + (__time64_t)24 * lDays)))
    {
    }

    LONG GetDays() const { return (LONG)(m_timeSpan / (24 * 3600)); }
    LONG GetTotalHours() const { return (LONG)(m_timeSpan / 3600); }
    // The hours left after whole days: 93784 seconds are 26 total hours less 1 * 24, so 2.
    // Division truncates toward zero, so a negative span yields parts that are negative or zero.
    int GetHours() const { return (int)(GetTotalHours() - GetDays() * 24); }
    LONG GetTotalMinutes() const { return (LONG)(m_timeSpan / 60); }
    int GetMinutes() const { return (int)(GetTotalMinutes() - GetTotalHours() * 60); }
    __time64_t GetTotalSeconds() const { return m_timeSpan; }
    // The multiplication is widened first because the minutes come back as a LONG. For -90 seconds
    // this is -90 - (-1 * 60) = -30.
    int GetSeconds() const { return (int)(m_timeSpan - (__time64_t)GetTotalMinutes() * 60); }

    CTimeSpan operator+(CTimeSpan span) const { return CTimeSpan(m_timeSpan + span.m_timeSpan); }
    CTimeSpan operator-(CTimeSpan span) const { return CTimeSpan(m_timeSpan - span.m_timeSpan); }
    bool operator==(CTimeSpan span) const { return m_timeSpan == span.m_timeSpan; }
    bool operator<(CTimeSpan span) const { return m_timeSpan < span.m_timeSpan; }

private:
    __time64_t m_timeSpan;
};

class CLASSLIB_API CTime
{
public:
    static CTime PASCAL GetCurrentTime();

    CTime() : m_time(0) {}
    CTime(__time64_t time) : m_time(time) {}
    // Local time; nDST -1 lets the runtime decide on daylight saving.
    CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST = -1);
    CTime(const SYSTEMTIME& sysTime, int nDST = -1);
    CTime(const FILETIME& fileTime, int nDST = -1);

    __time64_t GetTime() const { return m_time; }
    BOOL GetAsSystemTime(SYSTEMTIME& timeDest) const;

    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const; // 1 = Sunday
    struct tm* GetLocalTm(struct tm* ptm) const;

    // strftime conversions (%d, %H, %Y...).
    CString Format(LPCTSTR pFormat) const;

    CTimeSpan operator-(CTime time) const { return CTimeSpan(m_time - time.m_time); }
    CTime operator-(CTimeSpan span) const { return CTime(m_time - span.GetTotalSeconds()); }
    CTime operator+(CTimeSpan span) const { return CTime(m_time + span.GetTotalSeconds()); }
    bool operator==(CTime time) const { return m_time == time.m_time; }
    bool operator!=(CTime time) const { return m_time != time.m_time; }
    bool operator<(CTime time) const { return m_time < time.m_time; }
    bool operator>(CTime time) const { return m_time > time.m_time; }
    bool operator<=(CTime time) const { return m_time <= time.m_time; }
    bool operator>=(CTime time) const { return m_time >= time.m_time; }

private:
    __time64_t m_time;
};
