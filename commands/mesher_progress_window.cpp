#include "commands/mesher_progress_window.h"

#include "app/error_dialog.h"
#include "core/frame_windows.h"
#include "core/message_pump.h"
#include "mesh/quad_mesher_progress.h"
#include "platform/commctrl.h"

namespace {

void send(HWND control, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (control)
        SendMessage(control, message, wparam, lparam);
}

}  // namespace

void mesher_progress_window::begin_stage(int32_t range)
{
    send(stage_bar, PBM_SETRANGE32, 0, static_cast<LPARAM>(range));
    send(stage_bar, PBM_SETSTEP, 1, 0);
    send(stage_bar, PBM_SETPOS, 0, 0);
}

void mesher_progress_window::step()
{
    send(stage_bar, PBM_STEPIT, 0, 0);
}

void mesher_progress_window::set_position(int32_t position)
{
    send(stage_bar, PBM_SETPOS, static_cast<WPARAM>(position), 0);
    if (overall_bar != stage_bar) {
        const zqProgress_Interface& run = *mesher_progress();
        send(overall_bar, PBM_SETPOS, static_cast<WPARAM>(run.map(run.position)), 0);
    }
}

void mesher_progress_window::set_range(int32_t range)
{
    const int32_t start = mesher_progress()->range_start;
    send(overall_bar, PBM_SETRANGE32, static_cast<WPARAM>(start), static_cast<LPARAM>(range));
    send(overall_bar, PBM_SETPOS, static_cast<WPARAM>(start), 0);
}

void mesher_progress_window::set_text(progress_line, const char* text)
{
    send(status_text, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

bool mesher_progress_window::cancelled()
{
    return pump_messages_check_cancel() != 0;
}

void mesher_progress_window::pending_error()
{
    show_error_dialog();
}
