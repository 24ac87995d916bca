// The Dynamics command of the frame programs: the Dynamics dialog, one eigensolution per
// requested mass case, then the requested response spectra.
#include "app/frame_commands_solution_parts.h"

#include "commands/fnd_solution_entry.h"
#include "app/main_frame.h"
#include "core/message_pump.h"
#include "commands/dynamics_dialog.h"
#include "model/frame_tables.h"
#include "app/save_check.h"
#include "sheets/results_browser.h"
#include "view/grid_refresh.h"
#include "view/view_windows.h"

namespace {

void run_dynamic_solution(HWND frame, int32_t mass_case)
{
    current_mass_case = mass_case;
    run_solution_entry(frame, solution_entry_dynamic);
}

void run_eigensolutions(HWND frame)
{
    if (attached_to_floor) {
        for (int32_t c = 0; c < mass_case_count; ++c)
            if (dynamics_settings.case_requested[c] && !(dynamic_results_present & (1 << c)))
                run_dynamic_solution(frame, c);
    } else if (!(dynamic_results_present & 1)) {
        run_dynamic_solution(frame, 0);
    }
}

// The spectra of one direction over the mass cases that have an eigensolution; false when a
// run was refused.
bool run_direction_spectra(HWND frame, int32_t direction)
{
    int32_t cases[3] = {0, -1, -1};
    if (attached_to_floor && direction == 0)
        cases[1] = 3, cases[2] = 4;
    if (attached_to_floor && direction == 2)
        cases[1] = 1, cases[2] = 2;
    for (int32_t c : cases) {
        if (c < 0 || !(dynamic_results_present & (1 << c)))
            continue;
        current_mass_case = c;
        if (!run_solution_entry(frame, solution_entry_spectra))
            return false;
    }
    return true;
}

} // namespace

void on_dynamics_command(HWND frame)
{
    if (LC_count <= 0) {
        solution_message("No Load Combinations Are Defined!\nCan't Perform a Solution.", "", MB_OK | MB_ICONERROR);
        return;
    }
    if (dynamics_dialog_busy)
        return;
    if (DialogBox(GetModuleHandle(nullptr), dynamics_dialog_template(), frame, dynamics_dialog_proc) != 1)
        return;
    run_eigensolutions(frame);
    if (dynamic_results_present) {
        if (results_bar && IsWindow(results_bar))
            DestroyWindow(results_bar);
        results_bar = nullptr;
        for (int32_t c = 0; c < mass_case_count; ++c) {
            if (dynamic_results_present & (1 << c)) {
                current_mass_case = c;
                break;
            }
        }
        cascade_views();
    }
    for (int32_t d = 0; d < spectrum_direction_count; ++d)
        if (dynamics_settings.direction_on[d] && !run_direction_spectra(frame, d))
            break;
    open_results_browser(808, -1, -1, -1, -1);
    refresh_all_grids(0);
}
