#include "model/table_basics.h"

#include <cstring>

#include "core/text_fields.h"

const char generated_source_tag[] = "GeneratedByVexa";

void zero_memory(void* block, size_t size)
{
    if (block)
        std::memset(block, 0, size);
}

void set_padded_text(char* field, const char* text, int width)
{
    if (!field || width < 0)
        return;
    size_t length = text ? std::strlen(text) : 0;
    if (length > static_cast<size_t>(width))
        length = static_cast<size_t>(width);
    if (length)
        std::memmove(field, text, length);
    field[length] = '\0';
    pad_text(field, width);
}
