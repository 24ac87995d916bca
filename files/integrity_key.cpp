#include "files/integrity_key.h"

#include "core/random_id.h"
#include "platform/clock.h"

#include <cstdio>

namespace {

// Days from 2000-01-01 to the given date of the proleptic Gregorian calendar.
int64_t days_since_2000(int64_t year, int64_t month, int64_t day)
{
    year -= month <= 2 ? 1 : 0;
    int64_t era = (year >= 0 ? year : year - 399) / 400;
    int64_t year_of_era = year - era * 400;
    int64_t day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097 + day_of_era - 730425;  // 730425: 2000-01-01 counted from 0000-03-01
}

} // namespace

void integrity_key_from(const SYSTEMTIME& time, uint64_t random, char* key)
{
    int64_t seconds = days_since_2000(time.wYear, time.wMonth, time.wDay) * 86400 + time.wHour * 3600 +
                      time.wMinute * 60 + time.wSecond;
    int64_t time_part = seconds % 10000000;
    if (time_part < 0)
        time_part += 10000000;
    unsigned long long random_part = random % 100000000ULL;
    std::snprintf(key, integrity_key_size, "%07lld%08llu", static_cast<long long>(time_part), random_part);
}

void integrity_key_now(char* key)
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    integrity_key_from(now, random_u64(), key);
}

int32_t is_integrity_key(const char* text)
{
    int32_t length = 0;
    for (; text[length]; ++length)
        if (text[length] < '0' || text[length] > '9' || length >= integrity_key_size - 1)
            return 0;
    return length >= 7 ? 1 : 0;
}
