// Named mutexes as lock files. In the file, byte 0 carries a read lock from every process that
// holds a handle (the mutex exists while any does) and byte 1 a write lock from the owner. The
// locks are open-file-description locks, so a crashed process lets go of both; the file itself
// stays, since another process may hold it. Within one process a name maps to one object that
// all its handles share.
#include "platform/system.h"
#include "platform/internal/files_internal.h"
#include "platform/internal/handle_internal.h"
#include "platform/testing_system.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <unistd.h>

namespace {

enum mutex_byte : off_t { existence_byte = 0, ownership_byte = 1 };

struct mutex_object : kernel_object {
    int fd = -1;              // -1: an unnamed mutex, seen by this process only
    pid_t process = 0;        // a forked child must not take its parent's objects for its own
    unsigned owned = 0;       // recursion count while this process owns the mutex
    DWORD wait(DWORD milliseconds) override;
    ~mutex_object() override
    {
        if (fd >= 0)
            close(fd);
    }
};

struct mutex_names {
    std::string runtime_override;
    std::map<std::string, std::weak_ptr<mutex_object>> objects;
};

mutex_names& names()
{
    static mutex_names state;
    return state;
}

bool lock_byte(int fd, short type, off_t byte, bool block)
{
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    while (fcntl(fd, block ? F_OFD_SETLKW : F_OFD_SETLK, &lock) != 0)
        if (errno != EINTR)
            return false;
    return true;
}

bool held_by_other(int fd, off_t byte)
{
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    return fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

// A folder that is ours alone: made with mode 0700 and refused when someone else owns it.
bool private_folder(const std::string& path)
{
    mkdir(path.c_str(), 0700);
    struct stat status;
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid();
}

std::string runtime_folder()
{
    const std::string& chosen = names().runtime_override;
    if (!chosen.empty())
        return plat_make_folders(chosen, 0700) ? chosen : std::string();
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && private_folder(std::string(runtime) + "/grundo"))
        return std::string(runtime) + "/grundo";
    std::string fallback = "/tmp/grundo-" + std::to_string(geteuid());
    return private_folder(fallback) ? fallback : std::string();
}

// A file name for a mutex name: safe characters kept, the others replaced, and then a hash of
// the whole name added so that "a b" and "a_b" stay apart.
std::string lock_file_name(const std::string& name)
{
    std::string safe;
    bool changed = false;
    for (char c : name) {
        bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '_' || (c == '.' && !safe.empty());
        safe += keep ? c : '_';
        changed = changed || !keep;
    }
    if (safe.size() > 180) {
        safe.resize(180);
        changed = true;
    }
    if (changed) {
        uint64_t hash = 1469598103934665603ULL;
        for (unsigned char c : name)
            hash = (hash ^ c) * 1099511628211ULL;
        char suffix[20];
        std::snprintf(suffix, sizeof suffix, "-%016llx", static_cast<unsigned long long>(hash));
        safe += suffix;
    }
    return safe + ".mutex";
}

std::shared_ptr<mutex_object> existing_in_process(const std::string& name)
{
    auto found = names().objects.find(name);
    if (found == names().objects.end())
        return nullptr;
    std::shared_ptr<mutex_object> object = found->second.lock();
    return object && object->process == getpid() ? object : nullptr;
}

int open_lock_file(const std::string& name, bool create)
{
    std::string folder = runtime_folder();
    if (folder.empty()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return -1;
    }
    std::string path = folder + "/" + lock_file_name(name);
    int fd = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0), 0600);
    if (fd < 0)
        SetLastError(errno == ENOENT ? ERROR_FILE_NOT_FOUND : plat_error_from_errno(errno));
    return fd;
}

HANDLE add_mutex(const std::string& name, int fd, unsigned owned)
{
    auto object = std::make_shared<mutex_object>();
    object->fd = fd;
    object->process = getpid();
    object->owned = owned;
    if (!name.empty())
        names().objects[name] = object;
    return plat_add_handle(std::move(object));
}

// Joins the named mutex from its lock file: under the file's guard, tells whether another process
// has it and adds this process's existence lock (and, when asked and first, the ownership).
HANDLE join_named(const std::string& name, bool create, bool initial_owner)
{
    int fd = open_lock_file(name, create);
    if (fd < 0)
        return nullptr;
    while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    bool existed = held_by_other(fd, existence_byte);
    bool joined = (existed || create) && lock_byte(fd, F_RDLCK, existence_byte, false);
    bool owns = joined && !existed && initial_owner && lock_byte(fd, F_WRLCK, ownership_byte, false);
    flock(fd, LOCK_UN);
    if (!joined) {
        close(fd);
        SetLastError(existed || create ? ERROR_ACCESS_DENIED : ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    HANDLE handle = add_mutex(name, fd, owns ? 1 : 0);
    SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return handle;
}

long long now_milliseconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

} // namespace

DWORD mutex_object::wait(DWORD milliseconds)
{
    if (owned > 0 || fd < 0) {
        ++owned;
        return WAIT_OBJECT_0;
    }
    if (milliseconds == INFINITE) {
        if (!lock_byte(fd, F_WRLCK, ownership_byte, true)) {
            SetLastError(plat_error_from_errno(errno));
            return WAIT_FAILED;
        }
        owned = 1;
        return WAIT_OBJECT_0;
    }
    // Real time, not the test clock: the owner is another process.
    long long deadline = now_milliseconds() + milliseconds;
    for (;;) {
        if (lock_byte(fd, F_WRLCK, ownership_byte, false)) {
            owned = 1;
            return WAIT_OBJECT_0;
        }
        if (now_milliseconds() >= deadline)
            return WAIT_TIMEOUT;
        timespec pause = {0, 5 * 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
}

HANDLE CreateMutexA(LPSECURITY_ATTRIBUTES, BOOL initial_owner, LPCSTR name)
{
    if (!name || !*name) {
        HANDLE handle = add_mutex("", -1, initial_owner ? 1 : 0);
        SetLastError(ERROR_SUCCESS);
        return handle;
    }
    if (std::shared_ptr<mutex_object> object = existing_in_process(name)) {
        HANDLE handle = plat_add_handle(object);
        SetLastError(ERROR_ALREADY_EXISTS);
        return handle;
    }
    return join_named(name, true, initial_owner);
}

HANDLE OpenMutexA(DWORD, BOOL, LPCSTR name)
{
    if (!name || !*name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (std::shared_ptr<mutex_object> object = existing_in_process(name))
        return plat_add_handle(object);
    return join_named(name, false, false);
}

BOOL ReleaseMutex(HANDLE handle)
{
    mutex_object* mutex = plat_handle_as<mutex_object>(handle);
    if (!mutex)
        return FALSE;
    if (mutex->owned == 0) {
        SetLastError(ERROR_NOT_OWNER);
        return FALSE;
    }
    if (--mutex->owned == 0 && mutex->fd >= 0)
        lock_byte(mutex->fd, F_UNLCK, ownership_byte, false);
    return TRUE;
}

void plat_set_runtime_folder(const char* path)
{
    names().runtime_override = path ? path : "";
}

std::string plat_runtime_folder()
{
    return runtime_folder();
}
