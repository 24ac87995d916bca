// The cross-section of a pedestal on its report page: outline, tie and the designed vertical
// bars, with its dimensions and the bar and tie callouts.
#pragma once

#include "platform/windows.h"

#include <cstdint>

struct section_props;
struct design_rule_record;

// Draws the section of pedestal row `pedestal` (its shape's kind: 250 rectangle, 251 circle;
// the record's dimensions in inches) within the box of `width` by `height` pixels at (x, y),
// with the bars of the pedestal's stored design and the rule's tie and cover; *y_out receives
// the y below the sketch (y itself when nothing could be drawn).
void draw_pedestal_section(HDC hdc, int32_t x, int32_t y, int32_t* y_out, int32_t pedestal,
                           const section_props& section, const design_rule_record& rule, int32_t width,
                           int32_t height);
