// Whether the wall panels' mesh still matches the model: the drawing tools and member changes
// clear it, the mesher sets it.
#pragma once

#include <cstdint>

extern int32_t wall_panel_mesh_current;
