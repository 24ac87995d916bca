// The foundation plan view's side of the drawing tools: the toolbar and popup commands that open
// the beam, slab and soil region tools, and the clicks that draw beams point to point, collect
// slab and soil region polygons and modify clicked items.
#pragma once

#include <cstdint>

#include "platform/windows.h"

struct view_record;

// Click modes of the modify tabs.
constexpr int32_t click_modify_beams = 1;
constexpr int32_t click_modify_slabs = 170;
constexpr int32_t click_modify_soil_regions = 171;

// Opens a tool for command `id` of the model view (4301 slabs, 4302 soil regions, 4303 beams on
// their remembered tab; 30111 slabs, 30112 beams, 30113 soil regions on the Modify tab). True when
// the foundation program's command is one of these (whether or not a tool opened).
bool fnd_tool_command(HWND model_view, int32_t id);

// Clears the view's drawing modes, releases the tool buttons and shows the arrow cursor.
void reset_view_draw_modes(view_record& view);

// A left click at client pixel (x, y) of the foundation plan view: 1 when a drawing or modify
// mode of the tools took it (a modify mode takes every click), 0 when it is left to picking and
// selection.
int32_t fnd_tool_click(HWND client, view_record& view, int32_t x, int32_t y);

// Escape or the right button: ends the beam chain or drops the polygon being clicked, leaving the
// tool armed for the next one. 1 when there was one to end.
int32_t fnd_tool_end_gesture(view_record& view);

// The finished polygon of the view: takes one undo snapshot and adds a slab (kind 4) or a soil
// region (kind 5) on the drawn vertices, finding or adding a point at each. 1 when the item was
// added; otherwise the model (and the undo ring) is as before.
int32_t finish_fnd_polygon(int32_t kind, int32_t vertex_count, const double* x, const double* z);
