#include "mesh/quad_mesher_log.h"

#include <cstdarg>

int32_t mesher_log_level = 0;
std::FILE* mesher_log_stream = nullptr;
int32_t refine_log_level = 0;
std::FILE* refine_log_stream = nullptr;

namespace {

int32_t write_log(std::FILE* stream, const char* format, va_list args)
{
    int32_t written = std::vfprintf(stream, format, args);
    std::fflush(stream);
    return written > 0 ? written : 0;
}

}  // namespace

int32_t mesher_log(const char* format, ...)
{
    if (!mesher_log_stream || mesher_log_level <= 0)
        return 0;
    va_list args;
    va_start(args, format);
    int32_t written = write_log(mesher_log_stream, format, args);
    va_end(args);
    return written;
}

int32_t refine_log(const char* format, ...)
{
    if (!refine_log_stream || refine_log_level == 0)
        return 0;
    va_list args;
    va_start(args, format);
    int32_t written = write_log(refine_log_stream, format, args);
    va_end(args);
    return written;
}
