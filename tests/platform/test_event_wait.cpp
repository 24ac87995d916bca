// Watched descriptors: the idle loop runs their callbacks, timers still fire while they are
// quiet, and a callback may unwatch itself.
#include "platform/event_wait.h"
#include "platform/testing.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <string>

namespace {

struct pipe_pair {
    int read_end = -1;
    int write_end = -1;
    pipe_pair() { EXPECT_EQ(pipe(&read_end), 0); }
    ~pipe_pair()
    {
        plat_unwatch_fd(read_end);
        close(read_end);
        close(write_end);
    }
};

struct reader {
    explicit reader(int from) : fd(from) {}
    int fd;
    std::string got;
    bool unwatch_on_read = false;
    bool quit_on_read = false;
};

void read_some(void* context)
{
    auto* r = static_cast<reader*>(context);
    char buffer[64];
    ssize_t n = read(r->fd, buffer, sizeof buffer);
    if (n > 0)
        r->got.append(buffer, static_cast<size_t>(n));
    if (r->unwatch_on_read)
        plat_unwatch_fd(r->fd);
    if (r->quit_on_read)
        PostQuitMessage(7);
}

TEST(EventWait, RejectsBadArgumentsAndUnknownDescriptors)
{
    EXPECT_FALSE(plat_watch_fd(-1, read_some, nullptr));
    EXPECT_FALSE(plat_watch_fd(0, nullptr, nullptr));
    EXPECT_FALSE(plat_unwatch_fd(12345));
}

TEST(EventWait, RunsTheCallbackOfAReadyDescriptorOnlyAndAllowsUnwatchingInside)
{
    pipe_pair ready, quiet;
    reader r(ready.read_end), q(quiet.read_end);
    r.unwatch_on_read = true;
    ASSERT_TRUE(plat_watch_fd(ready.read_end, read_some, &r));
    ASSERT_TRUE(plat_watch_fd(quiet.read_end, read_some, &q));
    EXPECT_EQ(plat_wait_events(0), 0);
    ASSERT_EQ(write(ready.write_end, "abc", 3), 3);
    EXPECT_EQ(plat_wait_events(1000), 1);
    EXPECT_EQ(r.got, "abc");
    EXPECT_EQ(q.got, "");
    EXPECT_FALSE(plat_unwatch_fd(ready.read_end));  // gone from inside its callback
    EXPECT_TRUE(plat_unwatch_fd(quiet.read_end));
}

// A library that read ahead (as Xlib does while it waits to write) holds data the descriptor
// will not announce again: its callback runs before any wait, at once.
TEST(EventWait, DataALibraryAlreadyReadIsServedWithoutWaiting)
{
    struct library {
        int fd;
        std::string buffer, got;
    };
    pipe_pair p;
    library lib{p.read_end, "", ""};
    ASSERT_EQ(write(p.write_end, "xyz", 3), 3);
    char ahead[8];
    ASSERT_EQ(read(p.read_end, ahead, 3), 3);  // the library took it; the pipe is empty now
    lib.buffer.assign(ahead, 3);
    auto ready = [](void* c) {
        auto* l = static_cast<library*>(c);
        l->got += l->buffer;
        l->buffer.clear();
    };
    auto buffered = [](void* c) { return !static_cast<library*>(c)->buffer.empty(); };
    ASSERT_TRUE(plat_watch_buffered_fd(p.read_end, ready, buffered, &lib));
    EXPECT_EQ(plat_wait_events(5000), 1);
    EXPECT_EQ(lib.got, "xyz");
    EXPECT_EQ(plat_wait_events(0), 0);  // nothing left, nothing ready
}

TEST(EventWait, WaitsNoLongerThanTheTimeout)
{
    pipe_pair quiet;
    reader q(quiet.read_end);
    ASSERT_TRUE(plat_watch_fd(quiet.read_end, read_some, &q));
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(plat_wait_events(30), 0);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(ms, 25);
    EXPECT_LT(ms, 900);
}

TEST(EventWait, TheMessageLoopServesWatchedDescriptorsInTestMode)
{
    plat_testing_begin();
    pipe_pair p;
    reader r(p.read_end);
    r.quit_on_read = true;
    ASSERT_TRUE(plat_watch_fd(p.read_end, read_some, &r));
    ASSERT_EQ(write(p.write_end, "x", 1), 1);
    MSG msg{};
    while (GetMessage(&msg, nullptr, 0, 0) > 0)
        DispatchMessage(&msg);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_EQ(r.got, "x");
    plat_testing_end();
}

}  // namespace
