// Member force diagrams of the frame programs: one force quantity of the shown combination (or
// of the envelope) drawn along every member as filled bands offset from the member's axis, with
// the member's largest and smallest values beside them.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// member_diagram: 1 axial, 2 shear y, 3 shear z, 4 torsion, 5 moment y, 6 moment z. `member` -1
// for every shown member, otherwise that member (from 0). The largest ordinate over the members
// drawn is diagram_scale pixels long at any zoom.
void draw_member_diagrams(HDC dc, int32_t member);

// The value of `quantity` (1-6 as member_diagram) that the diagram of a member rotated by
// `rotation` degrees shows, from the six section values (axial, shear y, shear z, torsion,
// moment y, moment z): in the 2D program shear y and moment z follow the rotation.
double member_diagram_value(const double values[6], int32_t quantity, double rotation);
