// The one rule by which every detail report block prints a unity (demand over capacity) value:
// "%-6.3f" up to 9.999, "9.999+" in dark red above it, and note codes (values above 89 that name
// a notice instead of a ratio) as their notice text or "No Calc". Blocks that print the value
// differently say so by the form they ask for.
#pragma once

#include "platform/windows.h"

#include <cstdint>
#include <string>

enum class unity_form : int32_t {
    standard,    // "%-6.3f"; above 9.999 "9.999+" (dark red); note codes not treated apart
    governing,   // header of a page: a note code prints its notice ("No Calc" when none is
                 // given); any other value above 89 becomes 9.999; then as standard
    clamped,     // above 9.999 prints 9.999 with "%-6.3f", no plus sign
    unclamped,   // "%-6.3f" whatever the size
};

struct unity_text_result {
    std::string text;
    bool dark_red = false;  // "9.999+" and notices: drawn dark red whatever the block's value colour
};

// Note codes of the governing form: 91 up to last_note_code, 900 and 910.
bool is_unity_note_code(double value, int32_t last_note_code);

// `notice` gives the text of a note code (null or an empty result: "No Calc").
using unity_notice_function = const char* (*)(int32_t code);
unity_text_result unity_text(double value, unity_form form, int32_t last_note_code = 117,
                             unity_notice_function notice = nullptr);

// The "Code Check:" value of a page header from the governing bending value and shear value:
// the shear text when the (clamped) shear value is strictly larger, "%-6.3f (shear)"; otherwise
// the bending value's governing text with " (bending)" ("No Calc" alone for a note code).
unity_text_result governing_unity_header(double bending, double shear, int32_t last_note_code = 117);

// Colours of the report pages.
constexpr COLORREF report_black = RGB(0, 0, 0);
constexpr COLORREF report_dark_red = RGB(128, 0, 0);
constexpr COLORREF report_dark_blue = RGB(0, 0, 128);
constexpr COLORREF report_blue = RGB(0, 0, 255);
