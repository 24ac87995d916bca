// What the steel, cold-formed, aluminum and wood code checks of the frame programs leave behind
// for the reports: per combination one check record per member, the classification values of the
// member checked last, and the one-member design passes a detail page runs. The checks themselves
// are not in the program yet: the passes keep the records that exist, and the records are filled
// by the results file or by hand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One member's governing check in one combination. A status code (91 and above) in
// bending_unity means the check did not run; the code names the reason.
struct member_check_record {
    int32_t member = 0;           // row of bm_data
    double bending_unity = 0.0;
    int32_t bending_station = 1;  // 1-based
    double shear_unity = 0.0;
    int32_t shear_station = 1;    // 1-based
    int32_t shear_axis = 'y';     // 'y' or 'z'
    int32_t equation_index = 0;   // the governing clause, an index into the family's clause table
};

// By combination row, the records of every member in member order; a missing combination has none.
using member_check_table = std::vector<std::vector<member_check_record>>;
extern member_check_table unity_results;       // hot-rolled
extern member_check_table cf_unity_results;    // cold-formed
extern member_check_table alum_unity_results;  // aluminum
extern member_check_table wood_unity_results;  // wood

// The records of `combination` in `table`, or null when it has none.
const std::vector<member_check_record>* check_records(const member_check_table& table, int32_t combination);

// 1 while a detail page runs a design pass for one element: the pass shows no progress and polls
// no cancel.
extern int32_t quiet_design_pass;
// Allowable stress increase of the combination being checked.
extern double current_asif;

// Left by the hot-rolled check of the member checked last.
extern int32_t section_class;             // 1 plastic, 2 compact, 3 non-compact, 4 slender
extern double qs_factor;                  // Qs; under BS 5950 (B3/B)^2
extern double qa_factor;
extern int32_t flange_bending_class;      // AISC 360: 2 compact, 3 non-compact, 4 slender
extern int32_t web_bending_class;
extern int32_t flange_compression_class;  // 4 slender, else non-slender
extern int32_t web_compression_class;
extern double design_fy;                  // design strength of BS 5950 and EN 1993, internal units

// Unbraced lengths and effective length factors of the member set up last for wood design.
extern double unbraced_length_y, unbraced_length_z, wood_k_yy, wood_k_zz;
extern double wood_le_d_yy, wood_le_d_zz;

// The one-member design passes for current_combination (member row).
void perform_steel_design(int32_t member);
void perform_aluminum_design(int32_t member);
void cf_design(int32_t member);
void wood_design(int32_t member);

// The moment gradient factor of the unbraced segment holding station (0-based) of the member,
// with its joints; mode 2 treats the member as one physical member. Returns the factor.
double moment_gradient_factor(int32_t member, int32_t station, const int32_t* joints, int32_t joint_count,
                              int32_t mode);
