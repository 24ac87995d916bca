// Drawing helpers of the report sketches: dimension lines with their captions, lengths written
// with fractions of an inch, and arrows for leaders.
#pragma once

#include "platform/windows.h"

#include <cstdint>
#include <string>
#include <vector>

// A dimension line of `length` units from (x, y) with end ticks of `tick`, end dots and a centred
// caption: orientation 1 horizontal, else vertical; side 1 puts the caption above (left of) the
// line, else below (right). Draws with the caller's pen; below 2 units nothing is drawn.
void draw_dimension_line(HDC hdc, int32_t x, int32_t y, int32_t length, int32_t tick, int32_t orientation,
                         int32_t side, const char* caption);

// A length (kind 1, length units) or a section dimension (kind 2, dimension units) as shown:
// feet-inch or inch fractions under imperial units with fractions on, else the number and its
// unit label. Other kinds give an empty text.
std::string format_length_fraction(double value, int32_t kind);

// The Greek phi of strength-reduction factors in a size-unit square at (x, y): a small circle
// and a slash, with the caller's pen and brush.
void draw_phi_symbol(HDC hdc, int32_t x, int32_t y, int32_t size);

// The shaft from (x1, y1) to (x2, y2) and two head strokes of head_length at the tip, turned by
// +angle and -angle (radians) from the tip-to-tail direction. End points are truncated.
void draw_dimension_arrow(HDC hdc, double x1, double y1, double x2, double y2, double head_length, double angle);

// A dot of `size` pixels centred on (x, y) with the selected pen and brush.
void draw_dot(HDC hdc, double x, double y, double size);

// A line from (x1, y1) to (x2, y2), end points truncated, with the selected pen.
void draw_segment(HDC hdc, double x1, double y1, double x2, double y2);
// A text at (x, y) (truncated) in the selected font and colour.
void draw_text(HDC hdc, double x, double y, const std::string& text);
// The width and height of a text in the selected font.
SIZE text_extent(HDC hdc, const std::string& text);

// n positions spread evenly from `from` to `to` (both ends taken); a single one half way, so
// that one bar never divides by n - 1.
std::vector<double> spread_evenly(int32_t n, double from, double to);
// The name of a rebar_data row trimmed (trim_copy mode), empty for a row outside the table.
std::string rebar_name(int32_t bar, int trim_mode);

// A pen (and optionally a brush) selected for the life of the object; the pen and a solid brush
// made here are deleted after, a stock brush is only put back.
class report_pen {
public:
    report_pen(HDC hdc, int style, int width, COLORREF colour);
    report_pen(HDC hdc, int style, int width, COLORREF colour, COLORREF fill);
    report_pen(HDC hdc, int style, int width, COLORREF colour, HGDIOBJ stock_brush);
    ~report_pen();
    report_pen(const report_pen&) = delete;
    report_pen& operator=(const report_pen&) = delete;

private:
    HDC hdc_;
    HPEN pen_;
    HBRUSH brush_ = nullptr;  // made here, deleted after
    HGDIOBJ old_pen_ = nullptr, old_brush_ = nullptr;
};
