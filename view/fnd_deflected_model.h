// The foundation model at the deflected position of the shown combination: beams as thin
// deflected lines, piece by piece between the points along each beam with the parts inside the
// footprints of the end supports left out; and the depth-ordered drawing of beam pieces, slab
// mesh plates and points.
#pragma once

#include "platform/win_types.h"

// Nothing outside the foundation program, unless beams are drawn as lines (member_draw 1), or
// without the combination's deflections.
void draw_fnd_deflected_beam_lines(HDC dc);

// Beam pieces and mesh plates farthest first, at their deflected positions; sets the view's
// plate_value_size and plate_transparency to 0. Nothing outside the foundation program, with no
// deflected shape chosen, or for a combination without foundation results.
void render_fnd_deflected_model(HDC dc, void* graphics);
