// Clocks: the real ones in a normal run, a virtual one in test mode that moves only when told.
#include "platform/clock.h"
#include "platform/internal/window_internal.h"

#include <ctime>

namespace {

// Virtual clock: tick count in ms and the local date and time it corresponds to.
constexpr uint64_t virtual_start_ticks = 1000000;
bool virtual_clock = false;
uint64_t virtual_ticks = virtual_start_ticks;
// Processor time runs ahead of the tick count by 1 ms at every reading, so that a busy wait
// on it ends in test mode.
uint64_t processor_readings = 0;
// The local time at virtual_start_ticks, as seconds since 1970 treated as UTC (test mode
// keeps local time and UTC equal).
int64_t virtual_epoch_seconds = 0;

const SYSTEMTIME default_local_time = {2024, 3, 0, 15, 9, 30, 0, 0};

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
int64_t days_from_civil(int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void civil_from_days(int64_t z, int& y, unsigned& m, unsigned& d)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t year = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int>(year + (m <= 2));
}

int64_t seconds_of(const SYSTEMTIME& t)
{
    return days_from_civil(t.wYear, t.wMonth, t.wDay) * 86400 + t.wHour * 3600 + t.wMinute * 60 +
           t.wSecond;
}

// Milliseconds since 1970 (UTC) to a SYSTEMTIME.
SYSTEMTIME system_time_of(int64_t ms)
{
    int64_t seconds = ms / 1000;
    int64_t days = seconds / 86400;
    int64_t rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        days -= 1;
    }
    int year;
    unsigned month, day;
    civil_from_days(days, year, month, day);
    SYSTEMTIME t{};
    t.wYear = static_cast<WORD>(year);
    t.wMonth = static_cast<WORD>(month);
    t.wDay = static_cast<WORD>(day);
    t.wDayOfWeek = static_cast<WORD>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    t.wHour = static_cast<WORD>(rest / 3600);
    t.wMinute = static_cast<WORD>(rest / 60 % 60);
    t.wSecond = static_cast<WORD>(rest % 60);
    t.wMilliseconds = static_cast<WORD>(((ms % 1000) + 1000) % 1000);
    return t;
}

int64_t virtual_unix_ms()
{
    return virtual_epoch_seconds * 1000 + static_cast<int64_t>(virtual_ticks - virtual_start_ticks);
}

int64_t real_unix_ms()
{
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// FILETIME counts 100 ns since 1601-01-01; 11644473600 s lie between 1601 and 1970.
constexpr int64_t filetime_unix_offset_s = 11644473600LL;

}  // namespace

void plat_clock_reset(bool test_mode)
{
    virtual_clock = test_mode;
    virtual_ticks = virtual_start_ticks;
    processor_readings = 0;
    virtual_epoch_seconds = seconds_of(default_local_time);
}

void plat_clock_advance(uint64_t ms)
{
    if (virtual_clock)
        virtual_ticks += ms;
}

void plat_clock_set_local_time(const SYSTEMTIME& time)
{
    virtual_epoch_seconds =
        seconds_of(time) - static_cast<int64_t>(virtual_ticks - virtual_start_ticks) / 1000;
}

uint64_t plat_now_ms()
{
    if (virtual_clock)
        return virtual_ticks;
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000 + static_cast<uint64_t>(ts.tv_nsec) / 1000000;
}

DWORD GetTickCount()
{
    return static_cast<DWORD>(plat_now_ms());
}

ULONGLONG GetTickCount64()
{
    return plat_now_ms();
}

DWORD timeGetTime()
{
    return GetTickCount();
}

void GetLocalTime(LPSYSTEMTIME time)
{
    if (!time)
        return;
    if (virtual_clock) {
        *time = system_time_of(virtual_unix_ms());
        return;
    }
    int64_t ms = real_unix_ms();
    time_t seconds = static_cast<time_t>(ms / 1000);
    tm local{};
    localtime_r(&seconds, &local);
    int64_t local_ms = (static_cast<int64_t>(seconds) + local.tm_gmtoff) * 1000 + ms % 1000;
    *time = system_time_of(local_ms);
}

void GetSystemTime(LPSYSTEMTIME time)
{
    if (time)
        *time = system_time_of(virtual_clock ? virtual_unix_ms() : real_unix_ms());
}

void GetSystemTimeAsFileTime(LPFILETIME time)
{
    if (!time)
        return;
    int64_t ms = virtual_clock ? virtual_unix_ms() : real_unix_ms();
    uint64_t ticks = static_cast<uint64_t>(ms + filetime_unix_offset_s * 1000) * 10000;
    time->dwLowDateTime = static_cast<DWORD>(ticks);
    time->dwHighDateTime = static_cast<DWORD>(ticks >> 32);
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* system_time, LPFILETIME file_time)
{
    if (!system_time || !file_time || system_time->wMonth < 1 || system_time->wMonth > 12 ||
        system_time->wDay < 1 || system_time->wDay > 31) {
        plat_set_last_error(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    int64_t ms = seconds_of(*system_time) * 1000 + system_time->wMilliseconds;
    uint64_t ticks = static_cast<uint64_t>(ms + filetime_unix_offset_s * 1000) * 10000;
    file_time->dwLowDateTime = static_cast<DWORD>(ticks);
    file_time->dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    return TRUE;
}

BOOL FileTimeToSystemTime(const FILETIME* file_time, LPSYSTEMTIME system_time)
{
    if (!file_time || !system_time)
        return FALSE;
    uint64_t ticks = (static_cast<uint64_t>(file_time->dwHighDateTime) << 32) | file_time->dwLowDateTime;
    *system_time = system_time_of(static_cast<int64_t>(ticks / 10000) - filetime_unix_offset_s * 1000);
    return TRUE;
}

void Sleep(DWORD milliseconds)
{
    if (virtual_clock) {
        virtual_ticks += milliseconds;
        return;
    }
    timespec ts{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000};
    nanosleep(&ts, nullptr);
}

int64_t plat_clock_ms()
{
    if (virtual_clock)
        return static_cast<int64_t>(virtual_ticks + processor_readings++);
    return static_cast<int64_t>(std::clock()) * 1000 / CLOCKS_PER_SEC;
}
