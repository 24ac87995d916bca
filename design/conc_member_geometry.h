// Geometry around the concrete design passes: faces of support, span and segment look-ups,
// effective depths for column shear, T-beam flange overhangs by code and the rewriting of
// parametric concrete shape names for other units. Members are 0-based rows of bm_data.
#pragma once

#include <cstdint>

struct bar_layout;
struct aisc_parms_record;
struct member_span_record;

// Faces of support of every concrete beam and column, per span, into the i_facelist and
// j_facelist of its bm_terms row (which must exist), in section-dimension units.
void compute_support_faces();

// Joints (1-based) that bound span `span` (0-based) of the member.
void span_joints(int32_t member, int32_t span, int32_t* first, int32_t* second);

// 1 when every component of a lies strictly within +-tolerance of b's, or of -b's; else 0.
void axis_match(const double a[3], const double b[3], double tolerance, int32_t* match);

// 0-based span holding station `station` (0-based) of the member; 0 when none.
void span_of_station(int32_t member, int32_t station, int32_t* span);

// 0-based segment of floor column stack `stack` (1-based) that holds station `station` (0-based,
// member_result_stations along the stack from its bottom); 0 when none.
void column_segment_of_station(int32_t stack, int32_t station, int32_t* segment);

// Faces of support of floor column stack `stack` (1-based): new i_facelist and j_facelist
// (segments bottom first), both flexural layout names "Optimize". A segment's J face, and the
// I face of the segment above unless the segment is the base one, is half the deepest concrete
// beam through the column point on the segment's floor, in section-dimension units. A base
// segment of no height that bears on a lower floor takes its I face from that floor's beams.
void floor_column_face_lists(int32_t stack);

// Cover to the column ties, inches, set per member by the column designs.
extern double col_shear_cover;

// Effective depths (inches) for column shear of 0-based span `span`: dy = depth - (tie diameter +
// col_shear_cover + bar diameter / 2) and dz likewise from the width. The bar is that of the
// member's column tension-steel term for the span, else the design rule's default flexural bar;
// in the floor program `member` is a column stack (1-based) with its own chain and rule;
// a round section (kind 251, round flag 1) keeps at least 0.8 of each dimension.
void col_shear_depths(int32_t member, double depth, double width, int32_t span, double* dy,
                      double* dz, double* bar_diameter, int32_t shape_kind, int32_t round_flag);

// Effective depths for column shear from a bar list: dy, dz and the largest bar diameter.
// Coordinates are measured from the bottom-left corner, or from the centre for a round section
// (kind 251 with round flag 1).
void col_shear_depths_from_bars(const bar_layout* bars, double depth, double width, double* dy,
                                double* dz, double* bar_diameter, int32_t shape_kind,
                                int32_t round_flag);

// Rewrites a "CRECT"/"CRND" name (33 characters with terminator) whose numbers are written in
// dimension-unit choice `target_units` (0 in, 1 cm, 2 mm) into the current dimension unit;
// nothing when that is the current choice.
void convert_conc_shape_name(char* name, int32_t target_units);
// Rewrites a "CRECT"/"CRND" name with the conversion factor of the dimension-unit change.
void convert_shape_name_units(char* name);
// Conversion factor of the dimension-unit change in progress (new value per old value);
// 1.0 at start.
extern double shape_units_change_factor;

// Effective flange overhangs by concrete_code. left_1/right_1 hold the user overhangs on entry
// and pair 1 on return; pair 2 is written to left_2/right_2. Lengths in dimension units.
void tbeam_overhangs(double* left_1, double* right_1, double* left_2, double* right_2,
                     double span_length, double left_thickness, double right_thickness,
                     double web_width);

// Flanged flag and effective overhangs of the concrete T-beams: every member for -1, else the
// given member with its own record (or its member_spans row when null).
void set_tbeam_flanges(int32_t member, member_span_record* record);
