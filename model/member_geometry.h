// Geometry of members, plates and foundation beams as the views draw them.
#pragma once

#include <cstdint>

// Distance between the I and J joints of member `member` (0-based); 0 outside the members.
void member_length(int32_t member, double* length);
// The member's I-end and J-end offsets in the current length unit; an offset that refers to
// another member, or a member outside the table, gives 0.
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
// Local axes of element `element` (0-based). Kind 2, a plate: x from corner A to B, z normal to
// the plate by the right hand from A-B to A-D (A-C for a triangle), y = z x x. Any other kind,
// an element outside its table, or a degenerate plate gives zero vectors.
void element_local_axes(int32_t element, int32_t kind, double x[3], double y[3], double z[3]);
// The y and z offsets of a cardinal point of the member's section at end 0 (I) or 1 (J).
// Section shapes are not known to the views yet: every cardinal point is the centroid, 0, 0.
void member_draw_extents(int32_t member, int32_t cardinal_point, int32_t end, double* y_offset,
                         double* z_offset);
