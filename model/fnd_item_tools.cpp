#include "model/fnd_item_tools.h"

fnd_slab_tool_values fnd_slab_tool = {};
fnd_soil_region_tool_values fnd_soil_region_tool = {};
fnd_area_load_tool_values fnd_area_load_tool = {};
fnd_strip_tool_values fnd_strip_tool = {};
fnd_pedestal fnd_pedestal_tool = {};
double drawn_polygon_x[drawn_polygon_capacity] = {};
double drawn_polygon_z[drawn_polygon_capacity] = {};
