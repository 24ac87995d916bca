#include "reports/footing_report_frame.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/drawing_resources.h"
#include "app/frame_dialogs.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "design/footing_solution.h"
#include "files/model_paths.h"
#include "reports/page_frame.h"
#include "reports/print_driver.h"
#include "reports/report_blocks.h"
#include "reports/report_text.h"
#include "settings/global_params.h"

int32_t report_option_defaults[fr_setting_count] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 1, 1};

std::string footing_report_date(int32_t year, int32_t month, int32_t day)
{
    // Month names are ours, not the locale's: the report reads the same on every desktop.
    return report_date_text(year, month, day);
}

namespace {

std::string trimmed_text(const char* text, size_t size)
{
    std::string s(text, strnlen(text, size));
    s.erase(s.find_last_not_of(' ') + 1);
    s.erase(0, std::min(s.size(), s.find_first_not_of(' ')));
    return s;
}

void labelled_value(HDC dc, int32_t left, int32_t y, const char* label, const std::string& value)
{
    SelectObject(dc, report_label_font);
    report_text(dc, left + 20, y, label);
    report_text(dc, left + 90, y, ":");
    SelectObject(dc, report_value_font);
    report_text(dc, left + 100, y, value.c_str());
}

void double_rule(HDC dc, int32_t left, int32_t right, int32_t y)
{
    SelectObject(dc, black_pen_2);
    for (int32_t at : {y, y + 3}) {
        MoveToEx(dc, left + 2, at, nullptr);
        LineTo(dc, right - 2, at);
    }
}

double page_scale(const foot_detail_parms& p)
{
    const int32_t across = std::max(1, p.width - 4);
    return std::max(1, std::min(print_area_width, print_area_height)) / static_cast<double>(across);
}

}  // namespace

void footing_report_header(HDC dc, const foot_detail_parms& p, int32_t left, int32_t right, int32_t* y, int32_t)
{
    SetTextColor(dc, report_black);
    SelectObject(dc, report_value_font);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    const int32_t lh = tm.tmHeight + tm.tmExternalLeading;
    const global_params_record& g = global_params;
    const bool fnd = product_variant == 3;
    const std::string company = trimmed_text(fnd ? g.fnd_company_name : g.company_name, global_text_size);
    const std::string designer = trimmed_text(fnd ? g.fnd_designer_name : g.designer_name, global_text_size);
    const std::string job = trimmed_text(fnd ? g.fnd_job_number : g.job_number, global_text_size);
    const std::string title = p.footing ? trimmed_text(p.footing->label, sizeof p.footing->label) : std::string();
    SYSTEMTIME now{};
    GetLocalTime(&now);
    const std::string date = footing_report_date(now.wYear, now.wMonth, now.wDay);
    auto right_aligned = [&](int32_t at, const char* text) {
        SelectObject(dc, report_label_font);
        report_text(dc, right - report_text_width(dc, text) - 20, at, text);
    };
    auto centred_title = [&](int32_t at) {
        if (title.empty())
            return;
        SelectObject(dc, report_value_font);
        report_text(dc, left + (right - report_text_width(dc, title.c_str()) - left) / 2, at, title.c_str());
    };
    int32_t at = *y;
    if (p.settings[fr_header] == 2) {
        centred_title(at);
        SelectObject(dc, report_value_font);
        report_text(dc, left + 20, at, company.c_str());
        right_aligned(at, date.c_str());
    } else {
        labelled_value(dc, left, at, "Company", company);
        right_aligned(at, date.c_str());
        at += lh;
        labelled_value(dc, left, at, "Designer", designer);
        at += lh;
        centred_title(at);
        labelled_value(dc, left, at, "Job Number", job);
        right_aligned(at, "Checked By:_____");
    }
    at += lh + lh / 2;
    double_rule(dc, left, right, at);
    SelectObject(dc, report_label_font);
    *y = at + lh;
}

void footing_report_footer(HDC dc, const foot_detail_parms& p, int32_t footer_height, int32_t left, int32_t top,
                           int32_t right, int32_t page)
{
    const double bottom = print_area_height / page_scale(p) + top;
    SetTextColor(dc, report_black);
    SelectObject(dc, report_label_font);
    double_rule(dc, left, right, static_cast<int32_t>(bottom - footer_height + 2));
    const int32_t base = static_cast<int32_t>(bottom - static_cast<int32_t>(2.0 * footer_height / 3));
    char page_text[32];
    std::snprintf(page_text, sizeof page_text, "Page %d", page);
    const int32_t page_x = right - report_text_width(dc, page_text) - 20;
    const std::string line = footing_footer_line(model_path, [&](const std::string& text) {
        return left + 45 + report_text_width(dc, text.c_str()) + 10 <= page_x;
    });
    report_text(dc, left + 45, base, line.c_str());
    report_text(dc, page_x, base, page_text);
}

void footing_report_page_break(HDC dc, const foot_detail_parms& p, int32_t* y, int32_t block_height, int32_t* page,
                               int32_t top, int32_t left, int32_t right, int32_t footer_height)
{
    const double s = page_scale(p);
    const int32_t used = static_cast<int32_t>((*y + block_height) * s) - static_cast<int32_t>(top * s) +
                         static_cast<int32_t>(footer_height * s);
    if (used < print_area_height)
        return;
    footing_report_footer(dc, p, footer_height, left, top, right, *page);
    if (!turn_report_page(dc, page, std::max(1, p.width - 4)))
        return;
    SetBkMode(dc, TRANSPARENT);
    *y = top;
    footing_report_header(dc, p, left, right, y, *page);
}
