#include "files/read_log.h"

#include "core/error_state.h"
#include "files/tagged_text.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <cstring>

char read_log_path[read_log_path_size] = "";
int32_t read_log_written = read_log_clean;

constexpr int32_t error_read_log_written = 2220;
constexpr int32_t error_read_log_unwritable = 2222;

void begin_read_log(const char* model_path)
{
    size_t length = model_path ? std::strlen(model_path) : 0;
    if (length <= 3 || length >= sizeof read_log_path) {
        read_log_path[0] = '\0';
        read_log_written = read_log_unwritable;
        return;
    }
    std::memcpy(read_log_path, model_path, length + 1);
    std::memcpy(read_log_path + length - 3, "log", 3);
    // A model named "x.log" would be its own log: it must never be deleted or appended to.
    if (std::strcmp(read_log_path, model_path) == 0) {
        read_log_path[0] = '\0';
        read_log_written = read_log_unwritable;
        return;
    }
    DeleteFileA(read_log_path);
    read_log_written = read_log_clean;
}

void append_read_log(const char* message)
{
    read_log_written = read_log_has_messages;
    FILE* file = read_log_path[0] ? plat_fopen(read_log_path, "ab") : nullptr;
    if (!file) {
        read_log_written = read_log_unwritable;
        return;
    }
    write_crlf_text(file, message, nullptr);
    std::fclose(file);
}

int32_t read_log_error()
{
    if (read_log_written == read_log_clean)
        return 0;
    error_id = read_log_written == read_log_has_messages ? error_read_log_written : error_read_log_unwritable;
    set_error_args(read_log_path, read_log_path);
    return 1;
}
