#include "reports/detail_page/foundation/pedestal_section.h"

#include "app/drawing_resources.h"
#include "design/bar_size_table.h"
#include "design/punching_records.h"
#include "model/design_rules.h"
#include "model/fnd_tables.h"
#include "model/section_lookup.h"
#include "reports/report_drawing.h"
#include "sections/shape_props.h"
#include "units/unit_factors.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF green = RGB(0, 128, 0);
constexpr COLORREF bar_red = RGB(255, 0, 0);
constexpr COLORREF dark_blue = RGB(0, 0, 128);
constexpr int32_t margin = 40;  // room for the dimension lines on the left and on top

double bar_diameter(int32_t bar)
{
    return bar >= 0 && bar < rebar_data_capacity ? rebar_data[bar].diameter : 0.0;
}

}  // namespace

void draw_pedestal_section(HDC hdc, int32_t x, int32_t y, int32_t* y_out, int32_t pedestal,
                           const section_props& section, const design_rule_record& rule, int32_t width,
                           int32_t height)
{
    *y_out = y;
    if (pedestal < 0 || pedestal >= fnd_pedestal_count)
        return;
    section_props unused{};
    int32_t kind = 0, family = 0;
    get_shape_props(fnd_pedestals[pedestal].shape, &kind, &family, &unused, 0.0);
    const bool circular = kind == shape_concrete_round;
    const double b = section.dimensions[0];                      // across, inches
    const double d = circular ? b : section.dimensions[1];       // down
    const int32_t text_room = 2 * text_extent(hdc, "0").cy + 10;  // the two callouts below
    // The section takes at most 5/12 of the box's height: the page never breaks pages, and a
    // full-height drawing would push its last results off a printed sheet.
    const double room_w = width - 2.0 * margin, room_h = std::min(height - margin - text_room + 0.0, height * 5.0 / 12.0);
    if (b <= 0.0 || d <= 0.0 || room_w <= 0.0 || room_h <= 0.0)
        return;
    const double k = std::min(room_w / b, room_h / d);  // pixels per inch
    const double x0 = x + margin, y0 = y + margin;
    const double bp = b * k, dp = d * k;

    int32_t bar_count = 0, bar_size = -1;
    double tie_spacing = 0.0;
    if (pedestal < static_cast<int32_t>(fnd_pedestal_results.size())) {
        const pedestal_design_envelope& e = fnd_pedestal_results[static_cast<size_t>(pedestal)].envelope;
        bar_count = e.bar_count;
        bar_size = e.bar_size;
        tie_spacing = e.tie_spacing;
    }
    const int32_t tie_size = rule.rebar_ints[6];
    const double dim = section_dimension_factor > 0.0 ? section_dimension_factor : 1.0;
    // The design limits the cover to a quarter of the smaller side; so does the sketch.
    const double cover = std::min(rule.rebar_value_c * dim, std::min(b, d) / 4.0);
    const double tie_db = bar_diameter(tie_size), db = bar_diameter(bar_size);
    const double inset = cover + tie_db + db / 2.0;  // bar centres from the faces, inches

    {
        report_pen outline(hdc, PS_SOLID, 1, black, GetStockObject(WHITE_BRUSH));
        if (circular)
            Ellipse(hdc, static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x0 + bp), static_cast<int>(y0 + dp));
        else
            Rectangle(hdc, static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x0 + bp), static_cast<int>(y0 + dp));
    }
    {
        const double t = (cover + tie_db / 2.0) * k;
        report_pen tie(hdc, PS_SOLID, 2, green, GetStockObject(NULL_BRUSH));
        const int l = static_cast<int>(x0 + t), r = static_cast<int>(x0 + bp - t);
        const int top = static_cast<int>(y0 + t), bottom = static_cast<int>(y0 + dp - t);
        if (circular)
            Ellipse(hdc, l, top, r, bottom);
        else
            Rectangle(hdc, l, top, r, bottom);
    }
    // The bars where the design placed them: n / 4 spaces a side with shared corners, or n bars
    // evenly on a circle.
    const double dot = std::max(db * k, 4.0);
    if (bar_count > 0 && db > 0.0) {
        report_pen bars(hdc, PS_SOLID, 1, bar_red, bar_red);
        if (circular) {
            const double radius = (b / 2.0 - inset) * k, cx = x0 + bp / 2.0, cy = y0 + dp / 2.0;
            for (int32_t i = 0; i < bar_count; ++i) {
                const double a = 2.0 * M_PI * i / bar_count;
                draw_dot(hdc, cx + radius * std::cos(a), cy - radius * std::sin(a), dot);
            }
        } else if (const int32_t q = bar_count / 4; q > 0) {
            for (int32_t i = 0; i <= q; ++i)
                for (int32_t j = 0; j <= q; ++j)
                    if (i == 0 || i == q || j == 0 || j == q)
                        draw_dot(hdc, x0 + (inset + i * (b - 2.0 * inset) / q) * k,
                                 y0 + (inset + j * (d - 2.0 * inset) / q) * k, dot);
        }
    }

    SelectObject(hdc, report_note_font);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, black);
    {
        report_pen dims(hdc, PS_SOLID, 1, black);
        draw_dimension_line(hdc, static_cast<int32_t>(x0), static_cast<int32_t>(y0 - 18), static_cast<int32_t>(bp), 16,
                            1, 1, format_length_fraction(b / dim, 2).c_str());
        if (!circular)
            draw_dimension_line(hdc, static_cast<int32_t>(x0 - 18), static_cast<int32_t>(y0),
                                static_cast<int32_t>(dp), 16, 0, 1, format_length_fraction(d / dim, 2).c_str());
    }
    SetTextColor(hdc, dark_blue);
    const int32_t line = text_extent(hdc, "0").cy;
    const double ty = y0 + dp + 10;
    draw_text(hdc, x0, ty, std::to_string(bar_count) + " " + rebar_name(bar_size, 1) + " Vertical Bars");
    if (tie_spacing > 0.0)
        draw_text(hdc, x0, ty + line,
                  rebar_name(tie_size, 1) + " Ties @ " + format_length_fraction(tie_spacing, 2));
    *y_out = static_cast<int32_t>(ty) + 2 * line;
}
