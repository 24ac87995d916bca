#include "design/retaining_wall_footing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/fnd_region_lookup.h"
#include "core/warning_log.h"
#include "design/bar_size_table.h"
#include "design/concrete_bar_layout.h"
#include "design/concrete_code_factors.h"
#include "design/concrete_section_strength.h"
#include "design/concrete_shear_strength.h"
#include "design/design_cut_flexure.h"
#include "design/element_plan.h"
#include "design/footing_interaction.h"
#include "design/footing_soil_pressure.h"
#include "design/pedestal_design.h"
#include "design/retaining_wall_design.h"
#include "design/retaining_wall_loads.h"
#include "design/retaining_wall_stem.h"
#include "model/element_geometry.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/material_tables.h"
#include "results/combination_factors.h"
#include "settings/global_params.h"
#include "units/unit_factors.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr int32_t dead_load = 0, live_load = 1, hydrostatic_load = 9;
constexpr double small_moment = 0.1;  // kip-in

double bar_diameter(int32_t bar) { return bar >= 0 && bar < rebar_data_capacity ? rebar_data[bar].diameter : 0.0; }
double bar_area(int32_t bar) { return bar >= 0 && bar < rebar_data_capacity ? rebar_data[bar].area : 0.0; }
double dot_xz(const double v[3], double x, double z) { return v[0] * x + v[2] * z; }

// A governing magnitude with its 1-based combination.
struct governing {
    double value = 0.0;
    int32_t comb = -1;
    void offer(double v, int32_t c)
    {
        if (comb < 0 || std::fabs(v) > std::fabs(value))
            value = std::fabs(v), comb = c;
    }
};

// The wall in inches, kips and ksi.
struct wall_data {
    const char* label = "";
    double L = 0.0, T = 0.0, Lh = 0.0, t = 0.0, B = 0.0, tf = 0.0, Hw = 0.0, hs = 0.0, hw = 0.0, ht = 0.0;
    double kd = 0.0, xk = 0.0, es = 0.0, beta = 0.0;
    double gc = 0.0, gh = 0.0, gs = 0.0, gt = 0.0, q = 0.0;
    double d_top = 0.0, d_bot = 0.0;
    bool propped = false, fixed_base = false, single = false;
};

// The smallest allowable pressure under the footing's four plan corners (ksi).
double allowable_under(int32_t w, const wall_data& d)
{
    const fnd_retaining_wall& placed = fnd_retainingwall_values[w];
    double along[3], up[3], toe[3];
    retaining_wall_axes(w, along, up, toe);
    const double lf = length_unit_factor;
    double allowable = 1e32;
    for (int32_t end : {placed.start_point, placed.end_point})
        for (double offset : {(d.t / 2 + d.T) / lf, -(d.t / 2 + d.Lh) / lf}) {
            const fnd_point& p = fnd_points[end - 1];
            const double X = p.x + toe[0] * offset, Z = p.z + toe[2] * offset;
            const int32_t region = find_soil_region_at(0, Z, X, 0);
            const double value = region >= 1 && region <= fnd_soil_region_count ? fnd_soil_regions[region - 1].allowable_bearing
                                                                             : global_params.allowable_bearing;
            allowable = std::min(allowable, value);
        }
    return allowable * area_load_unit_factor;
}

void warn(const char* format, const char* label)
{
    char text[warning_text_length + 1];
    std::snprintf(text, sizeof text, format, label);
    add_warning_message(text);
}

// Bar spacing of a face for the steel needed per foot, on the increment grid and within the
// face's limits; *below is set when the spacing needed is under the minimum.
double face_spacing(double need, double area, double maximum, double minimum, double increment_units, double minimum_units,
                    bool* below)
{
    double s = need > 1e-12 ? area * 12.0 / need : maximum;
    if (s > maximum)
        s = maximum;
    round_down_to_increment(&s, increment_units, minimum_units);
    if (s < minimum - 1e-8) {
        s = minimum;
        *below = true;
    }
    return std::min(s, maximum);
}

void design_wall(int32_t w)
{
    const fnd_retaining_wall& placed = fnd_retainingwall_values[w];
    const retaining_wall_def& def = fnd_retainwall_defs[placed.definition];
    retwall_results& r = fnd_retwall_results[static_cast<size_t>(w)];
    const double lf = length_unit_factor, df = section_dimension_factor;
    const double force = unit_factor_or_one(factor_slot_forces), moment = unit_factor_or_one(factor_slot_moments);
    const double pressure = area_load_unit_factor, rho = density_unit_factor;
    const int32_t code = global_params.fnd_concrete_code;
    const std::string label = [&] {
        size_t n = strnlen(placed.label, label_size), s = 0;
        while (s < n && placed.label[s] == ' ')
            ++s;
        while (n > s && placed.label[n - 1] == ' ')
            --n;
        return std::string(placed.label + s, n - s);
    }();
    wall_data d;
    d.label = label.c_str();
    double ax, az, bx, bz;
    plan_of(placed.start_point, &ax, &az);
    plan_of(placed.end_point, &bx, &bz);
    d.L = std::hypot(bx - ax, bz - az) * lf;
    if (d.L <= 0.0)
        return;
    d.T = def.toe_length * lf, d.Lh = def.heel_length * lf, d.t = def.wall_thick * df;
    d.B = d.T + d.t + d.Lh, d.tf = def.foot_thick * df;
    d.Hw = def.wall_height * lf, d.hs = def.soil_height * lf, d.hw = def.water_height * lf, d.ht = def.toe_depth * lf;
    d.kd = def.key_depth * df;
    d.xk = d.T + d.t + def.key_offset * df - def.key_width * df / 2;
    d.es = (d.T - d.Lh) / 2;
    d.beta = def.backfill_angle * pi / 180.0;
    const concrete_material* mat =
        placed.material >= 0 && placed.material < mat_conc_count ? &mat_conc_data[placed.material] : nullptr;
    d.gc = mat ? mat->weight_density * rho : 0.0;
    d.gh = def.gamma_heel * rho, d.gs = def.gamma_sat_heel * rho, d.gt = def.gamma_toe * rho;
    d.q = def.heel_surcharge * pressure;
    d.propped = def.propped != 0, d.fixed_base = def.foot_restrained != 0, d.single = def.foot_bar_layers == 1;
    // Covers beyond half the thickness are taken as a quarter of it.
    double ct = def.top_cover * df, cb = def.bot_cover * df;
    if (ct > d.tf / 2) {
        ct = d.tf / 4;
        warn(" %s: Retaining wall footing top cover value too large.  25%% of footing thickness used instead.", d.label);
    }
    if (cb > d.tf / 2) {
        cb = d.tf / 4;
        warn(" %s: Retaining wall footing bot cover value too large.  25%% of footing thickness used instead.", d.label);
    }
    const double top_db = bar_diameter(def.top_bar), bot_db = bar_diameter(def.bot_bar);
    d.d_bot = d.tf - (cb + bot_db / 2);
    d.d_top = d.single ? cb + bot_db / 2 : d.tf - (ct + top_db / 2);
    const double allowable = allowable_under(w, d);
    const double friction = global_params.friction_coefficient;

    governing heel_M, toe_M, heel_V, toe_V, bearing, overturning, sliding;
    double overturning_moment = 0.0, sliding_force = 0.0;
    bool ended = false;
    for (int32_t c = 0; c < fnd_LC_count && !ended; ++c) {
        if (!fnd_LC_data[c].solved)
            continue;
        std::array<double, retwall_lc_value_count>* lc =
            c < static_cast<int32_t>(r.lc.size()) ? r.lc[static_cast<size_t>(c)].get() : nullptr;
        const bool service = fnd_LC_data[c].service == 1;
        double f[fnd_load_category_count] = {};
        fnd_combination_factors(c, f);
        const double DL = f[dead_load], LL = f[live_load], HL = f[hydrostatic_load];
        retwall_earth e;
        if (!retwall_earth_pressures(w, e, 1))
            return;
        const double* p = e.ordinates;
        const double* W = e.weights;
        double pq_top = p[ro_pq], Fs = 0.0;
        if (d.beta > 1e-8 && HL != 0.0) {
            const double rise = std::tan(d.beta) * d.Lh;
            if (rise + d.hs - d.hw > 0.0)
                pq_top = p[ro_pq] + rise / (rise + d.hs - d.hw) * (p[ro_p1] - p[ro_pq]);
            Fs = rise * (pq_top + p[ro_pq]) / 2 * 12;
        }
        double axes_along[3], axes_up[3], axes_toe[3];
        retaining_wall_axes(w, axes_along, axes_up, axes_toe);
        double Fy, Fx, Fz, Mx, Mz, My;
        retwall_applied_loads(c, w, &Fy, &Fx, &Fz, &Mx, &Mz, &My, 2);
        // Moment about the wall's axis and force across it, positive towards the heel.
        const double Mw = -dot_xz(axes_along, Mx, Mz), Fn = -dot_xz(axes_toe, Fx, Fz);
        const double B = d.B, T = d.T, t = d.t, Lh = d.Lh;
        const double N = DL * (W[rw_stem] + W[rw_footing] + W[rw_key]) +
                         DL * (W[rw_toe_soil] + W[rw_heel_soil] + W[rw_backfill]) + LL * W[rw_surcharge];
        const double Mc = DL * (W[rw_stem] * (T + t / 2 - B / 2) + W[rw_key] * (d.xk - B / 2) +
                                W[rw_backfill] * (B / 2 - Lh / 3) + W[rw_heel_soil] * (B / 2 - Lh / 2) -
                                W[rw_toe_soil] * (B / 2 - T / 2)) +
                          LL * W[rw_surcharge] * (B / 2 - Lh / 2);
        double lateral_moment = e.toe[0] * e.toe[1], lateral_force = 0.0;
        for (const auto& res : e.resultants)
            lateral_moment -= res[0] * res[1], lateral_force += res[0];
        lateral_moment *= HL;
        // Load intensities on the heel at the stem and at its end, and on the toe.
        const double rise = std::tan(d.beta) * Lh;
        double a, b;
        if (d.hw > 1e-8) {
            a = DL * (d.hw * d.gs + (d.hs - d.hw) * d.gh) + LL * d.q;
            b = DL * ((rise + d.hs - d.hw) * d.gh + d.hw * d.gs) + LL * d.q;
        } else {
            a = DL * d.hs * d.gh + LL * d.q;
            b = DL * (rise + d.hs) * d.gh + LL * d.q;
        }
        const double toe_load = DL * d.ht * d.gt;
        if (lc)
            (*lc)[6] = a, (*lc)[7] = b, (*lc)[8] = toe_load;
        const double vertical = lc ? (*lc)[29] : 0.0;  // backfill thrust, factored, per inch
        // Base resultant and its eccentricity (positive towards the heel).
        double P = Fy / d.L * 12 + N, Mb;
        if (!d.propped) {
            Mb = Mw / d.L * 12 + lateral_moment + Mc;
        } else {
            double Fy0, Fx0, Fz0, Mx0, Mz0, My0;
            retwall_applied_loads(c, w, &Fy0, &Fx0, &Fz0, &Mx0, &Mz0, &My0, 0);
            stem_loading m;
            m.height = d.Hw + d.tf;
            m.propped = true;
            m.top_force = dot_xz(axes_toe, Fx0, Fz0) / d.L * 12 + HL * Fs;
            m.top_moment = dot_xz(axes_along, Mx0, Mz0) / d.L * 12;
            if (HL != 0.0)
                m.loads = {{d.tf + d.hw, HL * p[ro_p1] * 12, d.tf + d.hs, HL * pq_top * 12},
                           {0.0, HL * p[ro_p3] * 12, d.tf + d.hw, HL * p[ro_p1] * 12},
                           {0.0, HL * (p[ro_p4] - p[ro_p3]) * 12, d.tf + d.hw, 0.0},
                           {0.0, -HL * p[ro_e1] * 12, d.tf + d.ht, 0.0}};
            Mb = Mc - stem_forces_at(m, 0.0).moment;
        }
        Mb += 12 * Fy / d.L * (T + t / 2 - B / 2);
        if (HL != 0.0)
            P += 12 * vertical;
        const double ecc = P * P > 0.00001 ? Mb / P : 0.0;
        // Base pressures; sections at the stem faces and at d in front of the toe face.
        const double heel_face = d.es + t / 2, toe_face = d.es - t / 2;
        const double toe_section = std::max(toe_face - d.d_bot, -B / 2 + 1e-6);
        double q1 = 0, q2 = 0, q3 = 0, q4 = 0, zx = 0, zz = 0, punch = 0, m_heel = 0, m_toe = 0, m_z1 = 0, m_z2 = 0;
        double v_heel = 0, v_toe = 0, v_z1 = 0, v_z2 = 0;
        int32_t contact = contact_outside, failure = 0;
        if (P > 0.0)
            footing_section_forces(B, 12.0, P, ecc, 0.0, 0.0, 0.0, 0.0, 0.0, heel_face, toe_section, 0.0, 0.0, heel_face,
                                   toe_face, 0.0, 0.0, &q1, &q2, &q3, &q4, &zx, &zz, &punch, &m_heel, &m_toe, &m_z1, &m_z2,
                                   &v_heel, &v_toe, &v_z1, &v_z2, &contact, &failure);
        const bool unstable = P <= 0.0 || contact == contact_outside || failure >= 1;
        if (lc && !unstable) {
            (*lc)[9] = q3 / pressure, (*lc)[10] = q1 / pressure;
            if (contact != contact_full && contact != contact_uniform && zx >= 0.0)
                (*lc)[30] = std::max(B - zx, 0.0) / lf;
        }
        if (service && !d.propped) {
            // Overturning about the toe.
            double resisting = DL * (W[rw_stem] * (T + t / 2) + W[rw_footing] * B / 2 + W[rw_key] * d.xk +
                                     W[rw_heel_soil] * (T + t + Lh / 2) + W[rw_backfill] * (T + t + 2 * Lh / 3) +
                                     W[rw_toe_soil] * T / 2) +
                               HL * e.toe[0] * e.toe[1] + LL * W[rw_surcharge] * (T + t + Lh / 2) +
                               12 * (T + t) * vertical;
            double overturn = 0.0;
            for (const auto& res : e.resultants)
                overturn += res[0] * res[1];
            overturn *= HL;
            // The loads on the wall, category by category: what turns the wall back onto its heel
            // resists, the rest overturns.
            for (int32_t k = 0; k < fnd_load_category_count; ++k) {
                if (f[k] == 0.0)
                    continue;
                double Fy0, Fx0, Fz0, Mx0, Mz0, My0;
                retwall_applied_loads(c, w, &Fy0, &Fx0, &Fz0, &Mx0, &Mz0, &My0, 0, k);
                const double down = Fy0 / d.L * 12 * (T + t / 2);
                (down >= 0.0 ? resisting : overturn) += std::fabs(down);
                const double across = -dot_xz(axes_toe, Fx0, Fz0) / d.L * 12 * (d.Hw + d.tf);
                (across >= 0.0 ? resisting : overturn) += std::fabs(across);
                const double turning = -dot_xz(axes_along, Mx0, Mz0) / d.L * 12;
                (turning > 0.0 ? resisting : overturn) += std::fabs(turning);
            }
            if (lc)
                (*lc)[0] = overturn / (moment * 12) * lf, (*lc)[1] = resisting / (moment * 12) * lf;
            const double sf = overturn > 0.0 ? resisting / overturn : 0.0;
            const double uc = sf > 0.0 ? fnd_LC_data[c].sf / sf : 0.0;
            if (overturning.comb < 0 || uc > overturning.value)
                overturning.value = uc, overturning.comb = c + 1, overturning_moment = overturn / (moment * 12) * lf;
            if (!d.fixed_base) {
                double resistance = P * friction, push = 0.0;
                if (Fn > 0.0)
                    resistance += 12 * Fn / d.L;
                else
                    push = 12 * std::fabs(Fn) / d.L;
                if (HL != 0.0) {
                    retwall_earth k;
                    retwall_earth_pressures(w, k, d.kd > 1e-8 ? 2 : 1);
                    resistance += HL * k.toe[0];
                    for (const auto& res : k.resultants)
                        push += HL * res[0];
                }
                if (lc)
                    (*lc)[2] = push / (12 * force), (*lc)[3] = resistance / (12 * force);
                const double sf_s = push > 0.0 ? resistance / push : 0.0;
                const double uc_s = sf_s > 0.0 ? fnd_LC_data[c].sf / sf_s : 0.0;
                if (sliding.comb < 0 || uc_s > sliding.value)
                    sliding.value = uc_s, sliding.comb = c + 1, sliding_force = push / (12 * force);
            }
        }
        if (unstable) {
            r.flags |= retwall_flag_unstable;
            ended = true;
            break;
        }
        if (service) {
            const double q_max = std::max(q1, q3);
            const double ratio = allowable > 0.0 ? q_max / allowable : 0.0;
            if (bearing.comb < 0 || ratio > bearing.value)
                bearing.value = ratio, bearing.comb = c + 1;
            if (lc)
                (*lc)[4] = q_max / pressure, (*lc)[5] = allowable / pressure;
            if (bearing.value > 1.0) {
                r.flags |= retwall_flag_bearing;
                ended = true;
                break;
            }
            continue;
        }
        // Strength: toe and heel forces per foot.
        const double heel_slab = DL * Lh * d.tf * d.gc * 12;
        const double heel_down = 12 * heel_load_moment(a, b, Lh) + heel_slab * Lh / 2;
        heel_M.offer(heel_down > m_heel ? heel_down - m_heel : 0.0, c + 1);
        heel_V.offer(v_heel - (heel_slab + 12 * Lh * (a + b) / 2), c + 1);
        const double toe_down = 12 * toe_load * T * T / 2 + DL * T * d.tf * d.gc * T / 2 * 12;
        toe_M.offer(m_toe > toe_down ? m_toe - toe_down : 0.0, c + 1);
        const double front = std::max(T - d.d_bot, 0.0);
        toe_V.offer(front > 0.0 ? v_toe - (12 * front * toe_load + DL * front * d.tf * d.gc * 12) : 0.0, c + 1);
    }
    // Stability results are kept whether or not the footing is designed.
    r.bearing_uc = bearing.value, r.bearing_comb = bearing.comb, r.allowable_bearing = allowable / pressure;
    r.overturning_uc = overturning.value, r.overturning_comb = overturning.comb, r.overturning_moment = overturning_moment;
    r.sliding_uc = sliding.value, r.sliding_comb = sliding.comb, r.sliding_force = sliding_force;
    if (ended)
        return;

    // Footing design.
    double fc = 0.0, fy = 0.0, Ec = 0.0, beta1 = 0.85;
    if (mat) {
        fc = mat->fc * strength_unit_factor * 1000.0;
        fy = mat->fy_flexure * strength_unit_factor * 1000.0;
        Ec = mat->elastic_modulus * modulus_unit_factor * 1000.0;
    }
    if (Ec <= 0.0)
        Ec = 57000.0 * std::sqrt(std::max(fc, 0.0));
    stress_block_factors(code, fc, &beta1);
    const double max_ratio = fy > 0.0 ? 0.75 * 0.85 * beta1 * fc / fy * 87000.0 / (87000.0 + fy) : 0.0;
    const double bottom_min = min_flexural_steel_ratio(fy, fc, d.tf, d.d_bot, 1) * d.d_bot * 12;
    const double top_min = d.single ? bottom_min : min_flexural_steel_ratio(fy, fc, d.tf, d.d_top, 1) * d.d_top * 12;
    const double long_min = min_reinforcement_ratio() * d.tf * d.B, trans_min = min_reinforcement_ratio() * d.tf * 12;
    auto required = [&](double m, int32_t bar, double depth, int32_t side) {
        if (m <= small_moment)
            return 0.0;
        bar_layer* bars = nullptr;
        make_face_bar_layout(bar, d.tf - depth, d.tf, side, &bars);
        int32_t failure = 0;
        const double limit = max_ratio * 12 * depth;
        double as = footing_interaction(m * 1000.0, fy, fc, 12.0, d.tf, depth, 0.0, 0.0, Ec, beta1, limit, bars, code, side,
                                        &failure, nullptr, 0);
        free_rebar_layer_list(bars);
        return as < 0.0 || failure == 1 ? limit : as;  // no arrangement: the most the section takes
    };
    const double toe_req = required(toe_M.value, def.bot_bar, d.d_bot, -1);
    const double heel_req = d.single ? required(heel_M.value, def.bot_bar, d.d_top, 1)
                                     : required(heel_M.value, def.top_bar, d.d_top, 1);
    // The steel a face needs: the required steel, raised to the flexural minimum or 4/3 of it.
    auto need = [](double req, double minimum) { return req > 0.0 ? std::max(req, std::min(minimum, 4.0 / 3.0 * req)) : 0.0; };
    const double need_bot = need(toe_req, bottom_min), need_top = need(heel_req, top_min);
    const double inc = def.foot_bar_increment * df;
    const double top_max = def.max_top_spacing * df, top_minimum = def.min_top_spacing * df;
    const double bot_max = def.max_bot_spacing * df, bot_minimum = def.min_bot_spacing * df;
    const double top_area = bar_area(d.single ? def.bot_bar : def.top_bar), bot_area = bar_area(def.bot_bar);
    bool top_below = false, bot_below = false;
    double s_top, s_bot;
    if (d.single) {
        s_bot = face_spacing(std::max({need_bot, need_top, trans_min}), bot_area, bot_max, bot_minimum,
                             def.foot_bar_increment, def.min_bot_spacing, &bot_below);
        s_top = s_bot;
    } else {
        s_top = face_spacing(need_top, top_area, top_max, top_minimum, def.foot_bar_increment, def.min_top_spacing, &top_below);
        s_bot = face_spacing(need_bot, bot_area, bot_max, bot_minimum, def.foot_bar_increment, def.min_bot_spacing, &bot_below);
        // Together the two faces carry at least the transverse temperature and shrinkage steel.
        auto total = [&] { return 12 * top_area / s_top + 12 * bot_area / s_bot; };
        bool turn_top = true;
        while (total() < trans_min - 1e-12) {
            const bool top_free = s_top > top_minimum + 1e-8, bot_free = s_bot > bot_minimum + 1e-8;
            if ((!top_free && !bot_free) || inc <= 0.0) {
                top_below = top_below || !top_free || inc <= 0.0;
                bot_below = bot_below || !bot_free || inc <= 0.0;
                if (inc <= 0.0)
                    s_top = top_minimum, s_bot = bot_minimum;
                break;
            }
            double& s = (turn_top && top_free) || !bot_free ? s_top : s_bot;
            s = std::max(s - inc, &s == &s_top ? top_minimum : bot_minimum);
            turn_top = !turn_top;
        }
    }
    if (top_below)
        r.flags |= retwall_flag_top_spacing;
    if (bot_below)
        r.flags |= retwall_flag_bottom_spacing;
    // Nominal moments per foot and their strength-reduction factors.
    auto nominal = [&](double area, double s, double depth, const char* strain_text, double* phi) {
        const double As = 12 * area / s, ratio = As / (12 * depth);
        *phi = phi_factors[3];
        if (code == 2 || code == 3 || code == 12 || code == 16) {
            double strain = 0.0;
            steel_tensile_strain(code, fc, 12.0, d.tf, As, fy, depth, &strain);
            if (strain > 0.004) {
                int32_t unchanged = 1;
                strength_reduction_factor(&unchanged, strain, phi, 1);
            } else {
                warn(strain_text, d.label);
            }
        }
        return As * fy * (depth - ratio * depth * fy / (1.7 * fc));
    };
    double heel_phi, toe_phi;
    const double heel_Mn = nominal(top_area, s_top, d.d_top,
                                   d.single ? "%s: The tensile strain in footing heel reinforcement is less than 0.004(ACI 318 10.3.5)"
                                            : "%s: The tensile strain in steel of footing top bar is less than 0.004(ACI 318 10.3.5)",
                                   &heel_phi);
    const double toe_Mn = nominal(bot_area, s_bot, d.d_bot,
                                  "%s: The tensile strain in steel of footing bottom bar is less than 0.004(ACI 318 10.3.5)",
                                  &toe_phi);
    // One-way shear strength per foot.
    const double lambda = pedestal_lambda(placed.material);
    const double toe_Vc = one_way_shear_capacity(0.003, code, fc, 0.0, 0.0, lambda, 12.0, d.tf, d.d_bot, 12 * bot_area / s_bot) *
                          d.d_bot * 12;
    const double heel_Vc = one_way_shear_capacity(0.003, code, fc, 0.0, 0.0, lambda, 12.0, d.tf, d.d_top, 12 * top_area / s_top) *
                           d.d_top * 12;
    const double phi_v = phi_factors[4];
    r.heel_shear_uc = heel_Vc * phi_v > 0.0 ? heel_V.value / (heel_Vc * phi_v) : 0.0;
    r.toe_shear_uc = toe_Vc * phi_v > 0.0 ? toe_V.value / (toe_Vc * phi_v) : 0.0;
    r.heel_flexure_uc = heel_Mn != 0.0 ? std::fabs(heel_M.value * 1000.0 / (heel_phi * heel_Mn)) : 0.0;
    r.toe_flexure_uc = toe_Mn != 0.0 ? std::fabs(toe_M.value * 1000.0 / (toe_phi * toe_Mn)) : 0.0;
    r.heel_flexure_comb = heel_M.comb, r.toe_flexure_comb = toe_M.comb;
    r.heel_shear_comb = heel_V.comb, r.toe_shear_comb = toe_V.comb;
    // Storage in display units.
    const double per_foot_area = df * df * 12 / lf;
    r.top_spacing = s_top / df, r.bot_spacing = s_bot / df, r.long_spacing = def.long_spacing;
    r.bottom_flexure_min = bottom_min / per_foot_area, r.top_flexure_min = top_min / per_foot_area;
    r.long_ts_min = long_min / (df * df), r.trans_ts_min = trans_min / per_foot_area;
    r.toe_steel_required = toe_req / per_foot_area, r.toe_steel_provided = 12 * bot_area / s_bot / per_foot_area;
    r.heel_steel_required = heel_req / per_foot_area, r.heel_steel_provided = 12 * top_area / s_top / per_foot_area;
    r.toe_moment = toe_M.value / (12 * moment / lf), r.heel_moment = heel_M.value / (12 * moment / lf);
    r.toe_shear = toe_V.value / (12 * force), r.heel_shear = heel_V.value / (12 * force);
    r.toe_Mn = toe_Mn / (moment * 12000 / lf), r.heel_Mn = heel_Mn / (moment * 12000 / lf);
    r.toe_phi = toe_phi, r.heel_phi = heel_phi;
    r.toe_Vc = toe_Vc / (12 * force), r.heel_Vc = heel_Vc / (12 * force);
}

}  // namespace

double heel_load_moment(double a, double b, double Lh)
{
    // The uniform part min(a, b), and the triangle |a - b| Lh / 2 at Lh / 3 from its larger end.
    const double triangle = std::fabs(a - b) * Lh / 2;
    const double arm = a > b ? Lh / 3 : 2 * Lh / 3;
    return std::min(a, b) * Lh * Lh / 2 + triangle * arm;
}

void retwall_stability_and_footing_design(const std::vector<char>& usable)
{
    const int32_t walls = std::min(fnd_retaining_wall_count, static_cast<int32_t>(fnd_retwall_results.size()));
    for (int32_t w = 0; w < walls; ++w) {
        const fnd_retaining_wall& placed = fnd_retainingwall_values[w];
        if (w >= static_cast<int32_t>(usable.size()) || !usable[static_cast<size_t>(w)] ||
            (fnd_retwall_results[static_cast<size_t>(w)].flags & retwall_flag_intersecting) || placed.definition < 0 ||
            placed.definition >= fnd_retainwall_def_count || placed.start_point < 1 || placed.start_point > fnd_point_count ||
            placed.end_point < 1 || placed.end_point > fnd_point_count)
            continue;
        design_wall(w);
    }
}
