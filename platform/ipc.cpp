// The channel between the program's processes: per process a listening socket "ipc-<pid>.sock"
// and a directory file "windows-<pid>" in the user's runtime folder. Every request is one short
// connection: the sender connects, writes a fixed header and the data block, and for a sent
// message reads the result back; the receiver serves connections when its loop looks.
#include "platform/ipc.h"

#include "platform/event_wait.h"
#include "platform/internal/bridge.h"
#include "platform/internal/files_internal.h"
#include "platform/internal/window_internal.h"
#include "platform/system.h"
#include "platform/testing_core.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <strings.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr uint32_t wire_magic = 0x43504947;  // "GIPC"
// Local window handles are even; remote ones are odd and start far above them.
constexpr uintptr_t remote_first = 0x40000001;
constexpr UINT send_timeout_ms = 20000;
constexpr int request_read_ms = 2000;
constexpr uint32_t largest_block = 64u << 20;
constexpr int serve_depth_limit = 32;

enum request_kind : uint32_t { kind_send = 1, kind_post = 2, kind_show = 3, kind_foreground = 4 };

struct wire_request {
    uint32_t magic;
    uint32_t kind;
    uint32_t sender_pid;
    uint32_t message;
    uint64_t target;
    uint64_t wparam;
    int64_t lparam;
    uint64_t data_tag;  // COPYDATASTRUCT::dwData
    uint32_t data_size;
    uint32_t reserved;
};

struct wire_reply {
    uint32_t magic;
    uint32_t delivered;
    int64_t result;
};

struct channel_state {
    pid_t owner = 0;
    int listen_fd = -1;
    std::string socket_path;
    std::string directory_path;
    std::string listed;  // the directory text last written
    bool idle = false;
    bool start_failed = false;  // a program whose channel cannot open does not retry each look
    int serve_depth = 0;
};

struct remote_window {
    int pid;
    uint64_t handle;
};

struct remote_table {
    std::map<uintptr_t, remote_window> by_value;
    std::map<std::pair<int, uint64_t>, uintptr_t> by_window;
    uintptr_t next = remote_first;
};

struct listed_window {
    uint64_t handle = 0;
    bool iconic = false;
    std::string class_name;
    std::string title;
};

struct directory {
    bool idle = false;
    std::vector<listed_window> windows;
};

enum class outcome { done, gone, timed_out };

channel_state& raw_channel()
{
    static channel_state state;
    return state;
}

// The channel of this process. A forked child inherits its parent's descriptor and paths, which
// are not its own: it lets go of them without touching the parent's files.
channel_state& channel()
{
    channel_state& state = raw_channel();
    if (state.owner != 0 && state.owner != getpid()) {
        if (state.listen_fd >= 0) {
            plat_unwatch_fd(state.listen_fd);
            close(state.listen_fd);
        }
        state = channel_state{};
    }
    return state;
}

remote_table& remotes()
{
    static remote_table table;
    return table;
}

int64_t now_ms()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

int remaining(int64_t deadline)
{
    int64_t left = deadline - now_ms();
    return left < 0 ? 0 : static_cast<int>(std::min<int64_t>(left, 1 << 30));
}

// ---------------------------------------------------------------------------------------------
// Names in the runtime folder.

std::string socket_path_of(const std::string& folder, int pid)
{
    return folder + "/ipc-" + std::to_string(pid) + ".sock";
}

std::string directory_path_of(const std::string& folder, int pid)
{
    return folder + "/windows-" + std::to_string(pid);
}

// The pid in "windows-<pid>", or 0 for any other name. *temporary tells a half-written
// "windows-<pid>.XXXXXX" apart, which a process killed while writing leaves behind.
int pid_of_directory_name(const char* name, bool* temporary)
{
    const char prefix[] = "windows-";
    *temporary = false;
    if (std::strncmp(name, prefix, sizeof prefix - 1) != 0)
        return 0;
    const char* digits = name + sizeof prefix - 1;
    const char* c = digits;
    while (*c >= '0' && *c <= '9')
        ++c;
    if (c == digits || (*c && *c != '.'))
        return 0;
    *temporary = *c == '.';
    return std::atoi(digits);
}

// Alive and not a zombie: an ended child its parent has not yet waited for has closed its socket.
bool process_alive(int pid)
{
    if (pid <= 0 || (kill(pid, 0) != 0 && errno != EPERM))
        return false;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return true;
    size_t close_paren = line.rfind(')');
    return close_paren == std::string::npos || close_paren + 2 >= line.size() || line[close_paren + 2] != 'Z';
}

// ---------------------------------------------------------------------------------------------
// Directory files: "idle 0|1", then per top-level window "<handle hex> <iconic 0|1> <class>\t<title>".

std::string one_line(const std::string& text)
{
    std::string out = text;
    for (char& c : out)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return out;
}

std::string directory_text(bool idle)
{
    std::string text = idle ? "idle 1\n" : "idle 0\n";
    for (plat_window* w : plat_desktop()->children) {
        if (w->destroying)
            continue;
        char head[64];
        std::snprintf(head, sizeof head, "%llx %d ", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(w->handle)),
                      (w->style & WS_MINIMIZE) ? 1 : 0);
        text += head + one_line(w->window_class ? w->window_class->name : "") + "\t" + one_line(w->text) + "\n";
    }
    return text;
}

bool parse_window_line(const std::string& line, listed_window* out)
{
    size_t tab = line.find('\t');
    std::istringstream head(line.substr(0, tab));
    std::string handle_text;
    int iconic = 0;
    if (tab == std::string::npos || !(head >> handle_text >> iconic))
        return false;
    out->handle = std::strtoull(handle_text.c_str(), nullptr, 16);
    out->iconic = iconic != 0;
    size_t class_start = line.find(' ', line.find(' ') + 1) + 1;
    out->class_name = line.substr(class_start, tab - class_start);
    out->title = line.substr(tab + 1);
    return out->handle != 0;
}

bool read_directory(const std::string& folder, int pid, directory* out)
{
    std::ifstream file(directory_path_of(folder, pid));
    std::string line;
    if (!std::getline(file, line) || line.rfind("idle ", 0) != 0)
        return false;
    out->idle = line == "idle 1";
    while (std::getline(file, line)) {
        listed_window w;
        if (parse_window_line(line, &w))
            out->windows.push_back(w);
    }
    return true;
}

void remove_files_of(const std::string& folder, int pid)
{
    unlink(socket_path_of(folder, pid).c_str());
    unlink(directory_path_of(folder, pid).c_str());
}

// The live processes that list windows, other than this one. Files left by ended processes go.
std::vector<int> other_processes(const std::string& folder)
{
    std::vector<int> pids;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return pids;
    while (dirent* entry = readdir(dir)) {
        bool temporary = false;
        int pid = pid_of_directory_name(entry->d_name, &temporary);
        if (pid <= 0 || pid == getpid())
            continue;
        if (process_alive(pid)) {
            if (!temporary)
                pids.push_back(pid);
        } else if (temporary) {
            unlink((folder + "/" + entry->d_name).c_str());
        } else {
            remove_files_of(folder, pid);
        }
    }
    closedir(dir);
    std::sort(pids.begin(), pids.end());
    return pids;
}

void refresh_directory()
{
    channel_state& state = channel();
    if (state.listen_fd < 0)
        return;
    std::string text = directory_text(state.idle);
    if (text == state.listed)
        return;
    if (plat_write_file_atomically(state.directory_path, text))
        state.listed = text;
}

// ---------------------------------------------------------------------------------------------
// Remote handles.

HWND remote_handle_for(int pid, uint64_t handle)
{
    remote_table& table = remotes();
    auto key = std::make_pair(pid, handle);
    auto found = table.by_window.find(key);
    if (found != table.by_window.end())
        return reinterpret_cast<HWND>(found->second);
    uintptr_t value = table.next;
    table.next += 2;
    table.by_window[key] = value;
    table.by_value[value] = remote_window{pid, handle};
    return reinterpret_cast<HWND>(value);
}

const remote_window* remote_of(HWND window)
{
    auto found = remotes().by_value.find(reinterpret_cast<uintptr_t>(window));
    return found == remotes().by_value.end() ? nullptr : &found->second;
}

// The listing of a remote window while its process lives and still lists it.
bool live_listing(HWND window, remote_window* remote, listed_window* listing)
{
    const remote_window* r = remote_of(window);
    std::string folder = plat_runtime_folder();
    directory listed;
    if (!r || folder.empty() || !process_alive(r->pid) || !read_directory(folder, r->pid, &listed))
        return false;
    for (const listed_window& w : listed.windows)
        if (w.handle == r->handle) {
            if (remote)
                *remote = *r;
            if (listing)
                *listing = w;
            return true;
        }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Moving bytes. While a sender waits, its own channel is served so that a process sending to it
// meanwhile is answered (two processes sending to each other cannot deadlock).

void serve_incoming();

bool wait_for(int fd, short events, int64_t deadline, bool serve_own)
{
    for (;;) {
        int own = serve_own ? channel().listen_fd : -1;
        pollfd fds[2] = {{fd, events, 0}, {own, POLLIN, 0}};
        int n = poll(fds, own >= 0 ? 2 : 1, remaining(deadline));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        if (fds[0].revents)
            return true;
        if (own >= 0 && (fds[1].revents & POLLIN))
            serve_incoming();
    }
}

bool send_all(int fd, const void* data, size_t size, int64_t deadline, bool serve_own)
{
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = send(fd, bytes, size, MSG_NOSIGNAL);
        if (n > 0) {
            bytes += n;
            size -= static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            if (!wait_for(fd, POLLOUT, deadline, serve_own))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

// False on end of stream, error or time-out; *timed_out tells the last apart.
bool receive_all(int fd, void* data, size_t size, int64_t deadline, bool serve_own, bool* timed_out = nullptr)
{
    char* bytes = static_cast<char*>(data);
    while (size > 0) {
        ssize_t n = recv(fd, bytes, size, 0);
        if (n > 0) {
            bytes += n;
            size -= static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            if (!wait_for(fd, POLLIN, deadline, serve_own)) {
                if (timed_out)
                    *timed_out = now_ms() >= deadline;
                return false;
            }
        } else {
            return false;
        }
    }
    return true;
}

int connect_to(int pid)
{
    std::string folder = plat_runtime_folder();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string path = socket_path_of(folder, pid);
    if (folder.empty() || path.size() >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// One request to the process behind a remote window; the reply is read when `reply` is given.
outcome transact(HWND window, wire_request request, const void* data, UINT timeout_ms, wire_reply* reply)
{
    remote_window remote{};
    if (!live_listing(window, &remote, nullptr))
        return outcome::gone;
    int fd = connect_to(remote.pid);
    if (fd < 0)
        return outcome::gone;
    request.magic = wire_magic;
    request.sender_pid = static_cast<uint32_t>(getpid());
    request.target = remote.handle;
    int64_t deadline = now_ms() + timeout_ms;
    bool timed_out = false;
    bool ok = send_all(fd, &request, sizeof request, deadline, true) &&
              (request.data_size == 0 || send_all(fd, data, request.data_size, deadline, true));
    if (ok && reply) {
        ok = receive_all(fd, reply, sizeof *reply, deadline, true, &timed_out) && reply->magic == wire_magic;
        ok = ok && reply->delivered;
    }
    if (!ok && !timed_out)
        timed_out = now_ms() >= deadline;
    close(fd);
    if (ok)
        return outcome::done;
    return timed_out ? outcome::timed_out : outcome::gone;
}

// ---------------------------------------------------------------------------------------------
// Serving.

// A sent message runs the window procedure here; a WM_COPYDATA block lives in this frame until
// the procedure returns.
LRESULT deliver_sent(const wire_request& request, std::vector<char>& data)
{
    HWND target = reinterpret_cast<HWND>(static_cast<uintptr_t>(request.target));
    if (request.message != WM_COPYDATA)
        return SendMessage(target, request.message, static_cast<WPARAM>(request.wparam),
                           static_cast<LPARAM>(request.lparam));
    COPYDATASTRUCT block{static_cast<ULONG_PTR>(request.data_tag), request.data_size,
                         data.empty() ? nullptr : data.data()};
    HWND sender = request.wparam ? remote_handle_for(static_cast<int>(request.sender_pid), request.wparam) : nullptr;
    return SendMessage(target, WM_COPYDATA, reinterpret_cast<WPARAM>(sender), reinterpret_cast<LPARAM>(&block));
}

bool run_request(const wire_request& request, std::vector<char>& data, LRESULT* result)
{
    HWND target = reinterpret_cast<HWND>(static_cast<uintptr_t>(request.target));
    if (!plat_window_of(target))
        return false;
    switch (request.kind) {
    case kind_send:
        *result = deliver_sent(request, data);
        return true;
    case kind_post:
        return PostMessage(target, request.message, static_cast<WPARAM>(request.wparam),
                           static_cast<LPARAM>(request.lparam));
    case kind_show:
        *result = ShowWindow(target, static_cast<int>(request.wparam));
        return true;
    case kind_foreground:
        *result = SetForegroundWindow(target);
        return true;
    default:
        return false;
    }
}

void serve_connection(int fd)
{
    int64_t deadline = now_ms() + request_read_ms;
    wire_request request{};
    if (!receive_all(fd, &request, sizeof request, deadline, false) || request.magic != wire_magic ||
        request.data_size > largest_block)
        return;
    std::vector<char> data(request.data_size);
    if (request.data_size && !receive_all(fd, data.data(), data.size(), deadline, false))
        return;
    LRESULT result = 0;
    bool delivered = run_request(request, data, &result);
    if (request.kind == kind_post)
        return;
    refresh_directory();  // the sender may look at the window's new state as soon as it is told
    wire_reply reply{wire_magic, delivered ? 1u : 0u, static_cast<int64_t>(result)};
    send_all(fd, &reply, sizeof reply, now_ms() + request_read_ms, false);
}

void serve_incoming()
{
    channel_state& state = channel();
    if (state.listen_fd < 0 || state.serve_depth >= serve_depth_limit)
        return;
    ++state.serve_depth;
    for (;;) {
        int fd = accept4(raw_channel().listen_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        serve_connection(fd);
        close(fd);
        if (raw_channel().listen_fd < 0)  // a procedure closed the channel
            break;
    }
    --raw_channel().serve_depth;
}

void channel_ready(void*)
{
    plat_ipc_poll();
}

void remove_own_files()
{
    channel_state& state = raw_channel();
    if (state.owner != getpid() || state.listen_fd < 0)
        return;
    unlink(state.socket_path.c_str());
    unlink(state.directory_path.c_str());
}

void stop_at_test_boundary(bool)
{
    plat_ipc_stop();
}

const bool reset_registered = (plat_testing_on_reset(stop_at_test_boundary), true);

int listening_socket(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    unlink(path.c_str());  // left by an ended process that had our pid
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 128) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

outcome request_of_kind(HWND window, request_kind kind, UINT message, WPARAM wparam, LPARAM lparam,
                        LRESULT* result, UINT timeout_ms = send_timeout_ms)
{
    wire_request request{};
    request.kind = kind;
    request.message = message;
    request.wparam = wparam;
    request.lparam = lparam;
    wire_reply reply{};
    outcome done = transact(window, request, nullptr, timeout_ms, kind == kind_post ? nullptr : &reply);
    if (result)
        *result = done == outcome::done ? static_cast<LRESULT>(reply.result) : 0;
    return done;
}

// A sent message, WM_COPYDATA with its block.
outcome send_remote(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT timeout_ms, LRESULT* result)
{
    wire_request request{};
    request.kind = kind_send;
    request.message = message;
    request.wparam = wparam;
    request.lparam = lparam;
    const void* data = nullptr;
    if (message == WM_COPYDATA) {
        const COPYDATASTRUCT* block = reinterpret_cast<const COPYDATASTRUCT*>(lparam);
        if (!block || (block->cbData && !block->lpData) || block->cbData > largest_block) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return outcome::gone;
        }
        request.lparam = 0;
        request.data_tag = block->dwData;
        request.data_size = block->cbData;
        data = block->lpData;
    }
    wire_reply reply{};
    outcome done = transact(window, request, data, timeout_ms, &reply);
    *result = done == outcome::done ? static_cast<LRESULT>(reply.result) : 0;
    if (done == outcome::gone)
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    else if (done == outcome::timed_out)
        SetLastError(ERROR_TIMEOUT);
    return done;
}

bool class_matches(LPCSTR wanted, const std::string& name)
{
    if (!wanted)
        return true;
    return !IS_INTRESOURCE(wanted) && strcasecmp(wanted, name.c_str()) == 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The channel.

bool plat_ipc_start()
{
    channel_state& state = channel();
    if (state.listen_fd >= 0)
        return true;
    std::string folder = plat_runtime_folder();
    if (folder.empty())
        return false;
    int pid = getpid();
    int fd = listening_socket(socket_path_of(folder, pid));
    if (fd < 0)
        return false;
    state.owner = pid;
    state.listen_fd = fd;
    state.socket_path = socket_path_of(folder, pid);
    state.directory_path = directory_path_of(folder, pid);
    state.listed.clear();
    state.idle = false;
    static bool exit_hook = (std::atexit(remove_own_files), true);
    (void)exit_hook;
    plat_watch_fd(fd, channel_ready, nullptr);
    refresh_directory();
    return true;
}

void plat_ipc_stop()
{
    channel_state& state = channel();
    if (state.listen_fd < 0)
        return;
    remove_own_files();
    plat_unwatch_fd(state.listen_fd);
    close(state.listen_fd);
    state = channel_state{};
}

bool plat_ipc_running()
{
    return channel().listen_fd >= 0;
}

void plat_ipc_poll()
{
    channel_state& state = channel();
    if (state.listen_fd < 0) {
        if (plat_test_mode() || state.start_failed)
            return;
        if (!plat_ipc_start()) {
            raw_channel().start_failed = true;
            return;
        }
    }
    serve_incoming();
    refresh_directory();
}

void plat_ipc_waiting()
{
    plat_ipc_poll();
    channel_state& state = channel();
    if (state.listen_fd < 0 || state.idle)
        return;
    state.idle = true;
    refresh_directory();
}

bool plat_ipc_process_idle(int pid)
{
    std::string folder = plat_runtime_folder();
    directory listed;
    return !folder.empty() && read_directory(folder, pid, &listed) && listed.idle;
}

// ---------------------------------------------------------------------------------------------
// Remote windows.

bool plat_is_remote_window(HWND window)
{
    uintptr_t value = reinterpret_cast<uintptr_t>(window);
    return value >= remote_first && (value & 1) && value < remotes().next;
}

HWND plat_remote_find_window(LPCSTR class_name, LPCSTR title)
{
    std::string folder = plat_runtime_folder();
    if (folder.empty())
        return nullptr;
    for (int pid : other_processes(folder)) {
        directory listed;
        if (!read_directory(folder, pid, &listed))
            continue;
        for (const listed_window& w : listed.windows)
            if (class_matches(class_name, w.class_name) && (!title || strcasecmp(title, w.title.c_str()) == 0))
                return remote_handle_for(pid, w.handle);
    }
    return nullptr;
}

BOOL plat_remote_is_window(HWND window)
{
    return live_listing(window, nullptr, nullptr);
}

BOOL plat_remote_is_iconic(HWND window)
{
    listed_window listing;
    return live_listing(window, nullptr, &listing) && listing.iconic;
}

LRESULT plat_remote_send(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    LRESULT result = 0;
    send_remote(window, message, wparam, lparam, send_timeout_ms, &result);
    return result;
}

BOOL plat_remote_post(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_COPYDATA) {
        SetLastError(ERROR_MESSAGE_SYNC_ONLY);
        return FALSE;
    }
    if (request_of_kind(window, kind_post, message, wparam, lparam, nullptr) != outcome::done) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return TRUE;
}

BOOL plat_remote_show_window(HWND window, int command)
{
    LRESULT was_visible = 0;
    if (request_of_kind(window, kind_show, 0, static_cast<WPARAM>(command), 0, &was_visible) != outcome::done) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return was_visible != 0;
}

BOOL plat_remote_set_foreground(HWND window)
{
    LRESULT done = 0;
    if (request_of_kind(window, kind_foreground, 0, 0, 0, &done) != outcome::done) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return done != 0;
}

LRESULT SendMessageTimeoutA(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT, UINT timeout_ms,
                            DWORD_PTR* result)
{
    LRESULT value = 0;
    if (plat_is_remote_window(window)) {
        if (send_remote(window, message, wparam, lparam, timeout_ms, &value) != outcome::done)
            return 0;
    } else {
        if (window != HWND_BROADCAST && !plat_checked_window(window))
            return 0;
        value = SendMessage(window, message, wparam, lparam);
    }
    if (result)
        *result = static_cast<DWORD_PTR>(value);
    return TRUE;
}
