// The foundation beams of the shown combination as thin deflected lines, piece by piece between
// the points along each beam, with the parts inside the footprints of the end supports left out.
#pragma once

#include "platform/win_types.h"

// Nothing outside the foundation program, unless beams are drawn as lines (member_draw 1), or
// without the combination's deflections.
void draw_fnd_deflected_beam_lines(HDC dc);
