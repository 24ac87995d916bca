#include "design/fnd_beam_element_design.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "analysis/solution_progress.h"
#include "core/alloc_failure.h"
#include "core/progress.h"
#include "design/bar_development_length.h"
#include "design/bar_size_table.h"
#include "design/beam_bar_lists.h"
#include "design/beam_section_flexure.h"
#include "design/beam_shear_strength.h"
#include "design/conc_design_records.h"
#include "design/concrete_code_factors.h"
#include "design/fnd_beam_design_pass.h"
#include "design/rebar_layout_lookup.h"
#include "design/stirrup_region_cut.h"
#include "design/stirrup_regions.h"
#include "model/design_rules.h"
#include "model/fnd_tables.h"
#include "model/material_tables.h"
#include "model/table_basics.h"
#include "model/section_lookup.h"
#include "settings/stirrup_offset_setting.h"
#include "sections/shape_props.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"
#include "units/unit_selection.h"
#include "model/member_geometry.h"
#include "settings/global_params.h"

namespace {

constexpr int32_t designed_bits = 0x10 | 0x2;

// One grade beam in working units (inches, psi, pounds) with what its design reads.
struct grade_beam {
    int32_t row;
    double h, bw, L;          // inches
    double fc, fy, fyv, lambda, Ec, beta1;
    const design_rule_record* rule;
    fnd_beam_station_forces forces;  // model units
    double force, moment;     // model unit to pounds, pound-inches
};

const design_rule_record* fnd_beam_rule(int32_t rule)
{
    if (rule >= 0 && rule < design_rule_capacity)
        return &redesign_data[rule];
    return &default_rules[material_concrete < default_rule_count ? material_concrete : 0];
}

double positive_or_one(double f) { return f > 0.0 ? f : 1.0; }

bool read_grade_beam(int32_t row, grade_beam* g)
{
    if (fnd_bm_terms == nullptr || (fnd_bm_terms[row].flags & designed_bits) != designed_bits ||
        fnd_bm_terms[row].unity == nullptr || fnd_bm_terms[row].tenstl == nullptr ||
        fnd_bm_terms[row].shrstl == nullptr)
        return false;
    const fnd_beam& b = fnd_beams[row];
    if (b.material_type != material_concrete || mat_conc_data == nullptr || b.material < 0 ||
        b.material >= mat_conc_count)
        return false;
    int32_t type = 0, family = 0;
    section_props props{};
    if (get_shape_props(b.shape, &type, &family, &props, 0.0) != shape_concrete_rectangle)
        return false;
    g->row = row;
    g->h = props.dimensions[0];
    g->bw = props.dimensions[1];
    double length = 0.0;
    beam_plan_length(row, &length);
    g->L = length * length_unit_factor;
    const concrete_material& c = mat_conc_data[b.material];
    g->fc = c.fc * strength_unit_factor * 1000.0;
    g->fy = c.fy_flexure * strength_unit_factor * 1000.0;
    g->fyv = c.fy_shear * strength_unit_factor * 1000.0;
    g->lambda = c.lambda > 0.0 ? c.lambda : 1.0;
    g->Ec = c.elastic_modulus * modulus_unit_factor * 1000.0;
    stress_block_factors(selected_concrete_code(), g->fc, &g->beta1);
    g->rule = fnd_beam_rule(b.design_rule);
    g->force = 1000.0 * positive_or_one(units_factors[factor_slot_forces]);
    g->moment = 1000.0 * positive_or_one(units_factors[factor_slot_moments]);
    fnd_beam_design.station_forces(row, &g->forces);
    return g->h > 0.0 && g->bw > 0.0 && g->L > 0.0 && g->forces.moment_max.size() >= 2;
}

// The covers the bar routines read, limited as the detailing limits them.
void set_beam_covers(const grade_beam& g)
{
    beam_development_inputs in{};
    in.h = g.h;
    in.b = g.bw;
    in.cover_top = g.rule->cover_top;
    in.cover_bottom = g.rule->cover_bottom;
    in.cover_side = g.rule->cover_side;
    in.dimension_factor = section_dimension_factor;
    const beam_covers covers = limited_beam_covers(in);
    beam_top_cover = covers.top;
    beam_bottom_cover = covers.bottom;
    beam_side_cover = covers.side;
}

bool design_pending()
{
    return global_params.fnd_concrete_code != 0 && units_selection.consistent_units == 0 && fnd_bm_terms != nullptr;
}

uc_term* unity_record(fnd_bm_term& t)
{
    if (t.unity->uc == nullptr) {
        t.unity->uc = static_cast<uc_term*>(std::calloc(1, sizeof(uc_term)));
        if (t.unity->uc == nullptr)
            alloc_failure_exit("fnd_bm_term->unity->uc");
    }
    return t.unity->uc;
}

// The design of one face at one station.
struct face_design {
    double Mu = 0.0;        // pound-inches
    double phi = 0.0;
    int32_t count = -1;
    int32_t index = -1;
    double As_req = 0.0, As_provided = 0.0, ratio = 0.0, rho_max = 0.0, rho_min = 0.0, Mn = 0.0;
    int32_t station = -1;   // 0-based
};

face_design design_face(const grade_beam& g, const bm_flex_layout* layout, int32_t* flags, double Mu,
                        double x, int32_t side)
{
    face_design f;
    f.Mu = Mu;
    beam_section_flexure_design(g.row, nullptr, Mu, g.bw, g.h, g.bw, g.bw, 0.0, g.fy, g.fc, g.beta1, g.Ec,
                                x, g.L, g.rule, layout, fnd_beams[g.row].label, flags, 0, &f.phi, &f.count,
                                &f.index, &f.As_req, &f.As_provided, &f.ratio, &f.rho_max, &f.rho_min, &f.Mn,
                                side);
    return f;
}

double face_unity(const face_design& f)
{
    if (f.count < 0 || f.Mn <= 0.0 || f.As_req < 0.0)
        return conc_failed_unity;
    return f.Mu / (f.phi * f.Mn);
}

// The beam's flexural layout from the rebar database unless it is "Optimize"; its bar set becomes
// the dynamic one the bar lists read.
const bm_flex_layout* beam_layout(const fnd_beam& b)
{
    char name[label_size];
    char optimize[label_size];
    set_padded_text(name, b.flexural_layout, label_size - 1);
    set_padded_text(optimize, "Optimize", label_size - 1);
    bm_flex_layout* layout = nullptr;
    if (!rebar_layout_name_equal(name, optimize))
        find_beam_flex_layout(name, &layout);
    if (layout) {
        dynamic_rebar_set = layout->rebar_set;
        init_dynamic_rebar_data();
    }
    return layout;
}

// The span's thirds: 0 left, 1 middle, 2 right.
int32_t third_of(double x, double L) { return x < L / 3.0 ? 0 : (x > 2.0 * L / 3.0 ? 2 : 1); }

void write_block(const grade_beam& g, const face_design& f, int32_t block, int32_t group,
                 cur_tenstl_term* term)
{
    const double area_unit = section_dimension_factor * section_dimension_factor;
    term->bars[group][0] = f.count;
    term->bars[group][1] = f.index;
    tenstl_region_block& out = term->blocks[block];
    out.capacity = f.Mn / g.moment;
    out.station = f.station + 1;
    out.steel_ratio = f.ratio;
    out.max_steel_ratio = f.rho_max;
    out.min_steel_ratio = f.rho_min;
    out.area_provided = f.As_provided / area_unit;
    term->area_required[block] = std::max(f.As_req, 0.0) / area_unit;
}

void write_unity(const grade_beam& g, const face_design& f, uc_group* group, double* moment, double* phi)
{
    group->ratio = f.station < 0 ? 0.0 : face_unity(f);
    group->station = f.station + 1;
    group->capacity = f.phi * f.Mn / g.moment;
    *moment = f.Mu / g.moment;
    *phi = f.phi;
}

void design_beam_flexure(const grade_beam& beam)
{
    fnd_bm_term& t = fnd_bm_terms[beam.row];
    const bm_flex_layout* layout = beam_layout(fnd_beams[beam.row]);
    // A layout's bars are of its own grade.
    grade_beam g = beam;
    if (layout)
        g.fy = layout->fy * strength_unit_factor * 1000.0;
    set_beam_covers(g);
    // The custom-layout warnings are written once per beam.
    layout_min_steel_warning_gate = 1;
    layout_max_steel_warning_gate = 1;
    layout_outside_warning_gate = 1;
    const int32_t n = static_cast<int32_t>(g.forces.moment_max.size());
    const double dx = g.L / (n - 1);
    face_design worst[2][3];  // [top, bottom][third]: the design at the largest moment of each
    int32_t flags = 0;
    for (int32_t s = 0; s < n && s < conc_capacity_stations; ++s) {
        const double x = s * dx;
        const double moments[2] = {std::max(g.forces.moment_max[(size_t)s], 0.0) * g.moment,
                                   std::max(-g.forces.moment_min[(size_t)s], 0.0) * g.moment};
        t.ast_req[s] = 0.0;
        for (int32_t face = 0; face < 2; ++face) {
            if (moments[face] <= 0.0)
                continue;
            face_design f = design_face(g, layout, &flags, moments[face], x, face == 0 ? 1 : -1);
            f.station = s;
            t.ast_req[s] = std::max(t.ast_req[s], f.As_req);
            // A region's bars must carry its largest moment.
            face_design& w = worst[face][third_of(x, g.L)];
            if (w.station < 0 || f.Mu > w.Mu)
                w = f;
        }
    }
    free_conc_result_list_a(static_cast<cur_tenstl_term*>(t.tenstl->head));
    cur_tenstl_term* head = nullptr;
    init_tenstl_results(&head, 1, 1);
    t.tenstl->head = head;
    head->span = 1;
    head->span_start = 0.0;
    head->span_end = g.L / length_unit_factor;
    for (int32_t face = 0; face < 2; ++face)
        for (int32_t third = 0; third < 3; ++third)
            write_block(g, worst[face][third], 3 * face + third, 2 * third + face, head);
    // The span's governing face design: the largest unity over its thirds.
    face_design governing[2];
    for (int32_t face = 0; face < 2; ++face)
        for (const face_design& f : worst[face])
            if (f.station >= 0 && (governing[face].station < 0 || face_unity(f) > face_unity(governing[face])))
                governing[face] = f;
    uc_term* uc = unity_record(t);
    write_unity(g, governing[0], &uc->top, &uc->top_moment, &uc->phi_top);
    write_unity(g, governing[1], &uc->bottom, &uc->bottom_moment, &uc->phi_bottom);
    t.unity->state = conc_state_designed;
    t.unity->flags |= flags;
    t.tenstl->state = conc_state_designed;
}

// Shear magnitude of the envelope at x (inches), linear between stations.
double shear_at(const grade_beam& g, double x)
{
    const int32_t n = static_cast<int32_t>(g.forces.shear_max.size());
    const double dx = g.L / (n - 1);
    auto magnitude = [&](int32_t s) {
        return std::max(std::fabs(g.forces.shear_max[(size_t)s]), std::fabs(g.forces.shear_min[(size_t)s]));
    };
    const int32_t s = std::clamp(static_cast<int32_t>(x / dx), 0, n - 2);
    const double t = std::clamp(x / dx - s, 0.0, 1.0);
    return (1.0 - t) * magnitude(s) + t * magnitude(s + 1);
}

// One station's shear section: the tension face's bars of its third give d and As.
struct shear_station {
    double vu = 0.0;    // pounds, over the rule's shear limit
    double d = 0.0;
    double as = 0.0;
};

shear_station station_shear(const grade_beam& g, const cur_tenstl_term& term, int32_t s, double x)
{
    shear_station st;
    const bool top = g.forces.moment_max[(size_t)s] > -g.forces.moment_min[(size_t)s];
    const int32_t group = 2 * third_of(x, g.L) + (top ? 0 : 1);
    const int32_t index = term.bars[group][1], count = term.bars[group][0];
    st.d = g.h;
    bar_layer_effective_depth(g.rule, g.h, &st.d, index >= 0 ? index : -1, top ? 1 : -1);
    st.as = bar_area_times(index, count);
    // Stations within d of an end take the shear at d.
    const double at = g.L > 2.0 * st.d ? std::clamp(x, st.d, g.L - st.d) : 0.5 * g.L;
    st.vu = shear_at(g, at) * g.force;
    if (g.rule->max_shear_check > 0.0)
        st.vu /= g.rule->max_shear_check;
    return st;
}

// What the stirrup design of one beam keeps between its steps.
struct shear_pass {
    const grade_beam* g = nullptr;
    int32_t bar = -1, legs = 2;
    double av = 0.0;
    double dx = 0.0;                      // station spacing, inches
    int32_t last = 0;                     // last station
    std::vector<shear_station> stations;
    shrstl_term* rec = nullptr;
};

// Strengths of region r, whose stirrups the cut has placed, designed at station gov.
void region_strength(shear_pass& p, int32_t r, int32_t gov)
{
    const grade_beam& g = *p.g;
    shrstl_term& rec = *p.rec;
    const shear_station& st = p.stations[(size_t)gov];
    const double sf = section_dimension_factor;
    double vs = 0, vc = 0, vn = 0, req = 0, prov = 0;
    conc_shear_capacity_by_code(st.vu, g.lambda, p.av, g.fyv, st.d, g.bw, g.fc, g.h, st.as, 0.0, rec.spacing[r] * sf,
                                &vs, &vc, &vn, &req, &prov);
    rec.bar[r] = rec.spacing[r] > 0 ? p.bar : -1;
    rec.vs[r] = vs / g.force;
    rec.vc[r] = vc / g.force;
    rec.vn[r] = vn / g.force;
    rec.avs_required[r] = req / sf;
    rec.avs_provided[r] = prov / sf;
}

// The beam is one span between its ends; regions start and end the first stirrup in from them.
stirrup_span_frame beam_frame(const shear_pass& p)
{
    stirrup_span_frame frame;
    frame.last = p.last;
    frame.dx = p.dx;
    frame.start_distance = first_stirrup_offset * section_dimension_factor;
    frame.end_distance = p.g->L - frame.start_distance;
    frame.spacing_unit = section_dimension_factor;
    return frame;
}

// No station needs stirrups: fixed regions with the concrete strength alone.
void fixed_regions(shear_pass& p)
{
    stirrup_region_stations at;
    fixed_stirrup_regions(beam_frame(p), p.rec, &at);
    for (int32_t r = 0; r < 4; ++r) {
        if (at.governing[r] < 0)
            continue;
        const shear_station& st = p.stations[(size_t)at.governing[r]];
        const double vc = conc_shear_concrete_only_by_code(p.g->lambda, st.d, p.g->bw, p.g->fc, p.g->h, st.as, 0.0);
        p.rec->vc[r] = p.rec->vn[r] = vc / p.g->force;
    }
}

// Each region is designed at the station of its largest Vu.
void form_regions(shear_pass& p, int32_t* sec, int32_t uniform)
{
    std::vector<double> vu;
    for (const shear_station& st : p.stations)
        vu.push_back(st.vu);
    stirrup_region_stations at;
    cut_stirrup_regions(sec, vu.data(), beam_frame(p), uniform, p.rec, &at);
    for (const int32_t r : stirrup_region_order)
        if (at.governing[r] >= 0)
            region_strength(p, r, at.governing[r]);
}

// Unity per station against its region's strength (the concrete alone outside the regions).
void span_unity(const shear_pass& p)
{
    const grade_beam& g = *p.g;
    uc_term* uc = unity_record(fnd_bm_terms[g.row]);
    for (int32_t j = 0; j <= p.last; ++j) {
        const shear_station& st = p.stations[(size_t)j];
        const int32_t r = shear_region_of_station(p.rec->bounds, j);
        const double vn = r >= 0 ? p.rec->vn[r] * g.force
                                 : conc_shear_concrete_only_by_code(g.lambda, st.d, g.bw, g.fc, g.h, st.as, 0.0);
        const double phi_vn = phi_factors[4] * vn;
        const double ratio = phi_vn > 0.0 ? st.vu / phi_vn : conc_failed_unity;
        if (j > 0 && !(ratio > uc->shear.ratio))
            continue;
        uc->shear.ratio = ratio;
        uc->shear.station = j + 1;
        uc->shear.capacity = phi_vn / g.force;
        uc->shear_value = st.vu / g.force;
    }
}

void design_beam_shear(const grade_beam& g)
{
    fnd_bm_term& t = fnd_bm_terms[g.row];
    const cur_tenstl_term& term = *static_cast<cur_tenstl_term*>(t.tenstl->head);
    set_beam_covers(g);
    shear_pass p;
    p.g = &g;
    p.bar = g.rule->shear_bar;
    p.legs = g.rule->legs_per_stirrup > 0 ? g.rule->legs_per_stirrup : 2;
    p.av = bar_area_times(p.bar, p.legs);
    // The station lists of one envelope are read side by side.
    const size_t size = g.forces.shear_max.size();
    if (size < 2 || g.forces.shear_min.size() != size || g.forces.moment_max.size() != size ||
        g.forces.moment_min.size() != size)
        return;
    const int32_t n = static_cast<int32_t>(size);
    p.last = n - 1;
    p.dx = g.L / (n - 1);
    std::vector<int32_t> sec(static_cast<size_t>(n) + 5, 0);
    double smallest = 1000.0;
    bool needs = false;
    for (int32_t s = 0; s < n; ++s) {
        p.stations.push_back(station_shear(g, term, s, s * p.dx));
        const shear_station& st = p.stations.back();
        double spacing = 0, vs = 0, vc = 0, vn = 0, req = 0, prov = 0;
        conc_shear_reinf_by_code(st.vu, g.lambda, p.av, g.fyv, st.d, g.bw, g.fc, g.h, st.as, 0.0, &spacing, &vs,
                                 &vc, &vn, &req, &prov);
        if (spacing > 0.0) {
            needs = true;
            smallest = std::min(smallest, spacing);
        }
        sec[(size_t)s] = static_cast<int32_t>(spacing);
    }

    shrstl_term* head = static_cast<shrstl_term*>(t.shrstl->head);
    init_shrstl_results(&head, 1);
    t.shrstl->head = p.rec = head;
    t.shrstl->state = conc_state_designed;
    if (!needs) {
        fixed_regions(p);
    } else {
        int32_t flag = fill_stirrup_gaps(sec.data(), 0, p.last);
        round_spacings(sec.data(), smallest, 0, p.last);
        const int32_t uniform = shear_regions(sec.data(), &flag, p.dx, 0, p.last);
        form_regions(p, sec.data(), uniform);
    }
    span_unity(p);
}

// Designs each readable grade beam (one, or every beam with -1) with `design`, polling for
// cancel every third row. With a step text, the run over every beam shows it on the solution
// dialog and steps its bar at each poll.
template <typename Design>
void design_grade_beams(int32_t beam, const char* step_text, Design design)
{
    if (!design_pending())
        return;
    set_concrete_code_factors();
    const bool shown = step_text != nullptr && beam < 0;
    if (shown)
        begin_solution_step(step_text, fnd_beam_count / 3);
    const int32_t first = beam < 0 ? 0 : beam;
    const int32_t last = beam < 0 ? fnd_beam_count - 1 : std::min(beam, fnd_beam_count - 1);
    for (int32_t row = first; row <= last; ++row) {
        if (row % 3 == 0) {
            if (shown)
                step_solution_progress();
            if (progress().cancelled())
                return;
        }
        grade_beam g{};
        if (read_grade_beam(row, &g))
            design(row, g);
    }
}

}  // namespace

void design_concrete_beam_flexure(int32_t beam)
{
    slab_strip_design = 0;
    design_grade_beams(beam, "Perform Concrete Beam Bending Design...", [](int32_t, grade_beam& g) {
        design_beam_flexure(g);
        env_conc_ready = 1;
    });
}

void design_concrete_beam_shear(int32_t beam)
{
    design_grade_beams(beam, nullptr, [](int32_t row, grade_beam& g) {
        if (fnd_bm_terms[row].tenstl->head != nullptr)
            design_beam_shear(g);
    });
}
