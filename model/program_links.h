// Whether the running frame program is linked with the floor program (a 3D model generated from
// the floor plans) or the floor program with a 3D model; editing refuses what would break the link.
#pragma once

#include <cstdint>

extern int32_t attached_to_floor;
extern int32_t attached_to_3d;
// Set while the foundation model is linked to a 3D model: the columns then orient the supports.
extern int32_t fnd_linked_to_3d;
