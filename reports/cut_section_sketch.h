// The cross-section sketch of a design cut on a detail page: the slab section to scale with its
// bars, equally spaced. Interim: the detail sketches draw the section outline and the bar rows.
#pragma once

#include "platform/windows.h"

#include <cstdint>

struct design_cut;
struct design_rule_record;

// Draws the section with its left edge at x from *y down and moves *y below the drawing.
void draw_cut_section(HDC hdc, int32_t x, int32_t* y, const design_cut& cut, const design_rule_record& rule,
                      COLORREF colour);
