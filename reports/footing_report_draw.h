// The drawing state the sections of the footing report share, and their small helpers.
#pragma once

#include "platform/windows.h"

#include <cstdint>
#include <string>

#include "reports/footing_detail_report.h"

struct footing_solution;

struct footing_report_state {
    HDC dc = nullptr;
    foot_detail_parms* p = nullptr;
    footing_solution* r = nullptr;
    const footing_report_call* c = nullptr;
    int32_t a = 0, top = 0, d = 0;  // left, page top, right
    int32_t y = 0;
    int32_t page = 1;
    int32_t lh = 0;                 // line height of the value font
    int32_t footer = 0;             // footer height: one and a half lines
    bool printing = false;

    int32_t text_x() const { return a + 10; }
    bool on(int32_t setting) const;
    // When printing: a page break before a block of `height`; false when the job stopped.
    bool room_for(int32_t height);
    // Title one line below y, its rule, content half a line below the rule; false when the job
    // stopped. The section's stored height guides the page break.
    bool open_section(const char* title, int32_t height_slot);
    void close_section(int32_t height_slot, int32_t started);
};

constexpr COLORREF footing_navy = RGB(0, 0, 128);
constexpr COLORREF footing_dark_red = RGB(128, 0, 0);
constexpr COLORREF footing_green = RGB(0, 128, 0);
constexpr COLORREF footing_black = RGB(0, 0, 0);

// Text in a font and colour at (x, y); centred between x1 and x2.
void footing_text(const footing_report_state& s, int32_t x, int32_t y, const std::string& text, HFONT font,
                  COLORREF colour);
void footing_text_centred(const footing_report_state& s, int32_t x1, int32_t x2, int32_t y, const std::string& text,
                          HFONT font, COLORREF colour);
void footing_rule(const footing_report_state& s, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// A value as the spreadsheet writes it, and "%s %s" with a unit label.
std::string footing_number(double value);
std::string footing_value(double value, const char* unit);
const char* footing_unit(int32_t slot);
// A combination label cut to 15 characters and "..".
std::string footing_combination_label(int32_t row);
// The trimmed label of footing_LC_data row `row`.
std::string footing_row_label(int32_t row);

// Service sections: halt messages (true when the report ends there), soil bearing, contour
// sketches, overturning and sliding.
bool footing_status_halt(footing_report_state& s);
bool footing_soil_bearing_section(footing_report_state& s);
bool footing_bearing_contours(footing_report_state& s);
bool footing_overturning_section(footing_report_state& s);
bool footing_sliding_section(footing_report_state& s);
// Strength sections.
bool footing_bottom_flexure_section(footing_report_state& s);
bool footing_top_flexure_section(footing_report_state& s);
bool footing_shear_section(footing_report_state& s);
bool footing_pedestal_section(footing_report_state& s);
bool footing_concrete_bearing_section(footing_report_state& s);
// Steel placement text under a rebar plan (top: the top bars).
void footing_steel_text(footing_report_state& s, int32_t y, bool top);
