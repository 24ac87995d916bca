// User and machine names, GUIDs, and the locale's date and time formats.
#include "platform/testing.h"
#include "platform/windows.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

namespace {

TEST(SystemInfo, AccountNameIsHostBackslashUser)
{
    char computer[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD computer_size = sizeof computer;
    ASSERT_TRUE(GetComputerName(computer, &computer_size));
    std::string expected = std::string(computer) + "\\" + getpwuid(geteuid())->pw_name;

    ULONG size = 0;
    EXPECT_FALSE(GetUserNameEx(NameSamCompatible, nullptr, &size));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MORE_DATA));
    EXPECT_EQ(size, expected.size() + 1);
    char name[128];
    size = sizeof name;
    ASSERT_TRUE(GetUserNameEx(NameSamCompatible, name, &size));
    EXPECT_EQ(std::string(name), expected);
    EXPECT_EQ(size, expected.size());
    size = sizeof name;
    EXPECT_FALSE(GetUserNameEx(NameUniqueId, name, &size));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NONE_MAPPED));
}

TEST(SystemInfo, DnsHostNameIsTheHostNameToItsFirstDot)
{
    char host[256] = {};
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    std::string expected(host, std::strcspn(host, "."));
    for (COMPUTER_NAME_FORMAT format : {ComputerNameDnsHostname, ComputerNamePhysicalDnsHostname}) {
        char name[128];
        DWORD size = sizeof name;
        ASSERT_TRUE(GetComputerNameEx(format, name, &size));
        EXPECT_EQ(std::string(name), expected);
        EXPECT_EQ(size, expected.size());
    }
    char small[1];
    DWORD size = sizeof small;
    EXPECT_FALSE(GetComputerNameEx(ComputerNameDnsHostname, small, &size));
    EXPECT_EQ(size, expected.size() + 1);
}

TEST(SystemInfo, GuidsAreRandomVersionFour)
{
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        GUID guid;
        ASSERT_EQ(CoCreateGuid(&guid), S_OK);
        EXPECT_EQ(guid.Data3 >> 12, 4);
        EXPECT_EQ(guid.Data4[0] >> 6, 2);
        char text[40];
        std::snprintf(text, sizeof text, "%08x-%04x-%04x-%02x%02x", guid.Data1, guid.Data2, guid.Data3, guid.Data4[0],
                      guid.Data4[1]);
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 100u);
    UUID uuid;
    EXPECT_EQ(UuidCreate(&uuid), RPC_S_OK);
}

std::string date_text(DWORD flags, const SYSTEMTIME* date, const char* format = nullptr)
{
    char text[80] = {};
    int n = GetDateFormat(LOCALE_USER_DEFAULT, flags, date, format, text, sizeof text);
    EXPECT_EQ(n, n ? static_cast<int>(std::strlen(text)) + 1 : 0);
    return n ? text : "<failed>";
}

std::string time_text(DWORD flags, const SYSTEMTIME* time, const char* format = nullptr)
{
    char text[80] = {};
    int n = GetTimeFormat(LOCALE_USER_DEFAULT, flags, time, format, text, sizeof text);
    return n ? text : "<failed>";
}

TEST(SystemInfo, DateAndTimeFormats)
{
    SYSTEMTIME t{};
    t.wYear = 2024;
    t.wMonth = 3;
    t.wDay = 5;  // a Tuesday
    t.wHour = 14;
    t.wMinute = 7;
    t.wSecond = 9;
    EXPECT_EQ(date_text(DATE_YEARMONTH, &t), "March 2024");
    EXPECT_EQ(date_text(DATE_SHORTDATE, &t), "3/5/2024");
    EXPECT_EQ(date_text(DATE_LONGDATE, &t), "Tuesday, March 5, 2024");
    EXPECT_EQ(date_text(0, &t, "ddd dd MMM yy 'at' yyyy"), "Tue 05 Mar 24 at 2024");
    EXPECT_EQ(time_text(0, &t), "2:07:09 PM");
    EXPECT_EQ(time_text(TIME_NOSECONDS, &t), "2:07 PM");
    EXPECT_EQ(time_text(TIME_NOSECONDS | TIME_NOTIMEMARKER | TIME_FORCE24HOURFORMAT, &t), "14:07");
    EXPECT_EQ(time_text(0, &t, "HH'h'mm"), "14h07");
    t.wHour = 0;
    EXPECT_EQ(time_text(TIME_NOSECONDS, &t), "12:07 AM");

    // Null: now, from the test kit's clock (2024-03-15 09:30).
    plat_test_session session;
    EXPECT_EQ(date_text(DATE_YEARMONTH, nullptr), "March 2024");
    EXPECT_EQ(time_text(TIME_NOSECONDS, nullptr), "9:30 AM");

    // Sizes: 0 asks; too small fails.
    EXPECT_EQ(GetDateFormat(LOCALE_USER_DEFAULT, DATE_YEARMONTH, nullptr, nullptr, nullptr, 0), 11);
    char small[4];
    EXPECT_EQ(GetDateFormat(LOCALE_USER_DEFAULT, DATE_YEARMONTH, nullptr, nullptr, small, sizeof small), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    SYSTEMTIME bad{};
    EXPECT_EQ(date_text(0, &bad), "<failed>");

    char picture[32];
    EXPECT_EQ(GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SYEARMONTH, picture, sizeof picture), 10);
    EXPECT_STREQ(picture, "MMMM yyyy");
    EXPECT_EQ(GetLocaleInfo(LOCALE_USER_DEFAULT, 0x9999, picture, sizeof picture), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_FLAGS));
}

}  // namespace
