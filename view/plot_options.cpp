#include "view/plot_options.h"

#include "core/product_variant.h"
#include "view/view_record.h"

int32_t view_display_setting = 0;

void reset_view_display_setting()
{
    if (product_variant == 0 || product_variant == 1 || product_variant == 3)
        view_display_setting = 2;
}

void write_plot_options(const view_record& view)
{
    default_diagram_scale = view.diagram_scale;
    default_reaction_scale = view.reaction_scale;
    default_reaction_decimals = view.reaction_decimals;
    default_plate_color = view.plate_color;
    default_wall_color = view.wall_color;
    default_solid_color = view.solid_color;
    default_grid_line_color = view.grid_line_color;
    default_anim_frames = view.anim_frames;
    default_deflection_scale = view.deflection_scale;
    default_contour_max = view.contour_max;
    default_contour_min = view.contour_min;
    default_solid_contour_max = view.solid_contour_max;
    default_solid_contour_min = view.solid_contour_min;
    default_pullback_distance = view.pullback_distance;
    display_options_to_ints(view.display_options, default_plot_settings);

    // A new view has no results to label, colour or deflect by.
    int32_t* const s = default_plot_settings;
    for (int32_t e : {5, 13})
        if (s[e] == 15 || s[e] == 16)
            s[e] = 0;
    if (s[8] > 1)
        s[8] = 1;
    if (s[31] == 3)
        s[31] = 0;
    if (s[88] == 2)
        s[88] = 0;
    s[17] = s[30] = s[87] = 0;
    write_plot_options_file();
}
