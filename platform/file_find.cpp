// FindFirstFile/FindNextFile: the matching entries of one folder, taken when the search starts.
#include "platform/files.h"
#include "platform/internal/files_internal.h"
#include "platform/text_encoding.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <dirent.h>
#include <strings.h>
#include <vector>

namespace {

struct find_object : kernel_object {
    std::vector<WIN32_FIND_DATAA> entries;
    size_t next = 0;
};

bool same_letter(char a, char b)
{
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// '*' and '?' without case. "*.*" is every name, dotted or not, as on the platform.
bool wildcard_match(const char* pattern, const char* name)
{
    if (std::strcmp(pattern, "*.*") == 0)
        return true;
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name) {
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern == '?' || (*pattern && same_letter(*pattern, *name))) {
            ++pattern;
            ++name;
        } else if (star) {
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*')
        ++pattern;
    return *pattern == '\0';
}

// "." and ".." first, then case-blind order, as the platform lists a folder.
bool listed_before(const std::string& a, const std::string& b)
{
    auto rank = [](const std::string& name) { return name == "." ? 0 : name == ".." ? 1 : 2; };
    if (rank(a) != rank(b))
        return rank(a) < rank(b);
    int order = strcasecmp(a.c_str(), b.c_str());
    return order != 0 ? order < 0 : a < b;
}

// `name` as on disk; the entry carries it as the program spells it.
bool describe(const std::string& folder, const std::string& disk_name, WIN32_FIND_DATAA& data)
{
    std::string path = folder == "/" ? "/" + disk_name : folder + "/" + disk_name;
    std::string name = plat_program_name(disk_name);
    struct stat status;
    if (stat(path.c_str(), &status) != 0 && lstat(path.c_str(), &status) != 0)
        return false;
    if (name.size() >= sizeof data.cFileName)
        return false;
    data = {};
    data.dwFileAttributes = plat_file_attributes(path, status);
    data.ftCreationTime = plat_filetime(status.st_mtim);
    data.ftLastAccessTime = plat_filetime(status.st_atim);
    data.ftLastWriteTime = plat_filetime(status.st_mtim);
    ULONGLONG size = S_ISDIR(status.st_mode) ? 0 : static_cast<ULONGLONG>(status.st_size);
    data.nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data.nFileSizeLow = static_cast<DWORD>(size);
    std::memcpy(data.cFileName, name.c_str(), name.size() + 1);
    return true;
}

// The disk names of `folder` whose program spelling `pattern` matches, in listing order.
std::vector<std::string> matching_names(const std::string& folder, const std::string& pattern)
{
    std::vector<std::pair<std::string, std::string>> found;  // program spelling, disk name
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return {};
    while (const dirent* entry = readdir(dir)) {
        std::string name = plat_program_name(entry->d_name);
        if (wildcard_match(pattern.c_str(), name.c_str()))
            found.emplace_back(name, entry->d_name);
    }
    closedir(dir);
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return listed_before(a.first, b.first); });
    std::vector<std::string> names;
    for (auto& entry : found)
        names.push_back(std::move(entry.second));
    return names;
}

} // namespace

HANDLE FindFirstFileA(LPCSTR file_name, LPWIN32_FIND_DATAA find_data)
{
    if (!file_name || !find_data) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    std::string text = file_name;
    size_t split = text.find_last_of("/\\");
    std::string pattern = split == std::string::npos ? text : text.substr(split + 1);
    std::string folder_text = split == std::string::npos ? "." : split == 0 ? "/" : text.substr(0, split);
    path_lookup folder = plat_lookup_path(folder_text.c_str());
    struct stat status;
    if (folder.state != path_lookup::found || stat(folder.path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    auto search = std::make_shared<find_object>();
    if (!pattern.empty()) {
        for (const std::string& name : matching_names(folder.path, pattern)) {
            WIN32_FIND_DATAA data;
            if (describe(folder.path, name, data))
                search->entries.push_back(data);
        }
    }
    if (search->entries.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    *find_data = search->entries[0];
    search->next = 1;
    return plat_add_handle(std::move(search));
}

BOOL FindNextFileA(HANDLE find, LPWIN32_FIND_DATAA find_data)
{
    find_object* search = plat_handle_as<find_object>(find);
    if (!search)
        return FALSE;
    if (!find_data) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (search->next >= search->entries.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    *find_data = search->entries[search->next++];
    return TRUE;
}

BOOL FindClose(HANDLE find)
{
    if (!plat_handle_as<find_object>(find))
        return FALSE;
    return CloseHandle(find);
}
