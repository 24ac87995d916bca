// The deflected shapes of the wireframe pass of a model view, in their order: solids, plates and
// members in the frame programs, the slab mesh plates in the foundation program.
#pragma once

#include "platform/win_types.h"

void draw_deflected_layers(HDC dc, void* graphics);
