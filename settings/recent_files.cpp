#include "settings/recent_files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "core/product_variant.h"
#include "files/tagged_text.h"
#include "settings/default_file_write.h"
#include "settings/product_setup.h"
#include "settings/settings_values.h"

int32_t recent_file_count = 0;
char recent_file_paths[recent_file_capacity][recent_file_path_size] = {};

namespace {

const char* list_file_of(int32_t variant)
{
    switch (variant) {
    case 0: return "_files_kz.def";
    case 1: return "_files_2d.def";
    case 2: return "_files_3d.def";
    default: return "_files_fnd.def";
    }
}

// The program whose model is in use decides the file written.
int32_t writing_variant()
{
    if (product_variant == 2 && floor_model_in_3d)
        return 0;
    if (product_variant == 3 && floor_model_in_3d)
        return 0;
    if (product_variant == 3 && tlr_model_in_fnd)
        return 2;
    return product_variant;
}

double version_of(int32_t variant)
{
    return variant == 0 ? floor_version : variant == 3 ? fnd_version : frame_version;
}

}  // namespace

void recent_files_path(char* path, size_t size)
{
    std::snprintf(path, size, "%s%s", data_folder, list_file_of(product_variant));
}

void read_recent_files()
{
    char path[700];
    recent_files_path(path, sizeof path);
    char* image = nullptr;
    int64_t length = 0;
    if (!load_text_image(path, &image, &length))
        return;
    // The version section before the first "<" is passed over.
    const char* at = std::strchr(image, '<');
    if (at) {
        char* end = nullptr;
        const long count = std::strtol(at + 1, &end, 10);
        const char* line = end != at + 1 ? std::strchr(end, '\n') : nullptr;
        if (line) {
            recent_file_count = static_cast<int32_t>(std::clamp<long>(count, 0, recent_file_capacity));
            ++line;
            for (int32_t k = 0; k < recent_file_count; ++k) {
                const char* stop = std::strchr(line, '\n');
                const size_t n = stop ? static_cast<size_t>(stop - line) : std::strlen(line);
                const size_t kept = std::min(n, static_cast<size_t>(recent_file_path_size - 1));
                std::memcpy(recent_file_paths[k], line, kept);
                recent_file_paths[k][kept] = '\0';
                line = stop ? stop + 1 : line + n;
            }
        }
    }
    free_text_image(image);
}

void write_recent_files()
{
    const int32_t variant = writing_variant();
    char path[700];
    std::snprintf(path, sizeof path, "%s%s", data_folder, list_file_of(variant));
    char line[80];
    std::snprintf(line, sizeof line, "[VERSION]\n%f;\n[END_VERSION]\n\n", version_of(variant));
    std::string text = line;
    const int32_t count = std::clamp(recent_file_count, 0, recent_file_capacity);
    std::snprintf(line, sizeof line, "[RECENT_FILE_NAMES] <%d>\n", count);
    text += line;
    for (int32_t k = 0; k < count; ++k) {
        text += recent_file_paths[k];
        text += '\n';
    }
    text += "[END_RECENT_FILE_NAMES]";
    replace_default_file(path, text);
}

void delete_old_recent_files()
{
    const char* name = product_variant == 0 ? "fileskz.def" : product_variant == 1 ? "files2d.def" : "files3d.def";
    char path[700];
    std::snprintf(path, sizeof path, "%s%s", data_folder, name);
    unlink(path);
}
