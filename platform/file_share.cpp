// Share modes as byte-range locks. Each handle holds read locks on bytes far past any data: one
// byte for each access it has (read, write, delete) and one for each share it refuses. A new
// open conflicts when another handle refuses an access it asks for, or has an access it refuses.
// Open-file-description locks belong to the handle's own descriptor, so two handles of one
// process conflict as two processes do, and the locks go when the handle or the process does.
#include "platform/internal/files_internal.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Far past any file this program writes, and still a valid offset.
constexpr off_t share_lock_base = INT64_MAX - 16;

enum share_byte { has_read, has_write, has_delete, refuses_read, refuses_write, refuses_delete };

struct flock byte_lock(short type, share_byte byte)
{
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = share_lock_base + byte;
    lock.l_len = 1;
    return lock;
}

// True when a handle other than `fd`'s holds the byte.
bool held_by_other(int fd, share_byte byte)
{
    struct flock lock = byte_lock(F_WRLCK, byte);
    return fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

bool hold(int fd, share_byte byte)
{
    struct flock lock = byte_lock(F_RDLCK, byte);
    return fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

struct share_request {
    bool read, write, remove;             // access asked for
    bool share_read, share_write, share_delete;
};

bool conflicts(int fd, const share_request& request)
{
    return (request.read && held_by_other(fd, refuses_read)) ||
           (request.write && held_by_other(fd, refuses_write)) ||
           (request.remove && held_by_other(fd, refuses_delete)) ||
           (!request.share_read && held_by_other(fd, has_read)) ||
           (!request.share_write && held_by_other(fd, has_write)) ||
           (!request.share_delete && held_by_other(fd, has_delete));
}

bool take(int fd, const share_request& request)
{
    return (!request.read || hold(fd, has_read)) && (!request.write || hold(fd, has_write)) &&
           (!request.remove || hold(fd, has_delete)) && (request.share_read || hold(fd, refuses_read)) &&
           (request.share_write || hold(fd, refuses_write)) && (request.share_delete || hold(fd, refuses_delete));
}

bool readable(int fd)
{
    int flags = fcntl(fd, F_GETFL);
    return flags >= 0 && !(flags & O_PATH) && (flags & O_ACCMODE) != O_WRONLY;
}

} // namespace

bool plat_take_share_locks(int fd, DWORD access, DWORD share)
{
    share_request request{(access & (GENERIC_READ | GENERIC_ALL)) != 0, (access & (GENERIC_WRITE | GENERIC_ALL)) != 0,
                          (access & DELETE) != 0, (share & FILE_SHARE_READ) != 0, (share & FILE_SHARE_WRITE) != 0,
                          (share & FILE_SHARE_DELETE) != 0};
    // Opens for attributes only take part in no share check, as on the platform.
    if (!request.read && !request.write && !request.remove)
        return true;
    if (!readable(fd))
        return true;
    // Check and take under a whole-file lock, so two openers cannot both pass the check.
    while (flock(fd, LOCK_EX) != 0)
        if (errno != EINTR)
            return true;
    bool taken = !conflicts(fd, request) && take(fd, request);
    flock(fd, LOCK_UN);
    if (!taken)
        SetLastError(ERROR_SHARING_VIOLATION);
    return taken;
}

bool plat_delete_denied(const std::string& path)
{
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    bool denied = held_by_other(fd, refuses_delete);
    close(fd);
    return denied;
}
