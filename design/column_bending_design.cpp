#include "design/column_bending_design.h"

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
#include "core/number_format.h"
#include "core/product_variant.h"
#include "core/progress.h"
#include "core/text_fields.h"
#include "core/warning_log.h"
#include "design/bar_size_table.h"
#include "design/beam_bending_design.h"
#include "design/column_bar_layouts.h"
#include "design/column_interaction.h"
#include "design/column_section_helpers.h"
#include "design/column_slenderness.h"
#include "design/conc_design_records.h"
#include "design/conc_member_geometry.h"
#include "design/concrete_code.h"
#include "design/concrete_code_factors.h"
#include "design/concrete_section_strength.h"
#include "design/rebar_layout_lookup.h"
#include "design/section_capacity.h"
#include "model/design_rules.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "model/member_geometry.h"
#include "model/member_span_fields.h"
#include "model/table_basics.h"
#include "sections/shape_props.h"
#include "settings/global_params.h"
#include "model/section_lookup.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"
#include "units/unit_selection.h"

namespace {

constexpr double clean_threshold = 0.1;  // lb-in
constexpr double pi = 3.14159265358979323846;
constexpr int32_t min_span_stations = 5;
constexpr int32_t max_layout_bars = 200;
constexpr int32_t designed_flag_bits = 0x10 | 0x2;
constexpr int32_t member_type_column = 2;

// Once-per-member messages.
int32_t min_steel_gate = 1;
int32_t max_steel_gate = 1;

void warn(const char* format, const char* label)
{
    char text[320];
    std::snprintf(text, sizeof text, format, label);
    add_warning_message(text);
}

void warn_at(const char* format, const char* label, double position)
{
    char where[64];
    std::snprintf(where, sizeof where, "%s %s", format_browse_number(position), units_labels[label_slot_lengths]);
    char text[320];
    std::snprintf(text, sizeof text, format, label, where);
    add_warning_message(text);
}

struct member_context {
    int32_t member;
    int32_t combination;
    bool redesign;
    char label[40];
    double lf, df, ff, mf;  // inches, pounds and pound-inches per unit
    double clear;
    double i_offset, j_offset;
    double spacing;
    int32_t stations;
    const design_rule_record* rule;
    double limit;
    col_flex_layout* layout;
    bool round;
    double depth, width, ag, iy, iz;
    double fc, fy, ec, beta1;
    conc_col_results* results;
    int32_t* flags;
    int32_t local_flags;
    bool stop;
};

struct station_forces {
    double p, my, mz;
};

station_forces forces_at(const member_context& c, int32_t station)
{
    const member_station_forces* f = station_forces_of(c.combination, c.member, station);
    if (f == nullptr) return {0.0, 0.0, 0.0};
    return {f->axial * c.ff, f->moment_yy * c.mf, f->moment_zz * c.mf};
}

// Axis 1 bends with Mz over the depth, axis 2 with My over the width.
struct span_data {
    int32_t first, last;
    std::vector<int32_t> governing;
    double end_a[2], end_b[2];  // end moments per axis (at first, negated at last)
    double ratio[2];
    double smaller[2];
    double larger_end;
    double mmin_z, mmin_y;
    double length;
    double start;
};

bool designable(int32_t m, int32_t combination)
{
    const member_record& r = bm_data[m];
    if ((r.member_flags & designed_flag_bits) != designed_flag_bits) return false;
    if (r.material_type != material_concrete || member_design_type(m) != member_type_column) return false;
    if (combination < 0 || combination >= LC_count || LC_data[combination].design_concrete == 0) return false;
    return combination_has_om_factor(combination) == 0;
}

template <class T>
T* zeroed(size_t n, const char* name)
{
    T* p = static_cast<T*>(std::calloc(n, sizeof(T)));
    if (p == nullptr) alloc_failure_exit(name);
    return p;
}

void set_up_tables(int32_t combination)
{
    alloc_conc_col_tables(combination);
    conc_col_unity_row* unity = conc_col_unity_results[combination];
    conc_result_row* tenstl = conc_col_tenstl_results[combination];
    for (int32_t m = 0; m < member_count; ++m) {
        if (!designable(m, combination)) {
            unity[m].state = tenstl[m].state = conc_state_not_designed;
            continue;
        }
        unity[m].state = tenstl[m].state = conc_state_designed;
        std::free(unity[m].uc);
        unity[m].uc = zeroed<conc_col_results>(1, "conc_col_results");
        unity[m].flags = 0;
        col_tenstl_term* head = static_cast<col_tenstl_term*>(tenstl[m].head);
        init_col_tenstl_results(&head, member_span_count(m));
        tenstl[m].head = head;
    }
}

void find_layout(member_context& c)
{
    char name[label_size + 1] = {};
    std::snprintf(name, sizeof name, "%s", aisc_parms[c.member].layout_texts[0]);
    pad_text(name, label_size - 1);
    char optimize[label_size + 1] = "Optimize";
    pad_text(optimize, label_size - 1);
    if (rebar_layout_name_equal(name, optimize)) return;
    find_col_flex_layout(name, &c.layout);
    if (c.layout == nullptr) return;
    if ((c.layout->arrangement == 1) != c.round) {
        if (!c.redesign)
            warn("Member %s: No investigation! Circular layout is applied to a rectangular section or vice "
                 "versa.Regular design performed",
                 c.label);
        c.layout = nullptr;
        return;
    }
    int32_t bars = 0;
    for (int32_t row = c.layout->first_layer; row >= 0 && row < static_cast<int32_t>(db_col_flex_layers.size());
         row = db_col_flex_layers[row].next)
        bars += db_col_flex_layers[row].bar_count;
    bars += c.layout->bar_count;
    if (bars > max_layout_bars) {
        if (!c.redesign)
            warn("Member %s: More than 200 bars not allowed. No rebar layout used. Regular design performed",
                 c.label);
        c.layout = nullptr;
        return;
    }
    dynamic_rebar_set = c.layout->rebar_set;
    init_dynamic_rebar_data();
}

bool read_section(member_context& c)
{
    const member_record& m = bm_data[c.member];
    section_props props{};
    int32_t kind = 0;
    int32_t family = 0;
    get_shape_props(m.shape, &kind, &family, &props, 0.0);
    c.round = kind == shape_concrete_round;
    stress_block_kind = c.round ? shape_concrete_round : shape_concrete_rectangle;
    c.depth = props.dimensions[0];
    c.width = c.round ? c.depth : props.dimensions[1];
    if (c.depth <= 0.0 || c.width <= 0.0) return false;
    if (c.round) {
        c.ag = pi * c.depth * c.depth / 4.0;
        c.iy = c.iz = pi * std::pow(c.depth, 4) / 64.0;
    } else {
        c.ag = c.depth * c.width;
        c.iz = c.width * std::pow(c.depth, 3) / 12.0;
        c.iy = c.depth * std::pow(c.width, 3) / 12.0;
    }
    concrete_member_strengths strengths;
    const bool concrete = concrete_member_strengths_of(m, c.layout ? &c.layout->fy : nullptr, strengths);
    c.rule = strengths.rule;
    c.limit = strengths.limit;
    if (!concrete) return false;
    c.fc = strengths.fc;
    c.fy = strengths.fy;
    c.ec = strengths.ec;
    c.beta1 = strengths.beta1;
    return true;
}

// Cover to the ties within a quarter of the section; false ends the member (redesign).
bool set_cover(member_context& c)
{
    col_shear_cover = c.rule->cover_top * c.df;
    if (c.layout != nullptr) return true;
    if (col_shear_cover <= 0.25 * c.depth && col_shear_cover <= 0.25 * c.width) return true;
    if (c.redesign) {
        member_max_bending_unity = 1.5 * c.limit;
        return false;
    }
    const bool depth_smaller = c.depth < c.width;
    col_shear_cover = 0.25 * std::min(c.depth, c.width);
    warn(depth_smaller ? "Member %s: Column Top Cover Value too large.  25%% of member depth used instead."
                       : "Member %s: Column Top Cover Value too large.  25%% of member width used instead.",
         c.label);
    return true;
}

int32_t round_station(double value)
{
    const double whole = std::floor(value);
    return static_cast<int32_t>(value - whole > 0.5 ? whole + 1.0 : whole);
}

enum class span_fit { designed, too_short, few_stations };

span_fit span_stations(const member_context& c, int32_t s, int32_t spans, span_data* d)
{
    double start_face = 0.0;
    double end_face = 0.0;
    if (bm_terms != nullptr && bm_terms[c.member].i_facelist != nullptr) start_face = bm_terms[c.member].i_facelist[s] * c.df;
    if (bm_terms != nullptr && bm_terms[c.member].j_facelist != nullptr) end_face = bm_terms[c.member].j_facelist[s] * c.df;
    if (s == 0 && c.i_offset > 0.0) start_face = 0.0;
    if (s == spans - 1 && c.j_offset > 0.0) end_face = 0.0;
    const double end = d->start + d->length;
    if (d->length - (start_face + end_face) <= 12.0) return span_fit::too_short;
    d->first = round_station((d->start + start_face) / c.spacing);
    d->last = std::min(round_station((end - end_face) / c.spacing), c.stations - 1);
    return d->last - d->first + 1 >= min_span_stations ? span_fit::designed : span_fit::few_stations;
}

void find_governing(const member_context& c, span_data* d)
{
    int32_t at[6] = {d->first, d->first, d->first, d->first, d->first, d->first};
    station_forces best = forces_at(c, d->first);
    double ext[6] = {best.p, best.p, best.my, best.my, best.mz, best.mz};
    for (int32_t st = d->first + 1; st <= d->last; ++st) {
        const station_forces f = forces_at(c, st);
        const double v[6] = {f.p, f.p, f.my, f.my, f.mz, f.mz};
        for (int32_t q = 0; q < 6; ++q) {
            const bool larger = q % 2 == 0;
            if (larger ? v[q] > ext[q] : v[q] < ext[q]) {
                ext[q] = v[q];
                at[q] = st;
            }
        }
    }
    d->governing = {d->first, d->last, d->first + (d->last - d->first) / 2};
    d->governing.insert(d->governing.end(), at, at + 6);
    std::sort(d->governing.begin(), d->governing.end());
    d->governing.erase(std::unique(d->governing.begin(), d->governing.end()), d->governing.end());
    double ma = 0.0;
    double mb = 0.0;
    col_min_eccentricity_moments(c.width, c.depth, ext[0], &ma, &mb);
    d->mmin_z = mb;
    d->mmin_y = ma;
    const station_forces a = forces_at(c, d->first);
    const station_forces b = forces_at(c, d->last);
    const double first_end[2] = {a.mz, a.my};
    const double last_end[2] = {-b.mz, -b.my};
    d->larger_end = 0.0;
    for (int32_t axis = 0; axis < 2; ++axis) {
        const bool first_larger = std::fabs(first_end[axis]) >= std::fabs(last_end[axis]);
        const double m2 = first_larger ? first_end[axis] : last_end[axis];
        const double m1 = first_larger ? last_end[axis] : first_end[axis];
        d->end_a[axis] = first_end[axis];
        d->end_b[axis] = last_end[axis];
        d->smaller[axis] = m1;
        d->ratio[axis] = m2 * m2 > 1e-6 ? m1 / m2 : 0.0;
        if (axis == 0) d->larger_end = m2;
    }
}

// Slenderness state of the span: K from the design parameters, the span as unbraced length.
void set_slenderness_state(const member_context& c, const span_data& d)
{
    const aisc_parms_record& parms = aisc_parms[c.member];
    const double kz = parms.k_zz > 0.0 ? parms.k_zz : 1.0;
    const double ky = parms.k_yy > 0.0 ? parms.k_yy : 1.0;
    // Radii of gyration as the concrete codes take them: 0.3 h of a rectangle, 0.25 D of a circle.
    const double rz = c.round ? 0.25 * c.depth : 0.3 * c.depth;
    const double ry = c.round ? 0.25 * c.depth : 0.3 * c.width;
    col_design_state.axis[0] = {kz, d.length, kz * d.length / rz, d.length / rz, parms.sway_zz != 0 ? 1 : 0};
    col_design_state.axis[1] = {ky, d.length, ky * d.length / ry, d.length / ry, parms.sway_yy != 0 ? 1 : 0};
    col_design_state.h2 = c.width;
    col_design_state.cover = col_shear_cover;
    col_design_state.gamma_c = concrete_material_factor;
    col_design_state.gamma_s = steel_material_factor;
    col_design_state.max_kl_r = std::max(col_design_state.axis[0].kl_r, col_design_state.axis[1].kl_r);
    const int32_t combination = c.combination;
    col_design_state.pdelta_option = (combination >= 0 && combination < LC_count) ? LC_data[combination].pdelta : 0;
}

struct slender_terms {
    slender_column_outputs out;
};

// Design moments of a station after slenderness: Mz about axis 1, My about axis 2.
slender_terms slender_moments(const member_context& c, const span_data& d, station_forces* f, int32_t size,
                              int32_t report)
{
    slender_column_inputs in{};
    in.r[0] = d.ratio[0];
    in.r[1] = d.ratio[1];
    in.pu = f->p;
    in.p = f->p;
    in.ec = c.ec;
    in.i[0] = c.iz;
    in.i[1] = c.iy;
    in.fc = c.fc;
    in.ag = c.ag;
    in.h1 = c.depth;
    in.fy = c.fy;
    for (int32_t axis = 0; axis < 2; ++axis) {
        in.ma[axis] = d.end_a[axis];
        in.mb[axis] = d.end_b[axis];
        in.ms[axis] = d.smaller[axis];
    }
    in.m2s_ec = d.smaller[1];
    in.me = d.larger_end;
    in.mmin[0] = d.mmin_z;
    in.mmin[1] = d.mmin_y;
    in.bar = size;
    in.tie_bar = c.rule->shear_bar;
    in.report = report;
    in.member_flags = bm_data[c.member].member_flags;
    in.label = bm_data[c.member].label;
    slender_terms t{};
    t.out.m[0] = f->mz;
    t.out.m[1] = f->my;
    for (int32_t a = 0; a < 2; ++a) t.out.mc[a] = t.out.mchk[a] = -1.0;
    uint32_t flags = static_cast<uint32_t>(*c.flags);
    slender_column(in, &t.out, &flags, nullptr);
    if (!c.redesign) *c.flags = static_cast<int32_t>(flags);
    f->mz = t.out.mc[0] != -1.0 ? t.out.mc[0] : t.out.m[0];
    f->my = t.out.mc[1] != -1.0 ? t.out.mc[1] : t.out.m[1];
    if (c.round) {
        f->mz = std::hypot(f->mz, f->my);
        f->my = 0.0;
    }
    return t;
}

col_check_input check_input(const member_context& c, const station_forces& f, int32_t count, int32_t size, double as,
                            bar_layout* bars, int32_t final_check)
{
    col_check_input in{};
    in.state = col_load_state(f.p, f.my, f.mz);
    in.p = f.p;
    in.my = f.my;
    in.mz = f.mz;
    in.b = c.width;
    in.h = c.depth;
    in.ag = c.ag;
    in.fc = c.fc;
    in.ec = c.ec;
    in.beta1 = c.beta1;
    in.fy = c.fy;
    in.count = count;
    in.size = size;
    in.as = as;
    in.bars = bars;
    in.rule = c.rule;
    in.cover = col_shear_cover;
    in.final_check = final_check;
    in.round = c.round ? 1 : 0;
    in.label = c.label;
    double dummy = 0.0;
    col_axial_strengths(f.p, c.fc, c.ag, count, size, c.fy, &in.p0, &in.pmax, &dummy);
    return in;
}

double arrangement_area(int32_t count, int32_t size) { return count * rebar_data[size].area; }

// The design loop of one span: the smallest arrangement that passes at every governing station.
void design_bars(const member_context& c, const span_data& d, int32_t* count, int32_t* size)
{
    for (const int32_t st : d.governing) {
        station_forces f = forces_at(c, st);
        kl_r_limits(f.p, c.label, nullptr);
        slender_moments(c, d, &f, *size, 1);
        clean_col_forces(&f.p, &f.my, &f.mz, c.ag, c.fc, c.depth, c.width, 0.0);
        const int32_t state = col_load_state(f.p, f.my, f.mz);
        int32_t n = 0;
        int32_t s = c.rule->min_flexural_bar;
        double ratio = 0.0;
        initial_col_bar_arrangement(f.p, c.limit, c.depth, c.width, c.ag, c.fy, c.fc, *c.rule, &n, &s, &ratio);
        if (*count > 0 && arrangement_area(n, s) < arrangement_area(*count, *size)) {
            n = *count;
            s = *size;
        }
        *count = n;
        *size = s;
        if (c.limit < ratio || state < 1 || state > 7) continue;
        for (;;) {
            bar_layout* bars = nullptr;
            get_max_capacity_bars_col(*size, *count, c.width, c.depth, *c.rule, &bars);
            col_check_result r{};
            col_interaction_check(check_input(c, f, *count, *size, arrangement_area(*count, *size), bars, 0), &r);
            free_bar_layout_list(bars);
            if (r.unity <= c.limit && r.status == 0) break;
            int32_t done = 0;
            next_col_bar_arrangement(c.depth, c.width, c.ag, *c.rule, count, size, &done, c.fy, f.p);
            if (done != 0) break;
        }
    }
}

void record_span(const member_context& c, col_tenstl_term* t, const station_forces& f, int32_t station,
                 const col_check_result& r, const slender_terms& sl)
{
    t->my_p = f.p != 0.0 && f.my != 0.0 ? f.my / f.p / c.lf : 0.0;
    t->mz_p = f.p != 0.0 && f.mz != 0.0 ? f.mz / f.p / c.lf : 0.0;
    t->na_y = r.na_y != -999.0 ? r.na_y / c.lf : -999.0;
    t->na_z = r.na_z != -999.0 ? r.na_z / c.lf : -999.0;
    t->phi = r.phi;
    t->pcap = r.pn / c.ff;
    t->p0 = r.p0 / c.ff;
    t->mcap_y = r.u > 0.0 ? r.u / c.mf : -1.0;
    t->mcap_z = r.v > 0.0 ? r.v / c.mf : -1.0;
    const bool contour = r.contour_used && !r.capped;
    t->contour_y = contour ? r.mnoy / c.mf : -1.0;
    t->contour_z = contour ? r.mnoz / c.mf : -1.0;
    t->cm_z = sl.out.cm[0];
    t->cm_y = sl.out.cm[1];
    if (sl.out.mc[0] != -1.0) t->mc_z = sl.out.mc[0] / c.mf;
    if (sl.out.mc[1] != -1.0) t->mc_y = sl.out.mc[1] / c.mf;
    t->unbraced_z = col_design_state.axis[0].l / c.lf;
    t->unbraced_y = col_design_state.axis[1].l / c.lf;
    if (concrete_code == 4 || concrete_code == 7) {
        t->k_y = col_design_state.axis[1].k * col_design_state.axis[1].l / c.width;
        t->k_z = col_design_state.axis[0].k * col_design_state.axis[0].l / c.depth;
    } else {
        t->k_y = col_design_state.axis[1].k;
        t->k_z = col_design_state.axis[0].k;
    }
    t->combination = c.combination + 1;
    t->station = station + 1;
    t->p = f.p / c.ff;
    t->my = f.my / c.mf;
    t->mz = f.mz / c.mf;
}

// The final check of one span with its final bars; false ends the member.
bool final_check(member_context& c, const span_data& d, col_tenstl_term* t, int32_t count, int32_t size)
{
    double as_min = 0.0;
    double as_max = 0.0;
    col_steel_limits(c.ag, &as_min, &as_max, c.fy);
    bar_layout* bars = nullptr;
    double as = 0.0;
    if (c.layout == nullptr) {
        as = arrangement_area(count, size);
        get_max_capacity_bars_col(size, count, c.width, c.depth, *c.rule, &bars);
    }
    double best = 0.0;
    for (const int32_t st : d.governing) {
        station_forces f = forces_at(c, st);
        const double position = std::min(st * c.spacing, c.clear);
        if (c.layout != nullptr) {
            free_bar_layout_list(bars);
            bars = nullptr;
            int32_t first_size = -1;
            fill_col_rebar_list_user_defined(position, *c.layout, c.width, c.depth, c.clear, bm_data[c.member].label,
                                             &as, &bars, &first_size, &first_size, nullptr);
            size = first_size;
            t->as = as / (c.df * c.df);
            t->as_ratio = as / c.ag;
            if (bars == nullptr) {
                if (c.redesign) {
                    member_max_bending_unity = 1.5 * c.limit;
                } else {
                    warn_at("Member %s at %s: The rebar does not exist. No Capacity Calculated.", c.label,
                            position / c.lf);
                    *c.flags |= col_flag_layout_missing;
                }
                return false;
            }
            if (!c.redesign && as < as_min) {
                if (min_steel_gate != 0)
                    warn_at("Member %s at %s: Custom rebar layout does not meet min steel (As,min) per Global "
                            "Parameters",
                            c.label, position / c.lf);
                min_steel_gate = 0;
                *c.flags |= col_flag_min_steel;
            }
            if (!c.redesign && as > as_max) {
                if (max_steel_gate != 0)
                    warn_at("Member %s at %s: The rebar provided is more than Maximum Allowed by Code.", c.label,
                            position / c.lf);
                max_steel_gate = 0;
            }
            kl_r_limits(f.p, c.label, nullptr);
        } else if (!c.redesign && as < as_min) {
            if (min_steel_gate != 0) warn("Member %s : Unable to provide min steel (As,min) per Global Parameters", c.label);
            min_steel_gate = 0;
            *c.flags |= col_flag_min_steel;
        }
        const slender_terms sl = slender_moments(c, d, &f, size, c.layout != nullptr ? 1 : 0);
        double pmax = 0.0;
        double p0 = 0.0;
        concrete_section_strength(f.p, c.fc, c.fy, c.ag, as, &pmax, &p0);
        double tension = 0.0;
        double unused = 0.0;
        if (f.p < 0.0) concrete_section_strength(-1.0, c.fc, c.fy, c.ag, as, &unused, &tension);
        clean_col_forces(&f.p, &f.my, &f.mz, c.ag, c.fc, c.depth, c.width, std::fabs(tension));
        col_check_input in = check_input(c, f, count, size, as, bars, 1);
        in.pmax = pmax;
        in.p0 = p0;
        col_check_result r{};
        if (c.results != nullptr) r.exponent = c.results->exponent;
        col_interaction_check(in, &r);
        if (in.state == 8) continue;
        if (r.unity > best) {
            best = r.unity;
            record_span(c, t, f, st, r, sl);
        }
        if (c.redesign) {
            member_max_bending_unity = std::max(member_max_bending_unity, r.unity);
        } else if (c.results != nullptr && r.unity > c.results->unity_ratio) {
            conc_col_results& u = *c.results;
            u.unity_ratio = r.unity;
            u.station = st + 1;
            u.phi = r.phi;
            u.exponent = r.exponent;
            u.pcap = r.pn / c.ff;
            u.mcap_y = r.u > 0.0 ? r.u / c.mf : -1.0;
            u.mcap_z = r.v > 0.0 ? r.v / c.mf : -1.0;
            u.contour_y = r.contour_used && !r.capped ? r.mnoy / c.mf : -1.0;
            u.contour_z = r.contour_used && !r.capped ? r.mnoz / c.mf : -1.0;
            u.p = f.p / c.ff;
            u.my = f.my / c.mf;
            u.mz = f.mz / c.mf;
            const bool exact = global_params.biaxial_method == 2;
            *c.flags = (*c.flags & ~(col_flag_exact_fell_back | col_flag_capped)) |
                       (r.contour_used && exact ? col_flag_exact_fell_back : 0) |
                       (r.contour_used && r.capped ? col_flag_capped : 0);
        }
    }
    free_bar_layout_list(bars);
    return true;
}

void design_member(member_context& c, col_tenstl_term* chain)
{
    const int32_t m = c.member;
    std::snprintf(c.label, sizeof c.label, "%s", trim_copy(bm_data[m].label, 2));
    c.lf = length_unit_factor;
    c.df = section_dimension_factor;
    c.ff = units_factors[factor_slot_forces] * 1000.0;
    c.mf = units_factors[factor_slot_moments] * 1000.0;
    c.stations = member_result_stations;
    double length = 0.0;
    member_length(m, &length);
    member_end_offsets(m, &c.i_offset, &c.j_offset);
    c.i_offset = std::max(c.i_offset, 0.0) * c.lf;
    c.j_offset = std::max(c.j_offset, 0.0) * c.lf;
    c.clear = length * c.lf - (c.i_offset + c.j_offset);
    member_clear_length = c.clear;
    if (c.clear <= 1e-10 || c.stations < 2) return;
    if (!c.redesign) {
        char text[320];
        std::snprintf(text, sizeof text, "Perform Concrete Column Bending Design : %s", c.label);
        show_solution_step(text);
    }
    c.spacing = c.clear / (c.stations - 1);
    if (!read_section(c)) return;
    find_layout(c);
    if (c.layout != nullptr) c.fy = c.layout->fy * strength_unit_factor * 1000.0;
    if (!set_cover(c)) return;
    const int32_t spans = member_span_count(m);
    double start = 0.0;
    col_tenstl_term* t = chain;
    for (int32_t s = 0; s < spans && t != nullptr && !c.stop; ++s, t = t->next_span) {
        span_data d{};
        d.start = start;
        if (spans == 1) {
            d.length = c.clear;
        } else {
            int32_t a = 0;
            int32_t b = 0;
            span_joints(m, s, &a, &b);
            joint_distance(a, b, &d.length);
            d.length *= c.lf;
            if (s == 0) d.length -= c.i_offset;
            if (s == spans - 1) d.length -= c.j_offset;
        }
        start += d.length;
        t->span_start = d.start / c.lf;
        t->span_end = (d.start + d.length) / c.lf;
        const span_fit fit = span_stations(c, s, spans, &d);
        if (fit == span_fit::too_short) {
            if (!c.redesign) *c.flags |= conc_flag_short_span;
            if (spans == 1 && c.results != nullptr) c.results->unity_ratio = conc_failed_unity;
        }
        if (fit != span_fit::designed) continue;
        find_governing(c, &d);
        set_slenderness_state(c, d);
        int32_t count = 0;
        int32_t size = c.rule->min_flexural_bar;
        if (c.layout == nullptr) design_bars(c, d, &count, &size);
        t->bar_count = c.layout == nullptr ? count : 0;
        t->bar_size = c.layout == nullptr ? size : c.rule->min_flexural_bar;
        if (c.layout == nullptr) {
            const double as = arrangement_area(count, size);
            t->as = as / (c.df * c.df);
            t->as_ratio = as / c.ag;
        }
        if (!final_check(c, d, t, count, size)) return;
        if (c.redesign && member_max_bending_unity > c.limit) return;
    }
}

}  // namespace

void clean_col_forces(double* p, double* my, double* mz, double ag, double fc, double depth, double width,
                      double tension_strength)
{
    const double t = clean_threshold;
    if ((std::fabs(*my) > t || std::fabs(*mz) > t) && *p >= 0.0 && std::fabs(*p) / ag < 0.01 * fc) *p = 0.0;
    if (tension_strength > 0.0 && *p < 0.0 && std::fabs(*p) < 0.01 * tension_strength) *p = 0.0;
    if (std::fabs(*my) < t) *my = 0.0;
    if (std::fabs(*mz) < t) *mz = 0.0;
    if (*p != 0.0) {
        if (std::fabs(*mz / *p) < 0.01 * depth) *mz = 0.0;
        if (std::fabs(*my / *p) < 0.01 * width) *my = 0.0;
    }
    if (*my != 0.0 && *mz != 0.0) {
        if (std::fabs(*my) < 0.01 * std::fabs(*mz)) *my = 0.0;
        if (std::fabs(*mz) < 0.01 * std::fabs(*my)) *mz = 0.0;
    }
}

void conc_col_bending_design(int32_t member, int32_t combination)
{
    if (product_variant != 1 && product_variant != 2) return;
    if (bm_data == nullptr || aisc_parms == nullptr) return;
    const bool redesign = conc_redesign_active == 1;
    const int32_t lc = combination < 0 ? current_combination : combination;
    if (lc < 0 || lc >= conc_combination_slots) return;
    col_tenstl_term* redesign_chain = nullptr;
    if (redesign) {
        member_max_bending_unity = 0.0;
        if (member < 0 || member >= member_count) return;
        // Without the tables of a full design of this combination there is no status row to read:
        // the member is skipped with unity 0.
        if (conc_col_unity_results[lc] == nullptr || conc_col_unity_results[lc][member].state != conc_state_designed)
            return;
        init_col_tenstl_results(&redesign_chain, member_span_count(member));
    } else {
        set_up_tables(lc);
    }
    if (concrete_code == 0 || units_selection.consistent_units != 0 || conc_design_blocked != 0) {
        free_conc_result_list_b(redesign_chain);
        return;
    }
    if (!redesign) begin_solution_step("Perform Concrete Column Bending Design...", member_count / 3);
    const int32_t saved_kind = stress_block_kind;
    const int32_t from = redesign ? member : 0;
    const int32_t to = redesign ? member + 1 : member_count;
    for (int32_t m = from; m < to; ++m) {
        if (!redesign && m % 3 == 0) {
            progress().step();
            if (progress().cancelled()) break;
        }
        conc_col_unity_row& row = conc_col_unity_results[lc][m];
        if (row.state != conc_state_designed) continue;
        member_context c{};
        c.member = m;
        c.combination = lc;
        c.redesign = redesign;
        c.flags = &c.local_flags;
        if (!redesign) {
            c.results = static_cast<conc_col_results*>(row.uc);
            c.flags = &row.flags;
        }
        col_outside_bars_warning_armed = 1;
        design_member(c, redesign ? redesign_chain
                                  : static_cast<col_tenstl_term*>(conc_col_tenstl_results[lc][m].head));
        min_steel_gate = max_steel_gate = 1;
        col_outside_bars_warning_armed = 1;
    }
    stress_block_kind = saved_kind;
    free_conc_result_list_b(redesign_chain);
}
