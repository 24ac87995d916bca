#include "view/member_diagram_layer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/frame_solution_state.h"
#include "analysis/frame_station_results.h"
#include "core/product_variant.h"
#include "model/combination_checks.h"
#include "model/frame_tables.h"
#include "model/member_geometry.h"
#include "platform/gdi.h"
#include "view/drawing_primitives.h"
#include "view/layer_text.h"
#include "view/point_projection.h"
#include "view/results_choice.h"
#include "view/strip_diagrams.h"
#include "view/view_colours.h"
#include "view/view_record.h"

namespace {

constexpr int32_t variant_2d = 1;
constexpr int32_t variant_3d = 2;

// Per quantity: offset along local z (else y), and negative parts coloured apart.
constexpr bool offset_along_z[6] = {false, false, true, false, true, false};
constexpr bool negative_apart[6] = {true, false, false, false, true, true};

COLORREF positive_colour() { return clr_result_value; }
COLORREF negative_colour() { return clr_diagram; }

void forces_of(const member_station_forces& r, double out[6])
{
    out[0] = r.axial, out[1] = r.shear_y, out[2] = r.shear_z;
    out[3] = r.torque, out[4] = r.moment_yy, out[5] = r.moment_zz;
}

// The section values of one section: single (max = min = value) or the envelope pair.
struct section_values {
    double high, low;
};

class diagram_source {
public:
    diagram_source(int32_t combination, bool envelope, int32_t quantity)
        : combination_(combination), envelope_(envelope), quantity_(quantity)
    {
        const int32_t n = member_result_stations;
        order_.assign(static_cast<size_t>(member_count) + 100, -1);
        // pbm_order: the first row of every member, through the member number in the results.
        for (int32_t row = 0; n > 0 && row < member_count * n; row += n) {
            int32_t m = 0;
            if (envelope_) {
                m = env_force_results ? env_force_results[row].member : 0;
            } else if (combination_ >= 0 && combination_ < frame_combination_slots &&
                       lc_member_section_forces[combination_]) {
                m = lc_member_section_forces[combination_][row].member;
            }
            if (m >= 1 && m <= member_count)
                order_[m - 1] = row;
        }
    }
    bool has(int32_t member) const { return order_[member] >= 0; }
    section_values at(int32_t member, int32_t section) const
    {
        const int32_t row = order_[member] + section;
        const double rotation = bm_data[member].rotate;
        if (!envelope_) {
            double v[6];
            forces_of(lc_member_section_forces[combination_][row], v);
            const double value = member_diagram_value(v, quantity_, rotation);
            return {value, value};
        }
        const env_force_record& e = env_force_results[row];
        double high[6], low[6];
        for (int32_t q = 0; q < 6; ++q) {
            high[q] = e.max[q], low[q] = e.min[q];
            if (product_variant == variant_3d) {
                int32_t lc = 0;
                update_governing_value(member, 1, e.max_combination[q], e.max[q], e.alternative_combination[q],
                                       e.alternative[q], &lc, &high[q]);
                update_governing_value(member, 0, e.min_combination[q], e.min[q],
                                       e.alternative_combination[6 + q], e.alternative[6 + q], &lc, &low[q]);
            }
        }
        double a = member_diagram_value(high, quantity_, rotation);
        double b = member_diagram_value(low, quantity_, rotation);
        // A rotation that turns the sign swaps which one is the largest.
        return {std::max(a, b), std::min(a, b)};
    }

private:
    int32_t combination_;
    bool envelope_;
    int32_t quantity_;
    std::vector<int32_t> order_;
};

bool member_shown(const view_record& v, int32_t i)
{
    return (!v.member_selection || (v.member_selection[i] & item_selected)) && (bm_data[i].member_flags & 2);
}

// The axis the diagram of member i is offset along.
void offset_axis(int32_t i, int32_t quantity, const double y[3], const double z[3], double b[3])
{
    const double* axis = offset_along_z[quantity - 1] ? z : y;
    double sign = 1.0;
    if (product_variant == variant_2d) {
        const double r = bm_data[i].rotate;
        axis = r == 90.0 || r == 270.0 ? z : y;
        sign = r == 90.0 || r == 180.0 ? -1.0 : 1.0;
    }
    for (int32_t k = 0; k < 3; ++k)
        b[k] = sign * axis[k];
}

POINT pixel(const double p[3])
{
    double x, y, depth;
    model_to_view(p[0], p[1], p[2], &x, &y, &depth);
    return {static_cast<LONG>(x), static_cast<LONG>(y)};
}

void outline(HDC dc, POINT a, POINT b, COLORREF colour)
{
    int32_t e[4], hidden = 0;
    clip_view_segment(a.x, a.y, b.x, b.y, &e[0], &e[1], &e[2], &e[3], &hidden);
    if (!hidden)
        draw_view_line(dc, e[0], e[1], e[2], e[3], colour, 0);
}

struct diagram_section {
    POINT top, base, lower;
    int32_t kind;  // 0 positive, 1 negative, 2 both (envelope)
};

void draw_member(HDC dc, int32_t i, const diagram_source& source, int32_t quantity, double scale,
                 const band_fill& fill, bool envelope, bool values_shown)
{
    const int32_t n = member_result_stations;
    double length = 0.0, io = 0.0, jo = 0.0, x[3] = {}, y[3] = {}, z[3] = {}, b[3];
    member_length(i, &length);
    member_end_offsets(i, &io, &jo);
    element_local_axes(i, 1, x, y, z);
    offset_axis(i, quantity, y, z, b);
    const member_record& m = bm_data[i];
    if (m.i_joint < 1 || m.i_joint > joint_count)
        return;
    const joint_record& start = joint_data[m.i_joint - 1];
    const double step = (length - io - jo) / (n - 1);
    const bool apart = negative_apart[quantity - 1];

    std::vector<diagram_section> s(static_cast<size_t>(n));
    double largest = 0.0, smallest = 0.0;
    int32_t at_largest = 0, at_smallest = 0;
    for (int32_t j = 0; j < n; ++j) {
        const double along = io + j * step;
        const double p[3] = {start.x + along * x[0], start.y + along * x[1], start.z + along * x[2]};
        const section_values v = source.at(i, j);
        auto offset = [&](double value) {
            const double q[3] = {p[0] + value * scale * b[0], p[1] + value * scale * b[1], p[2] + value * scale * b[2]};
            return pixel(q);
        };
        diagram_section& d = s[j];
        d.base = d.lower = pixel(p);
        d.top = offset(v.high);
        d.kind = 0;
        if (envelope) {
            const POINT low = offset(v.low);
            const bool mixed = v.high >= 0.0 && v.low < 0.0, negative = v.high < 0.0;
            if (apart) {
                if (mixed)
                    d.lower = low;
                if (negative)
                    d.top = d.base, d.lower = low;
                d.kind = mixed ? 2 : negative ? 1 : 0;
            } else if (mixed) {
                d.base = low;
            } else if (negative) {
                d.top = d.base;
                d.base = low;
            }
            if (j == 0)
                largest = v.high, smallest = v.low;
        } else if (apart && v.high < 0.0) {
            d.kind = 1;
        }
        if (v.high > largest)
            largest = v.high, at_largest = j;
        if (v.low < smallest)
            smallest = v.low, at_smallest = j;
    }

    auto positive = [](int32_t kind) { return kind == 0 || kind == 2; };
    auto negative = [](int32_t kind) { return kind == 1 || kind == 2; };
    for (int32_t j = 0; j + 1 < n; ++j) {
        const diagram_section &a = s[j], &e = s[j + 1];
        if (positive(a.kind)) {
            const POINT quad[4] = {a.top, e.top, e.base, a.base};
            fill_diagram_band(dc, quad, fill, positive_colour());
        }
        if (apart && negative(a.kind)) {
            const POINT quad[4] = {envelope ? a.lower : a.top, envelope ? e.lower : e.top, e.base, a.base};
            fill_diagram_band(dc, quad, fill, negative_colour());
        }
    }
    if (fill.outlined) {
        for (int32_t j = 0; j + 1 < n; ++j) {
            const diagram_section &a = s[j], &e = s[j + 1];
            if (positive(e.kind)) {
                outline(dc, a.top, e.top, positive_colour());
                if (envelope)
                    outline(dc, a.base, e.base, positive_colour());
            }
            if (negative(e.kind)) {
                outline(dc, envelope ? a.lower : a.top, envelope ? e.lower : e.top, negative_colour());
                if (envelope)
                    outline(dc, a.base, e.base, negative_colour());
            }
        }
        for (const diagram_section* end : {&s.front(), &s.back()}) {
            if (positive(end->kind))
                outline(dc, end->top, end->base, positive_colour());
            if (negative(end->kind))
                outline(dc, envelope ? end->lower : end->top, end->base, negative_colour());
        }
    }
    if (values_shown) {
        write_diagram_value(dc, largest, 1.0, s[at_largest].top, true, 1);
        write_diagram_value(dc, smallest, 1.0, s[at_smallest].top, false, 1);
    }
}

}  // namespace

double member_diagram_value(const double values[6], int32_t quantity, double rotation)
{
    const double v = values[quantity - 1];
    if (product_variant != variant_2d || (quantity != 2 && quantity != 6))
        return v;
    const bool shear = quantity == 2;
    if (rotation == 90.0)
        return shear ? -values[2] : values[4];
    if (rotation == 180.0)
        return -v;
    if (rotation == 270.0)
        return shear ? values[2] : -values[4];
    return v;
}

void draw_member_diagrams(HDC dc, int32_t member)
{
    if (!dc || !current_view || product_variant == 0 || !bm_data)
        return;
    const view_record& v = *current_view;
    const display_options_block& o = v.display_options;
    const int32_t quantity = o.member_diagram;
    if (quantity < 1 || quantity > 6 || !frame_solution_done)
        return;
    const bool envelope = envelope_solution_done != 0;
    if (!envelope && !results_shown_for_view())
        return;
    if (member_result_stations < 2 || member_count <= 0)
        return;
    const diagram_source source(v.results_combination, envelope, quantity);

    // The scale comes from every active member, shown or not, so that selecting does not rescale.
    double largest = 0.0;
    for (int32_t i = 0; i < member_count; ++i) {
        if (!(bm_data[i].member_flags & 2) || !source.has(i))
            continue;
        for (int32_t j = 0; j < member_result_stations; ++j) {
            const section_values s = source.at(i, j);
            largest = std::max({largest, std::fabs(s.high), std::fabs(s.low)});
        }
    }
    const double scale = largest > 0.0 && v.scale > 0.0 ? v.diagram_scale * print_line_scale / (v.scale * largest) : 1.0;
    const band_fill fill = band_fill_for(o.diagram_transparency);
    HGDIOBJ old_font = SelectObject(dc, view_text_font());
    SetBkMode(dc, TRANSPARENT);
    for (int32_t i = member < 0 ? 0 : member; i < member_count && (member < 0 || i == member); ++i)
        if (member_shown(v, i) && source.has(i))
            draw_member(dc, i, source, quantity, scale, fill, envelope, o.diagram_values != 0);
    SelectObject(dc, old_font);
}
