#include "settings/default_file_read.h"

#include <cstdio>

#include "core/product_variant.h"
#include "files/tagged_text.h"
#include "settings/product_setup.h"

void product_default_path(char* path, size_t size, const char* stem)
{
    const char* suffix = product_variant == 3 ? "fnd" : product_variant == 1 ? "2d" : "3d_kz";
    std::snprintf(path, size, "%s%s%s.def", data_folder, stem, suffix);
}

bool read_default_block(const char* path, const char* tag, const char* end_tag,
                        const std::function<void(char* block)>& read)
{
    char* image = nullptr;
    int64_t length = 0;
    if (!load_text_image(path, &image, &length))
        return false;
    char* block = nullptr;
    const bool found = extract_tagged_block(tag, end_tag, image, &block) != 0;
    free_text_image(image);
    if (!found)
        return false;
    strip_comment_lines(block);
    read(block);
    free_text_image(block);
    return true;
}

const char* default_section(char* block, const char* tag)
{
    char* cursor = block;
    int32_t count = 0;
    if (!seek_tag_count(tag, &cursor, &count) || !cursor || !*cursor)
        return nullptr;
    return cursor + 1;
}
