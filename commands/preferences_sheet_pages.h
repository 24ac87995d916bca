// The page procedures of the Preferences sheet, their control ids, and what the pages share.
#pragma once

#include "platform/windows.h"

#include <cstdint>

// General.
constexpr int preference_start_panel = 4501;
constexpr int preference_open_global = 4502;
constexpr int preference_start_sound = 4503;
constexpr int preference_exclude_confirm = 4504;
constexpr int preference_error_sound = 4505;
constexpr int preference_refresh = 4506;
constexpr int preference_toolbars = 4507;
constexpr int preference_load_buttons = 4508;
constexpr int preference_backup_minutes = 4509;
constexpr int preference_region = 4510;
constexpr int preference_reset_options = 4511;
// Data Entry.
constexpr int preference_spread_row_height = 4520;
constexpr int preference_spread_row_arrows = 4521;
constexpr int preference_spread_decimals = 4522;
constexpr int preference_ask_headers = 4525;
constexpr int preference_include_headers = 4526;
constexpr int preference_leave_out_headers = 4527;
constexpr int preference_solid_prefix_label = 4529;
constexpr int preference_first_prefix = 4530;  // one edit per label prefix, in the page's order
// Solution and Results.
constexpr int preference_lock_rotations = 4540;
constexpr int preference_allow_klr = 4541;
constexpr int preference_pdelta = 4542;
constexpr int preference_reaction_check = 4543;
constexpr int preference_clear_warning = 4544;
constexpr int preference_browse_row_height = 4545;
constexpr int preference_browse_row_arrows = 4546;
constexpr int preference_browse_decimals = 4547;
constexpr int preference_small_rotation = 4548;
constexpr int preference_by_combination = 4549;
constexpr int preference_by_item = 4550;
constexpr int preference_reaction_decimals = 4551;
constexpr int preference_save_always = 4552;
constexpr int preference_save_ask = 4553;
constexpr int preference_save_never = 4554;
// Fonts: a button and a sample per font kind.
constexpr int preference_font_button = 4560;
constexpr int preference_font_sample = 4570;
constexpr int preference_reset_fonts = 4579;
// Printing.
constexpr int preference_graphics_portrait = 4580;
constexpr int preference_graphics_landscape = 4581;
constexpr int preference_graphics_date = 4582;
constexpr int preference_sketch_number = 4583;
constexpr int preference_sketch_prefix = 4584;
constexpr int preference_margin_left = 4585;
constexpr int preference_margin_top = 4586;
constexpr int preference_margin_right = 4587;
constexpr int preference_margin_bottom = 4588;
constexpr int preference_report_color = 4589;
constexpr int preference_report_shade = 4590;
constexpr int preference_report_date = 4591;
constexpr int preference_header_three = 4592;
constexpr int preference_header_one = 4593;
constexpr int preference_header_none = 4594;
constexpr int preference_report_portrait = 4595;
constexpr int preference_report_landscape = 4596;
// File Locations.
constexpr int preference_folder_list = 4600;
constexpr int preference_browse_folder = 4601;

INT_PTR CALLBACK preferences_general_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK preferences_data_entry_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK preferences_solution_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK preferences_fonts_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK preferences_printing_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK preferences_paths_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam);

// What a page does with the sheet's notifications.
struct preferences_page_actions {
    int32_t help_context;
    void (*show)(HWND page);    // fill the controls from the settings
    void (*store)(HWND page);   // the controls into the settings
    void (*on_cancel)();        // null when the page has nothing of its own to undo
};

// The notifications every page answers the same way: showing the page fills it from the settings
// (a reset on another page is then seen here too), leaving stores it, Apply marks the page
// unchanged, Help opens the page's topic, Cancel re-reads the settings file once the sheet has
// closed. Returns TRUE when handled.
INT_PTR preferences_page_notify(HWND page, LPARAM lparam, const preferences_page_actions& actions);

// On WM_INITDIALOG: records the page's index from its PROPSHEETPAGE.
void record_preferences_page(LPARAM lparam);

// Set while a page fills its controls, whose change notices then mark nothing.
extern int32_t preferences_page_filling;

// Marks the page changed, which enables Apply.
void mark_preferences_page_changed(HWND page);

// Control helpers. A control the page does not have reads as unchecked.
void check_preference(HWND page, int id, int32_t on);
int32_t preference_checked(HWND page, int id);
int32_t preference_whole_number(HWND page, int id);
void set_preference_number(HWND page, int id, int32_t value);

// A row height typed on a page made the cell fonts of that kind again; the height they take.
int32_t cell_font_height_for_row(int32_t row_height);
