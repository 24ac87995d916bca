// ShellExecute and the Internet state. On the desktop a launch runs "xdg-open" detached from the
// program; headless it is only recorded, and the network is never touched.
#include "platform/shell.h"

#include "platform/internal/bridge.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "platform/testing_core.h"
#include "platform/testing_shell.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <set>
#include <spawn.h>
#include <string>
#include <strings.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

extern char** environ;

namespace {

struct shell_test_state {
    bool online = false;
    DWORD flags = INTERNET_CONNECTION_OFFLINE;
    std::set<std::string> reachable;
};

shell_test_state& test_state()
{
    static shell_test_state state;
    return state;
}

void reset_for_test(bool)
{
    test_state() = shell_test_state{};
}

const bool reset_registered = (plat_testing_on_reset(reset_for_test), true);

bool is_address(const char* target)
{
    return strncasecmp(target, "http://", 7) == 0 || strncasecmp(target, "https://", 8) == 0 ||
           strncasecmp(target, "file://", 7) == 0 || strncasecmp(target, "mailto:", 7) == 0;
}

// Starts the desktop's opener without waiting for it; its output is not ours.
bool spawn_opener(const std::string& target)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    char program[] = "xdg-open";
    std::string argument = target;
    char* argv[] = {program, argument.data(), nullptr};
    pid_t child = 0;
    int failed = posix_spawnp(&child, program, &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0;
}

// The default route of /proc/net/route (destination 00000000) means a way out.
bool has_default_route()
{
    FILE* routes = std::fopen("/proc/net/route", "r");
    if (!routes)
        return false;
    char line[512];
    bool found = false;
    while (!found && std::fgets(line, sizeof line, routes)) {
        char iface[64], destination[64];
        if (std::sscanf(line, "%63s %63s", iface, destination) == 2 && std::strcmp(destination, "00000000") == 0)
            found = true;
    }
    std::fclose(routes);
    return found;
}

// Host and port of "scheme://host[:port]/...".
bool split_address(const char* url, std::string& host, std::string& port)
{
    const char* rest = nullptr;
    if (strncasecmp(url, "http://", 7) == 0) {
        rest = url + 7;
        port = "80";
    } else if (strncasecmp(url, "https://", 8) == 0) {
        rest = url + 8;
        port = "443";
    } else {
        return false;
    }
    size_t end = std::strcspn(rest, "/?#");
    host.assign(rest, end);
    size_t colon = host.rfind(':');
    if (colon != std::string::npos && host.find(']') == std::string::npos) {
        port = host.substr(colon + 1);
        host.resize(colon);
    }
    return !host.empty();
}

bool connects_within(const std::string& host, const std::string& port, int milliseconds)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0)
        return false;
    bool connected = false;
    for (addrinfo* entry = found; entry && !connected; entry = entry->ai_next) {
        int sock = socket(entry->ai_family, entry->ai_socktype | SOCK_NONBLOCK, entry->ai_protocol);
        if (sock < 0)
            continue;
        if (connect(sock, entry->ai_addr, entry->ai_addrlen) == 0) {
            connected = true;
        } else {
            pollfd waiting{sock, POLLOUT, 0};
            int error = 0;
            socklen_t length = sizeof error;
            connected = poll(&waiting, 1, milliseconds) == 1 &&
                        getsockopt(sock, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        }
        close(sock);
    }
    freeaddrinfo(found);
    return connected;
}

} // namespace

HINSTANCE ShellExecuteA(HWND, LPCSTR verb, LPCSTR file, LPCSTR, LPCSTR, INT)
{
    if (!file || !*file)
        return (HINSTANCE)(intptr_t)SE_ERR_FNF;
    if (verb && strcasecmp(verb, "open") != 0)
        return (HINSTANCE)(intptr_t)SE_ERR_NOASSOC;
    std::string target = file;
    if (!is_address(file)) {
        target = plat_resolve_path(file);
        struct stat status {};
        if (target.empty() || stat(target.c_str(), &status) != 0)
            return (HINSTANCE)(intptr_t)SE_ERR_FNF;
    }
    if (plat_testing_active()) {
        plat_log_event("launch", ("open " + target).c_str());
        return (HINSTANCE)(intptr_t)42;
    }
    return (HINSTANCE)(intptr_t)(spawn_opener(target) ? 42 : SE_ERR_NOASSOC);
}

BOOL InternetGetConnectedState(LPDWORD flags, DWORD)
{
    bool online = false;
    DWORD state = 0;
    if (plat_testing_active()) {
        online = test_state().online;
        state = test_state().flags;
    } else {
        online = has_default_route();
        state = online ? INTERNET_CONNECTION_LAN : INTERNET_CONNECTION_OFFLINE;
    }
    if (flags)
        *flags = state;
    return online ? TRUE : FALSE;
}

BOOL InternetCheckConnectionA(LPCSTR url, DWORD, DWORD)
{
    if (!url)
        return FALSE;
    if (plat_testing_active()) {
        plat_log_event("internet-check", url);
        return test_state().reachable.count(url) ? TRUE : FALSE;
    }
    std::string host, port;
    return split_address(url, host, port) && connects_within(host, port, 3000) ? TRUE : FALSE;
}

void plat_set_internet_state(bool online, DWORD flags)
{
    test_state().online = online;
    test_state().flags = flags;
}

void plat_set_address_reachable(const char* url, bool reachable)
{
    if (!url)
        return;
    if (reachable)
        test_state().reachable.insert(url);
    else
        test_state().reachable.erase(url);
}
