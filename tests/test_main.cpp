// Shared entry of every test binary.
#include "platform/testing_core.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A failure the platform layer reports (an unexpected modal question, a loop that would wait
// forever, ...) fails the running test instead of aborting the binary.
void report_platform_failure(const char* text)
{
    ADD_FAILURE() << "platform: " << text;
}

// Start-up makes and seeds a data folder and writes the registry: no test may do that in the
// real home, so the user folders point at a private folder for the binary's life.
struct private_home {
    std::string folder;
    bool owner = false;
    private_home()
    {
        // A test binary started by a test (a child process) stays in its parent's folders.
        if (std::getenv("GRUNDO_TEST_HOME"))
            return;
        owner = true;
        char name[] = "/tmp/grundo-tests-XXXXXX";
        folder = mkdtemp(name) ? name : "";
        setenv("XDG_DATA_HOME", (folder + "/share").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
        // Sockets, window lists and mutexes of this binary's processes stay among themselves,
        // so test binaries running side by side never see each other's windows.
        std::filesystem::create_directories(folder + "/run");
        std::filesystem::permissions(folder + "/run", std::filesystem::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", (folder + "/run").c_str(), 1);
        setenv("GRUNDO_TEST_HOME", folder.c_str(), 1);
    }
    ~private_home()
    {
        if (!owner)
            return;
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    private_home home;
    testing::InitGoogleTest(&argc, argv);
    plat_set_failure_handler(report_platform_failure);
    return RUN_ALL_TESTS();
}
