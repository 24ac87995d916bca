// Forces and deflections of every foundation beam at its equally spaced result sections, from the
// solved displacements of the points along it.
#include "analysis/fnd_results_recovery_beams.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "analysis/fnd_assembly_beam.h"
#include "analysis/fnd_dof.h"
#include "analysis/fnd_dof_work.h"
#include "analysis/fnd_member_axes.h"
#include "analysis/frame_solution_state.h"
#include "core/error_state.h"
#include "core/progress.h"
#include "core/number_format.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_tables.h"
#include "settings/global_params.h"
#include "units/unit_factors.h"

std::vector<double> fnd_recovered_solution;

namespace {

constexpr int32_t beam_active = 0x02;
constexpr int32_t beam_has_design = 0x10;
constexpr int32_t beam_forces_suppressed = 0x20;
constexpr double ratio_limit = 10000.0;

double zero_if_tiny(double v) { return v * v < 1.0e-15 ? 0.0 : v; }

// Values of one beam per station: six forces then six deflections (x, y, z, rotations).
struct station_values {
    std::vector<double> v[12];
    void reset(int32_t n)
    {
        for (auto& a : v)
            a.assign(static_cast<size_t>(n), 0.0);
    }
};

double solution_value(int32_t equation)
{
    return equation > 0 && static_cast<size_t>(equation) <= fnd_recovered_solution.size()
        ? fnd_recovered_solution[static_cast<size_t>(equation - 1)]
        : 0.0;
}

double plan_length(int32_t p, int32_t q)
{
    const fnd_point& a = fnd_points[p - 1];
    const fnd_point& b = fnd_points[q - 1];
    return std::hypot(a.z - b.z, a.x - b.x) * length_unit_factor;
}

// Local end forces and displacements of a segment (12 each), kip-inch units.
void segment_end_values(const double axes[3][3], double length, const fnd_beam_stiffness_props& props,
                        int32_t p, int32_t q, double force[12], double disp[12])
{
    double u[12] = {};
    for (int32_t d = 0; d < 6; ++d) {
        const int32_t e1 = fnd_nodedof ? fnd_nodedof[p - 1][d] : 0;
        const int32_t e2 = fnd_nodedof ? fnd_nodedof[q - 1][d] : 0;
        u[d] = solution_value(e1);
        u[6 + d] = solution_value(e2);
    }
    double k[144];
    beam_segment_stiffness(axes, length, props, k);
    double f[12] = {};
    for (int32_t r = 0; r < 12; ++r)
        for (int32_t c = 0; c < 12; ++c)
            f[r] += k[r * 12 + c] * u[c];
    for (int32_t block = 0; block < 4; ++block)
        for (int32_t m = 0; m < 3; ++m) {
            double fs = 0, us = 0;
            for (int32_t c = 0; c < 3; ++c) {
                fs += axes[m][c] * f[block * 3 + c];
                us += axes[m][c] * u[block * 3 + c];
            }
            force[block * 3 + m] = fs;
            disp[block * 3 + m] = us;
        }
}

// The twelve values at distance x from the segment start.
void segment_values_at(const double f[12], const double d[12], double length, double x,
                       const fnd_beam_stiffness_props& p, double out[12])
{
    const double n0 = f[0], vy0 = f[1], vz0 = f[2], t0 = f[3], my0 = f[4], mz0 = f[5];
    // Without a material modulus the curvature terms are left out rather than divided by zero.
    const double eiz = p.e > 0 ? p.e * p.iz : HUGE_VAL, eiy = p.e > 0 ? p.e * p.iy : HUGE_VAL;
    out[0] = n0;
    out[1] = vy0;
    out[2] = vz0;
    out[3] = t0;
    out[4] = my0 + vz0 * x;
    out[5] = mz0 - vy0 * x;
    const double s = length > 0 ? x / length : 0.0;
    out[6] = d[0] + (d[6] - d[0]) * s;
    out[7] = d[1] + d[5] * x - mz0 * x * x / (2 * eiz) + vy0 * x * x * x / (6 * eiz);
    out[8] = d[2] - d[4] * x + my0 * x * x / (2 * eiy) + vz0 * x * x * x / (6 * eiy);
    out[9] = d[3] + (d[9] - d[3]) * s;
    out[10] = d[4] - my0 * x / eiy - vz0 * x * x / (2 * eiy);
    out[11] = d[5] - mz0 * x / eiz + vy0 * x * x / (2 * eiz);
}

// Samples one segment at `sections` points and moves the samples onto the beam's stations.
void transfer_segment(const double f[12], const double d[12], double start, double length, double spacing,
                      int32_t sections, bool single, const fnd_beam_stiffness_props& props, station_values& st)
{
    const double step = length / (sections - 1);
    std::vector<double> samples(static_cast<size_t>(sections) * 12);
    for (int32_t k = 0; k < sections; ++k)
        segment_values_at(f, d, length, k * step, props, &samples[static_cast<size_t>(k) * 12]);
    if (single) {
        for (int32_t k = 0; k < sections; ++k)
            for (int32_t c = 0; c < 12; ++c)
                st.v[c][static_cast<size_t>(k)] = samples[static_cast<size_t>(k) * 12 + c];
        return;
    }
    const double lo = start - 1.0e-4 * length, hi = start + length + 1.0e-4 * length;
    for (int32_t s = 0; s < sections; ++s) {
        const double pos = s * spacing;
        if (pos < lo || pos > hi)
            continue;
        const double local = std::clamp(pos - start, 0.0, length);
        const int32_t k = std::min(static_cast<int32_t>(local / step), sections - 2);
        const double t = (local - k * step) / step;
        const double dk = local - k * step, dk1 = local - (k + 1) * step;
        const bool on_sample = dk * dk < small_value_zero || dk1 * dk1 < small_value_zero;
        for (int32_t c = 0; c < 12; ++c) {
            const double a = samples[static_cast<size_t>(k) * 12 + c];
            const double b = samples[static_cast<size_t>(k + 1) * 12 + c];
            const double value = a + (b - a) * t;
            double& stored = st.v[c][static_cast<size_t>(s)];
            if (!on_sample || std::fabs(value) > std::fabs(stored))
                stored = value;
        }
    }
}

// Length / relative deflection at every station, for one transverse deflection.
void deflection_ratios(const std::vector<double>& d, double length, double spacing, std::vector<double>& ratio)
{
    const int32_t n = static_cast<int32_t>(d.size());
    const double d0 = d.front(), dl = d.back();
    const int32_t m = n < 3 ? 0 : n / 2;
    const double chord_m = d0 + (dl - d0) * (m * spacing) / length;
    const bool cantilever = m > 0 && d[static_cast<size_t>(m)] * d[static_cast<size_t>(m)] < chord_m * chord_m;
    const double base = d0 * d0 < dl * dl ? d0 : dl;
    for (int32_t s = 0; s < n; ++s) {
        const double chord = d0 + (dl - d0) * (s * spacing) / length;
        const double rel = std::fabs(d[static_cast<size_t>(s)] - (cantilever ? base : chord));
        double r = ratio_limit;
        if (rel * rel > small_value_zero)
            r = std::clamp(length / rel, 1.0, ratio_limit);
        ratio[static_cast<size_t>(s)] = r;
    }
}

void no_result_rows(int32_t beam, int32_t sections, fnd_combination_results& lc)
{
    for (int32_t s = 0; s < sections; ++s) {
        force_result& row = lc.beam_forces[static_cast<size_t>(beam * sections + s)];
        row.header = {beam, 2, -1};
        std::fill(std::begin(row.values), std::end(row.values), 0.0);
    }
}

void beam_rows(int32_t beam, int32_t sections, fnd_combination_results& lc)
{
    const fnd_beam& b = fnd_beams[beam];
    beam_point_lists lists;
    const int32_t listed = lists.list(beam);
    const double length = listed >= 2 ? plan_length(b.start_point, b.end_point) : 0.0;
    if (!(b.member_flags & beam_active) || length <= 1.0e-10) {
        no_result_rows(beam, sections, lc);
        return;
    }
    fnd_beam_stiffness_props props{};
    fnd_beam_stiffness_props_of(beam, &props);
    for (double* c : {&props.area, &props.iy, &props.iz, &props.j})
        if (*c < 1.0e-10)
            *c = 1.0e20;
    double axes[3][3];
    member_local_axes(beam, axes_kind_beam, axes[0], axes[1], axes[2]);
    const double spacing = length / (sections - 1);
    station_values st;
    st.reset(sections);
    double start = 0.0;
    for (int32_t s = 0; s + 1 < listed; ++s) {
        const int32_t p = lists.points[s], q = lists.points[s + 1];
        const double seg = plan_length(p, q);
        if (seg <= 1.0e-10)
            continue;
        double f[12], d[12];
        segment_end_values(axes, seg, props, p, q, f, d);
        transfer_segment(f, d, start, seg, spacing, sections, listed == 2, props, st);
        start += seg;
    }
    std::vector<double> ry(static_cast<size_t>(sections)), rz(static_cast<size_t>(sections));
    deflection_ratios(st.v[7], length, spacing, ry);
    deflection_ratios(st.v[8], length, spacing, rz);
    const double force = units_factors[factor_slot_forces], moment = units_factors[factor_slot_moments];
    const bool suppressed = (b.member_flags & beam_forces_suppressed) != 0;
    for (int32_t s = 0; s < sections; ++s) {
        const size_t i = static_cast<size_t>(s);
        force_result& fr = lc.beam_forces[static_cast<size_t>(beam * sections + s)];
        fr.header = {beam, (b.member_flags & beam_has_design) ? 1 : 2, -1};
        for (int32_t c = 0; c < 6; ++c)
            fr.values[c] = suppressed ? 0.0 : zero_if_tiny(st.v[c][i]) / (c < 3 ? force : moment);
        force_result& dr = lc.beam_displacements[static_cast<size_t>(beam * sections + s)];
        dr.header = {beam, 1, -1};
        for (int32_t c = 0; c < 4; ++c)
            dr.values[c] = zero_if_tiny(st.v[6 + c][i]) / (c < 3 ? length_unit_factor : 1.0);
        dr.values[4] = ry[i];
        dr.values[5] = rz[i];
    }
}

}  // namespace

void alloc_fnd_result_arrays()
{
    int32_t sections = global_params.fnd_num_sections;
    if (sections < 2)
        sections = 2;  // a section at each end at least: the spacing divides by sections - 1
    fnd_results.num_sections = sections;
    if (current_combination < 0)
        return;
    if (fnd_results.combinations.size() <= static_cast<size_t>(current_combination))
        fnd_results.combinations.resize(static_cast<size_t>(current_combination) + 1);
    fnd_combination_results& lc = fnd_results.combinations[static_cast<size_t>(current_combination)];
    const size_t rows = static_cast<size_t>(fnd_beam_count) * static_cast<size_t>(sections);
    lc.beam_forces.resize(rows);
    lc.beam_displacements.resize(rows);
    for (size_t i = 0; i < rows; ++i) {
        init_force_result(&lc.beam_forces[i]);
        init_force_result(&lc.beam_displacements[i]);
    }
    for (int32_t beam = 0; beam < fnd_beam_count; ++beam) {
        if (beam % 3 == 0 && progress().cancelled()) {
            lc.beam_forces.clear();
            lc.beam_displacements.clear();
            return;
        }
        beam_rows(beam, sections, lc);
        if (error_id > 0) {
            lc.beam_forces.clear();
            lc.beam_displacements.clear();
            return;
        }
    }
}
