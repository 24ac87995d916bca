// The state of one model view. Only the fields that the model store reads and writes so far are
// here; the view window fills in the rest.
#pragma once

#include <cstdint>

#include "model/area_load_tool_settings.h"
#include "model/table_basics.h"

// Settings of the view's solid-extrusion tool.
struct extrusion_tool_settings {
    int32_t material_family;
    int32_t section_set;
    char solid_prefix[label_size];
    char joint_prefix[label_size];
    double vector[3];          // extrusion vector X, Y, Z
    int32_t solid_count;       // solids along the vector
    int32_t activity;          // activity option of the new solids
};

// Settings the plate tool gives the plates it adds (the arguments of add_plate).
struct plate_tool_settings {
    int32_t material_type;
    int32_t material;
    double thickness;
    double direction_1;
    double direction_2;
    int32_t activity;
    int32_t formulation;
    int32_t releases[4];
    int32_t plate_int_f;
};

// Settings the wall panel tool gives the panels it adds (the arguments of add_wall_panel).
struct wall_panel_tool_settings {
    int32_t material_type;
    int32_t material;
    int32_t activity;
    double thickness;
    int32_t design_rule;
};

// The drawing grid's increment lists hold at most this many values each.
constexpr int32_t grid_increment_capacity = 510;

// One row of a view's strip-cut flags: per automatic cut of a design strip its label, its
// selected flag and the copy of that flag the unselect lists keep.
constexpr int32_t strip_cut_select_entries = 210;
struct strip_cut_select_entry {
    char label[label_size];
    int32_t selected;
    int32_t saved;
};
struct strip_cut_select_row {
    strip_cut_select_entry cuts[strip_cut_select_entries];
};

// Per-item selection flags of a view: bit 1 selected, bit 2 hidden.
constexpr uint8_t item_selected = 1;
constexpr uint8_t item_hidden = 2;

struct view_record {
    int32_t origin_x;      // pixel at which projected (ext_x_min, ext_y_min) is drawn
    int32_t origin_y;
    double view_scale;     // pixels per model length unit
    double ext_x_min;      // projected model coordinates drawn at the origin
    double ext_y_min;
    int32_t floor_index;   // floor shown by the view (floor program)
    int32_t width;         // client size in pixels (or the printed area's)
    int32_t height;
    area_load_tool_settings area_load_tool_values;
    int32_t quad_corners[4];  // points picked by the plate and area-load tools, 1-based
    int32_t area_drawing;     // the area-load tool is drawing

    // Selection flags, one per item, in buffers the view owns; null until the view has them.
    uint8_t* joint_selection;
    uint8_t* member_selection;
    uint8_t* plate_selection;
    uint8_t* wall_panel_selection;
    uint8_t* solid_selection;
    uint8_t* slab_select;            // foundation slabs
    uint8_t* soilregion_select;
    uint8_t* designstrip_select;
    uint8_t* fndretainwallselect;    // placed retaining walls
    strip_cut_select_row* designstripcut_select_list;  // one row per design strip

    int32_t click_mode;       // the tool applied by a click
    int32_t click_flag;       // companion of the click mode

    int32_t load_display_mode;  // 1 one basic load case, 2 one combination, 3 one category
    int32_t shown_load_case;
    int32_t shown_combination;
    int32_t shown_category;
    int32_t show_joint_loads;
    int32_t show_point_loads;
    int32_t show_dist_loads;
    int32_t show_area_loads;
    int32_t show_surface_loads;
    int32_t show_wall_panel_loads;
    int32_t display_mode_mirror;  // the display mode as the results toolbar shows it

    extrusion_tool_settings extrusion;
    char plate_prefix[label_size];  // label prefix of the plates the split and grid tools make
    char label_prefix_wall[label_size];

    // Drawing grid: rectangular (grid_radial 0) or radial, in plane 1 X-Y, 2 X-Z or 3 Y-Z.
    int32_t grid_shown;
    int32_t grid_plane;
    int32_t grid_radial;
    int32_t grid_x_count;      // increments along the first axis
    int32_t grid_y_count;      // increments along the second axis
    int32_t grid_angle_count;  // angle stations of the radial grid, the start angle the first
    int32_t grid_radius_count; // radius increments
    double grid_a_increments[grid_increment_capacity];
    double grid_b_increments[grid_increment_capacity];
    double grid_angles[grid_increment_capacity];  // degrees: the start angle, then increments
    double grid_radii[grid_increment_capacity];
    double grid_origin[3];
    double grid_skew_angle;    // degrees, about the normal of the grid plane
    double grid_start_angle;   // degrees

    plate_tool_settings plate_tool;
    wall_panel_tool_settings wall_panel_tool;
};

// Drawing grid and item tool defaults of a new view: a 30 x 30 grid of unit increments (in the
// plan in the floor and foundation programs); radially 8 angle increments of 22.5 degrees and radii 10 then ten times 2.
void init_view_grid_and_tools(view_record* view);

// The view being handled, drawn or printed; null when none.
extern view_record* current_view;
