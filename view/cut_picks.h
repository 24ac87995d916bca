// The cut tools of the model view that end in the results: the contour cut picked over the plates.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

struct view_record;

// Samples the plate results along the line between two picked points (view pixels) of
// current_view and keeps them as the view's contour cut, replacing the old one. Does nothing
// unless the view may show a contour cut.
void ContourCut(HDC dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

#include <string>
#include <vector>

// Most free design cuts the list holds.
constexpr int32_t free_design_cut_capacity = 2001;

// The label of the next free cut: prefix and number, starting at the count the list will have
// and passing every number a free cut already carries (labels compared without case).
std::string next_free_cut_label(const char* prefix);

// Foundation program: adds a free design cut between the model points under the first and second
// picks (view pixels), its plane through the point under the release, and designs it when results
// exist. The other programs sum the internal forces across a cutting plane through the release
// point parallel to the picked segment.
void design_cut_results(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t release_x, int32_t release_y);

// The chain of picked points cleaned for a polygon: the closing point(s) equal to the first and
// every point equal to the one before it dropped (plan distance under 1e-8). Fewer than three
// points left give an empty list.
struct plan_pick {
    int32_t point;  // model point, from 1
    double x, z;
};
std::vector<plan_pick> clean_polygon_picks(std::vector<plan_pick> picks);

// The view's finished polygon (point numbers from 1, the last repeating the first) becomes a slab
// (mode 4), soil region (5), area load (6) or design strip (7), whose cuts are built and, with
// strength results, designed at once.
void finish_polygon_input(const int32_t* points, int32_t count, int32_t mode);

// A left press for the cutting tools, in their order: the contour cut, the two-point design cut
// (foundation program), the three-point cut (frame programs). A pick that needs a point and
// finds none leaves the tool waiting. True when one of them took the press.
bool cut_pick_press(HWND client, view_record& view, int32_t x, int32_t y);
// A mouse move: the rubber line of the cutting tool waiting for its next point.
void cut_pick_move(HWND client, view_record& view, int32_t x, int32_t y);
