// Whether the foundation slab mesh is built for the current layout.
#pragma once

#include <cstdint>

extern int32_t fnd_mesh_built;  // 1 while the mesh matches the layout
extern int32_t fnd_node_count;  // nodes of the foundation model: the layout points before meshing
