#include "exchange/dxf/export_progress.h"

#include "app/error_dialog.h"
#include "core/error_state.h"
#include "core/message_pump.h"
#include "platform/commctrl.h"

namespace {

INT_PTR CALLBACK progress_proc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

}  // namespace

dxf_export_progress::dxf_export_progress(HWND owner)
{
    dialog_ = CreateDialog(GetModuleHandle(nullptr), "IMPORT_EXPORT_DLG", owner, progress_proc);
    if (dialog_)
        bar_ = CreateWindowEx(0, PROGRESS_CLASS, "", WS_CHILD | WS_VISIBLE, 12, 70, 336, 16, dialog_, nullptr,
                              GetModuleHandle(nullptr), nullptr);
    pump_messages();
}

dxf_export_progress::~dxf_export_progress()
{
    if (dialog_)
        DestroyWindow(dialog_);
}

void dxf_export_progress::begin_stage(int32_t range)
{
    if (bar_) {
        SendMessage(bar_, PBM_SETRANGE, 0, MAKELPARAM(0, range));
        SendMessage(bar_, PBM_SETSTEP, 1, 0);
        SendMessage(bar_, PBM_SETPOS, 0, 0);
    }
    pump_messages();
}

void dxf_export_progress::step()
{
    if (bar_)
        SendMessage(bar_, PBM_STEPIT, 0, 0);
    pump_messages();
}

void dxf_export_progress::set_position(int32_t position)
{
    if (bar_)
        SendMessage(bar_, PBM_SETPOS, static_cast<WPARAM>(position), 0);
    pump_messages();
}

void dxf_export_progress::set_range(int32_t range)
{
    if (bar_)
        SendMessage(bar_, PBM_SETRANGE, 0, MAKELPARAM(0, range));
    pump_messages();
}

void dxf_export_progress::set_text(progress_line line, const char* text)
{
    if (dialog_ && line != progress_line::status)
        SetDlgItemText(dialog_, line == progress_line::stage ? 7000 : 7001, text);
    pump_messages();
}

void dxf_export_progress::pending_error()
{
    if (error_id)
        show_error_dialog();
    error_id = 0;
}
