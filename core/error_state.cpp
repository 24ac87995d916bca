#include "core/error_state.h"

#include <cstdio>

int32_t error_id = 0;
char error_entry_text[error_entry_text_size] = "";
error_args_record error_args = {};
int32_t error_sound_enabled = 1;

void set_error_args(const char* first, const char* second)
{
    std::snprintf(error_args.first, sizeof error_args.first, "%s", first ? first : "");
    std::snprintf(error_args.second, sizeof error_args.second, "%s", second ? second : "");
}

void set_error_entry_text(const char* text)
{
    std::snprintf(error_entry_text, sizeof error_entry_text, "%s", text ? text : "");
}
