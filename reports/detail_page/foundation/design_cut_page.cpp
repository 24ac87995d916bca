// The detail page of one design cut: its data and design rule, the reasons why it was not
// designed or fails a detailing rule, the slab code-check block, the steel rows and the sketch of
// its cross-section. The page never breaks pages; one footer at its end when printing.
#include "reports/detail_page/foundation/design_cut_page.h"

#include "app/drawing_resources.h"
#include "core/number_format.h"
#include "design/concrete_section_strength.h"
#include "design/design_cut_flexure.h"
#include "model/fnd_tables.h"
#include "model/material_labels.h"
#include "reports/detail_page/foundation/slab_code_check.h"
#include "reports/detail_page/foundation_pages.h"
#include "reports/detail_page/page_state.h"
#include "reports/detail_sketches.h"
#include "reports/detail_request.h"
#include "reports/unity_text.h"
#include "results/design_cut_list.h"
#include "results/strip_design_cuts.h"
#include "settings/global_params.h"
#include "units/unit_factors.h"

#include <cstring>
#include <vector>


namespace {

constexpr double least_section_inches = 6.0;
constexpr double aci_slab_spacing_limit = 18.0;  // inches, ACI 318-08 and 318-11

const design_cut* find_cut(int32_t strip)
{
    const std::vector<design_cut>* chain = nullptr;
    if (strip < 0)
        chain = &free_design_cuts;
    else if (strip < fnd_strip_count)
        chain = &fnd_strip_cuts[strip];
    if (!chain)
        return nullptr;
    for (const design_cut& cut : *chain)
        if (std::strncmp(cut.label, current_cut_label, design_cut_label_size) == 0)
            return &cut;
    return nullptr;
}

// "(z , x) unit" of a cut end in inches.
std::string plan_point(const double* point)
{
    const double factor = length_unit_factor;
    std::string z = format_fixed_number(point[2] / factor, 2);
    std::string x = format_fixed_number(point[0] / factor, 2);
    return "(" + z + " , " + x + ") " + page_unit_label(label_slot_lengths);
}

std::string dimension(double value)
{
    return value_with_unit(format_fixed_number(value, 2), page_unit_label(label_slot_dimensions));
}

std::string area_text(double area)
{
    if (area > 0.0)
        return page_format("%s %s^2", format_browse_number(area), page_unit_label(label_slot_dimensions));
    return "NA";
}

void header(detail_page& page, const design_cut& cut, const design_rule_record& rule)
{
    const int32_t x = page.text_x;
    const int32_t h = page.line_height;
    const int32_t y1 = page.y;
    const char* labels[4][3] = {{"Cut:", "Max Top bar Spac.:", "Stress Block:"},
                                {"Material:", "Min Top bar Spac.:", nullptr},
                                {"Start:", "Max Bot bar Spac.:", "Rebar Spacing Inc:"},
                                {"End:", "Min Bot bar Spac.:", "Design Rule:"}};
    page.select(report_label_font);
    for (int32_t row = 0; row < 4; ++row) {
        page.text(x, y1 + row * h, labels[row][0], report_black);
        page.text(x + 225, y1 + row * h, labels[row][1], report_black);
        if (labels[row][2])
            page.text(x + 452, y1 + row * h, labels[row][2], report_black);
    }
    page.select(report_value_font);
    page.text(x + 85, y1, cut.label, report_dark_red);
    char material[64] = {};
    get_material_label(material, cut.material, 5);
    page.text(x + 85, y1 + h, material, report_dark_blue);
    page.text(x + 85, y1 + 2 * h, plan_point(cut.end_1), report_dark_blue);
    page.text(x + 85, y1 + 3 * h, plan_point(cut.end_2), report_dark_blue);
    for (int32_t row = 0; row < 4; ++row)
        page.text(x + 340, y1 + row * h, dimension(rule.spacings[row]), report_dark_blue);
    page.text(x + 567, y1, global_params.fnd_stress_block == 2 ? "Parabolic" : "Rectangular", report_dark_blue);
    page.text(x + 567, y1 + 2 * h, dimension(slab_spacing_increment(rule)), report_dark_blue);
    page.text(x + 567, y1 + 3 * h, cut.design_rule < 0 ? std::string("DEFAULT") : std::string(rule.label),
              report_dark_blue);
}

void notices(detail_page& page, const design_cut& cut)
{
    const double dim = section_dimension_factor;
    std::vector<std::string> lines;
    if (cut.thickness * dim < least_section_inches)
        lines.push_back(page_format("No Design of Slabs with Thickness < %s",
                                    dimension(least_section_inches / dim).c_str()));
    else if (cut.width * dim < least_section_inches)
        lines.push_back(page_format("No Design of Design Cuts with Width < %s",
                                    dimension(least_section_inches / dim).c_str()));
    if (cut.state_bits & 1)
        lines.push_back("Failed to Satisfy Minimum Rebar (Temperature + Shrinkage) Requirement");
    if (cut.state_bits & 2)
        lines.push_back("Failed to satisfy Top Minimum Rebar Spacing Requirement");
    if (cut.state_bits & 4)
        lines.push_back("Failed to satisfy Bottom Minimum Rebar Spacing Requirement");
    const int32_t code = global_params.fnd_concrete_code;
    if ((code == 12 || code == 16) &&
        (cut.top_spacing > aci_slab_spacing_limit || cut.bottom_spacing > aci_slab_spacing_limit))
        lines.push_back("Failed to satisfy ACI 318-08/11 Rebar Spacing Requirement");
    page.select(report_heading_font);
    for (const std::string& line : lines) {
        page.text(page.text_x, page.y, line, report_dark_red);
        page.y += page.line_height;
    }
}

void steel_rows(detail_page& page, const design_cut& cut, const design_rule_record& rule)
{
    const int32_t x = page.text_x;
    const int32_t h = page.line_height;
    const int32_t row1 = page.y, row2 = page.y + h;
    const double gross = cut.width * cut.thickness;
    page.select(report_label_font);
    if (!slab_one_layer(rule)) {
        page.text(x, row1, "Top As Reqd(Flex.) ", report_black);
        page.text(x + 225, row1, "Bot As Reqd(Flex.)", report_black);
        page.text(x + 452, row1, "Rho Reqd(T/S)", report_black);
        page.text(x, row2, "Top As Prvd", report_black);
        page.text(x + 225, row2, "Bot As Prvd", report_black);
        page.text(x + 452, row2, "Rho Prvd(Gross)", report_black);
        page.select(report_value_font);
        page.text(x + 115, row1, area_text(cut.top.as_required), report_dark_blue);
        page.text(x + 340, row1, area_text(cut.bottom.as_required), report_dark_blue);
        page.text(x + 567, row1, page_format("%-6.5f", min_reinforcement_ratio()), report_dark_blue);
        page.text(x + 115, row2, area_text(cut.top.as), report_dark_blue);
        page.text(x + 340, row2, area_text(cut.bottom.as), report_dark_blue);
        const double provided = (cut.top.bar_count >= 1 ? cut.top.as : 0.0) + (cut.bottom.bar_count >= 1 ? cut.bottom.as : 0.0);
        page.text(x + 567, row2, page_format("%-6.5f", gross > 0.0 ? provided / gross : 0.0), report_dark_blue);
    } else {
        page.text(x, row1, "Mid As Reqd(Flex.)", report_black);
        page.text(x + 225, row1, "Rho Reqd(T/S)", report_black);
        page.text(x, row2, "Mid As Prvd", report_black);
        page.text(x + 225, row2, "Rho Prvd(Gross)", report_black);
        page.select(report_value_font);
        page.text(x + 115, row1, area_text(cut.bottom.as_required), report_dark_blue);
        page.text(x + 340, row1, page_format("%-6.5f ", min_reinforcement_ratio()), report_dark_blue);
        page.text(x + 115, row2, area_text(cut.bottom.as), report_dark_blue);
        page.text(x + 340, row2, page_format("%-6.5f", gross > 0.0 ? cut.bottom.as / gross : 0.0), report_dark_blue);
    }
    page.y = row2;
}

}  // namespace

void design_cut_page(detail_page& page, const detail_request& request)
{
    page.start_footer_gap();
    page.y = page.top + 15;
    const design_cut* found = find_cut(request.index);
    const char* refusal = nullptr;
    if (!found)
        refusal = "Error in generating report";
    else if (found->thickness == 0.0 || found->width == 0.0)
        refusal = "The design cut does not have a valid geometry";
    if (refusal) {
        page.text(report_heading_font, page.text_x, page.top + 15, refusal, report_dark_red);
        page.set_height(detail_notice_height);
        return;
    }
    const design_cut& cut = *found;
    const design_rule_record& rule = slab_design_rule(cut.design_rule);

    page.use_font(report_label_font);
    const int32_t y1 = page.y;
    header(page, cut, rule);
    page.y = y1 + 5 * page.line_height;
    page.use_font(report_heading_font);
    notices(page, cut);

    slab_check_sources sources;
    sources.top = sources.bottom = sources.shear = &cut;
    sources.rule = &rule;
    sources.material = cut.material;
    slab_code_check_block(page, sources);

    page.y += page.line_height + page.half_line;
    steel_rows(page, cut, rule);

    page.y += 2 * page.line_height;
    page.text(report_value_font, page.text_x, page.y,
              page_format("Cross Section Detailing(All Bars Equally Spaced, Units: %s)",
                          page_unit_label(label_slot_dimensions)),
              report_black);
    page.y += 3 * page.line_height;
    strip_section_parms parms;
    parms.top_cover = rule.cover_top;
    parms.bottom_cover = rule.cover_bottom;
    parms.single_layer = slab_rebar_option(rule) == slab_rebar_mid_depth ? 1 : 0;
    draw_strip_section(page.hdc, page.left + 210, &page.y, cut, parms, report_blue);
    page.y += 300;
    page.footer(1);
    page.set_height(page.y + page.half_line);
}
