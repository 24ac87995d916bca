// The parts that belong to each wall panel, kept by panel row outside the panel record.
#pragma once

#include <cstdint>

#include "model/wall_tables.h"

// Appends an initialised region to the panel's region list and raises its region count.
void append_wall_region(const wall_region* region, int32_t panel_row, int32_t value);
// Appends an initialised lintel to the panel's lintel list; returns the stored lintel, or null
// for a panel row outside the table.
wall_lintel* append_wall_lintel(const wall_lintel* lintel, int32_t panel_row);

// Appends an edge or point boundary code, or a wood strap, to the panel and raises its count.
void append_wall_bc(const wall_bc_code* code, int32_t panel_row);
void append_wood_strap(const wall_wood_strap* strap, int32_t panel_row);
// Deletes every boundary code, or every strap, of the panel (row from 0) and sets its count to 0.
void wall_panel_delete_all_bcs(int32_t panel_row);
void wall_panel_delete_all_straps(int32_t panel_row);

// The index-th stored region or lintel of a panel row, null past the end.
const wall_region* wall_panel_region(int32_t panel_row, int32_t index);
const wall_lintel* wall_panel_lintel(int32_t panel_row, int32_t index);

// Drops every stored part of every panel.
void clear_wall_panel_parts();
