// Geometry, materials and criteria, and the pile capacity checks of the pile cap report.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/design_code_names.h"
#include "app/drawing_resources.h"
#include "core/text_fields.h"
#include "design/concrete_code_factors.h"
#include "design/punching_records.h"
#include "model/design_rules.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/material_tables.h"
#include "model/pile_cap_geometry.h"
#include "reports/pile_cap_report_blocks.h"
#include "reports/pile_cap_report_data.h"
#include "reports/report_blocks.h"
#include "reports/report_text.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"
#include "view/drawing_primitives.h"

namespace {

std::string trimmed_label(const char* label, size_t size)
{
    std::string text(label, strnlen(label, size));
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string point_label_of(const fnd_point_support* support)
{
    if (!support || support->point < 1 || support->point > fnd_point_count)
        return "";
    const fnd_point& p = fnd_points[support->point - 1];
    return trimmed_label(p.label, sizeof p.label);
}

std::string fixed_text(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%lf", value);
    return text;
}

struct row {
    const char* label;
    std::string value;
};

// Rows of one column, one line apart from y.
void column_rows(HDC dc, int32_t x, int32_t value_offset, int32_t y, int32_t L, const row* rows, int32_t count)
{
    for (int32_t k = 0; k < count; ++k)
        label_value(dc, rows[k].label, rows[k].value.c_str(), x, x + value_offset, y + k * L);
}

template <size_t N>
int32_t draw_column(HDC dc, int32_t x, int32_t value_offset, int32_t y, int32_t L, const row (&rows)[N], size_t count = N)
{
    column_rows(dc, x, value_offset, y, L, rows, static_cast<int32_t>(count));
    return static_cast<int32_t>(count);
}

}  // namespace

void draw_pilecap_geometry_block(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y, int32_t definition,
                                 int32_t support, int32_t results, const design_rule_record& rule, int32_t* page)
{
    report_block b{dc, left, top, right, y, page};
    if (!open_block(b, 13, "Geometry, Materials and Criteria"))
        return;
    const pile_cap_inputs in = pile_cap_inputs_of(definition, support, results);
    if (!in.cap)
        return;
    const int32_t L = b.L;
    const char* length = unit_text(label_slot_lengths);
    const char* dim = unit_text(label_slot_dimensions);
    const char* strength = unit_text(label_slot_material_strengths);
    const char* force = unit_text(label_slot_forces);

    double size_a = 0.0, size_b = 0.0;
    int32_t piles = 0, corners = 0;
    pile_cap_geometry(definition, in.support ? in.support->point : 0, support, nullptr, nullptr, &size_a, &size_b,
                      nullptr, nullptr, &corners, nullptr, nullptr, &piles, 1);
    const double lf = unit_factor_or_one(factor_slot_lengths);
    const pile_cap_def& cd = *in.cap;
    char code_name[code_name_size] = "";
    get_code_name(5, in.code, code_name);
    const std::string pile_label = in.pile ? trimmed_label(in.pile->label, sizeof in.pile->label) : "";

    const int32_t y0 = *y;
    const row first[] = {
        {"Point", point_label_of(in.support)},
        {"Length", value_with_unit(size_a / lf, length)},
        {"Width", value_with_unit(size_b / lf, length)},
        {"Thickness", value_with_unit(cd.thickness, dim)},
        {"Ped. Height", value_with_unit(cd.ped_height, dim)},
        {"Ped. X", value_with_unit(cd.ped_x, dim)},
        {"Ped. Z", value_with_unit(cd.ped_z, dim)},
    };
    const row second[] = {
        {"Concrete Weight", in.concrete ? value_with_unit(in.concrete->weight_density, unit_text(label_slot_weight_densities)) : ""},
        {"Concrete f'c", in.concrete ? value_with_unit(in.concrete->fc, strength) : ""},
        {"Design Code", code_name},
        {"Pile Definition", pile_label},
        {"Soil Overburden", value_with_unit(cd.overburden, unit_text(label_slot_area_loads))},
    };
    const row third[] = {
        {"Steel fy", in.concrete ? value_with_unit(in.concrete->fy_flexure, strength) : ""},
        {"Minimum Steel", fixed_text(cd.min_steel_ratio)},
        {"Maximum Steel", fixed_text(cd.max_steel_ratio)},
    };
    draw_column(dc, column_x(b, 1), 100, y0, L, first);
    draw_column(dc, column_x(b, 2), 100, y0, L, second);
    draw_column(dc, column_x(b, 3), 100, y0, L, third);

    // The second group starts two lines below "Ped. Z", or at the top of a new page.
    int32_t y2 = y0 + 8 * L;
    *y = y0 + 3 * L;
    const int32_t check = block_page_check(b, 11);
    if (check < 0)
        return;
    if (check > 0)
        y2 = *y;
    *y = y2;

    const double pile_dia = in.pile ? in.pile->diameter : 0.0;
    const row fourth[] = {
        {"Cap Top Bar Cover", value_with_unit(rule.cover_top, dim)},
        {"Cap Bot Bar Cover", value_with_unit(rule.cover_bottom, dim)},
        {"Ped Long Bar Cover", value_with_unit(rule.rebar_value_c, dim)},
        {"Pile Embedment", value_with_unit(in.pile ? in.pile->embed : 0.0, dim)},
        {"Pile Dia/Side Dim", value_with_unit(pile_dia, dim)},
        {"Pile Spacing Factor", spread_text(cd.pile_spacing_factor)},
        {"Pile Min Spacing", value_with_unit(pile_dia * cd.pile_spacing_factor, dim)},
        {"Pile Min Edge Dist", value_with_unit(cd.edge_distance, dim)},
    };
    const row fifth[] = {
        {"Allow Shear", value_with_unit(in.pile ? in.pile->shear_capacity : 0.0, force)},
        {"Allow Axial Comp", value_with_unit(in.pile ? in.pile->comp_capacity : 0.0, force)},
        {"Allow Axial Tens", value_with_unit(in.pile ? in.pile->ten_capacity : 0.0, force)},
        {"Phi for Flexure", spread_text(phi_factors[3])},
        {"Phi for Shear", spread_text(phi_factors[4])},
    };
    const row sixth[] = {
        {"Rotation Angle", value_with_unit(in.support ? in.support->angle : 0.0, "deg")},
        {"Group Red Fact (V)", spread_text(cd.shear_reduction)},
        {"Group Red Fact (P)", spread_text(cd.axial_reduction)},
        {"Pile Tolerance", value_with_unit(cd.location_tolerance, dim)},
    };
    const int32_t n1 = draw_column(dc, column_x(b, 1), 120, y2, L, fourth);
    // Code 14 has no resistance factors.
    const int32_t n2 = draw_column(dc, column_x(b, 2), 120, y2, L, fifth, in.code == code_csa_a23_3_04 ? 3 : 5);
    const int32_t n3 = draw_column(dc, column_x(b, 3), 120, y2, L, sixth);
    *y = std::max({y2 + n1 * L, y2 + n2 * L, y2 + (n3 + 1) * L}) + 2 * L;
}

void draw_pile_capacity_block(HDC dc, int32_t expanded, int32_t left, int32_t top, int32_t right, int32_t* y,
                              int32_t definition, int32_t support, int32_t results, const design_rule_record&,
                              int32_t* page)
{
    report_block b{dc, left, top, right, y, page};
    const pile_cap_inputs in = pile_cap_inputs_of(definition, support, results);
    const int32_t n = in.pile_count;
    if (!open_block(b, (expanded ? n : 1) + 19, "Pile Capacity Checks"))
        return;
    if (!in.cap)
        return;
    const int32_t L = b.L;
    const char* force = unit_text(label_slot_forces);
    const pile_cap_def& cd = *in.cap;
    const double allow_shear = in.pile ? in.pile->shear_capacity : 0.0;
    const double allow_comp = in.pile ? in.pile->comp_capacity : 0.0;
    const double allow_tens = in.pile ? in.pile->ten_capacity : 0.0;
    // Shown divided by the group reduction factors as stored.
    auto reduced = [](double allowable, double factor) { return factor != 0.0 ? allowable / factor : allowable; };
    const int32_t x1 = column_x(b, 1), x2 = column_x(b, 2);
    label_value(dc, "Pile Allow Tens", value_with_unit(reduced(allow_tens, cd.axial_reduction), force).c_str(), x1,
                x1 + 100, *y);
    label_value(dc, "Pile Allow Comp", value_with_unit(reduced(allow_comp, cd.axial_reduction), force).c_str(), x1,
                x1 + 100, *y + L);
    label_value(dc, "Pile Allow Shear", value_with_unit(reduced(allow_shear, cd.shear_reduction), force).c_str(), x2,
                x2 + 100, *y);
    *y += 3 * L;
    const pile_cap_record* r = in.results;

    if (!expanded) {
        static const int32_t centres[] = {40, 100, 160, 230, 300, 370, 440, 510, 580};
        static const char* const line1[] = {"Shear UC",   "Gov Pile", "Gov Shear",  "Axial Comp", "Gov Pile for",
                                            "Gov Axial",  "Axial Tens", "Gov Pile for", "Gov Axial"};
        static const char* const line2[] = {"Max",        "for Shear", "LC",      "UC Max", "Axial Comp",
                                            "Comp LC",    "UC Max",    "Axial Tens", "Tens LC"};
        table_heading_line(dc, left, *y, 9, centres, line1);
        table_heading_line(dc, left, *y + L, 9, centres, line2);
        *y += 2 * L;
        table_grid(dc, left, *y, 1, L, 9, centres);
        if (r) {
            table_unity_value(dc, left + centres[0], *y + 1, r->shear_uc);
            table_value(dc, left + centres[1], *y + 1, governing_text(r->shear_pile).c_str());
            table_value(dc, left + centres[2], *y + 1, governing_text(r->shear_comb).c_str());
            table_unity_value(dc, left + centres[3], *y + 1, r->compression_uc);
            table_value(dc, left + centres[4], *y + 1, governing_text(r->compression_pile).c_str());
            table_value(dc, left + centres[5], *y + 1, governing_text(r->compression_comb).c_str());
            table_unity_value(dc, left + centres[6], *y + 1, r->tension_uc);
            table_value(dc, left + centres[7], *y + 1, governing_text(r->tension_pile).c_str());
            table_value(dc, left + centres[8], *y + 1, governing_text(r->tension_comb).c_str());
        }
        *y += L;
        SelectObject(dc, report_label_font);
        SetTextColor(dc, report_black);
        report_text(dc, left + 10, *y, "Note: See Expanded View for information for each individual pile for each load combination");
        *y += L;
        report_text(dc, left + 43, *y, "Pile capacity checks are only given for Service LC's");
        *y += 3 * L;
        return;
    }

    static const int32_t centres[] = {40, 120, 200, 280, 360, 440, 520, 600};
    const std::string force_heading = unit_heading(label_slot_forces);
    const std::string force_line = "Force " + force_heading;
    const char* const line1[] = {"LC", "Pile", "Shear", "Shear UC", "Axial Comp", "Axial Comp", "Axial Tens", "Axial Tens"};
    const char* const line2[] = {"", "", force_line.c_str(), "", force_line.c_str(), "UC", force_line.c_str(), "UC"};
    auto headings = [&] {
        table_heading_line(dc, left, *y, 8, centres, line1);
        table_heading_line(dc, left, *y + L, 8, centres, line2);
        *y += 2 * L;
    };
    headings();
    for (int32_t j = 0; r && j < fnd_LC_count && j < static_cast<int32_t>(r->lc.size()); ++j) {
        const fnd_load_combination& lc = fnd_LC_data[j];
        const pilecap_pile_LC_result* forces = r->lc[static_cast<size_t>(j)].get();
        if (!lc.solve || !lc.service || !forces)
            continue;
        const int32_t check = block_page_check(b, n);
        if (check < 0)
            return;
        if (check > 0)
            headings();
        table_grid(dc, left, *y, 1, n * L, 8, centres);
        for (int32_t i = 0; i < n; ++i) {
            const int32_t at = *y + 1 + i * L;
            const double shear = forces->values[pile_lc_shear][i];
            const double comp = forces->values[pile_lc_compression][i];
            const double tens = forces->values[pile_lc_tension][i];
            if (i == 0)
                table_value(dc, left + centres[0], at, std::to_string(j + 1).c_str());
            table_value(dc, left + centres[1], at, std::to_string(i + 1).c_str());
            table_value(dc, left + centres[2], at, spread_text(shear).c_str());
            table_unity_value(dc, left + centres[3], at, unity_check(shear * cd.shear_reduction, allow_shear));
            table_value(dc, left + centres[4], at, spread_text(comp).c_str());
            table_unity_value(dc, left + centres[5], at, unity_check(comp * cd.axial_reduction, allow_comp));
            table_value(dc, left + centres[6], at, spread_text(tens).c_str());
            table_unity_value(dc, left + centres[7], at, unity_check(tens * cd.axial_reduction, allow_tens));
        }
        *y += n * L;
    }
    SelectObject(dc, report_label_font);
    SetTextColor(dc, report_black);
    report_text(dc, left + 10, *y, "Note: Pile capacity checks are only given for service LCs");
    *y += 3 * L;
}
