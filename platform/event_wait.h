// Waiting for work outside the message queue: file descriptors (sockets, pipes, the display
// connection) watched together with the timers, so that an idle message loop sleeps in one
// poll() and uses no CPU.
#pragma once

// Calls ready(context) from the message loop whenever fd can be read (or has hung up or been
// closed: the callback then unwatches it, or it is called again at once). Watching
// the same descriptor again replaces its callback. The first watch installs the poll-based
// waiter into the message loop (plat_set_event_waiter). False for a negative descriptor or a
// null callback.
bool plat_watch_fd(int fd, void (*ready)(void* context), void* context);
// The same for a descriptor whose library reads ahead into a buffer of its own (an X
// connection): before each wait, `buffered(context)` tells whether data already read waits
// there, and `ready` then runs without waiting, since the descriptor will not announce it again.
bool plat_watch_buffered_fd(int fd, void (*ready)(void* context), bool (*buffered)(void* context), void* context);
// Stops watching fd; false when it was not watched. Safe from inside a ready callback.
bool plat_unwatch_fd(int fd);

// One wait: polls the watched descriptors for up to timeout_ms (< 0: until one is ready, 0:
// only a look) and runs the callbacks of those that are ready. Returns how many ran. The
// message loop calls this when idle; a test that runs no loop may call it directly.
int plat_wait_events(int timeout_ms);

// A check run before each wait: it returns true when work is already waiting that no
// descriptor will announce (events a library has already read into its own buffer), and the
// wait then only looks. One check at a time; null removes it.
void plat_set_wait_check(bool (*pending)());
