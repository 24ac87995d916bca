// The frame of every printed report page: the title block, the footer with the program, the model
// path and the page number, page breaks, and the cell texts and table heads that the report
// tables share. Positions are logical units of the report page (650 across); y grows downwards.
#pragma once

#include "platform/windows.h"

#include <cstdint>
#include <string>

struct grid_def;
struct result_grid_def;

// Title block styles.
constexpr int32_t title_block_none = 0;
constexpr int32_t title_block_one_line = 1;
constexpr int32_t title_block_three_lines = 3;

// Draws the title block at *y and its double rule; *y becomes the first body line. Suffix kinds
// 1-3 add " (In-Plane)", " (Out-Plane)" or " (Lintel)" to the title outside the foundation
// program.
void print_title_block(HDC dc, int32_t left, int32_t right, int32_t* y, int32_t page, int32_t style,
                       int32_t suffix_kind);
// Draws the footer at the bottom of the page: double rule, program and version, the model path
// (shortened to its room) and "Page n". `line_height` is the footer line height.
void print_page_footer(HDC dc, int32_t line_height, int32_t left, int32_t top, int32_t right, int32_t page);
// Starts a new page when a block of `block_height` at *y does not fit above the footer: footer,
// end of page, next page number, new page, mapping, title block. Stops early when the job is
// cancelled or the printer failed (print_cancelled, print_error); callers test both after it.
void print_page_break(HDC dc, int32_t* y, int32_t block_height, int32_t* page, int32_t top, int32_t left,
                      int32_t right, int32_t line_height, int32_t title_style);
// Ends the page and starts the next one under the isotropic mapping of `logical_width` units
// across, counting it in *page and on the "Printing" monitor; false (no page started) when the
// job was cancelled or the printer failed.
bool turn_report_page(HDC dc, int32_t* page, int32_t logical_width);
// The page bottom in logical units for a page whose body starts at `top`.
double report_page_bottom(int32_t top);

// One cell text inside its column (alignment 0 left, 1 centred): the small font when it does not
// fit, cut with "..." when even that is too wide.
void print_cell_text(HDC dc, const char* text, int32_t left, int32_t right, int32_t y, int32_t alignment);
// A number centred in its column with the spreadsheet (or result-browser) decimals; magnitudes
// below the small-value threshold print "0.000" unless keep_tiny is set.
void print_number_cell(HDC dc, double value, int32_t left, int32_t right, int32_t y, int32_t keep_tiny);
void print_browse_number_cell(HDC dc, double value, int32_t left, int32_t right, int32_t y, int32_t keep_tiny);
// The section title "Global, Continued".
void print_global_continued(HDC dc, int32_t left, int32_t* y, int32_t line_height, int32_t right);
// The title and column heads of an input or result table. Column k is its screen width / scale
// units wide, from left + 40.
void print_input_table_head(const grid_def& def, HDC dc, int32_t left, int32_t right, int32_t* y, int32_t row_height,
                            int32_t gap, double column_scale, int32_t first_page, int32_t floor, int32_t single_table);
void print_result_table_head(const result_grid_def& def, HDC dc, int32_t left, int32_t right, int32_t* y,
                             int32_t row_height, int32_t gap, double column_scale, int32_t first_page, int32_t floor,
                             int32_t single_table);

// The footer's " [path] " text shortened, directory by directory from the first, with "..."
// until `fits` accepts it or no directory name is left; the file name is never shortened.
template <typename Fits>
std::string shorten_footer_path(const std::string& path, Fits fits)
{
    std::string text = " [" + path + "] ";
    size_t from = 0;
    while (!fits(text)) {
        const size_t slash = text.find('\\', from);
        if (slash == std::string::npos)
            break;
        const size_t next = text.find('\\', slash + 1);
        if (next == std::string::npos)
            break;  // what follows is the file name
        text.replace(slash + 1, next - slash - 1, "...");
        from = slash + 4;
    }
    return text;
}
