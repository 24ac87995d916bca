// The force diagrams of the retaining wall design block: 21 station values up the wall drawn as
// a filled area about a vertical axis in a framed box.
#include <cmath>
#include <cstdio>
#include <string>

#include "app/drawing_resources.h"
#include "core/number_format.h"
#include "reports/page_frame.h"
#include "reports/report_blocks.h"
#include "reports/report_text.h"
#include "reports/retaining_wall_report_blocks.h"
#include "settings/fnd_mesh_settings.h"
#include "units/unit_choices.h"
#include "units/unit_labels.h"
#include "view/drawing_primitives.h"

namespace {

constexpr int32_t stations = 21;

int32_t round_away(double value) { return static_cast<int32_t>(value < 0.0 ? value - 0.5 : value + 0.5); }

}  // namespace

void diagram_value_scale(const double* values, int32_t width, double* scale)
{
    double high = values[0], low = values[0];
    for (int32_t i = 1; i < stations; ++i)
        high = std::max(high, values[i]), low = std::min(low, values[i]);
    const double range = high < 0.0 ? -low : low > 0.0 ? high : high - low;
    const double t = small_value_threshold;
    *scale = range * range < t * t ? 1.0 : width / range;
}

diagram_extreme wall_diagram_extreme(const double* values, int32_t sign)
{
    // Runs of values within 0.001 of the running average of the current extreme form one extreme.
    double sum = values[0] * sign, average = sum;
    int32_t count = 1, station_sum = 0;
    bool open = true;
    for (int32_t i = 1; i < stations; ++i) {
        const double v = values[i] * sign;
        if (v > average + 0.001) {
            sum = average = v, count = 1, station_sum = i, open = true;
        } else if (open && std::fabs(v - average) <= 0.001) {
            sum += v, ++count, station_sum += i, average = sum / count;
        } else {
            open = false;
        }
    }
    diagram_extreme e{average * sign, station_sum / count};
    const double t = small_value_threshold;
    if (e.value * e.value < t * t)
        e.value = 0.0;
    return e;
}

void draw_wall_force_diagram(HDC dc, int32_t x, int32_t y, const double* values, int32_t top, const char* name,
                             const char* unit, COLORREF colour, double scale, int32_t box_width, int32_t box_height,
                             int32_t filled, double wall_height, int32_t mirrored)
{
    const int32_t L = font_line_height(dc, report_value_font);
    int32_t h = box_height;
    if (report_to_printer) {
        const double bottom = report_page_bottom(top) - 20.0;
        if (y + h > bottom)
            h = static_cast<int32_t>(0.95 * (bottom - y));
    }
    const int32_t span_height = h - 80;
    HPEN frame = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    HGDIOBJ old_pen = SelectObject(dc, frame);
    HGDIOBJ old_brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, x, y, x + box_width, y + h);

    const diagram_extreme high = wall_diagram_extreme(values, 1), low = wall_diagram_extreme(values, -1);
    const double span = low.value > 0.0 ? high.value : high.value < 0.0 ? -low.value : high.value - low.value;
    const int32_t axis = x + 2 + round_away((box_width - span * scale) / 2.0 + (high.value > 0.0 ? high.value * scale : 0.0));
    const int32_t base = y + h - 40;
    auto station_y = [&](int32_t i) { return base - round_away(i * span_height / 20.0); };
    const double t = small_value_threshold;
    if (span * span >= t * t && (std::fabs(high.value) >= 0.01 || std::fabs(low.value) >= 0.01)) {
        const int32_t side = mirrored ? -1 : 1;
        auto point_x = [&](int32_t i) {
            const double v = std::fabs(values[i]) < t ? 0.0 : values[i];
            return axis - side * round_away(scale * v);
        };
        HPEN outline = CreatePen(PS_SOLID, filled ? 0 : 2, colour);
        HBRUSH fill = CreateSolidBrush(colour);
        SelectObject(dc, outline);
        SelectObject(dc, fill);
        if (filled) {
            for (int32_t i = 0; i + 1 < stations; ++i) {
                const POINT quad[4] = {{axis, station_y(i)}, {point_x(i), station_y(i)}, {point_x(i + 1), station_y(i + 1)},
                                       {axis, station_y(i + 1)}};
                Polygon(dc, quad, 4);
            }
        } else {
            MoveToEx(dc, point_x(0), station_y(0), nullptr);
            for (int32_t i = 1; i < stations; ++i)
                LineTo(dc, point_x(i), station_y(i));
        }
        SelectObject(dc, frame);
        SelectObject(dc, GetStockObject(NULL_BRUSH));
        DeleteObject(outline);
        DeleteObject(fill);
        SelectObject(dc, report_value_font);
        SetTextColor(dc, report_black);
        const char* length = units_labels[label_slot_lengths];
        char text[128];
        std::snprintf(text, sizeof text, "Max: %s at %s %s", spread_text(high.value).c_str(),
                      spread_text(high.station / 20.0 * wall_height).c_str(), length);
        report_text(dc, x + L / 2, y + h - L / 2 - L, text);
        if (high.value != low.value) {
            std::snprintf(text, sizeof text, "Min: %s at %s %s", spread_text(low.value).c_str(),
                          spread_text(low.station / 20.0 * wall_height).c_str(), length);
            report_text(dc, x + L / 2, y + L / 2, text);
        }
    }
    SelectObject(dc, report_value_font);
    SetTextColor(dc, report_dark_red);
    report_text(dc, axis - L / 2, base + L / 5, name);
    SetTextColor(dc, report_black);
    report_text(dc, axis - L / 2, station_y(20) - L - L / 5, unit);
    MoveToEx(dc, axis, base, nullptr);
    LineTo(dc, axis, station_y(20));
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
    DeleteObject(frame);
}
