// The first stage of a hot-rolled or cold-formed steel member's design results on the frame
// member page: the code's heading, the governing bending and shear checks with their stations
// and equation, the deflection ratio, the section classification or R factor, the allowable
// increase and seismic lines and the yield strength; or the notice of a check that did not run.
#include "reports/frame_member_page.h"

#include "app/design_code_names.h"
#include "app/drawing_resources.h"
#include "connections/seismic_combinations.h"
#include "core/number_format.h"
#include "design/code_factors.h"
#include "design/member_check_results.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "reports/detail_page/page_state.h"
#include "reports/unity_text.h"
#include "settings/global_params.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr int32_t shape_wide_flange = 1;
constexpr int32_t shape_tube = 2;
constexpr int32_t shape_pipe = 3;
constexpr int32_t shape_single_angle = 7;
constexpr int32_t shape_tapered = 91;
constexpr int32_t first_cold_formed_shape = 200;

bool aisc360(int32_t code)
{
    return code == 303 || code == 304 || code == 403 || code == 404;
}

// Cold-formed sections have shape types from 200 on; while a member's shape type is not known
// (0), its material decides.
bool cold_formed_section(const frame_member_state& s)
{
    return s.shape_type >= first_cold_formed_shape || (s.shape_type == 0 && s.material_type == 2);
}

// Entry k of a clause table, bounded by its slot; empty outside the table.
template <size_t width>
std::string clause(const char (&table)[clause_rows][width], int32_t k)
{
    if (k < 0 || k >= clause_rows)
        return "";
    return std::string(table[k], strnlen(table[k], width));
}

// The k-th of the eight four-character names of the AISC ASD and LRFD wide-flange equations.
std::string asd_equation(int32_t k)
{
    static const char names[] = "H1-1$H1-2$H1-3$H2-1$AppB$AF12$AF13$AF14";
    if (k < 1 || k > 8)
        return "";
    return std::string(names + 5 * (k - 1), 4);
}

std::string lrfd_equation(int32_t k)
{
    return k == 1 ? "H1-1a" : k == 2 ? "H1-1b" : "H1-1";
}

std::string equation_name(const frame_member_state& s, bool cold, int32_t code, int32_t k)
{
    if (cold)
        return clause(cf_clauses, k);
    const bool tapered = s.shape_type == shape_tapered;
    switch (code) {
    case 9: return asd_equation(k);
    case 2:
    case 3:
        return s.shape_type == shape_tube || s.shape_type == shape_pipe ? clause(lrfd_tube_clauses, k)
                                                                        : lrfd_equation(k);
    case 303:
    case 304:
    case 403:
    case 404: return clause(aisc360_clauses, k);
    case 8: return tapered ? asd_equation(k) : clause(is800_1998_clauses, k);
    default: break;
    }
    if (tapered)
        return lrfd_equation(k);
    switch (code) {
    case 7:
    case 71:
    case 72: return clause(csa_clauses, k);
    case 5: return clause(bs5950_clauses, k);
    case 81: return clause(is800_2007_clauses, k);
    case 300: return clause(env1993_clauses, k);
    case 305: return clause(en1993_clauses, k);
    case 301: return clause(nzs3404_clauses, k);
    case 302: return clause(as4100_clauses, k);
    default: return "";
    }
}

std::string station_location(const frame_member_state& s, int32_t station)
{
    const double location = station < 1 ? 0.0 : (station - 1) * s.station_spacing;
    return value_with_unit(format_browse_number(location), page_unit_label(label_slot_lengths));
}

std::string ratio_text(double ratio)
{
    return page_format("L/%-5d", static_cast<int32_t>(ratio));
}

// The classification text of the single line of codes other than AISC 360; null for a code
// without a list, "" for a class without a text.
std::string class_text(const frame_member_state& s, int32_t code, bool* has_list)
{
    *has_list = true;
    const int32_t c = section_class;
    const bool rolled_shape =
        s.shape_type == shape_wide_flange || s.shape_type == shape_tube || s.shape_type == shape_pipe;
    switch (code) {
    case 9:
    case 2:
    case 3:
        if (c == 2)
            return "Compact";
        if (c == 3)
            return "NonCompact";
        if (c == 4) {
            if (code == 9 && s.shape_type == shape_tube)
                return page_format("Slender (Qs= %g , Qa= %g) (fc and ft stresses adjusted per App. B) ", qs_factor,
                                   qa_factor);
            return page_format("Slender (Qs= %g , Qa= %g)", qs_factor, qa_factor);
        }
        return "";
    case 7:
    case 71:
    case 72: {
        static const char* const texts[] = {"", "Plastic", "Compact", "NonCompact", "Slender"};
        return c >= 1 && c <= 4 ? texts[c] : "";
    }
    case 5: {
        if (c == 1)
            return "Plastic";
        if (c == 2)
            return "Compact";
        if (c == 3)
            return rolled_shape ? "SemiCompact (Effective Plastic Modulus computed per 3.5.6) " : "SemiCompact";
        if (c == 4) {
            const bool equal_legs = s.shape_type == shape_single_angle &&
                                    std::fabs(s.section.dimensions[0] - s.section.dimensions[1]) <= 0.001;
            if (rolled_shape || equal_legs)
                return "Slender (Effective Area & Section Modulus computed per 3.6) ";
            return page_format("Slender (B3/B)^2= %g) (Effective Yeild Stress computed per 3.6.5) ", qs_factor);
        }
        return "";
    }
    case 8: return c == 4 ? "Slender (Effective Area & Section Modulus computed per 3.5.2.1) " : "";
    case 81: {
        static const char* const texts[] = {"", "Class 1 (Plastic)", "Class 2 (Compact)", "Class 3 (Semi-compact)",
                                            "Class 4 (Slender)"};
        return c >= 1 && c <= 4 ? texts[c] : "";
    }
    case 300:
    case 305: {
        static const char* const texts[] = {"", "Class 1", "Class 2", "Class 3",
                                            "Class 4 (Effective Properties computed per 5.3.5) "};
        return c >= 1 && c <= 4 ? texts[c] : "";
    }
    case 301:
    case 302: {
        static const char* const texts[] = {"", "", "Compact", "Non Compact", "Slender"};
        return c >= 1 && c <= 4 ? texts[c] : "";
    }
    default: *has_list = false; return "";
    }
}

const char* bending_class_text(int32_t c)
{
    return c == 2 ? "Compact" : c == 3 ? "Non-Compact" : c == 4 ? "Slender" : "";
}

const char* compression_class_text(int32_t c)
{
    return c == 4 ? "Slender" : "Non-Slender";
}

void aisc360_element_table(detail_page& page, int32_t x)
{
    const int32_t h = page.line_height;
    const int32_t y = page.y;
    page.text(report_label_font, x, y, "Bending Flange", report_black);
    page.text(x + 240, y, "Compression Flange", report_black);
    page.text(x, y + h, "Bending Web", report_black);
    page.text(x + 240, y + h, "Compression Web", report_black);
    page.text(report_value_font, x + 120, y, bending_class_text(flange_bending_class), report_dark_blue);
    page.text(x + 360, y, compression_class_text(flange_compression_class), report_dark_blue);
    page.text(x + 120, y + h, bending_class_text(web_bending_class), report_dark_blue);
    page.text(x + 360, y + h, compression_class_text(web_compression_class), report_dark_blue);
    if (flange_compression_class == 4 || web_compression_class == 4) {
        page.text(x + 440, y, page_format("Qs=%s", format_fixed_number(qs_factor, 3)), report_dark_blue);
        page.text(x + 440, y + h, page_format("Qa=%s", format_fixed_number(qa_factor, 3)), report_dark_blue);
    }
    page.y = y + 3 * h;
}

bool seismic_combination_for(const frame_member_state& s)
{
    return combination_has_seismic_category(s.combination) && bm_data[s.member].seismic_rule != -1 &&
           combination_has_seismic_load(s.combination);
}

void classification(detail_page& page, const frame_member_state& s, int32_t code, int32_t x)
{
    if (aisc360(code)) {
        if (!seismic_combination_for(s))
            aisc360_element_table(page, x);
        return;
    }
    bool has_list = false;
    const std::string text = class_text(s, code, &has_list);
    if (!has_list)
        return;
    if (!text.empty())
        page.text(report_value_font, x, page.y, text, report_dark_blue);
    page.y += page.line_height;
}

double yield_value(const frame_member_state& s, bool cold, int32_t code)
{
    if (cold)
        return mat_cfstl_data && s.material_index >= 0 && s.material_index < mat_cfstl_count
                   ? mat_cfstl_data[s.material_index].fy
                   : 0.0;
    if (code == 5 || code == 300 || code == 305)
        return strength_unit_factor > 0.0 ? design_fy / strength_unit_factor : design_fy;
    return mat_hrstl_data && s.material_index >= 0 && s.material_index < mat_hrstl_count
               ? mat_hrstl_data[s.material_index].fy
               : 0.0;
}

void status_notice(detail_page& page, frame_member_state& s, bool cold, int32_t code, int32_t x)
{
    page.text(report_value_font, x, page.y,
              steel_status_notice(static_cast<int32_t>(s.bending_value), cold, code), report_dark_red);
    page.y += page.line_height + page.line_height / 2;
    page.text(report_label_font, x, page.y, "Max Defl Ratio", report_black);
    page.text(report_value_font, x + 100, page.y, ratio_text(s.max_deflection_ratio), report_dark_blue);
    page.y += page.line_height;
    s.lowest_y = std::max(s.lowest_y, page.y);
}

}  // namespace

const member_check_record* steel_check_record(const frame_member_state& s)
{
    const bool cf = s.material_type == 2;
    const std::vector<member_check_record>* list = check_records(cf ? cf_unity_results : unity_results, s.combination);
    const int32_t entry = cf ? s.cold_formed_entry : s.hot_rolled_entry;
    if (!list || entry < 0 || static_cast<size_t>(entry) >= list->size())
        return nullptr;
    return &(*list)[static_cast<size_t>(entry)];
}

const char* steel_status_notice(int32_t code, bool cold_formed, int32_t steel)
{
    if (cold_formed) {
        static const char* const notices[] = {
            "  - AISI code check not calculated -",
            "  - Can't do code check, stiffener D/w > 0.8 (Sect. B4.2)",
            "  - Stiffener angle gamma is < 40 or > 140 (Sect. B4.2)",
            "  - Can't do code check, flange w/t > limit (Sect. B1.1)",
            "  - Can't do code check, web h/t > 200 (Sect. B1.2)",
            "  - Euler Buckling Exceeded (Sect C5.2)",
            "  - This load combination was not selected for steel design -",
        };
        return code >= 91 && code <= 97 ? notices[code - 91] : "";
    }
    static const char* const notices[] = {
        "  - Steel code check not calculated -",
        "  - Web is slender per Table B5.1, handle as a plate girder -",
        "  - Compressive stress fa exceeds F'e (Euler buckling) -",
        "  - Tube depth>6*width (Sec F3-1). Width=bf-3*tw , Sec B5-1 -",
        "  - Tee or Channel fails on Table A-B5.1 (Appendix B) -",
        "  - KL/r > 200 for compression member (LRFD) -",
        "  - Pipe diameter/thickness ratio > 13,000/Fy (App. B) -",
        "  - Tension member with L/r ratio > 300 (Sect. B7) -",
        "  - Can't do single angle code check, eccentricity unknown -",
        "  - Slender tube, currently don't do LRFD App. B5-3b calcs -",
        "  - Taper Flange area is not constant per App. A-F7-1(b) -",
        "  - Taper rate exceeds gamma limit per App. A-F7-1(c) -",
        "  - Flanges not equal, currently don't do LRFD App.F1 calcs -",
        "  - Taper Comp. flange < Tension flange, per App. A-F7-1(b) -",
        "  - Tension member with L/r ratio > 300 (CAN Sect. 10) -",
        "  - KL/r > 200 for compression member (CAN Sect. 10) -",
        "  - Can't do code check for slender compression member. -",
        "  - Can't do code check for slender web flexural member -",
        " - Currently can't do code checks for slender flange member -",
        "  - Can't do code check for single angles in compression. -",
        " - Can't do code check for Tube with slender web  -",
        " - Can't do code check for Non Compact/Slender Channel -",
        " - Pipe diameter/thickness ratio > 0.45*E/Fy -",
        " - KL/r > 200 for compression member -",
        " - L/r > 300 for tension member -",
        " - Tapered Member Design not done for AISC13 -",
        " - Chapter H - Iyc/Iy provision not satisfied -",
        " - This load combination was not selected for steel design -",
        " - Rho >= 1.0 (Eqn 6.29), No code check calculated -",
        " - Rho >= 1.0 (Eqn 5.22), No code check calculated -",
    };
    if (code >= 91 && code <= 120)
        return notices[code - 91];
    if (code == 900) {
        if (steel == 303 || steel == 304)
            return " - P-Delta analysis required for all AISC 360-05 Load Combinations -";
        if (steel == 403 || steel == 404)
            return " - P-Delta analysis required for all AISC 360-10 Load Combinations -";
        return "  - P-Delta analysis required for all LRFD combinations -";
    }
    if (code == 910) {
        if (steel == 71)
            return "  - P-Delta analysis required for all CSA S16-01 combinations -";
        if (steel == 72)
            return "  - P-Delta analysis required for all CSA S16-05 combinations -";
        return "  - P-Delta analysis required for all CAN/CSA S16.1-94 combinations -";
    }
    return "";
}

bool frame_steel_code_check(detail_page& page, frame_member_state& s)
{
    const int32_t x = page.left + 80;
    const bool cold = cold_formed_section(s);
    const int32_t steel = global_params.steel_code;
    const int32_t code = cold ? global_params.cold_formed_code : steel;

    char name[code_name_size * 2] = {};
    get_code_name(cold ? code_family_cold_formed : code_family_hot_rolled, code, name);
    page.use_font(report_heading_font);
    page.text(x, page.y, std::string(name) + " Code Check", report_black);
    if (!cold && s.shape_type == shape_single_angle && steel >= 1 && !aisc360(steel))
        page.text(report_label_font, x + 240, page.y, "-- Code Check based on Axial Only --", report_dark_red);
    page.y += page.line_height;
    if (!cold && aisc360(steel) && global_params.direct_analysis) {
        page.use_font(report_value_font);
        page.text(x, page.y, "Direct Analysis Method", report_black);
        page.y += page.line_height;
    }
    page.use_font(report_label_font);
    const int32_t h = page.line_height;
    page.y += h / 2;

    if (s.bending_value > 89.0) {
        status_notice(page, s, cold, steel, x);
        return false;
    }
    const member_check_record* record = steel_check_record(s);
    const member_check_record none{};
    const member_check_record& r = record ? *record : none;

    const int32_t y = page.y;
    page.text(x, y, "Max Bending Check", report_black);
    page.text(x + 240, y, "Max Shear Check", report_black);
    page.text(x, y + h, "Location", report_black);
    page.text(x + 240, y + h, "Location", report_black);
    page.text(x, y + 2 * h, "Equation", report_black);
    page.text(x + 240, y + 2 * h, "Max Defl Ratio", report_black);
    page.select(report_value_font);
    page.text(x + 120, y, page_format("%-6.3f", s.bending_value), report_dark_blue);
    page.text(x + 120, y + h, station_location(s, r.bending_station), report_dark_blue);
    page.text(x + 120, y + 2 * h, equation_name(s, cold, code, r.equation_index), report_dark_blue);
    std::string shear;
    if (s.two_d) {
        shear = page_format("%-6.3f", s.shear_value);
    } else {
        const char axis = r.shear_axis == 'y' || r.shear_axis == 'z' ? static_cast<char>(r.shear_axis) : 's';
        shear = page_format("%-6.3f(%c)", s.shear_value, axis);
    }
    page.text(x + 360, y, shear, report_dark_blue);
    page.text(x + 360, y + h, station_location(s, r.shear_station), report_dark_blue);
    page.text(x + 360, y + 2 * h, ratio_text(s.max_deflection_ratio), report_dark_blue);
    page.y = y + 2 * h + h + h / 2;

    if (cold) {
        const bool d611 = code == 17 || code == 18 || code == 21 || code == 22;
        page.text(report_label_font, x, page.y, d611 ? "R (D6.1.1)" : "R (c3.1.3)", report_black);
        const double factor = s.cf_r_factor;
        page.text(report_value_font, x + 60, page.y,
                  factor > 0.0 && factor <= 1.0 ? std::string(format_browse_number(factor)) : "Not Used",
                  report_dark_blue);
        page.y += h;
    } else {
        classification(page, s, steel, x);
    }
    if (current_asif > 1.0 && !cold) {
        if (steel == 9) {
            page.text(report_label_font, x, page.y, "Allowables Increase:", report_black);
            page.text(report_value_font, x + 120, page.y, format_browse_number(current_asif), report_dark_blue);
            page.y += h;
        }
        if (steel == 2 || steel == 3 || aisc360(steel)) {
            page.text(report_value_font, x, page.y, "Seismic Provisions", report_dark_blue);
            page.y += h;
        }
    }
    page.y += h / 2;
    s.table_top = page.y;
    page.text(report_label_font, x, page.y, !cold && steel == 5 ? "py" : "Fy", report_black);
    page.text(report_value_font, x + 60, page.y,
              value_with_unit(format_browse_number(yield_value(s, cold, steel)), page_unit_label(label_slot_stresses)),
              report_dark_blue);
    page.y += h;
    s.lowest_y = std::max(s.lowest_y, page.y);
    return true;
}
