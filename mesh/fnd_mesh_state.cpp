#include "mesh/fnd_mesh_state.h"

int32_t fnd_mesh_built = 0;
int32_t fnd_node_count = 0;
