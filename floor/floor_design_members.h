// The floor program's design members: one record per beam row of a floor, holding what the
// concrete beam design reads and writes for it. The floor solution fills the station results;
// until it exists the records are made from the floor's beams with one span each.
#pragma once

#include <cstdint>
#include <vector>

#include "floor/floor_plans.h"

struct cur_tenstl_term;
struct uc_term;

struct floor_design_member {
    int32_t material_type = 0;        // 5 concrete
    int32_t kind = 0;                 // 1 and 2 are not beams
    int32_t material_index = 0;
    int32_t design_rule = -1;         // -1: the material's default rule
    int32_t end_points[2] = {-1, -1}; // point rows of the floor
    int32_t span_count = 1;
    std::vector<int32_t> span_points;  // span_count + 1 point rows bounding the spans, I end first
    std::vector<double> i_facelist;   // per span: span start to the face of support, section units
    std::vector<double> j_facelist;   // per span: span end to the face of support
    // Station envelopes, one value per design station (member_result_stations).
    std::vector<double> pshear_max, pshear_min, pmoment_max, pmoment_min;
    // The member's station shears and moments per floor load combination (kz_LC_data order).
    std::vector<std::vector<double>> station_shear, station_moment;
    cur_tenstl_term* tenstl_head = nullptr;  // one term per span, span order
    uc_term* uc = nullptr;
    int32_t flags = 0;
};

// Per floor (floor_plan_table order), per beam row.
extern std::vector<floor_design_member> floor_design_members[floor_table_capacity];

// Null outside the floor's members.
floor_design_member* floor_member(int32_t floor, int32_t member);
int32_t floor_member_count(int32_t floor);

// Makes the floor's design members from its beams (one span, the beam's end points); the
// design results of the earlier records are freed.
void build_floor_design_members(int32_t floor);
// Frees the design results of the floor's members and empties the table.
void free_floor_design_members(int32_t floor);

// The two points of the member that bound span `span` (0-based); for a single-span member its
// two end points. -1 and -1 outside the member's spans.
void floor_member_span_ends(int32_t floor, int32_t member, int32_t span, int32_t* start_point,
                            int32_t* end_point);

constexpr int32_t combination_factor_values = 27;
// One row of 27 values per floor load combination that applies to the design: the
// combination's row in kz_LC_data, then its factor on each of the 22 result slots (the sum of
// its category entries whose set holds the slot); the rows end with a row whose first value is
// -1. `rows` has room for kz_LC_count + 19 rows. Returns the number of rows. Every combination
// applies until the floor solution's own rules exist.
int32_t design_combination_factors(double* rows, int32_t material_type, int32_t design_rule);

// Replaces the member's four station envelopes (member_result_stations zeros each) and raises
// and lowers them to its station shears and moments over the listed combinations (rows of
// design_combination_factors). A failed allocation ends the program with the array's name.
void alloc_member_envelopes(int32_t floor, int32_t member, const double* combination_rows);

// The floor program's design driver for one floor: bending steel made continuous over the
// supports, then the development lengths, each step named on the solution dialog's step line
// when one is open.
void kzdesgn(int32_t floor);
