// What the blocks of the pile cap and retaining wall detail reports share: the block frame (page
// check, title and rule), the three-column rule, label rows, table headings and grids, unity
// checks, the ratio text and the report header.
#pragma once

#include "platform/windows.h"
#include "reports/unity_text.h"

#include <cstdint>
#include <string>

// The drawing state of one report call: the device context, the report's edges and top (where
// a new printed page starts), the current y and the page number, both advanced by the blocks.
struct report_block {
    HDC dc = nullptr;
    int32_t left = 0, top = 0, right = 0;
    int32_t* y = nullptr;
    int32_t* page = nullptr;
    int32_t L = 0;  // line height of the value font, set by open_block
};

// Character height plus external leading of the font, which stays selected.
int32_t font_line_height(HDC dc, HFONT font);

// Block conventions 1 to 3: transparent background, the value font in black and its line height;
// when printing, a page check for `need_lines` line heights (false, with nothing drawn, when the
// print job was cancelled or has failed); then the title at left + 10, y grows by L + 2, a rule
// with the width-2 black pen from left + 2 to right - 2, y grows by L / 2.
bool open_block(report_block& b, int32_t need_lines, const char* title);
// A further page check inside a block (printing only): -1 when the job stopped, 1 when a new page
// began at top, 0 otherwise.
int32_t block_page_check(report_block& b, int32_t need_lines);

// Columns 1 to 3 of the three-column rule: w = (right - left - 60) / 3, left + 10, w + 30 and
// 2w + 50, the last two shifted right by left when printing.
int32_t column_x(const report_block& b, int32_t column);

// The label in the label font, black, at label_x + 2; a colon at value_x - 6; the value in the
// value font, dark blue, at value_x + 2.
void label_value(HDC dc, const char* label, const char* value, int32_t label_x, int32_t value_x, int32_t y);
// "%s %s": the number as the spreadsheet writes it and the unit label.
std::string value_with_unit(double value, const char* unit);
std::string spread_text(double value);
// A governing combination or pile: "NC" below 0.
std::string governing_text(int32_t number);

// Heading texts centred on left + centre[k] (empty texts are skipped) in the label font, black.
void table_heading_line(HDC dc, int32_t left, int32_t y, int32_t columns, const int32_t* centres,
                        const char* const* texts);
// The grid of a table whose columns are centred on left + centre[k]: the first vertical rule at
// left + 2, each further one the previous mirrored about the column's centre.
void table_grid(HDC dc, int32_t left, int32_t y, int32_t rows, int32_t row_height, int32_t columns,
                const int32_t* centres);
// rows + 1 horizontal rules from left_x to right_x, a vertical rule at left_x and one at each
// running sum of the widths, each spanning the rows; the black pen.
void draw_table_lines(HDC dc, int32_t left_x, int32_t right_x, int32_t top_y, int32_t rows, int32_t row_height,
                      int32_t columns, const int32_t* widths);
// Value text centred on x in the value font, dark blue unless a colour is given.
void table_value(HDC dc, int32_t x, int32_t y, const char* text, COLORREF colour = report_dark_blue);

// Block convention 7: demand / capacity when |capacity| exceeds the small-value threshold,
// otherwise 10 when |demand| does and 0 when not.
double unity_check(double demand, double capacity);
// The text of a ratio: "9.999+" above 9.999, otherwise the spreadsheet form.
std::string table_unity_text(double value);
// A unity check centred on x: dark red above 1, dark blue otherwise.
void table_unity_value(HDC dc, int32_t x, int32_t y, double value);

// The formatted text of a ratio in `failing` when value > limit (strictly), else in `normal`;
// "9.999+" replaces it when value > 9.999. Mode 1 left-aligned at x, other modes centred on x.
// The text colour is `normal` afterwards.
void draw_ratio_text(HDC dc, int32_t x, int32_t y, const char* text, double value, double limit, int32_t mode,
                     COLORREF normal, COLORREF failing);

// The local date as "%B %d, %Y" with the zero of a one-digit day dropped ("July 4, 2026").
std::string report_date_text(int32_t year, int32_t month, int32_t day);
// The report header: mode 2 one line, other modes three lines (company, designer, title with
// job number and checker), then the double rule; y grows past it.
void report_header_block(HDC dc, const char* title, int32_t mode, int32_t left, int32_t right, int32_t* y);
