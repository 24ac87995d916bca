// Soil regions of the foundation program in the model view: every edge of a region as a thick
// line lined with small spring symbols, and the region's label.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Pass 0 (before the model): the unselected regions; pass 1 (after it): the selected ones with
// their labels. Regions locked out of the view are drawn in neither.
void draw_soil_regions(HDC dc, int32_t pass);

// Springs along an edge of plan length `length` at the spacing: the count and the step between
// them (the last spring of the edge stands at its end point, apart from these).
void soil_spring_layout(double length, double spacing, int32_t* count, double* step);
