#include "reports/pile_cap_sketch.h"

#include "app/drawing_resources.h"
#include "core/number_format.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/pile_cap_geometry.h"
#include "reports/report_blocks.h"
#include "reports/report_drawing.h"
#include "reports/unity_text.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr COLORREF slate = RGB(112, 128, 144);
constexpr double same_position = 0.0001;

std::string sized(double value, int32_t decimals, const char* unit)
{
    std::string s = format_fixed_number(value, decimals);
    return s + " " + unit;
}

void filled_rectangle(HDC dc, double x1, double y1, double x2, double y2, COLORREF fill)
{
    HBRUSH brush = CreateSolidBrush(fill);
    HGDIOBJ old_brush = SelectObject(dc, brush);
    HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    Rectangle(dc, static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2));
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
    DeleteObject(brush);
}

// One plan of the cap at origin (ox, oy) and `scale` units per inch.
struct plan_frame {
    const pile_cap_plan& plan;
    double ox, oy, scale;
    double x(double h) const { return ox + scale * h * length_unit_factor; }
    double y(double v) const { return oy - scale * v * length_unit_factor; }
    double right() const { return ox + scale * plan.length; }
    double bottom() const { return oy + scale * plan.width; }
};

}  // namespace

void draw_pile_cap_cut_sizes(HDC dc, const pile_cap_plan& p, double ox, double oy, double scale)
{
    if (p.corner_h.size() <= 4)
        return;
    const plan_frame f{p, ox, oy, scale};
    const double lu = length_unit_factor;
    const char* length_label = units_labels[label_slot_lengths];
    const double c1 = scale * p.cut_1, c2 = scale * p.cut_2;
    const double sx = f.x(p.support_h);
    draw_dimension_line(dc, static_cast<int>(sx - c1 / 2), static_cast<int>(oy - 15), static_cast<int>(c1), 10, 1, 1,
                        sized(p.cut_1 / lu, 1, length_label).c_str());
    draw_dimension_line(dc, static_cast<int>(ox - 15), static_cast<int>(f.bottom() - c2), static_cast<int>(c2), 10, 0,
                        1, sized(p.cut_2 / lu, 1, length_label).c_str());
}

std::vector<std::pair<double, double>> pile_cap_outline_points(const pile_cap_plan& p, double ox, double oy,
                                                               double scale)
{
    const plan_frame f{p, ox, oy, scale};
    std::vector<std::pair<double, double>> points;
    for (size_t i = 0; i < p.corner_h.size() && i < p.corner_v.size(); ++i)
        points.emplace_back(f.x(p.corner_h[i]), f.y(p.corner_v[i]));
    return points;
}

void draw_pile_cap_outline(HDC dc, const pile_cap_plan& p, double ox, double oy, double scale,
                           const pile_cap_def& def, bool filled)
{
    const plan_frame f{p, ox, oy, scale};
    std::vector<POINT> corners;
    for (size_t i = 0; i < p.corner_h.size(); ++i)
        corners.push_back(POINT{static_cast<LONG>(f.x(p.corner_h[i])), static_cast<LONG>(f.y(p.corner_v[i]))});
    HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    if (filled) {
        HBRUSH light = CreateSolidBrush(RGB(192, 192, 192));
        HGDIOBJ old_brush = SelectObject(dc, light);
        if (corners.size() >= 3)
            Polygon(dc, corners.data(), static_cast<int>(corners.size()));
        SelectObject(dc, old_brush);
        DeleteObject(light);
        const double dim = section_dimension_factor;
        const double sx = f.x(p.support_h), sy = f.y(p.support_v);
        const double half_h = def.ped_z * dim * f.scale / 2, half_v = def.ped_x * dim * f.scale / 2;
        filled_rectangle(dc, sx - half_h, sy - half_v, sx + half_h, sy + half_v, RGB(128, 128, 128));
    } else {
        for (size_t i = 0; i < corners.size(); ++i) {
            const POINT& a = corners[i];
            const POINT& b = corners[(i + 1) % corners.size()];
            draw_segment(dc, a.x, a.y, b.x, b.y);
        }
    }
    SelectObject(dc, old_pen);

    SelectObject(dc, report_label_font);
    SetTextColor(dc, RGB(0, 0, 0));
    const double mid_x = (f.ox + f.right()) / 2, mid_y = (f.oy + f.bottom()) / 2;
    draw_segment(dc, mid_x, f.oy, mid_x, f.oy - 40);
    draw_segment(dc, mid_x, f.oy - 40, mid_x - 4, f.oy - 30);
    draw_segment(dc, mid_x, f.oy - 40, mid_x + 4, f.oy - 30);
    draw_text(dc, mid_x + 8, f.oy - 43, "x");
    draw_segment(dc, f.ox, mid_y, f.ox - 40, mid_y);
    draw_segment(dc, f.ox - 40, mid_y, f.ox - 30, mid_y - 4);
    draw_segment(dc, f.ox - 40, mid_y, f.ox - 30, mid_y + 4);
    draw_text(dc, f.ox - 40, mid_y + 4, "z");
    if (p.corner_h.size() > 4) {
        const double c1 = p.cut_1, c2 = p.cut_2;
        const double denominator = std::fabs(p.width - c2);
        if (denominator > 0.0)
            draw_segment(dc, f.ox, mid_y,
                    f.ox + f.scale * std::fabs(p.length - c1) * std::fabs(p.width / 2 - c2) / (2 * denominator),
                    mid_y);
    }
}

pile_cap_plan pile_cap_plan_of(int32_t definition, int32_t support)
{
    pile_cap_plan plan;
    if (definition < 0 || definition >= fnd_pilecap_def_count || support < 0 || support >= fnd_point_support_count)
        return plan;
    const int32_t point = fnd_point_supports[support].point;
    double cz[45], cx[45], pz[45], px[45];
    double length_z = 0.0, length_x = 0.0, tip = 0.0, back = 0.0;
    int32_t corners = 0, piles = 0;
    pile_cap_geometry(definition, point, support, cz, cx, &length_z, &length_x, &tip, &back, &corners, pz, px, &piles,
                      1);
    corners = std::clamp(corners, 0, 45);
    piles = std::clamp(piles, 0, 45);
    double ax[3], ay[3], az[3];
    support_local_axes(support, ax, ay, az);
    double origin_x = 0.0, origin_z = 0.0;
    if (point >= 1 && point <= fnd_point_count) {
        origin_x = fnd_points[point - 1].x;
        origin_z = fnd_points[point - 1].z;
    }
    // Local x up the page, local z to the left: the same picture for every support rotation.
    auto to_plan = [&](double gx, double gz, double* h, double* v) {
        const double dx = gx - origin_x, dz = gz - origin_z;
        *v = dx * ax[0] + dz * ax[2];
        *h = -(dx * az[0] + dz * az[2]);
    };
    plan.corner_h.resize(corners);
    plan.corner_v.resize(corners);
    plan.pile_h.resize(piles);
    plan.pile_v.resize(piles);
    for (int32_t i = 0; i < corners; ++i)
        to_plan(cx[i], cz[i], &plan.corner_h[i], &plan.corner_v[i]);
    for (int32_t i = 0; i < piles; ++i)
        to_plan(px[i], pz[i], &plan.pile_h[i], &plan.pile_v[i]);
    if (corners > 0) {
        const double h0 = *std::min_element(plan.corner_h.begin(), plan.corner_h.end());
        const double v0 = *std::max_element(plan.corner_v.begin(), plan.corner_v.end());
        for (double& h : plan.corner_h)
            h -= h0;
        for (double& v : plan.corner_v)
            v -= v0;
        for (double& h : plan.pile_h)
            h -= h0;
        for (double& v : plan.pile_v)
            v -= v0;
        plan.support_h = -h0;
        plan.support_v = -v0;
    }
    plan.length = length_z;
    plan.width = length_x;
    plan.cut_1 = tip;
    plan.cut_2 = back;
    return plan;
}

void draw_pile_cap_sketch(HDC dc, int32_t left, int32_t right, int32_t* y, int32_t definition, int32_t support)
{
    if (definition < 0 || definition >= fnd_pilecap_def_count)
        return;
    const pile_cap_def& def = fnd_pilecap_defs[definition];
    const pile_cap_plan p = pile_cap_plan_of(definition, support);
    if (p.length <= 0.0 || p.width <= 0.0 || p.corner_h.empty())
        return;
    const bool pile_ok = def.pile_def >= 0 && def.pile_def < fnd_pile_def_count;
    const double diameter = pile_ok ? fnd_pile_defs[def.pile_def].diameter : 0.0;
    const bool square = pile_ok && fnd_pile_defs[def.pile_def].shape != 0;
    const double dim = section_dimension_factor, lu = length_unit_factor;
    const char* length_label = units_labels[label_slot_lengths];
    const char* dim_label = units_labels[label_slot_dimensions];

    const double s = std::min({406.0 / (2.3 * p.length),
                               330.0 / ((def.ped_height + def.thickness) * dim + p.width), 370.0 / (1.3 * p.width)});
    SetBkMode(dc, TRANSPARENT);
    const int32_t L = font_line_height(dc, report_value_font);
    SelectObject(dc, report_heading_font);
    SetTextColor(dc, RGB(0, 0, 0));
    draw_text(dc, left + 10, *y, "Sketch");
    *y += L + 2;
    {
        report_pen rule(dc, PS_SOLID, 2, RGB(0, 0, 0));
        draw_segment(dc, left + 2, *y, right - 2, *y);
    }
    const double y0 = *y + 60;
    const double x0 = left + 50;

    // Plan view.
    const plan_frame plan{p, x0, y0, s};
    draw_pile_cap_outline(dc, p, x0, y0, s, def, true);
    {
        report_pen black(dc, PS_SOLID, 1, RGB(0, 0, 0));
        SelectObject(dc, report_value_font);
        const double cap_right = plan.right(), cap_bottom = plan.bottom();
        draw_dimension_line(dc, static_cast<int>(x0), static_cast<int>(cap_bottom + 5),
                            static_cast<int>(cap_right - x0), 10, 1, 0,
                            sized(p.length / lu, 1, length_label).c_str());
        draw_dimension_line(dc, static_cast<int>(cap_right + 5), static_cast<int>(y0),
                            static_cast<int>(cap_bottom - y0), 10, 0, 0, sized(p.width / lu, 1, length_label).c_str());
        const double sx = plan.x(p.support_h), sy = plan.y(p.support_v);
        draw_pile_cap_cut_sizes(dc, p, x0, y0, s);
        const double pz = def.ped_z * dim * s, px = def.ped_x * dim * s;
        draw_dimension_line(dc, static_cast<int>(sx - pz / 2), static_cast<int>(sy - px / 2 - 15), static_cast<int>(pz),
                            10, 1, 1, sized(def.ped_z, 1, dim_label).c_str());
        draw_dimension_line(dc, static_cast<int>(sx - pz / 2 - 15), static_cast<int>(sy - px / 2), static_cast<int>(px),
                            10, 0, 1, sized(def.ped_x, 1, dim_label).c_str());
    }

    // Elevation below the plan.
    const double y1 = y0 + s * p.width + 80;
    const double centre = plan.x(p.support_h);
    const double ped_w = def.ped_z * dim * s, ped_h = def.ped_height * dim * s;
    const double cap_w = p.length * s, cap_h = def.thickness * dim * s;
    filled_rectangle(dc, centre - ped_w / 2, y1, centre + ped_w / 2, y1 + ped_h, RGB(128, 128, 128));
    filled_rectangle(dc, centre - cap_w / 2, y1 + ped_h, centre + cap_w / 2, y1 + ped_h + cap_h, RGB(192, 192, 192));
    const double underside = y1 + ped_h + cap_h;
    {
        report_pen black(dc, PS_SOLID, 1, RGB(0, 0, 0));
        SelectObject(dc, report_value_font);
        draw_dimension_line(dc, static_cast<int>(centre + ped_w / 2 + 5), static_cast<int>(y1), static_cast<int>(ped_h),
                            10, 0, 0, sized(def.ped_height, 1, dim_label).c_str());
        draw_dimension_line(dc, static_cast<int>(centre + cap_w / 2 + 5), static_cast<int>(y1 + ped_h),
                            static_cast<int>(cap_h), 10, 0, 0, sized(def.thickness, 1, dim_label).c_str());
        draw_segment(dc, x0, underside + 40, centre + cap_w / 2 + 20, underside + 40);
    }
    if (!p.pile_v.empty()) {
        const double front = *std::min_element(p.pile_v.begin(), p.pile_v.end());
        const double half = diameter * dim * s / 2;
        for (size_t i = 0; i < p.pile_h.size(); ++i) {
            const bool front_row = std::fabs(p.pile_v[i] - front) <= same_position;
            report_pen pen(dc, front_row ? PS_SOLID : PS_DASH, 1, front_row ? RGB(0, 0, 0) : slate);
            const double px = plan.x(p.pile_h[i]);
            draw_segment(dc, px - half, underside, px - half, underside + 40);
            draw_segment(dc, px + half, underside, px + half, underside + 40);
        }
    }
    *y = std::max<int32_t>(*y, static_cast<int32_t>(underside + 60));

    // Enlarged pile plan at the right.
    const double e = 1.3 * s;
    const double x2 = right - (e * p.length + 60), y2 = y0 + s * p.width / 2;
    const plan_frame big{p, x2, y2, e};
    draw_pile_cap_outline(dc, p, x2, y2, e, def, true);
    const double cap_right = big.right(), cap_bottom = big.bottom();
    const double r = diameter * dim * e / 2;
    SelectObject(dc, report_label_font);
    SetTextColor(dc, RGB(0, 0, 0));
    const int32_t label_height = font_line_height(dc, report_label_font);
    for (size_t i = 0; i < p.pile_h.size(); ++i) {
        const double cx = big.x(p.pile_h[i]), cy = big.y(p.pile_v[i]);
        HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
        HGDIOBJ old_brush = SelectObject(dc, grey);
        HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
        if (square)
            Rectangle(dc, static_cast<int>(cx - r), static_cast<int>(cy - r), static_cast<int>(cx + r),
                      static_cast<int>(cy + r));
        else
            Ellipse(dc, static_cast<int>(cx - r), static_cast<int>(cy - r), static_cast<int>(cx + r),
                    static_cast<int>(cy + r));
        SelectObject(dc, old_pen);
        SelectObject(dc, old_brush);
        DeleteObject(grey);
        draw_text(dc, cx + r, cy - r - label_height, std::to_string(i + 1));
    }

    // Extension lines and the dimension chains of the pile positions.
    auto vertical_extension = [&](double x, double from) {
        {
            report_pen dashed(dc, PS_DASH, 1, slate);
            draw_segment(dc, x, from, x, cap_bottom);
        }
        report_pen solid(dc, PS_SOLID, 1, slate);
        draw_segment(dc, x, cap_bottom, x, cap_bottom + 40);
    };
    auto horizontal_extension = [&](double yy, double from) {
        {
            report_pen dashed(dc, PS_DASH, 1, slate);
            draw_segment(dc, from, yy, cap_right, yy);
        }
        report_pen solid(dc, PS_SOLID, 1, slate);
        draw_segment(dc, cap_right, yy, cap_right + 40, yy);
    };
    {
        report_pen solid(dc, PS_SOLID, 1, slate);
        draw_segment(dc, x2, cap_bottom, x2, cap_bottom + 40);
        draw_segment(dc, cap_right, cap_bottom, cap_right, cap_bottom + 40);
        draw_segment(dc, cap_right, y2, cap_right + 40, y2);
        draw_segment(dc, cap_right, cap_bottom, cap_right + 40, cap_bottom);
    }
    std::vector<double> hs, vs;  // distinct positions, length units
    auto add_distinct = [](std::vector<double>& list, double value) {
        for (double d : list)
            if (std::fabs(d - value) <= same_position)
                return;
        list.push_back(value);
    };
    for (size_t i = 0; i < p.pile_h.size(); ++i) {
        const double cx = big.x(p.pile_h[i]), cy = big.y(p.pile_v[i]);
        vertical_extension(cx, cy - 10);
        horizontal_extension(cy, cx - 10);
        add_distinct(hs, p.pile_h[i]);
        add_distinct(vs, p.pile_v[i]);
    }
    const double centre_h = p.length / 2 / lu;
    const bool pile_on_centre = std::any_of(p.pile_h.begin(), p.pile_h.end(), [&](double h) {
        return std::fabs(big.x(h) - big.x(centre_h)) <= 1.0;
    });
    if (!pile_on_centre) {
        vertical_extension(big.x(centre_h), y2);
        add_distinct(hs, centre_h);
    }
    // A three-pile cap measures to the support point, others to the cap's middle.
    const double reference_v = p.pile_h.size() == 3 ? p.support_v : -p.width / 2 / lu;
    const bool pile_on_reference = std::any_of(p.pile_v.begin(), p.pile_v.end(), [&](double v) {
        return std::fabs(big.y(v) - big.y(reference_v)) <= 1.0;
    });
    if (!pile_on_reference) {
        horizontal_extension(big.y(reference_v), x2);
        add_distinct(vs, reference_v);
    }
    std::sort(hs.begin(), hs.end());
    std::sort(vs.begin(), vs.end());
    {
        report_pen black(dc, PS_SOLID, 1, RGB(0, 0, 0));
        SelectObject(dc, report_value_font);
        double previous = 0.0;
        hs.push_back(p.length / lu);
        for (double h : hs) {
            draw_dimension_line(dc, static_cast<int>(big.x(previous)), static_cast<int>(cap_bottom + 5),
                                static_cast<int>(big.x(h)) - static_cast<int>(big.x(previous)), 10, 1, 0,
                                format_fixed_number(h - previous, 2));
            previous = h;
        }
        previous = -p.width / lu;
        vs.push_back(0.0);
        for (double v : vs) {
            draw_dimension_line(dc, static_cast<int>(cap_right + 5), static_cast<int>(big.y(v)),
                                static_cast<int>(big.y(previous)) - static_cast<int>(big.y(v)), 10, 0, 0,
                                format_fixed_number(v - previous, 2));
            previous = v;
        }
    }
    SelectObject(dc, report_label_font);
    SetTextColor(dc, RGB(0, 0, 0));
    draw_text(dc, x2 + 0.75 * e * p.length, cap_bottom + 50, std::string("*Dimensions in: ") + length_label);

    // Spacing note between the pile nearest the top-left corner and its neighbour.
    const size_t n = p.pile_h.size();
    if (n >= 2) {
        auto distance = [&](size_t i, double h, double v) { return std::hypot(p.pile_h[i] - h, p.pile_v[i] - v); };
        size_t first = 0;
        for (size_t i = 1; i < n; ++i)
            if (distance(i, 0.0, 0.0) < distance(first, 0.0, 0.0))
                first = i;
        size_t second = n;
        for (size_t i = 0; i < n; ++i) {
            if (i == first)
                continue;
            const bool same_row = std::fabs(p.pile_v[i] - p.pile_v[first]) <= 0.00001;
            if (second == n) {
                second = i;
                continue;
            }
            const bool second_same_row = std::fabs(p.pile_v[second] - p.pile_v[first]) <= 0.00001;
            const double d = distance(i, p.pile_h[first], p.pile_v[first]);
            const double d_second = distance(second, p.pile_h[first], p.pile_v[first]);
            if ((same_row && !second_same_row) || (same_row == second_same_row && d < d_second))
                second = i;
        }
        const double ax = big.x(p.pile_h[first]), ay = big.y(p.pile_v[first]);
        const double bx = big.x(p.pile_h[second]), by = big.y(p.pile_v[second]);
        const bool stacked = std::fabs(ax - bx) < 1.0;
        const double ext = n == 2 ? 30.0 : 15.0;
        // Perpendicular to the joining line, up the page (left for piles one above the other).
        double nx = -(by - ay), ny = bx - ax;
        const double nl = std::hypot(nx, ny);
        if (nl > 0.0) {
            nx /= nl;
            ny /= nl;
        }
        if (stacked ? nx > 0.0 : ny > 0.0) {
            nx = -nx;
            ny = -ny;
        }
        report_pen black(dc, PS_SOLID, 1, RGB(0, 0, 0));
        draw_segment(dc, ax, ay, ax + ext * nx, ay + ext * ny);
        draw_segment(dc, bx, by, bx + ext * nx, by + ext * ny);
        const double along = ext - 5;
        const double lx1 = ax + along * nx, ly1 = ay + along * ny, lx2 = bx + along * nx, ly2 = by + along * ny;
        draw_segment(dc, lx1, ly1, lx2, ly2);
        const double tx = lx1 + (lx2 - lx1) / 3, ty = ly1 + (ly2 - ly1) / 3;
        double end_x = x2 + 30, end_y = y2 - 10;
        if (n == 2) {
            draw_segment(dc, tx, ty, end_x, end_y);
        } else {
            end_x = x2 - 10;
            draw_segment(dc, tx, ty, end_x, ty);
            draw_segment(dc, end_x, ty, end_x, end_y);
        }
        SelectObject(dc, report_label_font);
        SetTextColor(dc, RGB(0, 0, 0));
        const SIZE note = text_extent(dc, "(SF*D)");
        draw_text(dc, end_x - note.cx / 2.0, end_y - note.cy, "(SF*D)");
        SelectObject(dc, report_note_font);
        SetTextColor(dc, report_dark_blue);
        const std::string spacing = std::string(format_spread_number(diameter * def.pile_spacing_factor)) + " " +
                                    dim_label;
        const SIZE above = text_extent(dc, spacing);
        draw_text(dc, end_x - above.cx / 2.0, end_y - note.cy - above.cy, spacing);
    }

    // Pile size note on the pile nearest the far corner.
    if (n >= 1) {
        size_t far = 0;
        const double fh = p.length / lu, fv = p.width / lu;
        for (size_t i = 1; i < n; ++i)
            if (std::hypot(p.pile_h[i] - fh, p.pile_v[i] - fv) < std::hypot(p.pile_h[far] - fh, p.pile_v[far] - fv))
                far = i;
        const double cx = big.x(p.pile_h[far]), cy = big.y(p.pile_v[far]);
        const double ex = cx + 20, ey = cy - (std::sqrt(2.0) * def.edge_distance * dim * e + 10);
        {
            report_pen black(dc, PS_SOLID, 1, RGB(0, 0, 0));
            draw_segment(dc, cx, cy, ex, ey);
        }
        SelectObject(dc, report_note_font);
        SetTextColor(dc, report_dark_blue);
        char note[96];
        std::snprintf(note, sizeof note, "%g %s %s", diameter, dim_label, square ? "Side" : "Dia");
        draw_text(dc, ex + 2, ey - font_line_height(dc, report_note_font) / 2.0, note);
    }
    *y = std::max<int32_t>(*y, static_cast<int32_t>(y2 + e * p.width + 60));
}
