// Path resolution (both separators, case-blind fallback), the current folder, full paths, C
// streams, and the process's private temporary folder.
#include "platform/paths.h"
#include "platform/internal/files_internal.h"
#include "platform/testing_system.h"
#include "platform/text_encoding.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string> split_components(const std::string& path)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start)
            parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string join(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

bool exists(const std::string& path)
{
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}

// The entry of `folder` that is `name` without regard to case; the first in byte order when
// several are.
bool find_case_variant(const std::string& folder, const std::string& name, std::string& match)
{
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return false;
    bool found = false;
    while (const dirent* entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, name.c_str()) != 0)
            continue;
        if (!found || std::strcmp(entry->d_name, match.c_str()) < 0)
            match = entry->d_name;
        found = true;
    }
    closedir(dir);
    return found;
}

// Walks the components of a normalised path that does not exist as written.
path_lookup walk_components(const std::string& normalized)
{
    path_lookup result;
    std::vector<std::string> parts = split_components(normalized);
    std::string current = normalized[0] == '/' ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string next = join(current, parts[i]);
        std::string match;
        if (exists(next)) {
            current = next;
        } else if (parts[i] != ".." && find_case_variant(current, parts[i], match)) {
            current = join(current, match);
        } else {
            result.state = i + 1 == parts.size() ? path_lookup::name_missing : path_lookup::folder_missing;
            for (size_t j = i; j < parts.size(); ++j)
                current = join(current, parts[j]);
            break;
        }
    }
    if (result.state == path_lookup::invalid)
        result.state = path_lookup::found;
    result.path = current;
    return result;
}

bool copy_out(const std::string& text, char* out, size_t size)
{
    if (!out || size < text.size() + 1)
        return false;
    std::memcpy(out, text.c_str(), text.size() + 1);
    return true;
}

// The platform's convention for a returned path: the length without terminator when it fits,
// else the size needed with it (and the buffer untouched).
DWORD return_path(const std::string& text, DWORD size, LPSTR buffer)
{
    if (!buffer || size < text.size() + 1)
        return static_cast<DWORD>(text.size() + 1);
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<DWORD>(text.size());
}

bool ends_with_separator(const char* path)
{
    size_t length = std::strlen(path);
    return length > 0 && (path[length - 1] == '/' || path[length - 1] == '\\');
}

std::string current_folder()
{
    std::vector<char> buffer(4096);
    while (!getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE)
            return ".";
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

// ---------------------------------------------------------------------------------------------
// The private temporary folder.

struct temp_state {
    std::string root;                   // set by the test kit; empty: $TMPDIR or /tmp
    std::string folder;                 // made by this process, with a trailing '/'
    pid_t owner = 0;                    // the process that made `folder`
    std::vector<std::string> made;      // every folder to remove at exit
    bool cleanup_registered = false;
};

temp_state& temp()
{
    static temp_state state;
    return state;
}

int remove_entry(const char* path, const struct stat*, int, struct FTW*)
{
    remove(path);
    return 0;
}

// Only the process that made a folder removes it: a forked child shares the list.
void remove_temp_folders()
{
    temp_state& state = temp();
    if (state.owner != getpid())
        return;
    for (const std::string& folder : state.made)
        nftw(folder.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
    state.made.clear();
}

std::string temp_root()
{
    const std::string& root = temp().root;
    if (!root.empty())
        return root;
    const char* tmpdir = getenv("TMPDIR");
    return tmpdir && *tmpdir ? tmpdir : "/tmp";
}

const std::string& private_temp_folder()
{
    temp_state& state = temp();
    if (!state.folder.empty() && state.owner == getpid())
        return state.folder;
    if (state.owner != getpid())
        state.made.clear(); // the parent's folders, not ours to remove
    state.folder.clear();
    state.owner = getpid();
    std::string pattern = join(temp_root(), "grundo-" + std::to_string(getpid()) + "-XXXXXX");
    if (!mkdtemp(pattern.data()))
        return state.folder;
    state.made.push_back(pattern);
    state.folder = pattern + "/";
    if (!state.cleanup_registered) {
        std::atexit(remove_temp_folders);
        state.cleanup_registered = true;
    }
    return state.folder;
}

std::string temp_leaf(const std::string& prefix, UINT number)
{
    char hex[8];
    std::snprintf(hex, sizeof hex, "%X", number & 0xFFFF);
    return prefix + hex + ".TMP";
}

// Numbers from a per-process start, each tried by creating the file, as the platform does; 0
// when none could be made.
UINT create_numbered_file(const std::string& folder, const std::string& prefix)
{
    static UINT counter = 0;
    for (UINT attempt = 0; attempt < 0xFFFF; ++attempt) {
        UINT number = (static_cast<UINT>(getpid()) + ++counter) & 0xFFFF;
        if (number == 0)
            continue;
        int fd = open(join(folder, temp_leaf(prefix, number)).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            close(fd);
            return number;
        }
        if (errno != EEXIST) {
            SetLastError(plat_error_from_errno(errno));
            return 0;
        }
    }
    SetLastError(ERROR_FILE_EXISTS);
    return 0;
}

bool writes(const char* mode)
{
    return std::strpbrk(mode, "wa+") != nullptr;
}

} // namespace

std::string plat_normalize_path(const char* path)
{
    std::string text = path ? path : "";
    for (char& c : text)
        if (c == '\\')
            c = '/';
    if (text.empty())
        return text;
    bool absolute = text[0] == '/';
    std::vector<std::string> parts;
    for (std::string& part : split_components(text)) {
        if (part == ".")
            continue;
        if (part != "..")
            parts.push_back(std::move(part));
        else if (!parts.empty() && parts.back() != "..")
            parts.pop_back();
        else if (!absolute)
            parts.push_back(part); // a leading ".." stays; the root's parent is the root
    }
    std::string result = absolute ? "/" : "";
    for (const std::string& part : parts)
        result = join(result, part);
    return result.empty() ? "." : result;
}

path_lookup plat_lookup_path(const char* path)
{
    path_lookup result;
    if (!path || !*path)
        return result;
    std::string normalized = plat_normalize_path(path);
    std::string disk = plat_disk_name(normalized);
    // A name an older program wrote in single bytes is still found as it stands.
    for (const std::string* candidate : {&disk, &normalized})
        if (exists(*candidate)) {
            result.path = *candidate;
            result.state = path_lookup::found;
            return result;
        }
    return walk_components(disk);
}

DWORD plat_missing_error(const path_lookup& lookup)
{
    return lookup.state == path_lookup::name_missing ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
}

bool plat_resolve_path(const char* path, char* out, size_t size)
{
    path_lookup lookup = plat_lookup_path(path);
    return lookup.state != path_lookup::invalid && copy_out(lookup.path, out, size);
}

std::string plat_resolve_path(const char* path)
{
    return plat_lookup_path(path).path;
}

FILE* plat_fopen(const char* path, const char* mode)
{
    path_lookup lookup = plat_lookup_path(path);
    if (lookup.state == path_lookup::invalid || !mode) {
        errno = EINVAL;
        return nullptr;
    }
    struct stat status;
    if (lookup.state == path_lookup::found && stat(lookup.path.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) {
            errno = EISDIR;
            return nullptr;
        }
        if (writes(mode) && plat_read_only(status)) {
            errno = EACCES;
            return nullptr;
        }
    }
    // Close on exec: a program we start must not keep our files open.
    std::string stream_mode;
    for (const char* c = mode; *c; ++c)
        if (*c != 't')
            stream_mode += *c;
    stream_mode += 'e';
    return std::fopen(lookup.path.c_str(), stream_mode.c_str());
}

DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer)
{
    return return_path(plat_program_name(current_folder()), size, buffer);
}

BOOL SetCurrentDirectoryA(LPCSTR path)
{
    path_lookup lookup = plat_lookup_path(path);
    if (lookup.state != path_lookup::found) {
        SetLastError(plat_missing_error(lookup));
        return FALSE;
    }
    if (chdir(lookup.path.c_str()) != 0) {
        SetLastError(errno == ENOTDIR ? ERROR_DIRECTORY : plat_error_from_errno(errno));
        return FALSE;
    }
    return TRUE;
}

DWORD GetFullPathNameA(LPCSTR file_name, DWORD size, LPSTR buffer, LPSTR* file_part)
{
    if (!file_name || !*file_name) {
        SetLastError(ERROR_INVALID_NAME);
        return 0;
    }
    std::string text = file_name;
    if (text[0] != '/' && text[0] != '\\')
        text = plat_program_name(current_folder()) + "/" + text;
    std::string full = plat_normalize_path(text.c_str());
    if (ends_with_separator(file_name) && full != "/")
        full += '/';
    DWORD result = return_path(full, size, buffer);
    if (file_part && result < size) {
        char* last = std::strrchr(buffer, '/');
        *file_part = last && last[1] ? last + 1 : nullptr;
    }
    return result;
}

DWORD GetTempPathA(DWORD size, LPSTR buffer)
{
    const std::string& folder = private_temp_folder();
    if (folder.empty()) {
        SetLastError(plat_error_from_errno(errno));
        return 0;
    }
    return return_path(plat_program_name(folder), size, buffer);
}

UINT GetTempFileNameA(LPCSTR path, LPCSTR prefix, UINT unique, LPSTR temp_file_name)
{
    path_lookup folder = plat_lookup_path(path);
    struct stat status;
    if (!temp_file_name || folder.state != path_lookup::found || stat(folder.path.c_str(), &status) != 0 ||
        !S_ISDIR(status.st_mode)) {
        SetLastError(temp_file_name ? ERROR_DIRECTORY : ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string leading = std::string(prefix ? prefix : "").substr(0, 3);
    UINT number = unique != 0 ? unique & 0xFFFF : create_numbered_file(folder.path, leading);
    if (number == 0)
        return 0;
    // The caller's buffer holds MAX_PATH characters; the folder stays as the caller wrote it.
    std::string name = (ends_with_separator(path) ? path : std::string(path) + "/") + temp_leaf(leading, number);
    size_t count = std::min<size_t>(name.size(), MAX_PATH - 1);
    std::memcpy(temp_file_name, name.c_str(), count);
    temp_file_name[count] = '\0';
    return number;
}

void plat_set_temp_root(const char* path)
{
    temp_state& state = temp();
    state.root = path ? path : "";
    state.folder.clear();
}
