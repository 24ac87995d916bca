// Messages between processes: a forked copy of the test binary opens its own channel with a
// frame window and serves messages until it is closed; the test process reaches it through
// FindWindow and the message calls.
#include "platform/testing.h"
#include "platform/windows.h"
#include "platform/event_wait.h"
#include "test_system_support.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <time.h>

#include <cstring>

#include <vector>

namespace {

constexpr UINT msg_add = WM_APP + 1;         // returns wParam + lParam
constexpr UINT msg_note = WM_APP + 2;        // reports wParam through the report pipe
constexpr UINT msg_stall = WM_APP + 3;       // sleeps wParam milliseconds, returns 1
constexpr UINT msg_ask_back = WM_APP + 4;    // sends msg_add(wParam, 1) to the test's frame, returns it + 1000
constexpr UINT copy_block_size = 472;

int report_fd = -1;  // child: where the frame's procedure reports what it received

void report(const void* data, size_t size)
{
    if (write(report_fd, data, size) != static_cast<ssize_t>(size))
        _exit(98);
}

LRESULT receiver_copy_data(const COPYDATASTRUCT* block)
{
    uint64_t tag = block->dwData;
    uint32_t size = block->cbData;
    report(&tag, sizeof tag);
    report(&size, sizeof size);
    report(block->lpData, size);
    // The block is the receiver's own: writing to it is allowed and harms nobody.
    if (block->lpData)
        std::memset(block->lpData, 0xEE, size);
    return 0x5A5A + size;
}

LRESULT CALLBACK receiver_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_COPYDATA:
        return receiver_copy_data(reinterpret_cast<const COPYDATASTRUCT*>(lparam));
    case msg_add:
        return static_cast<LRESULT>(wparam) + lparam;
    case msg_note: {
        uint64_t value = wparam;
        report(&value, sizeof value);
        return 0;
    }
    case msg_stall:
        usleep(static_cast<useconds_t>(wparam) * 1000);
        return 1;
    case msg_ask_back: {
        HWND asker = FindWindow("IpcTestAsker", nullptr);
        return asker ? SendMessage(asker, msg_add, wparam, 1) + 1000 : -1;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

HWND register_and_create(const char* class_name, const char* title, WNDPROC proc)
{
    WNDCLASSEX wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandle(nullptr);
    wc.lpszClassName = class_name;
    RegisterClassEx(&wc);
    return CreateWindowEx(0, class_name, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 200, nullptr,
                          nullptr, GetModuleHandle(nullptr), nullptr);
}

int64_t now_ms()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// The child's message loop: runs until its frame is closed or 20 seconds pass.
void serve_until_closed()
{
    int64_t deadline = now_ms() + 20000;
    while (now_ms() < deadline) {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT)
                return;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        plat_wait_events(20);
    }
}

bool readable_within(int fd, int ms)
{
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, ms) == 1;
}

class InterProcess : public testing::Test {
protected:
    void SetUp() override { plat_set_runtime_folder(scratch.path().c_str()); }

    void TearDown() override
    {
        if (child > 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        for (int fd : {ready_read, report_read})
            if (fd >= 0)
                close(fd);
        plat_set_runtime_folder(nullptr);
    }

    // Forks the receiver: a frame "IpcTestFrame" titled "Receiver" (minimised when asked) that
    // serves messages until closed. Returns when its channel lists the frame.
    void start_receiver(bool minimised = false)
    {
        int ready[2], reports[2];
        ASSERT_EQ(pipe(ready), 0);
        ASSERT_EQ(pipe(reports), 0);
        std::fflush(nullptr);
        child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            close(reports[0]);
            report_fd = reports[1];
            HWND frame = register_and_create("IpcTestFrame", "Receiver", receiver_proc);
            if (minimised)
                ShowWindow(frame, SW_MINIMIZE);
            if (!frame || !plat_ipc_start())
                _exit(97);
            char one = 1;
            if (write(ready[1], &one, 1) != 1)
                _exit(96);
            serve_until_closed();
            _exit(0);  // leaves its files behind, as a crash would
        }
        close(ready[1]);
        close(reports[1]);
        ready_read = ready[0];
        report_read = reports[0];
        ASSERT_TRUE(readable_within(ready_read, 10000)) << "the receiver did not start";
    }

    std::vector<unsigned char> read_report(size_t size)
    {
        std::vector<unsigned char> bytes(size);
        size_t got = 0;
        while (got < size && readable_within(report_read, 5000)) {
            ssize_t n = read(report_read, bytes.data() + got, size - got);
            if (n <= 0)
                break;
            got += static_cast<size_t>(n);
        }
        bytes.resize(got);
        return bytes;
    }

    int wait_for_child()
    {
        int status = 0;
        if (waitpid(child, &status, 0) != child)
            return -1;
        child = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    scratch_folder scratch;
    plat_test_session session;
    pid_t child = -1;
    int ready_read = -1;
    int report_read = -1;
};

TEST_F(InterProcess, FindsTheOtherFrameByClassAndTitleUntilItEnds)
{
    start_receiver();
    HWND by_class = FindWindow("IpcTestFrame", nullptr);
    HWND by_title = FindWindow(nullptr, "receiver");  // titles compare without case
    ASSERT_NE(by_class, nullptr);
    EXPECT_EQ(by_title, by_class);
    EXPECT_EQ(FindWindow("IpcTestFrame", "Someone else"), nullptr);
    EXPECT_EQ(FindWindow("NoSuchClass", nullptr), nullptr);
    EXPECT_TRUE(IsWindow(by_class));
    EXPECT_FALSE(IsIconic(by_class));

    ASSERT_TRUE(PostMessage(by_class, WM_CLOSE, 0, 0));
    // It lists no window once the frame is destroyed.
    int64_t deadline = now_ms() + 10000;
    while (FindWindow("IpcTestFrame", nullptr) && now_ms() < deadline)
        usleep(10000);
    EXPECT_EQ(FindWindow("IpcTestFrame", nullptr), nullptr);
    EXPECT_FALSE(IsWindow(by_class));
    pid_t ended = child;
    EXPECT_EQ(wait_for_child(), 0);
    SetLastError(0);
    EXPECT_EQ(SendMessage(by_class, msg_add, 1, 2), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_FALSE(PostMessage(by_class, msg_note, 1, 0));
    EXPECT_FALSE(IsIconic(by_class));
    EXPECT_FALSE(ShowWindow(by_class, SW_RESTORE));
    // A stale handle in the remote range that was never given out is no window either.
    EXPECT_FALSE(IsWindow(reinterpret_cast<HWND>(static_cast<uintptr_t>(0x7FFFFFF1))));
    // The files it left are cleared away by the next search.
    EXPECT_EQ(FindWindow("IpcTestFrame", nullptr), nullptr);
    EXPECT_FALSE(path_exists(scratch / ("windows-" + std::to_string(ended))));
    EXPECT_FALSE(path_exists(scratch / ("ipc-" + std::to_string(ended) + ".sock")));
}

TEST_F(InterProcess, AProcessThatDiesWithItsWindowsOpenListsNone)
{
    start_receiver();
    HWND frame = FindWindow("IpcTestFrame", nullptr);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    // Killed but not yet waited for, it is a zombie: its directory still names the frame.
    int64_t deadline = now_ms() + 10000;
    while (IsWindow(frame) && now_ms() < deadline)
        usleep(5000);
    EXPECT_FALSE(IsWindow(frame));
    EXPECT_EQ(FindWindow("IpcTestFrame", nullptr), nullptr);
    EXPECT_EQ(SendMessage(frame, msg_add, 1, 2), 0);
}

TEST_F(InterProcess, CopyDataBlockArrivesIntactInTheReceiversOwnMemory)
{
    start_receiver();
    // Filled only after the fork: a receiver that read the sender's address would see zeros.
    std::vector<unsigned char> block(copy_block_size);
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<unsigned char>(i * 7 + 3);
    COPYDATASTRUCT data{3, copy_block_size, block.data()};
    HWND frame = FindWindow("IpcTestFrame", nullptr);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(SendMessage(frame, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), 0x5A5A + 472);

    std::vector<unsigned char> got = read_report(sizeof(uint64_t) + sizeof(uint32_t) + copy_block_size);
    ASSERT_EQ(got.size(), sizeof(uint64_t) + sizeof(uint32_t) + copy_block_size);
    uint64_t tag;
    uint32_t size;
    std::memcpy(&tag, got.data(), sizeof tag);
    std::memcpy(&size, got.data() + sizeof tag, sizeof size);
    EXPECT_EQ(tag, 3u);
    EXPECT_EQ(size, copy_block_size);
    std::vector<unsigned char> bytes(got.begin() + sizeof tag + sizeof size, got.end());
    EXPECT_EQ(bytes, block);
    // The receiver overwrote its copy; ours is untouched.
    EXPECT_EQ(block[471], static_cast<unsigned char>(471 * 7 + 3));

    // An empty block arrives as such; a block cannot be posted.
    COPYDATASTRUCT empty{6, 0, nullptr};
    EXPECT_EQ(SendMessage(frame, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&empty)), 0x5A5A);
    SetLastError(0);
    EXPECT_FALSE(PostMessage(frame, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MESSAGE_SYNC_ONLY));
}

TEST_F(InterProcess, SentMessagesReturnTheReceiversResultAndPostedOnesArriveInOrder)
{
    start_receiver();
    HWND frame = FindWindow("IpcTestFrame", nullptr);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(SendMessage(frame, msg_add, 40, 2), 42);
    EXPECT_EQ(SendMessage(frame, msg_add, 0, -50), -50);
    DWORD_PTR result = 0;
    EXPECT_TRUE(SendMessageTimeout(frame, msg_add, 7, 8, SMTO_NORMAL, 2000, &result));
    EXPECT_EQ(result, 15u);

    for (uint64_t value : {11u, 22u, 33u})
        ASSERT_TRUE(PostMessage(frame, msg_note, value, 0));
    std::vector<unsigned char> got = read_report(3 * sizeof(uint64_t));
    ASSERT_EQ(got.size(), 3 * sizeof(uint64_t));
    uint64_t values[3];
    std::memcpy(values, got.data(), sizeof values);
    EXPECT_EQ(values[0], 11u);
    EXPECT_EQ(values[1], 22u);
    EXPECT_EQ(values[2], 33u);
}

TEST_F(InterProcess, SendMessageTimeoutGivesUpOnABusyReceiver)
{
    start_receiver();
    HWND frame = FindWindow("IpcTestFrame", nullptr);
    ASSERT_NE(frame, nullptr);
    DWORD_PTR result = 77;
    int64_t start = now_ms();
    SetLastError(0);
    EXPECT_EQ(SendMessageTimeout(frame, msg_stall, 700, 0, SMTO_NORMAL, 200, &result), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TIMEOUT));
    EXPECT_LT(now_ms() - start, 650);
    // Once the receiver is free again it answers.
    EXPECT_EQ(SendMessage(frame, msg_add, 1, 1), 2);
}

TEST_F(InterProcess, TwoProcessesSendingToEachOtherDoNotDeadlock)
{
    HWND asker = register_and_create("IpcTestAsker", "Asker", receiver_proc);
    ASSERT_NE(asker, nullptr);
    ASSERT_TRUE(plat_ipc_start());
    start_receiver();
    HWND frame = FindWindow("IpcTestFrame", nullptr);
    ASSERT_NE(frame, nullptr);
    // The receiver sends msg_add(5, 1) back to us while we wait for its answer.
    EXPECT_EQ(SendMessage(frame, msg_ask_back, 5, 0), 1006);
}

TEST_F(InterProcess, IconicStateAndRestoreReachTheOtherFrame)
{
    start_receiver(true);
    HWND frame = FindWindow("IpcTestFrame", nullptr);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(IsIconic(frame));
    EXPECT_TRUE(ShowWindow(frame, SW_RESTORE));  // it was visible
    EXPECT_FALSE(IsIconic(frame));
    EXPECT_TRUE(SetForegroundWindow(frame));
}

TEST_F(InterProcess, ChannelListsOnlyThisProcessesTopLevelWindowsAndClosesWithTheTest)
{
    HWND top = register_and_create("IpcTestAsker", "Asker\tone", receiver_proc);
    ASSERT_TRUE(plat_ipc_start());
    std::string listing = read_file(scratch / ("windows-" + std::to_string(getpid())));
    EXPECT_NE(listing.find("IpcTestAsker\tAsker one\n"), std::string::npos) << listing;
    EXPECT_EQ(listing.rfind("idle 0\n", 0), 0u) << listing;
    // A window of our own is found locally, never as a remote one.
    EXPECT_EQ(FindWindow("IpcTestAsker", nullptr), top);
    plat_ipc_stop();
    EXPECT_FALSE(path_exists(scratch / ("windows-" + std::to_string(getpid()))));
    EXPECT_FALSE(path_exists(scratch / ("ipc-" + std::to_string(getpid()) + ".sock")));
}

}  // namespace
