#include "commands/solution_progress_channel.h"

#include "app/error_dialog.h"
#include "app/main_frame.h"
#include "commands/fnd_solution_dialog.h"
#include "core/message_pump.h"
#include "platform/commctrl.h"

void solution_progress_channel::begin_stage(int32_t range)
{
    if (!bar_)
        return;
    SendMessage(bar_, PBM_SETRANGE32, 0, LPARAM(range));
    SendMessage(bar_, PBM_SETSTEP, 1, 0);
    SendMessage(bar_, PBM_SETPOS, 0, 0);
}

void solution_progress_channel::step()
{
    if (bar_)
        SendMessage(bar_, PBM_STEPIT, 0, 0);
}

void solution_progress_channel::set_position(int32_t position)
{
    if (bar_)
        SendMessage(bar_, PBM_SETPOS, WPARAM(position), 0);
}

void solution_progress_channel::set_range(int32_t range)
{
    if (bar_)
        SendMessage(bar_, PBM_SETRANGE32, 0, LPARAM(range));
}

void solution_progress_channel::set_text(progress_line line, const char* text)
{
    switch (line) {
    case progress_line::stage:
        if (dialog_)
            SetDlgItemText(dialog_, solve_phase_line_id, text);
        break;
    case progress_line::step:
        if (dialog_)
            SetDlgItemText(dialog_, solve_step_line_id, text);
        break;
    case progress_line::status:
        if (status_bar)
            SendMessage(status_bar, SB_SETTEXT, 2, (LPARAM)text);
        break;
    }
}

bool solution_progress_channel::cancelled()
{
    return pump_messages_check_cancel() != 0;
}

void solution_progress_channel::pending_error()
{
    show_error_dialog();
}
