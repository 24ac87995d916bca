// A member's material and section, and a material's properties, in current units. Only what the
// model tables hold is filled in so far; section shapes and strengths come with the shape and
// material databases.
#pragma once

#include <cstdint>

struct floor_plan;

struct section_props {
    double area;
    double dimensions[4];
    double deductions[2];       // each a width times a thickness
    double taper_sums[2][3];    // three-part sums at the I and J ends of a tapered section
};

struct material_props {
    double unit_weight;         // weight density
    double weight_per_length;   // steel joists and wood products
    double strengths[4];
};

// Material type, material index and shape-type code of member `member` (0-based), and its
// section record (may be null). Frame programs read bm_data (floor null); with a floor, its beams.
// Outside the table every output is 0 and the section zeroed. The shape-type code and the section
// values are 0 until the shape database is built.
void get_member_section(const floor_plan* floor, int32_t member, int32_t* material_type,
                        int32_t* material_index, int32_t* shape_code, section_props* section);
// The same for column `column` (0-based) of a floor; nothing when no floor is given.
void get_column_section(const floor_plan* floor, int32_t column, int32_t* material_type,
                        int32_t* material_index, int32_t* shape_code, section_props* section);

// Fills the properties of material `index` (0-based) of family `type`. A material that does not
// exist sets error_id to 1188 and leaves the record zeroed; families 7 and 8, which have no table,
// give a zeroed record. Returns 1 when the material was found.
int32_t get_material_props(const floor_plan* floor, int32_t member_ref, int32_t index,
                           int32_t type, material_props* props);
