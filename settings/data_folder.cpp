#include "settings/data_folder.h"
#include "settings/product_identity.h"
#include "platform/text_encoding.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

namespace {

const char local_path_value[] = "Local Path";

bool is_separator(char c)
{
    return c == '/' || c == '\\';
}

std::string with_separator(std::string folder)
{
    if (!folder.empty() && !is_separator(folder.back()))
        folder += '/';
    return folder;
}

std::string without_separators(std::string folder)
{
    while (folder.size() > 1 && is_separator(folder.back()))
        folder.pop_back();
    return folder;
}

bool is_folder(const std::string& path)
{
    const DWORD attributes = GetFileAttributes(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A text that does not fit is not cut: a shortened folder would name another place.
bool copy_out(const std::string& from, char* text, size_t size)
{
    if (!text || size == 0)
        return false;
    if (from.size() >= size) {
        text[0] = 0;
        return false;
    }
    std::memcpy(text, from.c_str(), from.size() + 1);
    return true;
}

// Makes the folder and any parents it lacks.
bool make_folders(const std::string& folder)
{
    const std::string path = without_separators(folder);
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i < path.size() && !is_separator(path[i]))
            continue;
        const std::string part = path.substr(0, i);
        if (!is_folder(part))
            CreateDirectory(part.c_str(), nullptr);
    }
    return is_folder(path);
}

bool copy_missing(const std::string& from, const std::string& to)
{
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFile((from + "*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return true;
    bool complete = true;
    do {
        const std::string name = entry.cFileName;
        if (name == "." || name == "..")
            continue;
        const std::string source = from + name;
        const std::string target = to + name;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            if (!make_folders(target) || !copy_missing(source + "/", target + "/"))
                complete = false;
        } else if (GetFileAttributes(target.c_str()) == INVALID_FILE_ATTRIBUTES) {
            // CopyFile refuses an existing target, so a file made meanwhile is kept too.
            if (!CopyFile(source.c_str(), target.c_str(), TRUE) && GetLastError() != ERROR_FILE_EXISTS)
                complete = false;
        }
    } while (FindNextFile(search, &entry));
    FindClose(search);
    return complete;
}

enum class value_state { missing, found, too_long };

value_state read_local_path(HKEY root, const char* key_path, size_t limit, std::string& folder)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(root, key_path, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return value_state::missing;
    char text[1024] = {};
    DWORD type = 0;
    DWORD length = sizeof text - 1;
    const LSTATUS status = RegQueryValueEx(key, local_path_value, nullptr, &type, (LPBYTE)text, &length);
    RegCloseKey(key);
    if (status == ERROR_MORE_DATA)
        return value_state::too_long;
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ) || !text[0])
        return value_state::missing;
    folder = with_separator(text);
    return folder.size() < limit ? value_state::found : value_state::too_long;
}

bool write_local_path(HKEY root, const char* key_path, const std::string& folder)
{
    HKEY key = nullptr;
    if (RegCreateKeyEx(root, key_path, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    const LSTATUS status = RegSetValueEx(key, local_path_value, 0, REG_SZ, (const BYTE*)folder.c_str(),
                                         (DWORD)folder.size() + 1);
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

bool same_folder(const std::string& a, const std::string& b)
{
    return strcasecmp(without_separators(a).c_str(), without_separators(b).c_str()) == 0;
}

// The user's data folder, made and filled with what the install data has and it lacks.
bool seeded_user_folder(std::string& folder)
{
    char user[program_path_size];
    if (!user_data_folder(user, sizeof user) || !make_folders(user))
        return false;
    char install[program_path_size];
    if (install_data_folder(install, sizeof install))
        seed_data_folder(install, user);
    folder = user;
    return true;
}

} // namespace

bool install_data_folder(char* text, size_t size)
{
    char program[program_path_size];
    program_folder(program, sizeof program, 1);
    std::string folder = with_separator(program) + "data/";
#ifdef GRUNDO_SOURCE_DATA
    if (!is_folder(folder))
        folder = with_separator(GRUNDO_SOURCE_DATA);
#endif
    if (!is_folder(folder)) {
        copy_out("", text, size);
        return false;
    }
    return copy_out(folder, text, size);
}

bool user_data_folder(char* text, size_t size)
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string base;
    // The environment holds disk names; the program's are single bytes.
    if (xdg && xdg[0] == '/')
        base = plat_program_name(xdg);
    else if (home && home[0] == '/')
        base = with_separator(plat_program_name(home)) + ".local/share";
    else {
        copy_out("", text, size);
        return false;
    }
    return copy_out(with_separator(base) + "grundo/", text, size);
}

bool seed_data_folder(const char* from, const char* to)
{
    if (!to || !to[0] || !make_folders(to))
        return false;
    if (!from || !from[0] || !is_folder(from))
        return true;
    return copy_missing(with_separator(from), with_separator(to));
}

bool local_path_folder(const char* key_path, char* folder, size_t size, HKEY* root)
{
    const HKEY roots[2] = {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER};
    bool over_long = false;
    for (HKEY candidate : roots) {
        std::string named;
        const value_state state = read_local_path(candidate, key_path, size, named);
        over_long = over_long || state == value_state::too_long;
        if (state != value_state::found)
            continue;
        if (!is_folder(named)) {
            char user[program_path_size];
            if (user_data_folder(user, sizeof user) && same_folder(named, user)) {
                std::string remade;
                seeded_user_folder(remade);
            }
        }
        if (root)
            *root = candidate;
        return copy_out(named, folder, size);
    }

    std::string user;
    if (!seeded_user_folder(user) || user.size() >= size)
        return false;
    // A value too long to use is the user's own: it is not written over.
    if (!over_long) {
        for (HKEY candidate : roots) {
            if (!write_local_path(candidate, key_path, user))
                continue;
            if (root)
                *root = candidate;
            break;
        }
    }
    return copy_out(user, folder, size);
}
