// Strength of a reinforced-concrete section: dispatch by code and section kind, the pure-bending,
// balanced and axial-load front ends, and the neutral-axis search over the strain of the lowest
// bar. Pounds and inches throughout.
#include "design/section_capacity.h"

#include <cmath>
#include <cstring>

#include "design/concrete_code_factors.h"
#include "design/section_integrators.h"

int32_t stress_block_kind = 250;

namespace {

constexpr double strain_cu = 0.003;
constexpr double bar_modulus = 29000000.0;  // psi, whatever the material says

bool aci_family(int32_t code)
{
    return code == 1 || code == 2 || code == 3 || code == 12 || code == 15 || code == 16;
}

bool general_integrator_code(int32_t code)
{
    return (code >= 4 && code <= 10) || code == 13 || code == 14;
}

// Height of the compressed face in the rows' frame.
double compressed_face(const conc_section_data& section)
{
    if (stress_block_kind != 250)
        return section.depth / 2.0;
    return section_bends_over_width(section) ? section.width : section.depth;
}

// State at one neutral axis, full mode, through the integrator of the section kind.
void evaluate_state(const conc_section_data& section, double load_e, double na, int32_t count,
                    bar_state_row* rows, double* P, double* M, double* strain)
{
    double residual = 0.0;
    double derivative = 0.0;
    if (stress_block_kind == 250)
        rect_section_forces(section, load_e, na, capacity_mode_state, count, rows, P, M, &residual,
                            &derivative, strain);
    else
        circ_section_forces(section, load_e, na, capacity_mode_state, 5, count, rows, P, M,
                            &residual, &derivative, strain);
}

}  // namespace

bool section_bends_over_width(const conc_section_data& section)
{
    return std::fabs(section.Mx) < 1.0 && std::fabs(section.My) > 1.0;
}

int32_t load_bar_state_rows(const conc_section_data& section, bar_state_row* rows)
{
    std::memset(rows, 0, sizeof(bar_state_row) * bar_state_capacity);
    const bool swap = section_bends_over_width(section);
    int32_t count = 0;
    for (const bar_layout* bar = section.bars; bar; bar = bar->next) {
        if (count == bar_state_capacity)
            return -1;
        double* row = rows[count++].values;
        row[0] = swap ? bar->y : bar->x;
        row[1] = swap ? bar->x : bar->y;
        row[2] = bar->area;
    }
    return count;
}

void stress_block_integrate(conc_section_data section, conc_capacity_result* result, double* strain,
                            int32_t layer_flag)
{
    result->P = 0.0;
    result->M = 0.0;
    result->neutral_axis = 0.0;
    result->second_intercept = 0.0;
    const int32_t code = selected_concrete_code();
    if (aci_family(code)) {
        if (stress_block_kind == 253) {
            calcconc_new(section, result, strain, 0, 0);
            return;
        }
        if (stress_block_kind == 250)
            concrete_section_layers(section, result, strain, layer_flag);
        else
            concrete_fiber_forces(section, result, strain);
        const bool one_axis = (section.Mx != 0.0) != (section.My != 0.0);
        if (result->status == 5 && std::fabs(section.P) > 0.0 && one_axis)
            calcconc_new(section, result, strain, 0, 0);
        return;
    }
    if (general_integrator_code(code))
        calcconc_new(section, result, strain, 0, 0);
}

double conc_section_capacity(double fy, double fc, double width, double depth, double flange_width,
                             double flange_thickness, double Ec, double beta1, bar_layout* bars,
                             int32_t sense, double* moment, int32_t* status, double* strain)
{
    conc_section_data section{};
    section.width = width;
    section.depth = depth;
    section.flange_width = flange_width;
    section.flange_thickness = flange_thickness;
    section.fc = fc;
    section.Ec = Ec;
    section.beta1 = beta1;
    section.fy = fy;
    section.Es = bar_modulus;
    section.P = 0.0;
    section.Mx = sense < 0 ? -10000.0 : 10000.0;
    section.My = 0.0;
    section.bars = bars;
    conc_capacity_result result{};
    stress_block_integrate(section, &result, strain, 0);
    *moment = result.M;
    *status = result.status;
    return result.M;
}

void section_balanced_point(conc_section_data section, double* P, double* M, double* na)
{
    bar_state_row rows[bar_state_capacity];
    const int32_t count = load_bar_state_rows(section, rows);
    if (count < 0)
        return;
    double lowest = rows[0].values[1];
    for (int32_t i = 1; i < count; ++i)
        lowest = std::fmin(lowest, rows[i].values[1]);
    const double top = compressed_face(section);
    const double d = top - lowest;
    *na = top - d * strain_cu / (strain_cu + section.fy / section.Es);
    double strain = 0.0;
    evaluate_state(section, 0.0, *na, count, rows, P, M, &strain);
}

void section_moment_at_axial_load(conc_section_data section, double* M, double* strain)
{
    bar_state_row rows[bar_state_capacity];
    const int32_t count = load_bar_state_rows(section, rows);
    if (count < 0)
        return;
    conc_capacity_result result{};
    double na = 0.0;
    double P = 0.0;
    rect_section_capacity(section, &result, capacity_mode_axial, 0.0, 0.0, count, rows, &na, &P, M,
                          strain);
}

namespace {

// The search's fixed data and its evaluation of a trial strain z of the lowest bar (in units of
// the yield strain, compression positive).
struct axis_search {
    const conc_section_data& section;
    double load_e;
    int32_t count;
    bar_state_row* rows;
    double* na;
    double* P;
    double* M;
    double* strain;
    double top = 0.0;
    double eps_y = 0.0;
    double d = 0.0;

    void evaluate(double z)
    {
        const double c = d * strain_cu / (strain_cu - z * eps_y);
        *na = top - c;
        evaluate_state(section, load_e, *na, count, rows, P, M, strain);
    }
};

// The point on the straight line from the current state to pure tension (-T, 0) at axial load P'.
double moment_towards_tension(double M, double P, double T, double P_target)
{
    return M * (T + P_target) / (T + P);
}

// Target in tension beyond the descent: returns true when the state is settled.
bool settle_in_tension(axis_search& s, int32_t mode, double target_e, double T)
{
    const double P_record = s.section.P;
    const double e = *s.M / *s.P;
    if (mode == capacity_mode_eccentricity) {
        if (target_e >= e + 0.0001) {
            *s.M = moment_towards_tension(*s.M, *s.P, T, P_record);
            *s.P = *s.M / target_e;
            return true;
        }
        return std::fabs(target_e - e) < 0.0001;
    }
    if (mode == capacity_mode_axial) {
        if (P_record <= *s.P - 0.0001) {
            *s.M = moment_towards_tension(*s.M, *s.P, T, P_record);
            *s.P = P_record;
            return true;
        }
        return std::fabs(P_record - *s.P) < 0.0001;
    }
    return false;
}

// Bisection on z between the descent's end and full compression, starting from the balanced state.
int32_t bisect(axis_search& s, int32_t mode, double target_e, double lo, double Pb, double eb)
{
    double hi = strain_cu / s.eps_y;
    double mid = -1.0;
    double P = Pb;
    double e = eb;
    for (int32_t counter = 1;; ++counter) {
        bool found = false;
        if (mode == capacity_mode_axial) {
            found = std::fabs(s.section.P - P) < 0.0001;
            (P < s.section.P ? lo : hi) = mid;
        } else if (mode == capacity_mode_eccentricity) {
            found = std::fabs(e - target_e) < 0.0001;
            const bool too_compressed =
                target_e >= 0.0 ? (e >= 0.0 && e <= target_e) : (e < target_e || e > 0.0);
            (too_compressed ? hi : lo) = mid;
        }
        if (found) {
            if (counter == 1)
                s.evaluate(-1.0);  // the outputs still hold the descent's last state
            return 0;
        }
        mid = (lo + hi) / 2.0;
        if (counter > 100)
            return 5;
        s.evaluate(mid);
        P = *s.P;
        e = *s.M / *s.P;
    }
}

}  // namespace

void rect_section_capacity(conc_section_data section, conc_capacity_result* result, int32_t mode,
                           double target_e, double load_e, int32_t count, bar_state_row* rows,
                           double* na, double* P, double* M, double* strain)
{
    result->status = 0;
    axis_search s{section, load_e, count, rows, na, P, M, strain};
    s.top = compressed_face(section);
    s.eps_y = section.fy / section.Es;

    double T = 0.0;
    double lowest = count > 0 ? rows[0].values[1] : 0.0;
    double highest = lowest;
    for (int32_t i = 0; i < count; ++i) {
        T += rows[i].values[2] * section.fy;
        lowest = std::fmin(lowest, rows[i].values[1]);
        highest = std::fmax(highest, rows[i].values[1]);
    }
    s.d = s.top - lowest;
    if (s.d <= 0.0)
        s.d = s.top;  // no bar below the compressed face: strains measured to the centre/bottom
    const double d_top = s.top - highest;

    s.evaluate(-1.0);
    const double Pb = *P;
    const double eb = *M / *P;

    // Start the descent where the highest bar reaches tension yield; a bar on the compressed face
    // never does, so the descent then starts from the balanced state.
    double z = -1.0;
    if (d_top > 0.0)
        z = (d_top * strain_cu / (s.eps_y + strain_cu) - s.d) * (s.eps_y + strain_cu) /
            (d_top * s.eps_y);
    for (int32_t k = 0; k < 100; ++k) {
        z -= 1.0;
        s.evaluate(z);
        if (*P <= -0.9 * T)
            break;
    }
    if (section.P < 0.0) {
        s.evaluate(z);
        if (settle_in_tension(s, mode, target_e, T))
            return;
    }
    result->status = bisect(s, mode, target_e, z, Pb, eb);
}

void free_bar_layout_list(bar_layout* bars)
{
    while (bars) {
        bar_layout* next = bars->next;
        delete bars;
        bars = next;
    }
}
