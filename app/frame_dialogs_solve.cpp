// "Solution Choices": what the frame programs' Solve command runs.
#include "app/frame_dialogs.h"

#include "analysis/frame_solution_state.h"
#include "app/frame_dialogs_common.h"
#include "app/help_launcher.h"
#include "app/main_frame.h"
#include "core/product_variant.h"
#include "app/program_switching.h"
#include "core/text_fields.h"
#include "settings/product_setup.h"
#include "connections/connection_exchange.h"
#include "model/frame_tables.h"

#include <cstdio>
#include <cstring>

namespace {

// Radio buttons in the order of solution_kind.
constexpr int choice_ids[] = {solve_single_id,    solve_envelope_id,        solve_batch_id,
                              solve_dynamics_id,  solve_design_footings_id, solve_design_connections_id};
constexpr int choice_count = static_cast<int>(sizeof choice_ids / sizeof choice_ids[0]);

void fill_combinations(HWND dialog)
{
    HWND list = GetDlgItem(dialog, combination_list_id);
    for (int32_t i = 0; i < LC_count && LC_data; ++i) {
        char label[combination_label_size + 1];
        std::memcpy(label, LC_data[i].label, combination_label_size);
        label[combination_label_size] = '\0';
        trim_right(label);
        char line[combination_label_size + 16];
        std::snprintf(line, sizeof line, "%-d: %s", i + 1, label);
        SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
    }
}

void enable_choices(HWND dialog)
{
    const bool footings = product_variant == 3 || find_footing_program();
    EnableWindow(GetDlgItem(dialog, solve_design_footings_id), footings);
    EnableWindow(GetDlgItem(dialog, solve_design_connections_id),
                 connection_program_installed() != 0);
    if (product_variant == 1)
        DestroyWindow(GetDlgItem(dialog, solve_design_connections_id));
}

INT_PTR on_init(HWND dialog)
{
    enable_choices(dialog);
    centre_dialog_over(dialog, main_window);
    fill_combinations(dialog);

    if (solution_kind == solution_design_footings && !frame_solution_done)
        solution_kind = solution_batch;
    if (solution_kind >= 0 && solution_kind < choice_count)
        CheckDlgButton(dialog, choice_ids[solution_kind], BST_CHECKED);
    SendDlgItemMessage(dialog, combination_list_id, CB_SETCURSEL,
                       static_cast<WPARAM>(single_combination_choice), 0);
    SetFocus(GetDlgItem(dialog, solve_button_id));
    // The focus is set here.
    return FALSE;
}

void on_solve(HWND dialog)
{
    for (int kind = 0; kind < choice_count; ++kind)
        if (IsDlgButtonChecked(dialog, choice_ids[kind]) == BST_CHECKED)
            solution_kind = kind;
    if (solution_kind == solution_single) {
        const LRESULT chosen = SendDlgItemMessage(dialog, combination_list_id, CB_GETCURSEL, 0, 0);
        // With nothing selected (a stale choice after combinations were deleted) the solution
        // takes the first combination rather than a row that does not exist.
        single_combination_choice = chosen == CB_ERR ? 0 : static_cast<int32_t>(chosen);
    }
    EndDialog(dialog, 1);
}

INT_PTR on_command(HWND dialog, int id)
{
    switch (id) {
    case solve_button_id:
        on_solve(dialog);
        return TRUE;
    case IDCANCEL:
        EndDialog(dialog, 0);
        return TRUE;
    case frame_dialog_help_id:
        show_help_topic(dialog, help_file_path, help_context_command, solve_choices_help_context);
        return TRUE;
    }
    return FALSE;
}

} // namespace

INT_PTR CALLBACK solve_choices_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        return on_init(dialog);
    case WM_COMMAND:
        return on_command(dialog, LOWORD(wparam));
    case WM_HELP:
        show_help_topic(dialog, help_file_path, help_context_command, solve_choices_help_context);
        return TRUE;
    }
    if (is_frame_dialog_colour(message))
        return frame_dialog_paint(wparam, frame_dialog_navy);
    return FALSE;
}
