// The frame member page's first stage: the refusals, the design pass of the shown combination for
// the one member, the governing values, the box grid and the general information block; and the
// page driver that hands on to the diagrams and the code-check blocks.
#include "reports/frame_member_page.h"

#include "analysis/frame_solution_state.h"
#include "analysis/frame_station_results.h"
#include "analysis/member_deflection_ratios.h"
#include "app/drawing_resources.h"
#include "connections/seismic_checks.h"
#include "core/alloc_failure.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "design/beam_bending_design.h"
#include "design/beam_section_flexure.h"
#include "design/beam_shear_design.h"
#include "design/conc_design_records.h"
#include "design/concrete_code.h"
#include "design/member_check_results.h"
#include "design/rebar_layout_lookup.h"
#include "model/design_rules.h"
#include "model/frame_tables.h"
#include "model/material_labels.h"
#include "model/member_geometry.h"
#include "model/member_sections.h"
#include "reports/detail_page/page_state.h"
#include "reports/detail_request.h"
#include "reports/detail_window_programs.h"
#include "reports/member_diagrams.h"
#include "reports/report_rows.h"
#include "reports/unity_text.h"
#include "results/member_station_rows.h"
#include "sections/shape_props.h"
#include "settings/rebar_layouts.h"
#include "settings/global_params.h"
#include "sparse_solver/skyline_neighbours.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"
#include "view/drawing_primitives.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>

namespace {

constexpr int32_t material_concrete_type = 5;
constexpr COLORREF report_teal = RGB(0, 128, 128);
constexpr double unity_limit = 9.999;

// The design parameters the page reads that the member row keeps by position.
int32_t member_kind_of(int32_t member)
{
    return aisc_parms ? aisc_parms[member].int_first : 0;
}
bool t_beam(int32_t member)
{
    return aisc_parms && aisc_parms[member].byte_after_sway == 1;
}
// The real stored after the two layout names.
double cracked_i_factor(int32_t member)
{
    return aisc_parms ? aisc_parms[member].values_block[3] : 0.0;
}

bool layout_is_optimize(const char* name)
{
    const std::string text = trimmed_field(name, label_size, true);
    const char* trimmed = text.c_str();
    const char* optimize = "optimize";
    size_t i = 0;
    for (; trimmed[i] && optimize[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(trimmed[i])) != optimize[i])
            return false;
    return trimmed[i] == '\0' && optimize[i] == '\0';
}

bool combination_designs(const load_combination_record& lc, int32_t material_type)
{
    switch (material_type) {
    case 1: return lc.design_hot_rolled != 0;
    case 2: return lc.design_cold_formed != 0;
    case 3: return lc.design_wood != 0;
    case 5: return lc.design_concrete != 0;
    case 6: return lc.design_aluminum != 0;
    case 7: return lc.switch_152 != 0;  // steel products
    case 8: return lc.switch_156 != 0;  // wood products
    default: return true;
    }
}

bool has_qualifying_combination(int32_t material_type)
{
    for (int32_t c = 0; c < LC_count; ++c)
        if (LC_data[c].solved && combination_designs(LC_data[c], material_type))
            return true;
    return false;
}

// The last entry of the list whose member is `member`, -1 when none.
int32_t list_entry(const std::vector<member_check_record>* list, int32_t member)
{
    if (!list)
        return -1;
    int32_t found = -1;
    const int32_t rows = std::min(member_count, static_cast<int32_t>(list->size()));
    for (int32_t r = 0; r < rows; ++r)
        if ((*list)[static_cast<size_t>(r)].member == member)
            found = r;
    return found;
}

int32_t deflection_entry(int32_t combination, int32_t member)
{
    const std::vector<member_deflection_ratio>* list = deflection_ratios_of(combination);
    if (!list || member_result_stations < 1)
        return -1;
    int32_t found = -1;
    for (int32_t r = 0; r < member_count; ++r) {
        const size_t at = static_cast<size_t>(r) * static_cast<size_t>(member_result_stations);
        if (at < list->size() && (*list)[at].member == member)
            found = r;
    }
    return found;
}

void find_positions(frame_member_state& s)
{
    const int32_t m = s.member, c = s.combination;
    s.hot_rolled_entry = list_entry(check_records(unity_results, c), m);
    s.cold_formed_entry = list_entry(check_records(cf_unity_results, c), m);
    s.aluminum_entry = list_entry(check_records(alum_unity_results, c), m);
    s.wood_entry = list_entry(check_records(wood_unity_results, c), m);
    s.deflection_entry = deflection_entry(c, m);
    s.conc_column_entry = env_conc_col_unity_results && m < env_conc_table_rows ? m : -1;
    s.conc_beam_entry = env_conc_bm_unity_results && m < env_conc_table_rows ? m : -1;
}

double* capacity_row(const char* name)
{
    double* row = static_cast<double*>(std::calloc(conc_capacity_stations, sizeof(double)));
    if (!row)
        alloc_failure_exit(name);
    zero_diagram_row(row, member_result_stations);
    return row;
}

// The concrete pass: the member's envelope arrays over every concrete combination, and for a beam
// with a named layout its capacity arrays, designed once and kept with the member.
void concrete_pass(frame_member_state& s)
{
    const int32_t m = s.member;
    alloc_member_results(m);
    alloc_member_force_results(m);
    for (int32_t c = 0; c < LC_count; ++c)
        if (LC_data[c].solved && LC_data[c].design_concrete) {
            fill_member_results(m, c);
            fill_member_force_results(m, c);
        }
    if (s.member_kind != kind_beam || !aisc_parms || !bm_terms)
        return;
    const aisc_parms_record& parms = aisc_parms[m];
    // The layout tables hold their names blank-padded to the full width.
    auto padded = [](const char* name, char* out) {
        std::snprintf(out, rebar_layout_name_size, "%s", name);
        pad_text(out, label_length);
    };
    char name[rebar_layout_name_size] = {};
    if (!layout_is_optimize(parms.layout_texts[0])) {
        bm_flex_layout* layout = nullptr;
        padded(parms.layout_texts[0], name);
        find_beam_flex_layout(name, &layout);
        s.flex_layout_found = layout != nullptr;
    }
    if (!layout_is_optimize(parms.layout_texts[1])) {
        shear_layout* layout = nullptr;
        padded(parms.layout_texts[1], name);
        find_shear_layout(name, &layout);
        s.shear_layout_found = layout != nullptr;
    }
    bm_term& t = bm_terms[m];
    if (s.flex_layout_found && !t.pmoment_top_capacity) {
        t.pmoment_top_capacity = capacity_row("bm_term->pmoment_top_capacity");
        t.pmoment_bot_capacity = capacity_row("bm_term->pmoment_bot_capacity");
        conc_beam_bending_design(m);
    }
    if (s.shear_layout_found && !t.pshear_capacity) {
        t.pshear_capacity = capacity_row("bm_term->pshear_capacity");
        conc_beam_shear_design(m);
    }
}

void design_pass(frame_member_state& s)
{
    const int32_t saved = current_combination;
    const int32_t saved_single = conc_single_member_mode;
    current_combination = s.combination;
    quiet_design_pass = 1;
    conc_single_member_mode = 1;
    switch (s.material_type) {
    case 5: concrete_pass(s); break;
    case 1: perform_steel_design(s.member); break;
    case 2: cf_design(s.member); break;
    case 3: wood_design(s.member); break;
    case 6: perform_aluminum_design(s.member); break;
    default: break;
    }
    current_combination = saved;
    quiet_design_pass = 0;
    conc_single_member_mode = saved_single;
}

const member_check_record* entry_of(const member_check_table& table, int32_t combination, int32_t entry)
{
    const std::vector<member_check_record>* list = check_records(table, combination);
    return list && entry >= 0 ? &(*list)[static_cast<size_t>(entry)] : nullptr;
}

void governing_values(frame_member_state& s, const int32_t* joints, int32_t joint_count)
{
    double& b = s.bending_value;
    double& v = s.shear_value;
    b = v = 0.0;
    const member_record& row = bm_data[s.member];
    const member_check_record* record = nullptr;
    int32_t mode = row.physical == 1 ? 2 : 1;
    switch (s.material_type) {
    case 1:
        record = entry_of(unity_results, s.combination, s.hot_rolled_entry);
        mode = row.physical == 1 || s.shape_type == 91 ? 2 : 1;
        break;
    case 2: record = entry_of(cf_unity_results, s.combination, s.cold_formed_entry); break;
    case 6:
        record = entry_of(alum_unity_results, s.combination, s.aluminum_entry);
        mode = row.physical == 1 || s.shape_type == 91 ? 2 : 1;
        break;
    case 3:
        record = entry_of(wood_unity_results, s.combination, s.wood_entry);
        mode = 1;
        break;
    case 5:
        if (s.member_kind == kind_column && s.conc_column_entry >= 0) {
            const conc_col_unity_row& r = env_conc_col_unity_results[s.conc_column_entry];
            if (r.state != conc_state_not_designed && r.uc)
                b = static_cast<const env_conc_uc_col_term*>(r.uc)->unity_ratio;
        } else if (s.member_kind == kind_beam && s.conc_beam_entry >= 0) {
            const conc_unity_row& r = env_conc_bm_unity_results[s.conc_beam_entry];
            if (r.state != conc_state_not_designed && r.uc) {
                b = std::max(r.uc->top.ratio, r.uc->bottom.ratio);
                v = r.uc->shear.ratio;
            }
        }
        if (concrete_code == 0) {
            b = conc_failed_unity;
            v = unity_limit;
            return;
        }
        break;
    default: return;
    }
    if (record) {
        moment_gradient_factor(s.member, record->bending_station - 1, joints, joint_count, mode);
        b = record->bending_unity;
        v = record->shear_unity;
    }
    if (s.material_type == 3 && s.section.dimensions[0] > 0.0 && s.section.dimensions[1] > 0.0) {
        wood_le_d_zz = unbraced_length_z * wood_k_zz / s.section.dimensions[0];
        wood_le_d_yy = unbraced_length_y * wood_k_yy / s.section.dimensions[1];
    }
    if (b > 89.0 && !is_unity_note_code(b, 120))
        b = unity_limit;
    if (v > unity_limit)
        v = unity_limit;
}

void set_grid(detail_page& page, detail_request& request, frame_member_state& s)
{
    const int32_t l = page.left, t = page.top;
    s.column_x[0] = l + 10;
    s.column_x[1] = s.two_d ? l + 285 : l + 195;
    s.column_x[2] = s.two_d ? l + 285 : l + 380;
    s.box_width = s.two_d ? 275 : 185;
    const int32_t rows[4] = {t + 20, t + 160, t + 300, t + 440};
    std::copy(rows, rows + 4, s.row_y);
    if (report_to_printer || !request.tlr_detail_options.diagrams)
        return;
    request.diagram_x[0] = l + 10;
    request.diagram_x[1] = s.column_x[1];
    request.diagram_x[2] = s.column_x[2];
    request.diagram_x[3] = s.two_d ? s.column_x[1] + 275 : s.column_x[2] + s.box_width;
    const bool short_rows = s.material_type == material_concrete_type && !request.tlr_detail_options.general_info;
    const int32_t ys[5] = {t + 20, short_rows ? t + 12 : t + 160, short_rows ? t + 152 : t + 300,
                           short_rows ? t + 292 : t + 440, short_rows ? t + 432 : t + 580};
    std::copy(ys, ys + 5, request.diagram_y);
}

std::string number_with_unit(double value, int32_t label_slot)
{
    return value_with_unit(format_browse_number(value), page_unit_label(label_slot));
}

// The concrete section's area, strong-axis inertia and torsion constant from its parametric name
// (section units); zeros for a name that is not a concrete section.
struct concrete_section_values {
    double area = 0.0, inertia = 0.0, torsion = 0.0;
};
concrete_section_values concrete_section(const char* shape)
{
    concrete_section_values v;
    int32_t type = 0, family = 0;
    section_props props{};
    get_shape_props(trimmed_field(shape, label_size, true).c_str(), &type, &family, &props, 0.0);
    const double f = section_dimension_factor > 0.0 ? section_dimension_factor : 1.0;
    const double d = props.dimensions[0] / f, w = props.dimensions[1] / f;
    if (type == shape_concrete_rectangle) {
        v.area = d * w;
        v.inertia = w * d * d * d / 12.0;
        const double a = std::max(d, w), b = std::min(d, w);
        v.torsion = a * b * b * b * (1.0 / 3.0 - 0.21 * (b / a) * (1.0 - std::pow(b / a, 4) / 12.0));
    } else if (type == shape_concrete_round) {
        v.area = std::numbers::pi * d * d / 4.0;
        v.inertia = std::numbers::pi * std::pow(d, 4) / 64.0;
        v.torsion = 2.0 * v.inertia;
    }
    return v;
}

bool aci_like(int32_t code)
{
    return code == 1 || code == 2 || code == 3 || code == 12 || code == 15 || code == 16;
}

// The second column of a concrete member's general information, from the row of "Shape:".
void concrete_column(detail_page& page, const frame_member_state& s, int32_t y)
{
    const int32_t shape_row = y;
    const int32_t x = page.left + 10;
    const int32_t h = page.line_height;
    const member_record& row = bm_data[s.member];
    const bool tee = s.member_kind == kind_beam && t_beam(s.member);
    const bool column = s.member_kind == kind_column;
    const int32_t code = concrete_code;
    auto label = [&](int32_t at, const char* text) { page.text(report_label_font, x + 215, at, text, report_black); };
    auto value = [&](int32_t at, const std::string& text) {
        page.text(report_value_font, x + 360, at, text, report_dark_blue);
    };
    const int32_t block = global_params.stress_block;
    const char* shape = block == 2 && !tee ? "Parabolic" : "Rectangular";
    if (aci_like(code)) {
        const bool column_record = column && s.conc_column_entry >= 0 &&
                                   env_conc_col_unity_results[s.conc_column_entry].uc != nullptr;
        if (column_record && block == 2)
            shape = "Parabolic";
        if (s.shape_type == 251)
            shape = "Rectangular";
    }
    label(y, "Concrete Stress Block:");
    value(y, shape);
    y += h;
    if (tee) {
        label(y, "Composite:");
        value(y, "T or L Section");
        y += h;
    }
    const concrete_section_values section = concrete_section(row.shape);
    if (aci_like(code) || code == 6 || code == 14 || code == 10) {
        label(y, "Cracked Sections Used:");
        value(y, global_params.use_cracked_sections ? "Yes" : "No");
        y += h;
        label(y, "Cracked 'I' Factor:");
        const double factor = cracked_i_factor(s.member);
        if (factor > 0.0)
            value(y, page_format("%g", factor));
        else
            value(y, code == 10 ? ".5" : column ? ".70" : ".35");
        y += h;
        label(y, "Effective 'I':");
        value(y, page_format("%s %s^4", format_browse_number(section.inertia),
                             page_unit_label(label_slot_dimensions)));
        y += h;
        if (aci_like(code) && column && product_variant == 2) {
            const bool pca = global_params.biaxial_method == 1;
            label(y, "Biaxial Bending Solution:");
            value(y, pca ? "PCA Load Contour" : "Exact Integration");
            y += h;
            if (pca) {
                label(y, "Parme Beta Factor:");
                value(y, page_format("%g", global_params.parme_beta));
            }
        }
    }
    if (tee && (aci_like(code) || code == 6 || code == 14 || code == 10)) {
        const char* unit = page_unit_label(label_slot_dimensions);
        page.text(report_label_font, x + 490, shape_row, "Area:", report_black);
        page.text(report_value_font, x + 555, shape_row,
                  page_format("%s %s^2", format_browse_number(section.area), unit), report_dark_blue);
        page.text(report_label_font, x + 490, shape_row + h, "J:", report_black);
        page.text(report_value_font, x + 555, shape_row + h,
                  page_format("%s %s^4", format_browse_number(section.torsion), unit), report_dark_blue);
    }
}

// "(W)" in the Symbol face of the current font's height, where the W reads as a capital omega.
void draw_omega_mark(detail_page& page, int32_t x, int32_t y)
{
    HFONT symbol = create_symbol_font(page.hdc, 1.0);
    HGDIOBJ old = SelectObject(page.hdc, symbol);
    page.text(x, y, "(W)", report_teal);
    SelectObject(page.hdc, old);
    DeleteObject(symbol);
}

std::string code_check_text(const frame_member_state& s)
{
    if (s.shear_value > s.bending_value)
        return page_format("%-6.3f (shear)", s.shear_value);
    if (s.bending_value > 89.0 || !s.qualifying)
        return "No Calc";
    if (s.bending_value > unity_limit)
        return "9.999+ (bending)";
    return page_format("%-6.3f (bending)", s.bending_value);
}

void general_information(detail_page& page, frame_member_state& s)
{
    static const char* const kind_labels[] = {"Member:", "Beam:", "Column:", "HBrace:", "VBrace:"};
    const member_record& row = bm_data[s.member];
    const int32_t x = page.left + 10;
    const int32_t kind = s.member_kind >= 0 && s.member_kind <= 4 ? s.member_kind : 0;
    page.text(report_label_font, x, page.y, kind_labels[kind], report_black);
    page.text(report_heading_font, x + 55, page.y, trimmed_field(row.label, sizeof row.label, true),
              report_dark_red);
    page.use_font(report_heading_font);
    page.y += page.line_height + page.line_height / 2;
    page.use_font(report_label_font);
    const int32_t h = page.line_height;
    const int32_t shape_row = page.y;
    const int32_t row8 = shape_row + 6 * h;
    // Labels first, then the values from the row of "Shape:".
    const char* const labels[] = {"Shape:", "Material:", "Length:", "I Joint:", "J Joint:"};
    for (int32_t i = 0; i < 5; ++i)
        page.text(x, shape_row + i * h, labels[i], report_black);
    page.text(x, row8, "Code Check:", report_black);
    page.text(x, row8 + h, page_format("Report Based On %d Sections", internal_section_count), report_black);

    std::string shape_text = trimmed_field(row.shape, sizeof row.shape, true);
    if (s.material_type == 3)
        std::transform(shape_text.begin(), shape_text.end(), shape_text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    auto value = [&](int32_t at, const std::string& text) {
        page.text(report_value_font, x + 55, at, text, report_dark_blue);
    };
    value(shape_row, shape_text);
    char material[1000] = {};
    get_material_label(material, s.material_index, s.material_type);
    page.select(report_value_font);
    draw_report_text(page.hdc, s.column_x[1] - s.column_x[0] - 60, material);
    value(shape_row + h, material);
    value(shape_row + 2 * h, number_with_unit(s.clear_length, label_slot_lengths));
    auto joint_label = [](int32_t joint) -> std::string {
        if (!node_label || joint < 1 || joint > joint_count)
            return "";
        return trimmed_field(node_label[joint - 1], label_size, true);
    };
    value(shape_row + 3 * h, joint_label(row.i_joint));
    value(shape_row + 4 * h, joint_label(row.j_joint));
    if (s.material_type != material_concrete_type && s.combination >= 0 && s.combination < LC_count) {
        const std::string lc_label = trimmed_field(LC_data[s.combination].label, combination_label_size, true);
        const std::string lc = page_format("LC %-d: %s", s.combination + 1, lc_label.c_str());
        page.text(report_value_font, x, shape_row + 5 * h, lc, report_teal);
        if (combination_has_om_factor(s.combination)) {
            SIZE size{};
            GetTextExtentPoint32(page.hdc, lc.c_str(), static_cast<int>(lc.size()), &size);
            draw_omega_mark(page, x + size.cx + 5, shape_row + 5 * h);
        }
    }
    page.text(report_value_font, x + 80, row8, code_check_text(s), report_dark_red);
    page.use_font(report_label_font);
    if (s.material_type == material_concrete_type)
        concrete_column(page, s, shape_row);
    page.y = s.material_type == material_concrete_type ? row8 + 2 * h : row8;
}

}  // namespace

bool frame_member_header(detail_page& page, detail_request& request, frame_member_state& s)
{
    if (envelope_solution_done) {
        page.notice("Detail Report Not Available for Envelope Solution...");
        return false;
    }
    page.start_footer_gap();
    s.member = request.index;
    s.combination = request.lc;
    s.two_d = product_variant == 1;
    if (!bm_data || s.member < 0 || s.member >= member_count) {
        page.set_height(detail_notice_height);
        return false;
    }
    get_member_section(nullptr, s.member, &s.material_type, &s.material_index, &s.shape_type, &s.section);
    get_material_props(nullptr, s.member, s.material_index, s.material_type, &s.material);
    s.member_kind = member_kind_of(s.member);
    s.qualifying = has_qualifying_combination(s.material_type);
    const member_record& row = bm_data[s.member];
    if (row.design_rule >= 0 && row.design_rule < design_rule_capacity)
        s.rule = &redesign_data[row.design_rule];
    else
        s.rule = &default_rules[s.material_type >= 0 && s.material_type < default_rule_count ? s.material_type : 0];
    current_asif = s.combination >= 0 && s.combination < LC_count ? LC_data[s.combination].asif : 1.0;

    double length = 0.0, i_offset = 0.0, j_offset = 0.0;
    member_length(s.member, &length);
    s.length_inches = length * length_unit_factor;
    member_end_offsets(s.member, &i_offset, &j_offset);
    s.clear_length = length - i_offset - j_offset;
    if (s.clear_length <= zero_tolerance) {
        page.notice("Zero Length Member");
        return false;
    }
    find_positions(s);
    s.station_spacing = member_result_stations > 1 ? s.clear_length / (member_result_stations - 1) : 0.0;
    member_station_results(s.member, s.combination, request.station_rows);
    design_pass(s);

    int32_t joints[64];
    int32_t joint_total = 64;
    bm_data[s.member].interior_joints[0] = 0;
    get_member_node_list(s.member, joints, &joint_total);
    bm_data[s.member].interior_joints[0] = 0;
    governing_values(s, joints, joint_total);

    set_grid(page, request, s);
    page.use_font(report_heading_font);
    page.y = page.top + 15;
    page.select(report_label_font);
    if (internal_section_count < 10)
        page.text(page.left + 10, 2, "WARNING: Detail Report Based On Less Than 10 Sections!", report_dark_red);
    if (request.tlr_detail_options.general_info) {
        general_information(page, s);
    } else if (s.material_type == material_concrete_type) {
        s.row_y[1] -= 145;
        s.row_y[2] -= 145;
        page.y -= page.line_height;
    }
    if (!s.qualifying) {
        page.use_font(report_heading_font);
        page.text(page.left + 10, page.y + 3 * page.line_height,
                  "No Load Combinations have been solved for this material type", report_black);
        page.set_height(page.y > 150 ? page.y + 50 : 200);
        return false;
    }
    return true;
}

void frame_member_page(detail_page& page, detail_request& request)
{
    frame_member_state state;
    const bool go_on = frame_member_header(page, request, state);
    if (go_on)
        frame_member_diagrams(page, request, state);
    if (state.material_type == material_concrete_type && bm_terms && state.member >= 0 &&
        state.member < member_count) {
        free_member_results(state.member);
        free_member_force_results(state.member);
    }
}
