#include "app/single_instance.h"
#include "app/main_frame.h"
#include "settings/product_setup.h"

#include <cstring>

const char instance_mutex_name[] = "6B3C703A-BFDA-484b-9FEA-CBE8F624CC3B";

namespace {

const char click_file_value[] = "Click File";
constexpr int click_file_tries = 10000;

bool usable_path(const char* path)
{
    return path && path[0] && std::strlen(path) <= longest_command_path;
}

bool store_click_file(const char* path)
{
    char key_path[registry_path_size];
    registry_key_path(key_path, sizeof key_path, 0);
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, key_path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                       &key, nullptr) != ERROR_SUCCESS)
        return false;
    const bool stored = RegSetValueEx(key, click_file_value, 0, REG_SZ, (const BYTE*)path,
                                      (DWORD)std::strlen(path) + 1) == ERROR_SUCCESS;
    RegCloseKey(key);
    return stored;
}

} // namespace

int32_t forward_to_running_instance(const char* path)
{
    HWND frame = FindWindow("VexaMainWin", nullptr);
    if (!frame)
        return 0;
    const bool minimised = IsIconic(frame) != FALSE;
    if (minimised)
        ShowWindow(frame, SW_RESTORE);
    if (usable_path(path)) {
        store_click_file(path);
        SendMessage(frame, open_file_message, 0, click_file_lparam);
        return 1;
    }
    if (!minimised)
        MessageBox(nullptr, "An instance of Dovar, Tellar, Kazmira or \nGrundo is already running on this system.",
                   "File Open Error", MB_OK | MB_ICONERROR);
    return 1;
}

int32_t take_click_file(char* path, size_t size)
{
    if (!path || size == 0)
        return 0;
    path[0] = 0;
    char key_path[registry_path_size];
    registry_key_path(key_path, sizeof key_path, 0);
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, key_path, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return 0;
    // The sender writes the value before it sends the message; the tries cover a store that
    // another process has not finished.
    bool read = false;
    for (int attempt = 0; attempt < click_file_tries && !read; ++attempt) {
        DWORD type = 0;
        DWORD length = (DWORD)size;
        read = RegQueryValueEx(key, click_file_value, nullptr, &type, (LPBYTE)path, &length) == ERROR_SUCCESS;
    }
    RegCloseKey(key);
    if (!read) {
        path[0] = 0;
        return -1;
    }
    path[size - 1] = 0;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, key_path, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
        RegDeleteValue(key, click_file_value);
        RegCloseKey(key);
    }
    return 1;
}
