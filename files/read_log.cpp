#include "files/read_log.h"

#include "core/error_state.h"
#include "files/tagged_text.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <cstring>

char read_log_path[read_log_path_size] = "";
int32_t read_log_written = read_log_clean;
int64_t read_log_message_count = 0;

constexpr int32_t error_read_log_written = 2220;
constexpr int32_t error_read_log_unwritable = 2222;

namespace {

// The log's name for model_path into `log`; false when there is none.
bool log_name(const char* model_path, char (&log)[read_log_path_size])
{
    const size_t length = model_path ? std::strlen(model_path) : 0;
    if (length <= 3 || length >= sizeof log)
        return false;
    std::memcpy(log, model_path, length + 1);
    std::memcpy(log + length - 3, "log", 3);
    // A model named "x.log" would be its own log: it must never be deleted or appended to.
    return std::strcmp(log, model_path) != 0;
}

}  // namespace

bool read_log_possible(const char* model_path)
{
    char log[read_log_path_size];
    return log_name(model_path, log);
}

void begin_read_log(const char* model_path)
{
    if (!log_name(model_path, read_log_path)) {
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
    ++read_log_message_count;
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
