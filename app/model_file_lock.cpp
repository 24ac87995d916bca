#include "app/model_file_lock.h"

#include "platform/files.h"
#include "platform/system.h"

#include <cstdio>
#include <cstring>

namespace {

HANDLE held_lock = INVALID_HANDLE_VALUE;
char held_lock_path[MAX_PATH + 8] = "";

bool lock_path_of(const char* model_path, char* out, size_t size)
{
    return model_path && model_path[0] && std::snprintf(out, size, "%s.lock", model_path) < static_cast<int>(size);
}

} // namespace

int32_t model_file_locked(const char* model_path, char* holder)
{
    holder[0] = '\0';
    char path[MAX_PATH + 8];
    if (!lock_path_of(model_path, path, sizeof path))
        return 0;
    if (held_lock != INVALID_HANDLE_VALUE && std::strcmp(path, held_lock_path) == 0)
        return 0;
    HANDLE probe = CreateFileA(path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        CloseHandle(probe);  // left behind by an instance that is gone
        return 0;
    }
    if (GetLastError() != ERROR_SHARING_VIOLATION)
        return 0;
    HANDLE reader = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (reader != INVALID_HANDLE_VALUE) {
        DWORD read = 0;
        if (ReadFile(reader, holder, lock_holder_size - 1, &read, nullptr))
            holder[read] = '\0';
        CloseHandle(reader);
    }
    return 1;
}

int32_t take_model_file_lock(const char* model_path)
{
    release_model_file_lock();
    char path[MAX_PATH + 8];
    if (!lock_path_of(model_path, path, sizeof path))
        return 0;
    HANDLE lock = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (lock == INVALID_HANDLE_VALUE)
        return 0;
    char user[lock_holder_size] = "";
    DWORD size = sizeof user;
    if (!GetUserNameA(user, &size))
        user[0] = '\0';
    DWORD written = 0;
    WriteFile(lock, user, static_cast<DWORD>(std::strlen(user)), &written, nullptr);
    held_lock = lock;
    std::snprintf(held_lock_path, sizeof held_lock_path, "%s", path);
    return 1;
}

void release_model_file_lock()
{
    if (held_lock == INVALID_HANDLE_VALUE)
        return;
    CloseHandle(held_lock);
    held_lock = INVALID_HANDLE_VALUE;
    DeleteFileA(held_lock_path);
    held_lock_path[0] = '\0';
}
