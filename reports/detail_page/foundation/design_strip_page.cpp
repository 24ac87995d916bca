// The detail page of a slab design strip: the strip's data, the envelope diagrams of its cuts,
// the governing cut of each check, the slab code-check block in its strip form and the table of
// required and provided steel. The page never breaks pages; one footer at its end when printing.
#include "app/drawing_resources.h"
#include "core/alloc_failure.h"
#include "core/number_format.h"
#include "core/text_fields.h"
#include "design/bar_size_table.h"
#include "design/concrete_section_strength.h"
#include "design/design_cut_flexure.h"
#include "model/fnd_tables.h"
#include "model/material_labels.h"
#include "reports/detail_page/foundation/slab_code_check.h"
#include "reports/detail_page/foundation_pages.h"
#include "reports/detail_page/page_state.h"
#include "reports/detail_request.h"
#include "reports/member_diagrams.h"
#include "reports/unity_text.h"
#include "results/design_cut.h"
#include "results/strip_design_cuts.h"
#include "settings/global_params.h"
#include "units/unit_factors.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr double aci_slab_spacing_limit = 18.0;  // inches

struct governing_record {
    double largest = 0.0;
    design_cut cut{};  // copy of the governing cut, its label "NA" while none governs
    double gross_ratio = 0.0;
};

struct strip_summary {
    governing_record top, bottom, shear;
    bool any_designed = false;
    bool material_varies = false;
    int32_t material = -1;
    double first_width = 0.0;
    bool widths_vary = false;
    bool minimum_failed = false;
};

void set_na(design_cut& cut)
{
    std::snprintf(cut.label, sizeof cut.label, "NA");
}

strip_summary search(const std::vector<design_cut>& cuts)
{
    strip_summary s;
    set_na(s.top.cut);
    set_na(s.bottom.cut);
    set_na(s.shear.cut);
    double top_provided = 0.0, bottom_provided = 0.0;
    auto take = [&](governing_record& record, double ratio, const design_cut& cut) {
        if (record.largest > ratio)
            return;
        record.largest = ratio;
        record.cut = cut;
        top_provided = std::fmax(top_provided, cut.top.as);
        bottom_provided = std::fmax(bottom_provided, cut.bottom.as);
        const double gross = cut.thickness * cut.width;
        record.gross_ratio = gross > 0.0 ? (top_provided + bottom_provided) / gross : 0.0;
    };
    const double dim = section_dimension_factor;
    for (const design_cut& cut : cuts) {
        if (!cut.designed)
            continue;
        take(s.top, cut.top.ratio, cut);
        take(s.bottom, cut.bottom.ratio, cut);
        take(s.shear, cut.shear_ratio, cut);
        if (cut.state_bits & 1)
            s.minimum_failed = true;
        if (!s.any_designed) {
            s.material = cut.material;
            s.first_width = cut.width;
        } else {
            if (cut.material != s.material)
                s.material_varies = true;
            if (std::fabs(cut.width * dim - s.first_width * dim) > 0.5)
                s.widths_vary = true;
        }
        s.any_designed = true;
    }
    for (governing_record* r : {&s.top, &s.bottom, &s.shear})
        if (r->largest == 0.0)
            set_na(r->cut);
    return s;
}

std::string dimension(double value)
{
    return value_with_unit(format_fixed_number(value, 2), page_unit_label(label_slot_dimensions));
}

void header(detail_page& page, const fnd_strip& strip, const strip_summary& s, const design_rule_record& rule)
{
    const int32_t x = page.text_x, h = page.line_height, y0 = page.y;
    const char* labels[4][3] = {{"Strip:", "Max Top bar Spac.:", "Stress Block:"},
                                {"Material:", "Min Top bar Spac.:", "Rebar Orientation:"},
                                {"Strip Width:", "Max Bot bar Spac.:", "Rebar Spacing Inc:"},
                                {"Total Cuts:", "Min Bot bar Spac.:", "Design Rule:"}};
    page.select(report_label_font);
    for (int32_t row = 0; row < 4; ++row)
        for (int32_t c = 0; c < 3; ++c)
            page.text(x + (c == 0 ? 0 : c == 1 ? 225 : 452), y0 + row * h, labels[row][c], report_black);
    page.select(report_value_font);
    page.text(x + 85, y0, trim_copy(strip.label, 2), report_dark_red);
    char material[64] = {};
    get_material_label(material, s.material, 5);
    page.text(x + 85, y0 + h, s.material_varies ? std::string("VARIES") : std::string(material), report_dark_blue);
    page.text(x + 85, y0 + 2 * h, s.widths_vary ? std::string("VARIES") : dimension(s.first_width), report_dark_blue);
    page.text(x + 85, y0 + 3 * h, page_format("%d", strip.cut_count), report_dark_blue);
    for (int32_t row = 0; row < 4; ++row)
        page.text(x + 340, y0 + row * h, dimension(rule.spacings[row]), report_dark_blue);
    page.text(x + 567, y0, global_params.fnd_stress_block == 2 ? "Parabolic" : "Rectangular", report_dark_blue);
    page.text(x + 567, y0 + h, format_browse_number(strip.rebar_angle), report_dark_blue);
    page.text(x + 567, y0 + 2 * h, dimension(slab_spacing_increment(rule)), report_dark_blue);
    page.text(x + 567, y0 + 3 * h, strip.design_rule < 0 ? std::string("DEFAULT") : std::string(rule.label),
              report_dark_blue);
    page.y = y0 + 3 * h;
}

double* guarded_array(size_t count, const char* name)
{
    double* block = static_cast<double*>(std::calloc(count, sizeof(double)));
    if (!block)
        alloc_failure_exit(name);
    return block;
}

void diagrams(detail_page& page, const std::vector<design_cut>& cuts)
{
    page.text(report_value_font, page.text_x, page.y, "Enveloped Shear/Bending Moment diagrams", report_black);
    page.y += page.line_height;
    const size_t n = cuts.size();
    double* shear_max = guarded_array(n + 5, "strip shear_max");
    double* shear_min = guarded_array(n + 5, "strip shear_min");
    double* moment_max = guarded_array(n + 5, "strip moment_max");
    double* moment_min = guarded_array(n + 5, "strip moment_min");
    const double force = page_unit_factor(factor_slot_forces), moment = page_unit_factor(factor_slot_moments);
    double length = 2.0 / length_unit_factor;  // one inch at each end
    for (size_t k = 0; k < n; ++k) {
        shear_max[k] = cuts[k].force_envelope[2][0] / force;
        shear_min[k] = cuts[k].force_envelope[2][1] / force;
        moment_max[k] = cuts[k].force_envelope[4][0] / moment;
        moment_min[k] = cuts[k].force_envelope[4][1] / moment;
        if (k > 0) {
            double d2 = 0.0;
            for (int32_t c = 0; c < 3; ++c) {
                const double a = (cuts[k - 1].end_1[c] + cuts[k - 1].end_2[c]) / 2.0 / length_unit_factor;
                const double b = (cuts[k].end_1[c] + cuts[k].end_2[c]) / 2.0 / length_unit_factor;
                d2 += (b - a) * (b - a);
            }
            length += std::sqrt(d2);
        }
    }
    const int32_t count = static_cast<int32_t>(n);
    double shear_scale = 1.0, moment_scale = 1.0;
    detail_diagram_row(2, count, shear_max, shear_max, nullptr, shear_min, shear_min, nullptr, 89.0, &shear_scale);
    draw_member_diagram(page.hdc, page.text_x, page.y, shear_max, shear_min, count, "Vz",
                        page_unit_label(label_slot_forces), RGB(255, 255, 0), shear_scale, 89.0, 1, length, 0);
    page.y += 140;
    detail_diagram_row(2, count, moment_max, moment_max, nullptr, moment_min, moment_min, nullptr, 89.0,
                       &moment_scale);
    draw_member_diagram(page.hdc, page.text_x, page.y, moment_max, moment_min, count, "Mz",
                        page_unit_label(label_slot_moments), RGB(0, 255, 0), moment_scale, 89.0, 1, length, 0);
    page.y += 140;
    std::free(shear_max);
    std::free(shear_min);
    std::free(moment_max);
    std::free(moment_min);
}

std::string provided_bars(int32_t bar, double spacing)
{
    if (spacing <= 0.0)
        return " ";
    const std::string name = bar >= 0 && bar < rebar_data_capacity ? trim_copy(rebar_data[bar].name, 1) : "";
    return name + "@" + format_fixed_number(spacing, 2) + page_unit_label(label_slot_dimensions);
}

std::string area_cell(double area)
{
    return area < 0.0 ? std::string("NA") : std::string(format_browse_number(area));
}

void steel_table(detail_page& page, const strip_summary& s, bool one_layer)
{
    const int32_t x = page.text_x;
    page.y += 2 * page.line_height;
    page.text(report_value_font, x, page.y,
              page_format("Bending Steel Reqd/Prvd, Units: %s^2)", page_unit_label(label_slot_dimensions)), report_black);
    page.y += page.line_height;
    page.select(report_label_font);
    const struct {
        const char* heading;
        int32_t h1, h2, v1, v2;
    } columns[7] = {{"Cut Label", 0, 60, 0, 60},
                    {"Top As Reqd", 60, 150, 75, 135},
                    {"Top As Prvd", 150, 240, 145, 235},
                    {one_layer ? "Mid As Reqd" : "Bot As Reqd", 240, 330, 235, 325},
                    {one_layer ? "Mid As Prvd" : "Bot As Prvd", 330, 420, 325, 415},
                    {"Rho Reqd(T/S)", 420, 510, 415, 505},
                    {"Rho Prvd(Gross)", 520, 610, 505, 595}};
    for (const auto& c : columns)
        page.centred(c.heading, x + c.h1, x + c.h2, page.y, report_black);
    page.y += page.line_height / 4;
    page.select(report_value_font);
    const governing_record* rows[3] = {&s.top, &s.bottom, &s.shear};
    for (int32_t r = 0; r < 3; ++r) {
        page.y += page.line_height;
        const governing_record& g = *rows[r];
        if (r >= 1 && std::strcmp(g.cut.label, s.top.cut.label) == 0)
            continue;
        if (r == 2 && std::strcmp(g.cut.label, s.bottom.cut.label) == 0)
            continue;
        const std::string cells[7] = {trim_copy(g.cut.label, 2),
                                      area_cell(g.cut.top.as_required),
                                      area_cell(g.cut.top.as),
                                      area_cell(g.cut.bottom.as_required),
                                      area_cell(g.cut.bottom.as),
                                      page_format("%-6.5f", min_reinforcement_ratio()),
                                      page_format("%-6.5f", g.gross_ratio)};
        for (int32_t c = 0; c < 7; ++c)
            page.centred(cells[c], x + columns[c].v1, x + columns[c].v2, page.y, report_dark_blue);
    }
}

}  // namespace

void design_strip_page(detail_page& page, const detail_request& request)
{
    page.start_footer_gap();
    page.y = page.top + 15;
    int32_t row = request.index;
    if (fnd_strip_count > 0 && row >= fnd_strip_count) {
        row = fnd_strip_count - 1;
        if (current_detail)
            current_detail->index = row;
    }
    const std::vector<design_cut>* cuts = fnd_strip_count > 0 && row >= 0 ? &fnd_strip_cuts[row] : nullptr;
    const strip_summary s = cuts ? search(*cuts) : strip_summary{};
    if (!s.any_designed) {
        page.text(report_heading_font, page.text_x, page.top + 15, "Error in generating report", report_dark_red);
        page.set_height(detail_notice_height);
        return;
    }
    const fnd_strip& strip = fnd_strips[row];
    const design_rule_record& rule = slab_design_rule(strip.design_rule);
    const strip_design_result& provided = fnd_strip_designs[row];

    page.use_font(report_label_font);
    header(page, strip, s, rule);
    page.y += 3 * page.line_height;
    diagrams(page, *cuts);

    page.select(report_heading_font);
    const double dim = section_dimension_factor;
    const int32_t code = global_params.fnd_concrete_code;
    if (s.minimum_failed) {
        page.y += page.line_height;
        page.text(page.text_x, page.y,
                  "Failed to Satisfy Minimum Rebar (Temperature + Shrinkage) Requirement at Some Location(s)",
                  report_dark_red);
    }
    if ((code == 12 || code == 16) && (provided.top.spacing * dim > aci_slab_spacing_limit ||
                                       provided.bottom.spacing * dim > aci_slab_spacing_limit)) {
        if (s.minimum_failed)
            page.y += page.line_height;
        page.text(page.text_x, page.y, "Rebar Spacing Exceeds Maximum Allowable (ACI 318, 15.10.4)", report_dark_red);
        page.y += page.line_height;
    }
    page.y += page.line_height + page.line_height / 2;

    slab_check_sources sources;
    sources.top = &s.top.cut;
    sources.bottom = &s.bottom.cut;
    sources.shear = &s.shear.cut;
    sources.rule = &rule;
    sources.strip_form = true;
    sources.widths_vary = s.widths_vary;
    sources.material_varies = s.material_varies;
    sources.material = s.material;
    slab_code_check_block(page, sources);

    const bool one_layer = slab_one_layer(rule);
    page.select(report_value_font);
    page.text(page.text_x + 340, page.y, provided_bars(provided.bottom.bar_size, provided.bottom.spacing), report_dark_blue);
    if (!one_layer)
        page.text(page.text_x + 567, page.y, provided_bars(provided.top.bar_size, provided.top.spacing), report_dark_blue);

    steel_table(page, s, one_layer);
    page.y += 2 * page.line_height;
    page.footer(1);
    page.set_height(page.y);
}
