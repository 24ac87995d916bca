// Real playback: a player process reads the WAV from a pipe that a detached thread fills, so an
// asynchronous sound costs the caller nothing and a full pipe never blocks its message loop.
#include "platform/sound_output.h"

#include "platform/internal/window_internal.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

bool on_path(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        std::string folder = folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!folder.empty() && access((folder + "/" + name).c_str(), X_OK) == 0)
            return true;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}

bool exists(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0;
}

// The player to use, or empty: paplay where a sound server answers, aplay where a device exists.
std::string player()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    bool server = std::getenv("PULSE_SERVER") || (runtime && exists(std::string(runtime) + "/pulse/native"));
    if (server && on_path("paplay"))
        return "paplay";
    if (exists("/dev/snd") && on_path("aplay"))
        return "aplay";
    return "";
}

void feed_and_reap(int fd, std::vector<char> data, pid_t pid)
{
    const char* bytes = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = write(fd, bytes, left);
        if (n <= 0)
            break;
        bytes += n;
        left -= static_cast<size_t>(n);
    }
    close(fd);
    waitpid(pid, nullptr, 0);
}

}  // namespace

bool plat_play_wav(const void* data, size_t size, bool asynchronous)
{
    std::string program = plat_test_mode() ? std::string() : player();
    int pipe_fds[2];
    if (program.empty() || !data || size == 0 || pipe2(pipe_fds, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string quiet = "-q";
    std::vector<char*> argv{program.data()};
    if (program == "aplay")
        argv.push_back(quiet.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_fds[0]);
    if (error != 0) {
        close(pipe_fds[1]);
        return false;
    }
    std::signal(SIGPIPE, SIG_IGN);  // a player that quits early must not end the program
    std::vector<char> copy(static_cast<const char*>(data), static_cast<const char*>(data) + size);
    if (asynchronous)
        std::thread(feed_and_reap, pipe_fds[1], std::move(copy), pid).detach();
    else
        feed_and_reap(pipe_fds[1], std::move(copy), pid);
    return true;
}

bool plat_play_wav_file(const char* path, bool asynchronous)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<char> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return !data.empty() && plat_play_wav(data.data(), data.size(), asynchronous);
}
