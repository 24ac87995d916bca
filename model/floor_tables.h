// Records of the floor-framing program: one floor_plan record per floor holding that floor's
// points, beams, columns, slab and opening polygons and loads in fixed lists, and the floor
// program's own materials, decks, load combinations and label lengths.
#pragma once

#include <cstdint>

#include "model/frame_tables.h"
#include "model/result_records.h"
#include "model/table_basics.h"

constexpr int32_t floor_point_capacity = 5000;
constexpr int32_t floor_beam_capacity = 3000;
constexpr int32_t floor_column_capacity = 1000;
constexpr int32_t floor_slab_capacity = 20;
constexpr int32_t floor_slab_edge_points = 500;
constexpr int32_t floor_opening_capacity = 100;
constexpr int32_t floor_opening_edge_points = 100;
constexpr int32_t floor_deck_area_capacity = 200;
constexpr int32_t floor_area_load_capacity = 200;
constexpr int32_t floor_point_load_capacity = 2000;
constexpr int32_t floor_line_load_capacity = 2000;
constexpr int32_t floor_selection_states = 15;
constexpr int32_t floor_selection_name_size = 201;

// ---------------------------------------------------------------------------------------------
// Items of a floor

// A floor point stores its plan coordinates Z then X, and its elevation offset third.
struct floor_point {
    double z;
    double x;
    double elevation;
    int32_t parent_link;   // the point's row on the parent floor, -1 own point
    int32_t link_3d;       // 0 none
    int32_t work;
    uint32_t selection_mask;
    char label[label_size];
    int32_t exchange_id;   // -1
};

struct floor_beam {
    int32_t parent_link;       // -1 own beam
    int32_t member_flags;      // as members: 19
    int32_t code;              // 3120
    uint32_t selection_mask;
    int32_t link_3d;
    int32_t i_point;
    int32_t j_point;
    int32_t cantilever_points[2];
    int32_t end_releases;
    int32_t material_type;
    int32_t material_index;
    uint8_t orientation;       // 1 rotated 90 degrees
    uint8_t function;          // 0 lateral, 1 gravity
    uint8_t mark;              // 2 ignored by searches
    uint8_t design_byte;
    int32_t design_mode;
    int32_t switches[3];       // 1
    int32_t indexes[5];        // -1
    double design_values[7];   // six -1.0 and one -2.0: not set
    double factors[3];         // 1.0
    char section[label_size];        // "None"
    char material_name[label_size];  // "None"
    char flexural_layout[label_size];  // "Optimize"
    char shear_layout[label_size];     // "Optimize"
    double dimension;          // 4.5 in
    int32_t counts[2];         // 10
    char shape[label_size];
    char design_list[label_size];
    char label[label_size];
    int32_t offset_flags[2];
    double offsets[2];
    int32_t deck_indexes[2];   // -1, one per side
    char source_tag[source_tag_size];  // "GeneratedByVexa" until made unique
    int32_t end_switches[2];   // 1
};

struct floor_column {
    int32_t parent_link;       // -1 own column
    int32_t link_3d;
    int32_t point;
    int32_t orientation_point;
    int32_t material_type;
    int32_t material_index;
    uint8_t function;          // 1 gravity, 0 lateral
    uint8_t mark;
    int32_t member_flags;      // 19
    uint32_t selection_mask;
    double heights[2];         // 18.0
    double unset_values[4];    // -2.0: not set
    double design_values[9];   // -1.0: not set
    double factors[3];         // 1.0
    double rotation;
    int32_t shape_mode;
    char section[label_size];        // "None"
    char material_name[label_size];  // "None"
    char shape[label_size];
    char label[label_size];
    char flexural_layout[label_size];  // "Optimize"
    char shear_layout[label_size];     // "Optimize"
    floor_column_result result;
    int32_t exchange_id;
    char source_tag[source_tag_size];
    int32_t lift_start;
    int32_t splice_type_set;
    int32_t height_set;
    int32_t splice_type;
    double height_value;       // 36.0
    char stack_label[label_size];  // "<No_Label>" until generated
    double top_extension;
    int32_t counts[2];         // 10
};

// A slab polygon (500 edges) or an opening polygon (100 edges); per edge its first and second
// point, a code and a thickness, in parallel arrays.
struct floor_slab_edge {
    int32_t vertex_count;
    int32_t parent_link;       // -1
    int32_t link_3d;
    int32_t first_point[floor_slab_edge_points];
    int32_t second_point[floor_slab_edge_points];
    uint32_t selection_mask[floor_slab_edge_points];
    double thickness[floor_slab_edge_points];  // 12 in
    double values[8];
    double diaphragm_offsets[4];  // -5.0: negative means a percentage of the slab's extent
    int32_t ints_after_offsets[2];
    int32_t exchange_id;          // -1
    int32_t code;
};

struct floor_edge_point_set {
    int32_t vertex_count;
    int32_t parent_link;       // -1
    int32_t first_point[floor_opening_edge_points];
    int32_t second_point[floor_opening_edge_points];
    uint32_t selection_mask[floor_opening_edge_points];
    double thickness[floor_opening_edge_points];  // 12 in
    int32_t exchange_id;       // -1
};

struct floor_deck_area {
    int32_t value_a;
    int32_t parent_link;       // -1
    double value;
    int32_t value_b;
    int32_t exchange_id;       // -1
};

struct floor_area_load_area {
    int32_t value_a;
    int32_t parent_link;       // -1
    int32_t value_b;
    int32_t exchange_id;       // -1
    int32_t value_c;
};

// Per point (same row as the point): a value and a link, -1 when the point belongs to none.
struct floor_point_link {
    int32_t value;
    int32_t link;
};

struct floor_area_load {
    int32_t link;              // -1
    int32_t corners[4];        // 1
    int32_t load_kind;         // 5
    double magnitudes[2];
    int32_t exchange_id;       // -1
    int32_t flag;
};

struct floor_point_load {
    int32_t link;              // -1, or the row of the load it copies on the linked floor
    int32_t point;             // 1
    int32_t load_kind;
    double magnitudes[load_category_slots];
    int32_t exchange_id;       // -1
    int32_t category_flags[load_category_slots];
};

struct floor_line_load {
    int32_t link;              // -1
    int32_t start_point;       // 1
    int32_t end_point;         // 1
    int32_t load_kind;
    double start_magnitudes[load_category_slots];
    double end_magnitudes[load_category_slots];
    int32_t exchange_id;       // -1
    int32_t category_flags[load_category_slots];
};

// Heads and nodes used while polygons are collected.
struct floor_polygon_head {
    int32_t first[2];   // 0, -1
    int32_t second[2];  // 0, -1
};

struct floor_polygon_node {
    int32_t values[5];  // 0, -1, 0, -1, 0
};

// A beam of the old floor file format.
struct old_floor_beam {
    int32_t member_flags;   // 19
    int32_t indexes[5];     // -1
    int32_t switches[2];    // 1
    double dimension;       // 12 in
    uint32_t selection_mask;
    double factors[3];      // 1.0
    int32_t count;          // 32
};

// ---------------------------------------------------------------------------------------------
// The floor record

struct floor_plan {
    char label[label_size];
    int32_t linked_floor;      // -1 none; a linked floor gets copies of the loads added here
    int32_t inactive;
    int32_t level;             // -1
    int32_t beam_count;
    int32_t point_count;
    int32_t column_count;
    int32_t wall_count;
    int32_t slab_count;
    int32_t opening_count;
    int32_t deck_area_count;
    int32_t area_load_area_count;
    int32_t area_load_count;
    int32_t point_load_count;
    int32_t line_load_count;
    double elevation;
    int32_t default_area_load;  // copied from the model-wide defaults
    int32_t default_deck;
    double deck_angle;
    int32_t selection_count;
    int32_t int_after_selection;
    char selection_names[floor_selection_states][floor_selection_name_size];
    floor_point points[floor_point_capacity];
    floor_beam beams[floor_beam_capacity];
    floor_column columns[floor_column_capacity];
    floor_slab_edge slabs[floor_slab_capacity];
    floor_edge_point_set openings[floor_opening_capacity];
    floor_deck_area deck_areas[floor_deck_area_capacity];
    floor_point_link point_deck_links[floor_point_capacity];
    floor_area_load_area area_load_areas[floor_area_load_capacity];
    floor_point_link point_area_load_links[floor_point_capacity];
    floor_area_load area_loads[floor_area_load_capacity];
    floor_point_load point_loads[floor_point_load_capacity];
    floor_line_load line_loads[floor_line_load_capacity];
    int32_t reserved[8];
    double splice_distance_below;
    int32_t splice_type;       // 1 moment
    int32_t exchange_id;       // -1
};

// The point a column stands on: column, beam and edge point numbers count from 1, as the
// floor's point sheet and the point insertion write them. Null when the number is out of range.
inline const floor_point* column_plan_point(const floor_plan& plan, const floor_column& column)
{
    if (column.point < 1 || column.point > plan.point_count || column.point > floor_point_capacity)
        return nullptr;
    return &plan.points[column.point - 1];
}

// Model-wide defaults that a new floor takes over.
extern int32_t floor_default_area_load;
extern int32_t floor_default_deck;
extern double floor_default_deck_angle;

void init_floor_layout(floor_plan* floor);
void init_floor_point(floor_point* point);
void init_floor_beam(floor_beam* beam);
void init_floor_column(floor_column* column);
void init_slab_edge(floor_slab_edge* slab);
void init_edge_point_set(floor_edge_point_set* opening);
void init_floor_area_load(floor_area_load* load);
void init_floor_point_load(floor_point_load* load);
void init_floor_line_load(floor_line_load* load);
void init_floor_polygon_head(floor_polygon_head* head);
void init_floor_polygon_node(floor_polygon_node* node);
void init_old_floor_beam(old_floor_beam* beam);

// ---------------------------------------------------------------------------------------------
// Materials, decks, combinations and label lengths of the floor program

void init_kz_hr_steel_material(hr_steel_material* material);
void init_kz_masonry_material(masonry_material* material);
void init_kz_concrete_material(concrete_material* material);
void init_kz_aluminum_material(aluminum_material* material);

struct deck_record {
    char label[label_size];
    double rib_height;         // 3 in
    double strength;           // 4 ksi
    double density;            // 0.15 kcf
    double modulus;            // 5,000 ksi
    double span;               // 120 in
    int32_t indexes[5];        // -1
    double rib_dimensions[3];  // 3, 7.25, 4.25 in
    double lengths[2];         // 12, 10 in
    double dimensions[3];      // 1.5, 2, 0.75 in
    double stress;             // 60 ksi
    int32_t ints[7];           // 0, 0, -1, 0, 0, 0, -1
    double values[8];
};

void init_deck(deck_record* deck);

struct kz_load_combination_record {
    char label[combination_label_size];
    int32_t switches[8];       // 1
    double factors[2];         // 1.0
    int32_t ints[8];
    double entry_factors[8];
    int32_t index;             // -1
};

extern kz_load_combination_record* kz_LC_data;
extern int32_t kz_LC_count;

void init_kz_load_combination(kz_load_combination_record* combination);

constexpr int32_t kz_label_length_slots = 23;

struct kz_label_lengths_record {
    int32_t lengths[kz_label_length_slots];
};

void init_kz_label_lengths(kz_label_lengths_record* lengths);

// ---------------------------------------------------------------------------------------------
// Start-up and reset

void allocate_floor_tables();
void reset_floor_tables();
