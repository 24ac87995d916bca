#include "model/text_helpers.h"

#include <strings.h>

#include "settings/rebar_layouts.h"

int32_t line_reader(std::FILE* stream, char* buffer, size_t size)
{
    size_t length = 0;
    int32_t read_any = 0;
    for (int c = stream ? std::fgetc(stream) : EOF; c != EOF; c = std::fgetc(stream)) {
        read_any = 1;
        if (c == '\n')
            break;
        if (c != '\r' && buffer && length + 1 < size)
            buffer[length++] = static_cast<char>(c);
    }
    if (buffer && size > 0)
        buffer[length] = '\0';
    return read_any;
}

namespace {

template <typename Layout>
bool named(const std::vector<Layout>& list, const char* name)
{
    for (const Layout& layout : list)
        if (strncasecmp(layout.name, name, rebar_layout_name_size) == 0)
            return true;
    return false;
}

}  // namespace

int32_t name_in_list(const char* name, int32_t kind)
{
    if (!name)
        return 0;
    switch (kind) {
    case 0: return named(db_bm_flex_layouts, name) ? 1 : 0;
    case 1: return named(db_col_flex_layouts, name) ? 1 : 0;
    case 2: return named(db_shear_layouts, name) ? 1 : 0;
    default: return 0;
    }
}
