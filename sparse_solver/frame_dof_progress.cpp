#include "sparse_solver/frame_dof_progress.h"

#include "analysis/fnd_solution_dialog.h"
#include "platform/commctrl.h"

namespace {
HWND& progress_dialog = solve_dialog_window;
HWND& progress_bar = solve_progress_bar;
constexpr int status_line_control = solve_step_line_id;
}

void dof_status_text(const char* text)
{
    if (progress_dialog)
        SetDlgItemText(progress_dialog, status_line_control, text);
}

void dof_progress_start(int32_t top)
{
    if (!progress_bar)
        return;
    SendMessage(progress_bar, PBM_SETRANGE32, 0, top);
    SendMessage(progress_bar, PBM_SETSTEP, 1, 0);
    SendMessage(progress_bar, PBM_SETPOS, 0, 0);
}

void dof_progress_step()
{
    if (progress_bar)
        SendMessage(progress_bar, PBM_STEPIT, 0, 0);
}

void dof_progress_position(int32_t position)
{
    if (progress_bar)
        SendMessage(progress_bar, PBM_SETPOS, position, 0);
}
