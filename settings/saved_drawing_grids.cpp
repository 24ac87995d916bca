#include "settings/saved_drawing_grids.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

#include "core/product_variant.h"
#include "model/increment_list.h"
#include "model/text_helpers.h"
#include "settings/drawing_grid_settings.h"
#include "settings/product_setup.h"
#include "settings/startup_loaders.h"
#include "units/unit_factors.h"

saved_drawing_grid draw_grid_list[saved_grid_capacity] = {};
int32_t draw_grid_count = 0;

namespace {

// One line as text; past the end of the file an empty text.
std::string next_line(std::FILE* file)
{
    char line[saved_grid_text_size + 8] = {};
    if (!line_reader(file, line, sizeof line))
        return {};
    return line;
}

void read_text(std::FILE* file, char* target, size_t size)
{
    const std::string line = next_line(file);
    std::snprintf(target, size, "%s", line.c_str());
}

// A number past the end of the file, or one that does not convert, leaves the field.
template <typename T>
void read_number(std::FILE* file, T& target)
{
    const std::string line = next_line(file);
    char* end = nullptr;
    const double v = std::strtod(line.c_str(), &end);
    if (end == line.c_str())
        return;
    if constexpr (std::is_integral_v<T>)
        target = static_cast<T>(std::strtol(line.c_str(), nullptr, 10));
    else
        target = v;
}

std::string trimmed_right(std::string text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    return text;
}

// Files of the frame and floor programs before the lists held everything on one line: the further
// lines of a direction are joined to its third list with commas.
void join_older_lines(std::FILE* file, int32_t count, char* third, size_t size)
{
    std::string collected;
    for (int32_t k = 0; k < count; ++k) {
        const std::string line = trimmed_right(next_line(file));
        if (line.size() >= 2)
            collected += "," + line;
    }
    if (collected.empty())
        return;
    const std::string joined = trimmed_right(third) + collected;
    std::snprintf(third, size, "%s", joined.c_str());
}

const char* own_file_name()
{
    switch (product_variant) {
    case 0: return "_sgrid_fl.fil";
    case 1: return "_sgrid_2d.fil";
    case 2: return "_sgrid_3d.fil";
    default: return "_sgrid_fnd.fil";
    }
}

}  // namespace

void read_saved_drawing_grids()
{
    draw_grid_count = 0;
    char path[sizeof data_folder + 40];
    std::snprintf(path, sizeof path, "%s%s", data_folder, own_file_name());
    std::FILE* file = std::fopen(path, "rb");
    bool own_file = file != nullptr;
    if (!file && product_variant != 3) {
        std::snprintf(path, sizeof path, "%s%s", data_folder, product_variant == 1 ? "_sgrid2d.fil" : "_sgrid3d.fil");
        file = std::fopen(path, "rb");
    }
    if (!file)
        return;
    const int32_t kind = product_variant == 3 ? 3 : product_variant == 1 ? 1 : 2;
    // Version limits of the frame programs: 2D (kind 1) and 3D/floor (kind 2).
    const auto newer = [kind](double version, double limit_2d, double limit_3d) {
        return kind == 3 || version > (kind == 1 ? limit_2d : limit_3d);
    };
    double version = 0.0;
    int32_t count = 0;
    read_number(file, version);
    read_number(file, count);
    count = std::clamp(count, 0, saved_grid_capacity);
    const double inches = length_unit_factor > 0.0 ? length_unit_factor : 1.0;
    const drawing_grid_settings& current = drawing_grid_defaults;
    for (int32_t r = 0; r < count; ++r) {
        saved_drawing_grid& g = draw_grid_list[r];
        g.skew_angle = 0.0;
        read_text(file, g.name, sizeof g.name);
        for (double& v : g.origin)
            read_number(file, v);
        read_number(file, g.plane);
        read_number(file, g.show_as);
        if (newer(version, 5.1, 4.1))
            read_number(file, g.type);
        else
            g.type = current.radial;
        if (newer(version, 5.52, 4.52))
            read_number(file, g.start_angle);
        else
            g.start_angle = current.start_angle;
        if (newer(version, 5.61, 4.61))
            read_number(file, g.skew_angle);
        else
            g.skew_angle = current.skew_angle;
        for (char (*lists)[saved_grid_text_size] : {g.a_text, g.b_text}) {
            for (int32_t k = 0; k < 3; ++k) {
                read_text(file, lists[k], saved_grid_text_size);
                if (own_file)
                    convert_increments_units(lists[k], saved_grid_text_size, 1.0, inches, 0);
            }
            if (kind != 3) {
                const double v = version;
                if (v < (kind == 1 ? 5.65 : 4.65))
                    join_older_lines(file, 2, lists[2], saved_grid_text_size);
                if (v < (kind == 1 ? 5.15 : 4.15))
                    join_older_lines(file, 7, lists[2], saved_grid_text_size);
            }
        }
        if (newer(version, 5.1, 4.1)) {
            read_text(file, g.angle_text, sizeof g.angle_text);
            read_text(file, g.radial_text, sizeof g.radial_text);
            if (own_file)
                convert_increments_units(g.radial_text, sizeof g.radial_text, 1.0, inches, 0);
        } else {
            std::snprintf(g.angle_text, sizeof g.angle_text, "%s", current.angle_text);
            std::snprintf(g.radial_text, sizeof g.radial_text, "%s", current.radial_text);
        }
        draw_grid_count = r + 1;
    }
    std::fclose(file);
}
