#include "design/concrete_column_redesign.h"

#include <cstdio>
#include <cstring>

#include "analysis/frame_solution_state.h"
#include "analysis/frame_station_results.h"
#include "analysis/solution_progress.h"
#include "core/error_state.h"
#include "core/progress.h"
#include "design/bar_development_length.h"
#include "design/beam_bending_design.h"
#include "design/beam_shear_design.h"
#include "design/beam_spans.h"
#include "design/column_shear_design.h"
#include "design/conc_design_records.h"
#include "design/conc_member_redesign.h"
#include "design/concrete_code.h"
#include "design/rebar_layout_lookup.h"
#include "floor/shape_props_checked.h"
#include "model/design_rules.h"
#include "model/frame_tables.h"
#include "model/member_geometry.h"
#include "model/member_span_fields.h"
#include "model/table_basics.h"
#include "sections/design_lists/design_lists.h"
#include "units/unit_factors.h"
#include "units/unit_selection.h"

namespace {

constexpr int32_t cancelled_id = 2062;
constexpr int32_t designed_flag_bits = 0x10 | 0x2;
constexpr int32_t member_type_column = 2;
constexpr int32_t undesignable_span_flags = conc_flag_short_span | conc_flag_few_stations;

// Cancel or a failed step ends the chain.
bool chain_stops()
{
    if (progress().cancelled()) {
        error_id = cancelled_id;
        return true;
    }
    return error_id > 0;
}

bool same_name(const char* a, const char* b)
{
    char x[label_size + 1] = {};
    char y[label_size + 1] = {};
    std::snprintf(x, sizeof x, "%-32.32s", a);
    std::snprintf(y, sizeof y, "%-32.32s", b);
    return rebar_layout_name_equal(x, y) != 0;
}

bool blank(const char* text)
{
    for (; *text != '\0'; ++text)
        if (*text != ' ') return false;
    return true;
}

void copy_name(char* to, const char* from) { std::snprintf(to, label_size, "%s", from); }

// Shear unity of member m with its current shape.
double trial_unity(int32_t m)
{
    fill_column_design_forces(m);
    conc_col_shear_design(m);
    free_member_force_results(m);
    return member_max_unity;
}

void redesign_member(int32_t m)
{
    member_record& r = bm_data[m];
    if (same_name(r.design_list, "None") || r.material_type != material_concrete ||
        member_design_type(m) != member_type_column || (r.member_flags & designed_flag_bits) != designed_flag_bits ||
        r.section_set >= 0)
        return;
    char* suggested = r.fourth_text;
    if (find_design_list(suggested, material_concrete, member_type_column) != nullptr) return;
    const conc_col_unity_row* row = env_conc_col_unity_results != nullptr && m < env_conc_table_rows
                                        ? &env_conc_col_unity_results[m]
                                        : nullptr;
    if (member_span_count(m) == 1 && row != nullptr && (row->flags & undesignable_span_flags) != 0) {
        copy_name(suggested, r.design_list);
        return;
    }
    double length = 0.0;
    double i_off = 0.0;
    double j_off = 0.0;
    member_length(m, &length);
    member_end_offsets(m, &i_off, &j_off);
    member_clear_length = (length - (i_off + j_off)) * length_unit_factor;
    if (member_clear_length <= 1e-10 || concrete_code == 0) {
        copy_name(suggested, r.design_list);
        return;
    }
    char saved[label_size] = {};
    copy_name(saved, r.shape);
    // A member never redesigned starts from its own shape.
    if (!blank(suggested)) copy_name(r.shape, suggested);
    const int32_t rule_index = r.design_rule;
    const design_rule_record& rule =
        rule_index >= 0 && rule_index < design_rule_capacity ? redesign_data[rule_index] : default_rules[material_concrete];
    const double limit = rule.max_shear_check > 0.0 ? rule.max_shear_check : 1.0;
    const design_list* list = find_design_list(r.design_list, material_concrete, member_type_column);
    int32_t position = -1;
    if (list != nullptr) {
        for (int32_t i = 0; i < design_list_shape_count(*list); ++i)
            if (same_name(design_list_shape(*list, i), r.shape)) {
                position = i;
                break;
            }
    }
    if (list == nullptr || position < 0) {
        copy_name(suggested, r.design_list);
        copy_name(r.shape, saved);
        return;
    }
    int32_t fits = 0;
    get_shape_props_checked(r.shape, rule, &fits);
    int32_t found = 1;
    if (fits != 1) record_redesign(r.shape, &position, rule, &found, material_concrete, 0, r.design_list, member_type_column);
    while (found == 1) {
        if (trial_unity(m) <= limit) break;
        record_redesign(r.shape, &position, rule, &found, material_concrete, 0, r.design_list, member_type_column);
    }
    copy_name(suggested, r.shape);
    copy_name(r.shape, saved);
}

}  // namespace

void conc_column_redesign()
{
    if (units_selection.consistent_units != 0 || env_conc_ready != 1 || bm_data == nullptr) return;
    conc_redesign_active = 1;
    begin_solution_step("Perform Member Concrete Column Redesign...", member_count / 3);
    for (int32_t m = 0; m < member_count; ++m) {
        if (m % 3 == 0) {
            progress().step();
            if (progress().cancelled()) {
                error_id = cancelled_id;
                break;  // the flag must not outlive the redesign, cancel or not
            }
        }
        redesign_member(m);
    }
    conc_redesign_active = 0;
}

void design_pass_frame()
{
    conc_beam_bending_design(-1);
    if (chain_stops()) return;
    smooth_conc_bending_steel(-1);
    if (chain_stops()) return;
    conc_beam_detailing(-1);
    if (chain_stops()) return;
    conc_beam_shear_design(-1);
    if (chain_stops()) return;
    conc_col_shear_design(-1);
    if (chain_stops()) return;
    redesign_conc();
    if (chain_stops()) return;
    conc_column_redesign();
}
