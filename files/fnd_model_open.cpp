#include "files/fnd_model_open.h"
#include "app/main_frame.h"

#include <cstdio>

void open_fnd_model_file(const char* path, int32_t)
{
    if (!path)
        return;
    std::snprintf(model_path, sizeof model_path, "%s", path);
    if (main_window) {
        char title[sizeof product_title + model_path_size + 8];
        std::snprintf(title, sizeof title, "%s - [%s]", product_title, model_path);
        SetWindowText(main_window, title);
    }
}
