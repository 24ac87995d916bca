// Operations on file names: delete, move, copy, folders and attributes; the safe whole-file
// write the layer's own files use.
#include "platform/files.h"
#include "platform/internal/files_internal.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

const char hidden_attribute_name[] = "user.grundo.hidden";

BOOL fail(DWORD code)
{
    SetLastError(code);
    return FALSE;
}

// Looks up an existing name; false with the platform's error when it is missing.
bool find_existing(LPCSTR name, path_lookup& lookup, struct stat& status)
{
    if (!name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    lookup = plat_lookup_path(name);
    if (lookup.state != path_lookup::found || lstat(lookup.path.c_str(), &status) != 0) {
        SetLastError(plat_missing_error(lookup));
        return false;
    }
    struct stat target;
    if (S_ISLNK(status.st_mode) && stat(lookup.path.c_str(), &target) == 0)
        status = target;
    return true;
}

std::string folder_of(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string leaf_of(const char* path)
{
    std::string text = plat_normalize_path(path);
    size_t slash = text.find_last_of('/');
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

mode_t current_umask()
{
    mode_t mask = umask(0);
    umask(mask);
    return mask;
}

bool same_file(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Copies the bytes, the permission bits, the hidden attribute and the last write time.
bool copy_contents(HANDLE from, HANDLE to, const struct stat& status)
{
    std::vector<char> buffer(1 << 16);
    for (;;) {
        DWORD count = 0;
        if (!ReadFile(from, buffer.data(), static_cast<DWORD>(buffer.size()), &count, nullptr))
            return false;
        if (count == 0)
            break;
        DWORD written = 0;
        if (!WriteFile(to, buffer.data(), count, &written, nullptr))
            return false;
    }
    file_object* source = plat_handle_as<file_object>(from);
    file_object* target = plat_handle_as<file_object>(to);
    fchmod(target->fd, status.st_mode & 07777);
    char flag = 0;
    if (fgetxattr(source->fd, hidden_attribute_name, &flag, 1) >= 0)
        fsetxattr(target->fd, hidden_attribute_name, "1", 1, 0);
    struct timespec times[2] = {status.st_atim, status.st_mtim};
    futimens(target->fd, times);
    return true;
}

BOOL copy_file(LPCSTR existing, LPCSTR new_name, bool fail_if_exists)
{
    path_lookup lookup;
    struct stat status;
    if (!find_existing(existing, lookup, status))
        return FALSE;
    HANDLE from = CreateFileA(existing, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (from == INVALID_HANDLE_VALUE)
        return FALSE;
    HANDLE to = CreateFileA(new_name, GENERIC_WRITE, 0, nullptr, fail_if_exists ? CREATE_NEW : CREATE_ALWAYS, 0,
                            nullptr);
    if (to == INVALID_HANDLE_VALUE) {
        DWORD error = GetLastError();
        CloseHandle(from);
        return fail(error);
    }
    bool copied = copy_contents(from, to, status);
    DWORD error = GetLastError();
    std::string target = plat_handle_as<file_object>(to)->path;
    CloseHandle(from);
    CloseHandle(to);
    if (!copied) {
        unlink(target.c_str());
        return fail(error);
    }
    return TRUE;
}

// Refusals the platform makes before a rename: an open handle that does not share deleting, a
// read-only or folder target that would be replaced.
DWORD check_move(const path_lookup& source, const path_lookup& target, DWORD flags)
{
    if (plat_delete_denied(source.path))
        return ERROR_SHARING_VIOLATION;
    struct stat status;
    if (target.state != path_lookup::found || stat(target.path.c_str(), &status) != 0)
        return ERROR_SUCCESS;
    if (!(flags & MOVEFILE_REPLACE_EXISTING))
        return ERROR_ALREADY_EXISTS;
    if (S_ISDIR(status.st_mode) || plat_read_only(status) || plat_delete_denied(target.path))
        return ERROR_ACCESS_DENIED;
    return ERROR_SUCCESS;
}

bool rename_path(const std::string& from, const std::string& to, bool replace)
{
    if (replace)
        return rename(from.c_str(), to.c_str()) == 0;
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system without the no-replace rename: the check above has been made already.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    return rename(from.c_str(), to.c_str()) == 0;
}

} // namespace

BOOL DeleteFileA(LPCSTR file_name)
{
    path_lookup lookup;
    struct stat status;
    if (!find_existing(file_name, lookup, status))
        return FALSE;
    if (S_ISDIR(status.st_mode) || plat_read_only(status))
        return fail(ERROR_ACCESS_DENIED);
    if (plat_delete_denied(lookup.path))
        return fail(ERROR_SHARING_VIOLATION);
    if (unlink(lookup.path.c_str()) != 0)
        return fail(plat_error_from_errno(errno));
    return TRUE;
}

BOOL MoveFileA(LPCSTR existing, LPCSTR new_name)
{
    return MoveFileExA(existing, new_name, MOVEFILE_COPY_ALLOWED);
}

BOOL MoveFileExA(LPCSTR existing, LPCSTR new_name, DWORD flags)
{
    path_lookup source;
    struct stat status;
    if (!new_name)
        return fail(ERROR_INVALID_PARAMETER);
    if (!find_existing(existing, source, status))
        return FALSE;
    path_lookup target = plat_lookup_path(new_name);
    if (target.state == path_lookup::invalid || target.state == path_lookup::folder_missing)
        return fail(ERROR_PATH_NOT_FOUND);
    struct stat target_status;
    if (target.state == path_lookup::found && stat(target.path.c_str(), &target_status) == 0 &&
        same_file(status, target_status)) {
        // The same file under another case of its name: a rename to the name as given.
        std::string renamed = folder_of(target.path) + "/" + leaf_of(new_name);
        if (renamed != source.path && rename(source.path.c_str(), renamed.c_str()) != 0)
            return fail(plat_error_from_errno(errno));
        return TRUE;
    }
    if (DWORD error = check_move(source, target, flags))
        return fail(error);
    if (rename_path(source.path, target.path, flags & MOVEFILE_REPLACE_EXISTING))
        return TRUE;
    if (errno != EXDEV || !(flags & MOVEFILE_COPY_ALLOWED) || S_ISDIR(status.st_mode))
        return fail(plat_error_from_errno(errno));
    // Another file system: copy, then remove the original.
    if (!copy_file(existing, new_name, !(flags & MOVEFILE_REPLACE_EXISTING)))
        return FALSE;
    return DeleteFileA(existing);
}

BOOL CopyFileA(LPCSTR existing, LPCSTR new_name, BOOL fail_if_exists)
{
    if (!new_name)
        return fail(ERROR_INVALID_PARAMETER);
    return copy_file(existing, new_name, fail_if_exists);
}

BOOL CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES)
{
    path_lookup lookup = plat_lookup_path(path);
    if (lookup.state == path_lookup::found)
        return fail(ERROR_ALREADY_EXISTS);
    if (lookup.state != path_lookup::name_missing)
        return fail(ERROR_PATH_NOT_FOUND);
    if (mkdir(lookup.path.c_str(), 0777) != 0)
        return fail(errno == ENOENT ? ERROR_PATH_NOT_FOUND : plat_error_from_errno(errno));
    return TRUE;
}

BOOL RemoveDirectoryA(LPCSTR path)
{
    path_lookup lookup;
    struct stat status;
    if (!find_existing(path, lookup, status))
        return FALSE;
    if (rmdir(lookup.path.c_str()) != 0) {
        if (errno == ENOTDIR)
            return fail(ERROR_DIRECTORY);
        return fail(errno == EEXIST ? ERROR_DIR_NOT_EMPTY : plat_error_from_errno(errno));
    }
    return TRUE;
}

DWORD GetFileAttributesA(LPCSTR file_name)
{
    path_lookup lookup;
    struct stat status;
    if (!find_existing(file_name, lookup, status))
        return INVALID_FILE_ATTRIBUTES;
    return plat_file_attributes(lookup.path, status);
}

BOOL SetFileAttributesA(LPCSTR file_name, DWORD attributes)
{
    path_lookup lookup;
    struct stat status;
    if (!find_existing(file_name, lookup, status))
        return FALSE;
    // Read-only on a folder is only a mark on the platform; here it would lock the folder.
    if (!S_ISDIR(status.st_mode)) {
        mode_t mode = status.st_mode & 07777;
        if (attributes & FILE_ATTRIBUTE_READONLY)
            mode &= ~static_cast<mode_t>(0222);
        else if (plat_read_only(status))
            mode |= 0222 & ~current_umask();
        if (mode != (status.st_mode & 07777) && chmod(lookup.path.c_str(), mode) != 0)
            return fail(plat_error_from_errno(errno));
    }
    // Without extended attributes the hidden mark is not kept; that is not an error.
    if (attributes & FILE_ATTRIBUTE_HIDDEN)
        setxattr(lookup.path.c_str(), hidden_attribute_name, "1", 1, 0);
    else
        removexattr(lookup.path.c_str(), hidden_attribute_name);
    return TRUE;
}

BOOL GetFileAttributesExA(LPCSTR file_name, GET_FILEEX_INFO_LEVELS level, LPVOID information)
{
    if (level != GetFileExInfoStandard || !information)
        return fail(ERROR_INVALID_PARAMETER);
    path_lookup lookup;
    struct stat status;
    if (!find_existing(file_name, lookup, status))
        return FALSE;
    auto* data = static_cast<WIN32_FILE_ATTRIBUTE_DATA*>(information);
    data->dwFileAttributes = plat_file_attributes(lookup.path, status);
    data->ftCreationTime = plat_filetime(status.st_mtim);
    data->ftLastAccessTime = plat_filetime(status.st_atim);
    data->ftLastWriteTime = plat_filetime(status.st_mtim);
    ULONGLONG size = S_ISDIR(status.st_mode) ? 0 : static_cast<ULONGLONG>(status.st_size);
    data->nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data->nFileSizeLow = static_cast<DWORD>(size);
    return TRUE;
}

bool plat_make_folders(const std::string& path, mode_t mode)
{
    std::string partial;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        partial = path.substr(0, end);
        if (!partial.empty() && mkdir(partial.c_str(), mode) != 0 && errno != EEXIST)
            return false;
        start = end + 1;
    }
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool plat_write_file_atomically(const std::string& path, const std::string& data)
{
    std::string temporary = path + ".XXXXXX";
    int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status;
    if (stat(path.c_str(), &status) == 0)
        fchmod(fd, status.st_mode & 07777);
    size_t done = 0;
    while (done < data.size()) {
        ssize_t count = write(fd, data.data() + done, data.size() - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        done += static_cast<size_t>(count);
    }
    bool complete = done == data.size() && fsync(fd) == 0;
    complete = close(fd) == 0 && complete;
    if (!complete || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}
