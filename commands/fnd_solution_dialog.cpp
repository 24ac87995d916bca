#include "commands/fnd_solution_dialog.h"

#include "analysis/fnd_combination_solution.h"
#include "commands/fnd_solution_dialog_chain.h"
#include "commands/solution_progress_channel.h"
#include "app/autosave.h"
#include "app/drawing_resources.h"
#include "app/error_dialog.h"
#include "core/error_state.h"
#include "app/frame_pending.h"
#include "app/main_frame.h"
#include "core/message_pump.h"
#include "core/warning_log.h"
#include "files/fnd_point_insert.h"
#include "files/fnd_solution_warnings.h"
#include "platform/commctrl.h"
#include "view/view_windows.h"

HWND solve_dialog_window = nullptr;
HWND solve_progress_bar = nullptr;
int32_t solution_busy = 0;
int32_t strength_combination_was_solved = 0;
int32_t solution_type = 0;

// Cancel pressed while the chain runs: the generated points go when the chain has stopped, not
// underneath the step that is still using them.
static int32_t remove_points_when_stopped = 0;

static void show_solution_indicator(const char* bitmap)
{
    if (!status_light_cell)
        return;
    if (HWND light = GetDlgItem(status_light_cell, 872))
        SendMessage(light, STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)find_program_bitmap(bitmap));
}

static INT_PTR on_init(HWND dialog)
{
    solve_dialog_window = dialog;
    RECT client{};
    GetClientRect(dialog, &client);
    solve_progress_bar = CreateWindowEx(0, PROGRESS_CLASS, "", WS_CHILD | WS_VISIBLE, 10, client.bottom / 2 - 10,
                                        client.right - 20, 20, dialog, nullptr, GetModuleHandle(nullptr), nullptr);
    SendMessage(solve_progress_bar, PBM_SETRANGE, 0, MAKELPARAM(0, 10));
    SendMessage(solve_progress_bar, PBM_SETSTEP, 1, 0);
    SetFocus(GetDlgItem(dialog, IDCANCEL));
    cancel_requested = 0;
    remove_points_when_stopped = 0;
    PostMessage(dialog, solve_start_message, 0, 0);
    return 1;
}

static INT_PTR on_cancel()
{
    cancel_requested = 1;
    if (solution_busy)
        remove_points_when_stopped = 1;
    else
        clear_generated_points();
    return 0;
}

static void end_dialog(HWND dialog)
{
    solve_dialog_window = nullptr;
    solve_progress_bar = nullptr;
    EndDialog(dialog, 0);
}

static void error_ending()
{
    DialogBox(GetModuleHandle(nullptr), "ERRORDLG", mdi_client_window, error_dialog_proc);
    error_id = 0;
    fnd_solution.clear_results();
    stiffness_factor_valid = 0;
    fnd_results_available = 0;
    show_solution_indicator("STATICNO");
}

static void success_ending()
{
    if (lc_not_converged) {
        error_id = 2260;
        show_error_dialog();
        error_id = 0;
        lc_not_converged = 0;
    }
    show_solution_indicator("STATICYES");
    update_results_menus();
    if (any_support_with_footing())
        fnd_solution.design_footings();
    solution_warning_count = error_log_strings.foundation.count;
    fnd_solution.wall_overlap_check();
}

static INT_PTR on_start(HWND dialog)
{
    if (solution_busy)
        return 0;
    solution_busy = 1;
    // The checks, the meshing, the solvers and the design report through this dialog's lines and
    // bar until it closes.
    solution_progress_channel channel(solve_dialog_window, solve_progress_bar);
    progress_scope scope(channel);
    const fnd_chain_outcome outcome = run_fnd_solution_chain();
    solution_busy = 0;
    solution_running = 0;
    if (remove_points_when_stopped) {
        remove_points_when_stopped = 0;
        clear_generated_points();
    }
    if (outcome == fnd_chain_not_meshed) {
        error_id = 0;
        end_dialog(dialog);
        return 0;
    }
    if (cancel_requested) {
        error_id = 2062;
        set_error_entry_text("");
    }
    if (error_id != 0)
        error_ending();
    else
        success_ending();
    end_dialog(dialog);
    return 0;
}

INT_PTR CALLBACK solve_dialog_foundation(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        return on_init(dialog);
    case WM_COMMAND:
        if (LOWORD(wparam) == IDCANCEL)
            return on_cancel();
        return 0;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return solution_dialog_colours((HDC)wparam);
    default:
        if (message == solve_start_message)
            return on_start(dialog);
    }
    return 0;
}

INT_PTR solution_dialog_colours(HDC dc)
{
    SetTextColor(dc, RGB(0, 0, 128));
    SetBkColor(dc, RGB(192, 192, 192));
    return (INT_PTR)dialog_grey_brush;
}
