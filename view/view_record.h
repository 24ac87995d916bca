// The state of one model view. Only the fields that the model store reads and writes so far are
// here; the view window fills in the rest.
#pragma once

#include <cstdint>

// Settings of the view's area-load tool.
struct area_load_tool_settings {
    int32_t direction;     // direction letter
    int32_t distribution;  // distribution code
    int32_t load_case;     // basic load case the tool draws into
    double magnitude;
};

struct view_record {
    int32_t origin_x;      // pixel at which projected (ext_x_min, ext_y_min) is drawn
    int32_t origin_y;
    double view_scale;     // pixels per model length unit
    double ext_x_min;      // projected model coordinates drawn at the origin
    double ext_y_min;
    int32_t floor_index;   // floor shown by the view (floor program)
    area_load_tool_settings area_load_tool_values;
    int32_t quad_corners[4];  // points picked by the plate and area-load tools, 1-based
};

// The view being handled, drawn or printed; null when none.
extern view_record* current_view;
