#include "reports/retaining_wall_detail_report.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/drawing_resources.h"
#include "design/retaining_wall_design.h"
#include "model/fnd_definitions.h"
#include "reports/detail_request.h"
#include "reports/page_frame.h"
#include "reports/report_blocks.h"
#include "reports/report_text.h"
#include "reports/retaining_wall_report_blocks.h"
#include "reports/retaining_wall_sketch.h"
#include "settings/global_params.h"
#include "view/drawing_primitives.h"

namespace {

constexpr int32_t refused_height = 500;
constexpr int32_t status_intersecting = retwall_flag_intersecting;
constexpr int32_t status_unstable = retwall_flag_unstable;
constexpr int32_t status_bearing = retwall_flag_bearing;

bool supported_code(int32_t code)
{
    return code == 1 || code == 2 || code == 3 || code == 12 || code == 16;
}

bool solved_for_service_and_strength()
{
    bool service = false, strength = false;
    for (int32_t j = 0; j < fnd_LC_count; ++j) {
        if (!fnd_LC_data[j].solved)
            continue;
        (fnd_LC_data[j].service ? service : strength) = true;
    }
    return service && strength;
}

void message(HDC dc, int32_t x, int32_t y, const char* text)
{
    SelectObject(dc, report_heading_font);
    SetTextColor(dc, report_dark_red);
    report_text(dc, x, y, text);
    SetTextColor(dc, report_black);
}

}  // namespace

void detail_title_block(HDC dc, const char* title, int32_t mode, int32_t left, int32_t right, int32_t* y)
{
    report_header_block(dc, title, mode, left, right, y);
    // The caller continues from the first rule, not one line below it.
    *y -= font_line_height(dc, report_value_font);
}

int32_t retaining_wall_detail_report(HDC dc, int32_t* height, int32_t left, int32_t top, int32_t right)
{
    if (!current_detail)
        return 0;
    const int32_t row = current_detail->index;
    if (row < 0 || row >= fnd_retaining_wall_count || !fnd_retainingwall_values)
        return 0;
    const fnd_retaining_wall& wall = fnd_retainingwall_values[row];
    if (wall.definition < 0)
        return 0;
    SetBkMode(dc, TRANSPARENT);
    const int32_t L = font_line_height(dc, report_heading_font);
    const int32_t footer_gap = L + L / 2;
    int32_t page = 1;
    int32_t y = top + 15;
    const int32_t x = left + 10;
    auto refuse = [&](const char* text) {
        message(dc, x, y, text);
        if (height)
            *height = refused_height;
        return refused_height;
    };
    if (!supported_code(global_params.fnd_concrete_code))
        return refuse("Currently selected concrete design code is not supported for retaining wall design.");
    if (!solved_for_service_and_strength())
        return refuse("The model is not solved for service and strength combinations. No design");
    const int32_t status =
        row < static_cast<int32_t>(fnd_retwall_results.size()) ? fnd_retwall_results[static_cast<size_t>(row)].flags : 0;
    if (status & status_intersecting)
        return refuse("Intersecting walls. No design");

    std::string label(wall.label, strnlen(wall.label, sizeof wall.label));
    label.erase(label.find_last_not_of(' ') + 1);
    label.erase(0, label.find_first_not_of(' '));
    char title[96];
    std::snprintf(title, sizeof title, "Retaining Wall : %s", label.c_str());
    const retwall_report_option_set& o = current_detail->fnd_report_options.retwall_report_options;
    detail_title_block(dc, title, o.header, left, right, &y);
    y += L;
    if (o.sketch)
        detail_sketch(dc, left, top, right, &y, row, wall.definition, &page);
    if (o.loading_dia)
        detail_loading_diagram(dc, left, top, right, &y, row, wall.definition, &page);
    auto finish = [&](int32_t end) {
        if (height)
            *height = end;
        return end;
    };
    if (status & status_bearing) {
        message(dc, x, y, "Soil bearing failure. No design");
        return finish(y + 2 * L);
    }
    if (status & status_unstable) {
        message(dc, x, y, "The footing is unstable. No design");
        y += 2 * L;
        if (o.foot_overturn_rslt)
            detail_overturning(dc, left, top, right, &y, row, wall.definition, &page);
        return finish(y + 2 * L);
    }
    if (o.geometry)
        detail_wall_geometry(dc, left, top, right, &y, row, wall.definition, &page);
    if (o.wall_design_rslt)
        detail_wall_design(dc, left, top, right, &y, row, wall.definition, &page);
    if (o.foot_flex_rslt)
        detail_footing_design(dc, left, top, right, &y, row, wall.definition, &page);
    if (o.foot_overturn_rslt)
        detail_overturning(dc, left, top, right, &y, row, wall.definition, &page);
    if (o.foot_sliding_rslt)
        detail_sliding(dc, left, top, right, &y, row, wall.definition, &page);
    if (report_to_printer)
        print_page_footer(dc, footer_gap, left, top, right, page);
    return finish(y + 2 * L);
}
