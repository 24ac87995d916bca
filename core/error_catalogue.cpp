#include "core/error_catalogue.h"

#include "platform/windows.h"

int32_t error_code_of(int32_t message)
{
    if (message < 2000)
        return (message - 1000) / 2 + 1001;
    return (message - 2000) / 2 + 2001;
}

bool is_warning_code(int32_t code)
{
    return code == 1078 || code == 1083 || code == 1138;
}

namespace {

// Appends as much of `text` as fits, keeping room for the terminator.
void append_text(char* out, size_t size, size_t& length, const char* text)
{
    for (; text && *text && length + 1 < size; ++text)
        out[length++] = *text;
}

} // namespace

void insert_error_texts(const char* format, const char* first, const char* second, char* out,
                        size_t size)
{
    if (!out || size == 0)
        return;
    size_t length = 0;
    int inserted = 0;
    for (const char* p = format ? format : ""; *p && length + 1 < size; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            append_text(out, size, length, inserted == 0 ? first : inserted == 1 ? second : nullptr);
            ++inserted;
            ++p;
        } else if (p[0] == '%' && p[1] == '%') {
            out[length++] = '%';
            ++p;
        } else {
            out[length++] = *p;
        }
    }
    out[length] = '\0';
}

bool format_error_line(int32_t number, const char* first, const char* second, char* out,
                       size_t size)
{
    if (out && size > 0)
        out[0] = '\0';
    if (number <= 0)
        return false;
    char format[error_string_size];
    if (LoadString(nullptr, static_cast<UINT>(number), format, sizeof format) <= 0)
        return false;
    insert_error_texts(format, first, second, out, size);
    return true;
}
