// What a model view shows and how: 120 ints in the order the plot options file and the saved
// views store them (element 0 is kept but unused).
#pragma once

#include <cstdint>
#include <cstddef>
#include <cstring>

#include "settings/plot_options_file.h"

struct display_options_block {
    int32_t unused_0;
    int32_t show_joints;
    int32_t joint_labels;
    int32_t member_draw;            // 0 off, 1 wireframe, 2 colour coded, 3 rendered
    int32_t info_legend;
    int32_t member_labels;
    int32_t show_pinned_ends;
    int32_t show_rigid_offsets;
    int32_t member_color_basis;
    int32_t show_supports;
    int32_t show_spring_values;
    int32_t black_background;
    int32_t load_kind;
    int32_t member_labels_rendered;
    int32_t show_load_values;
    int32_t project_grid;           // +1 shown, +2 dashed
    int32_t bubble_size;
    int32_t deflected_kind;         // 0 none, 1 a combination, 2 a mode shape
    int32_t undeflected_shadow;
    int32_t gravity_elements;
    int32_t member_diagram;
    int32_t diagram_values;
    int32_t auto_springs;
    int32_t reaction_mask;
    int32_t single_view_flag;
    int32_t pullback_kind;
    int32_t plate_transparency;
    int32_t member_transparency;
    int32_t plate_draw;             // 0 off, 1 wireframe, 2 colour fill, 3 rendered
    int32_t plate_labels;
    int32_t plate_contours;
    int32_t plate_color_basis;
    int32_t plate_value_size;
    int32_t contour_value;
    int32_t show_diaphragms;
    int32_t show_pinned_points;
    int32_t corner_force_value;
    int32_t detailing_info;
    int32_t show_axes;
    int32_t diagram_transparency;
    int32_t load_case;
    int32_t load_combination;
    int32_t load_category;
    int32_t show_point_loads;
    int32_t show_member_point_loads;
    int32_t show_dist_loads;
    int32_t show_surface_loads;
    int32_t contour_user_range;
    int32_t show_area_loads;
    int32_t show_mesh;
    int32_t plate_outline;
    int32_t show_wall_loads;
    int32_t show_transient_wall_loads;
    int32_t show_generated_points;
    int32_t column_detail_info;
    int32_t show_footings;
    int32_t show_column_splices;
    int32_t footing_axes;
    int32_t point_display;
    int32_t member_display_bits;
    int32_t slab_edge_display;
    int32_t area_load_display;
    int32_t opening_edge_display;
    int32_t beam_labels;
    int32_t member_color_basis_fnd;
    int32_t slab_labels;
    int32_t floor_option_f;
    int32_t soil_region_labels;
    int32_t show_walls;
    int32_t member_thickness;
    int32_t deck_display;
    int32_t floor_load_category;
    int32_t floor_load_kind;
    int32_t show_other_floor;
    int32_t other_floor_color;
    int32_t load_category_fnd;
    int32_t fnd_load_kind;          // 0 none, 2 a combination, 3 a category
    int32_t show_pile_caps;         // +1 shown, +2 rendered, +4 axes, +8 pile labels
    int32_t strip_span_flags;
    int32_t design_cut_labels;
    int32_t show_pedestals;         // +1 shown, +2 rendered, +4 axes
    int32_t show_soil_regions;
    int32_t show_design_strips;
    int32_t design_strip_labels;
    int32_t show_design_cuts;
    int32_t solid_draw;
    int32_t solid_labels;
    int32_t solid_contours;
    int32_t solid_color_basis;
    int32_t solid_value_size;
    int32_t solid_option;
    int32_t solid_outline;
    int32_t solid_transparency;
    int32_t solid_value;
    int32_t solid_user_range;
    int32_t strip_diagram;
    int32_t other_floor_below;
    int32_t wall_draw;
    int32_t wall_labels;
    int32_t wall_contours;
    int32_t wall_color_basis;
    int32_t wall_value_size;
    int32_t show_piles;             // +1 shown, +2 rendered, +4 axes
    int32_t wall_outline;
    int32_t wall_transparency;
    int32_t wall_option_a;
    int32_t wall_option_b;
    int32_t wall_option_c;
    int32_t wall_texture;
    int32_t span_label_points;
    int32_t auto_cut_labels;
    int32_t block_option;
    int32_t load_page_state;
    int32_t loads_shown;
    int32_t same_lc_for_loads;
    int32_t results_drawable;
    int32_t floor_diaphragm_display;
    int32_t hide_beam_reactions;
    int32_t show_retaining_walls;   // +1 shown, +2 rendered
    int32_t retaining_wall_labels;
};
static_assert(sizeof(display_options_block) == display_option_count * sizeof(int32_t));
static_assert(offsetof(display_options_block, show_retaining_walls) == 118 * sizeof(int32_t));
static_assert(offsetof(display_options_block, show_piles) == 102 * sizeof(int32_t));
static_assert(offsetof(display_options_block, show_pile_caps) == 77 * sizeof(int32_t));
static_assert(offsetof(display_options_block, show_axes) == 38 * sizeof(int32_t));

// The block as the 120 ints the files hold, and back.
inline void display_options_to_ints(const display_options_block& block, int32_t* ints)
{
    std::memcpy(ints, &block, sizeof block);
}
inline void display_options_from_ints(const int32_t* ints, display_options_block& block)
{
    std::memcpy(&block, ints, sizeof block);
}
