// Internal forces summed across a cutting plane: members, plates and wall elements that the
// plane of a cut line passes through give up the forces of their part on the negative side, and
// the resultant is taken about the centroid of what was cut. Kips and inches throughout.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "results/design_cut.h"

// A member crossing candidate: ends in inches, local axes, cross-section area (square inches)
// and its section results in order along it (axial, shear y, shear z, torque, moment y, moment z
// about the local axes).
struct cut_line_member {
    double a[3], b[3];
    double x[3], y[3], z[3];
    double area;
    std::vector<std::array<double, 6>> sections;
};

// A plate or wall element: corners in inches and the force and moment vectors at each corner.
struct cut_line_plate {
    int32_t corner_count;  // 3 or 4
    double corners[4][3];
    double forces[4][3];
    double moments[4][3];
};

struct cut_line_resultant {
    int32_t found;         // 0: nothing was cut, all values 0
    double centroid[3];
    double forces[3];      // along the cut's axes 1 to 3
    double moments[3];     // about the centroid, along axes 1 to 3
};

// Section results at parameter t along a member of `count` sections: between sections i and j
// with the fraction kept within 0 and 1.
void member_section_span(double t, int32_t count, int32_t* i, int32_t* j, double* fraction);

// The resultant across the plane of `cut` (normal axis 2, its plane constant).
cut_line_resultant sum_cut_line_forces(const design_cut& cut, const std::vector<cut_line_member>& members,
                                       const std::vector<cut_line_plate>& plates);

// Stores the resultant in the cut record: its envelope holds the six quantities of this one
// combination as maximum and minimum against 0, and its centroid.
void store_cut_line_resultant(design_cut& cut, const cut_line_resultant& r);

// The members of the frame model for combination `combination`: active members whose flag in
// `shown` (null: all) has bit 1 and lacks bit 2, with their section results converted to kips and
// inches. Members without results in the combination are left out.
std::vector<cut_line_member> frame_cut_line_members(int32_t combination, const uint8_t* shown);
