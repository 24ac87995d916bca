// What every detail report page shares while it draws: the device context and printable area,
// the y cursor, the line height of the font measured last, the footer gap and page number of the
// printer, and the drawing calls the blocks use. One record per call of detail_report_page.
#pragma once

#include "platform/windows.h"

#include <cstdint>
#include <string>

constexpr int32_t detail_notice_height = 500;

struct detail_page {
    HDC hdc = nullptr;
    int32_t* page_height = nullptr;
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t y = 0;
    int32_t line_height = 0;
    int32_t footer_gap = 0;
    int32_t half_line = 0;
    int32_t page_number = 1;
    int32_t text_x = 0;
    bool stopped = false;  // a print abort stopped the page

    detail_page(HDC dc, int32_t* height, int32_t left_, int32_t top_, int32_t right_);

    // Selects the font and makes its line height (tmHeight + tmExternalLeading) the page's.
    void use_font(HFONT font);
    // Selects the font without measuring it.
    void select(HFONT font);
    // Measures the heading font once: footer_gap = h + h / 2, page_number = 1.
    void start_footer_gap();

    // A text in the selected font and the colour given.
    void text(int32_t x, int32_t y_at, const std::string& s, COLORREF colour);
    // A text in `font` (selected, not measured).
    void text(HFONT font, int32_t x, int32_t y_at, const std::string& s, COLORREF colour);
    // A text centred between x1 and x2 in the selected font.
    void centred(const std::string& s, int32_t x1, int32_t x2, int32_t y_at, COLORREF colour);
    void line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, COLORREF colour);

    // While printing, a page break for a block of `needed` height at *cursor (y when null).
    // True when the print was cancelled or the printer failed: the page must stop at once.
    bool page_break(int32_t needed, int32_t* cursor = nullptr);
    // While printing, the footer of the page the page ends on.
    void footer(int32_t page);
    // The whole page replaced by a notice at (10, 10), label font, dark red; height 500.
    void notice(const char* text);
    void set_height(int32_t height);
};

// "%s %s" of a number text and a unit label.
std::string value_with_unit(const char* number, const char* unit);
// printf into a std::string.
std::string page_format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A font of the Symbol face with the metrics of the font selected in hdc, its height times
// height_factor; the caller deletes it.
HFONT create_symbol_font(HDC hdc, double height_factor);
// The Greek letter lambda at (x, y): "l" in the Symbol face, 1.2 times the label font's height;
// the label font is selected afterwards.
void draw_lambda(detail_page& page, int32_t x, int32_t y);

// Unit labels and factors of a quantity (units/unit_choices.h slots).
const char* page_unit_label(int32_t label_slot);
double page_unit_factor(int32_t factor_slot);

// The foundation concrete code's display name, the strength label of its row ("F'c", "Fcu",
// "Fck"; codes 6, 11 and 13 have none named and show "F'c") and the bar standard's name.
std::string fnd_code_name();
const char* concrete_strength_label(int32_t code);
const char* rebar_set_name(int32_t set);
// Densities at or below this (kip per cubic inch, 115 lb/ft^3) are light weight concrete.
constexpr double light_weight_density = 6.655092592592593e-05;
