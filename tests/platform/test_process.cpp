// Child processes: start, wait, exit codes, termination, input idle.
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

// Starts `command` and returns its handles; fails the test when it cannot start.
PROCESS_INFORMATION start(const char* application, std::string command, const char* folder = nullptr)
{
    STARTUPINFO startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    BOOL started = CreateProcess(application, command.empty() ? nullptr : command.data(), nullptr, nullptr, FALSE,
                                 0, nullptr, folder, &startup, &info);
    EXPECT_TRUE(started) << command << " error " << GetLastError();
    return info;
}

DWORD exit_code_after_wait(const PROCESS_INFORMATION& info)
{
    EXPECT_EQ(WaitForSingleObject(info.hProcess, 10000), static_cast<DWORD>(WAIT_OBJECT_0));
    DWORD code = 12345;
    EXPECT_TRUE(GetExitCodeProcess(info.hProcess, &code));
    return code;
}

void close_both(const PROCESS_INFORMATION& info)
{
    EXPECT_TRUE(CloseHandle(info.hThread));
    EXPECT_TRUE(CloseHandle(info.hProcess));
}

TEST(Process, ExitCodesOfCommandLines)
{
    struct {
        const char* application;
        const char* command;
        DWORD code;
    } cases[] = {
        {nullptr, "/bin/true", 0},
        {nullptr, "true", 0},  // a bare name is looked up on PATH
        {nullptr, "/bin/false", 1},
        {nullptr, "/bin/sh -c \"exit 7\"", 7},
        {"/bin/sh", "sh -c \"exit 9\"", 9},  // the application name runs, the line is its arguments
        {nullptr, "/bin/sh -c \"test \\\"a b\\\" = 'a b'\"", 0},  // escaped quotes stay quotes
        {nullptr, "/bin/sh -c \"kill -TERM $$\"", 128 + 15},
    };
    for (const auto& c : cases) {
        PROCESS_INFORMATION info = start(c.application, c.command);
        if (!info.hProcess)
            continue;
        EXPECT_NE(info.dwProcessId, 0u);
        EXPECT_EQ(GetProcessId(info.hProcess), info.dwProcessId);
        EXPECT_EQ(exit_code_after_wait(info), c.code) << c.command;
        // The thread handle is signalled with its process.
        EXPECT_EQ(WaitForSingleObject(info.hThread, 0), static_cast<DWORD>(WAIT_OBJECT_0));
        close_both(info);
    }
}

TEST(Process, RunningProcessIsStillActiveUntilTerminated)
{
    PROCESS_INFORMATION info = start(nullptr, "/bin/sleep 30");
    ASSERT_NE(info.hProcess, nullptr);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(info.hProcess, &code));
    EXPECT_EQ(code, static_cast<DWORD>(STILL_ACTIVE));
    int64_t before = now_ms();
    EXPECT_EQ(WaitForSingleObject(info.hProcess, 100), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_GE(now_ms() - before, 100);
    // Not one of our programs: it never says it is idle.
    EXPECT_EQ(WaitForInputIdle(info.hProcess, 50), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_TRUE(TerminateProcess(info.hProcess, 42));
    EXPECT_EQ(exit_code_after_wait(info), 42u);
    EXPECT_FALSE(TerminateProcess(info.hProcess, 1));  // it has ended already
    // An ended child is idle as far as a waiting parent cares.
    EXPECT_EQ(WaitForInputIdle(info.hProcess, 1000), 0u);
    HANDLE process = info.hProcess;
    close_both(info);
    DWORD stale = 0;
    EXPECT_FALSE(GetExitCodeProcess(process, &stale));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(WaitForSingleObject(process, 0), static_cast<DWORD>(WAIT_FAILED));
    EXPECT_FALSE(TerminateProcess(process, 1));
    EXPECT_EQ(WaitForInputIdle(process, 0), static_cast<DWORD>(WAIT_FAILED));
}

TEST(Process, StartsInTheGivenFolder)
{
    scratch_folder scratch;
    PROCESS_INFORMATION info = start(nullptr, "/bin/sh -c \"pwd > where.txt\"", scratch.path().c_str());
    ASSERT_NE(info.hProcess, nullptr);
    EXPECT_EQ(exit_code_after_wait(info), 0u);
    close_both(info);
    char real[4096];
    ASSERT_NE(realpath(scratch.path().c_str(), real), nullptr);
    EXPECT_EQ(read_file(scratch / "where.txt"), std::string(real) + "\n");
}

TEST(Process, FailuresSetTheirErrors)
{
    STARTUPINFO startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    char missing[] = "/no/such/folder/setup.exe";
    EXPECT_FALSE(CreateProcess(nullptr, missing, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    char no_such_name[] = "no-such-program-anywhere";
    EXPECT_FALSE(CreateProcess(nullptr, no_such_name, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    scratch_folder scratch;
    write_file(scratch / "notes.txt", "not a program\n");
    chmod((scratch / "notes.txt").c_str(), 0644);
    std::string not_runnable = scratch / "notes.txt";
    EXPECT_FALSE(CreateProcess(nullptr, not_runnable.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                               &info));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    char empty[] = "   ";
    EXPECT_FALSE(CreateProcess(nullptr, empty, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(info.hProcess, nullptr);
    // A handle of another kind is no process.
    HANDLE mutex = CreateMutex(nullptr, FALSE, nullptr);
    DWORD code = 0;
    EXPECT_FALSE(GetExitCodeProcess(mutex, &code));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    CloseHandle(mutex);
}

// The child side of the input-idle test: this binary started again with the variable set.
TEST(Process, InputIdleChild)
{
    if (!std::getenv("GRUNDO_TEST_IDLE_CHILD"))
        GTEST_SKIP() << "runs only as the child of InputIdleOfOurOwnProgram";
    plat_test_session session;
    usleep(300 * 1000);  // busy starting up: not idle yet
    ASSERT_TRUE(plat_ipc_start());
    // The loop finds nothing and waits: the idle handler ends it.
    plat_set_idle_handler([](void*) { PostQuitMessage(0); return true; }, nullptr);
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0) > 0) {
    }
    usleep(1000 * 1000);  // still running while the parent sees it idle
}

TEST(Process, InputIdleOfOurOwnProgram)
{
    scratch_folder scratch;
    std::string runtime = scratch.path() + "/grundo";
    const char* old_runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string saved = old_runtime ? old_runtime : "";
    setenv("XDG_RUNTIME_DIR", scratch.path().c_str(), 1);
    setenv("GRUNDO_TEST_IDLE_CHILD", "1", 1);
    mkdir(runtime.c_str(), 0700);
    plat_set_runtime_folder(runtime.c_str());
    char self[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    PROCESS_INFORMATION info = start(self, std::string("platform_tests --gtest_filter=Process.InputIdleChild"));
    unsetenv("GRUNDO_TEST_IDLE_CHILD");
    if (old_runtime)
        setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
    ASSERT_NE(info.hProcess, nullptr);
    int64_t before = now_ms();
    EXPECT_EQ(WaitForInputIdle(info.hProcess, 100), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_EQ(WaitForInputIdle(info.hProcess, 10000), 0u);
    EXPECT_GE(now_ms() - before, 250);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(info.hProcess, &code));
    EXPECT_EQ(code, static_cast<DWORD>(STILL_ACTIVE));  // idle, not ended
    EXPECT_EQ(exit_code_after_wait(info), 0u);
    close_both(info);
    plat_set_runtime_folder(nullptr);
}

}  // namespace
