// The Data Entry page: spreadsheet row height and decimals, label prefixes and the column header
// choice of copied spreadsheet blocks.
#include "app/drawing_resources.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "platform/commctrl.h"
#include "commands/preferences_sheet_pages.h"
#include "commands/preferences_sheet_values.h"
#include "settings/settings_fonts.h"
#include "settings/settings_values.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int32_t data_entry_help = 361;
constexpr int32_t max_prefixes = 9;

// The prefix fields of each program's page, in the order of their edits.
struct prefix_list {
    int32_t count;
    char* fields[max_prefixes];
};

prefix_list prefixes_of_program()
{
    settings_record& s = program_settings;
    switch (product_variant) {
    case 0:
        return {5, {s.kz_jointprefix, s.kz_columnprefix, s.kz_memberprefix, s.kz_purlinprefix, s.wallpanelprefix}};
    case 1:
        return {4, {s.jointprefix, s.memberprefix, s.plateprefix, s.wallpanelprefix}};
    case 2:
        return {5, {s.jointprefix, s.memberprefix, s.plateprefix, s.wallpanelprefix, s.solidprefix}};
    default:
        return {9, {s.fnd_jointprefix, s.fnd_beamprefix, s.plateprefix, s.fnd_slabprefix, s.fnd_springprefix,
                    s.fnd_arealdprefix, s.fnd_designstrprefix, s.fnd_designsecprefix, s.fnd_retainwallprefix}};
    }
}

void enable_header_choices(HWND page)
{
    const BOOL choices = preference_checked(page, preference_ask_headers) ? FALSE : TRUE;
    for (int id : {preference_include_headers, preference_leave_out_headers})
        if (HWND control = GetDlgItem(page, id))
            EnableWindow(control, choices);
}

void show_data_entry(HWND page)
{
    ++preferences_page_filling;
    SendDlgItemMessage(page, preference_spread_row_arrows, UDM_SETRANGE, 0, MAKELPARAM(24, 15));
    set_preference_number(page, preference_spread_row_height, grid_row_height);
    set_preference_number(page, preference_spread_decimals, spreaddecimal);
    const prefix_list prefixes = prefixes_of_program();
    for (int32_t i = 0; i < prefixes.count; ++i)
        SetDlgItemText(page, preference_first_prefix + i, prefixes.fields[i]);
    // The 2D program shares the 3D program's page, which has a solid prefix.
    if (product_variant == 1)
        for (int id : {preference_first_prefix + 4, preference_solid_prefix_label})
            if (HWND solid = GetDlgItem(page, id))
                DestroyWindow(solid);
    check_preference(page, preference_ask_headers, ask_about_headers == -1);
    check_preference(page, preference_include_headers, ask_about_headers == 1);
    check_preference(page, preference_leave_out_headers, ask_about_headers == 0);
    enable_header_choices(page);
    --preferences_page_filling;
}

// Row heights outside the arrows' range are taken as the nearest end, as the settings file
// reader would read them back.
void store_row_height(int32_t typed)
{
    grid_row_height = grid_header_height = std::clamp(typed, 15, 24);
    grid_logfont.lfHeight = cell_font_height_for_row(grid_row_height);
    remake_settings_font(font_spread);
}

void store_data_entry(HWND page)
{
    if (product_variant != 0)
        load_patterns_enabled = 0;
    store_row_height(preference_whole_number(page, preference_spread_row_height));
    spreaddecimal = std::clamp(preference_whole_number(page, preference_spread_decimals), 0, 4);
    const prefix_list prefixes = prefixes_of_program();
    for (int32_t i = 0; i < prefixes.count; ++i) {
        if (!GetDlgItem(page, preference_first_prefix + i))
            continue;
        char typed[256] = "";
        GetDlgItemText(page, preference_first_prefix + i, typed, sizeof typed);
        clean_label_prefix(typed, prefixes.fields[i], settings_prefix_size);
    }
    // The foundation page has no header choice; its setting stays as it is.
    if (GetDlgItem(page, preference_ask_headers)) {
        if (preference_checked(page, preference_ask_headers))
            ask_about_headers = -1;
        else
            ask_about_headers = preference_checked(page, preference_include_headers) ? 1 : 0;
        ask_about_headers_copy = ask_about_headers;
    }
}

INT_PTR on_data_entry_command(HWND page, WPARAM wparam)
{
    const int code = HIWORD(wparam);
    if (LOWORD(wparam) == preference_ask_headers && code == BN_CLICKED)
        enable_header_choices(page);
    if (code == BN_CLICKED || code == EN_CHANGE)
        mark_preferences_page_changed(page);
    return TRUE;
}

} // namespace

INT_PTR CALLBACK preferences_data_entry_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG:
        record_preferences_page(lparam);
        show_data_entry(page);
        return TRUE;
    case WM_COMMAND:
        return on_data_entry_command(page, wparam);
    case WM_NOTIFY:
        return preferences_page_notify(page, lparam, {data_entry_help, show_data_entry, store_data_entry, nullptr});
    }
    return FALSE;
}
