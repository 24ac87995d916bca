// The poll-based waiter behind the message loop.
#include "platform/event_wait.h"
#include "platform/internal/window_internal.h"

#include <poll.h>

#include <cerrno>
#include <vector>

namespace {

struct watch {
    int fd;
    void (*ready)(void*);
    void* context;
    bool (*buffered)(void*);
};

std::vector<watch> watches;
bool (*wait_check)() = nullptr;
bool installed = false;

void waiter(int timeout_ms)
{
    plat_wait_events(timeout_ms);
}

void install()
{
    if (installed)
        return;
    plat_set_event_waiter(waiter);
    installed = true;
}

// A loop that waits with nothing watched would sleep forever; a second at a time keeps
// SendMessage from another part of the program (posted work) from being missed for long.
int bounded(int timeout_ms)
{
    constexpr int longest_wait_ms = 1000;
    return timeout_ms < 0 || timeout_ms > longest_wait_ms ? longest_wait_ms : timeout_ms;
}

}  // namespace

bool plat_watch_buffered_fd(int fd, void (*ready)(void* context), bool (*buffered)(void* context), void* context)
{
    if (fd < 0 || !ready)
        return false;
    install();
    for (auto& w : watches)
        if (w.fd == fd) {
            w = {fd, ready, context, buffered};
            return true;
        }
    watches.push_back({fd, ready, context, buffered});
    return true;
}

bool plat_watch_fd(int fd, void (*ready)(void* context), void* context)
{
    return plat_watch_buffered_fd(fd, ready, nullptr, context);
}

bool plat_unwatch_fd(int fd)
{
    for (auto it = watches.begin(); it != watches.end(); ++it)
        if (it->fd == fd) {
            watches.erase(it);
            return true;
        }
    return false;
}

void plat_set_wait_check(bool (*pending)())
{
    wait_check = pending;
    if (pending)
        install();
}

namespace {

// Runs the callbacks of descriptors whose data already sits in their library's buffer.
int run_buffered()
{
    int ran = 0;
    for (size_t i = 0; i < watches.size(); ++i) {
        watch w = watches[i];  // the callback may change the list
        if (w.buffered && w.buffered(w.context)) {
            w.ready(w.context);
            ++ran;
        }
    }
    return ran;
}

}  // namespace

int plat_wait_events(int timeout_ms)
{
    if (int ran = run_buffered())
        return ran;
    if (wait_check && wait_check())
        timeout_ms = 0;
    if (timeout_ms == 0 && watches.empty())
        return 0;
    std::vector<pollfd> fds;
    fds.reserve(watches.size());
    for (const auto& w : watches)
        fds.push_back({w.fd, POLLIN, 0});
    int n = poll(fds.data(), fds.size(), bounded(timeout_ms));
    if (n <= 0)
        return 0;
    // Callbacks may watch or unwatch; each ready descriptor is looked up again before its call.
    int ran = 0;
    for (const auto& p : fds) {
        if (!(p.revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)))
            continue;
        for (const auto& w : watches)
            if (w.fd == p.fd) {
                watch call = w;
                call.ready(call.context);
                ++ran;
                break;
            }
    }
    return ran;
}
