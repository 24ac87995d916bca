#include "app/help_launcher.h"
#include "platform/shell.h"
#include "platform/testing.h"
#include "platform/testing_shell.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {

struct HelpLauncher : ::testing::Test {
    plat_test_session session;
    std::string folder;

    void SetUp() override
    {
        char name[] = "/tmp/grundo_help_XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
        clear_help_names();
    }
    void TearDown() override
    {
        clear_help_names();
        std::system(("rm -rf '" + folder + "'").c_str());
    }

    std::string write_page(const std::string& relative)
    {
        const std::string path = folder + "/" + relative;
        const size_t slash = path.rfind('/');
        mkdir(path.substr(0, slash).c_str(), 0700);
        std::FILE* file = std::fopen(path.c_str(), "w");
        EXPECT_NE(file, nullptr);
        if (file) {
            std::fputs("<html></html>", file);
            std::fclose(file);
        }
        return path;
    }
};

std::vector<std::string> launches()
{
    return plat_events("launch");
}

} // namespace

// The product's compiled help opens the page of the context number; a context without a page
// opens the contents; the Help Topics command (1) opens the contents too.
TEST_F(HelpLauncher, CompiledHelpOpensTheTopicPageOfTheContext)
{
    const std::string topic = write_page("216.htm");
    const std::string contents = write_page("index.htm");
    const std::string help_file = folder + "/grundo.chm";

    EXPECT_EQ(show_help_topic(nullptr, help_file.c_str(), help_context_command, 216), 1);
    EXPECT_EQ(show_help_topic(nullptr, help_file.c_str(), help_context_command, 30237), 1);
    EXPECT_EQ(show_help_topic(nullptr, help_file.c_str(), 1, 0), 1);
    EXPECT_EQ(launches(), (std::vector<std::string>{"open " + topic, "open " + contents, "open " + contents}));
}

// The extension is the file's own: a dot in a folder name does not count, and an upper-case
// "HLP" goes to the WinHelp path, whose context command 15 becomes HELP_CONTEXT.
TEST_F(HelpLauncher, HelpFilesAreToldByTheirOwnExtension)
{
    const std::string topic = write_page("help.v2/260.htm");
    EXPECT_EQ(show_help_topic(nullptr, (folder + "/help.v2/GRUNDO.HLP").c_str(), help_context_command, 260), 1);
    EXPECT_EQ(show_help_topic(nullptr, (folder + "/help.v2/grundo.Chm").c_str(), help_context_command, 260), 1);
    EXPECT_EQ(launches(), (std::vector<std::string>{"open " + topic, "open " + topic}));
}

TEST_F(HelpLauncher, MissingHelpIsReportedPlainly)
{
    plat_box_answer answer;
    answer.result = IDOK;
    answer.text_contains = "Help is not installed";
    plat_answer_message_box(answer);
    EXPECT_EQ(show_help_topic((HWND)(intptr_t)-1, (folder + "/grundo.chm").c_str(), help_context_command, 216), 1);
    EXPECT_TRUE(launches().empty());
    ASSERT_EQ(plat_message_box_log().size(), 1u);
    EXPECT_EQ(plat_message_box_log()[0].owner, nullptr);
    EXPECT_EQ(help_owner_window(), nullptr);
}

TEST_F(HelpLauncher, NoNameShowsNothing)
{
    EXPECT_EQ(show_help_topic(nullptr, nullptr, help_context_command, 1), 0);
    EXPECT_EQ(show_help_topic(nullptr, "", help_context_command, 1), 0);
    EXPECT_EQ(show_help_page(nullptr, help_context_command, 1), 0);
    EXPECT_EQ(show_help_page("", help_context_command, 1), 0);
    EXPECT_TRUE(launches().empty());
}

// Offline a web address is refused without a probe; once online it is probed once and opened,
// and later requests trust that probe.
TEST_F(HelpLauncher, WebHelpWaitsForTheConnectionAndProbesOnce)
{
    const char* address = "https://help.example.invalid/grundo";
    plat_set_address_reachable(address, true);
    EXPECT_EQ(show_help_topic(nullptr, address, help_context_command, 216), 0);
    EXPECT_TRUE(plat_events("internet-check").empty());
    EXPECT_TRUE(launches().empty());

    plat_set_internet_state(true, INTERNET_CONNECTION_LAN);
    EXPECT_EQ(show_help_topic(nullptr, address, help_context_command, 216), 1);
    EXPECT_EQ(show_help_topic(nullptr, address, help_context_command, 229), 1);
    EXPECT_EQ(plat_events("internet-check"), std::vector<std::string>{address});
    EXPECT_EQ(launches(), (std::vector<std::string>{std::string("open ") + address + "?ctxid=216",
                                                     std::string("open ") + address + "?ctxid=229"}));

    // A modem connection does not count.
    plat_set_internet_state(true, INTERNET_CONNECTION_MODEM);
    EXPECT_EQ(show_help_topic(nullptr, address, help_context_command, 216), 0);
}

TEST_F(HelpLauncher, AnUnreachableAddressIsNotShown)
{
    plat_set_internet_state(true, INTERNET_CONNECTION_LAN);
    const char* address = "http://help.example.invalid/";
    EXPECT_EQ(show_help_topic(nullptr, address, help_context_command, 5), 0);
    EXPECT_TRUE(launches().empty());
    // Probed already: the next request trusts the address.
    EXPECT_EQ(show_help_topic(nullptr, address, help_context_command, 5), 1);
    EXPECT_EQ(plat_events("internet-check").size(), 1u);
}

// A web ".htm" page needs no probe while online.
TEST_F(HelpLauncher, WebPagesOpenWithoutAProbe)
{
    plat_set_internet_state(true, INTERNET_CONNECTION_LAN);
    const char* page = "HTTP://help.example.invalid/grundo.htm";
    EXPECT_EQ(show_help_topic(nullptr, page, help_context_command, 216), 1);
    EXPECT_TRUE(plat_events("internet-check").empty());
    EXPECT_EQ(launches(), std::vector<std::string>{std::string("open ") + page + "#<id=216"});
}

// The web-help kit's addresses: the context as a fragment of a page or a query parameter of a
// help server, the window name behind ">".
TEST_F(HelpLauncher, WebHelpAddressesCarryTheContext)
{
    const std::string page = write_page("web/start.htm");
    const struct { std::string name; UINT command; std::string opened; } cases[] = {
        {"https://h.example.invalid/help", 15, "https://h.example.invalid/help?ctxid=7"},
        {"https://h.example.invalid/help?lang=en", 15, "https://h.example.invalid/help?lang=en&ctxid=7"},
        {"https://h.example.invalid/help>main", 15, "https://h.example.invalid/help?ctxid=7>main"},
        {"https://h.example.invalid/help", 2, "https://h.example.invalid/help"},
        {page, 15, "file://" + page + "#<id=7"},
        {page, 0, "file://" + page + "#<id=0"},
        {page, 1, "file://" + page + "#<cmd=toc"},
        {page, 2, "file://" + page + "#<cmd=idx"},
        {page, 3, "file://" + page + "#<cmd=fts"},
        {page + ">side", 15, "file://" + page + "#<id=7>>wnd=side"},
    };
    for (const auto& expected : cases) {
        plat_clear_events();
        EXPECT_EQ(show_help_page(expected.name.c_str(), expected.command, 7), 1) << expected.name;
        EXPECT_EQ(launches(), std::vector<std::string>{"open " + expected.opened}) << expected.name;
    }
}

TEST_F(HelpLauncher, TheOwnerIsRememberedForTheWebHelpKit)
{
    write_page("1.htm");
    HWND owner = (HWND)(intptr_t)0x1234;
    show_help_topic(owner, (folder + "/grundo.chm").c_str(), help_context_command, 1);
    EXPECT_EQ(help_owner_window(), owner);
}
