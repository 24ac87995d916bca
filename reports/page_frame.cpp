#include "reports/page_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/drawing_resources.h"
#include "app/frame_dialogs.h"
#include "app/frame_title.h"
#include "app/text_output.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "files/model_paths.h"
#include "floor/floor_plans.h"
#include "reports/print_driver.h"
#include "settings/fnd_mesh_settings.h"
#include "settings/global_params.h"
#include "settings/product_identity.h"
#include "settings/product_setup.h"
#include "settings/settings_fonts.h"
#include "settings/settings_values.h"
#include "sheets/grid_definitions.h"
#include "sheets/result_tables.h"

namespace {

int32_t text_width(HDC dc, const char* text)
{
    SIZE size{};
    GetTextExtentPoint32(dc, text, static_cast<int>(std::strlen(text)), &size);
    return size.cx;
}

void text_at(HDC dc, int32_t x, int32_t y, const char* text)
{
    TextOut(dc, x, y, text, static_cast<int>(std::strlen(text)));
}

void double_rule(HDC dc, int32_t left, int32_t right, int32_t y)
{
    const HGDIOBJ old = SelectObject(dc, black_pen_2);
    for (int32_t yy : {y, y + 3}) {
        MoveToEx(dc, left + 2, yy, nullptr);
        LineTo(dc, right - 2, yy);
    }
    SelectObject(dc, old);
}

void rule(HDC dc, int32_t left, int32_t right, int32_t y)
{
    SelectObject(dc, black_pen_2);
    MoveToEx(dc, left + 2, y, nullptr);
    LineTo(dc, right - 2, y);
}

// The text with blanks removed at both ends, cut to its buffer.
void trimmed(const char* text, char* out, size_t size)
{
    std::snprintf(out, size, "%s", text);
    trim_text(out, 2);
    trim_text(out, 1);
}

struct description_texts {
    const char* title;
    const char* company;
    const char* designer;
    const char* job;
    const char* checker;
};

description_texts model_description()
{
    const global_params_record& g = global_params;
    if (product_variant == 3)
        return {g.fnd_model_title, g.fnd_company_name, g.fnd_designer_name, g.fnd_job_number, g.fnd_checker_name};
    return {g.model_title, g.company_name, g.designer_name, g.job_number, g.checker_name};
}

void print_number_text(HDC dc, const char* formatted, double value, int32_t left, int32_t right, int32_t y,
                       int32_t keep_tiny)
{
    SelectObject(dc, report_font);
    char text[64];
    trimmed(formatted, text, sizeof text);
    if (!keep_tiny && std::fabs(value) < small_value_threshold)
        std::snprintf(text, sizeof text, "0.000");
    int32_t at = y;
    if (text_width(dc, text) > right - left - 2) {
        SelectObject(dc, small_report_font);
        at = y + 1;
    }
    text_out_centered(dc, text, left, right, at);
    SelectObject(dc, report_font);
}

// " : floor name" after a table title in the floor program, for a floor of the model.
void append_floor_name(char* title, size_t size, int32_t floor, int32_t single_table)
{
    if (product_variant != 0 || floor < 0 || floor >= floor_count || single_table == 1 || floor_model_in_3d ||
        !floor_plan_table[floor])
        return;
    char name[label_size];
    trimmed(floor_plan_table[floor]->label, name, sizeof name);
    char joined[300];
    std::snprintf(joined, sizeof joined, "%s : %s", title, name);
    std::snprintf(title, size, "%s", joined);
}

const char* const column_force_names[] = {"Axial Force",      "Shear z-z",        "Shear y-y",       "Moment z-z (Top)",
                                          "Moment y-y (Top)", "Moment z-z (Bot)", "Moment y-y (Bot)"};

void print_table_head(HDC dc, const char* title, const grid_def& g, int32_t left, int32_t right, int32_t* y,
                      int32_t row_height, int32_t gap, double column_scale)
{
    SelectObject(dc, report_heading_font);
    SetTextColor(dc, RGB(0, 0, 0));
    *y += row_height;
    text_at(dc, left + 10, *y, title);
    *y += row_height + 2;
    rule(dc, left, right, *y);
    *y += row_height / 2;
    SelectObject(dc, small_report_font);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    const double scale = column_scale > 0 ? column_scale : 1.0;
    int32_t x = left + 40;
    for (int32_t k = 0; k < std::clamp(g.col_count, 0, grid_max_columns); ++k) {
        const int32_t w = static_cast<int32_t>(g.col_width[k] / scale);
        print_cell_text(dc, g.header_text[k], x, x + w, *y, 1);
        x += w;
    }
    *y += gap;
}

} // namespace

double report_page_bottom(int32_t top)
{
    const int32_t shorter = std::max(1, std::min(print_area_width, print_area_height));
    return top + static_cast<double>(print_area_height) * page_logical_size / shorter;
}

void print_title_block(HDC dc, int32_t left, int32_t right, int32_t* y, int32_t, int32_t style, int32_t suffix_kind)
{
    SelectObject(dc, small_report_font);
    SetTextColor(dc, RGB(0, 0, 0));
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    const int32_t h = metrics.tmHeight + metrics.tmExternalLeading;
    SYSTEMTIME now{};
    GetLocalTime(&now);
    char time_text[32] = "";
    char date_text[32] = "";
    format_date(now, time_text, sizeof time_text, date_text, sizeof date_text);
    const description_texts d = model_description();
    char title[200];
    std::snprintf(title, sizeof title, "%s", d.title);
    trim_text(title, 2);
    const bool date_time = print_options.report_datetime != 0;
    int32_t last_line = *y;

    if (style == title_block_one_line) {
        if (title[0])
            text_out_centered(dc, title, left, right, *y);
        text_at(dc, left + 20, *y, d.company);
        if (date_time)
            text_at(dc, right - text_width(dc, date_text) - 20, *y, date_text);
    } else {
        const char* labels[3] = {"Company", "Designer", "Job Number"};
        const char* values[3] = {d.company, d.designer, d.job};
        for (int32_t line = 0; line < 3; ++line) {
            const int32_t at = *y + line * h;
            text_at(dc, left + 20, at, labels[line]);
            text_at(dc, left + 90, at, ":");
            text_at(dc, left + 100, at, values[line]);
        }
        last_line = *y + 2 * h;
        static const char* const suffixes[] = {"", " (In-Plane)", " (Out-Plane)", " (Lintel)"};
        if (product_variant != 3 && suffix_kind >= 1 && suffix_kind <= 3)
            std::strncat(title, suffixes[suffix_kind], sizeof title - std::strlen(title) - 1);
        if (title[0])
            text_out_centered(dc, title, left, right, last_line);
        char checker_name[100];
        trimmed(d.checker, checker_name, sizeof checker_name);
        char checker[128];
        if (checker_name[0])
            std::snprintf(checker, sizeof checker, "Checked By: %s", checker_name);
        else
            std::snprintf(checker, sizeof checker, "Checked By:_____");
        const int32_t x = std::min({right - text_width(dc, date_text) - 20, right - text_width(dc, time_text) - 20,
                                    right - text_width(dc, checker) - 20});
        if (date_time) {
            text_at(dc, x, *y, date_text);
            text_at(dc, x, *y + h, time_text);
        }
        text_at(dc, x, last_line, checker);
    }
    const int32_t y1 = last_line + h + h / 2;
    double_rule(dc, left, right, y1);
    *y = y1 + h;
}

void print_page_footer(HDC dc, int32_t line_height, int32_t left, int32_t top, int32_t right, int32_t page)
{
    SelectObject(dc, report_font);
    SetTextColor(dc, RGB(0, 0, 0));
    const double bottom = report_page_bottom(top);
    double_rule(dc, left, right, static_cast<int32_t>(bottom - line_height + 2));
    const int32_t y2 = static_cast<int32_t>(bottom - (2 * line_height) / 3);

    char program[product_name_size] = "";
    product_name(product_index(), program, sizeof program);
    char version[80];
    std::snprintf(version, sizeof version, "%s Version %s      ", program, full_version_text);
    text_at(dc, left + 20, y2, version);
    const int32_t v = text_width(dc, version);

    char page_text[32];
    std::snprintf(page_text, sizeof page_text, "Page %d", page);
    const int32_t page_x = right - text_width(dc, page_text) - 20;
    text_at(dc, page_x, y2, page_text);

    const int32_t room = page_x - v - left - 20;
    const std::string path = shorten_footer_path(model_path, [&](const std::string& text) {
        return text_width(dc, text.c_str()) <= room;
    });
    text_at(dc, left + 20 + v, y2, path.c_str());
}

bool turn_report_page(HDC dc, int32_t* page, int32_t logical_width)
{
    // An end of page that fails because the user cancelled is the cancel, not a printer error.
    if (EndPage(dc) < 0 && !print_cancelled)
        print_error = 1;
    if (print_cancelled || print_error)
        return false;
    ++*page;
    if (printing_dialog_window) {
        char text[32];
        std::snprintf(text, sizeof text, "Page %d", *page);
        SetDlgItemText(printing_dialog_window, printing_page_text_id, text);
    }
    StartPage(dc);
    if (print_cancelled || print_error)
        return false;
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExtEx(dc, logical_width, logical_width, nullptr);
    SetViewportExtEx(dc, print_area_width, print_area_height, nullptr);
    return true;
}

void print_page_break(HDC dc, int32_t* y, int32_t block_height, int32_t* page, int32_t top, int32_t left,
                      int32_t right, int32_t line_height, int32_t title_style)
{
    const double s = std::max(1, std::min(print_area_width, print_area_height)) / static_cast<double>(page_logical_size);
    const int32_t used = static_cast<int32_t>((*y + block_height) * s) - static_cast<int32_t>(top * s) +
                         static_cast<int32_t>(line_height * s);
    if (used < print_area_height)
        return;
    print_page_footer(dc, line_height, left, top, right, *page);
    if (!turn_report_page(dc, page, page_logical_size))
        return;
    SetBkMode(dc, TRANSPARENT);
    *y = top;
    if (title_style != title_block_none)
        print_title_block(dc, left, right, y, *page, title_style, 0);
}

void print_cell_text(HDC dc, const char* text, int32_t left, int32_t right, int32_t y, int32_t alignment)
{
    char cell[256];
    trimmed(text, cell, sizeof cell);
    const int32_t c = right - left;
    auto put = [&](const char* t) {
        if (alignment == 1)
            text_out_centered(dc, t, left, right, y + 1);
        else
            text_at(dc, left + 1, y + 1, t);
    };
    if (text_width(dc, cell) <= c - 2) {
        put(cell);
        return;
    }
    const HGDIOBJ old = SelectObject(dc, small_report_font);
    if (text_width(dc, cell) <= c) {
        put(cell);
    } else {
        size_t n = std::strlen(cell);
        while (n > 0 && c - text_width(dc, cell) < 7)
            cell[--n] = '\0';
        std::strncat(cell, "...", sizeof cell - std::strlen(cell) - 1);
        text_at(dc, left + 1, y + 1, cell);
    }
    SelectObject(dc, old);
}

void print_number_cell(HDC dc, double value, int32_t left, int32_t right, int32_t y, int32_t keep_tiny)
{
    print_number_text(dc, format_spread_number(value), value, left, right, y, keep_tiny);
}

void print_browse_number_cell(HDC dc, double value, int32_t left, int32_t right, int32_t y, int32_t keep_tiny)
{
    print_number_text(dc, format_browse_number(value), value, left, right, y, keep_tiny);
}

void print_global_continued(HDC dc, int32_t left, int32_t* y, int32_t line_height, int32_t right)
{
    SetTextColor(dc, RGB(0, 0, 0));
    SelectObject(dc, report_heading_font);
    *y += line_height;
    text_at(dc, left + 10, *y, "Global, Continued");
    *y += line_height + 2;
    rule(dc, left, right, *y);
    *y += line_height / 2;
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, report_font);
}

void print_input_table_head(const grid_def& def, HDC dc, int32_t left, int32_t right, int32_t* y, int32_t row_height,
                            int32_t gap, double column_scale, int32_t first_page, int32_t floor, int32_t single_table)
{
    char title[260];
    trimmed(def.sheet_title, title, sizeof title);
    if (is_per_floor_sheet(def.table_id))
        append_floor_name(title, sizeof title, floor, single_table);
    if (!first_page)
        std::strncat(title, " (Continued)", sizeof title - std::strlen(title) - 1);
    print_table_head(dc, title, def, left, right, y, row_height, gap, column_scale);
}

void print_result_table_head(const result_grid_def& def, HDC dc, int32_t left, int32_t right, int32_t* y,
                             int32_t row_height, int32_t gap, double column_scale, int32_t first_page, int32_t floor,
                             int32_t single_table)
{
    char title[260];
    trimmed(def.grid.sheet_title, title, sizeof title);
    append_floor_name(title, sizeof title, floor, single_table);
    const int32_t id = def.grid.table_id;
    if (id >= 12056 && id <= 12058) {
        const int32_t component = std::clamp(def.force_component, 0, 6);
        char with_component[300];
        std::snprintf(with_component, sizeof with_component, "%s : %s", title, column_force_names[component]);
        std::snprintf(title, sizeof title, "%s", with_component);
    }
    if (!first_page)
        std::strncat(title, " (Continued)", sizeof title - std::strlen(title) - 1);
    print_table_head(dc, title, def.grid, left, right, y, row_height, gap, column_scale);
}
