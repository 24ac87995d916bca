// Taking up the default-value files of the default region.
#include "core/product_variant.h"
#include "platform/windows.h"
#include "settings/product_setup.h"
#include "commands/preferences_sheet.h"
#include "settings/settings_values.h"

#include <cstdio>

void region_defaults_folder()
{
    static const char* const patterns[4] = {"*_kz*.def", "*_2d*.def", "*_3d*.def", "*_fnd*.def"};
    const int32_t variant = product_variant >= 0 && product_variant <= 3 ? product_variant : 3;
    const int32_t region = default_region >= 0 && default_region < region_count ? default_region : 0;
    char folder[1000];
    std::snprintf(folder, sizeof folder, "%svexa__region_defaults/%s/", data_folder, region_names[region]);
    char pattern[1100];
    std::snprintf(pattern, sizeof pattern, "%s%s", folder, patterns[variant]);
    WIN32_FIND_DATA found;
    HANDLE search = FindFirstFile(pattern, &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        char from[1400];
        char to[1400];
        std::snprintf(from, sizeof from, "%s%s", folder, found.cFileName);
        std::snprintf(to, sizeof to, "%s%s", data_folder, found.cFileName);
        CopyFile(from, to, FALSE);
    } while (FindNextFile(search, &found));
    FindClose(search);
}
