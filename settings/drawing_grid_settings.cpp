#include "settings/drawing_grid_settings.h"

#include <cstdio>

#include "core/product_variant.h"
#include "files/number_text.h"
#include "model/increment_list.h"
#include "settings/default_file_read.h"
#include "settings/record_scan.h"
#include "units/unit_factors.h"

drawing_grid_settings drawing_grid_defaults = {};
drawing_snap_settings drawing_snap_defaults = {};

void set_drawing_grid_defaults()
{
    drawing_grid_settings& g = drawing_grid_defaults;
    g = drawing_grid_settings{};
    g.plane = product_variant == 0 ? 2 : 1;
    g.show_as = 2;
    // One foot and two feet in the current length unit.
    const double inches = length_unit_factor > 0.0 ? length_unit_factor : 1.0;
    char foot[40], two_feet[40];
    format_general(foot, sizeof foot, 12.0 / inches, 0, 6);
    format_general(two_feet, sizeof two_feet, 24.0 / inches, 0, 6);
    std::snprintf(g.a_text[0], sizeof g.a_text[0], "30@%s", foot);
    std::snprintf(g.b_text[0], sizeof g.b_text[0], "30@%s", foot);
    std::snprintf(g.angle_text, sizeof g.angle_text, "8@22.5");
    std::snprintf(g.radial_text, sizeof g.radial_text, "10,10@%s", two_feet);
    g.grid_x_count = g.grid_y_count = 30;
    g.grid_angle_count = 8;
    g.grid_radius_count = 11;

    drawing_snap_defaults = drawing_snap_settings{1, 1, 0, 2, 1.0, 1.0, 0.0};
}

namespace {

void read_int(char* block, const char* tag, int32_t& target)
{
    if (const char* at = default_section(block, tag))
        record_scan(at).whole(target);
}

void read_real(char* block, const char* tag, double& target)
{
    if (const char* at = default_section(block, tag))
        record_scan(at).real(target);
}

void read_text(char* block, const char* tag, char* target, int32_t size)
{
    if (const char* at = default_section(block, tag))
        record_scan(at).label(target, size);
}

}  // namespace

void read_dwgrid_defaults()
{
    char path[700];
    product_default_path(path, sizeof path, "_dwgrid_");
    read_default_block(path, "[DRAWING_GRID]", "[END_DRAWING_GRID]", [](char* block) {
        drawing_grid_settings& g = drawing_grid_defaults;
        for (int32_t k = 0; k < 3; ++k)
            g.a_text[k][0] = g.b_text[k][0] = '\0';
        g.angle_text[0] = g.radial_text[0] = '\0';
        read_real(block, "[.ORIGIN_X]", g.origin[0]);
        read_real(block, "[.ORIGIN_Y]", g.origin[1]);
        read_real(block, "[.ORIGIN_Z]", g.origin[2]);
        read_int(block, "[.GRID_PLANE]", g.plane);
        read_int(block, "[.GRID_TYPE]", g.radial);
        const char* axis_tags[2][3] = {{"[.A_AXIS_1]", "[.A_AXIS_2]", "[.A_AXIS_3]"},
                                       {"[.B_AXIS_1]", "[.B_AXIS_2]", "[.B_AXIS_3]"}};
        for (int32_t k = 0; k < 3; ++k) {
            read_text(block, axis_tags[0][k], g.a_text[k], grid_text_size);
            read_text(block, axis_tags[1][k], g.b_text[k], grid_text_size);
        }
        read_int(block, "[.NUM_GRIDS_A]", g.grid_x_count);
        read_int(block, "[.NUM_GRIDS_B]", g.grid_y_count);
        read_real(block, "[.SKEW_ANGLE]", g.skew_angle);
        read_real(block, "[.START_ANGLE]", g.start_angle);
        read_text(block, "[.ANGLE_INCREMENTS]", g.angle_text, grid_radial_text_size);
        read_text(block, "[.RADIAL_INCREMENTS]", g.radial_text, grid_radial_text_size);
        read_int(block, "[.NUM_ANGLE_INC]", g.grid_angle_count);
        read_int(block, "[.NUM_RADIAL_INC]", g.grid_radius_count);
        read_int(block, "[.SHOW_GRID_AS]", g.show_as);
        // Files without a version hold the lengths as typed.
        if (!default_section(block, "[.VERSION]"))
            return;
        const double inches = length_unit_factor > 0.0 ? length_unit_factor : 1.0;
        for (int32_t k = 0; k < 3; ++k) {
            convert_increments_units(g.a_text[k], grid_text_size, 1.0, inches, 0);
            convert_increments_units(g.b_text[k], grid_text_size, 1.0, inches, 0);
        }
        convert_increments_units(g.radial_text, grid_radial_text_size, 1.0, inches, 0);
    });
}

void read_dwsnap_defaults()
{
    char path[700];
    product_default_path(path, sizeof path, "_dwsnap_");
    read_default_block(path, "[DRAWING_SNAP]", "[END_DRAWING_SNAP]", [](char* block) {
        drawing_snap_settings& s = drawing_snap_defaults;
        read_int(block, "[.QUARTER_POINTS]", s.quarter_points);
        read_int(block, "[.THIRD_POINTS]", s.third_points);
        read_int(block, "[.PLANE]", s.plane);
        read_real(block, "[.X_INC]", s.increment_1);
        read_real(block, "[.Y_INC]", s.increment_2);
        read_real(block, "[.Z_INC]", s.location);
        read_int(block, "[.USE_UNI_INC]", s.universal);
    });
}
