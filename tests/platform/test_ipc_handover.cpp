// The program's second start hands its file to the running one: both are the real program,
// headless, in a private runtime and registry folder.
#include "platform/testing.h"
#include "platform/windows.h"
#include "test_system_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <time.h>

namespace {

int64_t now_ms()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Sets variables for the programs this test starts and puts them back afterwards.
class environment_for_children {
public:
    void set(const char* name, const char* value)
    {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? old : "", old != nullptr});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~environment_for_children()
    {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            it->had ? setenv(it->name.c_str(), it->value.c_str(), 1) : unsetenv(it->name.c_str());
    }

private:
    struct saved {
        std::string name, value;
        bool had;
    };
    std::vector<saved> saved_;
};

PROCESS_INFORMATION start(std::string command)
{
    STARTUPINFO startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    EXPECT_TRUE(CreateProcess(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        << command;
    return info;
}

TEST(ProgramHandOver, SecondStartHandsItsFileToTheFirstAndEnds)
{
    std::string program = std::string(TEST_BINARY_DIR) + "/grundo";
    if (!path_exists(program))
        GTEST_SKIP() << "the program is not built in " << TEST_BINARY_DIR;
    scratch_folder scratch;
    environment_for_children environment;
    environment.set("XDG_RUNTIME_DIR", scratch.path().c_str());
    environment.set("GRUNDO_REGISTRY_DIR", (scratch / "registry").c_str());
    environment.set("HOME", scratch.path().c_str());
    environment.set("XDG_CONFIG_HOME", nullptr);
    environment.set("XDG_DATA_HOME", nullptr);
    environment.set("DISPLAY", nullptr);
    environment.set("GRUNDO_HEADLESS", "1");  // no screen needed, and none asked for
    plat_set_runtime_folder((scratch / "grundo").c_str());
    write_file(scratch / "model.fnd", "model\n");

    PROCESS_INFORMATION first = start(program);
    ASSERT_NE(first.hProcess, nullptr);
    // The first start lists its frame once its loop runs (start-up takes a few seconds).
    EXPECT_EQ(WaitForInputIdle(first.hProcess, 60000), 0u);
    HWND frame = nullptr;
    for (int64_t deadline = now_ms() + 10000; !frame && now_ms() < deadline; Sleep(50))
        frame = FindWindow("VexaMainWin", nullptr);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(IsIconic(frame));

    PROCESS_INFORMATION second = start(program + " " + scratch.path() + "/model.fnd");
    ASSERT_NE(second.hProcess, nullptr);
    EXPECT_EQ(WaitForSingleObject(second.hProcess, 60000), static_cast<DWORD>(WAIT_OBJECT_0));
    DWORD code = 1;
    EXPECT_TRUE(GetExitCodeProcess(second.hProcess, &code));
    EXPECT_EQ(code, 0u);
    // The second start stored the path under "Click File"; the first took it and deleted it.
    std::string registry = read_file(scratch / "registry/HKEY_CURRENT_USER.txt");
    EXPECT_NE(registry.find("[Software\\Vexa Works\\"), std::string::npos) << registry;
    EXPECT_EQ(registry.find("Click File"), std::string::npos) << registry;
    // Still running, frame and all.
    EXPECT_EQ(WaitForSingleObject(first.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_TRUE(IsWindow(frame));

    EXPECT_TRUE(TerminateProcess(first.hProcess, 0));
    EXPECT_EQ(WaitForSingleObject(first.hProcess, 10000), static_cast<DWORD>(WAIT_OBJECT_0));
    EXPECT_FALSE(IsWindow(frame));
    for (HANDLE h : {first.hProcess, first.hThread, second.hProcess, second.hThread})
        CloseHandle(h);
    plat_set_runtime_folder(nullptr);
}

}  // namespace
