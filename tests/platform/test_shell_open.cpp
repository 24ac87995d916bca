#include "platform/shell.h"
#include "platform/testing.h"
#include "platform/testing_shell.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool succeeded(HINSTANCE result)
{
    return (intptr_t)result > 32;
}

} // namespace

TEST(ShellOpen, OpensExistingFilesAndAddressesAndRecordsThemHeadless)
{
    plat_test_session session;
    char folder[] = "/tmp/grundo_shell_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string page = std::string(folder) + "/Topic.htm";
    std::FILE* file = std::fopen(page.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);

    EXPECT_TRUE(succeeded(ShellExecute(nullptr, "open", page.c_str(), nullptr, nullptr, SW_SHOWNORMAL)));
    // The file's name is found without case, as every file the program opens.
    EXPECT_TRUE(succeeded(ShellExecute(nullptr, nullptr, (std::string(folder) + "/topic.HTM").c_str(), nullptr,
                                       nullptr, SW_SHOWNORMAL)));
    EXPECT_TRUE(succeeded(ShellExecute(nullptr, "open", "https://example.invalid/a?b=1", nullptr, nullptr, 1)));
    EXPECT_EQ(plat_events("launch"),
              (std::vector<std::string>{"open " + page, "open " + page, "open https://example.invalid/a?b=1"}));

    plat_clear_events();
    EXPECT_EQ((intptr_t)ShellExecute(nullptr, "open", (std::string(folder) + "/none.htm").c_str(), nullptr,
                                     nullptr, 1),
              SE_ERR_FNF);
    EXPECT_EQ((intptr_t)ShellExecute(nullptr, "open", nullptr, nullptr, nullptr, 1), SE_ERR_FNF);
    EXPECT_EQ((intptr_t)ShellExecute(nullptr, "print", page.c_str(), nullptr, nullptr, 1), SE_ERR_NOASSOC);
    EXPECT_TRUE(plat_events("launch").empty());
    std::system((std::string("rm -rf '") + folder + "'").c_str());
}

TEST(ShellOpen, InternetStateComesFromTheTestKitAndStartsOffline)
{
    {
        plat_test_session session;
        DWORD flags = 0;
        EXPECT_FALSE(InternetGetConnectedState(&flags, 0));
        EXPECT_EQ(flags, (DWORD)INTERNET_CONNECTION_OFFLINE);
        EXPECT_FALSE(InternetCheckConnection("https://example.invalid/", FLAG_ICC_FORCE_CONNECTION, 0));

        plat_set_internet_state(true, INTERNET_CONNECTION_LAN);
        plat_set_address_reachable("https://example.invalid/", true);
        EXPECT_TRUE(InternetGetConnectedState(&flags, 0));
        EXPECT_EQ(flags, (DWORD)INTERNET_CONNECTION_LAN);
        EXPECT_TRUE(InternetCheckConnection("https://example.invalid/", FLAG_ICC_FORCE_CONNECTION, 0));
        EXPECT_FALSE(InternetCheckConnection("https://other.example.invalid/", FLAG_ICC_FORCE_CONNECTION, 0));
        EXPECT_EQ(plat_events("internet-check").size(), 3u);
    }
    plat_test_session next;
    EXPECT_FALSE(InternetGetConnectedState(nullptr, 0));
    EXPECT_FALSE(InternetCheckConnection("https://example.invalid/", 0, 0));
}
