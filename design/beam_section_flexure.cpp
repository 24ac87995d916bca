#include "design/beam_section_flexure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/number_format.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "core/warning_log.h"
#include "design/bar_size_table.h"
#include "design/beam_bar_lists.h"
#include "design/conc_design_records.h"
#include "design/concrete_bar_layout.h"
#include "design/concrete_code_factors.h"
#include "design/concrete_min_max_steel.h"
#include "design/footing_interaction.h"
#include "design/section_capacity.h"
#include "files/fnd_model_values.h"
#include "model/geometry_helpers.h"
#include "settings/settings_values.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"
#include "settings/global_params.h"

int32_t layout_min_steel_warning_gate = 1;
int32_t layout_max_steel_warning_gate = 1;
int32_t layout_outside_warning_gate = 1;
int32_t conc_single_member_mode = 0;

namespace {

constexpr double no_maximum_spacing = 1.0e10;
// Room for the longest message with a full label and station; the log cuts it to its width.
constexpr int message_buffer_size = 512;

// The fixed data of one design call.
struct flexure_call {
    int32_t member;
    const void* element;
    double Mu, bw, h, bf, hf, fy, fc, beta1, Ec, x, L;
    const design_rule_record* rule;
    const bm_flex_layout* layout;
    char label[label_length + 1];
    int32_t* flags;
    int32_t floor_flag;
    int32_t side;
    int32_t code;
    bool foundation, floor, strip;
};

struct flexure_outputs {
    double phi = 0.0;
    int32_t count = -1, index = -1;
    double as_req = -1.0, as_provided = 0.0, ratio = 0.0, rho_max = 0.0, rho_min = 0.0;
    double capacity = 0.0;
};

// Outcomes that become messages at the end.
struct flexure_notes {
    bool unable_min = false;
    bool low_strain = false;
    int32_t status = 0;
};

// One layer of bars with its capacity.
struct layer_state {
    int32_t index = -1, count = -1;
    double area = 0.0, d = 0.0, Mn = 0.0, phi = 0.0, strain = 0.0;
    int32_t status = 0;
    bool low_strain = false;
};

struct steel_limits {
    double as_min = 0.0, as_max = 0.0, rho_min = 0.0, rho_max = 0.0;
};

bool aci_family(int32_t code) { return code == 1 || code == 2 || code == 3 || code == 12 || code == 16; }

// The codes whose phi follows the net tensile strain.
bool strain_phi_code(int32_t code)
{
    return code == 2 || code == 3 || code == 12 || code == 15 || code == 16;
}

bool table_bar(int32_t index) { return index >= 0 && index < rebar_data_count; }

double bar_diameter(int32_t index) { return table_bar(index) ? rebar_data[index].diameter : 0.0; }

double bar_area(int32_t index) { return table_bar(index) ? rebar_data[index].area : 0.0; }

steel_limits limits_at(const flexure_call& c, double d)
{
    steel_limits s;
    conc_as_min(c.member, c.element, d, c.bw, c.bf, c.hf, c.h, c.fy, c.fc, c.beta1, 0.0, 0.0, &s.as_min,
                &s.as_max, &s.rho_min, &s.rho_max, c.side);
    return s;
}

// Above the code's strain limit phi follows the strain; at or below it phi stays and the
// section is flagged (not during a redesign of the frame programs).
void strain_phi(const flexure_call& c, double strain, double* phi, bool* low_strain)
{
    if (!strain_phi_code(c.code)) return;
    const double limit = c.code == 15 ? 0.005 : 0.004;
    if (strain > limit) {
        int32_t unchanged = 1;
        strength_reduction_factor(&unchanged, strain, phi, 2);
    } else {
        *low_strain = c.floor || conc_redesign_active == 0;
    }
}

// Capacity of the bars in s; the list is freed.
void evaluate(const flexure_call& c, bar_layout* bars, layer_state& s)
{
    double moment = 0.0, strain = 0.0;
    int32_t status = 0;
    // The top face in tension bends the section the other way.
    conc_section_capacity(c.fy, c.fc, c.bw, c.h, c.bf, c.hf, c.Ec, c.beta1, bars, c.side == 1 ? -1 : 1,
                          &moment, &status, &strain);
    free_bar_layout_list(bars);
    s.Mn = std::fabs(moment);
    s.status = status;
    s.strain = std::fabs(strain);
    s.phi = phi_factors[3];
    s.low_strain = false;
    strain_phi(c, s.strain, &s.phi, &s.low_strain);
}

layer_state build_layer(const flexure_call& c, int32_t index, int32_t count, double width)
{
    layer_state s;
    s.index = index;
    s.count = count;
    s.area = count * bar_area(index);
    bar_layer_effective_depth(c.rule, c.h, &s.d, index, c.side);
    bar_layout* bars = nullptr;
    uniform_bar_layer(index, count, width, c.h, c.rule, c.side, &bars);
    evaluate(c, bars, s);
    return s;
}

// Steel needed for Mu by the rectangular design, with one bar of the given size at depth d.
double required_steel(const flexure_call& c, int32_t index, double d, double start_area)
{
    bar_layer* layer = nullptr;
    make_face_bar_layout(index, c.h - d, c.h, c.side, &layer);
    int32_t failure = 0;
    const double area = footing_interaction(c.Mu, c.fy, c.fc, c.bw, c.h, d, c.bf, c.hf, c.Ec, c.beta1,
                                            start_area, layer, c.code, c.side, &failure, nullptr, 0);
    free_rebar_layer_list(layer);
    return area < 0.0 ? -1.0 : area;
}

void take_layer(const flexure_call& c, const layer_state& s, flexure_outputs& out, flexure_notes& notes)
{
    out.index = s.index;
    out.count = s.count;
    out.as_provided = s.area;
    out.ratio = s.d > 0.0 ? s.area / (c.bw * s.d) : 0.0;
    out.capacity = s.Mn;
    out.phi = s.phi;
    const steel_limits lim = limits_at(c, s.d);
    out.rho_max = lim.rho_max;
    out.rho_min = lim.rho_min;
    notes.low_strain = s.low_strain;
    notes.status = s.status;
}

double clear_spacing(double width, double db, int32_t count)
{
    if (count >= 2) return (width - db) / (count - 1) - db;
    return count == 1 && width >= db ? no_maximum_spacing : -1.0;
}

int32_t one_bar_spacing_option(const flexure_call& c)
{
    return c.foundation ? global_params.fnd_min_bar_dia_spacing : min_one_bar_spacing;
}

// The count a bar size starts from: the whole layer at the minimum spacing when both limits are
// equal, else the fewest bars (2 or more) within the maximum spacing. 0 when nothing fits.
int32_t starting_count(const flexure_call& c, double width, double db, double smax, double smin)
{
    if (is_within_tol(smax, smin, geometry_epsilon)) {
        const int32_t n = static_cast<int32_t>((width + smin) / (db + smin));
        return n >= 2 || (n == 1 && c.floor_flag) ? n : 0;
    }
    if (clear_spacing(width, db, 2) < smin) return c.floor_flag && width >= db ? 1 : 0;
    int32_t n = 2;
    while (clear_spacing(width, db, n) > smax) ++n;
    return n;
}

void spacing_limits_for(const flexure_call& c, double db, double d, double width, double* smax,
                        double* smin)
{
    if (c.strip) {
        // Slab strips place bars at the rule's spacings of that face.
        const double* s = c.rule->spacings + (c.side == 1 ? 0 : 2);
        *smin = std::max(s[1] * section_dimension_factor, 1.0);
        *smax = std::max(s[0] * section_dimension_factor, *smin);
        return;
    }
    const double stirrup = bar_diameter(c.rule->shear_bar);
    const double cc = stirrup + (c.side == 1 ? beam_top_cover : beam_bottom_cover);
    flexure_bar_spacing_limits(c.code, db, c.fy, cc, c.h - d, c.bw, width, one_bar_spacing_option(c), smax,
                               smin);
}

// Search over bar sizes for the fewest bars (smallest size among equal counts) that carry Mu and
// reach min_steel. Returns false when the top bars must be redesigned over the web width.
bool search_layers(const flexure_call& c, double width, double top_width, bool four_thirds, double min_steel,
                   flexure_outputs& out, flexure_notes& notes)
{
    const design_rule_record& rule = *c.rule;
    layer_state accepted, best_bad;
    bool have_accepted = false, have_bad = false;
    for (int32_t index = rule.max_flexural_bar; index >= rule.min_flexural_bar && index >= 0; --index) {
        if (!table_bar(index)) continue;
        const double db = bar_diameter(index), ab = bar_area(index);
        double d = c.h;
        bar_layer_effective_depth(c.rule, c.h, &d, index, c.side);
        const steel_limits lim = limits_at(c, d);
        double smax = 0.0, smin = 0.0;
        spacing_limits_for(c, db, d, width, &smax, &smin);
        const int32_t start = starting_count(c, width, db, smax, smin);
        if (have_accepted && start > accepted.count) break;
        if (start <= 0) continue;
        if (start * ab > lim.as_max) {
            if (index == rule.min_flexural_bar && !have_accepted && c.side == 1 &&
                !is_within_tol(top_width, c.bw, geometry_epsilon)) {
                if (c.flags && conc_redesign_active == 0) *c.flags |= flexure_flag_web_width;
                return false;
            }
            continue;
        }
        if (four_thirds && index > rule.min_flexural_bar && start * ab > min_steel &&
            clear_spacing(width, db, start) > smin)
            continue;
        const double required_min = four_thirds ? min_steel : lim.as_min;
        for (int32_t n = start; clear_spacing(width, db, n) >= smin && n * ab <= lim.as_max; ++n) {
            if (have_accepted && n > accepted.count) break;
            const layer_state s = build_layer(c, index, n, width);
            if (s.status != 0 || s.phi * s.Mn < c.Mu) {
                if (!have_bad || s.Mn > best_bad.Mn) {
                    best_bad = s;
                    have_bad = true;
                }
                continue;
            }
            if (s.area >= required_min) {
                accepted = s;
                have_accepted = true;
                break;
            }
        }
    }
    if (have_accepted || have_bad) {
        take_layer(c, have_accepted ? accepted : best_bad, out, notes);
    } else {
        out.index = -1;
        out.count = -1;
        out.as_provided = 0.0;
        out.ratio = 0.0;
        out.capacity = 0.0;
    }
    return true;
}

// One pass of the optimised design; false asks for a repeat with the top bars over bw.
bool optimize_pass(const flexure_call& c, double top_width, flexure_outputs& out, flexure_notes& notes)
{
    const design_rule_record& rule = *c.rule;
    double width;
    if (c.strip) {
        const int32_t slab_bar = rule.rebar_ints[c.side == 1 ? 0 : 1];
        width = c.bw - 2.0 * beam_side_cover - bar_diameter(slab_bar);
    } else {
        width = (c.side == 1 ? top_width : c.bw) - 2.0 * beam_side_cover - 2.0 * bar_diameter(rule.shear_bar);
    }

    // The layer of most steel.
    double d_max = c.h;
    bar_layer_effective_depth(c.rule, c.h, &d_max, -1, c.side);
    const steel_limits lim_max = limits_at(c, d_max);
    out.rho_max = lim_max.rho_max;
    out.rho_min = lim_max.rho_min;
    int32_t index = 0, count = 0;
    double area = 0.0;
    layer_bar_choice(lim_max.as_max, width, c.rule, c.floor_flag, &index, &count, &area, c.side);
    if (count <= 0) {
        // No bar size fits the width within the maximum steel.
        out.index = -1;
        out.count = -1;
        return true;
    }
    const layer_state largest = build_layer(c, index, count, width);
    out.phi = largest.phi;
    out.as_req = required_steel(c, index, largest.d, largest.area);
    if (c.foundation && conc_single_member_mode != 0) {
        take_layer(c, largest, out, notes);
        return true;
    }
    const bool strip_overflow = c.strip && largest.status == 9;
    if (!strip_overflow && (largest.status != 0 || largest.phi * largest.Mn < c.Mu)) {
        take_layer(c, largest, out, notes);
        return true;
    }
    if (c.strip) {
        take_layer(c, largest, out, notes);
        if (out.as_req >= 0.0) out.as_provided = std::min(largest.area, out.as_req);
        return true;
    }

    // Minimum steel: the ACI-type codes accept 4/3 of the required steel where it is less.
    const steel_limits lim = limits_at(c, largest.d);
    double min_steel = lim.as_min;
    bool four_thirds = false;
    if (aci_family(c.code) || c.code == 10) {
        out.phi = phi_factors[3];
        if (out.as_req >= 0.0 && lim.as_min > 4.0 / 3.0 * out.as_req) {
            min_steel = 4.0 / 3.0 * out.as_req;
            four_thirds = true;
        }
    }
    if (min_steel > largest.area) {
        take_layer(c, largest, out, notes);
        notes.unable_min = true;
        return true;
    }
    return search_layers(c, width, top_width, four_thirds, min_steel, out, notes);
}

void design_layout(const flexure_call& c, flexure_outputs& out, flexure_notes& notes);
void write_messages(const flexure_call& c, const flexure_notes& notes);

}  // namespace

void flexure_bar_spacing_limits(int32_t code, double db, double fy, double cc, double dc, double bw,
                                double width, int32_t one_bar_spacing, double* max_spacing,
                                double* min_spacing)
{
    double smax = 0.0, smin = 0.0;
    const double aci_min = one_bar_spacing ? db : 2.0 * db;
    bool reduce_by_db = false;
    switch (code) {
    case 1: case 2: {
        const double fs = 0.6 * fy / 1000.0;
        smax = std::min(std::max(540.0 / fs - 2.5 * cc, 0.0), 432.0 / fs);
        smin = aci_min;
        reduce_by_db = true;
        break;
    }
    case 3: case 12: case 16: {
        const double fs = 0.666 * fy / 1000.0;
        smax = std::min(std::max(600.0 / fs - 2.5 * cc, 0.0), 480.0 / fs);
        smin = aci_min;
        reduce_by_db = true;
        break;
    }
    case 15: {
        const double fs = 0.6 * fy * 0.006894;
        smax = std::min(std::max((95000.0 / fs - 2.5 * cc * 25.4) / 25.4, 0.0), 75600.0 / fs / 25.4);
        smin = aci_min;
        reduce_by_db = true;
        break;
    }
    case 4: case 5:
        smax = std::min(268370.0 / (2.0 / 3.0 * fy), 11.81);
        smin = db;
        break;
    case 8: case 9: case 10: case 13:
        smax = 11.81;
        smin = db;
        break;
    case 7: {
        const double fy_mpa = fy * 0.006894;
        smax = fy_mpa <= 250.0 ? 11.81 : fy_mpa <= 500.0 ? 7.08 : 5.9;
        smin = db;
        break;
    }
    case 6: case 14: {
        smin = std::max(1.4 * db, 1.181);
        const double fs = 0.6 * fy * 0.006894;
        const double dc_mm = dc * 25.4;
        const double n = 2.0 * dc_mm * dc_mm * bw * 25.4 * std::pow(fs / 25000.0, 3.0);
        if (n < 2.0) {
            smax = no_maximum_spacing;
        } else {
            // A whole number of bars: rounding up keeps the crack-control spacing.
            const double bars = std::ceil(n);
            smax = std::max((width - db) / (bars - 1.0) - db, smin);
        }
        break;
    }
    default:
        break;
    }
    if (reduce_by_db) {
        if (smax > db) smax -= db;
        if (smax < smin) smax = smin;
    }
    smin = std::max(smin, 1.0);
    smax = std::max(smax, smin);
    *max_spacing = smax;
    *min_spacing = smin;
}

void beam_section_flexure_design(int32_t member, const void* element, double Mu, double bw, double h,
                                 double bf, double top_width, double hf, double fy, double fc,
                                 double beta1, double Ec, double x, double L,
                                 const design_rule_record* rule, const bm_flex_layout* layout,
                                 const char* label, int32_t* message_flags, int32_t floor_flag,
                                 double* phi, int32_t* bar_count, int32_t* bar_index, double* As_req,
                                 double* As_provided, double* ratio, double* rho_max, double* rho_min,
                                 double* capacity, int32_t side)
{
    flexure_call c{};
    c.member = member;
    c.element = element;
    c.Mu = Mu;
    c.bw = bw;
    c.h = h;
    c.bf = bf;
    c.hf = hf;
    c.fy = fy;
    c.fc = fc;
    c.beta1 = beta1;
    c.Ec = Ec;
    c.x = x;
    c.L = L;
    c.rule = rule;
    c.layout = layout;
    std::snprintf(c.label, sizeof c.label, "%s", trim_copy(label ? label : "", 2));
    c.flags = message_flags;
    c.floor_flag = floor_flag;
    c.side = side;
    c.code = selected_concrete_code();
    c.foundation = product_variant == 3;
    c.floor = product_variant == 0;
    c.strip = c.foundation && slab_strip_design != 0;

    flexure_outputs out;
    out.phi = phi_factors[3];
    flexure_notes notes;
    if (layout != nullptr) {
        out.as_req = 0.0;
        design_layout(c, out, notes);
    } else if (rule != nullptr) {
        if (!optimize_pass(c, top_width, out, notes)) {
            out = flexure_outputs{};
            out.phi = phi_factors[3];
            notes = flexure_notes{};
            optimize_pass(c, bw, out, notes);
        }
    }
    if (notes.status == 9) {
        out.count = -1;
        out.capacity = flexure_too_many_bars;
    }
    write_messages(c, notes);

    *phi = out.phi;
    *bar_count = out.count;
    *bar_index = out.index;
    *As_req = out.as_req;
    *As_provided = out.as_provided;
    *ratio = out.ratio;
    *rho_max = out.rho_max;
    *rho_min = out.rho_min;
    *capacity = out.capacity;
}

namespace {

// A custom-layout warning, once per member through its gate; none in the floor program, for
// slab strips or during a redesign.
void gated_warning(const flexure_call& c, int32_t* gate, const char* text)
{
    if (c.flags == nullptr || c.floor || conc_redesign_active != 0 || *gate != 1) return;
    add_warning_message(text);
    *gate = 0;
}

void outside_warning(const flexure_call& c)
{
    char text[message_buffer_size];
    std::snprintf(text, sizeof text,
                  "Member %s: Rebar(s) falls outside the cross section. They are ignored in Capacity Calculation",
                  c.label);
    gated_warning(c, &layout_outside_warning_gate, text);
}

void design_layout(const flexure_call& c, flexure_outputs& out, flexure_notes& notes)
{
    bar_layout* bars = nullptr;
    int32_t outside = 0;
    double area = 0.0, d = 0.0;
    max_capacity_bars_beam(c.layout, c.x, c.h, c.L, c.side, &outside, &area, &d, &bars, 1);
    if (bars == nullptr) {
        out.capacity = flexure_no_layout_bar;
        if (outside) outside_warning(c);
        return;
    }
    const steel_limits lim = limits_at(c, d);
    out.rho_max = lim.rho_max;
    out.rho_min = lim.rho_min;

    char station[64];
    std::snprintf(station, sizeof station, "%s", format_browse_number(c.x / length_unit_factor));
    char at[96];
    std::snprintf(at, sizeof at, "%s %s", station, units_labels[label_slot_lengths]);
    char text[message_buffer_size];
    if (lim.as_min > area) {
        std::snprintf(text, sizeof text,
                      "Member %s at %s: Custom rebar layout does not meet min steel (As,min) per %s requirements",
                      c.label, at, aci_family(c.code) ? "ACI" : "code");
        gated_warning(c, &layout_min_steel_warning_gate, text);
        if (c.flags) *c.flags |= flexure_flag_min_steel;
    }
    const bool max_code = c.code == 1 || (c.code >= 4 && c.code <= 10) || c.code == 13 || c.code == 14;
    if (max_code && lim.as_max < area) {
        std::snprintf(text, sizeof text,
                      "Member %s at %s: The rebar provided is more than Maximum Allowed by Code for a singly "
                      "reinforced beam.",
                      c.label, at);
        gated_warning(c, &layout_max_steel_warning_gate, text);
    }
    if (outside) outside_warning(c);

    layer_state s;
    s.area = area;
    s.d = d;
    evaluate(c, bars, s);
    out.index = 0;
    out.count = 1;
    out.capacity = s.Mn;
    out.phi = s.phi;
    out.as_provided = area;
    out.ratio = d > 0.0 ? area / (c.bw * d) : 0.0;
    notes.low_strain = s.low_strain;
    notes.status = s.status;
    if (c.foundation && conc_single_member_mode != 0 && c.rule != nullptr) {
        double d_max = c.h;
        bar_layer_effective_depth(c.rule, c.h, &d_max, -1, c.side);
        out.as_req = required_steel(c, c.rule->max_flexural_bar, d_max, area);
    }
}

// A message of the member's flag word, once per member: the floor program keeps the bit only,
// a redesign writes nothing.
void member_message(const flexure_call& c, int32_t bit, const char* text)
{
    const bool already = (*c.flags & bit) != 0;
    *c.flags |= bit;
    if (already || c.floor || conc_redesign_active != 0) return;
    add_warning_message(text);
}

void write_messages(const flexure_call& c, const flexure_notes& notes)
{
    if (c.flags == nullptr || c.strip) return;
    const char* who = c.foundation ? "Beam" : "Member";
    char text[message_buffer_size];
    if (notes.unable_min) {
        std::snprintf(text, sizeof text, "Member %s : Unable to provide min steel (As,min) per %s requirements",
                      c.label, aci_family(c.code) ? "ACI" : "code");
        member_message(c, flexure_flag_min_steel, text);
    }
    if (notes.low_strain) {
        if (c.code == 15)
            std::snprintf(text, sizeof text, "%s %s: The tensile strain in steel is less than 0.005", who, c.label);
        else
            std::snprintf(text, sizeof text,
                          "%s %s: The tensile strain in steel is less than 0.004(ACI 318 10.3.5)", who, c.label);
        member_message(c, flexure_flag_low_strain, text);
    }
    if (notes.status == 9) {
        std::snprintf(text, sizeof text, "%s %s: More than 200 bars not allowed.", who, c.label);
        member_message(c, flexure_flag_too_many_bars, text);
    } else if (notes.status != 0) {
        std::snprintf(text, sizeof text, "%s %s: Optimize concrete beam solver error", who, c.label);
        member_message(c, flexure_flag_solver_error, text);
    }
}

}  // namespace
