#include "files/model_paths.h"

#include "app/main_frame.h"

#include <strings.h>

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
