// The state of one model view. Only the fields that the model store reads and writes so far are
// here; the view window fills in the rest.
#pragma once

#include <cstdint>

#include "model/table_basics.h"

// Settings of the view's area-load tool.
struct area_load_tool_settings {
    int32_t direction;     // direction letter
    int32_t distribution;  // distribution code
    int32_t load_case;     // basic load case the tool draws into
    double magnitude;
};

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
    char plate_prefix[label_size];  // label prefix of the plates the split tools make
};

// The view being handled, drawn or printed; null when none.
extern view_record* current_view;
