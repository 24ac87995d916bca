// Building a contour cut: the plane through a picked line and the view direction, the plates it
// crosses, and per station (one every 3 inches) the element under it and the interpolated values
// of every component for every solved combination.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "results/contour_cut_record.h"

constexpr double contour_station_spacing = 3.0;  // inches

// An element the cut may cross, its corners in inches.
struct contour_cut_element {
    int32_t plate;         // stored in the stations it takes
    int32_t wall_panel;    // -1 for a plate
    int32_t corner_count;  // 3 or 4
    double corners[4][3];
    double ex[3], ey[3], ez[3];
};

// The 19 component values (internal units) at corner `corner` of element `element` (index into
// the element list) for `combination`.
using contour_corner_values = std::function<void(int32_t element, int32_t corner, int32_t combination,
                                                 double out[contour_component_count])>;

struct contour_cut_setup {
    double a[3], b[3];      // picked ends, inches
    double c[3];            // a third point off the line on the screen, inches
    int32_t component;
    int32_t load_combination;
    std::vector<int32_t> solved;  // per combination, nonzero when solved
    double merge_tolerance;       // inches
    bool no_negative_soil;        // the foundation program: soil pressure (16) never below 0
};

// The stations of a cut of the given length: one every 3 inches, both ends included.
int32_t contour_station_count(double length);

// The cut over `elements`; null when its storage could not be had (the caller tells the user).
// Elements that the plane does not cross are skipped before any station is tried.
contour_cut* build_contour_cut(const contour_cut_setup& setup, const std::vector<contour_cut_element>& elements,
                               const contour_corner_values& values);

// The corner values of the foundation slab mesh: point `point` (from 1) of combination row
// `combination`, converted from the stored units to kips and inches. Components without a
// foundation value are 0.
void fnd_contour_point_values(int32_t point, int32_t combination, double out[contour_component_count]);

// The same for the frame programs' plate `plate` (row from 0) at joint `joint` (from 1): the
// plate's corner correction where it has one, else the joint's averaged value.
void frame_contour_joint_values(int32_t plate, int32_t joint, int32_t combination,
                                double out[contour_component_count]);

// The diagram of a cut for one component and combination over the stations marked drawn.
struct contour_cut_diagram {
    int32_t drawn_count;
    int32_t min_station, max_station;  // the first station found keeps a tie
    double min_value, max_value;       // display units
    double scale;                      // model inches per stored unit of ordinate
};

// Sets the cut's component, names, unit texts, display factor and titles, the diagram point of
// every drawn station (the largest ordinate 48 inches long) and the three integrals (trapezoids
// over consecutive drawn stations, a trapezoid of 0 counting as negative). With no station drawn
// the cut is left as it was and drawn_count is 0. foundation_names picks the foundation
// program's names of components 0-4.
contour_cut_diagram lay_out_contour_cut(contour_cut& cut, int32_t component, int32_t combination,
                                        const std::vector<char>& drawn, bool foundation_names);
