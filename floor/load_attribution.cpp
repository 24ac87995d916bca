#include "floor/load_attribution.h"

void free_framing_spokes(floor_plan*) {}
void reset_attribution_flags(int32_t) {}
void floor_member_end_loads(int32_t, int32_t) {}
void floor_member_end_values(int32_t) {}
void find_floor_member_links(int32_t) {}
void set_floor_member_end_loads(int32_t, int32_t, int32_t) {}
void check_wallpanel_column_intersections(int32_t, int32_t) {}
