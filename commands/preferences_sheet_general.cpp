// The General page: start-up, sound, refresh and toolbar switches, the backup timing and the
// default region.
#include "core/error_state.h"
#include "app/frame_toolbars.h"
#include "app/main_frame.h"
#include "app/model_allocation.h"
#include "core/message_pump.h"
#include "core/product_variant.h"
#include "app/win_main.h"
#include "platform/commctrl.h"
#include "commands/preferences_sheet_pages.h"
#include "commands/preferences_sheet_values.h"
#include "settings/settings_file.h"
#include "settings/settings_values.h"
#include "sheets/spreadsheet_buttons.h"

#include <initializer_list>

namespace {

constexpr int32_t general_help = 360;

// The foundation program offers only the first region.
int32_t offered_regions()
{
    return product_variant == 3 ? 1 : region_count;
}

void show_general(HWND page)
{
    ++preferences_page_filling;
    const settings_record& s = program_settings;
    check_preference(page, preference_start_panel, show_start_dialog);
    check_preference(page, preference_open_global, s.openfileglobal);
    check_preference(page, preference_start_sound, play_start_sound);
    check_preference(page, preference_error_sound, error_sound_enabled);
    check_preference(page, preference_refresh, auto_refresh);
    check_preference(page, preference_toolbars, show_toolbars);
    check_preference(page, preference_exclude_confirm, s.excludeconfirm);
    check_preference(page, preference_load_buttons, s.showloadbutton);
    set_preference_number(page, preference_backup_minutes, autosave_interval / 60);
    HWND regions = GetDlgItem(page, preference_region);
    SendMessage(regions, CB_RESETCONTENT, 0, 0);
    for (int32_t i = 0; i < offered_regions(); ++i)
        SendMessage(regions, CB_ADDSTRING, 0, (LPARAM)region_names[i]);
    SendMessage(regions, CB_SETCURSEL, default_region < offered_regions() ? default_region : -1, 0);
    --preferences_page_filling;
}

void show_toolbar_windows(int32_t shown)
{
    for (HWND bar : {main_toolbar, view_toolbar, view_select_bar})
        if (bar)
            ShowWindow(bar, shown ? SW_SHOW : SW_HIDE);
    if (shown && view_toolbar)
        restore_toolbar_state(view_toolbar, toolbar_state_key(), "ToolbarState");
    show_toolbars = shown;
    if (main_window)
        SendMessage(main_window, WM_SIZE, SIZE_RESTORED, 0);
}

// The bar's loads buttons follow the setting only when the bar is made.
void remake_data_entry_bar()
{
    if (!data_entry_bar)
        return;
    DestroyWindow(data_entry_bar);
    data_entry_bar = CreateDialog(GetModuleHandle(nullptr), "SPREADSHEETDLG", main_window, spreadsheet_buttons_proc);
}

void store_general(HWND page)
{
    settings_record& s = program_settings;
    show_start_dialog = preference_checked(page, preference_start_panel);
    s.openfileglobal = preference_checked(page, preference_open_global);
    play_start_sound = preference_checked(page, preference_start_sound);
    error_sound_enabled = preference_checked(page, preference_error_sound);
    auto_refresh = preference_checked(page, preference_refresh);
    s.showloadbutton = preference_checked(page, preference_load_buttons);
    s.restorestate = 0;
    const int32_t toolbars = preference_checked(page, preference_toolbars);
    if (toolbars != (show_toolbars ? 1 : 0))
        show_toolbar_windows(toolbars);
    if (product_variant != 0) {
        s.excludeconfirm = preference_checked(page, preference_exclude_confirm);
        exclude_confirm = s.excludeconfirm;
    }
    remake_data_entry_bar();
    autosave_interval = backup_seconds(preference_whole_number(page, preference_backup_minutes));
    const LRESULT region = SendDlgItemMessage(page, preference_region, CB_GETCURSEL, 0, 0);
    if (region >= 0 && region < offered_regions())
        default_region = (int32_t)region;
}

void reset_all_options(HWND page)
{
    const int answer = MessageBox(page,
                                  "Are you sure you want to reset all the customization\n"
                                  "options back to their original settings ?",
                                  "Reset All Options", MB_YESNO | MB_ICONWARNING);
    if (answer != IDYES)
        return;
    load_settings(1);
    check_batch_results_items(main_window ? GetMenu(main_window) : nullptr);
    mark_preferences_page_changed(page);
    show_general(page);
}

INT_PTR on_general_command(HWND page, WPARAM wparam)
{
    const int id = LOWORD(wparam);
    const int code = HIWORD(wparam);
    if (id == preference_reset_options && code == BN_CLICKED) {
        reset_all_options(page);
        return TRUE;
    }
    if (code == BN_CLICKED || code == EN_CHANGE || code == CBN_SELCHANGE)
        mark_preferences_page_changed(page);
    return TRUE;
}

} // namespace

INT_PTR CALLBACK preferences_general_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG:
        record_preferences_page(lparam);
        show_general(page);
        return TRUE;
    case WM_COMMAND:
        return on_general_command(page, wparam);
    case WM_NOTIFY:
        return preferences_page_notify(page, lparam, {general_help, show_general, store_general, nullptr});
    }
    return FALSE;
}
