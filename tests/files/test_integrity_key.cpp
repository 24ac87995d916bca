#include "files/integrity_key.h"

#include "files/tagged_text.h"
#include "platform/testing_core.h"

#include <cstring>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

SYSTEMTIME local_time(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second)
{
    SYSTEMTIME t{};
    t.wYear = year;
    t.wMonth = month;
    t.wDay = day;
    t.wHour = hour;
    t.wMinute = minute;
    t.wSecond = second;
    return t;
}

TEST(IntegrityKey, BuiltFromTimeAndRandomNumber)
{
    // 2024-03-15 09:30:00 is 8840 days after 2000-01-01 (24 years with 6 leap days = 8766, then
    // 31 + 29 + 14): 8840 * 86400 + 9 * 3600 + 30 * 60 = 763,810,200 s, modulo 10^7 = 3810200.
    char key[integrity_key_size];
    integrity_key_from(local_time(2024, 3, 15, 9, 30, 0), 123456789012ULL, key);
    EXPECT_STREQ(key, "381020056789012");

    // Leading zeros keep every key at 15 digits.
    integrity_key_from(local_time(2000, 1, 1, 0, 0, 5), 7, key);
    EXPECT_STREQ(key, "000000500000007");
    EXPECT_EQ(is_integrity_key(key), 1);
}

TEST(IntegrityKey, SameSecondDifferentDrawsGiveDifferentKeys)
{
    plat_test_session session;  // fixed local time
    std::set<std::string> keys;
    for (int i = 0; i < 50; ++i) {
        char key[integrity_key_size];
        integrity_key_now(key);
        ASSERT_EQ(is_integrity_key(key), 1) << key;
        EXPECT_EQ(std::strncmp(key, "3810200", 7), 0) << key;
        keys.insert(key);
    }
    EXPECT_EQ(keys.size(), 50u);
}

TEST(IntegrityKey, ReadsBackWholeAndOneDigitMakesAnotherKey)
{
    char key[integrity_key_size];
    integrity_key_from(local_time(2031, 12, 31, 23, 59, 59), 99999999ULL, key);
    std::string record = std::string("[FND_DATA_INTEGRITY_KEY]\n") + key + ";\n";
    const char* cursor = record.c_str() + std::strlen("[FND_DATA_INTEGRITY_KEY]");
    char read[integrity_key_size];
    ASSERT_EQ(read_text_until(&cursor, ";", 1, 1, read, sizeof read), 1);
    EXPECT_STREQ(read, key);
    read[14] = read[14] == '9' ? '8' : '9';
    EXPECT_NE(std::strcmp(read, key), 0);

    for (const char* bad : {"", "123456", "12345678901234567", "1234 5678", "1234567;"})
        EXPECT_EQ(is_integrity_key(bad), 0) << bad;
}

} // namespace
