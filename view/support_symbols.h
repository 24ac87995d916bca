// The symbols drawn at a joint or point of a model view for one supported direction: the bars
// of a restrained translation, the ring of a restrained rotation, and the spring symbol of a
// spring support, with the fonts of the foundation layers' texts.
#pragma once

#include <cstdint>

#include "platform/win_types.h"
#include "view/layer_text.h"

struct view_record;

// Kind 1 to 3: restrained translation along X, Y, Z (two bars along the axis, the joint free
// between them); 4 to 6: restrained rotation about X, Y, Z (a ring). Sizes are pixels of the
// view (times the print scale on paper). Any other kind draws nothing. The two integers are not
// read.
void draw_support_symbol(HDC dc, int32_t x, int32_t y, double X, double Y, double Z, COLORREF colour,
                         int32_t kind, const view_record* view);
// Type 1 to 3: a translational spring along X, Y (vertical), Z ending at the point, with its
// stiffness written when the view shows spring values; 4 to 6: a rotational spring about them.
// Any other type draws nothing. The two integers are not read.
void draw_spring_support(HDC dc, int32_t x, int32_t y, double X, double Y, double Z, double value,
                         COLORREF colour, int32_t type, const view_record* view);

// Arial, normal weight: pile numbers of pile caps (10 pixels), spring stiffness texts and soil
// region labels (12 pixels). Made on first use and kept.
HFONT pile_label_font();
HFONT spring_value_font();

// The three local-axis marks ("x", "y", "z") of an item at the model point `at`.
void draw_local_axis_marks(HDC dc, const double at[3], const double x[3], const double y[3], const double z[3]);

// The picture pixel of a model point, rounded half away from zero, with its depth.
void model_point_pixel(const view_record& view, const double p[3], int32_t* x, int32_t* y, double* depth);
