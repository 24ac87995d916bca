// The design cuts of the foundation program in a model view: the cuts of the design strips and
// the free design cuts, each a dashed line with a tick across its middle, two arrow strokes and a
// label by the view's label mode.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win_types.h"
#include "results/design_cut.h"

struct design_rule_record;

// Tick scale of a strip from its first two cuts: 0.8 times the plan distance of the second cut's
// first end from the line of the first, over 24 inches, kept within 6/24 .. 1; 1 with one cut.
double strip_tick_scale(const std::vector<design_cut>& cuts);

// The tick across the cut's middle and its two arrow strokes at scale s (inches): points[0] and
// points[1] are the tick's ends, points[2] and points[3] the ends of the strokes from them. A cut
// of no plan length ticks along plan x.
void design_cut_tick(const design_cut& cut, double s, double points[4][3]);

// The label of a cut by label mode: 0 none, 1 its label, 2 its reinforcement, 3 (free cuts) its
// design rule's name or "Default". `rule` is the rule whose bar placement decides "(M)" for the
// bottom bars; null for none.
std::string design_cut_label(const design_cut& cut, int32_t mode, const design_rule_record* rule);

// Draws the design cuts of current_view (foundation program only).
void draw_design_cuts(HDC dc);
