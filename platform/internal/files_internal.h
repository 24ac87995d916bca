// What the file, path, search, registry and mutex parts of the layer share.
#pragma once

#include "platform/files.h"
#include "platform/internal/handle_internal.h"

#include <string>
#include <sys/stat.h>
#include <sys/types.h>

// An open file (or, with FILE_FLAG_BACKUP_SEMANTICS, a folder). Its descriptor is its own open
// file description, so its share locks are its own too.
struct file_object : kernel_object {
    int fd = -1;
    bool can_read = false;
    bool can_write = false;
    bool delete_on_close = false;
    std::string path;
    pid_t owner = 0; // a forked child closing an inherited handle must not delete the file
    ~file_object() override;
};

// A path as the layer found it on disk.
struct path_lookup {
    enum status { found, name_missing, folder_missing, invalid };
    std::string path;     // resolved as plat_resolve_path does
    status state = invalid;
};
path_lookup plat_lookup_path(const char* path);

// Lexical form: '/' separators, "." and "name/.." folded, no trailing separator.
std::string plat_normalize_path(const char* path);

// The error for a path that was not found: a missing name or a missing folder.
DWORD plat_missing_error(const path_lookup& lookup);

// The platform's error code for an errno value.
DWORD plat_error_from_errno(int error);

// Attributes of a file from its status and its extended attributes.
DWORD plat_file_attributes(const std::string& path, const struct stat& status);
bool plat_read_only(const struct stat& status);

// FILETIME (100 ns since 1601) from a time of the file system.
FILETIME plat_filetime(const struct timespec& time);

// Share-mode locks on an open descriptor. plat_take_share_locks checks the locks other handles
// hold against `access` (GENERIC_READ/WRITE, DELETE) and `share` (FILE_SHARE_*) and takes this
// handle's; false with ERROR_SHARING_VIOLATION on a conflict. plat_delete_denied tells whether an
// open handle of the file at `path` refuses deleting and renaming.
bool plat_take_share_locks(int fd, DWORD access, DWORD share);
bool plat_delete_denied(const std::string& path);

// Writes a whole file so that the old one stays intact until the new one is complete: a
// temporary file in the same folder, every write checked, flushed, renamed over the target.
bool plat_write_file_atomically(const std::string& path, const std::string& data);

// Creates `path` and its missing parents with `mode`.
bool plat_make_folders(const std::string& path, mode_t mode);

// The user's private runtime folder of the named mutexes and the message channels
// ($XDG_RUNTIME_DIR/grundo, else /tmp/grundo-<uid>, mode 0700); empty when none can be had.
std::string plat_runtime_folder();
