// Values of the foundation drawing tools that the item adders take for each new item.
#pragma once

#include <cstdint>

#include "model/fnd_tables.h"

struct fnd_slab_tool_values {
    int32_t material;   // "Material Set" choice
    double thickness;
};

struct fnd_soil_region_tool_values {
    int32_t is_gross;
    double subgrade_modulus;
    double allowable_bearing;
};

struct fnd_area_load_tool_values {
    int32_t category;
    double magnitude;
};

struct fnd_strip_tool_values {
    double rebar_angle;   // degrees
    int32_t cut_count;    // at most 210
    int32_t design_rule;
};

extern fnd_slab_tool_values fnd_slab_tool;
extern fnd_soil_region_tool_values fnd_soil_region_tool;
extern fnd_area_load_tool_values fnd_area_load_tool;
extern fnd_strip_tool_values fnd_strip_tool;
extern fnd_pedestal fnd_pedestal_tool;  // the record every new pedestal copies

// The polygon drawn in the current model view: plan coordinates of its vertices.
constexpr int32_t drawn_polygon_capacity = fnd_polygon_size;
extern double drawn_polygon_x[drawn_polygon_capacity];
extern double drawn_polygon_z[drawn_polygon_capacity];
