#include "design/beam_bending_design.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "analysis/conc_design_gate.h"
#include "analysis/solution_progress.h"
#include "analysis/frame_solution_state.h"
#include "analysis/frame_station_results.h"
#include "analysis/joint_distance.h"
#include "core/alloc_failure.h"
#include "core/progress.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "core/warning_log.h"
#include "design/bar_size_table.h"
#include "design/beam_bar_lists.h"
#include "design/beam_section_flexure.h"
#include "design/beam_spans.h"
#include "design/conc_design_records.h"
#include "design/conc_member_geometry.h"
#include "design/concrete_code.h"
#include "design/concrete_code_factors.h"
#include "design/concrete_min_max_steel.h"
#include "design/rebar_layout_lookup.h"
#include "design/section_capacity.h"
#include "design/torsion_threshold.h"
#include "model/design_rules.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "model/member_span_fields.h"
#include "sections/shape_props.h"
#include "model/section_lookup.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"
#include "units/unit_selection.h"
#include "model/member_geometry.h"

double conc_moment_threshold = 0.1;
double member_max_bending_unity = 0.0;

namespace {

constexpr double turn_tolerance = 1e-8;
constexpr int32_t min_span_stations = 5;
constexpr double cover_limit = 0.25;
constexpr double redesign_fail_factor = 1.5;
constexpr int32_t material_type_concrete = 5;
constexpr int32_t member_type_beam = 1;
constexpr int32_t designed_flag_bits = 0x10 | 0x2;
constexpr int32_t shape_kind_tsection = 253;
constexpr double torsion_phi = 0.75;
constexpr int32_t text_size = 320;

// Bar pair slots of a region in cur_tenstl_term::bars (left, middle and right pairs).
constexpr int32_t bar_slot[6] = {0, 2, 4, 1, 3, 5};

bool near(double a, double b) { return std::fabs(a - b) <= turn_tolerance; }

void warn(const char* format, const char* label)
{
    char text[text_size];
    std::snprintf(text, sizeof text, format, label);
    add_warning_message(text);
}

// Everything one member's design needs, gathered once.
struct member_context {
    int32_t member;
    char label[40];
    double lf;           // inches per length unit
    double df;           // inches per section-dimension unit
    double mf;           // pound-inches per moment unit
    double clear;        // inches
    double spacing;      // inches between stations
    int32_t stations;
    double i_offset, j_offset;  // inches
    double depth, width, bf1, bf2, hf;
    int32_t kind;
    double fy, fc, beta1, Ec;
    double limit;        // bending unity limit
    const design_rule_record* rule;
    bm_flex_layout* layout;
    int32_t redesign;
    int32_t single;
    conc_unity_row* unity;  // null in redesign mode
    uc_term* uc;
    int32_t* flags;
    int32_t local_flags;
    bool stop;           // redesign: exceeded the limit or failed
};

double value_at(const double* a, int32_t s) { return a ? a[s] : 0.0; }

// One design region of a face with the values the unity step needs.
struct region_design {
    double capacity;   // model moment units, 0 none
    double phi;
};

void turning_from(const double* v, int32_t end, int32_t step, int32_t stop, int32_t magnitude,
                  int32_t* out)
{
    *out = -1;
    const double slope = v[end + step] - v[end];
    for (int32_t i = end + step; i != stop; i += step) {
        const double next = v[i + step];
        const double size = magnitude ? std::fabs(next) : next;
        if ((slope != 0.0 && size <= turn_tolerance) ||
            (slope < 0.0 && (next > v[i] || near(next, v[i]))) ||
            (slope > 0.0 && (next < v[i] || near(next, v[i]))) ||
            (slope == 0.0 && !near(next, v[i]))) {
            *out = i;
            return;
        }
    }
}

// Largest value over first .. last (inclusive) with its station; a later station needs a larger
// value.
void largest_over(const double* v, int32_t first, int32_t last, double* value, int32_t* station)
{
    *value = v[first];
    *station = first;
    for (int32_t i = first + 1; i <= last; ++i)
        if (v[i] > *value) {
            *value = v[i];
            *station = i;
        }
}

}  // namespace

void beam_turning_stations(const double* envelope, int32_t first, int32_t last, int32_t magnitude,
                           int32_t* left, int32_t* right)
{
    *left = *right = -1;
    if (!envelope || last - first < 2)
        return;
    turning_from(envelope, first, 1, last, magnitude, left);
    turning_from(envelope, last, -1, first, magnitude, right);
}

face_region_moments beam_face_regions(const double* v, const double* envelope, const double* other,
                                      int32_t first, int32_t last, int32_t top, double spacing,
                                      double length_factor, double whole)
{
    face_region_moments r{};
    int32_t TL = -1, TR = -1;
    beam_turning_stations(envelope, first, last, top ? 0 : 1, &TL, &TR);
    const bool tl = TL >= 0, tr = TR >= 0;
    auto bound = [&](int32_t s) { return (s - first) * spacing / length_factor; };

    double EL = v[first], ER = v[last], MM = 0.0;
    int32_t SM = -1;
    if (!tl && !tr)
        largest_over(v, std::min(first + 1, last), std::max(first + 1, last - 1), &MM, &SM);
    else
        largest_over(v, first, std::max(first, last - 1), &MM, &SM);
    const bool wrong_sign = top ? envelope[SM] <= 0.0 : envelope[SM] >= 0.0;
    if (SM == 0 || wrong_sign || (tl && SM < TL) || (tr && SM > TR))
        MM = 0.0;

    auto set_bounds = [&](double lb, double rb) {
        r.bounds_set = 1;
        r.left_end = lb;
        r.right_start = rb;
    };
    if (!(((tl || tr) && TL < TR && (EL != 0.0 || ER != 0.0)) || MM < EL || MM < ER)) {
        EL = ER = 0.0;
        const double ends[4] = {envelope[first], envelope[last], other ? other[first] : envelope[first],
                                other ? other[last] : envelope[last]};
        const double lo = *std::min_element(ends, ends + 4), hi = *std::max_element(ends, ends + 4);
        if (TL < 1 || TR < 1 || TR <= TL || hi - lo <= turn_tolerance)
            set_bounds(0.0, whole);
        else
            set_bounds(SM == TL ? 0.0 : bound(TL), SM == TR ? whole : bound(TR));
    } else if (((!tl && !tr) || (TR <= TL && ER == 0.0)) && EL >= ER) {
        MM = ER = 0.0;
        set_bounds((!tl && !tr) ? whole : bound(TL), 0.0);
    } else if (!tl && !tr) {
        MM = EL = 0.0;
        set_bounds(0.0, 0.0);
    } else if (TR <= TL && EL == 0.0) {
        MM = EL = 0.0;
        set_bounds(0.0, bound(TR));
    } else if (TL < TR && (TL <= 0 || TR <= 0 || (EL != 0.0 && ER != 0.0))) {
        if (TL > 0 && TR > 0) {
            largest_over(v, TL, TR - 1, &MM, &SM);
            bool any = false;
            for (int32_t i = TL + 1; i < TR; ++i)
                any = any || v[i] > turn_tolerance;
            if (!any)
                MM = 0.0;
            set_bounds(bound(TL), bound(TR));
        }
    } else if (EL <= 0.0 && ER > 0.0) {
        int32_t s = 0;
        largest_over(v, top ? TL : TR, last, &ER, &s);
        EL = 0.0;
        set_bounds(bound(TL), bound(TR));
    } else if (EL > 0.0 && ER > 0.0) {
        MM = 0.0;
        set_bounds(bound(TL), bound(TL));
    } else if (EL > 0.0) {
        int32_t s = 0;
        ER = 0.0;
        largest_over(v, first, TL, &EL, &s);
        set_bounds(bound(TL), bound(TR));
    }
    r.left = EL;
    r.middle = MM;
    r.right = ER;
    r.middle_station = MM > 0.0 ? SM : -1;
    return r;
}

namespace {

// A message of the member's flag word: written once per member, never during a redesign.
void member_warning(member_context& c, int32_t bit, const char* format)
{
    const bool already = (*c.flags & bit) != 0;
    *c.flags |= bit;
    if (!already && !c.redesign)
        warn(format, c.label);
}

void fail_member(member_context& c)
{
    if (c.redesign) {
        member_max_bending_unity = redesign_fail_factor * c.limit;
        c.stop = true;
        return;
    }
    if (c.uc)
        c.uc->top.ratio = c.uc->bottom.ratio = c.uc->shear.ratio = conc_failed_unity;
}

void record_unity(member_context& c, int32_t top, double unity, int32_t station, double capacity,
                  double moment, double phi)
{
    if (c.redesign) {
        member_max_bending_unity = std::max(member_max_bending_unity, unity);
        if (member_max_bending_unity > c.limit)
            c.stop = true;
        return;
    }
    if (!c.uc)
        return;
    uc_group& g = top ? c.uc->top : c.uc->bottom;
    if (unity <= g.ratio)
        return;
    g.ratio = unity;
    g.station = station + 1;
    g.capacity = capacity;
    (top ? c.uc->top_moment : c.uc->bottom_moment) = moment;
    (top ? c.uc->phi_top : c.uc->phi_bottom) = phi;
}

// The member's slab references, which widen the minimum steel of a flange in tension.
const int32_t* slab_refs(const member_context& c)
{
    return member_spans ? member_spans[c.member].slab_refs : nullptr;
}

// The bar selection for one region (Mu in pound-inches); returns false when the member cannot be
// designed.
bool design_region(member_context& c, cur_tenstl_term* t, int32_t region, double Mu,
                   int32_t station, region_design* out)
{
    out->capacity = 0.0;
    out->phi = phi_factors[3];
    if (Mu <= conc_moment_threshold)
        return true;
    const int32_t side = region < region_bot_left ? 1 : -1;
    double phi = phi_factors[3], As_req = 0, As = 0, ratio = 0, rho_max = 0, rho_min = 0, Mn = 0;
    int32_t count = -1, size = -1;
    beam_section_flexure_design(c.member, slab_refs(c), Mu / c.limit, c.width, c.depth, c.bf1, c.bf2, c.hf,
                                c.fy, c.fc, c.beta1, c.Ec, station * c.spacing, c.clear, c.rule,
                                nullptr, c.label, c.flags, 0, &phi, &count, &size, &As_req, &As,
                                &ratio, &rho_max, &rho_min, &Mn, side);
    if (count <= 0 || Mn <= 0.0) {
        if (c.redesign) {
            fail_member(c);
            return false;
        }
        if (Mn == -1.0)
            member_warning(c, conc_flag_limits_exceeded,
                           "Member %s: Required reinforcement exceeds maximum reinforcement ratios "
                           "and/or reinforcement spacing restrictions. No Code Check Possible.");
        else
            member_warning(c, conc_flag_min_bars_unusable,
                           "Member %s: Could not use 2 Minimum Flexural Bars.  No Code Check Possible.");
    }
    const double area = c.df * c.df;
    t->bars[bar_slot[region]][0] = count;
    t->bars[bar_slot[region]][1] = size;
    tenstl_region_block& b = t->blocks[region];
    b.capacity = Mn / c.mf;
    b.steel_ratio = ratio;
    b.max_steel_ratio = rho_max;
    b.min_steel_ratio = rho_min;
    b.area_provided = As / area;
    t->area_required[region] = As_req / area;
    out->capacity = Mn > 0.0 ? Mn / c.mf : 0.0;
    out->phi = phi;
    return true;
}

void unity_at(member_context& c, int32_t top, int32_t station, const region_design& r, double moment)
{
    if (r.capacity <= 0.0)
        return;
    const double demand = top ? std::max(moment, 0.0) : std::fabs(std::min(moment, 0.0));
    record_unity(c, top, demand / (r.capacity * r.phi), station, r.capacity, demand, r.phi);
}

// Steps 15 and 16: the six regions and the unity at the four stations.
void design_span_regions(member_context& c, cur_tenstl_term* t, const face_region_moments faces[2],
                         int32_t first, int32_t last)
{
    const bm_term& bt = bm_terms[c.member];
    region_design r[6]{};
    const double moments[6] = {faces[0].left, faces[0].middle, faces[0].right,
                               faces[1].left, faces[1].middle, faces[1].right};
    const int32_t at[6] = {first, faces[0].middle_station, last, first, faces[1].middle_station, last};
    for (int32_t k = 0; k < 6; ++k)
        if (!design_region(c, t, k, moments[k], std::max(at[k], 0), &r[k]))
            return;
    const int32_t top_mid = faces[0].middle_station, bot_mid = faces[1].middle_station;
    const double* mx = bt.pmoment_zz_max;
    const double* mn = bt.pmoment_zz_min;
    unity_at(c, 1, first, r[region_top_left], value_at(mx, first));
    unity_at(c, 0, first, r[region_bot_left], value_at(mn, first));
    // Each middle region is checked at its own station only.
    if (top_mid >= 0)
        unity_at(c, 1, top_mid, r[region_top_middle], value_at(mx, top_mid));
    if (bot_mid >= 0)
        unity_at(c, 0, bot_mid, r[region_bot_middle], value_at(mn, bot_mid));
    unity_at(c, 1, last, r[region_top_right], value_at(mx, last));
    unity_at(c, 0, last, r[region_bot_right], value_at(mn, last));
}

// Step 17: a custom layout checked at every station of the span.
void check_span_layout(member_context& c, int32_t first, int32_t last)
{
    bm_term& bt = bm_terms[c.member];
    for (int32_t s = first; s <= last && !c.stop; ++s) {
        const double x = std::min(s * c.spacing, c.clear);
        const double moments[2] = {value_at(bt.pmoment_zz_max, s), value_at(bt.pmoment_zz_min, s)};
        for (int32_t f = 0; f < 2; ++f) {
            const int32_t top = f == 0;
            const double m = moments[f];
            if (top ? m <= 0.0 : m >= 0.0)
                continue;
            double phi = phi_factors[3], As_req = 0, As = 0, ratio = 0, rho_max = 0, rho_min = 0, Mn = 0;
            int32_t count = 0, size = 0;
            beam_section_flexure_design(c.member, slab_refs(c), std::fabs(m) * c.mf, c.width, c.depth, c.bf1,
                                        c.bf2, c.hf, c.fy, c.fc, c.beta1, c.Ec, x, c.clear, c.rule,
                                        c.layout, c.label, c.flags, 0, &phi, &count, &size, &As_req,
                                        &As, &ratio, &rho_max, &rho_min, &Mn, top ? 1 : -1);
            if (Mn == flexure_no_layout_bar) {
                if (!c.redesign && !(*c.flags & conc_flag_bar_size_missing)) {
                    char where[96], text[text_size];
                    std::snprintf(where, sizeof where, "%s %s", format_browse_number(x / c.lf),
                                  units_labels[label_slot_lengths]);
                    std::snprintf(text, sizeof text,
                                  "Member %s at %s: The rebar does not exist. No Capacity Calculated.",
                                  c.label, where);
                    add_warning_message(text);
                }
                *c.flags |= conc_flag_bar_size_missing;
                continue;
            }
            if (Mn <= 0.0)
                continue;
            if (c.single) {
                double* cap = top ? bt.pmoment_top_capacity : bt.pmoment_bot_capacity;
                if (cap && s < conc_capacity_stations)
                    cap[s] = (top ? 1.0 : -1.0) * phi * Mn / c.mf;
                continue;
            }
            const double capacity = Mn / c.mf;
            record_unity(c, top, std::fabs(m / (phi * capacity)), s, capacity, std::fabs(m), phi);
            if (c.stop)
                return;
        }
    }
}

void torsion_warning(const member_context& c, double lambda)
{
    const char* clause = nullptr;
    switch (concrete_code) {
    case 2: clause = "ACI 318-02 11.6.1"; break;
    case 3: clause = "ACI 318-05 11.6.1"; break;
    case 12: clause = "ACI 318-08 11.5.1"; break;
    case 16: clause = "ACI 318-11 11.5.1"; break;
    default: return;
    }
    const member_span_record* parms = member_spans ? &member_spans[c.member] : nullptr;
    if (!torsion_check_needed(c.member, c.fc, c.depth, c.width, 1, torsion_phi, lambda, parms))
        return;
    char text[text_size];
    std::snprintf(text, sizeof text, "Member %s: Factored torsional moment Tu exceeds the threshold torsion per %s",
                  c.label, clause);
    add_warning_message(text);
}

// Region moments of each face (pound-inches) kept in the member's own term and replaced by the
// floor program's copy where that is larger.
void floor_link(cur_3D_term* own, cur_3D_term* floor_copy, face_region_moments faces[2])
{
    double* slots[6] = {&faces[0].left, &faces[0].middle, &faces[0].right,
                        &faces[1].left, &faces[1].middle, &faces[1].right};
    for (int32_t k = 0; k < 6; ++k) {
        if (own)
            own->region_moments[k] = *slots[k];
        if (floor_copy && std::fabs(floor_copy->region_moments[k]) > std::fabs(*slots[k]))
            *slots[k] = floor_copy->region_moments[k];
    }
}

struct span_walk {
    double position = 0.0;  // running sum, inches
    cur_3D_term* own = nullptr;
    cur_3D_term* floor_copy = nullptr;
};

// Steps 10 to 17 for one span.
void design_span(member_context& c, int32_t s, int32_t spans, cur_tenstl_term* t, span_walk& w,
                 bool linked)
{
    const bm_term& bt = bm_terms[c.member];
    int32_t ja = 0, jb = 0;
    span_joints(c.member, s, &ja, &jb);
    double face_i = bt.i_facelist ? bt.i_facelist[s] * c.df : 0.0;
    double face_j = bt.j_facelist ? bt.j_facelist[s] * c.df : 0.0;
    if (s == 0 && c.i_offset > 0.0)
        face_i = 0.0;
    if (s == spans - 1 && c.j_offset > 0.0)
        face_j = 0.0;
    double length = c.clear;
    if (spans > 1) {
        joint_distance(ja, jb, &length);
        length *= c.lf;
    }
    if (spans > 1 && s == 0)
        length -= c.i_offset;
    if (spans > 1 && s == spans - 1)
        length -= c.j_offset;
    const double start = w.position;
    w.position += length;
    t->span_start = start / c.lf;
    t->span_end = w.position / c.lf;

    const bool one_span = spans == 1;
    int32_t first = 0, last = 0;
    if (!beam_span_station_range(start, w.position, face_i, face_j, c.spacing, c.stations, &first, &last)) {
        *c.flags |= conc_flag_short_span;
        if (one_span && !c.redesign)
            fail_member(c);
        return;
    }
    t->blocks[region_top_left].station = first;
    t->blocks[region_top_right].station = last;
    if (last - first + 1 < min_span_stations) {
        *c.flags |= conc_flag_few_stations;
        if (one_span && !c.redesign)
            fail_member(c);
        return;
    }
    const double* mx = bt.pmoment_zz_max;
    const double* mn = bt.pmoment_zz_min;
    if (!mx || !mn)
        return;
    if (c.layout) {
        check_span_layout(c, first, last);
        return;
    }
    // Face values in pound-inches: top from the max envelope, bottom from the min envelope; one
    // per station of the member, however many the model asks for. The region moments, the floor
    // link's terms and the design all work in these units.
    std::vector<double> top(static_cast<size_t>(c.stations)), bot(static_cast<size_t>(c.stations));
    for (int32_t k = 0; k < c.stations; ++k) {
        top[static_cast<size_t>(k)] = std::max(mx[k], 0.0) * c.mf;
        bot[static_cast<size_t>(k)] = std::max(-mn[k], 0.0) * c.mf;
    }
    const double whole = (length - face_i - face_j) / c.lf;
    face_region_moments faces[2] = {
        beam_face_regions(top.data(), mx, mn, first, last, 1, c.spacing, c.lf, whole),
        beam_face_regions(bot.data(), mn, mx, first, last, 0, c.spacing, c.lf, whole)};
    if (faces[0].bounds_set) {
        t->top_left_end = faces[0].left_end;
        t->top_right_start = faces[0].right_start;
    }
    if (faces[1].bounds_set) {
        t->bot_left_end = faces[1].left_end;
        t->bot_right_start = faces[1].right_start;
    }
    if (linked)
        floor_link(w.own, w.floor_copy, faces);
    t->blocks[region_top_middle].station = faces[0].middle_station;
    t->blocks[region_bot_middle].station = faces[1].middle_station;
    design_span_regions(c, t, faces, first, last);
}

}  // namespace

namespace {

bool read_section(member_context& c)
{
    const member_record& m = bm_data[c.member];
    section_props props{};
    int32_t family = 0;
    get_shape_props(m.shape, &c.kind, &family, &props, 0.0);
    // The capacity routines read the section kind from the shared global.
    stress_block_kind = c.kind == shape_concrete_round ? shape_concrete_round : shape_concrete_rectangle;
    c.depth = props.dimensions[0];
    c.width = props.dimensions[1];
    c.bf1 = c.bf2 = c.width;
    c.hf = 0.0;
    concrete_member_strengths strengths;
    const bool concrete = concrete_member_strengths_of(m, c.layout ? &c.layout->fy : nullptr, strengths);
    c.rule = strengths.rule;
    c.limit = strengths.limit;
    if (!concrete)
        return false;
    c.fc = strengths.fc;
    c.fy = strengths.fy;
    c.Ec = strengths.ec;
    c.beta1 = strengths.beta1;
    return true;
}

// Step 7: covers limited to a quarter of the section; false ends the member in redesign mode.
bool set_covers(member_context& c)
{
    beam_top_cover = c.rule->cover_top * c.df;
    beam_bottom_cover = c.rule->cover_bottom * c.df;
    beam_side_cover = c.rule->cover_side * c.df;
    if (c.layout)
        return true;
    struct limit_case {
        double* cover;
        double dimension;
        const char* text;
    } cases[3] = {
        {&beam_top_cover, c.depth,
         "Member %s: Beam Top Cover Value too large.  25%% of member depth used instead."},
        {&beam_bottom_cover, c.depth,
         "Member %s: Beam Bottom Cover Value too large.  25%% of member depth used instead."},
        {&beam_side_cover, c.width,
         "Member %s: Beam Side Cover Value too large.  25%% of member width used instead."}};
    for (const limit_case& k : cases) {
        if (*k.cover <= cover_limit * k.dimension)
            continue;
        *k.cover = cover_limit * k.dimension;
        if (c.redesign) {
            member_max_bending_unity = redesign_fail_factor * c.limit;
            return false;
        }
        warn(k.text, c.label);
    }
    return true;
}

// Step 9: flanges of a one-span T-beam.
void set_flanges(member_context& c, int32_t spans)
{
    if (!member_spans || !member_spans[c.member].flanged)
        return;
    const member_span_record& sp = member_spans[c.member];
    if (spans > 1) {
        if (!(*c.flags & conc_flag_tbeam_note) && !c.redesign)
            warn("Composite design not done : Beam %s is continuous", c.label);
        *c.flags |= conc_flag_tbeam_note;
        return;
    }
    c.bf1 = c.width + (sp.overhangs_1[0] + sp.overhangs_1[1]) * c.df;
    c.bf2 = c.width + (sp.overhangs_2[0] + sp.overhangs_2[1]) * c.df;
    const double left = sp.overhangs_1[0], right = sp.overhangs_1[1];
    c.hf = left + right > 0.0
               ? (sp.left_slab_thickness * left + sp.right_slab_thickness * right) / (left + right) * c.df
               : 0.0;
    c.kind = shape_kind_tsection;
    stress_block_kind = shape_kind_tsection;
}

bool is_designed_beam(int32_t m)
{
    const member_record& r = bm_data[m];
    return (r.member_flags & designed_flag_bits) == designed_flag_bits && env_conc_ready == 1 &&
           r.material_type == material_type_concrete && member_design_type(m) == member_type_beam;
}

template <class T>
T* checked_calloc(size_t n, const char* name)
{
    T* p = static_cast<T*>(std::calloc(n ? n : 1, sizeof(T)));
    if (!p)
        alloc_failure_exit(name);
    return p;
}

void set_up_member_records(int32_t m)
{
    conc_unity_row& u = env_conc_bm_unity_results[m];
    conc_result_row& t = env_conc_bm_tenstl_results[m];
    if (!is_designed_beam(m)) {
        u.state = t.state = conc_state_not_designed;
        return;
    }
    if (u.state != conc_state_designed)
        return;
    std::free(u.uc);
    u.uc = checked_calloc<uc_term>(1, "uc_term");
    u.uc->top.station = u.uc->bottom.station = u.uc->shear.station = 1;
    cur_tenstl_term* head = static_cast<cur_tenstl_term*>(t.head);
    init_tenstl_results(&head, member_span_count(m), 1);
    t.head = head;
    if (member_spans && member_spans[m].floor_number > 0 && floor_in_3d && bm_terms) {
        bm_term& bt = bm_terms[m];
        free_3d_term_chain(bt.own_3d);
        bt.own_3d = nullptr;
        cur_3D_term** link = &bt.own_3d;
        for (int32_t s = 0; s < member_span_count(m); ++s) {
            *link = checked_calloc<cur_3D_term>(1, "cur_3D_term");
            link = &(*link)->next;
        }
        init_3d_term_chain(bt.own_3d);
    }
}

void fill_station_arrays(int32_t m)
{
    alloc_member_force_results(m);
    if (env_results_in_use || solution_kind == solution_envelope) {
        fill_member_env_results(m);
        return;
    }
    for (int32_t lc = 0; lc < LC_count; ++lc)
        if (conc_combination_takes_part(lc))
            fill_member_force_results(m, lc);
}

void release_member(int32_t m, bool own_arrays)
{
    layout_min_steel_warning_gate = layout_max_steel_warning_gate = layout_outside_warning_gate = 1;
    if (own_arrays)
        free_member_force_results(m);
}

// The member's flexural layout unless it is "Optimize"; its bar set becomes the dynamic one.
void find_member_layout(member_context& c)
{
    if (!aisc_parms)
        return;
    char name[rebar_layout_name_size + 1] = {};
    std::snprintf(name, sizeof name, "%s", aisc_parms[c.member].layout_texts[0]);
    pad_text(name, label_length);
    char optimize[rebar_layout_name_size + 1] = "Optimize";
    pad_text(optimize, label_length);
    if (rebar_layout_name_equal(name, optimize))
        return;
    find_beam_flex_layout(name, &c.layout);
    if (c.layout) {
        dynamic_rebar_set = c.layout->rebar_set;
        init_dynamic_rebar_data();
    }
}

void design_spans(member_context& c, int32_t spans, cur_tenstl_term* t)
{
    const int32_t m = c.member;
    // A redesign takes the floor program's moments too, but writes no message.
    const bool linked = floor_in_3d && member_spans && member_spans[m].floor_number > 0;
    span_walk w;
    if (linked && bm_terms) {
        w.own = bm_terms[m].own_3d;
        w.floor_copy = bm_terms[m].floor_3d;
    }
    for (int32_t s = 0; s < spans && t && !c.stop; ++s, t = t->next) {
        design_span(c, s, spans, t, w, linked);
        if (linked) {
            if (!w.floor_copy && !c.redesign)
                warn("Member %s: More Beam Spans in Tellar than in Kazmira.", c.label);
            w.own = w.own ? w.own->next : nullptr;
            w.floor_copy = w.floor_copy ? w.floor_copy->next : nullptr;
        }
    }
}

void design_member(int32_t m, bool redesign, bool single, cur_tenstl_term* redesign_chain)
{
    member_context c{};
    c.member = m;
    c.redesign = redesign;
    c.single = single;
    std::snprintf(c.label, sizeof c.label, "%s", trim_copy(bm_data[m].label, 2));
    c.lf = length_unit_factor;
    c.df = section_dimension_factor;
    c.mf = units_factors[factor_slot_moments] * 1000.0;
    c.stations = member_result_stations;
    c.flags = &c.local_flags;
    // A member the set-up left undesigned is passed over in every mode, a redesign included.
    if (redesign && env_conc_bm_unity_results &&
        env_conc_bm_unity_results[m].state == conc_state_not_designed)
        return;
    if (!redesign) {
        if (!env_conc_bm_unity_results || env_conc_bm_unity_results[m].state == conc_state_not_designed)
            return;
        c.unity = &env_conc_bm_unity_results[m];
        c.uc = c.unity->uc;
        c.flags = &c.unity->flags;
    }
    find_member_layout(c);
    double length = 0.0;
    member_length(m, &length);
    member_end_offsets(m, &c.i_offset, &c.j_offset);
    c.i_offset = std::max(c.i_offset, 0.0) * c.lf;
    c.j_offset = std::max(c.j_offset, 0.0) * c.lf;
    c.clear = length * c.lf - (c.i_offset + c.j_offset);
    member_clear_length = c.clear;
    if (c.clear <= 1e-10 || c.stations < 2)
        return;
    if (!redesign) {
        char text[text_size];
        std::snprintf(text, sizeof text, "Perform Concrete Beam Bending Design : %s", c.label);
        show_solution_step(text);
    }
    c.spacing = c.clear / (c.stations - 1);
    if (!read_section(c))
        return;
    if (!redesign && c.kind == shape_concrete_round) {
        member_warning(c, conc_flag_round_shape, "Member %s: Round Shapes for Beams are not supported.");
        fail_member(c);
        return;
    }
    if (!set_covers(c))
        return;
    const int32_t spans = member_span_count(m);
    set_flanges(c, spans);

    design_spans(c, spans, redesign ? redesign_chain
                                    : static_cast<cur_tenstl_term*>(env_conc_bm_tenstl_results[m].head));
    if (c.uc && (*c.flags & (conc_flag_min_bars_unusable | conc_flag_limits_exceeded)))
        c.uc->top.ratio = c.uc->bottom.ratio = c.uc->shear.ratio = conc_failed_unity;
    if (!redesign) {
        const concrete_material& mat = mat_conc_data[bm_data[m].material];
        torsion_warning(c, mat.lambda > 0.0 ? mat.lambda : 1.0);
    }
}

}  // namespace

void conc_beam_bending_design(int32_t member)
{
    const bool redesign = conc_redesign_active == 1;
    const bool single = conc_single_member_mode == 1;
    if (!bm_data || !bm_terms)
        alloc_conc_term_tables();
    if (!bm_data || (!redesign && (!env_conc_bm_unity_results || !env_conc_bm_tenstl_results)))
        return;
    redesign_term rt{};
    if (!redesign && !single) {
        for (int32_t m = 0; m < member_count; ++m)
            set_up_member_records(m);
    } else if (redesign && member >= 0 && member < member_count) {
        member_max_bending_unity = 0.0;
        rt.active = 1;
        rt.member = member;
        init_tenstl_results(&rt.head, member_span_count(member), 1);
    }
    const bool frame = product_variant == 1 || product_variant == 2;
    if (concrete_code == 0 || units_selection.consistent_units != 0 || (frame && conc_design_blocked)) {
        free_conc_result_list_a(rt.head);
        return;
    }
    if (!redesign && !single) {
        begin_solution_step("Perform Concrete Beam Bending Design...", member_count / 3);
    }
    // A flanged or round beam must not leave its kind to the designs that run after this one.
    const int32_t saved_kind = stress_block_kind;
    const int32_t from = member < 0 ? 0 : member;
    const int32_t to = member < 0 ? member_count : std::min(member + 1, member_count);
    for (int32_t m = from; m < to; ++m) {
        if (!redesign && m % 3 == 0) {
            progress().step();
            if (progress().cancelled())
                break;
        }
        const bool own_arrays = !redesign && !single;
        if (own_arrays)
            fill_station_arrays(m);
        design_member(m, redesign, single, rt.head);
        release_member(m, own_arrays);
        if (redesign || single)
            break;
    }
    stress_block_kind = saved_kind;
    free_conc_result_list_a(rt.head);
}

bool concrete_member_strengths_of(const member_record& m, const double* layout_fy, concrete_member_strengths& out)
{
    const int32_t r = m.design_rule;
    out.rule = (r >= 0 && r < design_rule_capacity) ? &redesign_data[r] : &default_rules[material_type_concrete];
    out.limit = out.rule->max_bending_check > 0.0 ? out.rule->max_bending_check : 1.0;
    if (!mat_conc_data || m.material < 0 || m.material >= mat_conc_count)
        return false;
    const concrete_material& mat = mat_conc_data[m.material];
    out.fc = mat.fc * strength_unit_factor * 1000.0;
    out.fy = (layout_fy ? *layout_fy : mat.fy_flexure) * strength_unit_factor * 1000.0;
    out.ec = mat.elastic_modulus * modulus_unit_factor * 1000.0;
    out.beta1 = 0.85;
    stress_block_factors(concrete_code, out.fc, &out.beta1);
    return true;
}
