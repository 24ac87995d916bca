// Geometry of members, plates and foundation beams as the views draw them.
#pragma once

#include <cstdint>

// Distance between the I and J joints of member `member` (0-based); 0 outside the members.
void member_length(int32_t member, double* length);
// The member's I-end and J-end offsets in the current length unit: a stored section dimension
// converted, or, for a stored value below -0.1, half the depth of the member it names as its
// one's complement. A member outside the table gives 0.
void member_end_offsets(int32_t member, double* i_offset, double* j_offset);
// Sets *position to the row of the boundary record of joint `joint` (0-based), -1 when it has
// none. The foundation program, or a non-zero `foundation`, looks in the foundation mesh's
// supports.
void find_joint_boundary(int32_t joint, int32_t* position, int32_t foundation);
// While one is alive, a point that the foundation records' index (rebuilt as the first scope
// opens) does not know has no record, without a search of the table: for a pass that appends
// records and changes their codes but never the point of a record.
class fnd_boundary_lookup_scope {
public:
    fnd_boundary_lookup_scope();
    ~fnd_boundary_lookup_scope();
    fnd_boundary_lookup_scope(const fnd_boundary_lookup_scope&) = delete;
    fnd_boundary_lookup_scope& operator=(const fnd_boundary_lookup_scope&) = delete;
};
// Plan length of foundation beam `row` (0-based) from its end points; 0 for an invalid row.
void beam_plan_length(int32_t row, double* length);
// Local axes (unit vectors) of element `element` (0-based) of `kind`: 1 member (I, J, K joints
// and rotation), 2 quadrilateral plate (I corner 4, J corner 3, K corner 1), 3 triangular plate
// (I corner 3, J corner 2, K corner 1), 4 the two-joint element set in element_axes_first_joint,
// element_axes_second_joint and element_axes_axis_code, 5 the joints set in element_axes_joints,
// 7 wall panel. x runs from I to J; z = x x (K - I) for a K off the member line, else by the
// default axis rule (the reference axis Y, Z or X; z = (0, 0, 1) in the 2D program); a member's
// rotation turns z about x; y = z x x. An element of no length gets zero axes. Returns 0; the
// floor and foundation programs leave the outputs as they are.
int32_t element_local_axes(int32_t element, int32_t kind, double x[3], double y[3], double z[3]);
extern int32_t element_axes_first_joint;
extern int32_t element_axes_second_joint;
extern int32_t element_axes_axis_code;  // 'X', 'Y', 'Z', or those plus 3
extern int32_t element_axes_joints[3];  // I, J, K
// a equals sign x b within 1e-6 per component (sign 1 or -1): the coincidence test of the axes.
bool same_within_tolerance(const double a[3], const double b[3], double sign);
// z of an element with no usable K joint, from its unit x by the default axis rule: rule 0
// (-x_z, 0, x_x), or (0, 0, x_y) for a vertical x; rule 1 (x_y, -x_x, 0), or (x_z, 0, 0); rule 2
// (0, x_z, -x_y), or (0, x_x, 0); always (0, 0, 1) in the 2D program. Not normalised.
void default_local_z(const double x[3], double z[3]);
// Unit vector; one whose squared length is below the small value becomes zero.
void normalize_vector_plain(double v[3]);
// The y and z offsets of a cardinal point of the member's section at end 0 (I) or 1 (J).
// Section shapes are not known to the views yet: every cardinal point is the centroid, 0, 0.
void member_draw_extents(int32_t member, int32_t cardinal_point, int32_t end, double* y_offset,
                         double* z_offset);
