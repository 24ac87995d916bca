#include "settings/plot_options_file.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/product_variant.h"
#include "files/number_text.h"
#include "files/tagged_text.h"
#include "model/frame_load_state.h"
#include "settings/default_file_write.h"
#include "settings/product_setup.h"
#include "units/unit_factors.h"

int32_t default_diagram_scale = 40;
int32_t default_reaction_scale = 80;
COLORREF default_plate_color = 0xFF00FF;
COLORREF default_wall_color = 0x64E1AF;
COLORREF default_solid_color = 0x787800;
COLORREF default_grid_line_color = 0xC08000;
int32_t default_anim_frames = 7;
double default_deflection_scale = 40.0;
double default_contour_max = 1.0;
double default_contour_min = -1.0;
double default_solid_contour_max = 1.0;
double default_solid_contour_min = -1.0;
double default_rotation_increment = 0.0625 * 3.14159265358979323846;
double default_pullback_distance = 12.0;
int32_t default_reaction_decimals = 1;
double default_zoom_ratio = 1.25;
int32_t default_plot_settings[display_option_count] = {};

namespace {

constexpr int32_t variant_floor = 0;
constexpr int32_t variant_2d = 1;
constexpr int32_t variant_3d = 2;
constexpr int32_t variant_fnd = 3;

bool foundation() { return product_variant == variant_fnd; }
bool two_numbers() { return product_variant == variant_3d || product_variant == variant_floor; }

struct value_section {
    const char* name;
    bool integer;
    void* target;
};

// The sections in file order.
const value_section value_sections[] = {
    {"DIAGRAM_SCALE", true, &default_diagram_scale},
    {"REACTION_SCALE", true, &default_reaction_scale},
    {"PLATE_FILL_COLOR", true, &default_plate_color},
    {"WALLPANEL_FILL_COLOR", true, &default_wall_color},
    {"SOLID_FILL_COLOR", true, &default_solid_color},
    {"BUBBLE_COLOR", true, &default_grid_line_color},
    {"NUM_ANIM_FRAMES", true, &default_anim_frames},
    {"DEFL_MAG_FACTOR", false, &default_deflection_scale},
    {"CONTOUR_MAX", false, &default_contour_max},
    {"CONTOUR_MIN", false, &default_contour_min},
    {"SOLID_CONTOUR_MAX", false, &default_solid_contour_max},
    {"SOLID_CONTOUR_MIN", false, &default_solid_contour_min},
    {"ROTATION_INC", false, &default_rotation_increment},
    {"END_PULLBACK", false, &default_pullback_distance},
    {"REACTION_DECIMAL", true, &default_reaction_decimals},
    {"ZOOM_RATIO", false, &default_zoom_ratio},
};

// Colours are held as COLORREF and written as plain ints; both are 32 bits.
static_assert(sizeof(COLORREF) == sizeof(int32_t));

void store_int(void* target, int32_t value) { std::memcpy(target, &value, sizeof value); }
int32_t load_int(const void* target)
{
    int32_t value = 0;
    std::memcpy(&value, target, sizeof value);
    return value;
}

void set_defaults()
{
    default_diagram_scale = 40;
    default_reaction_scale = 80;
    default_plate_color = 0xFF00FF;
    default_wall_color = 0x64E1AF;
    default_solid_color = 0x787800;
    default_grid_line_color = 0xC08000;
    default_anim_frames = 7;
    default_deflection_scale = 40.0;
    default_contour_max = 1.0;
    default_contour_min = -1.0;
    default_solid_contour_max = 1.0;
    default_solid_contour_min = -1.0;
    default_rotation_increment = 0.0625 * 3.14159265358979323846;
    default_pullback_distance = length_unit_factor;
    default_reaction_decimals = 1;
    default_zoom_ratio = 1.25;

    int32_t* const s = default_plot_settings;
    std::memset(s, 0, sizeof default_plot_settings);
    for (int32_t e : {1, 3, 4, 6, 7, 8, 9, 14, 28, 35, 38, 43, 44, 45, 46, 48, 51, 55, 56, 60, 62, 64, 68, 80, 81,
                      82, 84, 85, 86, 91, 96, 97, 98, 103, 114, 115})
        s[e] = 1;
    for (int32_t e : {2, 25, 32, 69, 89, 101})
        s[e] = 2;
    for (int32_t e : {15, 50, 66, 72, 76})
        s[e] = 3;
    for (int32_t e : {59, 71, 116})
        s[e] = 5;
    s[29] = 6;
    s[16] = 16;
    s[26] = s[92] = s[104] = 20;
    s[39] = 40;
    s[74] = 0x8000;
    if (foundation()) {
        s[26] = 50;
        s[29] = s[38] = s[50] = s[53] = s[57] = s[83] = s[110] = 0;
        s[77] = s[78] = s[84] = s[102] = s[109] = s[118] = 1;
        s[79] = 2;
    }
    if (product_variant == variant_3d && floor_link_mode) {
        s[1] = s[32] = s[42] = 0;
        s[3] = s[12] = s[28] = 3;
    }
    if (product_variant == variant_2d)
        s[33] = 5;
}

void check_values()
{
    if (default_zoom_ratio < 1.0)
        default_zoom_ratio = 1.0;
    if (default_zoom_ratio > 2.0)
        default_zoom_ratio = 2.0;
    int32_t* const s = default_plot_settings;
    if (s[16] < 12 || s[16] > 30)
        s[16] = 16;
    for (int32_t k = 0; k < display_option_count; ++k)
        if (s[k] < 0)
            s[k] = 0;
    if (s[39] == 1)
        s[39] = 40;
    else if (s[39] == 2)
        s[39] = 100;
    const int32_t load_kind = product_variant == variant_floor ? s[72] : foundation() ? s[76] : s[12];
    s[113] = load_kind != 0 ? 1 : 0;
    s[112] = s[114] = s[115] = 0;
}

// Files up to this version predate the wall-panel display options.
void reset_wall_panel_elements(const double version[2])
{
    double margin = 0.0;
    switch (product_variant) {
    case variant_3d: margin = version[0] - 7.13; break;
    case variant_2d: margin = version[0] - 8.03; break;
    case variant_floor: margin = version[1] - 3.23; break;
    default: margin = version[0] - 1.13; break;
    }
    if (margin > 1e-8)
        return;
    int32_t* const s = default_plot_settings;
    s[97] = 1;
    s[98] = 1;
    s[99] = s[100] = 0;
    s[101] = 2;
    s[103] = 1;
    s[104] = 20;
    s[105] = s[106] = s[108] = 0;
}

void read_value(const char* block, const value_section& section)
{
    char tag[64];
    std::snprintf(tag, sizeof tag, "[.%s]", section.name);
    const char* found = std::strstr(block, tag);
    if (!found)
        return;
    const char* cursor = found + std::strlen(tag);
    if (section.integer) {
        int32_t value = 0;
        if (parse_int32(&cursor, &value))
            store_int(section.target, value);
    } else {
        double value = 0.0;
        if (parse_real(&cursor, &value))
            *static_cast<double*>(section.target) = value;
    }
}

void read_versions(const char* block, double version[2])
{
    version[0] = foundation() ? fnd_version : frame_version;
    version[1] = floor_version;
    const char* found = std::strstr(block, "[.VERSION]");
    if (!found)
        return;
    const char* cursor = found + std::strlen("[.VERSION]");
    double first = 0.0, second = 0.0;
    if (!parse_real(&cursor, &first))
        return;
    version[0] = first;
    if (two_numbers() && parse_real(&cursor, &second))
        version[1] = second;
}

void read_display_block(char* block)
{
    char* cursor = block;
    int32_t count = -1;
    if (!seek_tag_count("[.OTHER_PLOT_OPTIONS]", &cursor, &count) || count < 0)
        return;
    if (count > display_option_count)
        count = display_option_count;
    const char* at = cursor;
    for (int32_t k = 0; k < count; ++k) {
        int32_t value = 0;
        if (!parse_int32(&at, &value))
            return;
        default_plot_settings[k] = value;
        const char* semicolon = std::strchr(at, ';');
        if (!semicolon)
            return;
        at = semicolon + 1;
    }
}

void put_int(std::string& text, int32_t value)
{
    char line[32];
    std::snprintf(line, sizeof line, "%d ;\n", value);
    text += line;
}

void put_real(std::string& text, double value, const char* end)
{
    char number[64];
    format_fixed(number, sizeof number, value, 0, 6);
    text += number;
    text += end;
}

bool read_file(const char* path, void (*reader)(const char*))
{
    char* image = nullptr;
    int64_t length = 0;
    if (!load_text_image(path, &image, &length))
        return false;
    reader(image);
    free_text_image(image);
    return true;
}

}  // namespace

void plot_options_path(char* path, size_t size)
{
    const char* suffix = foundation() ? "fnd" : product_variant == variant_2d ? "2d" : "3d_kz";
    std::snprintf(path, size, "%s_plot_opt_%s.def", data_folder, suffix);
}

void init_plot_options()
{
    set_defaults();
    read_legacy_plot_options();
    read_plot_options();
    check_values();
}

void read_legacy_plot_options_text(const char* text)
{
    // One value and one separator character each, in this order.
    double version = 0.0;
    const value_section fields[] = {
        {nullptr, false, &version},
        {nullptr, true, &default_diagram_scale},
        {nullptr, true, &default_reaction_scale},
        {nullptr, true, &default_plate_color},
        {nullptr, true, &default_grid_line_color},
        {nullptr, true, &default_anim_frames},
        {nullptr, false, &default_deflection_scale},
        {nullptr, false, &default_contour_max},
        {nullptr, false, &default_contour_min},
        {nullptr, false, &default_rotation_increment},
        {nullptr, false, &default_pullback_distance},
        {nullptr, true, &default_reaction_decimals},
        {nullptr, false, &default_zoom_ratio},
    };
    const char* cursor = text;
    auto separator = [&cursor] {
        if (*cursor)
            ++cursor;
    };
    for (const value_section& f : fields) {
        if (f.integer) {
            int32_t value = 0;
            if (!parse_int32(&cursor, &value))
                return;
            store_int(f.target, value);
        } else if (!parse_real(&cursor, static_cast<double*>(f.target))) {
            return;
        }
        separator();
    }
    for (int32_t k = 0; k < 100; ++k) {
        if (!parse_int32(&cursor, &default_plot_settings[k]))
            return;
        separator();
    }
}

void read_legacy_plot_options()
{
    char path[700];
    std::snprintf(path, sizeof path, product_variant == variant_2d ? "%s_plopt_2d.def" : "%s_plopt.def", data_folder);
    read_file(path, read_legacy_plot_options_text);
}

bool read_plot_options_text(const char* text)
{
    char* block = nullptr;
    if (!extract_tagged_block("[PLOT_OPTIONS]", "[END_PLOT_OPTIONS]", text, &block))
        return false;
    strip_comment_lines(block);
    double version[2];
    read_versions(block, version);
    for (const value_section& section : value_sections)
        read_value(block, section);
    read_display_block(block);
    reset_wall_panel_elements(version);
    free_text_image(block);
    return true;
}

void read_plot_options()
{
    char path[700];
    plot_options_path(path, sizeof path);
    read_file(path, [](const char* text) { read_plot_options_text(text); });
}

std::string plot_options_text()
{
    std::string text = "[PLOT_OPTIONS]\n\n[.VERSION]\n";
    if (foundation()) {
        put_real(text, fnd_version, ";\n");
    } else if (product_variant == variant_2d) {
        put_real(text, frame_version, ";\n");
    } else {
        put_real(text, frame_version, " ");
        put_real(text, floor_version, ";\n");
    }
    text += "[.END_VERSION]\n\n";
    for (const value_section& section : value_sections) {
        text += "[.";
        text += section.name;
        text += "]\n";
        if (section.integer)
            put_int(text, load_int(section.target));
        else
            put_real(text, *static_cast<const double*>(section.target), " ;\n");
        text += "[.END_";
        text += section.name;
        text += "]\n\n";
    }
    char tag[64];
    std::snprintf(tag, sizeof tag, "[.OTHER_PLOT_OPTIONS] <%d>\n", display_option_count);
    text += tag;
    for (int32_t value : default_plot_settings)
        put_int(text, value);
    text += "[.END_OTHER_PLOT_OPTIONS]\n\n[END_PLOT_OPTIONS]";
    return text;
}

void write_plot_options_file()
{
    char path[700];
    plot_options_path(path, sizeof path);
    replace_default_file(path, plot_options_text());
}
