#include "walls/wall_panel_mesh_state.h"

int32_t wall_panel_mesh_current = 0;
