// switch_programs: the common start and end of a switch and the frame's change of program.
#include "app/program_switching.h"

#include "app/autosave.h"
#include "app/child_windows.h"
#include "app/frame_dialogs.h"
#include "app/frame_pending.h"
#include "app/frame_title.h"
#include "app/main_frame.h"
#include "core/message_pump.h"
#include "core/product_variant.h"
#include "app/program_switching_steps.h"
#include "app/progress_dialogs.h"
#include "app/program_switching_steps.h"
#include "model/undo_ring.h"
#include "platform/commctrl.h"
#include "settings/product_setup.h"
#include "settings/recent_files.h"
#include "sheets/spreadsheet_buttons.h"
#include "view/plot_options.h"
#include "view/view_classes.h"
#include "view/view_windows.h"

int32_t fnd_model_fresh = 1;

namespace {

constexpr UINT data_entry_bar_command = 4204;

bool switch_allowed(int32_t from, int32_t target)
{
    switch (target) {
    case 2:
        return from == 0 || from == 3;
    case 0:
    case 3:
        return from == 2;
    }
    return false;
}

void close_children()
{
    if (diaphragm_report_dialog) {
        DestroyWindow(diaphragm_report_dialog);
        diaphragm_report_dialog = nullptr;
    }
    close_all_child_windows();
    write_recent_files();
}

// Clears the status text, rebuilds the toolbar and the names of the new program and retitles the frame.
void finish_switch()
{
    set_status_text("");
    init_plot_options();
    if (main_toolbar) {
        DestroyWindow(main_toolbar);
        main_toolbar = nullptr;
    }
    if (main_window) {
        create_frame_toolbar(main_window);
        if (data_entry_bar)
            DestroyWindow(data_entry_bar);
        data_entry_bar = CreateDialog(GetModuleHandle(nullptr), "SPREADSHEETDLG", main_window, spreadsheet_buttons_proc);
        SetFocus(main_window);
        if (HMENU menu = GetMenu(main_window))
            CheckMenuItem(menu, data_entry_bar_command, MF_BYCOMMAND | MF_CHECKED);
    }
    update_results_menus();
    timer_ticks = 0;
    elapsed_seconds = 0;
    last_autosave_second = 0;
    product_setup(0);
    if (main_window)
        DrawMenuBar(main_window);
    set_frame_title();
    tile_view_windows();
}

} // namespace

void set_status_text(const char* text)
{
    if (status_bar)
        SendMessage(status_bar, SB_SETTEXT, 0, (LPARAM)text);
    if (switch_progress_dialog)
        SetDlgItemText(switch_progress_dialog, progress_text_id, text);
}

void open_switch_progress()
{
    if (!switch_progress_dialog)
        CreateDialog(GetModuleHandle(nullptr), "SWITCH3D_TO_FND", mdi_client_window, switch_progress_dialog_proc);
}

void close_switch_progress()
{
    if (switch_progress_dialog) {
        DestroyWindow(switch_progress_dialog);
        switch_progress_dialog = nullptr;
    }
}

void fail_switch(int32_t previous)
{
    product_variant = previous;
    tile_view_windows();
}

void set_frame_program(const char* icon, const char* menu_name, const char* failure_name, int32_t window_menu_pos)
{
    if (!main_window)
        return;
    HINSTANCE instance = GetModuleHandle(nullptr);
    SetClassLongPtr(main_window, GCLP_HICON, (LONG_PTR)LoadIcon(instance, icon));
    register_view_classes(1);
    HMENU old_menu = GetMenu(main_window);
    HMENU menu = LoadMenu(instance, menu_name);
    if (!menu)
        report_system_error(failure_name);
    SetMenu(main_window, menu);
    if (old_menu)
        DestroyMenu(old_menu);
    if (menu && mdi_client_window)
        SendMessage(mdi_client_window, WM_MDISETMENU, (WPARAM)menu, (LPARAM)GetSubMenu(menu, window_menu_pos));
}

void switch_programs(int32_t target)
{
    const int32_t from = product_variant;
    if (!switch_allowed(from, target))
        return;
    if (from == 2 && target == 3 && !frame_solution_is_done()) {
        MessageBox(mdi_client_window, "You must first solve in Tellar before linking to Grundo!", "",
                   MB_OK | MB_ICONERROR);
        return;
    }
    close_children();
    bool switched = false;
    switch (target) {
    case 2:
        switched = switch_to_3d(from);
        break;
    case 3:
        switched = switch_to_foundation();
        break;
    case 0:
        switched = switch_to_floor();
        break;
    }
    if (switched)
        finish_switch();
}
