// A private registry, mutex folder and temporary folder for each start-up test, so that tests
// running side by side (and the user's own files) never meet.
#pragma once

#include "platform/testing.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

struct private_system {
    std::string folder;

    private_system()
    {
        char name[] = "/tmp/grundo-entry-XXXXXX";
        folder = mkdtemp(name) ? name : "";
        std::filesystem::create_directories(folder + "/registry");
        std::filesystem::create_directories(folder + "/runtime");
        plat_set_registry_folder((folder + "/registry").c_str());
        plat_set_runtime_folder((folder + "/runtime").c_str());
    }
    ~private_system()
    {
        plat_set_registry_folder(nullptr);
        plat_set_runtime_folder(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    private_system(const private_system&) = delete;
    private_system& operator=(const private_system&) = delete;
};

// Writes a string value, making the key.
inline void set_registry_text(HKEY root, const char* key_path, const char* name, const char* text)
{
    HKEY key = nullptr;
    RegCreateKeyEx(root, key_path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    RegSetValueEx(key, name, 0, REG_SZ, (const BYTE*)text, (DWORD)std::strlen(text) + 1);
    RegCloseKey(key);
}

// The value's text, or "<none>" when it is missing.
inline std::string registry_text(HKEY root, const char* key_path, const char* name)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(root, key_path, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return "<none>";
    char text[1200] = {};
    DWORD size = sizeof text - 1;
    LSTATUS status = RegQueryValueEx(key, name, nullptr, nullptr, (LPBYTE)text, &size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS ? text : "<none>";
}
