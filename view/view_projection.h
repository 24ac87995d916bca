// The projection of the model views: model point -> view coordinates (u right, w down, depth
// from the eye) -> picture pixel, and back. The kernels take a view record; the plain names
// work on current_view, as every drawing and picking routine does.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

struct view_record;

// Perspective never divides by a depth at or closer than this share of the eye distance: such
// points lie at or behind the eye.
constexpr double near_plane_share = 1e-3;

void project_view_point(const view_record& view, double x, double y, double z, double* u, double* w,
                        double* depth);
void view_point_to_world(const view_record& view, double u, double w, double depth, double* x, double* y,
                         double* z);
// False for a point that perspective cannot show (at or behind the eye); always true in parallel.
bool view_depth_visible(const view_record& view, double depth);
// Cuts the model segment a-b at the near plane of a perspective view. False when nothing of it is
// in front of the eye; otherwise a and b are moved onto the visible part.
bool clip_segment_to_near_plane(const view_record& view, double a[3], double b[3]);
// Picture pixel of a model point (offsets pushed 0.499999 away from zero, not truncated).
void view_picture_pixel(const view_record& view, double x, double y, double z, double* px, double* py,
                        double* depth);

// On current_view (null: every result 0).
void world_to_screen(double x, double y, double z, double* u, double* w, double* depth);
void view_to_world(double u, double w, double depth, double* x, double* y, double* z);
void screen_to_world(double px, double py, double depth, double* x, double* y, double* z);
void world_to_client(double x, double y, double z, double* px, double* py);

// A practically endless line through a and b, passing through c.
void extended_line_ends(HWND window, int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx, int32_t cy,
                        int32_t* p1x, int32_t* p1y, int32_t* p2x, int32_t* p2y);

// Pens of the view client's rubber lines and markers, chosen for the current view's background.
extern HPEN tool_pen_a;
extern HPEN tool_pen_b;
extern HPEN tool_pen_c;
void select_tool_pens();

// 1/2 when an element's local y points up/down the model's vertical axis (global parameters), 3/4 the same for local z
// (z wins over y), else 0.
int32_t is_axis_aligned_orientation(const double x_axis[3], const double y_axis[3], const double z_axis[3]);
