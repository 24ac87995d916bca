// Picking the drawn item under a click: its number and kind, and the selection toggle of a
// plain click.
#pragma once

#include <cstdint>
#include <vector>

// Click distance in pixels within which a point or a segment is hit.
constexpr int32_t pick_radius = 5;

// Kind codes of view_pick (shared with selection, detail windows and the edit tools).
constexpr int32_t pick_kind_joint = 1;
constexpr int32_t pick_kind_member = 2;
constexpr int32_t pick_kind_plate = 3;
constexpr int32_t pick_kind_column = 4;
constexpr int32_t pick_kind_solid = 6;
constexpr int32_t pick_kind_wall_panel = 7;
constexpr int32_t pick_kind_slab_edge = 8;
constexpr int32_t pick_kind_opening_edge = 9;
constexpr int32_t pick_kind_diaphragm_region = 16;
constexpr int32_t pick_kind_line_load = 100;
constexpr int32_t pick_kind_design_cut = 101;
constexpr int32_t pick_kind_design_strip = 102;
constexpr int32_t pick_kind_strip_cut = 103;
constexpr int32_t pick_kind_pedestal = 104;
constexpr int32_t pick_kind_pile_cap = 105;
constexpr int32_t pick_kind_retaining_wall = 106;
// A foundation slab and a soil region get codes of their own, so that no caller mistakes them
// for a point or an earlier kind.
constexpr int32_t pick_kind_fnd_slab = 110;
constexpr int32_t pick_kind_soil_region = 111;

struct floor_plan;
// The outline edges of slab (kind 1) or opening (kind 2) `number` of a floor: five values per
// edge (x1, z1, x2, z2, the edge's thickness); empty for a number or vertex count out of range.
std::vector<double> area_load_segments(const floor_plan& floor, int32_t number, int32_t kind);

// Label of the design cut the last pick found.
extern char picked_cut_name[36];

// The first point support at point `point` (0-based) that places a pile cap: 1 with its
// assignment code and row, else 0 with both -1.
int32_t find_point_support_at(int32_t point, int32_t* code, int32_t* support);

// The item under client pixel (x, y) of current_view; *number -1 when none. A plain click (no
// tool or click mode) toggles the item's selection; *redraw 1 asks for a new picture.
// *member_end: 0/1 near a member's first/second end in connection click mode, else -1.
void view_pick(int32_t* number, int32_t* kind, int32_t* redraw, int32_t x, int32_t y, int32_t* member_end);
void view_item_at(int32_t* number, int32_t* kind, int32_t* redraw, int32_t x, int32_t y);

// 1 when the pixel lies inside the triangle; a pixel on a vertex is outside.
void pixel_in_triangle(int32_t x, int32_t y, const int32_t vx[3], const int32_t vy[3], int32_t* inside);
// Picture pixel and depth of a model point, with y 0 in the floor program.
void model_to_view_flat(double x, double y, double z, double* px, double* py, double* depth);
// Plan coordinates (a = x, b = z) under client pixel (px, py) on the horizontal plane at `level`
// (plane kind 1); -9999 in both when the line of sight runs along the plane.
void project_point_on_member(double px, double py, int32_t plane_kind, double* a, double* b, double level);
// True when a digital line walk from (x1, y1) to (x2, y2) passes within pick_radius of (cx, cy).
bool pick_distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t cx, int32_t cy);
