// Solve, the frame programs' single, envelope and batch solutions, Clear Results and the design
// commands that follow a solution.
#include "app/frame_commands_solution_parts.h"

#include "analysis/dynamic_results.h"
#include "commands/fnd_solution_entry.h"
#include "analysis/frame_solution_state.h"
#include "app/autosave.h"
#include "app/child_windows.h"
#include "app/frame_dialogs.h"
#include "app/frame_pending.h"
#include "app/main_frame.h"
#include "core/message_pump.h"
#include "core/product_variant.h"
#include "app/save_check.h"
#include "core/warning_log.h"
#include "connections/connection_exchange.h"
#include "design/concrete_code.h"
#include "floor/current_floor.h"
#include "floor/floor_plans.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/floor_tables.h"
#include "model/frame_tables.h"
#include "reports/detail_window.h"
#include "sheets/results_browser.h"
#include "view/grid_refresh.h"
#include "view/view_windows.h"
#include "settings/global_params.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* no_combinations_text = "No Load Combinations Are Defined!\nCan't Perform a Solution.";
constexpr int32_t fnd_point_limit = 100000;

// The Results bar is rebuilt after every solution that leaves results; the bar itself comes
// with the result browsers, so for now the old one only goes.
void renew_results_bar()
{
    if (results_bar && IsWindow(results_bar))
        DestroyWindow(results_bar);
    results_bar = nullptr;
}

// After a solution without results: nothing is recorded for reopening and every child goes
// back to its no-results state.
void forget_results_windows()
{
    const int32_t family = product_variant == 0 ? 0 : product_variant == 3 ? 2 : 1;
    browser_reopen_lists[family].count = 0;
    if (mdi_client_window) {
        EnumChildWindows(mdi_client_window, reset_child_windows_cb, 0);
        HWND active = (HWND)SendMessage(mdi_client_window, WM_MDIGETACTIVE, 0, 0);
        if (active)
            SetFocus(active);
    }
}

bool any_fnd_combination_to_solve()
{
    for (int32_t i = 0; i < fnd_LC_count && fnd_LC_data; ++i)
        if (fnd_LC_data[i].solve)
            return true;
    return false;
}

void solve_foundation(HWND frame)
{
    const char* text = nullptr;
    const int32_t check = fnd_solve_refusal(global_params.subgrade_modulus, &text);
    if (check) {
        solution_message(text, check != 4 ? "Error" : "", MB_OK | MB_ICONERROR);
        return;
    }
    if (!confirm_clear_results(0))
        return;
    run_solution_entry(frame, solution_entry_foundation);
    if (fnd_results_available) {
        renew_results_bar();
        refresh_all_views();
    }
    if (error_log_strings.foundation.count > 0)
        open_results_browser(12062, -1, -1, -1, -1);
}

void solve_floor(HWND frame)
{
    if (floor_count <= 0) {
        solution_message("No Floor Layouts Are Defined!\nCan't Perform a Solution.", "", MB_OK | MB_ICONERROR);
        return;
    }
    if (kz_LC_count <= 0) {
        solution_message(no_combinations_text, "", MB_OK | MB_ICONERROR);
        return;
    }
    if (!confirm_clear_results(0))
        return;
    run_solution_entry(frame, solution_entry_floor);
    if (!floor_solution_state) {
        if (error_log_strings.floor.count > 0)
            open_results_browser(12061, -1, -1, -1, -1);
        return;
    }
    renew_results_bar();
    refresh_all_views();
}

void solve_frame(HWND frame)
{
    if (LC_count <= 0) {
        solution_message(no_combinations_text, "", MB_OK | MB_ICONERROR);
        return;
    }
    const int32_t previous = current_combination;
    if (!run_solve_choices(frame))
        return;
    switch (solution_kind) {
    case solution_single:
        current_combination = single_combination_choice;
        run_frame_solution(frame, 196);
        if (!frame_solution_done)
            current_combination = previous;
        return;
    case solution_envelope: run_frame_solution(frame, 204); return;
    case solution_batch: run_frame_solution(frame, 3023); return;
    case solution_dynamics: on_dynamics_command(frame); return;
    case solution_design_footings:
        if (frame_solution_done)
            on_design_footings_command(frame);
        else
            solution_message("To design footings you must first perform a batch solution.", "",
                             MB_OK | MB_ICONINFORMATION);
        return;
    case solution_design_connections: on_design_connections_command(); return;
    }
}

bool concrete_code_designs_footings(int32_t code)
{
    for (int32_t c : {1, 2, 3, 6, 10, 12, 14, 15, 16})
        if (c == code)
            return true;
    return false;
}

std::string trimmed_label(const char* label)
{
    std::string t(label, strnlen(label, label_size));
    t.erase(t.find_last_not_of(' ') + 1);
    return t;
}

// A value no foundation can have stops the Solve with the item named: the solver would otherwise
// fail later with a message that does not say why.
const char* impossible_item_text()
{
    static std::string text;
    const char* const stop = "\nCan't Perform a Solution.";
    for (int32_t i = 0; i < fnd_slab_count; ++i) {
        const fnd_slab& slab = fnd_slabs[i];
        if (!(slab.thickness > 0.0))
            return (text = "Slab " + trimmed_label(slab.label) + " has a thickness of zero or less." + stop).c_str();
        const int32_t m = slab.material;
        if (m >= 0 && m < mat_conc_count && !(mat_conc_data[m].elastic_modulus > 0.0))
            return (text = "Concrete " + trimmed_label(mat_conc_data[m].label) + " of slab " +
                           trimmed_label(slab.label) + " has an elastic modulus of zero or less." + stop)
                .c_str();
    }
    for (int32_t i = 0; i < fnd_soil_region_count; ++i)
        if (fnd_soil_regions[i].subgrade_modulus < 0.0)
            return (text = "Soil region " + trimmed_label(fnd_soil_regions[i].label) +
                           " has a negative subgrade modulus." + stop)
                .c_str();
    return nullptr;
}

} // namespace

int32_t fnd_solve_refusal(double default_modulus, const char** text)
{
    *text = nullptr;
    if (fnd_beam_count == 0 && fnd_slab_count == 0 && fnd_retaining_wall_count == 0) {
        bool carried = false;
        const int32_t footings = fnd_footing_def_count;
        const int32_t footings_and_piles = fnd_footing_def_count + fnd_pile_def_count;
        for (int32_t i = 0; i < fnd_point_support_count && !carried; ++i) {
            const int32_t d = fnd_point_supports[i].definition;
            carried = d >= 0 && (d < footings || d >= footings_and_piles);
        }
        if (!carried) {
            *text = "There must be at least one slab, beam, footing, retaining wall or pile cap present to solve.";
            return 1;
        }
    }
    if ((*text = impossible_item_text()) != nullptr)
        return 5;
    if (fnd_point_count >= fnd_point_limit) {
        *text = "The number of joints is more than maximum node limit in the program. The model can not be meshed.";
        return 2;
    }
    if (fnd_soil_region_count == 0 && fnd_point_support_count == 0 && !(default_modulus > 1e-8)) {
        *text = "The model does not have a soil region!\nCan't Perform a Solution.";
        return 3;
    }
    if (fnd_LC_count <= 0) {
        *text = no_combinations_text;
        return 4;
    }
    if (!any_fnd_combination_to_solve()) {
        *text = "Please Check at Least one Solve Check Box in Load Combinations Spreadsheet to Perform Solution!";
        return 4;
    }
    return 0;
}

void on_solve_command(HWND frame)
{
    if (product_variant == 3)
        solve_foundation(frame);
    else if (product_variant == 0)
        solve_floor(frame);
    else
        solve_frame(frame);
}

void run_frame_solution(HWND frame, int32_t id)
{
    if (LC_count <= 0) {
        solution_message(no_combinations_text, "", MB_OK | MB_ICONERROR);
        return;
    }
    const int32_t kept = current_combination;
    if (!confirm_clear_results(0)) {
        if (id == 196)
            current_combination = kept;
        return;
    }
    if (solution_running)
        return;
    solution_kind = id == 196 ? solution_single : id == 204 ? solution_envelope : solution_batch;
    run_solution_entry(frame, id == 204 ? solution_entry_envelope : solution_entry_batch);
    if (!frame_solution_done) {
        forget_results_windows();
        return;
    }
    renew_results_bar();
    refresh_all_views();
    instabilities_locked = 0;
}

void on_clear_results_command()
{
    if (product_variant == 3) {
        // The log goes even when the user keeps the results: it described the last run.
        clear_warning_log(error_log_strings.foundation);
        confirm_clear_results(0);
        return;
    }
    if (confirm_clear_results(0))
        clear_dynamic_results(0);
}

void on_member_detail_command(HWND frame)
{
    if (product_variant == 0 ? !floor_solution_state : !frame_solution_done)
        return;
    if (product_variant != 0 && envelope_solution_done) {
        solution_message("Sorry, member detail reports are not available\nfor an envelope solution!", "",
                         MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (run_member_detail_report(frame) != 1)
        return;
    detail_target.index = detail_report_member;
    detail_target.member_kind = 0;
    detail_target.fnd_kind = 0;
    detail_target.floor = current_floor;
    detail_target.preferred_lc = -1;
    open_detail_window();
}

void on_solve_again_command()
{
    if (!frame_solution_done)
        return;
    // No suggested design changes are made until the designs that suggest them exist.
    solution_message("There are no suggested design changes to be made.", "", MB_OK | MB_ICONINFORMATION);
}

void on_design_footings_command(HWND frame)
{
    const char* text = nullptr;
    if (!frame_solution_done)
        text = "A batch solution must be performed before footings can be designed.";
    else if (envelope_solution_done)
        text = "Footing design requires a batch solution.";
    else if (!concrete_code_designs_footings(concrete_code))
        text = "Currently Footing design only available for ACI-99,ACI-02,ACI-05,ACI-08,CSA-04,NTC-04 or SBC-07.";
    if (text) {
        solution_message(text, "", MB_OK | MB_ICONERROR);
        return;
    }
    if (run_solution_entry(frame, solution_entry_design_footings)) {
        renew_results_bar();
        open_results_browser(512, -1, -1, -1, -1);
        refresh_all_grids(0);
    }
}

void on_design_connections_command()
{
    prepare_connection_exchange();
    if (!connection_program_installed()) {
        char text[96];
        std::snprintf(text, sizeof text, "Jointra %2.1f or higher is required to design connections.", 2.0);
        solution_message(text, "", MB_OK | MB_ICONERROR);
        return;
    }
    if (!frame_solution_done || envelope_solution_done)
        solution_message("To design connections you must first have either a single or batch solution solved.", "",
                         MB_OK | MB_ICONERROR);
}
