// The foundation layout: points, beams, pedestals, slabs, soil regions, design strips, point,
// line and area loads and point supports. Fixed arrays at full capacity, each with its count;
// users number rows from 1, memory from 0.
#pragma once

#include <cstdint>

#include "model/table_basics.h"
#include "results/design_cut.h"

constexpr int32_t fnd_point_capacity = 100000;
constexpr int32_t fnd_beam_capacity = 32000;
constexpr int32_t fnd_slab_capacity = 100;
constexpr int32_t fnd_soil_region_capacity = 100;
constexpr int32_t fnd_strip_capacity = 200;
constexpr int32_t fnd_area_load_capacity = 2000;
constexpr int32_t fnd_point_load_capacity = 50000;
constexpr int32_t fnd_line_load_capacity = 2000;
constexpr int32_t fnd_point_support_capacity = 1000;
constexpr int32_t fnd_pedestal_capacity = 1000;

constexpr int32_t fnd_polygon_size = 200;    // point numbers of one polygon
constexpr double fnd_angle_not_set = 1000.0;  // a point angle nobody gave
constexpr int32_t fnd_point_kind_user = 0;
constexpr int32_t fnd_point_kind_generated = 4;       // made by the slab mesher

struct fnd_point {
    double z;                  // plan Z (length); first coordinate of the record
    double x;                  // plan X (length)
    int32_t point_attr;
    uint32_t selection_mask;
    int32_t point_kind;        // 0 user, 4 mesher; the mesh checks use 1 and 2 while they run
    char label[label_size];
    double angle;              // degrees; below 181 it orients a support placed here
    int32_t link;              // -1 none
};

// Result arrays and design chains of a beam live with the beam design, found by row.
struct fnd_beam {
    int32_t member_flags;      // 0x02 active, 0x10 included, 0x01 set at creation
    int32_t start_point;
    int32_t end_point;
    int32_t material_type;
    int32_t material;
    int32_t design_rule;
    uint8_t result_state;
    uint32_t selection_mask;
    int32_t result_info_a;
    int32_t result_info_b;
    double result_value;       // -1.0 not set
    char shape[label_size];
    char label[label_size];
    char flexural_layout[label_size];  // layout name or "Optimize"
    char shear_layout[label_size];
    int32_t design_work[3];
};

// Pedestal design results live with the pedestal design, found by row.
struct fnd_pedestal {
    int32_t point;
    int32_t material_type;
    int32_t material;
    int32_t ped_attr_a;
    int32_t design_rule;
    int32_t ped_attr_b;
    char shape[40];            // up to 32 characters used
    double height;
    double angle;              // degrees
};

// Overturning and sliding results live with the stability checks, found by row.
struct fnd_slab {
    int32_t material;
    double thickness;          // dimension
    int32_t points[fnd_polygon_size];
    int32_t point_count;
    char label[label_size];
    int32_t slab_attr;         // not written to the file
    uint32_t selection_mask;
};

struct fnd_soil_region {
    int32_t is_gross;          // allowable bearing gross (1) or net (0)
    double subgrade_modulus;   // weight density
    double allowable_bearing;  // area load
    int32_t points[fnd_polygon_size];
    int32_t point_count;
    char label[label_size];
    int32_t region_attr;       // not written to the file
    uint32_t selection_mask;
};

// A result group the strip row carries to the results file.
struct fnd_strip_result_group {
    int32_t index;       // -1 unset
    double value;        // 0 unset
    char label[33];      // empty unset
};

// The strip's design cuts are kept by the strip design, found by row.
struct fnd_strip {
    int32_t strip_attr;
    double rebar_angle;        // degrees from plan horizontal
    int32_t design_rule;
    int32_t cut_count;
    int32_t points[fnd_polygon_size];
    int32_t point_count;
    double vertex_x[fnd_polygon_size];
    double vertex_z[fnd_polygon_size];
    char label[label_size];
    int32_t strip_flag;
    uint32_t selection_mask;
    int32_t work[7];
    fnd_strip_result_group result_groups[2];
};

struct fnd_point_load {
    int32_t category;
    int32_t point;
    int32_t direction;         // 'X' 'Y' 'Z' forces, 'x' 'y' 'z' moments
    int32_t load_flag;         // 1 or more: not written to the model file
    double magnitude;
};

struct fnd_line_load {
    int32_t category;
    int32_t start_point;
    int32_t end_point;
    int32_t direction;
    int32_t load_flag;
    double start_magnitude;    // linear force
    double end_magnitude;
};

struct fnd_area_load {
    char label[label_size];
    int32_t category;
    double magnitude;          // area load
    int32_t points[fnd_polygon_size];
    int32_t point_count;
    int32_t direction;
};

struct fnd_point_support {
    int32_t point;
    int32_t support_type;      // boundary code; 0 whenever a definition is assigned
    double support_value;      // spring stiffness
    int32_t definition;        // footings, then piles, then pile caps; -1 none
    double angle;              // degrees
};

extern int32_t fnd_beam_count;
extern int32_t fnd_pedestal_count;
extern int32_t fnd_point_count;
extern int32_t fnd_slab_count;
extern int32_t fnd_soil_region_count;
extern int32_t fnd_strip_count;
extern int32_t fnd_point_load_count;
extern int32_t fnd_line_load_count;
extern int32_t fnd_area_load_count;
extern int32_t fnd_point_support_count;

extern fnd_point fnd_points[fnd_point_capacity];
extern fnd_beam fnd_beams[fnd_beam_capacity];
extern fnd_slab fnd_slabs[fnd_slab_capacity];
extern fnd_soil_region fnd_soil_regions[fnd_soil_region_capacity];
extern fnd_strip fnd_strips[fnd_strip_capacity];
extern fnd_area_load fnd_area_loads[fnd_area_load_capacity];
extern fnd_point_load fnd_point_loads[fnd_point_load_capacity];
extern fnd_line_load fnd_line_loads[fnd_line_load_capacity];
extern fnd_point_support fnd_point_supports[fnd_point_support_capacity];
extern fnd_pedestal fnd_pedestals[fnd_pedestal_capacity];

// Direction code of a new load: the letter of the vertical axis.
int32_t new_load_direction();

// Each overwrites one row with its defaults; a null row is ignored.
void init_fnd_point(fnd_point* row);
void init_fnd_member(fnd_beam* row);
void init_fnd_pedestal(fnd_pedestal* row);
void init_fnd_slab_item(fnd_slab* row);
void init_soil_region(fnd_soil_region* row);
fnd_strip* init_design_strip(fnd_strip* row);
void init_fnd_point_load(fnd_point_load* row);
void init_fnd_line_load(fnd_line_load* row);
void init_fnd_area_load(fnd_area_load* row);
fnd_point_support* init_point_support(fnd_point_support* row);
void init_design_cut(design_cut* row);

// Empties the layout: every count 0 and every row of every table back to its defaults. Frees
// nothing; the strips' design cuts are released by the caller first.
void init_fnd_layout_block();
