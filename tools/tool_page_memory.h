// The page each multi-page tool dialog showed last. The dialogs write their memory when the user
// switches pages; the View Edit Tools bar opens that page next time. The foundation slab, soil
// region and beam tools keep theirs in their own tool memory (tools/fnd_tool_state.h).
#pragma once

#include <cstdint>

extern int32_t member_tool_page;
extern int32_t plate_tool_page;
extern int32_t wall_panel_tool_page;
extern int32_t solid_tool_page;
extern int32_t grid_tool_page;
extern int32_t column_tool_page;
extern int32_t wall_tool_page;
extern int32_t floor_beam_tool_page;
extern int32_t perimeter_tool_page;
extern int32_t diaphragm_tool_page;
extern int32_t deck_tool_page;
extern int32_t area_load_tool_page;
extern int32_t elevation_tool_page;
extern int32_t pedestal_tool_page;
extern int32_t retaining_wall_tool_page;
extern int32_t design_strip_tool_page;

// Every page memory back to its first page (a new model).
void reset_tool_page_memories();
