// Report rows of the member detail pages (a caption and up to five values in columns), text
// fitted to a width, and the axial-moment interaction charts: their frames, the three curves of
// one interaction curve cut at its axial cap, and where a load line crosses the curve.
#pragma once

#include "platform/windows.h"

#include <cstdint>

struct chart_curve {
    int32_t count = 0;
    const double* x = nullptr;  // moments
    const double* y = nullptr;  // axial loads
    char name[52] = {};         // empty: kept out of the legend
    COLORREF colour = 0;
    int32_t pen_style = 0;      // 0 solid, 1 dashed
    int32_t pen_width = 1;
};

struct report_chart {
    chart_curve* curves = nullptr;
    int32_t point_count = 0;
    const double* point_x = nullptr;
    const double* point_y = nullptr;
    const int32_t* point_colours = nullptr;
    int32_t point_mark_size = 0;
    int32_t curve_count = 0;
    char x_title[50] = {};
    char y_title[50] = {};
    char note[52] = {};
    int32_t legend_position = 0;  // 0 none, 1 to 8 a place in the frame
    int32_t note_position = 0;
    int32_t x_divisions = 0, y_divisions = 0;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t plot_left = 0, plot_top = 0, plot_right = 0, plot_bottom = 0;
    COLORREF frame_colour = 0, title_colour = 0, tick_colour = 0;
    HFONT title_font = nullptr, tick_font = nullptr;
    int32_t tick_mode = 0;  // 1 ticks up from the smallest value, else outward from zero
};

// The frame part of a chart: 295 by 260 pixels from (x, y), the plot area inside the margins.
void init_report_block(report_chart& chart, int32_t x, int32_t y, int32_t left_margin, int32_t right_margin,
                       int32_t vertical_margin);
// Curves first .. first + 2 of one interaction curve: points 0..split dashed, split..end - 1
// solid and named, and the cap line at interaction_axial_cap from 0 to x_values[split], which
// lives in the caller's two-value buffers.
void init_report_column(chart_curve* curves, int32_t first, const double* y_values, const double* x_values,
                        int32_t split, int32_t end, double* cap_line_y, double* cap_line_x, COLORREF colour,
                        const char* name);
// The moment (pound-inches) where the segment (x1, y1)-(x2, y2), in pound-inches and pounds,
// first crosses the last interaction curve; 0 when it does not.
double curve_intersection(double x1, double y1, double x2, double y2);

// A row of six texts at top edge y: t0 as a label, t1..t5 as values (labels too with
// keep_label_style). Null texts are skipped.
void draw_report_caption(HDC hdc, const char* t0, const char* t1, const char* t2, const char* t3, const char* t4,
                         const char* t5, int32_t x0, int32_t x1, int32_t x2, int32_t x3, int32_t x4, int32_t x5,
                         int32_t y, int32_t keep_label_style);
// Caption, a stress fitted to its column with the stress unit, three one-decimal values (each
// left out below -1) and a note.
void draw_report_value_pair(HDC hdc, const char* caption, double stress, double first, double second, double third,
                            const char* note, int32_t x0, int32_t x1, int32_t x2, int32_t x3, int32_t x4, int32_t x5,
                            int32_t y, int32_t keep_label_style);
// Caption, a text, three values in the browse decimals (each left out below -1) and a note.
void draw_report_value_line(HDC hdc, const char* caption, const char* text1, double first, double second,
                            double third, const char* note, int32_t x0, int32_t x1, int32_t x2, int32_t x3,
                            int32_t x4, int32_t x5, int32_t y, int32_t keep_label_style);
// Fits `text` (at most 999 characters, a buffer of at least 1000) in place to `width` pixels of
// the current font: trimmed at both ends; when too wide, characters go from its end until it is
// at least 8 pixels narrower than the width, and "..." follows. Draws nothing.
void draw_report_text(HDC hdc, int32_t width, char* text);

// The value in the first form whose "%s %s" with the unit fits `width` pixels of the report
// value font (browse decimals, "%g", the spreadsheet form, one-decimal exponent), written to out
// (64 bytes); the last form when none fits. Draws nothing.
void draw_number_cell(HDC hdc, double value, const char* unit, int32_t width, char* out);
