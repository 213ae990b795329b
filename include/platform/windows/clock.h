#pragma once

// Time and sleeping. Every call here goes through the process's clock, which a test or an unattended run replaces by
// a virtual one: then sleeping takes no real time, and the time of day is whatever the clock says.

#include "include/platform/windows/types.h"

constexpr DWORD INFINITE = 0xFFFFFFFF;

struct SYSTEMTIME
{
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek; ///< 0 is Sunday
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};
static_assert(sizeof(SYSTEMTIME) == 16);

/// Lets the clock pass `milliseconds`. INFINITE returns at once: nothing could wake the thread.
void Sleep(DWORD milliseconds);

/// Milliseconds since the clock began; the 32-bit count wraps after 49.7 days.
DWORD GetTickCount();
ULONGLONG GetTickCount64();

/// The clock's time of day, in the local time zone and in UTC.
void GetLocalTime(SYSTEMTIME* time);
void GetSystemTime(SYSTEMTIME* time);
