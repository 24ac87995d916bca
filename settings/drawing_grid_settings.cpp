#include "settings/drawing_grid_settings.h"

#include <cstdio>

#include "core/product_variant.h"
#include "files/number_text.h"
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

    drawing_snap_defaults = drawing_snap_settings{1, 1, 0, 2, 1.0, 1.0, 0.0};
}
