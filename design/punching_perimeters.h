// Critical punching sections at half the effective depth from an owner's faces: which sides of
// the owner the slab (or pile cap) continues on, how far its faces are from the edge where it
// does not, and the section's plan extents and area b0 d. Also the plan outline of a pedestal.
#pragma once

#include <cstdint>
#include <functional>

#include "design/punching_records.h"

struct polygon_record;

// Owner kinds: pedestals, piles under slabs, piles inside pile caps.
constexpr int32_t punching_owner_pedestal = 1;
constexpr int32_t punching_owner_pile = 2;
constexpr int32_t punching_owner_cap_pile = 4;

constexpr double no_edge_distance = -99.0;

// One owner in plan: its point (x, z) in model length units, its size D along local z and W
// along local x in inches (a round owner already replaced by the square of equal perimeter), its
// rotation in degrees and its effective depth in inches.
struct punching_owner {
    double x = 0.0;
    double z = 0.0;
    double D = 0.0;
    double W = 0.0;
    double theta = 0.0;
    double d = 0.0;
};

// What the owner stands in: whether a plan point lies on it, and the distance (model length
// units) from (x, z) to the farthest crossing of the segment to (px, pz) with its edges, or
// no_edge_distance.
struct punching_surface {
    std::function<bool(double x, double z)> present;
    std::function<double(double x, double z, double px, double pz)> edge_distance;
};

// Sets the perimeter kind, angles and edge distances of block b; flag 2 when no perimeter is
// found. `length_factor` is inches per model length unit.
void classify_punching_owner(const punching_owner& owner, const punching_surface& surface, double length_factor,
                             punching_block& b);

// b1, b2 and Ac (all inches) of block b from its kind, depth and edge distances; D and W as for
// classify_punching_owner, a zero one taking the other.
void punching_section_dimensions(double D, double W, punching_block& b);

// The punching blocks of every owner of `type`; other types do nothing. Pedestals and piles
// under slabs advance the progress bar once per owner.
void punching_perimeters(int32_t type);
// b1 and b2 (section-dimension units) and Ac (square inches) of every owner of `type` with a
// perimeter.
void perimeter_dimensions(int32_t type);

double slab_edge_distance(double x, double z, double px, double pz);
double polygon_edge_distance(double x, double z, double px, double pz, const double* xs, const double* zs,
                             int32_t n);

// Plan outline of pedestal row i (0-based) in model length units: 4 corners of a rectangle or 16
// points of a circle; with `relative` the pedestal point is the origin. xs and zs take 16 values.
void pedestal_corners(int32_t i, int32_t* n_out, double* zs, double* xs, int32_t relative);
// A working polygon of the n vertices with its bounds; the caller frees it.
polygon_record* make_polygon(const double* xs, const double* zs, int32_t n);

// The warnings of an owner left without a punching check: one for an owner on a beam, one for an
// owner without a perimeter; each text takes the owner's point label.
void warn_no_punching_check(const punching_block& block, int32_t point, const char* on_beam_text,
                            const char* no_perimeter_text);

// Pedestal size in inches from its shape: D along local z, W along local x; a round one as the
// square of equal perimeter. *kind gets the shape kind (250, 251).
void pedestal_size(int32_t i, double* D, double* W, int32_t* kind);
