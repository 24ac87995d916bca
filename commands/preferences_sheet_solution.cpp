// The Solution and Results page: solution switches, result browser rows and decimals, the small
// rotation threshold, the batch results order and when results are saved.
#include "analysis/frame_solution_state.h"
#include "app/drawing_resources.h"
#include "app/frame_dialogs.h"
#include "app/main_frame.h"
#include "app/model_allocation.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "platform/commctrl.h"
#include "results/result_buffers.h"
#include "commands/preferences_sheet_pages.h"
#include "commands/preferences_sheet_values.h"
#include "settings/settings_fonts.h"
#include "settings/settings_values.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

namespace {

constexpr int32_t solution_help = 362;

void show_solution(HWND page)
{
    ++preferences_page_filling;
    const settings_record& s = program_settings;
    check_preference(page, preference_lock_rotations, s.lockinconsequential);
    check_preference(page, preference_allow_klr, s.allowklr200);
    check_preference(page, preference_pdelta, pdelta_not_required);
    check_preference(page, preference_clear_warning, s.resultsclearwarn);
    SendDlgItemMessage(page, preference_browse_row_arrows, UDM_SETRANGE, 0, MAKELPARAM(24, 15));
    set_preference_number(page, preference_browse_row_height, browser_row_height);
    set_preference_number(page, preference_browse_decimals, browsedecimal);
    char threshold[32];
    std::snprintf(threshold, sizeof threshold, "%g", small_value_zero);
    SetDlgItemText(page, preference_small_rotation, threshold);
    check_preference(page, preference_by_combination, s.presentresults != 1);
    check_preference(page, preference_by_item, s.presentresults == 1);
    if (HWND decimals = GetDlgItem(page, preference_reaction_decimals)) {
        SendMessage(decimals, CB_RESETCONTENT, 0, 0);
        for (const char* text : {"0", "1", "2", "3"})
            SendMessage(decimals, CB_ADDSTRING, 0, (LPARAM)text);
        SendMessage(decimals, CB_SETCURSEL, std::clamp(s.memberreactiondecimal, 0, 3), 0);
    }
    check_preference(page, preference_save_always, saveresults == 0);
    check_preference(page, preference_save_ask, saveresults == 1);
    check_preference(page, preference_save_never, saveresults == 2);
    --preferences_page_filling;
}

void store_switches(HWND page)
{
    settings_record& s = program_settings;
    if (GetDlgItem(page, preference_lock_rotations))
        s.lockinconsequential = preference_checked(page, preference_lock_rotations);
    if (GetDlgItem(page, preference_allow_klr))
        s.allowklr200 = preference_checked(page, preference_allow_klr);
    if (GetDlgItem(page, preference_pdelta))
        pdelta_not_required = preference_checked(page, preference_pdelta);
    s.resultsclearwarn = preference_checked(page, preference_clear_warning);
    clear_results_warning = s.resultsclearwarn;
    if (GetDlgItem(page, preference_reaction_decimals)) {
        const LRESULT decimals = SendDlgItemMessage(page, preference_reaction_decimals, CB_GETCURSEL, 0, 0);
        if (decimals >= 0)
            s.memberreactiondecimal = (int32_t)decimals;
    }
}

void store_browser_rows(HWND page)
{
    const int32_t typed = preference_whole_number(page, preference_browse_row_height);
    browser_row_height = browser_header_height = std::clamp(typed, 15, 24);
    browser_logfont.lfHeight = cell_font_height_for_row(browser_row_height);
    remake_settings_font(font_browse);
    browsedecimal = std::clamp(preference_whole_number(page, preference_browse_decimals), 0, 4);
}

void store_batch_order(HWND page)
{
    if (!GetDlgItem(page, preference_by_item))
        return;
    const int32_t by_item = preference_checked(page, preference_by_item);
    if (by_item == program_settings.presentresults)
        return;
    program_settings.presentresults = by_item;
    batch_results_by_item = by_item;
    if (frame_solution_done && solution_kind == solution_batch)
        sort_results_menu();
    if (main_window)
        if (HMENU menu = GetMenu(main_window))
            check_batch_results_items(menu);
}

void store_solution(HWND page)
{
    store_switches(page);
    if (GetDlgItem(page, preference_small_rotation)) {
        char typed[64] = "";
        GetDlgItemText(page, preference_small_rotation, typed, sizeof typed);
        small_value_zero = small_rotation_threshold(typed);
    }
    store_browser_rows(page);
    if (preference_checked(page, preference_save_always))
        saveresults = 0;
    else if (preference_checked(page, preference_save_never))
        saveresults = 2;
    else if (preference_checked(page, preference_save_ask))
        saveresults = 1;
    store_batch_order(page);
}

INT_PTR on_solution_command(HWND page, WPARAM wparam)
{
    const int code = HIWORD(wparam);
    if (code == BN_CLICKED || code == EN_CHANGE || code == CBN_SELCHANGE)
        mark_preferences_page_changed(page);
    return TRUE;
}

} // namespace

INT_PTR CALLBACK preferences_solution_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG:
        record_preferences_page(lparam);
        show_solution(page);
        return TRUE;
    case WM_COMMAND:
        return on_solution_command(page, wparam);
    case WM_NOTIFY:
        return preferences_page_notify(page, lparam, {solution_help, show_solution, store_solution, nullptr});
    }
    return FALSE;
}
