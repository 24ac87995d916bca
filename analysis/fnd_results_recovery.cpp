#include "analysis/fnd_results_recovery.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "analysis/fnd_combination_solution.h"
#include "analysis/fnd_kept_system.h"
#include "analysis/fnd_dof.h"
#include "analysis/fnd_results_recovery_beams.h"
#include "analysis/frame_solution_state.h"
#include "core/error_state.h"
#include "core/number_format.h"
#include "core/warning_log.h"
#include "design/retaining_wall_loads.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "results/combination_factors.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"

std::vector<force_result> fnd_comp_deflect_results;
double fnd_applied_load[6] = {};
int32_t fnd_applied_load_known = 0;

namespace {

int32_t equation_of(int32_t point, int32_t direction)
{
    if (!fnd_nodedof || point < 0 || point >= fnd_point_count)
        return 0;
    const int32_t e = fnd_nodedof[point][direction];
    return e > 0 && e <= fnd_num_equations ? e : 0;
}

void set_row(force_result& row, int32_t item, int32_t state)
{
    row.header.item = item;
    row.header.state = state;
    row.header.rank = -1;
    for (double& v : row.values)
        v = 0.0;
}

// The combination label without its trailing blanks.
void combination_label(char* text, size_t size)
{
    text[0] = 0;
    if (fnd_LC_data && current_combination >= 0 && current_combination < combination_rows_allocated)
        std::snprintf(text, size, "%s", fnd_LC_data[current_combination].label);
    size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ')
        text[--n] = 0;
}

void report_instability(int32_t point)
{
    char label[fnd_combination_label_size];
    combination_label(label, sizeof label);
    error_id = instability_error;
    set_error_args(label, nullptr);
    const char* unit = units_labels[label_slot_lengths];
    const fnd_point& p = fnd_points[point];
    char text[400];
    std::snprintf(text, sizeof text,
                  "%s: Instabilities detected at or around (Z= %g %s, X= %g %s). There could be net "
                  "uplift or no boundary conditions in the model.",
                  label, p.z, unit, p.x, unit);
    add_warning_message(text);
}

bool unstable(const double* d)
{
    return std::fabs(d[1]) * length_unit_factor > instability_limit || std::fabs(d[3]) > instability_limit
        || std::fabs(d[5]) > instability_limit;
}

// Step 2 and 3: deflections in current units; false when the model proved unstable.
bool store_deflections(const double* solution, std::vector<force_result>& rows)
{
    for (int32_t i = 0; i < fnd_point_count; ++i) {
        force_result& row = rows[static_cast<size_t>(i)];
        set_row(row, i, 1);
        for (int32_t k = 0; k < 6; ++k) {
            const int32_t e = equation_of(i, k);
            if (e > 0)
                row.values[k] = k < 3 ? solution[e - 1] / length_unit_factor : solution[e - 1];
        }
        if (unstable(row.values)) {
            report_instability(i);
            return false;
        }
    }
    return true;
}

bool inside_quad(double z, double x, const double* zs, const double* xs)
{
    bool in = false;
    for (int32_t i = 0, j = 3; i < 4; j = i++) {
        if ((xs[i] > x) != (xs[j] > x)) {
            const double zc = zs[i] + (x - xs[i]) * (zs[j] - zs[i]) / (xs[j] - xs[i]);
            if (z < zc)
                in = !in;
        }
    }
    return in;
}

bool valid_point(int32_t number) { return number >= 1 && number <= fnd_point_count; }

// The scan of plate_holding_point.
int32_t scan_plates_for(int32_t point)
{
    const fnd_point& p = fnd_points[point];
    for (int32_t m = 0; m < fnd_plate_count; ++m) {
        const plate_record& plate = fnd_plate_data[m];
        static const int32_t outline[4] = {1, 0, 3, 2};  // B, A, D, C
        double zs[4], xs[4];
        bool usable = true;
        for (int32_t c = 0; c < 4; ++c) {
            const int32_t n = plate.corners[outline[c]];
            if (n == point + 1)
                return -1;
            if (!valid_point(n)) {
                usable = false;
                break;
            }
            zs[c] = fnd_points[n - 1].z;
            xs[c] = fnd_points[n - 1].x;
        }
        if (usable && inside_quad(p.z, p.x, zs, xs))
            return m;
    }
    return -1;
}

// Step 4 for one point (0-based).
void interpolate_if_inside(int32_t point, std::vector<force_result>& rows)
{
    const int32_t m = plate_holding_point(point);
    if (m >= 0)
        interpolate_plate_deflection(point, m, rows);
}

void interpolate_load_points(std::vector<force_result>& rows)
{
    for (int32_t i = 0; i < fnd_pedestal_count; ++i)
        interpolate_if_inside(fnd_pedestals[i].point - 1, rows);
    for (int32_t i = 0; i < fnd_point_load_count; ++i)
        interpolate_if_inside(fnd_point_loads[i].point - 1, rows);
    for (int32_t i = 0; i < fnd_line_load_count; ++i) {
        interpolate_if_inside(fnd_line_loads[i].start_point - 1, rows);
        interpolate_if_inside(fnd_line_loads[i].end_point - 1, rows);
    }
    for (int32_t i = 0; i < fnd_area_load_count; ++i)
        for (int32_t k = 0; k < fnd_area_loads[i].point_count && k < fnd_polygon_size; ++k)
            interpolate_if_inside(fnd_area_loads[i].points[k] - 1, rows);
    for (int32_t i = 0; i < fnd_soil_region_count; ++i)
        for (int32_t k = 0; k < fnd_soil_regions[i].point_count && k < fnd_polygon_size; ++k)
            interpolate_if_inside(fnd_soil_regions[i].points[k] - 1, rows);
}

bool one_way(int32_t code) { return code == boundary_compression_spring || code == boundary_tension_spring; }

// Step 5: moves spring_iteration_state to 2 when a one-way spring changed state, else 0.
void test_spring_states(const std::vector<force_result>& rows)
{
    if (spring_iteration_state < 1)
        return;
    const size_t n = static_cast<size_t>(fnd_point_count);
    if (spring_iteration_state == 1 || fnd_comp_deflect_results.size() != n) {
        fnd_comp_deflect_results.assign(n, force_result{});
        for (size_t i = 0; i < n; ++i)
            set_row(fnd_comp_deflect_results[i], static_cast<int32_t>(i), 1);
    }
    bool changed = false;
    for (int32_t r = 0; r < fnd_boundary_record_count && fnd_boundary_codes; ++r) {
        const boundary_record& b = fnd_boundary_codes[r];
        if (!valid_point(b.joint))
            continue;
        const double* d = rows[static_cast<size_t>(b.joint - 1)].values;
        const double* before = fnd_comp_deflect_results[static_cast<size_t>(b.joint - 1)].values;
        for (int32_t k = 0; k < 6; ++k) {
            const int32_t code = b.codes[k];
            if (!one_way(code))
                continue;
            if (spring_iteration_state == 1)
                changed |= (code == boundary_compression_spring && d[k] > 0.0)
                    || (code == boundary_tension_spring && d[k] < 0.0);
            else
                changed |= (d[k] > 0.0) != (before[k] > 0.0) && std::fabs(d[k]) > small_value_zero
                    && std::fabs(before[k]) > small_value_zero;
        }
    }
    for (size_t i = 0; i < n; ++i)
        std::memcpy(fnd_comp_deflect_results[i].values, rows[i].values, sizeof rows[i].values);
    if (changed) {
        spring_iteration_state = 2;
        stiffness_factor_valid = 0;
    } else {
        spring_iteration_state = 0;
    }
}

bool has_reaction(const boundary_record& b)
{
    if (!valid_point(b.joint))
        return false;
    for (int32_t code : b.codes)
        if (code == boundary_spring || code == boundary_reaction || one_way(code))
            return true;
    return false;
}

// The vertical stiffness of a pile or pile cap under a one-way code, or the record's own spring.
double vertical_one_way_spring(const boundary_record& b, int32_t code)
{
    const int32_t footings = fnd_footing_defs ? fnd_footing_def_count : 0;
    const int32_t piles = fnd_pile_defs ? fnd_pile_def_count : 0;
    const int32_t caps = fnd_pilecap_defs ? fnd_pilecap_def_count : 0;
    const int32_t d = b.footing;
    const pile_def* pile = nullptr;
    double count = 1.0;
    if (d >= footings && d < footings + piles) {
        pile = &fnd_pile_defs[d - footings];
    } else if (d >= footings + piles && d < footings + piles + caps) {
        const pile_cap_def& cap = fnd_pilecap_defs[d - footings - piles];
        if (cap.pile_def >= 0 && cap.pile_def < piles) {
            pile = &fnd_pile_defs[cap.pile_def];
            count = cap.pile_count + 2;
        }
    }
    if (!pile)
        return b.springs[1];
    return count * (code == boundary_compression_spring ? pile->comp_stiffness : pile->ten_stiffness);
}

// Step 7: the reaction of one boundary record, in current force and moment units.
void point_reaction(const boundary_record& b, const double* deflection, reaction_result& row)
{
    const double trans = units_factors[factor_slot_trans_springs];
    const double rot = units_factors[factor_slot_rot_springs];
    for (int32_t k = 0; k < 6; ++k) {
        const double d = k < 3 ? deflection[k] * length_unit_factor : deflection[k];
        const int32_t code = b.codes[k];
        double spring = b.springs[k];
        if (k == 1 && one_way(code))
            spring = vertical_one_way_spring(b, code);
        double force = 0.0;
        if (code == boundary_spring)
            force = d * spring;
        else if (code == boundary_reaction)
            force = d * 1.0e20;
        else if ((code == boundary_compression_spring && d < 0.0) || (code == boundary_tension_spring && d > 0.0))
            force = d * spring;
        row.values[k] = -force * (k < 3 ? trans : rot);
    }
}

void init_reaction_row(reaction_result& row, int32_t index)
{
    init_reaction_result(&row);
    row.item = 0;
    row.index = index;
    row.state = 1;
    row.rank = -1;
    row.assembled = reaction_kind_point;
    for (double& v : row.values)
        v = 0.0;
}

// A retaining wall stands on its own footing outside the mesh: its reaction is the combination's
// load on the wall at the footing base plus, with the dead-load factor, the wall's concrete.
void wall_reaction(int32_t wall, reaction_result& row)
{
    const fnd_retaining_wall& placed = fnd_retainingwall_values[wall];
    double f[fnd_load_category_count] = {};
    fnd_combination_factors(current_combination, f);
    double a = 0.0, b = 0.0, c = 0.0, d = 0.0, e = 0.0, g = 0.0;
    retwall_applied_loads(current_combination, wall, &a, &b, &c, &d, &e, &g, 2);
    double weight = 0.0;
    if (fnd_retainwall_defs && placed.definition >= 0 && placed.definition < fnd_retainwall_def_count &&
        valid_point(placed.start_point) && valid_point(placed.end_point)) {
        const retaining_wall_def& w = fnd_retainwall_defs[placed.definition];
        const fnd_point& p = fnd_points[placed.start_point - 1];
        const fnd_point& q = fnd_points[placed.end_point - 1];
        const double length = std::hypot(q.z - p.z, q.x - p.x) * length_unit_factor;
        const double lf = length_unit_factor, df = section_dimension_factor;
        const double t = w.wall_thick * df;
        const double area = t * w.wall_height * lf + w.foot_thick * df * (t + (w.toe_length + w.heel_length) * lf) +
                            w.key_width * df * w.key_depth * df;
        const double unit_weight = placed.material >= 0 && placed.material < mat_conc_count
                                       ? mat_conc_data[placed.material].weight_density * density_unit_factor
                                       : 0.0;
        weight = unit_weight * length * area;
    }
    row.values[0] = -b;
    row.values[1] = a + f[0] * weight;
    row.values[2] = -c;
    row.values[3] = -d;
    row.values[4] = -g;
    row.values[5] = -e;
}

// Steps 6 to 9 and 11.
void store_reactions(const std::vector<force_result>& deflections, std::vector<reaction_result>& rows)
{
    rows.clear();
    for (int32_t r = 0; r < fnd_boundary_record_count && fnd_boundary_codes; ++r) {
        const boundary_record& b = fnd_boundary_codes[r];
        if (!has_reaction(b))
            continue;
        reaction_result row;
        init_reaction_row(row, static_cast<int32_t>(rows.size()));
        row.item = b.joint;
        point_reaction(b, deflections[static_cast<size_t>(b.joint - 1)].values, row);
        const double force = units_factors[factor_slot_forces];
        const double moment = units_factors[factor_slot_moments];
        for (int32_t k = 0; k < 6; ++k)
            row.values[k] /= k < 3 ? force : moment;
        rows.push_back(row);
    }
    for (int32_t w = 0; fnd_retainingwall_values && w < fnd_retaining_wall_count; ++w) {
        reaction_result row;
        init_reaction_row(row, static_cast<int32_t>(rows.size()));
        row.item = w + 1;
        row.assembled = reaction_kind_wall;
        wall_reaction(w, row);
        const double force = units_factors[factor_slot_forces];
        const double moment = units_factors[factor_slot_moments];
        for (int32_t k = 0; k < 6; ++k)
            row.values[k] /= k < 3 ? force : moment;
        rows.push_back(row);
    }
    reaction_result total;
    init_reaction_row(total, static_cast<int32_t>(rows.size()));
    total.item = reaction_total_number;
    for (const reaction_result& row : rows)
        for (int32_t k = 0; k < 6; ++k)
            if (row.values[k] != no_reaction_value)
                total.values[k] += row.values[k];
    rows.push_back(total);
    fnd_results.nreact = static_cast<int32_t>(rows.size());
}

}  // namespace

void record_fnd_applied_load(const double* loads, int32_t equations)
{
    for (double& v : fnd_applied_load)
        v = 0.0;
    fnd_applied_load_known = 0;
    if (!loads)
        return;
    for (int32_t i = 0; i < fnd_point_count; ++i)
        for (int32_t k = 0; k < 6; ++k) {
            const int32_t e = equation_of(i, k);
            if (e > 0 && e <= equations)
                fnd_applied_load[k] += loads[e - 1];
        }
    fnd_applied_load_known = 1;
}

int32_t check_load_reaction_balance(const double applied[3], const double reaction_total[3])
{
    const double force = units_factors[factor_slot_forces];
    double worst = 0.0, scale = 0.0;
    bool finite = true;
    for (int32_t k = 0; k < 3; ++k) {
        const double load = applied[k] / force;
        finite = finite && std::isfinite(load) && std::isfinite(reaction_total[k]);
        worst = std::fmax(worst, std::fabs(load + reaction_total[k]));
        scale = std::fmax(scale, std::fmax(std::fabs(load), std::fabs(reaction_total[k])));
    }
    // Round-off of a well-conditioned solve stays far below one part in a million; a load or
    // reaction that overflowed balances nothing.
    if (finite && (worst <= 1.0e-6 * scale || worst <= small_value_zero))
        return 0;
    char label[fnd_combination_label_size];
    combination_label(label, sizeof label);
    char text[300];
    std::snprintf(text, sizeof text,
                  "%s: The total reaction (%g, %g, %g %s) does not balance the applied load (%g, %g, %g %s).",
                  label, reaction_total[0], reaction_total[1], reaction_total[2], units_labels[label_slot_forces],
                  applied[0] / force, applied[1] / force, applied[2] / force, units_labels[label_slot_forces]);
    add_warning_message(text);
    return 1;
}

void interpolate_plate_deflection(int32_t point, int32_t plate, std::vector<force_result>& rows)
{
    if (point < 0 || point >= fnd_point_count || plate < 0 || plate >= fnd_plate_count || !fnd_plate_data)
        return;
    const fnd_point& p = fnd_points[point];
    static const int32_t order[4] = {0, 1, 3, 2};  // A, B, D, C
    double sum[6] = {}, weight = 0.0;
    for (int32_t c : order) {
        const int32_t n = fnd_plate_data[plate].corners[c];
        if (!valid_point(n))
            return;
        const double* corner = rows[static_cast<size_t>(n - 1)].values;
        const double d = std::hypot(fnd_points[n - 1].z - p.z, fnd_points[n - 1].x - p.x);
        if (d <= 0.0) {  // on the corner: 1/d would be infinite
            std::memcpy(rows[static_cast<size_t>(point)].values, corner, sizeof sum);
            return;
        }
        for (int32_t k = 0; k < 6; ++k)
            sum[k] += corner[k] / d;
        weight += 1.0 / d;
    }
    for (int32_t k = 0; k < 6; ++k)
        rows[static_cast<size_t>(point)].values[k] = sum[k] / weight;
}

int32_t plate_holding_point(int32_t point)
{
    if (point < 0 || point >= fnd_point_count || !fnd_plate_data)
        return -1;
    // The mesh is the same in every cycle and combination of the Solve that keeps its model.
    static std::unordered_map<int32_t, int32_t> found;
    static uint64_t found_for = 0;
    const uint64_t model = kept_fnd_model();
    if (model == 0)
        return scan_plates_for(point);
    if (model != found_for) {
        found.clear();
        found_for = model;
    }
    const auto at = found.find(point);
    if (at != found.end())
        return at->second;
    const int32_t m = scan_plates_for(point);
    found.emplace(point, m);
    return m;
}

void recover_fnd_results(const double* solution)
{
    fnd_combination_results& lc = fnd_results_for_combination(current_combination);
    fnd_recovered_solution.assign(solution, solution + (fnd_num_equations > 0 ? fnd_num_equations : 0));
    lc.deflections.resize(static_cast<size_t>(fnd_point_count));
    if (!store_deflections(solution, lc.deflections))
        return;
    interpolate_load_points(lc.deflections);
    test_spring_states(lc.deflections);
    store_reactions(lc.deflections, lc.reactions);
    // While one-way springs still change state the solve used other springs than the reactions.
    // Walls carry their loads outside the mesh, so only the point reactions answer the load vector.
    if (fnd_applied_load_known && spring_iteration_state == 0) {
        double points[3] = {};
        for (const reaction_result& r : lc.reactions)
            if (r.item != reaction_total_number && r.assembled == reaction_kind_point)
                for (int32_t k = 0; k < 3; ++k)
                    if (r.values[k] != no_reaction_value)
                        points[k] += r.values[k];
        check_load_reaction_balance(fnd_applied_load, points);
    }
}
