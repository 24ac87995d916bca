#include "design/column_shear_design.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "analysis/conc_design_gate.h"
#include "analysis/frame_solution_state.h"
#include "analysis/frame_station_results.h"
#include "analysis/joint_distance.h"
#include "analysis/solution_progress.h"
#include "connections/seismic_checks.h"
#include "core/alloc_failure.h"
#include "core/product_variant.h"
#include "core/progress.h"
#include "core/text_fields.h"
#include "design/bar_size_table.h"
#include "design/beam_shear_design.h"
#include "design/column_shear_strength.h"
#include "design/conc_design_records.h"
#include "design/conc_member_geometry.h"
#include "design/concrete_code.h"
#include "design/concrete_code_factors.h"
#include "design/stirrup_regions.h"
#include "model/design_rules.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "model/member_geometry.h"
#include "model/member_span_fields.h"
#include "model/table_basics.h"
#include "sections/shape_props.h"
#include "model/section_lookup.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"
#include "units/unit_selection.h"

namespace {

constexpr int32_t designed_flag_bits = 0x10 | 0x2;
constexpr int32_t member_type_column = 2;
constexpr int32_t fewest_design_stations = 5;
constexpr double short_span_limit = 12.0;
constexpr double lightweight_density = 6.655092592592593e-5;  // kip per cubic inch, 115 pcf
constexpr double bar_modulus = 29000000.0;

template <class T>
T* zeroed(size_t n, const char* name)
{
    T* p = static_cast<T*>(std::calloc(n, sizeof(T)));
    if (p == nullptr) alloc_failure_exit(name);
    return p;
}

void reset_term(col_shrstl_term* t, int32_t span)
{
    col_shrstl_term* link = t->next;
    *t = col_shrstl_term{};
    t->span = span;
    for (int32_t r = 0; r < 4; ++r) {
        t->spaces[r] = t->bar[r] = t->spacing[r] = -1;
        t->spacing_value[r] = -1.0;
    }
    for (int32_t& b : t->bounds) b = -1;
    t->next = link;
}

struct member_pass {
    int32_t m;
    bool redesign;
    char label[40];
    double F, lf, sf;
    double clear, i_off, j_off, dx;
    const design_rule_record* rule;
    double u;              // shear unity limit
    double h, b, fc, lambda, fy, av, dt, db, dy, dz;
    int32_t kind;
    int32_t span_count;
    env_conc_uc_col_term* uc;
    bool rated;            // the unity record took its first station
    std::vector<double> vy, vz;   // station shear magnitudes, force units
    std::vector<int32_t> sec;
};

bool is_column(int32_t m)
{
    const member_record& r = bm_data[m];
    return r.material_type == material_concrete && member_design_type(m) == member_type_column;
}

void set_up_rows()
{
    for (int32_t m = 0; m < member_count && m < env_conc_table_rows; ++m) {
        conc_result_row& row = env_conc_col_shrstl_results[m];
        free_conc_result_list_d(static_cast<col_shrstl_term*>(row.head));
        row = {conc_state_not_designed, m, nullptr};
        const bool designed = (bm_data[m].member_flags & designed_flag_bits) == designed_flag_bits && env_conc_ready == 1;
        if (!designed || !is_column(m)) continue;
        row.state = conc_state_designed;
        col_shrstl_term* head = nullptr;
        init_col_shrstl_results(&head, member_span_count(m));
        row.head = head;
    }
}

bool read_member(member_pass& mp)
{
    const member_record& r = bm_data[mp.m];
    section_props props{};
    int32_t family = 0;
    get_shape_props(r.shape, &mp.kind, &family, &props, 0.0);
    mp.h = props.dimensions[0];
    mp.b = mp.kind == shape_concrete_round ? mp.h : props.dimensions[1];
    if (mp.h <= 0.0 || mp.b <= 0.0 || !mat_conc_data || r.material < 0 || r.material >= mat_conc_count) return false;
    const concrete_material& mat = mat_conc_data[r.material];
    mp.fc = mat.fc * strength_unit_factor * 1000.0;
    const int32_t code = concrete_code;
    mp.lambda = mat.weight_density * density_unit_factor <= lightweight_density ? 0.75 : 1.0;
    if (code == 12 || code == 14 || code == 16) mp.lambda = mat.lambda;
    const int32_t rule = r.design_rule;
    mp.rule = (rule >= 0 && rule < design_rule_capacity) ? &redesign_data[rule] : &default_rules[material_concrete];
    mp.u = mp.rule->max_shear_check > 0.0 ? mp.rule->max_shear_check : 1.0;
    const int32_t tie = mp.rule->shear_bar;
    const bool tie_known = tie >= 0 && tie < rebar_data_capacity;
    mp.fy = mat.fy_shear * strength_unit_factor * 1000.0;
    mp.av = tie_known ? 2.0 * rebar_data[tie].area : 0.0;
    mp.dt = tie_known ? rebar_data[tie].diameter : 0.0;
    col_shear_cover = std::min({mp.rule->cover_top * mp.sf, 0.25 * mp.h, 0.25 * mp.b});
    return mp.av > 0.0;
}

double span_steel(const member_pass& mp, int32_t k)
{
    const auto* t = static_cast<const col_tenstl_term*>(env_conc_col_tenstl_results[mp.m].head);
    for (; t != nullptr; t = t->next_span)
        if (t->span == k + 1) return t->as > 0.0 ? t->as * mp.sf * mp.sf : 0.0;
    return 0.0;
}

// The strains of the span: the largest over the combinations taking part and its stations.
void csa_strains(const member_pass& mp, int32_t s0, int32_t s1, double as, col_shrstl_term* rec)
{
    csa_strain_y = csa_strain_z = 0.0;
    const double dv_y = std::max(0.9 * mp.dy, 0.72 * mp.h);
    const double dv_z = std::max(0.9 * mp.dz, 0.72 * mp.b);
    const double mf = units_factors[factor_slot_moments] * 1000.0;
    for (int32_t lc = 0; lc < LC_count; ++lc) {
        bool takes = false;
        if (solution_kind == solution_single)
            takes = lc == current_combination && env_results_in_use == 0;
        else if (solution_kind == solution_batch)
            takes = LC_data[lc].design_concrete != 0 && combination_has_om_factor(lc) == 0;
        if (!takes) continue;
        for (int32_t j = s0; j <= s1; ++j) {
            const member_station_forces* f = station_forces_of(lc, mp.m, j);
            if (f == nullptr || as <= 1e-8) continue;
            const double n = f->axial * mp.F;
            const double ey = (std::fabs(f->moment_yy * mf) / dv_y + std::fabs(f->shear_y * mp.F) - 0.5 * n) /
                              (2.0 * bar_modulus * as);
            const double ez = (std::fabs(f->moment_zz * mf) / dv_z + std::fabs(f->shear_z * mp.F) - 0.5 * n) /
                              (2.0 * bar_modulus * as);
            const double cy = std::clamp(ey, 0.0, 0.003);
            const double cz = std::clamp(ez, 0.0, 0.003);
            if (std::fabs(cy) > std::fabs(csa_strain_y)) csa_strain_y = cy;
            if (std::fabs(cz) > std::fabs(csa_strain_z)) csa_strain_z = cz;
        }
    }
    if (!mp.redesign) {
        rec->strain_y = csa_strain_y;
        rec->strain_z = csa_strain_z;
    }
}

// Boundary rule: a station between two spacings joins the region of the smaller one.
struct region_plan {
    int32_t start[4] = {-1, -1, -1, -1};
    int32_t end[4] = {-1, -1, -1, -1};
    int32_t spacing[4] = {0, 0, 0, 0};
    int32_t count_from[4] = {-1, -1, -1, -1};
};

region_plan plan_regions(std::vector<int32_t>& sec, int32_t s0, int32_t s1, bool uniform)
{
    region_plan p;
    if (uniform) {
        p.start[0] = p.count_from[0] = s0;
        p.end[0] = s1;
        p.spacing[0] = sec[s0];
        return p;
    }
    int32_t c = s0;
    if (sec[s0] >= 1) {
        int32_t i = s0;
        while (i <= s1 && sec[i] == sec[s0]) ++i;
        c = std::min(i, s1);
        if (i <= s1 && sec[i] != 0 && sec[i] < sec[i - 1]) c = i - 1;
        p.start[0] = p.count_from[0] = s0;
        p.end[0] = c;
        p.spacing[0] = sec[s0];
    }
    int32_t e = s1;
    if (sec[s1] > 0) {
        int32_t i = s1;
        while (i >= c && sec[i] == sec[s1]) --i;
        e = std::max(i, c);
        if (i >= c && sec[i] != 0 && sec[i] < sec[i + 1]) e = i + 1;
        p.start[3] = p.count_from[3] = e;
        p.end[3] = s1;
        p.spacing[3] = sec[s1];
    }
    if (shear_region_count != 4) return p;
    int32_t d = c;
    if (sec[c] > 0 && c != e) {
        if (c + 1 <= s1 && sec[c + 1] != 0 && sec[c + 1] < sec[c]) sec[c] = sec[c + 1];
        int32_t i = c;
        while (i < e && sec[i] == sec[c]) ++i;
        d = i;
        if (sec[i] != 0 && i > c && sec[i] < sec[i - 1]) d = i - 1;
        p.start[1] = c;
        p.end[1] = d;
        p.spacing[1] = sec[c];
        p.count_from[1] = p.end[0] >= 0 ? p.end[0] : c;
    }
    if (sec[e] > 0 && e != d) {
        if (e - 1 >= s0 && sec[e - 1] != 0 && sec[e - 1] < sec[e]) sec[e] = sec[e - 1];
        int32_t i = e;
        while (i > d && sec[i] == sec[e]) --i;
        int32_t start = i;
        if (sec[i] != 0 && i < e && sec[i] < sec[i + 1]) start = i + 1;
        p.start[2] = p.count_from[2] = start;
        p.end[2] = p.start[3] >= 0 ? p.start[3] : e;
        p.spacing[2] = sec[e];
    }
    return p;
}

int32_t tie_spaces(double length, double spacing)
{
    if (spacing <= 0.0) return -1;
    const double n = length / spacing;
    const double whole = std::trunc(n);
    return static_cast<int32_t>(whole) + (n - whole > 0.01 ? 1 : 0);
}

void write_regions(member_pass& mp, const region_plan& p, col_shrstl_term* rec, double as, int32_t z, double vy_max,
                   double vz_max, bool uniform)
{
    for (int32_t r = 0; r < 4; ++r) {
        if (p.start[r] < 0) continue;
        double vy = 0.0;
        double vz = 0.0;
        for (int32_t j = p.start[r]; j <= p.end[r]; ++j) {
            vy = std::max(vy, mp.F * mp.vy[j]);
            vz = std::max(vz, mp.F * mp.vz[j]);
        }
        if (uniform) {
            vy = vy_max;
            vz = vz_max;
        }
        const double s = p.spacing[r];
        rec->bar[r] = mp.rule->shear_bar;
        rec->spacing[r] = p.spacing[r];
        rec->spacing_value[r] = s;
        col_shear_capacity c{};
        conc_col_shear_capacity_by_code(vy / mp.u, vz / mp.u, mp.lambda, mp.av, mp.fy, mp.dy, mp.dz, mp.b, mp.fc, mp.h,
                                        z, as, s * mp.sf, &c);
        rec->vs_y[r] = c.vs_y / mp.F;
        rec->vc_y[r] = c.vc_y / mp.F;
        rec->vn_y[r] = c.vn_y / mp.F;
        rec->vs_z[r] = c.vs_z / mp.F;
        rec->vc_z[r] = c.vc_z / mp.F;
        rec->vn_z[r] = c.vn_z / mp.F;
        rec->avs_req_y[r] = c.avs_req_y / mp.sf;
        rec->avs_req_z[r] = c.avs_req_z / mp.sf;
        rec->avs_provided[r] = c.avs_provided / mp.sf;
        rec->spaces[r] = tie_spaces((p.end[r] - p.count_from[r]) * mp.dx, s * mp.sf);
    }
    rec->bounds[0] = p.start[0];
    rec->bounds[1] = p.end[0];
    rec->bounds[2] = p.end[1];
    rec->bounds[3] = p.start[2];
    rec->bounds[4] = p.start[3];
    rec->bounds[5] = p.end[3];
}

int32_t region_of(const int32_t* bounds, int32_t k)
{
    if (bounds[0] >= 0 && bounds[0] <= k && k <= bounds[1]) return 0;
    if (shear_region_count == 4) {
        if (bounds[1] >= 0 && bounds[2] >= 0 && bounds[1] < k && k <= bounds[2]) return 1;
        if (bounds[3] >= 0 && bounds[4] >= 0 && bounds[3] <= k && k < bounds[4]) return 2;
    }
    if (bounds[4] >= 0 && bounds[4] <= k && k <= bounds[5]) return 3;
    return -1;
}

void rate_stations(member_pass& mp, const col_shrstl_term* rec, int32_t s0, int32_t s1, double as, int32_t z)
{
    // A redesign tries shapes; the records keep the design of the member's own shape.
    if (mp.uc == nullptr || mp.redesign) return;
    const double phi = phi_factors[4];
    for (int32_t k = s0; k <= s1; ++k) {
        const double vu_y = mp.F * mp.vy[k];
        const double vu_z = mp.F * mp.vz[k];
        const int32_t r = region_of(rec->bounds, k);
        double vn_y = 0.0;
        double vn_z = 0.0;
        if (r >= 0) {
            vn_y = rec->vn_y[r] * mp.F;
            vn_z = rec->vn_z[r] * mp.F;
        } else {
            col_shear_concrete_only(vu_y, vu_z, mp.lambda, mp.dy, mp.dz, mp.b, mp.fc, mp.h, z, as, &vn_y, &vn_z);
        }
        const double ratio_y = vn_y > 0.0 ? vu_y / (phi * vn_y) : conc_failed_unity;
        const double ratio_z = vn_z > 0.0 ? vu_z / (phi * vn_z) : conc_failed_unity;
        const double ratio = std::max(ratio_y, ratio_z);
        if (mp.rated && ratio <= mp.uc->shear_unity) continue;
        mp.rated = true;
        mp.uc->shear_unity = ratio;
        mp.uc->shear_station = k + 1;
        mp.uc->shear_direction = ratio_z > ratio_y ? 'z' : 'y';
        mp.uc->vn_y = vn_y / mp.F;
        mp.uc->vn_z = vn_z / mp.F;
        mp.uc->vu_y = vu_y / mp.F;
        mp.uc->vu_z = vu_z / mp.F;
    }
}

void design_span(member_pass& mp, int32_t k, double* position, col_shrstl_term* rec)
{
    const int32_t last = mp.span_count - 1;
    const bm_term* terms = bm_terms != nullptr ? &bm_terms[mp.m] : nullptr;
    double so = terms != nullptr && terms->i_facelist != nullptr ? terms->i_facelist[k] * mp.sf : 0.0;
    double eo = terms != nullptr && terms->j_facelist != nullptr ? terms->j_facelist[k] * mp.sf : 0.0;
    if (k == 0 && mp.i_off > 0.0) so = 0.0;
    if (k == last && mp.j_off > 0.0) eo = 0.0;
    double ls = mp.clear;
    if (mp.span_count > 1) {
        int32_t a = 0;
        int32_t b = 0;
        span_joints(mp.m, k, &a, &b);
        joint_distance(a, b, &ls);
        ls *= mp.lf;
        if (k == 0) ls -= mp.i_off;
        if (k == last) ls -= mp.j_off;
    }
    const double p = *position;
    *position += ls;
    if (ls - (so + eo) <= short_span_limit) return;
    int32_t s0 = 0;
    int32_t s1 = -1;
    double start_distance = 0.0;
    double end_distance = 0.0;
    design_station_range(mp.m, k, mp.clear, 0.0, ls, p + ls, 0, &s0, &s1, &start_distance, &end_distance);
    if (s1 - s0 + 1 < fewest_design_stations) return;
    const double as = span_steel(mp, k);
    std::fill(mp.sec.begin(), mp.sec.end(), 0);
    col_shear_depths(mp.m, mp.h, mp.b, k, &mp.dy, &mp.dz, &mp.db, mp.kind, mp.kind == shape_concrete_round ? 1 : 0);
    if (concrete_code == 14) csa_strains(mp, s0, s1, as, rec);
    const int32_t z = 0;  // the members carry no flag that ignores the concrete
    double vy_max = 0.0;
    double vz_max = 0.0;
    double smallest = 1.0e30;
    double vmax_y = 0.0;
    double vmax_z = 0.0;
    for (int32_t j = s0; j <= s1; ++j) {
        const double vy = mp.F * mp.vy[j];
        const double vz = mp.F * mp.vz[j];
        vmax_y = col_shear_upper_limit(mp.b, mp.dy, mp.h, mp.fc, z);
        vmax_z = col_shear_upper_limit(mp.h, mp.dz, mp.b, mp.fc, z);
        double sy = 0.0;
        double sz = 0.0;
        conc_col_shear_reinf_by_code(vy / mp.u, vz / mp.u, mp.lambda, mp.av, mp.fy, mp.db, mp.dt, mp.dy, mp.dz, mp.b,
                                     mp.fc, mp.h, z, as, &sy, &sz);
        mp.sec[j] = static_cast<int32_t>(std::min(sy, sz));
        vy_max = std::max(vy_max, vy);
        vz_max = std::max(vz_max, vz);
        smallest = std::min({smallest, sy, sz});
    }
    if (mp.redesign) {
        const double phi = phi_factors[4];
        if (vmax_y <= 0.0 && vmax_z <= 0.0)
            member_max_unity = conc_failed_unity;
        else if (vmax_y > 0.0)
            member_max_unity = vy_max / (phi * vmax_y);
        else
            member_max_unity = std::max(member_max_unity, vz_max / (phi * vmax_z));
    } else {
        round_spacings(mp.sec.data(), smallest, s0, s1);
        int32_t flag = 0;
        const bool uniform = shear_regions(mp.sec.data(), &flag, mp.dx, s0, s1) != 0;
        const region_plan plan = plan_regions(mp.sec, s0, s1, uniform);
        write_regions(mp, plan, rec, as, z, vy_max, vz_max, uniform);
    }
    rate_stations(mp, rec, s0, s1, as, z);
}

void design_member(member_pass& mp)
{
    const int32_t m = mp.m;
    std::snprintf(mp.label, sizeof mp.label, "%s", trim_copy(bm_data[m].label, 2));
    double length = 0.0;
    member_length(m, &length);
    member_end_offsets(m, &mp.i_off, &mp.j_off);
    mp.i_off = std::max(mp.i_off, 0.0) * mp.lf;
    mp.j_off = std::max(mp.j_off, 0.0) * mp.lf;
    mp.clear = length * mp.lf - (mp.i_off + mp.j_off);
    member_clear_length = mp.clear;
    if (mp.clear <= 1e-10 || member_result_stations < 2) return;
    if (!mp.redesign) {
        char text[320];
        std::snprintf(text, sizeof text, "Perform Concrete Column Shear Design : %s", mp.label);
        show_solution_step(text);
    }
    mp.dx = mp.clear / (member_result_stations - 1);
    if (!mp.redesign) fill_column_design_forces(m);
    const bm_term& t = bm_terms[m];
    for (int32_t j = 0; j < member_result_stations; ++j) {
        mp.vy[j] = t.pshear_y_max != nullptr ? std::max(std::fabs(t.pshear_y_max[j]), std::fabs(t.pshear_y_min[j])) : 0.0;
        mp.vz[j] = t.pshear_z_max != nullptr ? std::max(std::fabs(t.pshear_z_max[j]), std::fabs(t.pshear_z_min[j])) : 0.0;
    }
    if (read_member(mp)) {
        mp.span_count = member_span_count(m);
        auto* rec = static_cast<col_shrstl_term*>(env_conc_col_shrstl_results[m].head);
        col_shrstl_term scratch{};
        double position = 0.0;
        for (int32_t k = 0; k < mp.span_count; ++k) {
            col_shrstl_term* r = rec != nullptr ? rec : &scratch;
            if (rec == nullptr) reset_term(&scratch, k + 1);
            design_span(mp, k, &position, r);
            if (rec != nullptr) rec = rec->next;
        }
    }
    if (!mp.redesign) free_member_force_results(m);
}

}  // namespace

void fill_column_design_forces(int32_t m)
{
    alloc_member_force_results(m);
    if (env_results_in_use || solution_kind == solution_envelope) {
        fill_member_env_results(m);
        return;
    }
    for (int32_t lc = 0; lc < LC_count; ++lc)
        if (conc_combination_takes_part(lc)) fill_member_force_results(m, lc);
}

void init_col_shrstl_results(col_shrstl_term** head, int32_t span_count)
{
    free_conc_result_list_d(*head);
    *head = nullptr;
    col_shrstl_term** link = head;
    for (int32_t s = 1; s <= span_count; ++s) {
        *link = zeroed<col_shrstl_term>(1, "shrstl_term");
        reset_term(*link, s);
        link = &(*link)->next;
    }
}

void conc_col_shear_design(int32_t member)
{
    if (product_variant != 1 && product_variant != 2) return;
    if (bm_data == nullptr || env_conc_col_unity_results == nullptr || env_conc_col_shrstl_results == nullptr) return;
    const bool redesign = conc_redesign_active == 1;
    if (!redesign)
        set_up_rows();
    else
        member_max_unity = 0.0;
    if (concrete_code == 0 || units_selection.consistent_units != 0 || conc_design_blocked != 0) return;
    alloc_conc_term_tables();
    const int32_t n = member_result_stations + 5;
    member_pass base{};
    base.vy.assign(n, 0.0);
    base.vz.assign(n, 0.0);
    base.sec.assign(n, 0);
    base.F = units_factors[factor_slot_forces] * 1000.0;
    base.lf = length_unit_factor;
    base.sf = section_dimension_factor;
    if (!redesign) begin_solution_step("Perform Concrete Column Shear Design...", member_count / 3);
    const int32_t from = redesign ? member : 0;
    const int32_t to = redesign ? member + 1 : member_count;
    for (int32_t m = std::max(from, 0); m < to && m < member_count; ++m) {
        if (!redesign && m % 3 == 0) {
            progress().step();
            if (progress().cancelled()) break;
        }
        if (env_conc_col_unity_results[m].state == conc_state_not_designed) continue;
        member_pass mp = base;
        mp.m = m;
        mp.redesign = redesign;
        mp.uc = static_cast<env_conc_uc_col_term*>(env_conc_col_unity_results[m].uc);
        design_member(mp);
    }
}
