// The sketches of the footing report: plan and elevation, soil bearing bands, load direction
// icons, the bottom and top rebar plans, the footing elevation and the pedestal rebar plan.
// Each draws at a position and size in the report's logical units and hands back the y below
// it. They draw the record as the design settled it and write nothing into it.
#pragma once

#include "platform/windows.h"

#include <cstdint>

struct footing_solution;
struct footing_report_call;

void draw_footing_plan_sketch(HDC dc, const footing_solution& r, int32_t x, int32_t y, int32_t width, int32_t height,
                              int32_t margin, int32_t* out_y);
// corner 1 A ... 4 D; distances along z and x in the dimension unit, -1 none.
void draw_soil_bearing_sketch(HDC dc, const footing_solution& r, int32_t x, int32_t y, int32_t* out_y, int32_t width,
                              int32_t height, int32_t corner, double greatest, double dz, double dx);
// kind 1 "+P" ... 6 "+Over"; any other kind draws nothing.
void draw_load_icon(HDC dc, int32_t x, int32_t y, int32_t kind);
void draw_bottom_rebar_plan(HDC dc, const footing_solution& r, const footing_report_call& c, int32_t uniform_band,
                            int32_t x, int32_t y, int32_t* out_y, int32_t width, int32_t height);
void draw_top_rebar_plan(HDC dc, const footing_solution& r, const footing_report_call& c, int32_t x, int32_t y,
                         int32_t* out_y, int32_t width, int32_t height);
void draw_footing_elevation(HDC dc, const footing_solution& r, const footing_report_call& c, int32_t uniform_band,
                            int32_t x, int32_t y, int32_t* out_y);
void draw_pedestal_rebar_plan(HDC dc, const footing_solution& r, const footing_report_call& c, int32_t x, int32_t y,
                              int32_t* out_y, int32_t width, int32_t height);
// Clips the device context to a rectangle given in logical units.
void set_clip_to_logical_rect(HDC dc, const RECT& rect);
