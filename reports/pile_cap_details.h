// The "Details" block of the pile cap detail report: the bottom and top rebar plans, the cap
// elevation and the pedestal rebar plan, at one scale and in two columns.
#pragma once

#include "platform/windows.h"

#include <cstdint>

struct design_rule_record;

// Bars of a provided area (dimension units squared) of bar size `bar`: the area over one bar's,
// rounded half up; 0 without a bar.
int32_t pile_cap_bar_count(double area, int32_t bar);

// Draws the block below *y and raises *y below its lowest view (never lowers it); nothing at all
// when no view has anything to show.
void draw_pilecap_details(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y, int32_t definition,
                          int32_t support, int32_t results, const design_rule_record& rule, int32_t* page);
