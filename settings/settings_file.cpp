#include "settings/settings_file.h"
#include "settings/product_setup.h"

#include <cstdio>

char model_path_stem[600] = "";

void load_settings(int32_t)
{
    std::snprintf(model_path_stem, sizeof model_path_stem, "%s", data_folder);
}
