// Internal forces at a section of a member segment from the loads between the segment's start
// and the section: distributed, uniform, point, self weight and tapered self weight.
// Accumulator order: axial N, shear Vy, shear Vz, torsion T, moment My, moment Mz (local axes).
#pragma once

#include <cstdint>

constexpr int32_t member_load_position_error = 2016;  // "Distributed or point load error for member %s."
constexpr int32_t distributed_torque_code = 125;

// The span as the frame engine hands it over. Lengths in inches; the segment is the part of the
// clear span (measured from the end of the I offset) being reported, 0 to clear_length for a
// member of one segment.
struct member_section_span {
    char label[33];
    double axes[3][3];  // rows: local x, y, z in global components
    double clear_length;
    double i_offset;
    double j_offset;
    double segment_start;
    double segment_end;
};

// A distributed-load pattern: direction code, intensities and positions (current units; a
// negative position is a percentage of the full length).
struct member_load_pattern {
    int32_t direction;
    double start_magnitude;
    double end_magnitude;
    double start_location;
    double end_location;
};

// A point load of the current moving-load step: member from 1, direction code ('V' the current
// vertical axis), position in current length units (negative: none), magnitude.
struct moving_step_point_load {
    int32_t member;
    int32_t direction;
    double location;
    double magnitude;
};

// Adds a load varying linearly from q0 at s0 to q1 at s1 (components x, y, z and torque, per
// inch; positions from the segment start) to the forces at section x. Loads starting beyond
// the section add nothing.
void add_linear_load_section_forces(double s0, double s1, const double q0[4], const double q1[4],
                                    double x, double forces[6]);

// The rows of all_dist_loads (flag 0; intensities from `patterns`, numbered from 1, times the
// row's multiplier) or the distributed rows of all_direct_dist_loads (flag 1) of member `member`
// (from 1), case by case for each basic load case whose factor in case_factors[1..1000] is not 0.
// Error 2016 for a load whose end is not beyond its start.
void member_distributed_load_section_forces(const member_section_span& span, int32_t member,
                                            const double* case_factors, int32_t flag,
                                            const member_load_pattern* patterns,
                                            int32_t pattern_count, double x, double forces[6]);
// Each (direction code, intensity per inch) pair as a uniform load over the whole segment.
void member_uniform_load_section_forces(const member_section_span& span, int32_t count,
                                        const int32_t* codes, const double* intensities, double x,
                                        double forces[6]);
// The moving-load step's point loads (when case_factors[0] is not 0, factor 1; `vertical_axis`
// 1, 2 or 3 gives 'V' as X, Y or Z) and the member point loads of each basic load case with a
// factor; lever arm x - position.
void member_point_load_section_forces(const member_section_span& span, int32_t member,
                                      const double* case_factors,
                                      const moving_step_point_load* step_loads, int32_t step_count,
                                      int32_t vertical_axis, double x, double forces[6]);
// Weight w per inch times `factor` along gravity_factors, from the I end (0) to x.
void member_self_weight_section_forces(const double axes[3][3], double w, double factor, double x,
                                       double forces[6]);
// A web-tapered I-shape whose plates (d, bt, bb, tt, tb, tw) vary linearly from `i_plates` to
// `j_plates` over `length`: weight per inch area x unit_weight x factor, integrated from the I
// end to x by Simpson's rule over 4 n steps.
void tapered_member_self_weight_section_forces(const double axes[3][3], double length,
                                               const double i_plates[6], const double j_plates[6],
                                               double unit_weight, double factor, int32_t n,
                                               double x, double forces[6]);
