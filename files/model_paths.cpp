#include "files/model_paths.h"

#include <strings.h>

char model_path[model_path_size] = "";
char untitled_name[13] = "";
char model_folder[model_path_size] = "";
char product_title[32] = "";

const char* file_name_part(const char* path)
{
    const char* name = path;
    for (const char* c = path; *c; ++c) {
        if (*c == '\\' || *c == '/')
            name = c + 1;
    }
    return name;
}

bool is_untitled_path(const char* path)
{
    return untitled_name[0] && strcasecmp(file_name_part(path), untitled_name) == 0;
}
