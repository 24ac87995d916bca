// The mouse life of the view's drawing tools: the rubber line of the two-point tools, the outline
// of the corner tools (plates, wall panels, member area loads) and the polygon drawing that turns
// picked points into slabs, soil regions, area loads, decks and design strips. Rubber lines are
// drawn in XOR straight onto the window and erased by drawing them again.
#pragma once

#include <cstdint>

#include "platform/windows.h"

struct view_record;

// Floor program edge and infill tools armed from the popup menus and the bay-fill tool.
extern int32_t edge_modify_pick;
extern int32_t infill_orientation_pick;
extern int32_t infill_orientation_by_member;
extern int32_t infill_choices_pending;
// The member (number + 1) or wall (one's complement of its index) the infill members follow; 0 none.
extern int32_t infill_orientation_reference;
// The edge being dragged by the edge tool (its pick number and kind, 8 slab, 9 opening); -1 none.
extern int32_t dragged_edge_number;
extern int32_t dragged_edge_kind;

// The click pick of a slab or opening edge (kind 8 or 9, pick number) while the edge tool waits
// for one: the end nearer the click (x, y) starts to follow the mouse. True when the pick was
// the edge tool's.
bool edge_drag_pick(HWND client, view_record& view, int32_t kind, int32_t number, int32_t x, int32_t y);
// Takes the drag mark off the dragged edge and forgets it.
void clear_dragged_edge(view_record& view);

// Polygon kinds: what a finished polygon becomes.
constexpr int32_t polygon_floor_area_load = 1;
constexpr int32_t polygon_floor_deck = 2;
constexpr int32_t polygon_plate = 3;
constexpr int32_t polygon_fnd_slab = 4;
constexpr int32_t polygon_soil_region = 5;
constexpr int32_t polygon_fnd_area_load = 6;
constexpr int32_t polygon_design_strip = 7;

// The button of the tool that draws polygons of a kind; 0 when none has one.
int32_t polygon_kind_button(int32_t kind);

// A point of the model under the cursor.
struct view_point_hit {
    int32_t index = -1;   // point row from 0; -1 none
    int32_t kind = -1;    // -1 nothing, 1 an existing point, 2 a drawing grid point not yet a point
    int32_t px = 0, py = 0;  // its pixel in the client
    double x = 0, y = 0, z = 0;
};
// The point under client pixel (cx, cy) of current_view: an existing joint or point within the
// pick radius, else a drawing grid point while the grid is shown.
view_point_hit find_view_point(int32_t cx, int32_t cy);

// Placed polygon vertices: point numbers from 1 (0 for a design strip's coordinates), pixels and
// model points.
struct polygon_vertex {
    int32_t point;
    int32_t px, py;
    double x, y, z;
};
constexpr int32_t polygon_vertex_capacity = 100;
extern polygon_vertex polygon_vertices[polygon_vertex_capacity];
extern int32_t polygon_rubber_shown;

// A left press while a polygon tool is armed (poly_draw_count 1 or more); true when it took it.
bool polygon_draw_press(HWND client, view_record& view, int32_t x, int32_t y);
// A double click finishes the polygon drawn so far; true when it did.
bool polygon_draw_double_click(HWND client, view_record& view);

// A mouse move with a drawing tool placing points: moves its rubber line or outline. True when
// a drawing tool took the move.
bool drawing_tool_move(HWND client, view_record& view, int32_t x, int32_t y);

// Erases what the active drawing tool has on the screen (the rubber line, the outline or the
// polygon's rubber lines) and forgets it.
void erase_drawing_rubber(HWND client, view_record& view);
