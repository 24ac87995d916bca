#include "design/footing_sizing.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/error_state.h"
#include "design/footing_soil_pressure.h"
#include "design/footing_work_record.h"
#include "units/unit_factors.h"

int32_t footing_overturning_governs = 1;
footing_pedestal_shear_peaks footing_shear_peaks = {0.0, -1, 0.0, 0.0, -1, 0.0};
double footing_positive_category_load[footing_combination_capacity] = {};

namespace {

constexpr int32_t dead_load_category = 0;
constexpr int32_t max_length_steps = 1000001;
constexpr double osf_cap = 999.0;

double force_factor() { return units_factors[factor_slot_forces]; }
double moment_factor() { return units_factors[factor_slot_moments]; }

bool is_service(const footing_combination_row& lc) { return lc.solve != 0 && lc.service == 1; }

// The pedestal loads of a combination moved to the base, without weights.
footing_base_loads pedestal_base_loads(const footing_solution* r, int32_t comb)
{
    const combination_load& c = r->combination_loads[comb];
    footing_base_loads b{};
    double mx_ped = 0.0, mz_ped = 0.0;
    add_pedestal_loads(r, &b.p, &b.mx, &b.mz, &mx_ped, &mz_ped, c.p, c.v1, c.v2, c.m1, c.m2);
    b.vx = force_factor() * c.v1;
    b.vz = force_factor() * c.v2;
    b.dead_factor = footing_dead_load_factor(footing_LC_data[comb], &b.has_dead);
    return b;
}

// The dead-load rule: the weights of a length x width footing join a combination with a
// dead-load slot, the pedestal part at the pedestal's eccentricity.
void add_weights(const footing_solution* r, double length, double width, footing_base_loads* b)
{
    if (!b->has_dead)
        return;
    double total = 0.0, eccentric = 0.0;
    footing_weight_total(r, length, width, &total, &eccentric);
    const double s = section_dimension_factor;
    b->p += total * b->dead_factor;
    b->mz += eccentric * b->dead_factor * r->ecc_x * s;
    b->mx -= eccentric * b->dead_factor * r->ecc_z * s;
}

footing_base_loads base_loads_at(const footing_solution* r, int32_t comb, double length, double width)
{
    footing_base_loads b = pedestal_base_loads(r, comb);
    add_weights(r, length, width, &b);
    return b;
}

// Resultant eccentricities (inches); none for a vertical load that is practically zero.
void resultant_eccentricities(const footing_base_loads& b, double* ex, double* ez)
{
    *ex = *ez = 0.0;
    if (b.p * b.p <= 0.00001)
        return;
    *ex = b.mz / b.p;
    *ez = -b.mx / b.p;
}

const category_load* category_entry(const footing_solution* r, int32_t category)
{
    if (category >= 0 && category < footing_category_capacity && r->category_loads[category].category == category)
        return &r->category_loads[category];
    for (const category_load& c : r->category_loads)
        if (c.category == category)
            return &c;
    return nullptr;
}

// Overturning and stabilising moments (kip-inches) about the four edges: edges 0, 1 tip about
// xx, edges 2, 3 about zz.
struct edge_moments {
    double over[4];
    double resist[4];
    double sf[4];
};

edge_moments overturning_about_edges(const footing_solution* r, const footing_combination_row& lc, double length,
                                     double width)
{
    edge_moments e{};
    const double t = r->thickness;
    for (int32_t k = 0; k < footing_combination_slots; ++k) {
        if (lc.categories[k] < 0 || lc.factors[k] == 0.0)
            continue;
        const category_load* c = category_entry(r, lc.categories[k]);
        if (!c)
            continue;
        const double f = lc.factors[k];
        add_overturning_moments(length, width, t, r->ecc_x, r->ecc_z, c->p * f, c->v1 * f, c->v2 * f, c->m1 * f,
                                c->m2 * f, &e.over[0], &e.resist[0], &e.over[1], &e.resist[1], &e.over[2],
                                &e.resist[2], &e.over[3], &e.resist[3]);
    }
    int32_t has_dead = 0;
    const double dead = footing_dead_load_factor(lc, &has_dead);
    if (has_dead) {
        double ob = 0.0, displaced = 0.0, fw = 0.0, pw = 0.0;
        footing_weights(r, length, width, &ob, &displaced, &fw, &pw);
        if (pw == 0.0)
            displaced = 0.0;
        // Weights are kips; the helper takes loads in force units.
        const double centred = (fw + ob) * dead / force_factor();
        const double eccentric = (pw - displaced) * dead / force_factor();
        add_overturning_moments(length, width, t, 0.0, 0.0, centred, 0.0, 0.0, 0.0, 0.0, &e.over[0], &e.resist[0],
                                &e.over[1], &e.resist[1], &e.over[2], &e.resist[2], &e.over[3], &e.resist[3]);
        add_overturning_moments(length, width, t, r->ecc_x, r->ecc_z, eccentric, 0.0, 0.0, 0.0, 0.0, &e.over[0],
                                &e.resist[0], &e.over[1], &e.resist[1], &e.over[2], &e.resist[2], &e.over[3],
                                &e.resist[3]);
    }
    for (int32_t k = 0; k < 4; ++k)
        e.sf[k] = e.over[k] * e.over[k] <= 1e-8 ? osf_cap : std::fabs(e.resist[k] / e.over[k]);
    return e;
}

double sliding_ratio(double resistance, double shear)
{
    return shear * shear <= 1e-8 ? osf_cap : resistance / std::fabs(shear);
}

// Allowable pressure (kip/in^2) of a combination: gross, or net plus the weights over the plan.
double allowable_pressure(const footing_solution* r, double length, double width, double abif)
{
    double allow = current_allowable_bearing * area_load_unit_factor;
    if (current_bearing_is_gross != 1) {
        double total = 0.0, eccentric = 0.0;
        footing_weight_total(r, length, width, &total, &eccentric);
        allow += total / (length * length_unit_factor * width * length_unit_factor);
    }
    return allow * abif;
}

struct corner_result {
    double q[4];
    double zero_x;
    double zero_z;
    int32_t failure;
};

// Corner pressures (kip/in^2) of load p at (ex, ez) under a width x length plan, sizes in inches.
corner_result corner_pressures(double width_in, double length_in, double p, double ex, double ez)
{
    corner_result c{};
    double punch = 0.0, m[4] = {}, v[4] = {};
    int32_t contact = 0;
    footing_section_forces(width_in, length_in, p, ex, ez, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                           0.0, &c.q[0], &c.q[1], &c.q[2], &c.q[3], &c.zero_x, &c.zero_z, &punch, &m[0], &m[1],
                           &m[2], &m[3], &v[0], &v[1], &v[2], &v[3], &contact, &c.failure);
    return c;
}

// Checks a through e of one service combination at a trial plan size.
bool trial_passes_combination(const footing_solution* r, int32_t comb, double length, double width)
{
    const footing_combination_row& lc = footing_LC_data[comb];
    const footing_base_loads b = base_loads_at(r, comb, length, width);
    if (b.p < 0.0)
        return false;
    double ex = 0.0, ez = 0.0;
    resultant_eccentricities(b, &ex, &ez);
    const double w_in = width * length_unit_factor;
    const double l_in = length * length_unit_factor;
    if (std::fabs(ex) + 0.000001 >= w_in / 2.0 || std::fabs(ez) + 0.000001 >= l_in / 2.0)
        return false;
    const corner_result c = corner_pressures(w_in, l_in, b.p, ex, ez);
    if (c.failure != pressure_failure_none)
        return false;
    const double q_max = std::max({c.q[0], c.q[1], c.q[2], c.q[3]});
    if (!(q_max < allowable_pressure(r, length, width, lc.abif)))
        return false;
    if (!footing_overturning_governs)
        return true;
    const edge_moments e = overturning_about_edges(r, lc, length, width);
    for (double sf : e.sf)
        if (sf < lc.sf)
            return false;
    const double resistance =
        std::fabs(footing_passive_pressure) * force_factor() + std::fabs(b.p) * footing_friction_coeff;
    const bool slides = sliding_ratio(resistance, b.vx) < lc.sf || sliding_ratio(resistance, b.vz) < lc.sf;
    return !(slides && b.has_dead);
}

bool trial_passes(const footing_solution* r, double length, double width)
{
    for (int32_t comb = 0; comb < footing_LC_count; ++comb)
        if (is_service(footing_LC_data[comb]) && !trial_passes_combination(r, comb, length, width))
            return false;
    return true;
}

// Whether the pedestal at the record's eccentricities fits the maximum plan (inches compared).
bool pedestal_fits(const footing_solution* r)
{
    const double s = section_dimension_factor, l = length_unit_factor;
    return !(std::fabs(pedestal_px) * s / 2.0 + std::fabs(r->ecc_x) * s > footing_max_width * l / 2.0 ||
             std::fabs(pedestal_pz) * s / 2.0 + std::fabs(r->ecc_z) * s > footing_max_length * l / 2.0);
}

void set_maxima(footing_solution* r)
{
    r->length = footing_max_length;
    r->width = footing_max_width;
}

int32_t stop(footing_solution* r, double status, int32_t comb)
{
    r->status = status;
    r->status_combination = comb;
    return -1;
}

struct search_state {
    double start_length;
    double start_width;
    double best_area;
    double best_aspect;
    int32_t length_steps;
    bool found;
};

// Start sizes: the minima (the maxima when a minimum is unset or too large), raised to hold the
// pedestal at its eccentricity.
void start_sizes(const footing_solution* r, search_state* st)
{
    st->start_width = (footing_min_width <= 0.0 || footing_min_width > footing_max_width) ? footing_max_width
                                                                                       : footing_min_width;
    st->start_length = (footing_min_length <= 0.0 || footing_min_length > footing_max_length) ? footing_max_length
                                                                                           : footing_min_length;
    const double ratio = section_dimension_factor / length_unit_factor;
    st->start_width = std::max(st->start_width, 2.0 * (std::fabs(pedestal_px) / 2.0 + std::fabs(r->ecc_x)) * ratio);
    st->start_length = std::max(st->start_length, 2.0 * (std::fabs(pedestal_pz) / 2.0 + std::fabs(r->ecc_z)) * ratio);
    if (footing_size_increment <= 0.0) {
        st->start_width = footing_max_width;
        st->start_length = footing_max_length;
    }
}

// Boundary-line mode: the footing edge on the pedestal's side may not pass the line.
bool passes_boundary(double half_size, double ecc, double bl)
{
    if (bl * bl <= 0.001)
        return true;
    const double ecc_plan = std::fabs(ecc) * section_dimension_factor / length_unit_factor;
    return !(std::fabs(half_size - ecc_plan) - std::fabs(bl) > 0.001);
}

void consider(footing_solution* r, search_state* st, double length, double width)
{
    const double area = length * width;
    if (area > st->best_area)
        return;
    const double aspect = std::max(length, width) / std::min(length, width);
    if (area < st->best_area || aspect < st->best_aspect) {
        st->best_area = area;
        st->best_aspect = aspect;
        r->length = length;
        r->width = width;
        st->found = true;
    }
}

// One round of the plan size search from the start sizes.
void search_round(footing_solution* r, search_state* st, bool boundary_lines)
{
    const double inc = footing_size_increment;
    const bool square = footing_int_options[0] != 0;
    double length = st->start_length;
    for (;;) {
        ++st->length_steps;
        bool lengths_stop = false;
        double width = square ? length : st->start_width;
        for (;;) {
            bool ok = trial_passes(r, length, width);
            bool widths_stop = false;
            if (boundary_lines) {
                if (!passes_boundary(width / 2.0, r->ecc_x, footing_edge_distance_x)) {
                    ok = false;
                    widths_stop = true;
                }
                if (!passes_boundary(length / 2.0, r->ecc_z, footing_edge_distance_z)) {
                    ok = false;
                    lengths_stop = true;
                }
            }
            if (ok)
                consider(r, st, length, width);
            if (widths_stop || width >= 0.999 * footing_max_width || square || inc <= 0.0)
                break;
            width = std::min(width + inc, footing_max_width);
            if (width * length > st->best_area)
                break;
        }
        if (lengths_stop || length >= 0.999 * footing_max_length || inc <= 0.0 || st->length_steps >= max_length_steps)
            break;
        length = std::min(length + inc, footing_max_length);
    }
}

// Boundary-line mode: move each eccentricity with a line by one increment towards its line.
bool shift_towards_lines(footing_solution* r)
{
    if (footing_size_increment <= 0.0)
        return false;  // nothing would move
    const double step = footing_size_increment * length_unit_factor / section_dimension_factor;
    if (footing_edge_distance_x * footing_edge_distance_x > 0.001)
        r->ecc_x += footing_edge_distance_x > 0.0 ? step : -step;
    if (footing_edge_distance_z * footing_edge_distance_z > 0.001)
        r->ecc_z += footing_edge_distance_z > 0.0 ? step : -step;
    return pedestal_fits(r);
}

int32_t plan_size_search(footing_solution* r)
{
    const bool boundary_lines = footing_int_options[1] == 1;
    search_state st{};
    st.best_area = 2.0 * footing_max_length * footing_max_width;
    st.best_aspect = 100000.0;
    for (;;) {
        start_sizes(r, &st);
        search_round(r, &st, boundary_lines);
        if (st.found || !boundary_lines)
            return 0;
        if (st.length_steps >= max_length_steps || !shift_towards_lines(r))
            return stop(r, footing_status_geometry_impossible, 0);
    }
}

// The combinations' loads at the start size: moments without vertical load stop the design;
// the strength combinations' largest pedestal shears are kept for the ties.
int32_t combination_loads_check(footing_solution* r, double length, double width)
{
    footing_shear_peaks = {0.0, -1, 0.0, 0.0, -1, 0.0};
    bool any_service = false;
    for (int32_t comb = 0; comb < footing_LC_count; ++comb) {
        const footing_combination_row& lc = footing_LC_data[comb];
        if (!lc.solve)
            continue;
        const footing_base_loads b = base_loads_at(r, comb, length, width);
        footing_positive_category_load[comb] = 0.0;
        for (int32_t k = 0; k < footing_combination_slots; ++k) {
            const category_load* c = lc.categories[k] >= 0 ? category_entry(r, lc.categories[k]) : nullptr;
            if (c && c->p > 0.0)
                footing_positive_category_load[comb] += c->p * force_factor();
        }
        if (lc.service == 1) {
            any_service = true;
            const double factor = b.has_dead ? b.dead_factor : lc.factors[0];
            if (b.p == 0.0 && factor == 0.0 && (b.mx != 0.0 || b.mz != 0.0)) {
                set_maxima(r);
                return stop(r, footing_status_moments_without_load, comb);
            }
            continue;
        }
        const combination_load& c = r->combination_loads[comb];
        if (std::fabs(c.v1) * force_factor() > std::fabs(footing_shear_peaks.vx) || footing_shear_peaks.vx_comb < 0) {
            footing_shear_peaks.vx = c.v1 * force_factor();
            footing_shear_peaks.vx_comb = comb;
            footing_shear_peaks.vx_load = b.p;
        }
        if (std::fabs(c.v2) * force_factor() > std::fabs(footing_shear_peaks.vz) || footing_shear_peaks.vz_comb < 0) {
            footing_shear_peaks.vz = c.v2 * force_factor();
            footing_shear_peaks.vz_comb = comb;
            footing_shear_peaks.vz_load = b.p;
        }
    }
    if (!any_service)
        return stop(r, footing_status_no_service_combination, 0);
    return 0;
}

// The first service combination whose resultant reaches an edge of the footing, or -1.
int32_t resultant_off_combination(const footing_solution* r)
{
    const double w_half = r->width * length_unit_factor / 2.0;
    const double l_half = r->length * length_unit_factor / 2.0;
    for (int32_t comb = 0; comb < footing_LC_count; ++comb) {
        if (!is_service(footing_LC_data[comb]))
            continue;
        const footing_base_loads b = base_loads_at(r, comb, r->length, r->width);
        double ex = 0.0, ez = 0.0;
        resultant_eccentricities(b, &ex, &ez);
        if (std::fabs(ex) >= w_half || std::fabs(ez) >= l_half)
            return comb;
    }
    return -1;
}

// Thickens the footing until every service resultant lies inside it. A resultant still off
// the footing when the thickness can grow no further stops the design.
int32_t thickness_for_resultant(footing_solution* r)
{
    for (;;) {
        const int32_t comb = resultant_off_combination(r);
        if (comb < 0)
            return 0;
        const bool at_max = r->thickness >= 0.999 * footing_max_thickness;
        if (at_max || footing_thickness_increment < 0.001)
            return stop(r, footing_status_resultant_off, comb);
        r->thickness = std::min(r->thickness + footing_thickness_increment, footing_max_thickness);
    }
}

void store_overturning(footing_solution* r, int32_t comb, const edge_moments& e)
{
    const double m = moment_factor();
    const int32_t xx = e.sf[1] < e.sf[0] ? 1 : 0;
    const int32_t zz = e.sf[3] < e.sf[2] ? 3 : 2;
    r->ms_xx[comb] = e.resist[xx] / m;
    r->mo_xx[comb] = e.over[xx] / m;
    r->ms_zz[comb] = e.resist[zz] / m;
    r->mo_zz[comb] = e.over[zz] / m;
    r->osf_xx[comb] = std::min(e.sf[xx], osf_cap);
    r->osf_zz[comb] = std::min(e.sf[zz], osf_cap);
    r->smallest_osf_xx = std::min(r->smallest_osf_xx, r->osf_xx[comb]);
    r->smallest_osf_zz = std::min(r->smallest_osf_zz, r->osf_zz[comb]);
}

}  // namespace

void init_footing_LC_record(footing_LC_record* row)
{
    if (!row)
        return;
    *row = footing_LC_record{};
    std::memset(row->label, ' ', footing_LC_label_size - 1);
    row->solve = 1;
    row->combination = 1;
    row->abif = 1.0;
    row->sf = 1.0;
    for (int32_t k = 0; k < footing_combination_slots; ++k) {
        row->categories[k] = -1;
        row->factors[k] = 0.0;
    }
}

double footing_dead_load_factor(const footing_combination_row& lc, int32_t* has_dead)
{
    for (int32_t k = 0; k < footing_combination_slots; ++k) {
        if (lc.categories[k] == dead_load_category) {
            if (has_dead)
                *has_dead = 1;
            return lc.factors[k];
        }
    }
    if (has_dead)
        *has_dead = 0;
    return 0.0;
}

void footing_weight_total(const footing_solution* r, double length, double width, double* total, double* eccentric)
{
    double ob = 0.0, displaced = 0.0, fw = 0.0, pw = 0.0;
    footing_weights(r, length, width, &ob, &displaced, &fw, &pw);
    if (pw == 0.0)
        displaced = 0.0;
    *total = fw + ob - displaced + pw;
    *eccentric = pw - displaced;
}

footing_base_loads footing_combination_base_loads(const footing_solution* r, int32_t comb)
{
    return base_loads_at(r, comb, r->length, r->width);
}

int32_t footing_size_stage(footing_solution* r)
{
    // A search that finds no size leaves the maxima, also when sizing again at a new thickness.
    set_maxima(r);
    search_state st{};
    start_sizes(r, &st);
    if (combination_loads_check(r, st.start_length, st.start_width) < 0)
        return -1;
    if (plan_size_search(r) < 0)
        return -1;
    if (thickness_for_resultant(r) < 0)
        return -1;
    return footing_service_results(r);
}

int32_t footing_service_results(footing_solution* r)
{
    const double w_in = r->width * length_unit_factor;
    const double l_in = r->length * length_unit_factor;
    const double pressure = area_load_unit_factor;
    r->smallest_osf_xx = r->smallest_osf_zz = osf_cap;
    double best_ratio = 0.0;
    int32_t best = -1;
    for (int32_t comb = 0; comb < footing_LC_count; ++comb) {
        const footing_combination_row& lc = footing_LC_data[comb];
        if (!is_service(lc))
            continue;
        const footing_base_loads b = footing_combination_base_loads(r, comb);
        store_overturning(r, comb, overturning_about_edges(r, lc, r->length, r->width));
        if (b.p < 0.0) {
            set_maxima(r);
            return stop(r, footing_status_net_uplift, comb);
        }
        double ex = 0.0, ez = 0.0;
        resultant_eccentricities(b, &ex, &ez);
        corner_result c{};
        c.zero_x = c.zero_z = -1.0;
        if (std::fabs(ex) + 0.000001 < w_in / 2.0 && std::fabs(ez) + 0.000001 < l_in / 2.0) {
            c = corner_pressures(w_in, l_in, b.p, ex, ez);
            if (c.failure != pressure_failure_none) {
                error_id = 20 + c.failure;
                return stop(r, footing_status_unstable, comb);
            }
        }
        double* corners[4] = {&r->q_a[comb], &r->q_b[comb], &r->q_c[comb], &r->q_d[comb]};
        int32_t corner = 0;
        for (int32_t k = 0; k < 4; ++k) {
            *corners[k] = c.q[k] / pressure;
            if (c.q[k] > c.q[corner])
                corner = k;
        }
        r->max_bearing[comb] = c.q[corner] / pressure;
        r->max_bearing_corner[comb] = corner + 1;
        r->bearing_2[comb] = std::min({c.q[0], c.q[1], c.q[2], c.q[3]}) / pressure;
        r->neutral_axis_x[comb] = c.zero_x < 0.0 ? -1.0 : c.zero_x / length_unit_factor;
        r->neutral_axis_z[comb] = c.zero_z < 0.0 ? -1.0 : c.zero_z / length_unit_factor;

        if (current_bearing_is_gross != 1) {
            double total = 0.0, eccentric = 0.0;
            footing_weight_total(r, r->length, r->width, &total, &eccentric);
            r->sw_ob_weight = total / force_factor();
        }
        const double ratio = c.q[corner] / allowable_pressure(r, r->length, r->width, lc.abif);
        if (best < 0 || ratio > best_ratio) {
            best = comb;
            best_ratio = ratio;
        }
    }
    if (best >= 0) {
        r->status = r->max_bearing[best];
        r->status_corner = r->max_bearing_corner[best];
        r->min_bearing = r->bearing_2[best] < 0.001 ? 0.0 : r->bearing_2[best];
        r->governing_neutral_axis_x = r->neutral_axis_x[best];
        r->governing_neutral_axis_z = r->neutral_axis_z[best];
        r->status_combination = best;
    }
    return 0;
}

int32_t footing_bearing_exceeded(const footing_solution* r)
{
    const double pressure = area_load_unit_factor;
    for (int32_t comb = 0; comb < footing_LC_count; ++comb) {
        const footing_combination_row& lc = footing_LC_data[comb];
        if (is_service(lc) && allowable_pressure(r, r->length, r->width, lc.abif) <= r->max_bearing[comb] * pressure)
            return comb;
    }
    return -1;
}
