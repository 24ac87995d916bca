#include "settings/product_identity.h"
#include "core/product_variant.h"
#include "platform/version_info.h"
#include "settings/product_setup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <vector>

product_context_record product_context = {0, install_standalone, nullptr, {0, 0, 0, 0}, HKEY_LOCAL_MACHINE, 0};

namespace {

const char* const product_line_names[product_line_count] = {
    "Dovar", "Tellar", "Kazmira", "Grundo", "Plinto", "Pedrin", "Profax", "Morvek", "Mastel", "Jointra",
};

void copy_text(char* text, size_t size, const char* from)
{
    if (text && size > 0)
        std::snprintf(text, size, "%s", from);
}

// Reads a string value of at most size - 1 bytes; false when the key or value is missing.
bool read_string_value(HKEY root, const char* key_path, const char* value_name, char* text, size_t size)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(root, key_path, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    char buffer[1024] = {};
    DWORD type = 0;
    DWORD length = sizeof buffer - 1;
    bool read = RegQueryValueEx(key, value_name, nullptr, &type, (LPBYTE)buffer, &length) == ERROR_SUCCESS &&
                (type == REG_SZ || type == REG_EXPAND_SZ);
    RegCloseKey(key);
    if (!read)
        return false;
    buffer[sizeof buffer - 1] = 0;
    if (std::strlen(buffer) >= size)
        buffer[size - 1] = 0;
    copy_text(text, size, buffer);
    return true;
}

bool is_separator(char c)
{
    return c == '/' || c == '\\';
}

// The folder without a trailing separator, so that "C:\\Data" and "C:\\Data\\" compare equal.
void trim_trailing_separators(char* text)
{
    size_t length = std::strlen(text);
    while (length > 1 && is_separator(text[length - 1]))
        text[--length] = 0;
}

} // namespace

int32_t product_index()
{
    switch (product_variant) {
    case 0: return product_index_kazmira;
    case 1: return product_index_dovar;
    case 2: return product_index_tellar;
    case 3: return product_index_grundo;
    }
    return -1;
}

void init_product_context(int32_t index)
{
    if (index > 9)
        return;
    product_context.product_index = index;
    product_context.main_window = nullptr;
    product_context.network_client = 0;
    product_context.registry_root = HKEY_LOCAL_MACHINE;
}

int32_t current_product_index()
{
    return product_context.product_index;
}

void product_name(int32_t index, char* text, size_t size)
{
    copy_text(text, size, index >= 0 && index < product_line_count ? product_line_names[index] : "");
}

double product_version(int32_t index)
{
    switch (index) {
    case product_index_dovar:
    case product_index_tellar: return frame_version;
    case product_index_kazmira: return floor_version;
    case product_index_grundo: return fnd_version;
    }
    return 0.0;
}

void set_product_version_record(uint32_t major, uint32_t minor, uint32_t build, uint32_t revision)
{
    product_context.version = {major, minor, build, revision};
}

version_record get_product_version_record()
{
    return product_context.version;
}

void set_main_window_handle(HWND window)
{
    product_context.main_window = window;
}

HWND main_window_handle()
{
    return product_context.main_window;
}

void set_install_kind(int32_t kind)
{
    product_context.install_kind = kind;
}

int32_t get_install_kind()
{
    return product_context.install_kind;
}

void product_registry_key(int32_t index, int32_t kind, char* text, size_t size)
{
    static const char* const formats[3] = {
        "Software\\Vexa Works\\%s", "Software\\Vexa Works\\%s Network", "Software\\Vexa Works\\%s Server"};
    if (kind < 0 || kind > 2 || !text || size == 0)
        return;
    char name[product_name_size];
    product_name(index, name, sizeof name);
    std::snprintf(text, size, formats[kind], name);
}

void newest_version_key(int32_t index, int32_t kind, char* text, size_t size)
{
    char key_path[registry_path_size] = "";
    product_registry_key(index, kind, key_path, sizeof key_path);
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, key_path, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return;
    DWORD subkeys = 0;
    RegQueryInfoKey(key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr);
    char newest[256] = "";
    double newest_number = 0.0;
    for (DWORD i = 0; i < subkeys; ++i) {
        char name[256] = "";
        DWORD name_size = sizeof name;
        if (RegEnumKeyEx(key, i, name, &name_size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            continue;
        if (std::strlen(name) >= 20)
            continue;
        double number = std::atof(name);
        if (number > newest_number) {
            newest_number = number;
            copy_text(newest, sizeof newest, name);
        }
    }
    RegCloseKey(key);
    if (text && size > 0)
        std::snprintf(text, size, "%s\\%s", key_path, newest);
}

int32_t product_local_path(int32_t index, double, int32_t kind, char* text, size_t size)
{
    char key_path[registry_path_size] = "";
    newest_version_key(index, kind, key_path, sizeof key_path);
    if (!key_path[0])
        return 0;
    return read_string_value(HKEY_LOCAL_MACHINE, key_path, "Local Path", text, size < local_path_size ? size : local_path_size)
               ? 1
               : 0;
}

int32_t product_installed_here(const char* key_path, HKEY* root, int32_t also_per_user)
{
    char here[program_path_size];
    program_folder(here, sizeof here, 2);
    trim_trailing_separators(here);
    const HKEY roots[2] = {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER};
    for (int pass = 0; pass < (also_per_user ? 2 : 1); ++pass) {
        char local[program_path_size] = "";
        if (!read_string_value(roots[pass], key_path, "Local Path", local, sizeof local))
            continue;
        trim_trailing_separators(local);
        if (strcasecmp(local, here) != 0)
            continue;
        if (root)
            *root = roots[pass];
        return 1;
    }
    return 0;
}

int32_t app_path_from_registry(const char* executable, char* text, size_t size)
{
    char key_path[registry_path_size];
    std::snprintf(key_path, sizeof key_path, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\%s",
                  executable ? executable : "");
    return read_string_value(HKEY_LOCAL_MACHINE, key_path, nullptr, text, size < 751 ? size : 751) ? 1 : 0;
}

void program_folder(char* text, size_t size, int32_t mode)
{
    if (!text || size == 0)
        return;
    char path[program_path_size] = "";
    GetModuleFileName(nullptr, path, sizeof path);
    // The command line form may quote it.
    const char* start = path[0] == '"' ? path + 1 : path;
    char unquoted[program_path_size];
    copy_text(unquoted, sizeof unquoted, start);
    size_t length = std::strlen(unquoted);
    if (length > 0 && unquoted[length - 1] == '"')
        unquoted[--length] = 0;
    if (mode != 0) {
        char* last = nullptr;
        for (char* c = unquoted; *c; ++c)
            if (is_separator(*c))
                last = c;
        if (last && (mode == 1 || last == unquoted))
            last[1] = 0;
        else if (last)
            *last = 0;
    }
    copy_text(text, size, unquoted);
}

int32_t file_version(const char* path, version_record* version)
{
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeA(path, &handle);
    if (size == 0 || !version)
        return 0;
    std::vector<char> block(size);
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!GetFileVersionInfoA(path, handle, size, block.data()) ||
        !VerQueryValueA(block.data(), "\\", reinterpret_cast<LPVOID*>(&fixed), &length) || !fixed)
        return 0;
    version->major = HIWORD(fixed->dwFileVersionMS);
    version->minor = LOWORD(fixed->dwFileVersionMS);
    version->build = HIWORD(fixed->dwFileVersionLS);
    version->revision = LOWORD(fixed->dwFileVersionLS);
    return 1;
}

int32_t version_compare(const version_record& a, const version_record& b)
{
    auto number = [](const version_record& v) {
        return (((int32_t)v.major * 10 + (int32_t)v.minor) * 10 + (int32_t)v.build) * 100 + (int32_t)v.revision;
    };
    return number(a) - number(b);
}

double version_as_real(const version_record& version)
{
    return (version.major * 10.0 + version.minor) / 10.0;
}

void version_text(double version, char* text, size_t size, int32_t style)
{
    if (!text || size == 0)
        return;
    char digits[64];
    switch (style) {
    case 0:
        std::snprintf(text, size, "%.1f", version);
        return;
    case 1: {
        // 10.13 -> "10.13" -> "10.1.3"
        std::snprintf(digits, sizeof digits, "%.2f", version);
        size_t length = std::strlen(digits);
        std::snprintf(text, size, "%.*s.%c", (int)(length - 1), digits, digits[length - 1]);
        return;
    }
    case 2: {
        // 8.1305 -> "8.1305" -> major 8, minor 1, build 3, revision 05 -> "8.1.3.5"
        std::snprintf(digits, sizeof digits, "%.4f", version);
        const char* point = std::strchr(digits, '.');
        if (!point || std::strlen(point) < 5)
            return;
        int revision = (point[3] - '0') * 10 + (point[4] - '0');
        std::snprintf(text, size, "%.*s.%c.%c.%d", (int)(point - digits), digits, point[1], point[2], revision);
        return;
    }
    }
}
