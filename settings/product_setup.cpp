#include "settings/product_setup.h"
#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "files/model_paths.h"
#include "settings/data_folder.h"
#include "settings/settings_values.h"

#include <cstdio>
#include <cstring>

double frame_version = 0.0;
double floor_version = 0.0;
double fnd_version = 0.0;
char full_version_text[24] = "";
char display_version_text[24] = "";
char data_folder[600] = "";
char company_name[200] = "";
char autosave_name_format[16] = "";
char help_file_path[650] = "";
char html_help_file_path[650] = "";
int32_t results_menu_pos = 9;
int32_t menu_bar_count = 14;
int32_t director_menu_pos = 13;
int32_t tools_menu_pos = 10;
int32_t detach_item_pos = 10;

namespace {

struct product_version_entry {
    version_record version;
    const char* label;
};

// Indexed by product index: Dovar, Tellar, Kazmira, Grundo.
const product_version_entry version_table[4] = {
    {{10, 1, 0, 0}, "10.1.0.0"},
    {{10, 0, 0, 0}, "10.0.0.0"},
    {{6, 0, 0, 0}, "6.0.0.0"},
    {{4, 0, 0, 0}, "4.0.0.0"},
};

const product_version_entry& version_entry(int32_t index)
{
    return version_table[index >= 1 && index <= 3 ? index : 0];
}

double version_number(const version_record& v)
{
    return (v.major * 10000.0 + v.minor * 1000.0 + v.build * 100.0 + v.revision) / 10000.0;
}

// What one variant's menu bar, help files and new models are called.
struct variant_names {
    int32_t version_index;
    const char* untitled;
    const char* autosave;
    const char* help;
    const char* html_help;
    int32_t results_pos, bar_count, director_pos, tools_pos, detach_pos;
};

constexpr int32_t variant_floor = 0;
constexpr int32_t variant_2d = 1;
constexpr int32_t variant_3d = 2;
constexpr int32_t variant_foundation = 3;

// Indexed by variant. data_folder ends in a separator, so the file names follow it directly.
const variant_names names_by_variant[4] = {
    {product_index_kazmira, "untitled.kzl", "%s__kzauto.tmp", "%skazmiraw.hlp", "%skazmiraw.chm", 7, 12, 11, 10, 10},
    {product_index_dovar, "untitled.dvr", "%s__2dauto.tmp", "%sdovarw.hlp", "%sdovarw.chm", 9, 13, 13, 10, 10},
    {product_index_tellar, "untitled.tlr", "%s__3dauto.tmp", "%stellarw.hlp", "%stellarw.chm", 9, 14, 13, 10, 10},
    {product_index_grundo, "untitled.fnd", "%s__fndauto.tmp", "%sgrundow.hlp", "%sgrundow.chm", 9, 14, 13, 10, 4},
};

void set_model_names(const variant_names& names)
{
    std::snprintf(untitled_name, sizeof untitled_name, "%s", names.untitled);
    std::snprintf(autosave_name_format, sizeof autosave_name_format, "%s", names.autosave);
}

// A variant outside the line runs with the 3D program's values.
void set_variant_values(const variant_names& names)
{
    const product_version_entry& entry = version_entry(names.version_index);
    product_version_texts(entry.version, entry.label, full_version_text, sizeof full_version_text,
                          display_version_text, sizeof display_version_text);
    set_model_names(names);
    std::snprintf(help_file_path, sizeof help_file_path, names.help, data_folder);
    std::snprintf(html_help_file_path, sizeof html_help_file_path, names.html_help, data_folder);
    results_menu_pos = names.results_pos;
    menu_bar_count = names.bar_count;
    director_menu_pos = names.director_pos;
    tools_menu_pos = names.tools_pos;
    detach_item_pos = names.detach_pos;
}

void set_variant_names()
{
    const bool known = product_variant >= variant_floor && product_variant <= variant_foundation;
    set_variant_values(names_by_variant[known ? product_variant : variant_3d]);
    // A model carried over keeps the names of the program it belongs to; the floor link wins.
    if (product_variant == variant_foundation && tlr_model_in_fnd)
        set_model_names(names_by_variant[variant_3d]);
    if (product_variant == variant_floor || floor_model_in_3d)
        set_model_names(names_by_variant[variant_floor]);
}

} // namespace

version_record product_version_record(int32_t index)
{
    return version_entry(index).version;
}

double product_table_version(int32_t index)
{
    return version_number(version_entry(index).version);
}

void product_version_texts(const version_record& v, const char* label, char* full, size_t full_size, char* display,
                           size_t display_size)
{
    char text[64];
    if (v.revision != 0)
        std::snprintf(text, sizeof text, "%u.%u.%u.%u", v.major, v.minor, v.build, v.revision);
    else
        std::snprintf(text, sizeof text, "%u.%u.%u", v.major, v.minor, v.build);
    if (full && full_size > 0)
        std::snprintf(full, full_size, "%s", text);
    if (display && display_size > 0)
        std::snprintf(display, display_size, "%s", v.revision != 0 && label ? label : text);
}

void registry_key_path(char* text, size_t size, int32_t kind)
{
    if (!text || size == 0 || kind < 0 || kind > 1)
        return;
    char name[product_name_size];
    product_name(product_index(), name, sizeof name);
    double version = (int)(product_version(product_index()) * 10.0 + 1e-9) / 10.0;
    std::snprintf(text, size, kind == 0 ? "Software\\Vexa Works\\%s\\%2.1f" : "Software\\Vexa Works\\%s Network\\%2.1f",
                  name, version);
}

// The data folder: the "Local Path" of the product's key, which the first run points at the
// user's own data folder seeded from the install data; the program's folder when even that cannot
// be made. Always ends in a separator.
int32_t read_install_folder()
{
    std::snprintf(company_name, sizeof company_name, "%s", "Your Company Name");
    char key_path[registry_path_size];
    registry_key_path(key_path, sizeof key_path, 0);
    HKEY root = HKEY_LOCAL_MACHINE;
    // Room is left for the file names that are appended to it.
    if (local_path_folder(key_path, data_folder, sizeof data_folder - 40, &root))
        product_context.registry_root = root;
    else
        program_folder(data_folder, sizeof data_folder, 2);
    size_t length = std::strlen(data_folder);
    if (length == 0 || (data_folder[length - 1] != '/' && data_folder[length - 1] != '\\'))
        std::snprintf(data_folder + length, sizeof data_folder - length, "/");
    return 1;
}

void adjust_director_menu(HMENU menu)
{
    if (!menu)
        return;
    const int32_t director = director_menu_pos;
    switch (product_variant) {
    case variant_2d:
        EnableMenuItem(menu, director, MF_BYPOSITION | MF_GRAYED);
        break;
    case variant_3d:
        if (!floor_model_in_3d) {
            if (HMENU popup = GetSubMenu(menu, director))
                DeleteMenu(popup, 0, MF_BYPOSITION);
        }
        break;
    case variant_foundation:
        if (!tlr_model_in_fnd)
            EnableMenuItem(menu, director, MF_BYPOSITION | MF_GRAYED);
        break;
    }
}

int32_t product_setup(int32_t first)
{
    const int32_t index = product_index();
    if (first) {
        frame_version = version_number(version_entry(product_variant == variant_2d ? 0 : 1).version);
        floor_version = version_number(version_entry(2).version);
        fnd_version = version_number(version_entry(3).version);
        const version_record v = product_version_record(index);
        set_product_version_record(v.major, v.minor, v.build, v.revision);
        set_install_kind(install_standalone);
        read_install_folder();
    }
    set_variant_names();
    product_name(index, product_title, sizeof product_title);
    // Before the frame exists there is no menu yet: start-up trims it once it is made.
    adjust_director_menu(main_window ? GetMenu(main_window) : nullptr);
    return 1;
}
