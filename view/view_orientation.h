// Orientations of a model view: the standard snaps, turning about the global axes and the
// upright rotation that keeps the model's vertical axis up on the screen.
#pragma once

#include <cstdint>

struct view_record;

// Standard orientations; they write the orientation fields only (the caller re-centres).
// reset_view_isometric projects through current_view, which must be `view`.
void reset_view_isometric(view_record* view);
void reset_view_elevation(view_record* view);   // "Snap to an XY Planar View"
void reset_view_plan(view_record* view);        // "Snap to an XZ Planar View"
void reset_view_yz(view_record* view);          // line of sight along +X

// Elevation and azimuth terms from the view direction (the invariant every change keeps).
void set_direction_terms(view_record& view);
// The upright rotation (cos, sin, angle) that makes `direction` point up on the current view's
// screen; (1, 0, 0) when it is seen end-on.
void project_to_view_plane(const double direction[3], double* cosine, double* sine, double* angle);
// Recomputes the upright rotation of current_view for its direction and renormalises the
// elevation and azimuth terms; `axis` (1 X, 2 Y, 3 Z) is the axis just turned about.
void view_look_along_axis(int32_t axis);
// Angle of (a, b) in [0, 2 pi) into *angle; unchanged for a vector of (nearly) no length.
void normalize_2d(double* angle, double a, double b);
// Turns current_view's picture in its own plane by `angle` (radians).
void view_rotate_increment(double angle);
// Turns the view direction of current_view by `step` radians about global axis 1, 2 or 3; a view
// looking along that axis turns its picture instead.
void rotate_view_about_axis(int32_t axis, double step);
