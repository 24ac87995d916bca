#include "tools/tool_page_memory.h"

#include <initializer_list>

int32_t member_tool_page = 0;
int32_t plate_tool_page = 0;
int32_t wall_panel_tool_page = 0;
int32_t solid_tool_page = 0;
int32_t grid_tool_page = 0;
int32_t column_tool_page = 0;
int32_t wall_tool_page = 0;
int32_t floor_beam_tool_page = 0;
int32_t perimeter_tool_page = 0;
int32_t diaphragm_tool_page = 0;
int32_t deck_tool_page = 0;
int32_t area_load_tool_page = 0;
int32_t elevation_tool_page = 0;
int32_t pedestal_tool_page = 0;
int32_t retaining_wall_tool_page = 0;
int32_t design_strip_tool_page = 0;

void reset_tool_page_memories()
{
    for (int32_t* page : {&member_tool_page, &plate_tool_page, &wall_panel_tool_page, &solid_tool_page, &grid_tool_page,
                          &column_tool_page, &wall_tool_page, &floor_beam_tool_page, &perimeter_tool_page,
                          &diaphragm_tool_page, &deck_tool_page, &area_load_tool_page, &elevation_tool_page,
                          &pedestal_tool_page, &retaining_wall_tool_page, &design_strip_tool_page})
        *page = 0;
}
