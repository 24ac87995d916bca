#include "reports/member_diagrams.h"

#include "app/drawing_resources.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "reports/detail_request.h"
#include "reports/report_blocks.h"
#include "reports/report_drawing.h"
#include "settings/fnd_mesh_settings.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"
#include "view/drawing_primitives.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr COLORREF grey = RGB(128, 128, 128);
constexpr COLORREF dark_red = RGB(128, 0, 0);
constexpr int32_t frame_height = 140;

bool negligible(double v)
{
    return v * v < small_value_threshold * small_value_threshold;
}

int32_t round_pixels(double v)
{
    round_for_int(&v);
    return static_cast<int32_t>(v);
}

// Extent of a diagram from its extremes: one-signed diagrams measure from zero.
double diagram_extent(double largest, double smallest)
{
    if (smallest > 0.0)
        return largest;
    if (largest < 0.0)
        return -smallest;
    return largest - smallest;
}

void extremes(const double* row, int32_t count, double* largest, double* smallest)
{
    for (int32_t k = 0; k < count; ++k) {
        *largest = std::max(*largest, row[k]);
        *smallest = std::min(*smallest, row[k]);
    }
}

struct diagram_geometry {
    int32_t frame_width, curve_length, left_offset, top_gap;
};

diagram_geometry geometry_for_report()
{
    const int32_t kind = current_detail ? current_detail->kind : 0;
    switch (product_variant) {
    case 1:
        return {275, 195, 40, 2};
    case 0:
        return kind == 1 ? diagram_geometry{185, 125, 30, 2} : diagram_geometry{630, 570, 30, 4};
    case 3:
        return kind == detail_kind_strip ? diagram_geometry{630, 570, 30, 4} : diagram_geometry{185, 125, 30, 2};
    default:
        return {185, 125, 30, 2};
    }
}

// Pixel positions of a row of station values.
std::vector<POINT> curve_points(const double* row, int32_t n, int32_t left, int32_t curve_length, int32_t baseline,
                                double scale, bool flipped)
{
    std::vector<POINT> points(static_cast<size_t>(n));
    for (int32_t k = 0; k < n; ++k) {
        const double v = negligible(row[k]) ? 0.0 : row[k];
        int32_t dy = round_pixels(scale * v);
        if (flipped)
            dy = -dy;
        points[k] = POINT{left + round_pixels(double(k) * curve_length / (n - 1)), baseline - dy};
    }
    return points;
}

void draw_curve(HDC hdc, const std::vector<POINT>& p, int32_t baseline, COLORREF colour, bool filled)
{
    HPEN pen = CreatePen(PS_SOLID, filled ? 1 : 2, colour);
    HBRUSH brush = CreateSolidBrush(colour);
    HGDIOBJ old_pen = SelectObject(hdc, pen);
    HGDIOBJ old_brush = SelectObject(hdc, brush);
    for (size_t k = 1; k < p.size(); ++k) {
        if (filled) {
            POINT strip[4] = {p[k - 1], p[k], POINT{p[k].x, baseline}, POINT{p[k - 1].x, baseline}};
            Polygon(hdc, strip, 4);
        } else {
            draw_segment(hdc, p[k - 1].x, p[k - 1].y, p[k].x, p[k].y);
        }
    }
    SelectObject(hdc, old_brush);
    DeleteObject(brush);
    if (filled) {
        HPEN outline = CreatePen(PS_SOLID, 1, grey);
        SelectObject(hdc, outline);
        draw_segment(hdc, p.front().x, baseline, p.front().x, p.front().y);
        draw_segment(hdc, p.back().x, baseline, p.back().x, p.back().y);
        Polyline(hdc, p.data(), static_cast<int>(p.size()));
        SelectObject(hdc, pen);
        DeleteObject(outline);
    }
    SelectObject(hdc, old_pen);
    DeleteObject(pen);
}

void grey_frame(HDC hdc, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    HPEN pen = CreatePen(PS_SOLID, 1, grey);
    HGDIOBJ old_pen = SelectObject(hdc, pen);
    HGDIOBJ old_brush = SelectObject(hdc, GetStockObject(NULL_BRUSH));
    Rectangle(hdc, x1, y1, x2, y2);
    SelectObject(hdc, old_brush);
    SelectObject(hdc, old_pen);
    DeleteObject(pen);
}

void grey_line(HDC hdc, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    HPEN pen = CreatePen(PS_SOLID, 1, grey);
    HGDIOBJ old = SelectObject(hdc, pen);
    draw_segment(hdc, x1, y1, x2, y2);
    SelectObject(hdc, old);
    DeleteObject(pen);
}

bool shear_label(const char* label)
{
    return product_variant == 0 ? std::strcmp(label, "Vz") == 0
                                : std::strcmp(label, "Vy") == 0 || std::strcmp(label, "V") == 0;
}

bool moment_label(const char* label)
{
    return product_variant == 0 ? std::strcmp(label, "M") == 0
                                : std::strcmp(label, "Mz") == 0 || std::strcmp(label, "M") == 0;
}

// The capacity rows that overlay this diagram: the foundation program has none.
std::vector<const double*> capacity_rows(const diagram_capacity* capacity, const char* label)
{
    std::vector<const double*> rows;
    if (!capacity || product_variant == 3)
        return rows;
    if (shear_label(label) && capacity->shear)
        rows.push_back(capacity->shear);
    if (moment_label(label) && capacity->moment_top) {
        rows.push_back(capacity->moment_top);
        if (capacity->moment_bottom)
            rows.push_back(capacity->moment_bottom);
    }
    return rows;
}

std::string extreme_text(double value, int32_t station, int32_t n, double member_length)
{
    std::string s = format_browse_number(value);
    s += " at ";
    s += format_browse_number(member_length * station / (n - 1));
    s += " ";
    s += units_labels[label_slot_lengths];
    return s;
}

}  // namespace

void detail_diagram_row(int32_t n, int32_t stations, const double* a_max, const double* b_max, const double* c_max,
                        const double* a_min, const double* b_min, const double* c_min, double length,
                        double* scale_out)
{
    const int32_t count = n < 0 ? 60 : stations;
    const int32_t diagrams = n >= 3 ? 3 : 2;
    const double* max_rows[3] = {a_max, b_max, c_max};
    const double* min_rows[3] = {a_min, b_min, c_min};
    double governing = 0.0;
    for (int32_t d = 0; d < diagrams; ++d) {
        if (!max_rows[d] || count < 1)
            continue;
        double largest = max_rows[d][0], smallest = max_rows[d][0];
        extremes(max_rows[d], count, &largest, &smallest);
        if (a_min && min_rows[d])
            for (int32_t k = 0; k < stations; ++k)
                smallest = std::min(smallest, min_rows[d][k]);
        governing = std::max(governing, diagram_extent(largest, smallest));
    }
    *scale_out = negligible(governing) ? 1.0 : length / governing;
}

void zero_diagram_row(double* row, int32_t stations)
{
    for (int32_t k = 0; k < stations; ++k)
        row[k] = 0.0;
}

double diagram_max_abs(const double* row, int32_t stations, double length)
{
    double largest = 0.0, smallest = 0.0;
    extremes(row, stations, &largest, &smallest);
    const double extent = largest - smallest;
    return negligible(extent) ? 0.7 : 0.7 * length / extent;
}

void draw_member_diagram(HDC hdc, int32_t x, int32_t y, const double* values, const double* min_values,
                         int32_t stations, const char* label, const char* units, COLORREF colour, double scale,
                         double band_height, int32_t filled, double member_length, int32_t flipped,
                         const diagram_capacity* capacity)
{
    // A beam without result rows still gets its frame, label and unit.
    const int32_t n = values ? stations : 0;
    if (n == 0)
        min_values = nullptr;
    const int32_t h = font_line_height(hdc, report_value_font);
    const diagram_geometry g = geometry_for_report();
    grey_frame(hdc, x, y, x + g.frame_width, y + frame_height);

    // Extremes and where they first occur; the foundation pages always give the minimum row and
    // start the smallest from it.
    double largest = 0.0, smallest = 0.0;
    int32_t at_largest = 0, at_smallest = 0;
    if (n > 0) {
        largest = values[0];
        smallest = (product_variant == 3 && min_values) ? min_values[0] : values[0];
        for (int32_t k = 1; k < n; ++k) {
            if (values[k] > largest) {
                largest = values[k];
                at_largest = k;
            }
            if (values[k] < smallest) {
                smallest = values[k];
                at_smallest = k;
            }
        }
        if (min_values)
            for (int32_t k = 0; k < n; ++k)
                if (min_values[k] < smallest) {
                    smallest = min_values[k];
                    at_smallest = k;
                }
    }
    if (negligible(largest))
        largest = 0.0;
    if (negligible(smallest))
        smallest = 0.0;
    // The capacity rows widen the band only; the texts keep the diagram's own extremes.
    const std::vector<const double*> overlays = capacity_rows(capacity, label);
    double band_largest = largest, band_smallest = smallest;
    for (const double* row : overlays)
        extremes(row, n, &band_largest, &band_smallest);
    if (negligible(band_largest))
        band_largest = 0.0;
    if (negligible(band_smallest))
        band_smallest = 0.0;
    const double extent = diagram_extent(band_largest, band_smallest);

    double offset = (band_height - extent * scale) / 2.0;
    if (flipped && band_smallest < 0.0)
        offset -= band_smallest * scale;
    if (!flipped && band_largest > 0.0)
        offset += band_largest * scale;
    round_for_int(&offset);
    const int32_t top = y + g.top_gap + 20;
    const int32_t baseline = top + static_cast<int32_t>(offset);
    const int32_t left = x + g.left_offset;
    const int32_t right = left + g.curve_length;

    if (!negligible(extent) && n >= 2) {
        int32_t highest = baseline, lowest = baseline;
        auto reach = [&](const std::vector<POINT>& p) {
            for (const POINT& q : p) {
                highest = std::min<int32_t>(highest, q.y);
                lowest = std::max<int32_t>(lowest, q.y);
            }
        };
        const std::vector<POINT> curve = curve_points(values, n, left, g.curve_length, baseline, scale, flipped);
        draw_curve(hdc, curve, baseline, colour, filled != 0);
        reach(curve);
        if (min_values) {
            const std::vector<POINT> lower = curve_points(min_values, n, left, g.curve_length, baseline, scale, flipped);
            draw_curve(hdc, lower, baseline, colour, filled != 0);
            reach(lower);
        }
        if (!overlays.empty()) {
            if (capacity->face_marks) {
                HPEN dotted = CreatePen(PS_DOT, 1, dark_red);
                HGDIOBJ old = SelectObject(hdc, dotted);
                const double per_length = member_length * length_unit_factor;
                auto face_mark = [&](double distance, bool from_left) {
                    if (distance <= 0.0 || per_length <= 0.0)
                        return;
                    const int32_t px = static_cast<int32_t>(distance * section_dimension_factor * g.curve_length /
                                                            per_length);
                    const int32_t mx = from_left ? left + px : right - px;
                    const int32_t end = baseline + h * 3 / 2;
                    draw_segment(hdc, mx, baseline, mx, end);
                    SelectObject(hdc, small_fonts[0]);
                    draw_text(hdc, mx, end, "FOS");
                    lowest = std::max(lowest, end);
                };
                face_mark(capacity->i_face, true);
                face_mark(capacity->j_face, false);
                SelectObject(hdc, old);
                DeleteObject(dotted);
            }
            HPEN solid = CreatePen(PS_SOLID, 1, dark_red);
            HGDIOBJ old = SelectObject(hdc, solid);
            for (const double* row : overlays) {
                const std::vector<POINT> p = curve_points(row, n, left, g.curve_length, baseline, scale, flipped);
                Polyline(hdc, p.data(), static_cast<int>(p.size()));
                reach(p);
            }
            SelectObject(hdc, old);
            DeleteObject(solid);
        }
        SelectObject(hdc, report_label_font);
        SetTextColor(hdc, RGB(0, 0, 0));
        SetBkMode(hdc, TRANSPARENT);
        const int32_t above = highest - h / 2 - h, below = lowest + h / 2;
        if (largest != 0.0)
            draw_text(hdc, x + 3 * h, flipped ? below : above, extreme_text(largest, at_largest, n, member_length));
        if (smallest != 0.0 && smallest != largest)
            draw_text(hdc, x + 3 * h, flipped ? above : below, extreme_text(smallest, at_smallest, n, member_length));
    }

    SelectObject(hdc, report_value_font);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, dark_red);
    const std::string name = label ? label : "";
    draw_text(hdc, left - h / 2 - text_extent(hdc, name).cx, baseline - h / 2, name);
    SetTextColor(hdc, RGB(0, 0, 0));
    draw_text(hdc, right + h / 2, baseline - h / 2, units ? units : "");
    grey_line(hdc, left, baseline, right, baseline);
}

void draw_required_steel_diagram(HDC hdc, int32_t x, int32_t y, const double* values, int32_t stations,
                                 double scale, double band_height, COLORREF colour)
{
    const double d = report_to_printer ? print_line_scale : 1.0;
    grey_frame(hdc, x, y, x + static_cast<int32_t>(510 * d), y + static_cast<int32_t>(80 * d));
    const int32_t left = x + 15 + static_cast<int32_t>(10 * d);
    const int32_t curve_length = static_cast<int32_t>(465 * d);
    const int32_t n = values ? stations : 0;
    double largest = n > 0 ? values[0] : 0.0, smallest = largest;
    extremes(values, n, &largest, &smallest);
    if (negligible(largest))
        largest = 0.0;
    if (negligible(smallest))
        smallest = 0.0;
    const double extent = diagram_extent(largest, smallest);
    double offset = (band_height - extent * scale) / 2.0;
    if (largest > 0.0)
        offset += largest * scale;
    round_for_int(&offset);
    const int32_t baseline = y + 5 + static_cast<int32_t>(offset);

    if (!negligible(extent) && n >= 2) {
        const std::vector<POINT> p = curve_points(values, n, left, curve_length, baseline, scale, false);
        HPEN pen = CreatePen(PS_SOLID, 1, colour);
        HGDIOBJ old = SelectObject(hdc, pen);
        for (int32_t k = 0; k + 1 < n; ++k)
            draw_segment(hdc, p[k].x, p[k].y, p[k].x, baseline);
        SelectObject(hdc, old);
        DeleteObject(pen);
    }

    SelectObject(hdc, small_fonts[0]);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, RGB(0, 0, 0));
    HPEN red = CreatePen(PS_SOLID, 1, dark_red);
    auto mark = [&](double value, int32_t at, bool text_below) {
        HGDIOBJ old = SelectObject(hdc, red);
        draw_segment(hdc, left - 3, at, left + 3, at);
        SelectObject(hdc, old);
        grey_line(hdc, left, baseline, left, at);
        const std::string s = format_fixed_number(value, 2);
        draw_text(hdc, x + 5, text_below ? at : at - text_extent(hdc, s).cy, s);
    };
    const double top_value = largest * largest < 1e-6 ? 0.0 : largest;
    mark(top_value, baseline - static_cast<int32_t>(scale * top_value), true);
    const double low_value = (smallest > 0.0 || smallest * smallest < 1e-6) ? 0.0 : smallest;
    mark(low_value, baseline + static_cast<int32_t>(std::fabs(scale * low_value)), false);
    DeleteObject(red);
    grey_line(hdc, left, baseline, left + curve_length, baseline);
}
