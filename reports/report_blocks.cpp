#include "reports/report_blocks.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/drawing_resources.h"
#include "app/frame_dialogs.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "reports/page_frame.h"
#include "reports/print_driver.h"
#include "reports/report_text.h"
#include "settings/fnd_mesh_settings.h"
#include "settings/global_params.h"
#include "view/drawing_primitives.h"

int32_t font_line_height(HDC dc, HFONT font)
{
    SelectObject(dc, font);
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    return metrics.tmHeight + metrics.tmExternalLeading;
}

namespace {

bool job_stopped() { return print_cancelled || print_error; }

void rule(HDC dc, int32_t x1, int32_t x2, int32_t y)
{
    const HGDIOBJ old = SelectObject(dc, black_pen_2);
    MoveToEx(dc, x1, y, nullptr);
    LineTo(dc, x2, y);
    SelectObject(dc, old);
}

}  // namespace

int32_t block_page_check(report_block& b, int32_t need_lines)
{
    if (!report_to_printer)
        return 0;
    const int32_t before = *b.page;
    int32_t y = *b.y;
    print_page_break(b.dc, &y, need_lines * b.L, b.page, b.top, b.left, b.right, b.L + b.L / 2, title_block_none);
    if (job_stopped())
        return -1;
    *b.y = y;
    return *b.page != before ? 1 : 0;
}

bool open_block(report_block& b, int32_t need_lines, const char* title)
{
    SetBkMode(b.dc, TRANSPARENT);
    b.L = font_line_height(b.dc, report_value_font);
    SetTextColor(b.dc, report_black);
    if (block_page_check(b, need_lines) < 0)
        return false;
    SelectObject(b.dc, report_heading_font);
    SetTextColor(b.dc, report_black);
    report_text(b.dc, b.left + 10, *b.y, title);
    *b.y += b.L + 2;
    rule(b.dc, b.left + 2, b.right - 2, *b.y);
    *b.y += b.L / 2;
    SelectObject(b.dc, report_value_font);
    return true;
}

int32_t column_x(const report_block& b, int32_t column)
{
    const int32_t w = (b.right - b.left - 60) / 3;
    const int32_t shift = report_to_printer ? b.left : 0;
    if (column <= 1)
        return b.left + 10;
    return column == 2 ? w + 30 + shift : 2 * w + 50 + shift;
}

void label_value(HDC dc, const char* label, const char* value, int32_t label_x, int32_t value_x, int32_t y)
{
    SelectObject(dc, report_label_font);
    SetTextColor(dc, report_black);
    report_text(dc, label_x + 2, y, label);
    report_text(dc, value_x - 6, y, ":");
    SelectObject(dc, report_value_font);
    SetTextColor(dc, report_dark_blue);
    report_text(dc, value_x + 2, y, value);
    SetTextColor(dc, report_black);
}

std::string spread_text(double value) { return format_spread_number(value); }

std::string value_with_unit(double value, const char* unit)
{
    return spread_text(value) + " " + (unit ? unit : "");
}

std::string governing_text(int32_t number)
{
    return number < 0 ? std::string("NC") : std::to_string(number);
}

void table_heading_line(HDC dc, int32_t left, int32_t y, int32_t columns, const int32_t* centres,
                        const char* const* texts)
{
    SelectObject(dc, report_label_font);
    SetTextColor(dc, report_black);
    for (int32_t k = 0; k < columns; ++k)
        if (texts[k] && texts[k][0])
            report_text_centred(dc, texts[k], left + centres[k], left + centres[k], y);
}

void draw_table_lines(HDC dc, int32_t left_x, int32_t right_x, int32_t top_y, int32_t rows, int32_t row_height,
                      int32_t columns, const int32_t* widths)
{
    const HGDIOBJ old = SelectObject(dc, black_pen);
    for (int32_t r = 0; r <= rows; ++r) {
        MoveToEx(dc, left_x, top_y + r * row_height, nullptr);
        LineTo(dc, right_x, top_y + r * row_height);
    }
    int32_t x = left_x;
    const int32_t bottom = top_y + rows * row_height;
    MoveToEx(dc, x, top_y, nullptr);
    LineTo(dc, x, bottom);
    for (int32_t c = 0; c < columns; ++c) {
        x += widths[c];
        MoveToEx(dc, x, top_y, nullptr);
        LineTo(dc, x, bottom);
    }
    SelectObject(dc, old);
}

void table_grid(HDC dc, int32_t left, int32_t y, int32_t rows, int32_t row_height, int32_t columns,
                const int32_t* centres)
{
    constexpr int32_t most = 16;
    int32_t widths[most] = {};
    int32_t rule_x = left + 2;
    const int32_t n = columns < most ? columns : most;
    for (int32_t k = 0; k < n; ++k) {
        const int32_t next = 2 * (left + centres[k]) - rule_x;
        widths[k] = next - rule_x;
        rule_x = next;
    }
    draw_table_lines(dc, left + 2, rule_x, y, rows, row_height, n, widths);
}

void table_value(HDC dc, int32_t x, int32_t y, const char* text, COLORREF colour)
{
    SelectObject(dc, report_value_font);
    SetTextColor(dc, colour);
    report_text_centred(dc, text, x, x, y);
    SetTextColor(dc, report_black);
}

double unity_check(double demand, double capacity)
{
    if (std::fabs(capacity) > small_value_threshold)
        return demand / capacity;
    return std::fabs(demand) > small_value_threshold ? 10.0 : 0.0;
}

std::string table_unity_text(double value)
{
    return value > 9.999 ? std::string("9.999+") : spread_text(value);
}

void table_unity_value(HDC dc, int32_t x, int32_t y, double value)
{
    table_value(dc, x, y, table_unity_text(value).c_str(), value > 1.0 ? report_dark_red : report_dark_blue);
}

void draw_ratio_text(HDC dc, int32_t x, int32_t y, const char* text, double value, double limit, int32_t mode,
                     COLORREF normal, COLORREF failing)
{
    SetTextColor(dc, value > limit ? failing : normal);
    const char* shown = value > 9.999 ? "9.999+" : text;
    if (mode == 1)
        report_text(dc, x, y, shown);
    else
        report_text_centred(dc, shown, x, x, y);
    SetTextColor(dc, normal);
}

std::string report_date_text(int32_t year, int32_t month, int32_t day)
{
    static const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    const char* name = month >= 1 && month <= 12 ? months[month - 1] : "";
    char text[101];
    std::snprintf(text, sizeof text, "%s %02d, %d", name, day, year);
    // The first blank followed by "0" loses that zero.
    if (char* blank = std::strstr(text, " 0"))
        std::memmove(blank + 1, blank + 2, std::strlen(blank + 2) + 1);
    return text;
}

namespace {

std::string trimmed_name(const char* name)
{
    char text[256];
    std::snprintf(text, sizeof text, "%s", name);
    trim_text(text, 1);
    trim_text(text, 2);
    return text;
}

void header_field(HDC dc, int32_t left, int32_t y, const char* label, const char* value)
{
    SelectObject(dc, report_label_font);
    SetTextColor(dc, report_black);
    report_text(dc, left + 20, y, label);
    report_text(dc, left + 90, y, ":");
    SelectObject(dc, report_value_font);
    report_text(dc, left + 100, y, value);
}

}  // namespace

void report_header_block(HDC dc, const char* title, int32_t mode, int32_t left, int32_t right, int32_t* y)
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    const std::string date = report_date_text(now.wYear, now.wMonth, now.wDay);
    const global_params_record& g = global_params;
    const bool fnd = product_variant == 3;
    const char* company = fnd ? g.fnd_company_name : g.company_name;
    const char* designer = fnd ? g.fnd_designer_name : g.designer_name;
    const char* job = fnd ? g.fnd_job_number : g.job_number;
    const char* checker_name = fnd ? g.fnd_checker_name : g.checker_name;
    const bool has_title = title && title[0];
    int32_t at = *y;
    const int32_t L = font_line_height(dc, report_value_font);
    SetTextColor(dc, report_black);
    auto draw_date = [&](int32_t line) {
        SelectObject(dc, report_label_font);
        report_text_right(dc, right - 20, line, date.c_str());
    };
    if (mode == 2) {
        SelectObject(dc, report_value_font);
        if (has_title)
            report_text_centred(dc, title, left, right, at);
        report_text(dc, left + 20, at, trimmed_name(company).c_str());
        draw_date(at);
    } else {
        header_field(dc, left, at, "Company", trimmed_name(company).c_str());
        draw_date(at);
        header_field(dc, left, at + L, "Designer", trimmed_name(designer).c_str());
        at += 2 * L;
        SelectObject(dc, report_value_font);
        if (has_title)
            report_text_centred(dc, title, left, right, at);
        header_field(dc, left, at, "Job Number", trimmed_name(job).c_str());
        const std::string checker = trimmed_name(checker_name);
        const std::string checked = checker.empty() ? std::string("Checked By:_____") : "Checked By: " + checker;
        SelectObject(dc, report_label_font);
        report_text_right(dc, right - 20, at, checked.c_str());
    }
    at += L + L / 2;
    rule(dc, left + 2, right - 2, at);
    rule(dc, left + 2, right - 2, at + 3);
    *y = at + L;
}
