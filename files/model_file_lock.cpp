#include "files/model_file_lock.h"

#include "platform/files.h"
#include "platform/system.h"
#include "platform/system_info.h"
#include "platform/paths.h"
#include "platform/text_encoding.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <cstring>

namespace {

HANDLE held_lock = INVALID_HANDLE_VALUE;
char held_lock_path[MAX_PATH + 8] = "";

constexpr int32_t name_buffer = 128;

// The lock goes beside the file the path leads to, so that a second name for the same model (a
// symbolic link) finds the same lock.
bool lock_path_of(const char* model_path, char* out, size_t size)
{
    if (!model_path || !model_path[0])
        return false;
    std::string target = plat_resolve_path(model_path);
    char real[PATH_MAX];
    if (!target.empty() && realpath(target.c_str(), real))
        target = plat_program_name(real);  // the file calls below take the program's spelling
    else
        target = model_path;
    return std::snprintf(out, size, "%s.lock", target.c_str()) < static_cast<int>(size);
}

void append(lock_owner_text* owner, const char* piece)
{
    const size_t room = sizeof owner->text - 1 - static_cast<size_t>(owner->length);
    size_t length = std::strlen(piece);
    if (length > room)
        length = room;
    std::memcpy(owner->text + owner->length, piece, length);
    owner->length += static_cast<int32_t>(length);
    owner->text[owner->length] = '\0';
}

void append_who(lock_owner_text* owner)
{
    char display[name_buffer] = "", account[name_buffer] = "";
    ULONG size = name_buffer;
    if (!GetUserNameExA(NameDisplay, display, &size))
        display[0] = '\0';
    size = name_buffer;
    if (!GetUserNameExA(NameSamCompatible, account, &size))
        account[0] = '\0';
    if (display[0] && account[0]) {
        append(owner, display);
        append(owner, " (");
        append(owner, account);
        append(owner, ") ");
    } else if (display[0] || account[0]) {
        append(owner, display[0] ? display : account);
        append(owner, " ");
    } else {
        append(owner, "another user ");
    }
}

void append_where(lock_owner_text* owner)
{
    char host[name_buffer] = "";
    DWORD size = name_buffer;
    if (GetComputerNameExA(ComputerNamePhysicalDnsHostname, host, &size) && host[0]) {
        append(owner, "at ");
        append(owner, host);
        append(owner, " ");
    }
}

void append_when(lock_owner_text* owner)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    char date[name_buffer] = "", time[name_buffer] = "", when[2 * name_buffer + 2];
    if (GetDateFormatA(LOCALE_USER_DEFAULT, DATE_YEARMONTH, &now, nullptr, date, name_buffer) <= 0)
        date[0] = '\0';
    if (GetTimeFormatA(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &now, nullptr, time, name_buffer) <= 0)
        time[0] = '\0';
    std::snprintf(when, sizeof when, "%s %s", date, time);
    if (date[0] || time[0]) {
        append(owner, "since ");
        append(owner, when);
    }
}

} // namespace

void model_lock_owner_text(lock_owner_text* owner)
{
    owner->text[0] = '\0';
    owner->length = 0;
    append_who(owner);
    append_where(owner);
    append_when(owner);
}

HANDLE create_model_lock_file(const char* model_path)
{
    char path[MAX_PATH + 8];
    if (!lock_path_of(model_path, path, sizeof path))
        return INVALID_HANDLE_VALUE;
    HANDLE lock = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (lock == INVALID_HANDLE_VALUE)
        return lock;
    lock_owner_text owner;
    model_lock_owner_text(&owner);
    DWORD written = 0;
    WriteFile(lock, owner.text, static_cast<DWORD>(owner.length), &written, nullptr);
    return lock;
}

int32_t lock_held_by_other(const char* model_path, const char* own_lock)
{
    char path[MAX_PATH + 8];
    if (!lock_path_of(model_path, path, sizeof path) || GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES)
        return 0;
    if (own_lock && own_lock[0] && std::strcmp(own_lock, path) == 0)
        return 0;
    HANDLE probe = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                               nullptr);
    if (probe == INVALID_HANDLE_VALUE)
        return 1;
    CloseHandle(probe);  // left behind by an instance that is gone
    DeleteFileA(path);
    return 0;
}

int32_t read_model_lock_text(const char* model_path, char* text)
{
    char path[MAX_PATH + 8];
    if (!lock_path_of(model_path, path, sizeof path))
        return 0;
    HANDLE reader = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (reader == INVALID_HANDLE_VALUE)
        return 0;
    char buffer[lock_holder_size];
    DWORD read = 0;
    const BOOL ok = ReadFile(reader, buffer, lock_holder_size - 1, &read, nullptr);
    CloseHandle(reader);
    if (!ok)
        return 0;
    buffer[read] = '\0';
    std::memcpy(text, buffer, read + 1);
    return 1;
}

int32_t model_file_locked(const char* model_path, char* holder)
{
    if (holder)
        holder[0] = '\0';
    const int32_t held = lock_held_by_other(model_path, held_lock_path);
    if (held && holder)
        read_model_lock_text(model_path, holder);
    return held;
}

int32_t take_model_file_lock(const char* model_path)
{
    char path[MAX_PATH + 8];
    if (!lock_path_of(model_path, path, sizeof path))
        return 0;
    if (held_lock != INVALID_HANDLE_VALUE && std::strcmp(path, held_lock_path) == 0)
        return 1;
    HANDLE lock = create_model_lock_file(model_path);
    // A lock file nobody holds is deleted by the test, and then ours can be created.
    if (lock == INVALID_HANDLE_VALUE && !lock_held_by_other(model_path, ""))
        lock = create_model_lock_file(model_path);
    if (lock == INVALID_HANDLE_VALUE)
        return 0;
    release_model_file_lock();
    held_lock = lock;
    std::snprintf(held_lock_path, sizeof held_lock_path, "%s", path);
    return 1;
}

int32_t release_model_file_lock()
{
    if (held_lock == INVALID_HANDLE_VALUE)
        return 0;
    if (!CloseHandle(held_lock))
        return 0;
    held_lock = INVALID_HANDLE_VALUE;
    const BOOL deleted = DeleteFileA(held_lock_path);
    held_lock_path[0] = '\0';
    return deleted ? 1 : 0;
}

const char* own_model_lock_name()
{
    return held_lock_path;
}

void new_guid_text(char* text)
{
    GUID guid = {};
    if (CoCreateGuid(&guid) != S_OK)
        std::memset(&guid, 0, sizeof guid);
    std::snprintf(text, guid_text_size, "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                  static_cast<unsigned>(guid.Data1), guid.Data2, guid.Data3, guid.Data4[0], guid.Data4[1],
                  guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
}
