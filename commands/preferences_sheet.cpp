#include "commands/preferences_sheet.h"

#include "app/drawing_resources.h"
#include "app/help_launcher.h"
#include "app/main_frame.h"
#include "core/product_variant.h"
#include "platform/commctrl.h"
#include "commands/preferences_sheet_pages.h"
#include "settings/product_setup.h"
#include "settings/settings_file.h"
#include "settings/settings_values.h"
#include "settings/settings_writer.h"

#include <cstdio>

int32_t preferences_last_page = 0;
int32_t preferences_restart_needed = 0;
int32_t preferences_page_filling = 0;

namespace {

constexpr int32_t page_count = 6;

// Set by the pages while the sheet is open.
int32_t ended_with_ok = 0;
int32_t cancelled = 0;

struct page_kind {
    const char* templates[4];   // floor, 2D, 3D, foundation
    DLGPROC procedure;
};

const page_kind pages[page_count] = {
    {{"KZ_PREFMISC", "PREFMISC", "PREFMISC", "FND_PREFMISC"}, preferences_general_proc},
    {{"KZ_PREFSPREAD", "PREFSPREAD", "PREFSPREAD", "FND_PREFSPREAD"}, preferences_data_entry_proc},
    {{"KZ_PREFSOLVE", "PREFSOLVE", "PREFSOLVE", "FND_PREFSOLVE"}, preferences_solution_proc},
    {{"KZ_PREFFONT", "PREFFONT2D", "PREFFONT", "FND_PREFFONT"}, preferences_fonts_proc},
    {{"PREFPRINT", "PREFPRINT", "PREFPRINT", "PREFPRINT"}, preferences_printing_proc},
    {{"PREFPATH", "PREFPATH", "PREFPATH", "PREFPATH"}, preferences_paths_proc},
};

// The working copies the pages change at once, taken again from the re-read settings.
void take_up_after_cancel()
{
    print_options = program_settings.print;
    exclude_confirm = program_settings.excludeconfirm;
    clear_results_warning = program_settings.resultsclearwarn;
    batch_results_by_item = program_settings.presentresults;
    ask_about_headers_copy = ask_about_headers;
}

// After OK: a changed region is kept only when the user agrees.
void confirm_region_change(int32_t region_before)
{
    if (default_region == region_before)
        return;
    const int answer = MessageBox(main_window,
                                  "Changing the Default Region would reset program defaults.\n"
                                  "Are you sure you want to do this?",
                                  "Reset Defaults", MB_YESNO | MB_ICONWARNING);
    if (answer != IDYES) {
        default_region = region_before;
        return;
    }
    preferences_restart_needed = 1;
    region_defaults_folder();
}

BOOL CALLBACK refresh_child(HWND child, LPARAM)
{
    InvalidateRect(child, nullptr, TRUE);
    return TRUE;
}

void refresh_frame_children()
{
    if (main_window)
        EnumChildWindows(main_window, refresh_child, 0);
}

} // namespace

INT_PTR open_preferences_sheet(HWND owner)
{
    const int32_t variant = product_variant >= 0 && product_variant <= 3 ? product_variant : 3;
    PROPSHEETPAGE sheet_pages[page_count] = {};
    for (int32_t i = 0; i < page_count; ++i) {
        sheet_pages[i].dwSize = sizeof(PROPSHEETPAGE);
        sheet_pages[i].dwFlags = PSP_HASHELP;
        sheet_pages[i].hInstance = GetModuleHandle(nullptr);
        sheet_pages[i].pszTemplate = pages[i].templates[variant];
        sheet_pages[i].pfnDlgProc = pages[i].procedure;
        sheet_pages[i].lParam = i;
    }
    PROPSHEETHEADER header = {};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_HASHELP | PSH_NOCONTEXTHELP;
    header.hwndParent = owner;
    header.hInstance = GetModuleHandle(nullptr);
    header.pszCaption = "Preferences";
    header.nPages = page_count;
    header.nStartPage = preferences_last_page >= 0 && preferences_last_page < page_count ? preferences_last_page : 0;
    header.ppsp = sheet_pages;

    const int32_t region_before = default_region;
    const int32_t patterns_before = load_patterns_enabled;
    ended_with_ok = 0;
    cancelled = 0;
    preferences_restart_needed = 0;
    const INT_PTR result = PropertySheet(&header);

    if (ended_with_ok) {
        confirm_region_change(region_before);
        write_settings_file();
        refresh_frame_children();
    } else if (cancelled) {
        load_settings(2);
        take_up_after_cancel();
        // Folder and region changes were undone with the rest.
        preferences_restart_needed = 0;
    }
    if (load_patterns_enabled != patterns_before)
        preferences_restart_needed = 1;
    if (preferences_restart_needed && (ended_with_ok || cancelled))
        MessageBox(main_window,
                   " You will need to restart the program in order to have\n"
                   " all the modified preferences go into effect!",
                   "Preferences", MB_OK | MB_ICONINFORMATION);
    return result;
}

INT_PTR preferences_page_notify(HWND page, LPARAM lparam, const preferences_page_actions& actions)
{
    const auto* notify = reinterpret_cast<const PSHNOTIFY*>(lparam);
    LRESULT result = 0;
    switch (notify->hdr.code) {
    case PSN_SETACTIVE:
        actions.show(page);
        break;
    case PSN_KILLACTIVE:
        actions.store(page);
        result = FALSE;
        break;
    case PSN_APPLY:
        PropSheet_UnChanged(GetParent(page), page);
        if (notify->lParam)
            ended_with_ok = 1;
        result = PSNRET_NOERROR;
        break;
    case PSN_HELP:
        show_help_topic(page, html_help_file_path, help_context_command, actions.help_context);
        break;
    case PSN_RESET:
        // The settings file is read again once the sheet has closed.
        if (actions.on_cancel)
            actions.on_cancel();
        cancelled = 1;
        break;
    default:
        return FALSE;
    }
    SetWindowLong(page, DWLP_MSGRESULT, result);
    return TRUE;
}

void record_preferences_page(LPARAM lparam)
{
    const auto* page = reinterpret_cast<const PROPSHEETPAGE*>(lparam);
    if (page && page->lParam >= 0 && page->lParam < page_count)
        preferences_last_page = (int32_t)page->lParam;
}

void mark_preferences_page_changed(HWND page)
{
    if (preferences_page_filling)
        return;
    PropSheet_Changed(GetParent(page), page);
}

void check_preference(HWND page, int id, int32_t on)
{
    CheckDlgButton(page, id, on ? BST_CHECKED : BST_UNCHECKED);
}

int32_t preference_checked(HWND page, int id)
{
    return GetDlgItem(page, id) && IsDlgButtonChecked(page, id) == BST_CHECKED ? 1 : 0;
}

int32_t preference_whole_number(HWND page, int id)
{
    BOOL ok = FALSE;
    const int value = (int)GetDlgItemInt(page, id, &ok, TRUE);
    return ok ? value : 0;
}

void set_preference_number(HWND page, int id, int32_t value)
{
    SetDlgItemInt(page, id, (UINT)value, TRUE);
}

int32_t cell_font_height_for_row(int32_t row_height)
{
    return -(2 * row_height) / 3;
}
