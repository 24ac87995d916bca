// The support reactions of the shown solution at the points of a model view.
#pragma once

#include "platform/win_types.h"

// Reactions of the view's results combination at the shown points: the force components chosen
// in reaction_mask as arrows pushing on the point (the largest reaction_scale pixels long), the
// moments as arcs, and with its 64 bit the values with reaction_decimals decimals.
void draw_reactions(HDC dc);
