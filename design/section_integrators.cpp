// Uniaxial section integrators behind the capacity dispatch: the rectangular and circular
// sections of the ACI family and the general (outline) integrator of the other codes and of
// T-sections.
#include "design/section_integrators.h"

#include <algorithm>
#include <cmath>

int32_t balanced_point_request = 0;

namespace {

constexpr double strain_cu = 0.003;

// Rows, flipped so that the compressed face is the top, and the moment that governs.
struct prepared_section {
    int32_t status = 0;
    int32_t count = 0;
    double moment = 0.0;  // governing moment, as given
};

// Shared checks: more than 800 bars (9), no bending moment (4), bending about both axes (6).
// Rows are loaded and, for a negative moment, mirrored about mid-height (half_height 0 mirrors
// about the centre of a circle).
prepared_section prepare(const conc_section_data& s, bar_state_row* rows, double height)
{
    prepared_section p;
    const bool has_x = std::fabs(s.Mx) >= 1.0;
    const bool has_y = std::fabs(s.My) >= 1.0;
    if (!has_x && !has_y) {
        p.status = 4;
        return p;
    }
    p.count = load_bar_state_rows(s, rows);
    if (p.count < 0) {
        p.status = 9;
        return p;
    }
    if (has_x && has_y) {
        p.status = 6;
        return p;
    }
    p.moment = has_x ? s.Mx : s.My;
    if (p.moment < 0.0)
        for (int32_t i = 0; i < p.count; ++i)
            rows[i].values[1] = height - rows[i].values[1];
    return p;
}

void write_result(conc_capacity_result* result, int32_t status, double P, double M, double na)
{
    result->status = status;
    result->P = P;
    result->M = M;
    result->neutral_axis = na;
    result->second_intercept = 1e10;
}

// The state the record's loading asks for, through the neutral-axis search: the axial load when
// it is below 1 lb, else the eccentricity M/P.
void search_record_state(const conc_section_data& s, double moment, conc_capacity_result* result,
                         double* strain, int32_t count, bar_state_row* rows)
{
    const bool axial = std::fabs(s.P) < 1.0;
    const int32_t mode = axial ? capacity_mode_axial : capacity_mode_eccentricity;
    const double target_e = axial ? 0.0 : std::fabs(moment) / s.P;
    double na = 0.0;
    double P = 0.0;
    double M = 0.0;
    rect_section_capacity(s, result, mode, target_e, 0.0, count, rows, &na, &P, &M, strain);
    write_result(result, result->status, P, M, na);
}

}  // namespace

void concrete_section_layers(conc_section_data section, conc_capacity_result* result, double* strain,
                             int32_t)
{
    *strain = -1.0;
    bar_state_row rows[bar_state_capacity];
    const double height = section_bends_over_width(section) ? section.width : section.depth;
    const prepared_section p = prepare(section, rows, height);
    if (p.status != 0) {
        result->status = p.status;
        return;
    }
    search_record_state(section, p.moment, result, strain, p.count, rows);
}

namespace {

// Newton iteration on the neutral axis of a circle; returns 0, 3 (zero derivative or the axis
// leaving the section at the top) or 5 (250 steps).
int32_t circle_newton(const conc_section_data& s, double load_e, int32_t kind, int32_t count,
                      bar_state_row* rows, double* na)
{
    const double r = s.depth / 2.0;
    double x = 0.0;
    for (int32_t step = 0; step < 250; ++step) {
        double unused = 0.0;
        double residual = 0.0;
        double derivative = 0.0;
        double strain = 0.0;
        circ_section_forces(s, load_e, x, capacity_mode_newton, kind, count, rows, &unused, &unused,
                            &residual, &derivative, &strain);
        if (derivative == 0.0)
            return 3;
        const double move = residual / derivative;
        x -= move;
        if (x >= r)
            return 3;
        *na = x;
        if (std::fabs(move) <= 0.0001)
            return 0;
    }
    return 5;
}

}  // namespace

void concrete_fiber_forces(conc_section_data section, conc_capacity_result* result, double* strain)
{
    *strain = -1.0;
    result->status = 0;
    if (std::fabs(section.Mx) < 1.0) {
        result->status = 4;
        return;
    }
    bar_state_row rows[bar_state_capacity];
    const int32_t count = load_bar_state_rows(section, rows);
    if (count < 0) {
        result->status = 9;
        return;
    }
    if (section.Mx < 0.0)
        for (int32_t i = 0; i < count; ++i)
            rows[i].values[1] = -rows[i].values[1];

    const bool axial = std::fabs(section.P) < 1.0;
    const int32_t kind = axial ? 3 : 5;
    const double load_e = axial ? 0.0 : std::fabs(section.Mx) / section.P;
    for (int32_t i = 0; i < count; ++i)
        rows[i].values[7] = rows[i].values[1] - load_e;

    double na = 0.0;
    const int32_t status = circle_newton(section, load_e, kind, count, rows, &na);
    if (status == 0) {
        double P = 0.0;
        double M = 0.0;
        double residual = 0.0;
        double derivative = 0.0;
        circ_section_forces(section, load_e, na, capacity_mode_state, kind, count, rows, &P, &M,
                            &residual, &derivative, strain);
        write_result(result, 0, P, M, na);
    } else {
        search_record_state(section, section.Mx, result, strain, count, rows);
    }
    int32_t i = 0;
    for (bar_layout* bar = section.bars; bar && i < count; bar = bar->next, ++i)
        bar->stress = rows[i].values[4];  // the bar's force
}

namespace {

// A horizontal strip of the outline: bottom and top heights and width.
struct strip {
    double bottom;
    double top;
    double width;
};

struct outline {
    strip strips[2];
    int32_t count = 0;
    double height = 0.0;
};

// Rectangle, or the T-section with its flange at the top; mirrored when the moment is negative.
outline section_outline(const conc_section_data& s, bool over_width, bool mirrored)
{
    outline o;
    if (stress_block_kind == 253 && s.flange_thickness > 0.0) {
        const double h = s.depth;
        const double hf = std::min(s.flange_thickness, h);
        o.strips[o.count++] = {0.0, h - hf, s.width};
        o.strips[o.count++] = {h - hf, h, s.flange_width};
        o.height = h;
    } else {
        o.height = over_width ? s.width : s.depth;
        o.strips[o.count++] = {0.0, o.height, over_width ? s.depth : s.width};
    }
    if (mirrored)
        for (int32_t i = 0; i < o.count; ++i)
            o.strips[i] = {o.height - o.strips[i].top, o.height - o.strips[i].bottom,
                           o.strips[i].width};
    return o;
}

struct outline_state {
    double P = 0.0;
    double M = 0.0;       // about mid-height
    double strain = 0.0;  // extreme tension bar, 0 when none is in tension
};

// Rectangular block 0.85 f'c over beta1 c under the top of the outline, and the bars.
outline_state outline_forces(const conc_section_data& s, const outline& o, double c, int32_t count,
                             const bar_state_row* rows)
{
    outline_state st;
    const double fcc = 0.85 * s.fc;
    const double h = o.height;
    const double a = std::min(s.beta1 * c, h);
    for (int32_t i = 0; i < o.count; ++i) {
        const double lo = std::max(o.strips[i].bottom, h - a);
        const double hi = o.strips[i].top;
        if (hi <= lo)
            continue;
        const double f = fcc * o.strips[i].width * (hi - lo);
        st.P += f;
        st.M += f * ((lo + hi) / 2.0 - h / 2.0);
    }
    const double eps_y = s.fy / s.Es;
    const double na = h - c;
    double smallest = 1.0;
    for (int32_t i = 0; i < count; ++i) {
        const double diff = rows[i].values[1] - na;
        const double eps = strain_cu * diff / c;
        double f = rows[i].values[2] * s.Es * std::clamp(eps, -eps_y, eps_y);
        if (diff > 0.0 && diff >= c - a)
            f -= fcc * rows[i].values[2];
        st.P += f;
        st.M += f * (rows[i].values[1] - h / 2.0);
        if (diff <= 0.0 && (smallest > 0.0 || diff < smallest))
            smallest = diff;
    }
    st.strain = smallest <= 0.0 ? strain_cu * smallest / c : 0.0;
    return st;
}

}  // namespace

void calcconc_new(conc_section_data section, conc_capacity_result* result, double* strain, int32_t,
                  int32_t)
{
    *strain = -1.0;
    result->status = 0;
    bar_state_row rows[bar_state_capacity];
    const bool over_width = stress_block_kind != 253 && section_bends_over_width(section);
    const outline plain = section_outline(section, over_width, false);
    const prepared_section p = prepare(section, rows, plain.height);
    if (p.status != 0) {
        result->status = p.status;
        return;
    }
    const outline o = section_outline(section, over_width, p.moment < 0.0);
    const double h = o.height;

    double lowest = p.count > 0 ? rows[0].values[1] : 0.0;
    for (int32_t i = 1; i < p.count; ++i)
        lowest = std::min(lowest, rows[i].values[1]);
    if (balanced_point_request == 1) {
        const double d = h - lowest > 0.0 ? h - lowest : h;
        const double c = d * strain_cu / (strain_cu + section.fy / section.Es);
        const outline_state st = outline_forces(section, o, c, p.count, rows);
        *strain = st.strain;
        write_result(result, 0, st.P, st.M, h - c);
        return;
    }

    // Bisection on c = h t / (1 - t), t in (0, 1): the axial load, or M - e P for an eccentric load.
    const bool axial = std::fabs(section.P) < 1.0;
    const double e = axial ? 0.0 : std::fabs(p.moment) / section.P;
    auto mismatch = [&](const outline_state& st) {
        return axial ? st.P - section.P : e * st.P - st.M;
    };
    auto state_at = [&](double t) { return outline_forces(section, o, h * t / (1.0 - t), p.count, rows); };
    double lo = 1e-9;
    double hi = 1.0 - 1e-9;
    const double f_lo = mismatch(state_at(lo));
    const double f_hi = mismatch(state_at(hi));
    int32_t status = (f_lo < 0.0) != (f_hi < 0.0) ? 0 : 5;
    double t = status == 0 ? 0.5 : (std::fabs(f_lo) < std::fabs(f_hi) ? lo : hi);
    for (int32_t k = 0; status == 0 && k < 200 && hi - lo > 1e-15; ++k) {
        t = (lo + hi) / 2.0;
        const bool same_as_lo = (mismatch(state_at(t)) < 0.0) == (f_lo < 0.0);
        (same_as_lo ? lo : hi) = t;
    }
    const double c = h * t / (1.0 - t);
    const outline_state st = outline_forces(section, o, c, p.count, rows);
    if (status == 0)
        *strain = st.strain;
    write_result(result, status, st.P, st.M, h - c);
}
