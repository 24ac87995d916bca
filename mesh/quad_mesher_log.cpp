#include "mesh/quad_mesher_log.h"

#include <cstdarg>

int32_t mesher_log_level = 0;
std::FILE* mesher_log_stream = nullptr;

void mesher_log(const char* format, ...)
{
    if (!mesher_log_stream || mesher_log_level <= 0)
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(mesher_log_stream, format, args);
    va_end(args);
    std::fflush(mesher_log_stream);
}
