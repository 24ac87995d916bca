#include "reports/pile_cap_details.h"

#include "app/drawing_resources.h"
#include "app/frame_dialogs.h"
#include "core/number_format.h"
#include "core/text_fields.h"
#include "design/bar_size_table.h"
#include "design/punching_records.h"
#include "model/design_rules.h"
#include "model/fnd_definitions.h"
#include "reports/detail_request.h"
#include "reports/page_frame.h"
#include "reports/pile_cap_sketch.h"
#include "reports/print_driver.h"
#include "reports/report_blocks.h"
#include "reports/report_drawing.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"
#include "view/drawing_primitives.h"
#include "walls/rounding_helpers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF dark_red = RGB(128, 0, 0);
constexpr COLORREF blue = RGB(0, 0, 255);
constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF dark_green = RGB(0, 128, 0);
constexpr COLORREF navy = RGB(0, 0, 128);

std::string spaced(int32_t bar, double spacing)
{
    return rebar_name(bar, 2) + "@" + std::to_string(static_cast<int32_t>(round_to_ten_thousandth(spacing))) + " " +
           units_labels[label_slot_dimensions];
}

std::string sized(double value, int32_t slot)
{
    std::string s = format_fixed_number(value, 1);
    return s + " " + units_labels[slot];
}

void dot(HDC dc, double x, double y)
{
    report_pen pen(dc, PS_SOLID, 1, red, red);
    draw_dot(dc, x, y, 4);
}

void callout(HDC dc, double x1, double y1, double x2, double y2, const std::string& text, double text_x,
             double text_y)
{
    {
        report_pen pen(dc, PS_SOLID, 1, navy);
        draw_dimension_arrow(dc, x1, y1, x2, y2, 7, M_PI / 6);
    }
    SelectObject(dc, report_note_font);
    SetTextColor(dc, navy);
    draw_text(dc, text_x, text_y, text);
}

void dimension(HDC dc, double x, double y, double length, int32_t orientation, int32_t side, const std::string& text)
{
    report_pen pen(dc, PS_SOLID, 1, black);
    SelectObject(dc, report_value_font);
    draw_dimension_line(dc, static_cast<int>(x), static_cast<int>(y), static_cast<int>(length), 10, orientation, side,
                        text.c_str());
}

bool inside_polygon(const std::vector<std::pair<double, double>>& poly, double x, double y)
{
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const auto& [xi, yi] = poly[i];
        const auto& [xj, yj] = poly[j];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

// A bar line of a cap with cut corners stops where it leaves the outline; other caps take it whole.
void draw_bar_line(HDC dc, const std::vector<std::pair<double, double>>& poly, double x1, double y1, double x2,
                   double y2)
{
    if (poly.size() <= 4) {
        draw_segment(dc, x1, y1, x2, y2);
        return;
    }
    std::vector<double> cuts = {0.0, 1.0};
    const double dx = x2 - x1, dy = y2 - y1;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const double ex = poly[i].first - poly[j].first, ey = poly[i].second - poly[j].second;
        const double d = dx * ey - dy * ex;
        if (std::fabs(d) < 1e-12)
            continue;
        const double wx = poly[j].first - x1, wy = poly[j].second - y1;
        const double t = (wx * ey - wy * ex) / d, u = (wx * dy - wy * dx) / d;
        if (t > 0.0 && t < 1.0 && u >= 0.0 && u <= 1.0)
            cuts.push_back(t);
    }
    std::sort(cuts.begin(), cuts.end());
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
        const double a = cuts[k], b = cuts[k + 1], m = (a + b) / 2;
        if (b - a > 1e-9 && inside_polygon(poly, x1 + m * dx, y1 + m * dy))
            draw_segment(dc, x1 + a * dx, y1 + a * dy, x1 + b * dx, y1 + b * dy);
    }
}

struct details_state {
    HDC dc;
    const pile_cap_def& def;
    const pile_cap_plan& plan;
    const design_rule_record& rule;
    const pile_cap_record& results;
    double s, Ls, Ws;
    int32_t L;
};

// One rebar plan at (x, y); returns the y of its title.
double rebar_plan(const details_state& st, double x, double y, bool bottom)
{
    HDC dc = st.dc;
    const double du = section_dimension_factor, lu = length_unit_factor;
    const int32_t bar = bottom ? st.rule.rebar_ints[4] : st.rule.rebar_ints[3];
    const double x_area = st.results.design_steel[bottom ? 1 : 3], z_area = st.results.design_steel[bottom ? 0 : 2];
    const int32_t nx = pile_cap_bar_count(x_area, bar), nz = pile_cap_bar_count(z_area, bar);
    draw_pile_cap_outline(dc, st.plan, x, y, st.s, st.def, false);
    const auto outline = pile_cap_outline_points(st.plan, x, y, st.s);
    {
        report_pen pen(dc, PS_SOLID, 1, dark_red);
        for (double bx : spread_evenly(nx, x + 4, x + st.Ls - 4))
            if (bx <= x + st.Ls - 5 || nx == 1)
                draw_bar_line(dc, outline, bx, y + 4, bx, y + st.Ws - 4);
    }
    {
        report_pen pen(dc, PS_SOLID, 1, blue);
        for (double by : spread_evenly(nz, y + 4, y + st.Ws - 4))
            draw_bar_line(dc, outline, x + 4, by, x + st.Ls - 4, by);
    }
    // Spacings over the cap less two bottom covers, in dimension units.
    const double cover = 2 * st.rule.cover_bottom * du;
    if (nx > 1)
        callout(dc, x + st.Ls + 40, y + 20, x + st.Ls - 4, y + 20,
                spaced(bar, (st.plan.length - cover) / (nx - 1) / du), x + st.Ls + 42, y + 20 - st.L);
    if (nz > 1)
        callout(dc, x + st.Ls + 40, y + st.Ws - 10, x + st.Ls - 4, y + st.Ws - 10,
                spaced(bar, (st.plan.width - cover) / (nz - 1) / du), x + st.Ls + 42, y + st.Ws - 10);
    dimension(dc, x, y + st.Ws + 5, st.Ls, 1, 2, sized(st.plan.length / lu, label_slot_lengths));
    dimension(dc, x + st.Ls + 5, y, st.Ws, 0, 2, sized(st.plan.width / lu, label_slot_lengths));
    {
        report_pen pen(dc, PS_SOLID, 1, black);
        SelectObject(dc, report_value_font);
        draw_pile_cap_cut_sizes(dc, st.plan, x, y, st.s);
    }

    const char* title = bottom ? "Bottom Rebar Plan" : "Top Rebar Plan";
    SelectObject(dc, report_value_font);
    const double title_w = text_extent(dc, title).cx;
    const int32_t label_x = static_cast<int32_t>(x + st.Ls / 2 - title_w / 2 - 20);
    const double rows_y = y + st.Ws + 2.25 * st.L;
    const char* dim = units_labels[label_slot_dimensions];
    auto steel = [&](double area, int32_t n) {
        std::string v = format_spread_number(area);
        return v + " " + dim + "^2 (" + std::to_string(n) + " " + rebar_name(bar, 2) + ")";
    };
    label_value(dc, "x Dir. Steel", steel(x_area, nx).c_str(), label_x, label_x + 80, static_cast<int32_t>(rows_y));
    label_value(dc, "z Dir. Steel", steel(z_area, nz).c_str(), label_x, label_x + 80,
                static_cast<int32_t>(rows_y + st.L));
    const double title_y = rows_y + st.L + 1.5 * st.L;
    SelectObject(dc, report_value_font);
    SetTextColor(dc, black);
    draw_text(dc, x + st.Ls / 2 - title_w / 2, title_y, title);
    return title_y;
}

// The elevation at (x, y); returns its lowest point (the cap's underside).
double elevation(const details_state& st, double x, double y)
{
    HDC dc = st.dc;
    const double du = section_dimension_factor, s = st.s;
    const pile_cap_def& def = st.def;
    const bool designed = st.results.pedestal_designed != 0;
    const double cx = x + s * st.plan.support_h * length_unit_factor;
    const double ped_w = def.ped_z * du * s, ped_h = def.ped_height * du * s;
    const double cap_top = y + ped_h, cap_bottom = cap_top + def.thickness * du * s;
    const double embed = def.pile_def >= 0 && def.pile_def < fnd_pile_def_count ? fnd_pile_defs[def.pile_def].embed : 0.0;
    const double bottom_level = cap_bottom - (embed + st.rule.cover_bottom) * du * s;
    const double top_level = cap_top + st.rule.cover_top * du * s;
    {
        report_pen pen(dc, PS_SOLID, 1, black);
        HGDIOBJ old = SelectObject(dc, GetStockObject(NULL_BRUSH));
        Rectangle(dc, static_cast<int>(x), static_cast<int>(cap_top), static_cast<int>(x + st.Ls),
                  static_cast<int>(cap_bottom));
        if (designed)
            Rectangle(dc, static_cast<int>(cx - ped_w / 2), static_cast<int>(y), static_cast<int>(cx + ped_w / 2),
                      static_cast<int>(cap_top));
        SelectObject(dc, old);
    }
    if (designed) {
        const double cover = st.rule.rebar_value_c * du * s;
        const double foot = bottom_level - 6;
        auto bar = [&](double x1, double x2) {
            report_pen pen(dc, PS_SOLID, 1, red, red);
            Rectangle(dc, static_cast<int>(x1), static_cast<int>(y + 4), static_cast<int>(x2), static_cast<int>(foot));
        };
        auto leg = [&](double x1, double x2) {
            report_pen pen(dc, PS_SOLID, 1, red, red);
            Rectangle(dc, static_cast<int>(x1), static_cast<int>(foot - 2), static_cast<int>(x2), static_cast<int>(foot));
        };
        const double left_bar = cx - ped_w / 2 + cover, right_bar = cx + ped_w / 2 - cover - 2;
        bar(left_bar, left_bar + 2);
        leg(left_bar + 2 - ped_w / 2, left_bar + 2);
        bar(right_bar, right_bar + 2);
        leg(right_bar, right_bar + ped_w / 2);
        const double spacing = st.results.pedestal.tie_spacing;
        if (spacing > 0.0) {
            const int32_t m = static_cast<int32_t>(def.ped_height / spacing + 0.5);
            report_pen pen(dc, PS_SOLID, 1, dark_green);
            for (int32_t i = 0; i < m; ++i) {
                const double ty = y + (i + 0.5) * ped_h / m;
                draw_segment(dc, cx - ped_w / 2 + cover, ty, cx + ped_w / 2 - cover, ty);
            }
            callout(dc, cx + ped_w / 2 + 50, y + ped_h / 2, cx + ped_w / 2, y + ped_h / 2,
                    spaced(st.rule.rebar_ints[6], spacing), cx + ped_w / 2 + 52, y + ped_h / 2 - st.L);
        }
    }
    // The layers in section: z bars as strips, x bars as dots.
    for (bool bottom : {true, false}) {
        const int32_t bar = bottom ? st.rule.rebar_ints[4] : st.rule.rebar_ints[3];
        const int32_t nz = pile_cap_bar_count(st.results.design_steel[bottom ? 0 : 2], bar);
        const int32_t nx = pile_cap_bar_count(st.results.design_steel[bottom ? 1 : 3], bar);
        const double level = bottom ? bottom_level : top_level;
        if (nz > 0) {
            report_pen pen(dc, PS_SOLID, 1, blue, blue);
            Rectangle(dc, static_cast<int>(x + 4), static_cast<int>(level - 1), static_cast<int>(x + st.Ls - 4),
                      static_cast<int>(level + 1));
        }
        for (double bx : spread_evenly(nx, x + 4, x + st.Ls - 4))
            dot(dc, bx, bottom ? level - 3 : level + 3);
    }
    if (designed)
        dimension(dc, cx - ped_w / 2 - 15, y, ped_h, 0, 1, sized(def.ped_height, label_slot_dimensions));
    dimension(dc, x + st.Ls + 5, cap_top, cap_bottom - cap_top, 0, 2, sized(def.thickness, label_slot_dimensions));
    dimension(dc, x + st.Ls + 35, bottom_level, cap_bottom - bottom_level, 0, 2,
              sized(embed + st.rule.cover_bottom, label_slot_dimensions));
    SelectObject(dc, report_value_font);
    SetTextColor(dc, black);
    const char* title = "Pile Cap Elevation";
    draw_text(dc, x + st.Ls / 2 - text_extent(dc, title).cx / 2.0, cap_bottom + st.L, title);
    return cap_bottom;
}

// The pedestal plan at 2.5 s centred on column x + Ls / 2 from y; returns its lowest point.
double pedestal_plan(const details_state& st, double column_x, double y)
{
    HDC dc = st.dc;
    const double du = section_dimension_factor, k = 2.5 * st.s;
    const pile_cap_def& def = st.def;
    const double w = def.ped_z * du * k, h = def.ped_x * du * k, cover = st.rule.rebar_value_c * du * k;
    const double x = column_x + st.Ls / 2 - w / 2;
    {
        report_pen pen(dc, PS_SOLID, 1, black);
        HGDIOBJ old = SelectObject(dc, GetStockObject(WHITE_BRUSH));
        Rectangle(dc, static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + w), static_cast<int>(y + h));
        SelectObject(dc, GetStockObject(NULL_BRUSH));
        report_pen tie(dc, PS_SOLID, 1, dark_green);
        Rectangle(dc, static_cast<int>(x + cover), static_cast<int>(y + cover), static_cast<int>(x + w - cover),
                  static_cast<int>(y + h - cover));
        SelectObject(dc, old);
    }
    const int32_t count = st.results.pedestal.bar_count;
    const int32_t q = count / 4;
    if (q > 0) {
        const double sx = ((def.ped_z - 2 * st.rule.rebar_value_c) * 2.5 * du * st.s - 6) / q;
        const double sy = ((def.ped_x - 2 * st.rule.rebar_value_c) * 2.5 * du * st.s - 6) / q;
        const double x1 = x + cover + 3, y1 = y + cover + 3, x2 = x + w - cover - 3, y2 = y + h - cover - 3;
        for (int32_t i = 0; i < q; ++i) {
            dot(dc, x1 + i * sx, y1);   // top, from the top left corner
            dot(dc, x2, y1 + i * sy);   // right, from the top right corner
            dot(dc, x2 - i * sx, y2);   // bottom, from the bottom right corner
            dot(dc, x1, y2 - i * sy);   // left, from the bottom left corner
        }
    }
    callout(dc, x + w + 30, y + cover, x + w - cover, y + cover,
            std::to_string(count) + rebar_name(st.results.pedestal.bar_size, 2), x + w + 32, y + cover - st.L);
    dimension(dc, x - 15, y, h, 0, 1, sized(def.ped_x, label_slot_dimensions));
    dimension(dc, x, y - 15, w, 1, 1, sized(def.ped_z, label_slot_dimensions));
    dimension(dc, x, y + h + 5, cover, 1, 2, sized(st.rule.rebar_value_c, label_slot_dimensions));
    SelectObject(dc, report_value_font);
    SetTextColor(dc, black);
    const char* title = "Pedestal Rebar Plan";
    draw_text(dc, x + w / 2 - text_extent(dc, title).cx / 2.0, y + h + st.L + 10, title);
    return y + h + 10;
}

}  // namespace

int32_t pile_cap_bar_count(double area, int32_t bar)
{
    if (bar < 0 || bar >= rebar_data_capacity || rebar_data[bar].area <= 0.0 || area <= 0.0)
        return 0;
    const double du = section_dimension_factor;
    return static_cast<int32_t>(area / (rebar_data[bar].area / (du * du)) + 0.499999);
}

void draw_pilecap_details(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y, int32_t definition,
                          int32_t support, int32_t results, const design_rule_record& rule, int32_t* page)
{
    if (definition < 0 || definition >= fnd_pilecap_def_count || results < 0 ||
        results >= static_cast<int32_t>(pile_cap_results.size()) || !current_detail)
        return;
    const pilecap_report_option_set& o = current_detail->fnd_report_options.pilecap_report_options;
    const pile_cap_def& def = fnd_pilecap_defs[definition];
    const pile_cap_record& r = pile_cap_results[static_cast<size_t>(results)];
    const pile_cap_plan plan = pile_cap_plan_of(definition, support);
    if (plan.length <= 0.0 || plan.width <= 0.0)
        return;
    auto layer_bars = [&](bool bottom) {
        const int32_t bar = bottom ? rule.rebar_ints[4] : rule.rebar_ints[3];
        return pile_cap_bar_count(r.design_steel[bottom ? 0 : 2], bar) +
               pile_cap_bar_count(r.design_steel[bottom ? 1 : 3], bar);
    };
    const bool bottom = o.bottom_rebar && layer_bars(true) > 0;
    const bool top_plan = o.top_rebar && layer_bars(false) > 0;
    const bool elev = o.cap_elevation != 0;
    const bool pedestal = o.pedestal_rebar && r.pedestal_designed;
    if (!bottom && !top_plan && !elev && !pedestal)
        return;
    const double du = section_dimension_factor;
    const double s = std::min({366.0 / (2 * plan.length), 330.0 / (2 * plan.width),
                               330.0 / ((2.5 * def.ped_x + def.thickness + def.ped_height) * du)});
    SetBkMode(dc, TRANSPARENT);
    const int32_t L = font_line_height(dc, report_value_font);
    const details_state st{dc, def, plan, rule, r, s, s * plan.length, s * plan.width, L};
    const double plan_height = st.Ws + 4.75 * L + 80;
    const double elevation_height = (def.ped_height + def.thickness) * du * s + 80;
    const double pedestal_height = def.ped_x * du * 2.5 * s + 40 + L;
    if (report_to_printer) {
        const double left_column = (bottom ? plan_height : 0) + (top_plan && (elev || pedestal) ? plan_height : 0);
        const double right_column = std::max((elev ? elevation_height : 0) + (pedestal ? pedestal_height : 0),
                                             top_plan && !elev && !pedestal ? plan_height : 0.0);
        const int32_t heading = font_line_height(dc, report_heading_font);
        int32_t at = *y;
        print_page_break(dc, &at, static_cast<int32_t>(std::max(left_column, right_column)) + 4 * L, page, top, left,
                         right, heading + heading / 2, title_block_none);
        if (print_cancelled || print_error)
            return;
        *y = at;
    }
    SelectObject(dc, report_heading_font);
    SetTextColor(dc, black);
    draw_text(dc, left + 10, *y + 30, "Details");
    const int32_t rule_y = *y + 30 + L + 2;
    {
        report_pen pen(dc, PS_SOLID, 2, black);
        draw_segment(dc, left + 2, rule_y, right - 2, rule_y);
    }
    const double row0 = rule_y + 60;
    const double xl = left + 50, xr = right - st.Ls - 60;
    double lowest = *y;
    double left_next = row0;     // where the left column goes on
    double plan_rows_end = row0;  // below the lowest plan's steel rows
    if (bottom) {
        const double title_y = rebar_plan(st, xl, row0, true);
        left_next = title_y + 80;
        plan_rows_end = title_y;
        lowest = std::max(lowest, title_y + 80);
    }
    if (top_plan) {
        const bool beside = !elev && !pedestal;
        const double title_y = rebar_plan(st, beside ? xr : xl, beside ? row0 : left_next, false);
        plan_rows_end = std::max(plan_rows_end, title_y);
        lowest = std::max(lowest, title_y + 40);
    }
    const bool plans = bottom || top_plan;
    double right_next = row0;
    if (elev) {
        const double ex = plans ? xr : xl;
        const double underside = elevation(st, ex, row0);
        right_next = underside + 80;
        lowest = std::max(lowest, underside + 80);
    }
    if (pedestal) {
        double px = xr, py = row0;
        if (plans) {
            if (elev)
                py = bottom && top_plan ? std::max(right_next, plan_rows_end) : right_next;
        } else if (!elev) {
            px = xl;
        }
        const double bottom_y = pedestal_plan(st, px, py + 15);
        lowest = std::max(lowest, bottom_y + 40 + L);
    }
    *y = std::max(*y, static_cast<int32_t>(lowest));
}
