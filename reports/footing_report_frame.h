// The footing detail report's window record and the frame of its printed pages: the title block,
// the footer with the program line, the model path and the page number, and the page break.
// Positions are the report's logical units; a printed page maps W - 4 of them across.
#pragma once

#include "platform/windows.h"

#include <cstdint>
#include <string>

struct footing_solution;

// The 19 report settings in the order the window record and the defaults keep them.
enum footing_report_setting : int32_t {
    fr_sketch,
    fr_geometry,
    fr_loads,
    fr_load_icons,
    fr_soil_bearing,
    fr_bearing_contours,
    fr_bottom_rebar_plan,
    fr_shear_check,
    fr_concrete_bearing,
    fr_header,          // 1 full (3 lines), 2 minimum (1 line)
    fr_further,         // always 0
    fr_overturning,
    fr_sliding,
    fr_spare,           // always 0
    fr_details,
    fr_top_rebar_plan,
    fr_elevation,
    fr_pedestal_design,
    fr_pedestal_rebar_plan,
    fr_setting_count
};

// Stored section heights, written after a section is drawn and read by the next printed copy's
// page-break test.
enum footing_report_height : int32_t {
    fh_geometry,
    fh_loads,
    fh_soil_bearing,
    fh_contours,
    fh_bottom_flexure,
    fh_top_flexure,
    fh_shear,
    fh_pedestal_design,
    fh_concrete_bearing,
    fh_overturning,
    fh_sliding,
    fh_details,
    fh_pedestal_plan,
    fh_count
};

// The record of one "Footing Detail" window.
struct foot_detail_parms {
    footing_solution* footing = nullptr;
    int32_t settings[fr_setting_count] = {};
    int32_t width = 0;  // W: the drawing width + 1
    int32_t heights[fh_count] = {};
    // The window's picture: its child, the off-screen report, the visible part and the scroll
    // offsets (0 or negative), and the window's client size when it was made.
    HWND client = nullptr;
    HDC picture_dc = nullptr;
    HBITMAP picture = nullptr;
    HGDIOBJ old_bitmap = nullptr;
    int32_t document_height = 0;
    int32_t view_width = 0, view_height = 0;
    int32_t offset_x = 0, offset_y = 0;
    int32_t frame_width = 0, frame_height = 0;
};

// Settings for new windows, filled from the defaults file at start-up.
extern int32_t report_option_defaults[fr_setting_count];

// The date as "%B %d, %Y" in English whatever the desktop locale, a day below 10 without its zero.
std::string footing_report_date(int32_t year, int32_t month, int32_t day);

// Title block from *y; *y becomes the line below the double rule.
void footing_report_header(HDC dc, const foot_detail_parms& p, int32_t left, int32_t right, int32_t* y, int32_t page);
// Footer at the bottom of the page whose content starts at top.
void footing_report_footer(HDC dc, const foot_detail_parms& p, int32_t footer_height, int32_t left, int32_t top,
                           int32_t right, int32_t page);
// Before a block of block_height at *y: when it does not fit above the footer, ends the page and
// starts the next with its header. Callers test print_cancelled and print_error afterwards.
void footing_report_page_break(HDC dc, const foot_detail_parms& p, int32_t* y, int32_t block_height, int32_t* page,
                               int32_t top, int32_t left, int32_t right, int32_t footer_height);
// The footer's program line for a model path, its directories replaced by "..." from the first
// until `fits` accepts it (either separator); neither the drive nor the file name is ever replaced.
template <typename Fits>
std::string footing_footer_line(const std::string& path, Fits fits)
{
    const std::string head = "Plinto Version 4.00       [";
    std::string text = path;
    size_t from = text.find_first_of("\\/");
    while (from != std::string::npos && !fits(head + text + "]")) {
        const size_t next = text.find_first_of("\\/", from + 1);
        if (next == std::string::npos)
            break;  // what follows is the file name
        text.replace(from + 1, next - from - 1, "...");
        from += 4;
    }
    return head + text + "]";
}
