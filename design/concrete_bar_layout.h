// Bar layers of a footing face and the rounding of bar spacings.
#pragma once

#include <cstdint>

#include "design/bar_size_table.h"

// One layer of a chain of bar layers used by the section capacity routines.
struct bar_layer {
    double layer;     // layer number or position
    double distance;  // from the reference face
    double bar_area;  // of one bar
    double bar_diameter;
    double extra[2];
    bar_layer* next;
};

// Rounds a bar spacing down in the dimension unit: to 10 mm, to whole centimetres, or to whole
// inches (truncation toward zero).
void round_bar_spacing(double length, double* rounded);

// Allocates one layer for the top (face 1, at thickness - cover) or bottom (face -1, at cover)
// bars of bar_size and stores it through out; the caller frees it with free_rebar_layer_list.
// A bar size outside the table gives a layer with no area and no diameter.
void make_face_bar_layout(int32_t bar_size, double cover, double thickness, int32_t face, bar_layer** out);

// Frees a chain of layers made here.
void free_rebar_layer_list(bar_layer* head);
