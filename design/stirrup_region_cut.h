// Cutting the design stations of one span into its stirrup regions, shared by the frame beams'
// shear design and the foundation grade beams'. The caller has grouped and rounded the station
// spacings (fill_stirrup_gaps, round_spacings, shear_regions); the cut places the region bounds
// and distances, the spacings and the stirrup counts into the span's shrstl_term and tells at
// which stations each region's strength is to be taken. The strengths stay with the callers,
// which read their own member records.
#pragma once

#include <cstdint>

struct shrstl_term;

// Where the span's stations lie. Distances are inches from the face of support at the span start.
struct stirrup_span_frame {
    int32_t first = 0;              // first and last design stations of the span
    int32_t last = 0;
    double dx = 0.0;                // station spacing, inches
    double origin = 0.0;            // station j lies at j dx - origin
    double start_distance = 0.0;    // where region 0 starts (the first stirrup)
    double end_distance = 0.0;      // where region 3 ends
    double spacing_unit = 1.0;      // inches per section unit of the spacings
};

// Per region, -1 when the region is not formed: the station whose shear governs it and the
// station at which its tension steel is taken (its bound on the inside of the span; -1 for the
// one region of a uniform span, which takes the span's smallest steel).
struct stirrup_region_stations {
    int32_t governing[4] = {-1, -1, -1, -1};
    int32_t steel[4] = {-1, -1, -1, -1};
};

// The end regions are cut before the middle ones, and their strengths are taken in that order.
constexpr int32_t stirrup_region_order[4] = {0, 3, 1, 2};

// Regions of a span whose stations need stirrups. spacing: the grouped spacings by station (a
// middle region may take the tighter spacing of its neighbouring station); station_shear: the
// values by station that pick each region's governing station (the largest over the stations
// collected for it, the first met at equal values); uniform: shear_regions found one spacing over
// the whole range. Writes bounds, bound_distance, spacing, spacing_value and spaces of the
// regions formed; the rest of the term is left as it is.
void cut_stirrup_regions(int32_t* spacing, const double* station_shear, const stirrup_span_frame& frame,
                         int32_t uniform, shrstl_term* term, stirrup_region_stations* at);

// No station needs stirrups: region 0 from the first station to a quarter (a half with two
// regions) of the range, region 3 from three quarters (a half) to the last, regions 1 and 2 meeting
// at the middle. Writes the bounds only; at->governing holds the stations whose concrete strength
// each region takes (the first, the middle station for regions 1 and 2, the last).
void fixed_stirrup_regions(const stirrup_span_frame& frame, shrstl_term* term, stirrup_region_stations* at);

// Stirrup spaces between two distances at a step (inches): the whole steps, plus one for a
// remainder above 0.01 in.
int32_t stirrup_spaces(double start, double end, double step);
