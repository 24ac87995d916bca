#include "reports/detail_page/foundation/slab_code_check.h"

#include "app/drawing_resources.h"
#include "core/number_format.h"
#include "design/concrete_code_factors.h"
#include "design/design_cut_flexure.h"
#include "model/material_tables.h"
#include "reports/detail_page/page_state.h"
#include "reports/unity_text.h"
#include "results/design_cut.h"
#include "settings/global_params.h"
#include "units/unit_factors.h"

#include <cmath>
#include <cstring>

bool slab_one_layer(const design_rule_record& rule)
{
    return slab_rebar_option(rule) == slab_rebar_mid_depth;
}

namespace {

std::string with_unit(double value, int32_t label_slot)
{
    return value_with_unit(format_browse_number(value), page_unit_label(label_slot));
}

void unity_cell(detail_page& page, int32_t x, int32_t y, double ratio)
{
    const unity_text_result unity = unity_text(ratio, unity_form::standard);
    page.text(x, y, unity.text, unity.dark_red ? report_dark_red : report_dark_blue);
}

}  // namespace

void slab_code_check_block(detail_page& page, const slab_check_sources& s)
{
    const int32_t code = global_params.fnd_concrete_code;
    const design_rule_record& rule = *s.rule;
    const bool one_layer = slab_one_layer(rule);
    const bool csa = code == 14;
    const int32_t x = page.text_x;
    const int32_t c2 = x + 225, c3 = x + 452, v1 = x + 115, v2 = x + 340, v3 = x + 567;

    page.use_font(report_heading_font);
    const int32_t h = page.line_height;
    page.text(x, page.y, fnd_code_name() + " Code Check", report_black);
    page.y += h;

    // Row positions.
    const int32_t row_a = page.y, row_b = row_a + h, row_c = row_b + h;
    int32_t next = row_c + h;
    const int32_t row_d = s.strip_form ? next : -1;
    if (s.strip_form)
        next += h;
    const int32_t row_e = s.strip_form && s.widths_vary ? next : -1;
    if (row_e >= 0)
        next += h;
    const int32_t row_f = csa ? next : -1;
    if (csa)
        next += h;
    const int32_t row_g = next + h / 2, row_h = row_g + h, row_i = row_h + h, row_j = row_i + h;

    // Labels.
    page.select(report_label_font);
    auto label = [&](int32_t lx, int32_t ly, const char* t) { page.text(lx, ly, t, report_black); };
    label(x, row_a, "Top Bending Check");
    label(c2, row_a, "Bot Bending Check");
    label(c3, row_a, "1 Way Shear Check");
    label(x, row_b, "Gov Mu Top");
    label(c2, row_b, "Gov Mu Bot");
    label(c3, row_b, "Gov Vu");
    label(x, row_c, csa ? "Mn Top" : "phi*Mn Top");
    label(c2, row_c, csa ? "Mn Bot" : "phi*Mn Bot");
    label(c3, row_c, csa ? "Vn" : "phi*Vn");
    if (row_d >= 0)
        for (int32_t lx : {x, c2, c3})
            label(lx, row_d, "Governing Cut");
    if (row_e >= 0)
        for (int32_t lx : {x, c2, c3})
            label(lx, row_e, "Cut Width");
    if (row_f >= 0)
        label(c3, row_f, "Strain(ey)");
    label(x, row_g, "Tension Bar Fy");
    label(c2, row_g, "Concrete Weight");
    if (!one_layer)
        label(c3, row_g, "Top Cover");
    label(x, row_h, "Shear Bar Fy");
    if (code == 12 || code == 14 || code == 16)
        draw_lambda(page, c2, row_h);
    else
        label(c2, row_h, "Concrete Type");
    page.select(report_label_font);
    if (!one_layer)
        label(c3, row_h, "Bottom Cover");
    label(x, row_i, concrete_strength_label(code));
    label(c2, row_i, "E_Concrete");
    label(c3, row_i, "Side Cover");
    label(x, row_j, "Flex. Rebar Set");
    if (s.strip_form) {
        label(c2, row_j, one_layer ? "Prvd Mid Bar Spac." : "Prvd Bot Bar Spac.");
        if (!one_layer)
            label(c3, row_j, "Prvd Top Bar Spac.");
    }

    // Values.
    page.select(report_value_font);
    auto value = [&](int32_t vx, int32_t vy, const std::string& t) { page.text(vx, vy, t, report_dark_blue); };
    const double moment_factor = page_unit_factor(factor_slot_moments);
    unity_cell(page, v1, row_a, s.top->top.ratio);
    unity_cell(page, v2, row_a, s.bottom->bottom.ratio);
    unity_cell(page, v3, row_a, s.shear->shear_ratio);
    value(v1, row_b, with_unit(s.top->force_envelope[4][0] / moment_factor, label_slot_moments));
    value(v2, row_b, with_unit(s.bottom->force_envelope[4][1] / moment_factor, label_slot_moments));
    value(v3, row_b, with_unit(s.shear->vu, label_slot_forces));
    const double top_capacity = one_layer ? s.bottom->bottom.phi * s.bottom->bottom.mn : s.top->top.phi * s.top->top.mn;
    value(v1, row_c, with_unit(top_capacity, label_slot_moments));
    value(v2, row_c, with_unit(s.bottom->bottom.phi * s.bottom->bottom.mn, label_slot_moments));
    value(v3, row_c, with_unit(s.shear->vc * phi_factors[4], label_slot_forces));
    if (row_d >= 0) {
        value(v1, row_d, s.top->label);
        value(v2, row_d, s.bottom->label);
        value(v3, row_d, s.shear->label);
    }
    if (row_e >= 0) {
        const char* unit = page_unit_label(label_slot_dimensions);
        value(v1, row_e, value_with_unit(format_fixed_number(s.top->width, 2), unit));
        value(v2, row_e, value_with_unit(format_fixed_number(s.bottom->width, 2), unit));
        value(v3, row_e, value_with_unit(format_fixed_number(s.shear->width, 2), unit));
    }
    if (row_f >= 0)
        value(v3, row_f, std::string(format_browse_exp_number(s.shear->strain_x)) + " ");

    const bool material_known = !s.material_varies && mat_conc_data && s.material >= 0 && s.material < mat_conc_count;
    if (material_known) {
        const concrete_material& m = mat_conc_data[s.material];
        const double density = m.weight_density * density_unit_factor;  // kip per cubic inch
        const double fc = m.fc * strength_unit_factor;                   // ksi
        double modulus = m.elastic_modulus * modulus_unit_factor;
        if (modulus <= 0.0)
            modulus = 57.0 * std::sqrt(fc * 1000.0);  // ksi, from f'c by the ACI formula
        value(v1, row_g, with_unit(m.fy_flexure, label_slot_stresses));
        value(v2, row_g, with_unit(density / density_unit_factor, label_slot_weight_densities));
        value(v1, row_h, with_unit(m.fy_shear, label_slot_stresses));
        if (code == 12 || code == 14 || code == 16)
            value(v2, row_h, format_fixed_number(m.lambda, 2));
        else
            value(v2, row_h, density > light_weight_density ? "Normal WT" : "Light WT");
        value(v1, row_i, with_unit(fc / page_unit_factor(factor_slot_stresses), label_slot_stresses));
        value(v2, row_i, with_unit(modulus / modulus_unit_factor, label_slot_material_strengths));
    } else if (s.material_varies) {
        for (int32_t row : {row_g, row_h, row_i}) {
            value(v1, row, "NA");
            value(v2, row, "NA");
        }
    }
    const int32_t dims = label_slot_dimensions;
    if (!one_layer) {
        value(v3, row_g, value_with_unit(format_browse_number(rule.cover_top), page_unit_label(dims)));
        value(v3, row_h, value_with_unit(format_browse_number(rule.cover_bottom), page_unit_label(dims)));
    }
    value(v3, row_i, value_with_unit(format_browse_number(slab_side_cover(rule)), page_unit_label(dims)));
    value(v1, row_j, rebar_set_name(global_params.fnd_rebar_set));

    page.use_font(report_heading_font);
    page.y = row_j;
}
