// The foundation model drawn in depth order: grade beams as extruded sections split at their
// points and pulled back at the supports, slabs as their faces or mesh plates, retaining walls,
// and the points between them; the soil pressures under beams and footings; and how far a
// support's footprint reaches along a direction.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win_types.h"
#include "view/member_solids.h"

struct view_record;

// The undeflected model of the current view, farthest item first.
void draw_fnd_model(HDC dc, void* graphics);

// The soil pressure under each shown beam of a service combination, in the contour colours.
void draw_beam_soil_pressure(HDC dc, void* graphics);

// Distance in inches from point `point` (from 1) to the edge of its footing or pile cap along
// the plan direction (its X and Z parts); 0 without a support, for a pile or a bare support.
void support_edge_distance(int32_t point, const double direction[3], double* distance);

// How one piece of a beam is drawn along the walk from the beam's farther end: state 1 thin
// throughout, 2 to 5 solid between the leading undrawn length `a` and the trailing undrawn
// length `b`; `joined` 1 the start continues into a solid neighbour, 2 the end, 3 both.
struct beam_piece_layout {
    int32_t state;
    double a, b;
    int32_t joined;
};

// The pullback share of the clear length left thin at each end: 0.05 x pullback_kind, or for
// kinds 10 and up the distance (inches) over the clear length, at most 0.45.
double beam_pullback_share(int32_t pullback_kind, double pullback_distance, double clear_length);

// Layout of the pieces of `lengths` (walk order) of a beam of plan length L whose support
// footprints reach e_start at the walk's start and e_far at its other end.
std::vector<beam_piece_layout> lay_out_beam_pieces(const std::vector<double>& lengths, double L, double e_start,
                                                   double e_far, double share);

class plan_point_index;

// A beam walked from its farther end (`from_end`: from its end point): the points on it in walk
// order, its local axes turned to the walk, the plan length of each piece and the pieces'
// layout between the support footprints at both ends.
struct beam_walk {
    std::vector<int32_t> points;
    double x[3], y[3], z[3];
    std::vector<double> lengths;
    std::vector<beam_piece_layout> layout;
};
void walk_beam(const plan_point_index& index, int32_t beam, bool from_end, beam_walk& walk);

// The foundation points bucketed by plan position, built once per drawing, so that finding the
// points on every beam does not scan every point for each beam.
class plan_point_index {
public:
    plan_point_index();
    // The points lying on the segment from point `first` to point `second` (from 1) within the
    // merge tolerance, both ends included, ordered from first to second: the list
    // find_points_on_segment gives.
    void points_on(int32_t first, int32_t second, std::vector<int32_t>& list) const;

private:
    int32_t column(double x) const;
    int32_t row(double z) const;
    int32_t cell_of(double x, double z) const;
    double x_min_ = 0.0, x_max_ = 0.0, z_min_ = 0.0, z_max_ = 0.0;
    double cell_x_ = 1.0, cell_z_ = 1.0;
    int32_t side_ = 0;
    std::vector<int32_t> start_;    // first member of each cell, and the end
    std::vector<int32_t> members_;  // point numbers by cell
};

// A beam's section in model length units: shape type, depth and width.
struct beam_section {
    int32_t shape;
    double depth, width;
};
beam_section section_of_beam(int32_t row);
// The section record draw_member_3d gets for a beam piece: drawn by proportions from the beam's
// top, a concrete rectangle without flanges.
void beam_piece_section(const beam_section& s, double section[member_section_size]);

// Mesh plate `row` is drawn: its slab shown and selected, the plate selected and active, and
// plates drawn at all.
bool fnd_plate_shown(const view_record& v, int32_t row);
