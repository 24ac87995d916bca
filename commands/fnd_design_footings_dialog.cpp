#include "commands/fnd_design_footings_dialog.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "analysis/fnd_combination_solution.h"
#include "analysis/fnd_plan_outlines.h"
#include "analysis/fnd_point_loads_geometry.h"
#include "analysis/fnd_soil_pressure.h"
#include "commands/fnd_solution_dialog.h"
#include "commands/solution_progress_channel.h"
#include "analysis/fnd_storage_and_solve.h"
#include "analysis/frame_solution_state.h"
#include "core/alloc_failure.h"
#include "app/drawing_resources.h"
#include "app/error_dialog.h"
#include "core/error_state.h"
#include "app/frame_pending.h"
#include "app/main_frame.h"
#include "core/message_pump.h"
#include "core/warning_log.h"
#include "design/concrete_code_factors.h"
#include "design/design_all_footings.h"
#include "design/footing_combinations.h"
#include "design/footing_plan_records.h"
#include "design/footing_report_values.h"
#include "design/footing_support_checks.h"
#include "design/footing_work_record.h"
#include "design/pedestal_bars.h"
#include "files/fnd_results_file_store.h"
#include "model/design_rules.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/material_tables.h"
#include "model/result_records.h"
#include "platform/commctrl.h"
#include "results/results_clearing.h"
#include "units/unit_factors.h"
#include "model/footing_axes.h"
#include "settings/global_params.h"

HWND design_footings_window = nullptr;
HWND design_footings_progress = nullptr;

namespace {

constexpr UINT start_message = 32774;
constexpr int status_line_id = 370;
constexpr int title_line_id = 371;
constexpr int32_t no_category = -1;
constexpr int32_t concrete_default_rule = 5;
// 115 lb/ft3 in kip/in3: at or below it the concrete counts as lightweight.
constexpr double lightweight_density_limit = 0.00006655092592592593;

// One footing definition's group: the last design's size, the largest bar counts with the
// footing that has them and the smallest tie spacing.
enum group_bar_kind { bottom_x = 0, top_x = 1, bottom_z = 2, top_z = 3, pedestal_bars = 4, group_bar_kinds = 5 };

struct footing_group {
    int32_t definition;  // -1 no design yet
    double width;
    double length;
    double thickness;
    int32_t max_count[group_bar_kinds];
    int32_t governing[group_bar_kinds];
    double tie_spacing;
    int32_t tie_footing;
};

footing_group* group_table = nullptr;

void set_status(HWND dialog, int id, const char* text)
{
    if (dialog)
        SetDlgItemText(dialog, id, text);
}

void show_results_state(const char* bitmap)
{
    if (!status_light_cell)
        return;
    if (HWND light = GetDlgItem(status_light_cell, 872))
        SendMessage(light, STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)find_program_bitmap(bitmap));
}

bool valid_footing_definition(int32_t d)
{
    return fnd_footing_defs && d >= 0 && d < fnd_footing_def_count;
}

bool grouped(int32_t d)
{
    return valid_footing_definition(d) && fnd_footing_defs[d].option_d != 0;
}

bool combination_uses(const fnd_load_combination& lc, int32_t category)
{
    for (int32_t s = 0; s < fnd_combination_entries; ++s)
        if (lc.categories[s] == category)
            return true;
    return false;
}

bool category_used(int32_t category)
{
    for (int32_t row = 0; row < fnd_LC_count; ++row)
        if (combination_uses(fnd_LC_data[row], category))
            return true;
    return false;
}

void free_reaction_lists()
{
    for (support_reaction*& list : category_reaction_lists) {
        std::free(list);
        list = nullptr;
    }
}

int32_t footing_definition_at(int32_t point)
{
    for (int32_t i = 0; i < fnd_point_support_count; ++i)
        if (fnd_point_supports[i].point == point && valid_footing_definition(fnd_point_supports[i].definition))
            return fnd_point_supports[i].definition;
    return -1;
}

// The horizontal reactions act at the pedestal top, not at the point of the mat model.
void correct_moment_arms(support_reaction* list, int32_t count)
{
    const double k = units_factors[factor_slot_forces] / units_factors[factor_slot_moments];
    for (int32_t n = 0; n < count; ++n) {
        const int32_t d = footing_definition_at(list[n].item);
        if (d < 0)
            continue;
        double a = 0.0;
        footing_avg_half_size(d, &a);
        double* v = list[n].values;
        v[3] -= k * v[2] * a;
        v[5] += k * v[0] * a;
    }
}

void clear_spare_row(fnd_load_combination& spare)
{
    spare.solved = 0;
    spare.abif = 1.0;
    spare.service = 0;
    spare.sf = 1.0;
    for (int32_t s = 0; s < fnd_combination_entries; ++s) {
        spare.categories[s] = -1;
        spare.factors[s] = 0.0;
    }
}

// One solution per used category into its reaction list; false on an error.
bool solve_categories()
{
    fnd_load_combination& spare = fnd_LC_data[category_solution_row];
    clear_spare_row(spare);
    for (int32_t i = 0; i < footing_category_capacity; ++i) {
        std::free(category_reaction_lists[i]);
        category_reaction_lists[i] = nullptr;
        if (!category_used(i))
            continue;
        const int32_t room = std::max(fnd_results.nreact, 1);
        category_reaction_lists[i] = static_cast<support_reaction*>(std::calloc((size_t)room, sizeof(support_reaction)));
        if (!category_reaction_lists[i])
            alloc_failure_exit("category_reaction_lists");
        spare.categories[0] = i;
        spare.factors[0] = 1.0;
        std::snprintf(spare.label, sizeof spare.label, "Category %d", i + 1);
        current_combination = category_solution_row;
        solve_fnd_combination();
        if (error_id)
            return false;
        if ((int32_t)fnd_results.combinations.size() <= category_solution_row)
            continue;
        fnd_combination_results& solved = fnd_results.combinations[category_solution_row];
        const int32_t count = std::min<int32_t>(std::max(fnd_results.nreact, 0), (int32_t)solved.reactions.size());
        std::copy(solved.reactions.begin(), solved.reactions.begin() + count, category_reaction_lists[i]);
        correct_moment_arms(category_reaction_lists[i], count);
        solved = fnd_combination_results{};
    }
    return true;
}

bool service_and_strength_solved()
{
    bool service = false;
    bool strength = false;
    for (int32_t row = 0; row < fnd_LC_count; ++row) {
        if (!fnd_LC_data[row].solved)
            continue;
        service = service || fnd_LC_data[row].service != 0;
        strength = strength || fnd_LC_data[row].service == 0;
    }
    return service && strength;
}

bool any_reaction()
{
    return fnd_results.nreact > 0;
}

const design_rule_record& footing_rule(const footing_def& d)
{
    if (d.design_rule >= 0 && d.design_rule < std::min(member_design_rule_count, design_rule_capacity))
        return redesign_data[d.design_rule];
    return default_rules[concrete_default_rule];
}

footing_design_values design_values(const footing_def& d)
{
    const design_rule_record& rule = footing_rule(d);
    footing_design_values v{};
    v.bearing_check = d.option_e;
    v.top_bar = rule.rebar_ints[3];
    v.bottom_bar = rule.rebar_ints[4];
    v.pedestal_bar = rule.rebar_ints[5];
    v.tie_bar = rule.rebar_ints[6];
    v.top_cover = rule.cover_top;
    v.bottom_cover = rule.cover_bottom;
    v.pedestal_cover = rule.rebar_value_c;
    if (mat_conc_data && d.material >= 0 && d.material < mat_conc_count) {
        const concrete_material& c = mat_conc_data[d.material];
        v.fc = c.fc;
        v.fy = c.fy_flexure;
        v.Ec = c.elastic_modulus;
        v.density = c.weight_density;
        v.lambda = c.lambda;
    }
    const int32_t code = global_params.fnd_concrete_code;
    if (code != 12 && code != 14 && code != 16)
        v.lambda = v.density * density_unit_factor <= lightweight_density_limit ? 0.75 : 1.0;
    v.min_steel_ratio = d.min_steel_ratio;
    v.max_steel_ratio = d.max_steel_ratio;
    v.code = code;
    return v;
}

footing_report_inputs report_inputs(const footing_def& d, const footing_design_values& v)
{
    footing_report_inputs in;
    in.fc = v.fc;
    in.fy = v.fy;
    in.bottom_cover = v.bottom_cover;
    in.bottom_bar = v.bottom_bar;
    in.top_bar = v.top_bar;
    in.code = v.code;
    in.uniform_band = d.options_b[0];
    return in;
}

void copy_trimmed(char* out, size_t size, const char* text)
{
    size_t start = 0;
    while (text[start] == ' ')
        ++start;
    size_t end = std::strlen(text);
    while (end > start && std::isspace((unsigned char)text[end - 1]))
        --end;
    std::snprintf(out, size, "%.*s", (int)(end - start), text + start);
}

void soil_under(footing_solution* r, const fnd_point& p)
{
    const int32_t region = find_plan_item_at(plan_item_soil_region, p.z, p.x, plan_filter_all);
    if (region >= 1 && region <= fnd_soil_region_count) {
        r->allowable_bearing = fnd_soil_regions[region - 1].allowable_bearing;
        r->allowable_is_gross = fnd_soil_regions[region - 1].is_gross;
        return;
    }
    r->allowable_bearing = global_params.allowable_bearing;
    r->allowable_is_gross = 0;
}

// Bar count of one kind; a banded direction counts its three bands together.
int32_t bar_count(const footing_solution& r, int32_t kind)
{
    const int32_t banded = r.region_bar_count[0] + r.region_bar_count[1] + r.region_bar_count[2];
    switch (kind) {
    case bottom_x: return r.controlling_direction == 1 ? banded : r.bottom_bar_count_x;
    case top_x: return r.top_bar_count_x;
    case bottom_z: return r.controlling_direction == 2 ? banded : r.bottom_bar_count_z;
    case top_z: return r.top_bar_count_z;
    default: return r.pedestal_bar_count;
    }
}

void fix_size_to_group(const footing_group& g, bool maxima_too)
{
    footing_min_length = g.length;
    footing_min_width = g.width;
    footing_min_thickness = g.thickness;
    if (!maxima_too)
        return;
    footing_max_length = g.length;
    footing_max_width = g.width;
    footing_max_thickness = g.thickness;
}

// Step e: the group's earlier designs bound this footing's size and reinforcement.
void apply_group_limits(int32_t pass, int32_t d)
{
    if (!group_table || !grouped(d) || group_table[d].definition < 0)
        return;
    const footing_group& g = group_table[d];
    if (pass == 2) {
        fix_size_to_group(g, false);
        return;
    }
    if (pass == 0)
        group_fixed_reinforcement = 0;
    fix_size_to_group(g, true);
    if (pass == 0) {
        group_fixed_reinforcement = 1;
        group_pedestal_bar_count = g.max_count[pedestal_bars];
        group_tie_spacing = g.tie_spacing;
    }
}

// Step j: what a designed footing leaves for the group.
void record_in_group(int32_t pass, int32_t d, const footing_solution& r, int32_t number)
{
    if (!group_table || !grouped(d) || !r.designed)
        return;
    footing_group& g = group_table[d];
    if (pass == 2) {
        g.definition = d;
        g.width = r.width;
        g.length = r.length;
        g.thickness = r.thickness;
        return;
    }
    if (pass != 1)
        return;
    for (int32_t kind = 0; kind < group_bar_kinds; ++kind) {
        const int32_t n = bar_count(r, kind);
        if (g.governing[kind] < 0 || n > g.max_count[kind]) {
            g.max_count[kind] = n;
            g.governing[kind] = number;
        }
    }
    if (g.tie_footing < 0 || r.tie_spacing < g.tie_spacing) {
        g.tie_spacing = r.tie_spacing;
        g.tie_footing = number;
    }
}

void copy_x_bars(footing_solution& to, const footing_solution& from, bool bottom)
{
    if (bottom) {
        to.bottom_bar_count_x = from.bottom_bar_count_x;
        to.bottom_as_x = from.bottom_as_x;
        to.steel_status_x_bottom = from.steel_status_x_bottom;
    } else {
        to.top_bar_count_x = from.top_bar_count_x;
        to.top_as_x = from.top_as_x;
        to.steel_status_x_top = from.steel_status_x_top;
    }
}

void copy_z_bars(footing_solution& to, const footing_solution& from, bool bottom)
{
    if (bottom) {
        to.bottom_bar_count_z = from.bottom_bar_count_z;
        to.bottom_as_z = from.bottom_as_z;
        to.steel_status_z_bottom = from.steel_status_z_bottom;
    } else {
        to.top_bar_count_z = from.top_bar_count_z;
        to.top_as_z = from.top_as_z;
        to.steel_status_z_top = from.steel_status_z_top;
    }
}

void copy_bands(footing_solution& to, const footing_solution& from)
{
    to.controlling_direction = from.controlling_direction;
    std::copy(from.region_width, from.region_width + 3, to.region_width);
    std::copy(from.region_steel, from.region_steel + 3, to.region_steel);
    std::copy(from.region_bar_count, from.region_bar_count + 3, to.region_bar_count);
}

// Step 12: every footing of a group takes the layouts of the group's governing footings.
void apply_group_layouts(footing_solution** table, int32_t count)
{
    for (int32_t n = 0; n < count; ++n) {
        footing_solution& r = *table[n];
        const int32_t d = r.footing_def_index;
        if (!grouped(d) || !r.designed)
            continue;
        const footing_group& g = group_table[d];
        auto from = [&](int32_t kind) -> const footing_solution* {
            const int32_t k = g.governing[kind];
            return k >= 0 && k < count && k != n ? table[k] : nullptr;
        };
        if (const footing_solution* f = from(bottom_x)) {
            copy_x_bars(r, *f, true);
            if (f->controlling_direction == 1)
                copy_bands(r, *f);
        }
        if (const footing_solution* f = from(top_x))
            copy_x_bars(r, *f, false);
        if (const footing_solution* f = from(bottom_z)) {
            copy_z_bars(r, *f, true);
            if (f->controlling_direction == 2)
                copy_bands(r, *f);
        }
        if (const footing_solution* f = from(top_z))
            copy_z_bars(r, *f, false);
        if (const footing_solution* f = from(pedestal_bars))
            r.pedestal_bar_count = f->pedestal_bar_count;
        if (g.tie_footing >= 0 && g.tie_footing < count) {
            r.tie_spacing = table[g.tie_footing]->tie_spacing;
            r.pedestal_tie_spacing = table[g.tie_footing]->pedestal_tie_spacing;
        }
    }
}

struct design_run {
    HWND dialog;
    int32_t cancelled;
};

void design_one(design_run& run, int32_t pass, int32_t support, int32_t number)
{
    const fnd_point_support& s = fnd_point_supports[support];
    const int32_t d = s.definition;
    footing_solution* r = fnd_footing_solutions[number];
    if (design_footings_progress)
        SendMessage(design_footings_progress, PBM_STEPIT, 0, 0);
    current_footing_point = s.point;
    r->support_index = s.point - 1;
    r->footing_def_index = d;
    const footing_def& def = fnd_footing_defs[d];
    if (s.point >= 1 && s.point <= fnd_point_count)
        soil_under(r, fnd_points[s.point - 1]);
    char definition_label[label_size];
    char point_label[label_size];
    copy_trimmed(definition_label, sizeof definition_label, def.label);
    copy_trimmed(point_label, sizeof point_label,
                 s.point >= 1 && s.point <= fnd_point_count ? fnd_points[s.point - 1].label : "");
    footing_record_label(r->label, sizeof r->label, definition_label, point_label);
    set_status(run.dialog, status_line_id, r->label);

    footing_context_init(r, d);
    apply_group_limits(pass, d);
    footing_local_axes(d, s.point - 1, support, footing_axes.x, footing_axes.y, footing_axes.z);
    footing_category_loads_init(r->category_loads);
    footing_combinations(r->combination_loads, r->category_loads, nullptr);

    const footing_design_values v = design_values(def);
    current_footing_concrete_density = v.density;
    design_all_footings(r, v);
    footing_report_values(r, report_inputs(def, v));

    r->designed = r->status < 0.0 ? 0 : 1;
    r->footing_number = number;
    record_in_group(pass, d, *r, number);
}

// Walks the supports in order; passes 1 and 0 take only grouped definitions.
void design_pass(design_run& run, int32_t pass)
{
    int32_t number = 0;
    for (int32_t i = 0; i < fnd_point_support_count && number < fnd_footing_solution_count; ++i) {
        const int32_t d = fnd_point_supports[i].definition;
        if (!valid_footing_definition(d))
            continue;
        const int32_t this_number = number++;
        if ((pass == 1 || pass == 0) && !grouped(d))
            continue;
        if (pump_messages_check_cancel()) {
            run.cancelled = 1;
            return;
        }
        design_one(run, pass, i, this_number);
    }
}

int32_t count_footing_supports()
{
    int32_t n = 0;
    for (int32_t i = 0; i < fnd_point_support_count; ++i)
        if (valid_footing_definition(fnd_point_supports[i].definition))
            ++n;
    return n;
}

bool any_grouped_definition()
{
    for (int32_t d = 0; fnd_footing_defs && d < fnd_footing_def_count; ++d)
        if (fnd_footing_defs[d].option_d != 0)
            return true;
    return false;
}

void allocate_records(int32_t count)
{
    for (int32_t n = 0; n < count; ++n) {
        auto* r = static_cast<footing_solution*>(std::malloc(sizeof(footing_solution)));
        if (!r)
            alloc_failure_exit("footing_solution");
        init_footing_result(r);
        fnd_footing_solutions[n] = r;
        fnd_footing_solution_count = n + 1;
    }
}

void allocate_group_table()
{
    group_table = static_cast<footing_group*>(std::calloc((size_t)std::max(fnd_footing_def_count, 1), sizeof(footing_group)));
    if (!group_table)
        alloc_failure_exit("group_footings");
    for (int32_t d = 0; d < fnd_footing_def_count; ++d) {
        group_table[d].definition = -1;
        std::fill(group_table[d].governing, group_table[d].governing + group_bar_kinds, -1);
        group_table[d].tie_footing = -1;
    }
}

// The plan outlines and the overlap check read the plan records.
void publish_plan_records()
{
    footing_record_count = std::min(fnd_footing_solution_count, fnd_point_support_capacity);
    for (int32_t n = 0; n < footing_record_count; ++n) {
        const footing_solution& r = *fnd_footing_solutions[n];
        footing_plan_records[n] = {r.support_index, r.designed, r.length, r.width, r.ecc_x, r.ecc_z};
    }
}

void design_all_supports(design_run& run)
{
    const int32_t count = count_footing_supports();
    set_status(run.dialog, title_line_id, "Design Footings...");
    if (design_footings_progress) {
        SendMessage(design_footings_progress, PBM_SETRANGE, 0, MAKELPARAM(0, count));
        SendMessage(design_footings_progress, PBM_SETSTEP, 1, 0);
        SendMessage(design_footings_progress, PBM_SETPOS, 0, 0);
    }
    allocate_records(count);
    if (any_grouped_definition()) {
        allocate_group_table();
        for (int32_t pass = 2; pass >= 0 && !run.cancelled; --pass)
            design_pass(run, pass);
        if (!run.cancelled)
            apply_group_layouts(fnd_footing_solutions, fnd_footing_solution_count);
        std::free(group_table);
        group_table = nullptr;
    } else {
        design_pass(run, -1);
    }
    group_fixed_reinforcement = 0;
    publish_plan_records();
}

void warn_not_designed()
{
    char text[footing_label_length + 96];
    int32_t designed = 0;
    for (int32_t n = 0; n < fnd_footing_solution_count; ++n) {
        const footing_solution& r = *fnd_footing_solutions[n];
        if (r.designed) {
            ++designed;
            continue;
        }
        std::snprintf(text, sizeof text, "%s is not designed, design of connected components, if any, may be affected",
                      r.label);
        add_warning_message(text);
    }
    fnd_footings_designed = designed > 0 ? 1 : 0;
}

void reset_design_state()
{
    free_footing_solutions(fnd_footing_solutions, &fnd_footing_solution_count);
    footing_record_count = 0;
    footing_LC_count = 0;
    fnd_footings_designed = 0;
    group_fixed_reinforcement = 0;
    group_pedestal_bar_count = 0;
    group_tie_spacing = 0.0;
}

// Steps 2 to 5; false ends the dialog.
bool ready_to_design(HWND dialog)
{
    if (fnd_point_support_count > 0 && fnd_slab_count > 0 && fnd_beam_count > 0)
        check_beams_on_supports();
    if (!fnd_results_available || !any_reaction())
        return false;
    if (!fnd_code_designs_footings(global_params.fnd_concrete_code)) {
        MessageBox(dialog, "Currently selected concrete design code is not supported for footing design.", "Error",
                   MB_OK | MB_ICONERROR);
        return false;
    }
    if (!service_and_strength_solved()) {
        MessageBox(dialog,
                   "Footing design requires at least one footing service combination and\nat least one footing design "
                   "combination. Design Halted.",
                   "Error", MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

void failed_category_solution()
{
    DialogBox(GetModuleHandle(nullptr), "ERRORDLG", mdi_client_window, error_dialog_proc);
    error_id = 0;
    clear_results();
    fnd_results_available = 0;
    fnd_footings_designed = 0;
    show_results_state("STATICNO");
}

// The category solutions' own warnings are not the user's; those logged before are kept.
void drop_warnings_after(warning_list& log, int32_t count)
{
    for (int32_t k = count; k < log.count && k < warning_log_capacity; ++k) {
        std::free(log.entries[k]);
        log.entries[k] = nullptr;
    }
    log.count = std::min(log.count, count);
}

void end_dialog(HWND dialog)
{
    design_footings_window = nullptr;
    design_footings_progress = nullptr;
    EndDialog(dialog, 0);
}

void run_design(HWND dialog)
{
    // The category solutions report as the solution dialog's own: on its lines and bar when it
    // runs this dialog, and the iteration count on the frame's status bar.
    solution_progress_channel channel(solve_dialog_window, solve_progress_bar);
    progress_scope scope(channel);
    reset_design_state();
    if (!ready_to_design(dialog))
        return;
    const int32_t saved_combination = current_combination;
    const int32_t saved_block = stress_block_shape;
    const int32_t saved_warnings = error_log_strings.foundation.count;
    const size_t saved_results = fnd_results.combinations.size();
    category_solution_mode = 1;
    stress_block_shape = 1;
    const bool solved = solve_categories();
    release_kept_fnd_ordering();  // it served the category solutions only
    drop_warnings_after(error_log_strings.foundation, saved_warnings);
    if (fnd_results.combinations.size() > saved_results)
        fnd_results.combinations.resize(saved_results);
    auto restore = [&] {
        stress_block_shape = saved_block;
        category_solution_mode = 0;
        free_reaction_lists();
    };
    if (!solved || cancel_requested) {
        if (!error_id)
            error_id = 2062;
        current_combination = saved_combination;
        restore();
        failed_category_solution();
        return;
    }
    current_combination = saved_combination;
    fnd_results_available = 1;
    build_footing_combinations();

    design_run run{dialog, 0};
    design_all_supports(run);
    restore();
    if (run.cancelled)
        error_id = 0;

    warn_not_designed();
    if (fnd_footing_solution_count == 0)
        MessageBox(dialog,
                   "No Footing Designs Performed! \nMake sure footings have been assigned to reaction joints and\n"
                   "combinations have been checked for footing design.",
                   "Design Footings", MB_OK | MB_ICONINFORMATION);
    footing_overlap_check();
}

INT_PTR on_init(HWND dialog)
{
    design_footings_window = dialog;
    SetWindowText(dialog, "Design Footings");
    RECT client{};
    GetClientRect(dialog, &client);
    design_footings_progress = CreateWindowEx(0, PROGRESS_CLASS, "", WS_CHILD | WS_VISIBLE, 10, client.bottom / 2 - 10,
                                              client.right - 20, 20, dialog, nullptr, GetModuleHandle(nullptr), nullptr);
    SendMessage(design_footings_progress, PBM_SETRANGE, 0, MAKELPARAM(0, 10));
    SendMessage(design_footings_progress, PBM_SETSTEP, 1, 0);
    SetFocus(GetDlgItem(dialog, IDCANCEL));
    cancel_requested = 0;
    PostMessage(dialog, start_message, 0, 0);
    return 1;
}

}  // namespace

footing_design_values fnd_footing_design_values(int32_t definition)
{
    return design_values(fnd_footing_defs[definition]);
}

footing_report_inputs fnd_footing_report_inputs(int32_t definition, const footing_design_values& v)
{
    return report_inputs(fnd_footing_defs[definition], v);
}

bool fnd_code_designs_footings(int32_t code)
{
    static const int32_t supported[] = {1, 2, 3, 10, 12, 14, 15, 16};
    return std::find(std::begin(supported), std::end(supported), code) != std::end(supported);
}

void footing_record_label(char* out, int32_t size, const char* definition_label, const char* point_label)
{
    std::snprintf(out, (size_t)size, "%s - %s", definition_label, point_label);
}

INT_PTR CALLBACK design_footings_dialog_fnd(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        return on_init(dialog);
    case WM_COMMAND:
        if (LOWORD(wparam) == IDCANCEL)
            cancel_requested = 1;
        return 0;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return solution_dialog_colours((HDC)wparam);
    default:
        if (message == start_message) {
            run_design(dialog);
            end_dialog(dialog);
        }
    }
    return 0;
}

void run_design_footings_fnd(HWND owner)
{
    DialogBox(GetModuleHandle(nullptr), "SOLVEDLG", owner, design_footings_dialog_fnd);
}
