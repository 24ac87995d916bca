// Last error and its texts, the kernel handle table, the program's module, computer and user
// names.
#include "platform/system.h"
#include "platform/internal/handle_internal.h"
#include "platform/text_encoding.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace {

thread_local DWORD last_error = ERROR_SUCCESS;

// The program's one module; any non-null value serves, this one is easy to spot in a debugger.
const HINSTANCE program_instance = reinterpret_cast<HINSTANCE>(static_cast<uintptr_t>(0x400000));

struct message_text {
    DWORD code;
    const char* text;
};

// Texts for the codes the layer sets, as the platform words them.
const message_text system_messages[] = {
    {ERROR_SUCCESS, "The operation completed successfully."},
    {ERROR_INVALID_FUNCTION, "Incorrect function."},
    {ERROR_FILE_NOT_FOUND, "The system cannot find the file specified."},
    {ERROR_PATH_NOT_FOUND, "The system cannot find the path specified."},
    {ERROR_TOO_MANY_OPEN_FILES, "The system cannot open the file."},
    {ERROR_ACCESS_DENIED, "Access is denied."},
    {ERROR_INVALID_HANDLE, "The handle is invalid."},
    {ERROR_NOT_ENOUGH_MEMORY, "Not enough memory resources are available to process this command."},
    {ERROR_INVALID_DATA, "The data is invalid."},
    {ERROR_OUTOFMEMORY, "Not enough memory resources are available to complete this operation."},
    {ERROR_CURRENT_DIRECTORY, "The directory cannot be removed."},
    {ERROR_NOT_SAME_DEVICE, "The system cannot move the file to a different disk drive."},
    {ERROR_NO_MORE_FILES, "There are no more files."},
    {ERROR_WRITE_PROTECT, "The media is write protected."},
    {ERROR_WRITE_FAULT, "The system cannot write to the specified device."},
    {ERROR_READ_FAULT, "The system cannot read from the specified device."},
    {ERROR_GEN_FAILURE, "A device attached to the system is not functioning."},
    {ERROR_SHARING_VIOLATION, "The process cannot access the file because it is being used by another process."},
    {ERROR_LOCK_VIOLATION,
     "The process cannot access the file because another process has locked a portion of the file."},
    {ERROR_HANDLE_EOF, "Reached the end of the file."},
    {ERROR_NOT_SUPPORTED, "The request is not supported."},
    {ERROR_FILE_EXISTS, "The file exists."},
    {ERROR_CANNOT_MAKE, "The directory or file cannot be created."},
    {ERROR_INVALID_PARAMETER, "The parameter is incorrect."},
    {ERROR_BUFFER_OVERFLOW, "The file name is too long."},
    {ERROR_DISK_FULL, "There is not enough space on the disk."},
    {ERROR_INSUFFICIENT_BUFFER, "The data area passed to a system call is too small."},
    {ERROR_INVALID_NAME, "The filename, directory name, or volume label syntax is incorrect."},
    {ERROR_MOD_NOT_FOUND, "The specified module could not be found."},
    {ERROR_NEGATIVE_SEEK, "An attempt was made to move the file pointer before the beginning of the file."},
    {ERROR_DIR_NOT_EMPTY, "The directory is not empty."},
    {ERROR_NOT_LOCKED, "The segment is already unlocked."},
    {ERROR_BAD_PATHNAME, "The specified path is invalid."},
    {ERROR_ALREADY_EXISTS, "Cannot create a file when that file already exists."},
    {ERROR_FILENAME_EXCED_RANGE, "The filename or extension is too long."},
    {ERROR_MORE_DATA, "More data is available."},
    {ERROR_NO_MORE_ITEMS, "No more data is available."},
    {ERROR_DIRECTORY, "The directory name is invalid."},
    {ERROR_NOT_OWNER, "Attempt to release mutex not owned by caller."},
    {ERROR_BADDB, "The configuration registry database is corrupt."},
    {ERROR_BADKEY, "The configuration registry key is invalid."},
    {ERROR_CANTOPEN, "The configuration registry key could not be opened."},
    {ERROR_CANTREAD, "The configuration registry key could not be read."},
    {ERROR_CANTWRITE, "The configuration registry key could not be written."},
    {ERROR_REGISTRY_CORRUPT, "The registry is corrupted."},
    {ERROR_KEY_DELETED, "Illegal operation attempted on a registry key that has been marked for deletion."},
    {ERROR_INVALID_WINDOW_HANDLE, "Invalid window handle."},
    {ERROR_INVALID_MENU_HANDLE, "Invalid menu handle."},
    {ERROR_CLASS_ALREADY_EXISTS, "Class already exists."},
    {ERROR_CLASS_DOES_NOT_EXIST, "Class does not exist."},
    {ERROR_RESOURCE_TYPE_NOT_FOUND, "The specified resource type cannot be found in the image file."},
    {ERROR_RESOURCE_NAME_NOT_FOUND, "The specified resource name cannot be found in the image file."},
    {ERROR_CANT_RESOLVE_FILENAME, "The name of the file cannot be resolved by the system."},
};

const char* system_message(DWORD code)
{
    for (const message_text& entry : system_messages)
        if (entry.code == code)
            return entry.text;
    return nullptr;
}

// Handle numbers start well away from the other tables' numbers and step by four as the
// platform's do; they are never reused.
constexpr uintptr_t first_kernel_handle = 0x10000004;

struct handle_table {
    std::map<uintptr_t, std::shared_ptr<kernel_object>> objects;
    uintptr_t next = first_kernel_handle;
};

handle_table& kernel_handles()
{
    static handle_table table;
    return table;
}

// Copies `text` into a caller's buffer of `size` characters with the platform's convention for
// names: on success the length without terminator, else the size needed with it.
BOOL copy_name(const std::string& text, LPSTR buffer, LPDWORD size, DWORD too_small_error, bool count_terminator)
{
    if (!size) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!buffer || *size < text.size() + 1) {
        *size = static_cast<DWORD>(text.size() + 1);
        SetLastError(too_small_error);
        return FALSE;
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    *size = static_cast<DWORD>(text.size() + (count_terminator ? 1 : 0));
    return TRUE;
}

} // namespace

DWORD GetLastError()
{
    return last_error;
}

void SetLastError(DWORD code)
{
    last_error = code;
}

DWORD FormatMessageA(DWORD flags, LPCVOID, DWORD message_id, DWORD, LPSTR buffer, DWORD size, va_list*)
{
    const char* text = (flags & FORMAT_MESSAGE_FROM_SYSTEM) ? system_message(message_id) : nullptr;
    if (!(flags & FORMAT_MESSAGE_FROM_SYSTEM) || (flags & (FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_FROM_HMODULE))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (!text || !buffer) {
        SetLastError(text ? ERROR_INVALID_PARAMETER : ERROR_MR_MID_NOT_FOUND);
        return 0;
    }
    std::string message = std::string(text) + "\r\n";
    DWORD length = static_cast<DWORD>(message.size());
    if (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) {
        LPSTR block = static_cast<LPSTR>(LocalAlloc(LMEM_FIXED, std::max<SIZE_T>(length + 1, size)));
        if (!block)
            return 0;
        std::memcpy(block, message.c_str(), length + 1);
        *reinterpret_cast<LPSTR*>(buffer) = block;
        return length;
    }
    if (size < length + 1) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(buffer, message.c_str(), length + 1);
    return length;
}

DWORD kernel_object::wait(DWORD)
{
    SetLastError(ERROR_INVALID_HANDLE);
    return WAIT_FAILED;
}

HANDLE plat_add_handle(std::shared_ptr<kernel_object> object)
{
    handle_table& table = kernel_handles();
    uintptr_t number = table.next;
    table.next += 4;
    table.objects[number] = std::move(object);
    return reinterpret_cast<HANDLE>(number);
}

std::shared_ptr<kernel_object> plat_handle_object(HANDLE handle)
{
    handle_table& table = kernel_handles();
    auto found = table.objects.find(reinterpret_cast<uintptr_t>(handle));
    if (found == table.objects.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return found->second;
}

BOOL CloseHandle(HANDLE handle)
{
    handle_table& table = kernel_handles();
    auto found = table.objects.find(reinterpret_cast<uintptr_t>(handle));
    if (found == table.objects.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Take the object out first: its destructor may use the table (a process closing its
    // own handles) and must not see itself there.
    std::shared_ptr<kernel_object> object = std::move(found->second);
    table.objects.erase(found);
    object.reset();
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds)
{
    std::shared_ptr<kernel_object> object = plat_handle_object(handle);
    return object ? object->wait(milliseconds) : WAIT_FAILED;
}

HMODULE GetModuleHandleA(LPCSTR module_name)
{
    if (module_name) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    return program_instance;
}

DWORD GetModuleFileNameA(HMODULE module, LPSTR file_name, DWORD size)
{
    if (module && module != program_instance) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    char link[4096];
    ssize_t got = readlink("/proc/self/exe", link, sizeof link - 1);
    if (got < 0 || !file_name || size == 0) {
        SetLastError(got < 0 ? ERROR_GEN_FAILURE : ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    const std::string name = plat_program_name(std::string_view(link, static_cast<size_t>(got)));
    const char* path = name.c_str();
    const size_t length = name.size();
    // Too small: the platform copies what fits, terminates it and returns the size.
    DWORD count = std::min<DWORD>(static_cast<DWORD>(length), size - 1);
    std::memcpy(file_name, path, count);
    file_name[count] = '\0';
    if (static_cast<DWORD>(length) >= size) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    return count;
}

BOOL GetComputerNameA(LPSTR buffer, LPDWORD size)
{
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0)
        std::strcpy(host, "localhost");
    std::string name(host, std::strcspn(host, "."));
    name.resize(std::min<size_t>(name.size(), MAX_COMPUTERNAME_LENGTH));
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return copy_name(name, buffer, size, ERROR_BUFFER_OVERFLOW, false);
}

BOOL GetUserNameA(LPSTR buffer, LPDWORD size)
{
    std::string name;
    if (const passwd* entry = getpwuid(geteuid()))
        name = entry->pw_name;
    else if (const char* user = getenv("USER"))
        name = user;
    // The platform counts the terminator in the size it reports here.
    return copy_name(name, buffer, size, ERROR_INSUFFICIENT_BUFFER, true);
}
