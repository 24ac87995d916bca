// The foundation beam page from its start to the end of the code-check table: the header with the
// governing unity check, the six result diagrams, the design warnings and the code-check table.
#include "reports/detail_page/foundation/fnd_beam_page.h"

#include "analysis/frame_station_results.h"
#include "app/drawing_resources.h"
#include "core/number_format.h"
#include "core/text_fields.h"
#include "design/bar_size_table.h"
#include "design/conc_design_records.h"
#include "design/concrete_code_factors.h"
#include "design/fnd_beam_element_design.h"
#include "design/rebar_layout_lookup.h"
#include "design/stirrup_regions.h"
#include "settings/rebar_layouts.h"
#include "model/design_rules.h"
#include "model/fnd_tables.h"
#include "model/material_labels.h"
#include "model/material_tables.h"
#include "model/member_geometry.h"
#include "model/member_sections.h"
#include "model/section_lookup.h"
#include "reports/detail_page/foundation_pages.h"
#include "reports/detail_page/page_state.h"
#include "reports/detail_request.h"
#include "reports/member_diagrams.h"
#include "reports/unity_text.h"
#include "sections/shape_props.h"
#include "settings/global_params.h"
#include "sparse_solver/skyline_neighbours.h"
#include "units/unit_factors.h"
#include "view/drawing_primitives.h"

#include <cstring>
#include <vector>

namespace {

constexpr int32_t material_concrete = 5;
const char* const optimize_name = "Optimize                        ";

struct warning_line {
    int32_t bit;
    const char* text;
};

// Warning bits of the beam's unity row that keep the code-check table off the page.
constexpr int32_t blocking_bits = 0x1 | 0x2 | 0x4 | 0x8 | 0x8000;

std::string with_unit(double value, int32_t label_slot)
{
    return value_with_unit(format_browse_number(value), page_unit_label(label_slot));
}

std::string station_location(const fnd_beam_page_state& state, int32_t station)
{
    const double location = station < 1 ? 0.0 : state.station_spacing * (station - 1);
    return with_unit(location, label_slot_lengths);
}

bool is_custom(const char* name)
{
    return !rebar_layout_name_equal(name, optimize_name);
}

const design_rule_record* beam_rule(const fnd_beam& beam)
{
    if (beam.design_rule >= 0 && beam.design_rule < design_rule_capacity)
        return &redesign_data[beam.design_rule];
    const int32_t kind = beam.material_type >= 0 && beam.material_type < default_rule_count ? beam.material_type
                                                                                              : material_concrete;
    return &default_rules[kind];
}

void diagrams(detail_page& page, const fnd_beam_page_state& state, int32_t force_row, int32_t moment_row)
{
    const fnd_bm_term& t = *state.term;
    const int32_t n = fnd_beam_section_count();
    double force_scale = 1.0, moment_scale = 1.0;
    detail_diagram_row(3, n, t.paxial_max, t.pshear_y_max, t.pshear_z_max, t.paxial_min, t.pshear_y_min,
                       t.pshear_z_min, 89.0, &force_scale);
    detail_diagram_row(3, n, t.ptorque_max, t.pmoment_zz_max, t.pmoment_yy_max, t.ptorque_min, t.pmoment_zz_min,
                       t.pmoment_yy_min, 89.0, &moment_scale);
    const char* force_unit = page_unit_label(label_slot_forces);
    const char* moment_unit = page_unit_label(label_slot_moments);
    const int32_t l = page.left;
    const COLORREF blue = RGB(0, 0, 255), yellow = RGB(255, 255, 0), green = RGB(0, 255, 0);
    const struct {
        int32_t x, y;
        const double *max, *min;
        const char *label, *unit;
        COLORREF colour;
        double scale;
    } rows[] = {
        {l + 10, force_row, t.paxial_max, t.paxial_min, "A", force_unit, blue, force_scale},
        {l + 195, force_row, t.pshear_y_max, t.pshear_y_min, "Vy", force_unit, yellow, force_scale},
        {l + 380, force_row, t.pshear_z_max, t.pshear_z_min, "Vz", force_unit, yellow, force_scale},
        {l + 10, moment_row, t.ptorque_max, t.ptorque_min, "T", moment_unit, green, moment_scale},
        {l + 195, moment_row, t.pmoment_zz_max, t.pmoment_zz_min, "Mz", moment_unit, green, moment_scale},
        {l + 380, moment_row, t.pmoment_yy_max, t.pmoment_yy_min, "My", moment_unit, green, moment_scale},
    };
    for (const auto& r : rows)
        draw_member_diagram(page.hdc, r.x, r.y, r.max, r.min, n, r.label, r.unit, r.colour, r.scale, 89.0, 1,
                            state.length, 0);
}

void header(detail_page& page, const detail_request& request, const fnd_beam_page_state& state, const std::string& code_check,
            int32_t* force_row, int32_t* moment_row)
{
    const fnd_detail_option_set& options = request.fnd_report_options.fnd_detail_options;
    const int32_t l = page.left;
    page.use_font(report_heading_font);
    page.y = page.top + 15;
    page.select(report_label_font);
    if (internal_section_count < 10)
        page.text(l + 10, 2, "WARNING: Detail Report Based On Less Than 10 Sections!", report_dark_red);
    if (!options.general_info) {
        *force_row = page.top + 15;
        *moment_row = page.top + 155;
        page.y -= page.line_height;
        return;
    }
    const fnd_beam& beam = *state.beam;
    auto label = [&](int32_t x, const char* t) { page.text(report_label_font, x, page.y, t, report_black); };
    auto value = [&](int32_t x, const std::string& t, COLORREF c) { page.text(report_value_font, x, page.y, t, c); };
    label(l + 10, "Beam:");
    value(l + 65, trim_copy(beam.label, 2), report_dark_red);
    page.y += page.line_height;
    page.use_font(report_label_font);
    label(l + 10, "Shape:");
    std::string depth = format_browse_number(state.depth / section_dimension_factor);
    std::string width = format_browse_number(state.width / section_dimension_factor);
    value(l + 65, "CRECT" + depth + "X" + width, report_dark_blue);
    label(l + 225, "Stress Block:");
    value(l + 370, global_params.fnd_stress_block == 2 ? "Parabolic" : "Rectangular", report_dark_blue);
    page.y += page.line_height;
    char material[64] = {};
    get_material_label(material, beam.material, material_concrete);
    label(l + 10, "Material:");
    value(l + 65, material, report_dark_blue);
    page.y += page.line_height;
    label(l + 10, "Length:");
    value(l + 65, with_unit(state.length, label_slot_lengths), report_dark_blue);
    page.y += page.line_height;
    auto point_label = [](int32_t point) {
        return point >= 1 && point <= fnd_point_count ? std::string(trim_copy(fnd_points[point - 1].label, 2))
                                                      : std::string();
    };
    label(l + 10, "Start:");
    value(l + 65, point_label(beam.start_point), report_dark_blue);
    page.y += page.line_height;
    label(l + 10, "End:");
    value(l + 65, point_label(beam.end_point), report_dark_blue);
    page.y += 2 * page.line_height;
    label(l + 10, "Code Check:");
    value(l + 90, code_check, report_dark_red);
    page.y += page.line_height;
    label(l + 10, page_format("Report Based On %d Sections", internal_section_count).c_str());
    *force_row = page.top + 160;
    *moment_row = page.top + 300;
}

// The warnings of the unity row; true when any was drawn.
bool warnings(detail_page& page, const fnd_beam_page_state& state, int32_t bits)
{
    const int32_t code = global_params.fnd_concrete_code;
    const bool aci = code == 1 || code == 2 || code == 3 || code == 12 || code == 16;
    const bool custom = state.flex_layout != nullptr;
    const char* min_steel = aci ? (custom ? "Custom rebar layout does not meet min steel (As,min) per ACI requirements"
                                          : "Unable to provide min steel (As,min) per ACI requirements")
                                : (custom ? "Custom rebar layout does not meet min steel (As,min) per code requirements"
                                          : "Unable to provide min steel (As,min) per code requirements");
    const warning_line lines[] = {
        {0, "Couldn't use 2 Minimum Flexural Bars. No Code Check."},
        {1, "Round Shapes for Beams are not supported.  No Code Check."},
        {2, "Rebar does not exist at some sections.  No Code Check."},
        {3, "Couldn't provide proper reinforcement distribution. No Code Check."},
        {6, min_steel},
        {9, code == 15 ? "The tensile strain in steel is less than 0.005"
                       : "The tensile strain in steel is less than 0.004(ACI 318 10.3.5)"},
        {15, "More than 200 bars not allowed"},
        {16, "Warning: No design for spans less than 1 ft."},
        {17, "Warning: No design for spans which qualify as 'Deep Beams'"},
    };
    page.use_font(report_heading_font);
    bool any = false;
    for (const warning_line& w : lines) {
        if (!(bits & (1 << w.bit)))
            continue;
        page.text(page.left + 10, page.y, w.text, report_dark_red);
        page.y += page.line_height;
        any = true;
    }
    if (any)
        page.y += page.line_height / 2;
    return any;
}

void unity_value(detail_page& page, int32_t x, double ratio, const char* suffix)
{
    unity_text_result unity = unity_text(ratio, unity_form::standard);
    if (!unity.dark_red)
        unity.text += suffix;
    page.text(report_value_font, x, page.y, unity.text, unity.dark_red ? report_dark_red : report_dark_blue);
}

void code_check_table(detail_page& page, fnd_beam_page_state& state)
{
    const int32_t l = page.left;
    const int32_t code = global_params.fnd_concrete_code;
    const uc_term& uc = *state.term->unity->uc;
    const int32_t c1 = l + 10, c2 = l + 235, c3 = l + 462, v1 = l + 125, v2 = l + 350, v3 = l + 547;
    auto label = [&](int32_t x, const std::string& t) { page.text(report_label_font, x, page.y, t, report_black); };
    auto value = [&](int32_t x, const std::string& t) { page.text(report_value_font, x, page.y, t, report_dark_blue); };
    const int32_t h = page.line_height;

    label(c1, "Top Bending Check");
    label(c2, "Bot Bending Check");
    label(c3, "Shear Check");
    unity_value(page, v1, uc.top.ratio, "");
    unity_value(page, v2, uc.bottom.ratio, "");
    unity_value(page, v3, uc.shear.ratio, "(y)");
    page.y += h;
    for (int32_t x : {c1, c2, c3})
        label(x, "Location");
    value(v1, station_location(state, uc.top.station));
    value(v2, station_location(state, uc.bottom.station));
    value(v3, station_location(state, uc.shear.station));
    page.y += h + page.half_line;
    label(c1, "Gov Mu Top");
    label(c2, "Gov Mu Bot");
    label(c3, "Gov Vu");
    value(v1, with_unit(uc.top_moment, label_slot_moments));
    value(v2, with_unit(uc.bottom_moment, label_slot_moments));
    value(v3, with_unit(uc.shear_value, label_slot_forces));
    page.y += h;
    const bool csa = code == 14;
    label(c1, csa ? "Mn Top" : "phi*Mn Top");
    label(c2, csa ? "Mn Bot" : "phi*Mn Bot");
    label(c3, csa ? "Vn" : "phi*Vn");
    value(v1, with_unit(uc.top.capacity * uc.phi_top, label_slot_moments));
    value(v2, with_unit(uc.bottom.capacity * uc.phi_bottom, label_slot_moments));
    value(v3, with_unit(uc.shear.capacity * phi_factors[4], label_slot_forces));
    if (csa) {
        page.y += h;
        label(c3, "Strain(ey)");
        const shrstl_term* shear = state.term->shrstl ? static_cast<const shrstl_term*>(state.term->shrstl->head) : nullptr;
        if (shear)
            value(v3, std::string(format_browse_exp_number(shear->strain)) + " ");
    }

    page.y += h + page.half_line;
    const concrete_material* m = state.material;
    const bool custom = state.flex_layout != nullptr;
    label(c1, "Tension Bar Fy");
    label(c2, "Concrete Weight");
    if (!custom)
        label(c3, "Top Cover");
    if (m) {
        value(v1, with_unit(custom ? state.flex_layout->fy : m->fy_flexure, label_slot_stresses));
        value(v2, with_unit(m->weight_density, label_slot_weight_densities));
    }
    if (!custom)
        value(v3, with_unit(state.rule->cover_top, label_slot_dimensions));
    page.y += h;
    label(c1, "Shear Bar Fy");
    const bool lambda_code = code == 12 || code == 14 || code == 16;
    if (lambda_code)
        draw_lambda(page, c2, page.y);
    else
        label(c2, "Concrete Type");
    if (!custom)
        label(c3, "Bottom Cover");
    if (m) {
        value(v1, with_unit(state.shear_layout_found ? state.shear_layout_found->fy : m->fy_shear, label_slot_stresses));
        const double density = m->weight_density * density_unit_factor;
        value(v2, lambda_code ? std::string(format_fixed_number(m->lambda, 2))
                              : std::string(density <= light_weight_density ? "Light WT" : "Normal WT"));
    }
    if (!custom)
        value(v3, with_unit(state.rule->cover_bottom, label_slot_dimensions));
    page.y += h;
    label(c1, concrete_strength_label(code));
    label(c2, "E_Concrete");
    if (!custom)
        label(c3, "Side Cover");
    if (m) {
        value(v1, with_unit(m->fc * strength_unit_factor / page_unit_factor(factor_slot_stresses), label_slot_stresses));
        value(v2, with_unit(m->elastic_modulus, label_slot_material_strengths));
    }
    if (!custom)
        value(v3, with_unit(state.rule->cover_side, label_slot_dimensions));
    page.y += h;
    const shear_layout* shear = state.shear_layout_found;
    label(c1, "Flex. Rebar Set");
    value(v1, rebar_set_name(custom ? state.flex_layout->rebar_set : global_params.fnd_rebar_set));
    label(c2, "Min 1 Bar Dia Spac.");
    value(v2, global_params.fnd_min_bar_dia_spacing == 1 ? "Yes" : "No");
    label(c3, "Legs/Stirrup");
    value(v3, page_format("%d", shear ? shear->legs : state.rule->legs_per_stirrup));
    page.y += h;
    label(c1, "Shear Rebar Set");
    value(v1, rebar_set_name(shear ? shear->rebar_set : global_params.fnd_rebar_set));
    if (custom) {
        page.y += h;
        label(c1, "Flex. Bars");
        dynamic_rebar_set = state.flex_layout->rebar_set;
        init_dynamic_rebar_data();
        int32_t x = v1;
        bool first = true;
        for (int32_t k = state.flex_layout->first_layer, guard = 0;
             k >= 0 && k < static_cast<int32_t>(db_bm_flex_layers.size()) && guard < state.flex_layout->layer_count;
             k = db_bm_flex_layers[k].next, ++guard) {
            const bm_flex_layer& layer = db_bm_flex_layers[k];
            const std::string text = (first ? "" : ", ") + std::string(format_rebar_text_alt(layer.bar_count, layer.bar_size, 0, 0));
            value(x, text);
            x += static_cast<int32_t>(text.size()) + 40;
            first = false;
        }
    }
    if (shear) {
        page.y += h;
        label(c1, "Shear Bars");
        dynamic_rebar_set = shear->rebar_set;
        init_dynamic_rebar_data();
        const double location = uc.shear.station < 1 ? 0.0 : state.station_spacing * (uc.shear.station - 1);
        double area = 0.0, spacing = 0.0;
        int32_t bar = -1, count = 0;
        shear_layout_bars(shear, location * length_unit_factor, state.length * length_unit_factor, &area, &spacing,
                          &bar, &count);
        const std::string name = bar >= 0 && bar < rebar_data_capacity ? trim_copy(dynamic_rebar_data[bar].name, 2) : "";
        value(v1, name + "@" + format_spread_number(spacing / section_dimension_factor) +
                      page_unit_label(label_slot_dimensions));
    }
}

}  // namespace

int32_t fnd_beam_section_count()
{
    return member_result_stations > 1 ? member_result_stations : 2;
}

fnd_beam_continuation fnd_beam_header_and_check(detail_page& page, const detail_request& request, fnd_beam_page_state& state)
{
    const fnd_detail_option_set& options = request.fnd_report_options.fnd_detail_options;
    page.start_footer_gap();
    state.row = request.index;
    if (state.row < 0 || state.row >= fnd_beam_count) {
        page.notice("Zero Length beam");
        return fnd_beam_continuation::page_done;
    }
    const fnd_beam& beam = fnd_beams[state.row];
    state.beam = &beam;
    state.rule = beam_rule(beam);
    state.material = mat_conc_data && beam.material >= 0 && beam.material < mat_conc_count ? &mat_conc_data[beam.material]
                                                                                           : nullptr;
    section_props props{};
    int32_t type = 0, family = 0;
    get_shape_props(beam.shape, &type, &family, &props, 0.0);
    state.depth = props.dimensions[0];
    state.width = props.dimensions[1];
    beam_plan_length(state.row, &state.length);
    if (state.length <= zero_tolerance) {
        page.notice("Zero Length beam");
        return fnd_beam_continuation::page_done;
    }
    state.station_spacing = state.length / (fnd_beam_section_count() - 1);

    // Results on demand: a beam whose design records were never set up is designed alone now.
    alloc_conc_term_tables();
    state.term = &fnd_bm_terms[state.row];
    if (!state.term->unity || !state.term->unity->uc) {
        alloc_fnd_beam_terms(state.row);
        design_concrete_beam_flexure(state.row);
    }
    const conc_unity_row* unity = state.term->unity;
    const bool designed = unity && unity->uc && unity->state != conc_state_not_designed;
    double bending = 0.0, shear = 0.0;
    if (designed) {
        bending = unity->uc->bottom.ratio > unity->uc->top.ratio ? unity->uc->bottom.ratio : unity->uc->top.ratio;
        shear = unity->uc->shear.ratio;
    }
    const std::string code_check = governing_unity_header(bending, shear).text;

    int32_t force_row = 0, moment_row = 0;
    if (!report_to_printer && options.diagrams) {
        const int32_t t = page.top;
        const int32_t xs[4] = {page.left + 10, page.left + 195, page.left + 380, page.left + 565};
        const int32_t with_info[5] = {t + 20, t + 160, t + 300, t + 440, t + 580};
        const int32_t without_info[5] = {t + 20, t + 12, t + 152, t + 292, t + 432};
        detail_request& grid = *current_detail;
        std::memcpy(grid.diagram_x, xs, sizeof xs);
        std::memcpy(grid.diagram_y, options.general_info ? with_info : without_info, sizeof with_info);
    }
    header(page, request, state, code_check, &force_row, &moment_row);
    if (is_custom(beam.flexural_layout)) {
        bm_flex_layout* layout = nullptr;
        find_beam_flex_layout(beam.flexural_layout, &layout);
        state.flex_layout = layout;
    }
    if (options.diagrams) {
        diagrams(page, state, force_row, moment_row);
        page.y = moment_row + 140;
    } else {
        page.y += 2 * page.line_height;
    }
    if (!options.design_results)
        return fnd_beam_continuation::results_end;

    page.use_font(report_label_font);
    if (global_params.ignored_force_warnings == 1) {
        page.text(page.left + 10, page.y,
                  "Beam Design does not consider axial, weak axis 'M' Moments, nor weak axis 'V' Forces.", report_black);
        page.y += page.line_height + page.line_height / 4;
    }
    const int32_t bits = unity ? unity->flags : 0;
    warnings(page, state, bits);
    page.use_font(report_heading_font);
    page.text(page.left + 10, page.y, fnd_code_name() + " Code Check", report_black);
    page.y += page.line_height;
    page.use_font(report_label_font);
    page.y += page.half_line;

    const bool short_span_blocks = (bits & (0x10000 | 0x20000)) && state.span_count == 1;
    if (!designed || (bits & blocking_bits) || short_span_blocks) {
        page.text(page.left + 10, page.y, "No Results to Display", report_black);
        page.y += 50;
        page.set_height(page.y > detail_notice_height ? page.y : detail_notice_height);
        return (bits & 0x4) ? fnd_beam_continuation::results_end : fnd_beam_continuation::page_done;
    }
    if (is_custom(beam.shear_layout)) {
        shear_layout* layout = nullptr;
        find_shear_layout(beam.shear_layout, &layout);
        state.shear_layout_found = layout;
    }
    code_check_table(page, state);
    page.y += 2 * page.line_height;
    return fnd_beam_continuation::span_results;
}
