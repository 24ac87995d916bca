// Child processes: started with posix_spawn, reaped on the first look after they end, and kept
// as one object behind both the process and the thread handle.
#include "platform/process.h"

#include "platform/internal/handle_internal.h"
#include "platform/ipc.h"
#include "platform/paths.h"
#include "platform/system.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr long poll_step_ns = 2 * 1000 * 1000;

struct process_object : kernel_object {
    pid_t pid = 0;
    bool ended = false;
    DWORD exit_code = STILL_ACTIVE;
    bool terminated = false;  // TerminateProcess chose the exit code
    DWORD terminate_code = 0;

    // Reaps the child when it has ended; true once it has.
    bool check_ended()
    {
        if (ended)
            return true;
        int status = 0;
        pid_t got = waitpid(pid, &status, WNOHANG);
        if (got == 0)
            return false;
        ended = true;
        if (got < 0)
            exit_code = terminated ? terminate_code : 1;  // reaped elsewhere: the code is lost
        else if (terminated)
            exit_code = terminate_code;
        else if (WIFEXITED(status))
            exit_code = static_cast<DWORD>(WEXITSTATUS(status));
        else
            exit_code = 128 + static_cast<DWORD>(WTERMSIG(status));
        return true;
    }

    DWORD wait(DWORD milliseconds) override;
    ~process_object() override { check_ended(); }  // one that ended is reaped; a running one goes on
};

// A thread handle stands for the process's one thread: waiting on it waits for the process.
struct thread_object : kernel_object {
    std::shared_ptr<process_object> process;
    DWORD wait(DWORD milliseconds) override { return process->wait(milliseconds); }
};

int64_t now_ms()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

void short_sleep()
{
    timespec step{0, poll_step_ns};
    nanosleep(&step, nullptr);
}

// Polls until `done` or the time runs out; true when done.
template <class Check>
bool wait_until(Check done, DWORD milliseconds)
{
    int64_t deadline = now_ms() + milliseconds;
    for (;;) {
        if (done())
            return true;
        if (milliseconds != INFINITE && now_ms() >= deadline)
            return false;
        short_sleep();
    }
}

DWORD process_object::wait(DWORD milliseconds)
{
    return wait_until([this] { return check_ended(); }, milliseconds) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

process_object* process_of(HANDLE handle)
{
    std::shared_ptr<kernel_object> object = plat_handle_object(handle);
    if (auto* process = dynamic_cast<process_object*>(object.get()))
        return process;
    if (auto* thread = dynamic_cast<thread_object*>(object.get()))
        return thread->process.get();
    if (object)
        SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
}

// The command line split as the C runtime does: blanks separate, quotes group, 2n backslashes
// before a quote are n backslashes, 2n+1 are n and a literal quote.
std::vector<std::string> split_command_line(const char* line)
{
    std::vector<std::string> words;
    const char* p = line;
    for (;;) {
        while (*p == ' ' || *p == '\t')
            ++p;
        if (!*p)
            return words;
        std::string word;
        bool quoted = false;
        for (; *p && (quoted || (*p != ' ' && *p != '\t')); ++p) {
            size_t backslashes = 0;
            while (*p == '\\') {
                ++backslashes;
                ++p;
            }
            if (*p == '"') {
                word.append(backslashes / 2, '\\');
                if (backslashes % 2)
                    word += '"';
                else
                    quoted = !quoted;
            } else {
                word.append(backslashes, '\\');
                if (!*p)
                    break;
                word += *p;
            }
        }
        words.push_back(word);
    }
}

bool has_separator(const std::string& name)
{
    return name.find('/') != std::string::npos || name.find('\\') != std::string::npos;
}

DWORD spawn_error(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
    case ENOEXEC:
        return ERROR_ACCESS_DENIED;
    default:
        return ERROR_GEN_FAILURE;
    }
}

// 0 when `path` is a file we may run, else the platform's error for it.
DWORD runnable(const std::string& path)
{
    struct stat status;
    if (stat(path.c_str(), &status) != 0)
        return ERROR_FILE_NOT_FOUND;
    return S_ISREG(status.st_mode) && access(path.c_str(), X_OK) == 0 ? 0 : ERROR_ACCESS_DENIED;
}

// The file a bare name runs: the first runnable one of that name on PATH; empty when none.
std::string search_path_for(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    for (size_t start = 0; start <= folders.size();) {
        size_t end = folders.find(':', start);
        std::string folder = folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        if (runnable(candidate) == 0)
            return candidate;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return "";
}

// The program to run with the error found on the way: checked here rather than left to the
// spawn, which cannot always tell that the program did not start.
std::string program_to_run(LPCSTR application_name, const std::string& first_word, DWORD* error)
{
    std::string name = application_name ? application_name : first_word;
    std::string program;
    if (has_separator(name))
        program = plat_resolve_path(name.c_str());
    else if (application_name)  // the application name is never searched for on PATH
        program = "./" + name;
    else
        program = search_path_for(name);
    *error = program.empty() ? ERROR_FILE_NOT_FOUND : runnable(program);
    return program;
}

int spawn(const std::string& program, const std::vector<std::string>& words, LPCSTR directory, pid_t* pid)
{
    std::vector<char*> argv;
    for (const std::string& w : words)
        argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    std::string folder = directory ? plat_resolve_path(directory) : std::string();
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    int error = posix_spawn(pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

}  // namespace

BOOL CreateProcessA(LPCSTR application_name, LPSTR command_line, LPSECURITY_ATTRIBUTES, LPSECURITY_ATTRIBUTES, BOOL,
                    DWORD creation_flags, LPVOID environment, LPCSTR current_directory, LPSTARTUPINFOA startup_info,
                    LPPROCESS_INFORMATION process_information)
{
    std::vector<std::string> words = split_command_line(command_line ? command_line : "");
    if ((!application_name && words.empty()) || !startup_info || !process_information || environment ||
        (creation_flags & (CREATE_SUSPENDED | DEBUG_PROCESS))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (words.empty())
        words.push_back(application_name);
    DWORD not_runnable = 0;
    std::string program = program_to_run(application_name, words.front(), &not_runnable);
    if (not_runnable) {
        SetLastError(not_runnable);
        return FALSE;
    }
    pid_t pid = 0;
    if (int error = spawn(program, words, current_directory, &pid)) {
        SetLastError(spawn_error(error));
        return FALSE;
    }
    auto process = std::make_shared<process_object>();
    process->pid = pid;
    auto thread = std::make_shared<thread_object>();
    thread->process = process;
    process_information->hProcess = plat_add_handle(process);
    process_information->hThread = plat_add_handle(thread);
    process_information->dwProcessId = static_cast<DWORD>(pid);
    process_information->dwThreadId = static_cast<DWORD>(pid);
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

BOOL GetExitCodeProcess(HANDLE handle, LPDWORD exit_code)
{
    process_object* process = process_of(handle);
    if (!process || !exit_code) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    process->check_ended();
    *exit_code = process->exit_code;
    return TRUE;
}

BOOL TerminateProcess(HANDLE handle, UINT exit_code)
{
    process_object* process = process_of(handle);
    if (!process) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (process->check_ended()) {
        SetLastError(ERROR_ACCESS_DENIED);  // as the platform answers for a process that has ended
        return FALSE;
    }
    process->terminated = true;
    process->terminate_code = exit_code;
    kill(process->pid, SIGKILL);
    return TRUE;
}

DWORD GetProcessId(HANDLE handle)
{
    process_object* process = process_of(handle);
    return process ? static_cast<DWORD>(process->pid) : 0;
}

DWORD GetCurrentProcessId()
{
    return static_cast<DWORD>(getpid());
}

DWORD WaitForInputIdle(HANDLE handle, DWORD milliseconds)
{
    process_object* process = process_of(handle);
    if (!process)
        return WAIT_FAILED;
    pid_t pid = process->pid;
    bool idle = wait_until([&] { return process->check_ended() || plat_ipc_process_idle(pid); }, milliseconds);
    return idle ? 0 : WAIT_TIMEOUT;
}
