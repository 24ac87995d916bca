#include "reports/detail_page/page_state.h"

#include "app/drawing_resources.h"
#include "app/frame_dialogs.h"
#include "reports/page_frame.h"
#include "reports/print_driver.h"
#include "view/drawing_primitives.h"

#include <cstdarg>
#include <cstdio>

detail_page::detail_page(HDC dc, int32_t* height, int32_t left_, int32_t top_, int32_t right_)
    : hdc(dc), page_height(height), left(left_), top(top_), right(right_), text_x(left_ + 10)
{
}

void detail_page::select(HFONT font)
{
    SelectObject(hdc, font);
}

void detail_page::use_font(HFONT font)
{
    SelectObject(hdc, font);
    TEXTMETRIC metrics{};
    GetTextMetrics(hdc, &metrics);
    line_height = metrics.tmHeight + metrics.tmExternalLeading;
    half_line = line_height / 2;
}

void detail_page::start_footer_gap()
{
    use_font(report_heading_font);
    footer_gap = line_height + line_height / 2;
    page_number = 1;
}

void detail_page::text(int32_t x, int32_t y_at, const std::string& s, COLORREF colour)
{
    SetTextColor(hdc, colour);
    TextOut(hdc, x, y_at, s.c_str(), static_cast<int>(s.size()));
}

void detail_page::text(HFONT font, int32_t x, int32_t y_at, const std::string& s, COLORREF colour)
{
    SelectObject(hdc, font);
    text(x, y_at, s, colour);
}

void detail_page::centred(const std::string& s, int32_t x1, int32_t x2, int32_t y_at, COLORREF colour)
{
    SIZE size{};
    GetTextExtentPoint32(hdc, s.c_str(), static_cast<int>(s.size()), &size);
    text(x1 + (x2 - x1 - size.cx) / 2, y_at, s, colour);
}

void detail_page::line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, COLORREF colour)
{
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ old = SelectObject(hdc, pen);
    MoveToEx(hdc, x1, y1, nullptr);
    LineTo(hdc, x2, y2);
    SelectObject(hdc, old);
    DeleteObject(pen);
}

bool detail_page::page_break(int32_t needed, int32_t* cursor)
{
    if (!report_to_printer)
        return false;
    print_page_break(hdc, cursor ? cursor : &y, needed, &page_number, top, left, right, footer_gap, 0);
    if (print_cancelled || print_error) {
        stopped = true;
        return true;
    }
    return false;
}

void detail_page::footer(int32_t page)
{
    if (report_to_printer)
        print_page_footer(hdc, footer_gap, left, top, right, page);
}

void detail_page::notice(const char* notice_text)
{
    text(report_label_font, 10, 10, notice_text, RGB(128, 0, 0));
    set_height(detail_notice_height);
}

void detail_page::set_height(int32_t height)
{
    if (page_height)
        *page_height = height;
}

std::string value_with_unit(const char* number, const char* unit)
{
    return std::string(number) + " " + unit;
}

std::string page_format(const char* format, ...)
{
    char buffer[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

#include "app/design_code_names.h"
#include "settings/global_params.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"

const char* page_unit_label(int32_t label_slot)
{
    return units_labels[label_slot];
}

double page_unit_factor(int32_t factor_slot)
{
    return unit_factor_or_one(factor_slot);
}

std::string fnd_code_name()
{
    char name[code_name_size * 2] = {};
    get_code_name(code_family_concrete, global_params.fnd_concrete_code, name);
    return name;
}

const char* concrete_strength_label(int32_t code)
{
    switch (code) {
    case 4: return "Fcu";
    case 5:
    case 7: return "Fck";
    default: return "F'c";
    }
}

const char* rebar_set_name(int32_t set)
{
    switch (set) {
    case 1: return "ASTM A615M";
    case 2: return "BS 4449";
    case 3: return "prENV 10080";
    case 4: return "CSA G30.18";
    case 5: return "IS 1786";
    default: return "ASTM A615";
    }
}

HFONT create_symbol_font(HDC hdc, double height_factor)
{
    TEXTMETRIC metrics{};
    GetTextMetrics(hdc, &metrics);
    LOGFONT log{};
    log.lfHeight = static_cast<LONG>(metrics.tmHeight * height_factor);
    log.lfWeight = metrics.tmWeight;
    log.lfItalic = metrics.tmItalic;
    log.lfUnderline = metrics.tmUnderlined;
    log.lfStrikeOut = metrics.tmStruckOut;
    log.lfCharSet = metrics.tmCharSet;
    std::snprintf(log.lfFaceName, sizeof log.lfFaceName, "Symbol");
    return CreateFontIndirect(&log);
}

void draw_lambda(detail_page& page, int32_t x, int32_t y)
{
    page.select(report_label_font);
    HFONT symbol = create_symbol_font(page.hdc, 1.2);
    HGDIOBJ old = SelectObject(page.hdc, symbol);
    page.text(x, y, "l", RGB(0, 0, 0));
    SelectObject(page.hdc, old);
    DeleteObject(symbol);
    page.select(report_label_font);
}
