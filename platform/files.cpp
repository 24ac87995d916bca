// File handles: CreateFile with dispositions and share modes, reads, writes, the file pointer,
// sizes and times. Also the error, attribute and time conversions the file parts share.
#include "platform/files.h"
#include "platform/internal/files_internal.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

const char hidden_attribute_name[] = "user.grundo.hidden";

struct open_request {
    DWORD access = 0;
    DWORD share = 0;
    DWORD creation = 0;
    DWORD flags = 0;
};

bool wants_read(DWORD access)
{
    return access & (GENERIC_READ | GENERIC_ALL);
}

bool wants_write(DWORD access)
{
    return access & (GENERIC_WRITE | GENERIC_ALL);
}

bool valid_request(const open_request& request)
{
    if (request.creation < CREATE_NEW || request.creation > TRUNCATE_EXISTING)
        return false;
    return request.creation != TRUNCATE_EXISTING || wants_write(request.access);
}

// The checks the platform makes before it touches the file: the disposition against its
// existence, and the read-only attribute against writing.
DWORD check_disposition(const open_request& request, const path_lookup& lookup, const struct stat* status)
{
    if (lookup.state == path_lookup::invalid || lookup.state == path_lookup::folder_missing)
        return ERROR_PATH_NOT_FOUND;
    bool exists = status != nullptr;
    if (request.creation == CREATE_NEW && exists)
        return ERROR_FILE_EXISTS;
    if ((request.creation == OPEN_EXISTING || request.creation == TRUNCATE_EXISTING) && !exists)
        return ERROR_FILE_NOT_FOUND;
    if (exists && S_ISDIR(status->st_mode) && !(request.flags & FILE_FLAG_BACKUP_SEMANTICS))
        return ERROR_ACCESS_DENIED;
    bool modifies = wants_write(request.access) || request.creation == CREATE_ALWAYS ||
                    request.creation == TRUNCATE_EXISTING;
    if (exists && modifies && plat_read_only(*status))
        return ERROR_ACCESS_DENIED;
    return ERROR_SUCCESS;
}

// Opens the descriptor. Truncation waits until the share check has passed, so a refused open
// never empties a file another handle holds.
int open_descriptor(const open_request& request, const std::string& path, bool is_folder)
{
    int flags = O_CLOEXEC | O_NOCTTY;
    if (request.creation == CREATE_NEW)
        flags |= O_CREAT | O_EXCL;
    else if (request.creation == CREATE_ALWAYS || request.creation == OPEN_ALWAYS)
        flags |= O_CREAT;
    mode_t mode = (request.flags & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;
    if (is_folder)
        return open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (wants_write(request.access)) {
        // Read and write, so that the share locks (read locks) can be taken on it.
        int fd = open(path.c_str(), flags | O_RDWR, mode);
        if (fd >= 0 || errno != EACCES)
            return fd;
        return open(path.c_str(), flags | O_WRONLY, mode);
    }
    int fd = open(path.c_str(), flags | O_RDONLY, mode);
    if (fd < 0 && errno == EACCES && !wants_read(request.access))
        fd = open(path.c_str(), O_PATH | O_CLOEXEC);
    return fd;
}

DWORD share_access(const open_request& request)
{
    DWORD access = request.access;
    if (request.flags & FILE_FLAG_DELETE_ON_CLOSE)
        access |= DELETE;
    return access;
}

void set_hidden(int fd, bool hidden)
{
    if (hidden)
        fsetxattr(fd, hidden_attribute_name, "1", 1, 0);
    else
        fremovexattr(fd, hidden_attribute_name);
}

file_object* file_of(HANDLE handle)
{
    return plat_handle_as<file_object>(handle);
}

bool fail(DWORD code)
{
    SetLastError(code);
    return false;
}

LONGLONG overlapped_offset(const OVERLAPPED* overlapped)
{
    return static_cast<LONGLONG>((static_cast<ULONGLONG>(overlapped->OffsetHigh) << 32) | overlapped->Offset);
}

// Moves the file pointer; false with the platform's error when the result would be negative.
bool move_pointer(file_object& file, LONGLONG distance, DWORD method, LONGLONG& position)
{
    LONGLONG base = 0;
    struct stat status;
    if (method == FILE_CURRENT)
        base = lseek(file.fd, 0, SEEK_CUR);
    else if (method == FILE_END)
        base = fstat(file.fd, &status) == 0 ? status.st_size : -1;
    else if (method != FILE_BEGIN)
        return fail(ERROR_INVALID_PARAMETER);
    if (base < 0)
        return fail(plat_error_from_errno(errno));
    if (distance < 0 && base + distance < 0)
        return fail(ERROR_NEGATIVE_SEEK);
    position = base + distance;
    if (lseek(file.fd, position, SEEK_SET) < 0)
        return fail(plat_error_from_errno(errno));
    return true;
}

} // namespace

file_object::~file_object()
{
    if (delete_on_close && owner == getpid())
        unlink(path.c_str());
    if (fd >= 0)
        close(fd);
}

DWORD plat_error_from_errno(int error)
{
    switch (error) {
    case 0: return ERROR_SUCCESS;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case EBADF: return ERROR_INVALID_HANDLE;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case EMFILE:
    case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case ENOSPC:
    case EDQUOT: return ERROR_DISK_FULL;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    case EXDEV: return ERROR_NOT_SAME_DEVICE;
    case EROFS: return ERROR_WRITE_PROTECT;
    case EBUSY:
    case ETXTBSY: return ERROR_SHARING_VIOLATION;
    case ELOOP: return ERROR_CANT_RESOLVE_FILENAME;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case ENOTSUP: return ERROR_NOT_SUPPORTED;
    default: return ERROR_GEN_FAILURE;
    }
}

bool plat_read_only(const struct stat& status)
{
    return !S_ISDIR(status.st_mode) && (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

DWORD plat_file_attributes(const std::string& path, const struct stat& status)
{
    DWORD attributes = 0;
    if (S_ISDIR(status.st_mode))
        attributes |= FILE_ATTRIBUTE_DIRECTORY;
    else if (!S_ISREG(status.st_mode))
        attributes |= FILE_ATTRIBUTE_DEVICE;
    if (plat_read_only(status))
        attributes |= FILE_ATTRIBUTE_READONLY;
    if (getxattr(path.c_str(), hidden_attribute_name, nullptr, 0) >= 0)
        attributes |= FILE_ATTRIBUTE_HIDDEN;
    return attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
}

FILETIME plat_filetime(const struct timespec& time)
{
    // 100-nanosecond intervals since 1601-01-01; 1970 is 11,644,473,600 seconds later.
    ULONGLONG ticks = (static_cast<ULONGLONG>(time.tv_sec) + 11644473600ULL) * 10000000ULL +
                      static_cast<ULONGLONG>(time.tv_nsec) / 100;
    FILETIME result;
    result.dwLowDateTime = static_cast<DWORD>(ticks);
    result.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    return result;
}

HANDLE CreateFileA(LPCSTR file_name, DWORD access, DWORD share_mode, LPSECURITY_ATTRIBUTES, DWORD creation,
                   DWORD flags_and_attributes, HANDLE)
{
    open_request request{access, share_mode, creation, flags_and_attributes};
    if (!file_name || !valid_request(request)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    path_lookup lookup = plat_lookup_path(file_name);
    struct stat status;
    bool exists = lookup.state == path_lookup::found && stat(lookup.path.c_str(), &status) == 0;
    if (DWORD error = check_disposition(request, lookup, exists ? &status : nullptr)) {
        SetLastError(error);
        return INVALID_HANDLE_VALUE;
    }
    bool is_folder = exists && S_ISDIR(status.st_mode);
    int fd = open_descriptor(request, lookup.path, is_folder);
    if (fd < 0) {
        SetLastError(errno == EEXIST ? ERROR_FILE_EXISTS : plat_error_from_errno(errno));
        return INVALID_HANDLE_VALUE;
    }
    auto file = std::make_shared<file_object>();
    file->fd = fd;
    file->path = lookup.path;
    file->owner = getpid();
    if (!is_folder && !plat_take_share_locks(fd, share_access(request), share_mode)) {
        if (!exists)
            unlink(lookup.path.c_str());
        return INVALID_HANDLE_VALUE; // the descriptor closes with the object
    }
    bool truncate = exists && (creation == CREATE_ALWAYS || creation == TRUNCATE_EXISTING);
    if (truncate && ftruncate(fd, 0) != 0) {
        SetLastError(plat_error_from_errno(errno));
        return INVALID_HANDLE_VALUE;
    }
    if (!is_folder && (!exists || creation == CREATE_ALWAYS))
        set_hidden(fd, flags_and_attributes & FILE_ATTRIBUTE_HIDDEN);
    file->can_read = wants_read(access);
    file->can_write = wants_write(access);
    file->delete_on_close = flags_and_attributes & FILE_FLAG_DELETE_ON_CLOSE;
    bool existed = exists && (creation == CREATE_ALWAYS || creation == OPEN_ALWAYS);
    HANDLE handle = plat_add_handle(std::move(file));
    SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return handle;
}

BOOL ReadFile(HANDLE handle, LPVOID buffer, DWORD bytes_to_read, LPDWORD bytes_read, LPOVERLAPPED overlapped)
{
    if (bytes_read)
        *bytes_read = 0;
    file_object* file = file_of(handle);
    if (!file)
        return FALSE;
    if (!file->can_read)
        return fail(ERROR_ACCESS_DENIED);
    if (!buffer && bytes_to_read > 0)
        return fail(ERROR_INVALID_PARAMETER);
    LONGLONG offset = overlapped ? overlapped_offset(overlapped) : -1;
    DWORD done = 0;
    while (done < bytes_to_read) {
        char* at = static_cast<char*>(buffer) + done;
        ssize_t count = overlapped ? pread(file->fd, at, bytes_to_read - done, offset + done)
                                   : read(file->fd, at, bytes_to_read - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return fail(plat_error_from_errno(errno));
        if (count == 0)
            break; // end of file: success with fewer bytes
        done += static_cast<DWORD>(count);
    }
    if (overlapped)
        lseek(file->fd, offset + done, SEEK_SET);
    if (bytes_read)
        *bytes_read = done;
    return TRUE;
}

BOOL WriteFile(HANDLE handle, LPCVOID buffer, DWORD bytes_to_write, LPDWORD bytes_written, LPOVERLAPPED overlapped)
{
    if (bytes_written)
        *bytes_written = 0;
    file_object* file = file_of(handle);
    if (!file)
        return FALSE;
    if (!file->can_write)
        return fail(ERROR_ACCESS_DENIED);
    if (!buffer && bytes_to_write > 0)
        return fail(ERROR_INVALID_PARAMETER);
    LONGLONG offset = overlapped ? overlapped_offset(overlapped) : -1;
    DWORD done = 0;
    while (done < bytes_to_write) {
        const char* at = static_cast<const char*>(buffer) + done;
        ssize_t count = overlapped ? pwrite(file->fd, at, bytes_to_write - done, offset + done)
                                   : write(file->fd, at, bytes_to_write - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            if (bytes_written)
                *bytes_written = done;
            return fail(count < 0 ? plat_error_from_errno(errno) : ERROR_DISK_FULL);
        }
        done += static_cast<DWORD>(count);
    }
    if (overlapped)
        lseek(file->fd, offset + done, SEEK_SET);
    if (bytes_written)
        *bytes_written = done;
    return TRUE;
}

DWORD SetFilePointer(HANDLE handle, LONG distance, LPLONG distance_high, DWORD method)
{
    file_object* file = file_of(handle);
    if (!file)
        return INVALID_SET_FILE_POINTER;
    // Without the high half the distance is a signed 32-bit value.
    LONGLONG move = distance_high ? static_cast<LONGLONG>((static_cast<ULONGLONG>(static_cast<DWORD>(*distance_high))
                                                           << 32) |
                                                          static_cast<DWORD>(distance))
                                  : distance;
    LONGLONG position = 0;
    if (!move_pointer(*file, move, method, position))
        return INVALID_SET_FILE_POINTER;
    if (distance_high)
        *distance_high = static_cast<LONG>(position >> 32);
    // The caller tells a position of 0xFFFFFFFF from a failure by this.
    SetLastError(NO_ERROR);
    return static_cast<DWORD>(position);
}

BOOL SetFilePointerEx(HANDLE handle, LARGE_INTEGER distance, PLARGE_INTEGER new_position, DWORD method)
{
    file_object* file = file_of(handle);
    LONGLONG position = 0;
    if (!file || !move_pointer(*file, distance.QuadPart, method, position))
        return FALSE;
    if (new_position)
        new_position->QuadPart = position;
    return TRUE;
}

BOOL SetEndOfFile(HANDLE handle)
{
    file_object* file = file_of(handle);
    if (!file)
        return FALSE;
    if (!file->can_write)
        return fail(ERROR_ACCESS_DENIED);
    off_t position = lseek(file->fd, 0, SEEK_CUR);
    if (position < 0 || ftruncate(file->fd, position) != 0)
        return fail(plat_error_from_errno(errno));
    return TRUE;
}

DWORD GetFileSize(HANDLE handle, LPDWORD size_high)
{
    LARGE_INTEGER size;
    if (!GetFileSizeEx(handle, &size))
        return INVALID_FILE_SIZE;
    if (size_high)
        *size_high = static_cast<DWORD>(size.QuadPart >> 32);
    SetLastError(NO_ERROR);
    return static_cast<DWORD>(size.QuadPart);
}

BOOL GetFileSizeEx(HANDLE handle, PLARGE_INTEGER size)
{
    file_object* file = file_of(handle);
    if (!file)
        return FALSE;
    struct stat status;
    if (!size)
        return fail(ERROR_INVALID_PARAMETER);
    if (fstat(file->fd, &status) != 0)
        return fail(plat_error_from_errno(errno));
    size->QuadPart = status.st_size;
    return TRUE;
}

BOOL FlushFileBuffers(HANDLE handle)
{
    file_object* file = file_of(handle);
    if (!file)
        return FALSE;
    if (!file->can_write)
        return fail(ERROR_ACCESS_DENIED);
    if (fsync(file->fd) != 0)
        return fail(plat_error_from_errno(errno));
    return TRUE;
}

BOOL GetFileTime(HANDLE handle, LPFILETIME creation, LPFILETIME last_access, LPFILETIME last_write)
{
    file_object* file = file_of(handle);
    if (!file)
        return FALSE;
    struct statx status;
    if (statx(file->fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_BTIME, &status) != 0)
        return fail(plat_error_from_errno(errno));
    auto time_of = [](const struct statx_timestamp& stamp) {
        struct timespec time;
        time.tv_sec = stamp.tv_sec;
        time.tv_nsec = stamp.tv_nsec;
        return plat_filetime(time);
    };
    // File systems without a birth time give the last write as the creation time.
    if (creation)
        *creation = time_of((status.stx_mask & STATX_BTIME) ? status.stx_btime : status.stx_mtime);
    if (last_access)
        *last_access = time_of(status.stx_atime);
    if (last_write)
        *last_write = time_of(status.stx_mtime);
    return TRUE;
}
