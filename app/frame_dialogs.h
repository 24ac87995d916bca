// The small dialogs that the frame opens outside the data-entry sheets: "Starting a Model", the
// frame programs' "Solution Choices", the graphic print options, the modeless "Printing" dialog
// with its abort procedure, and the label prompts of the member and diaphragm detail reports.
// Each procedure sets the state below; the callers act on the result.
#pragma once

#include "analysis/frame_solution_state.h"
#include "platform/windows.h"
#include "settings/misc_defaults.h"

#include <cstdint>

// ---------------------------------------------------------------------------------------------
// Control ids the callers and the templates share.
constexpr int recent_file_button_first = 110;   // 110 to 114: recent files 1 to 5
constexpr int recent_file_button_last = 114;
constexpr int recent_files_text_id = 171;
constexpr int recent_files_group_id = 172;
constexpr int hide_start_panel_check_id = 365;
constexpr int open_global_parameters_check_id = 366;
constexpr int file_open_button_id = 101;
constexpr int frame_dialog_help_id = 5020;

constexpr int solve_single_id = 3021;
constexpr int solve_envelope_id = 3022;
constexpr int solve_batch_id = 3023;
constexpr int solve_dynamics_id = 3024;
constexpr int solve_button_id = 3026;
constexpr int solve_design_footings_id = 3027;
constexpr int solve_design_connections_id = 3028;
constexpr int combination_list_id = 3355;  // also the diaphragm list

constexpr int print_portrait_id = 3400;
constexpr int print_landscape_id = 3401;
constexpr int print_title_bar_id = 3402;
constexpr int print_comments_id = 3403;
constexpr int print_symbol_scale_id = 3404;
constexpr int print_page_setup_id = 3405;
constexpr int print_report_instead_id = 3406;
constexpr int print_text_scale_id = 3407;
constexpr int print_sketch_number_id = 3408;
constexpr int print_sketch_prefix_id = 3409;

constexpr int printing_printer_text_id = 14000;
constexpr int printing_resolution_text_id = 14001;
constexpr int printing_page_text_id = 14002;
constexpr int printing_picture_id = 14003;

constexpr int detail_member_label_id = 203;

constexpr int solve_choices_help_context = 105;
constexpr int print_options_help_context = 9320;

// ---------------------------------------------------------------------------------------------
// Run-time state of the dialogs.

// solution_kind: analysis/frame_solution_state.h, which the Solution Choices dialog fills.
extern int32_t single_combination_choice;  // 0-based list index

constexpr int32_t sketch_prefix_length = 30;
constexpr int32_t print_comments_length = 199;

extern int32_t sketch_number;        // -1 until the first graphic print
extern int32_t no_sketch_number;     // 1: prints carry no sketch number
extern char sketch_prefix[sketch_prefix_length + 2];
extern char print_comments[print_comments_length + 1];

extern int32_t print_cancelled;
extern HWND printing_dialog_window;

extern int32_t detail_report_member;  // 0-based row of the member table

// The open diaphragm detail reports: a doubly linked list, each record knowing the first.
struct diaphragm_report_link {
    HWND window;
    int32_t diaphragm;  // row of the diaphragm table
    diaphragm_report_link* first;
    diaphragm_report_link* next;
    diaphragm_report_link* previous;
};
extern diaphragm_report_link* diaphragm_reports;
extern HWND diaphragm_report_dialog;    // the modeless prompt while it is open
extern int32_t last_reviewed_diaphragm;  // row, -1 none

// Number of records from the first one of the list that `any` belongs to (0 for none).
int32_t diaphragm_report_count(const diaphragm_report_link* any);
// The n-th record (from 0) of that list; null when n is not less than the count.
diaphragm_report_link* diaphragm_report_at(diaphragm_report_link* any, int32_t n);
// Appends a copy of `record` at the end of the list held in `list` (which may be null) and
// returns the new record.
diaphragm_report_link* diaphragm_report_append(diaphragm_report_link*& list,
                                               const diaphragm_report_link& record);
// Frees every record.
void clear_diaphragm_reports();

// ---------------------------------------------------------------------------------------------
// Procedures.

INT_PTR CALLBACK new_model_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK solve_choices_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK print_options_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK printing_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
BOOL CALLBACK print_abort_proc(HDC device, int code);
INT_PTR CALLBACK member_detail_report_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK diaphragm_report_dialog_proc(HWND dialog, UINT message, WPARAM wparam,
                                              LPARAM lparam);

// Entry points for the frame's commands. Each returns what its procedure ends with.
// "Starting a Model" of the running program: 0 closed, else the chosen button's command.
INT_PTR run_new_model_dialog(HWND owner);
INT_PTR run_solve_choices(HWND owner);
INT_PTR run_print_options(HWND owner);
INT_PTR run_member_detail_report(HWND owner);
// Opens the modeless diaphragm prompt (destroying an older one); null when it closed at once.
HWND open_diaphragm_report_dialog(HWND owner);

// ---------------------------------------------------------------------------------------------
// Kernels the procedures use.

// A print scale factor as stored: 0 becomes 1, then limited to 0.1 .. 10.
double clamp_print_scale(double value);
// Reads the sketch-number text: sets *number and *blank as the Continue button does.
void parse_sketch_number(const char* text, int32_t* number, int32_t* blank);
// Restores the start values of the print options (start-up and tests).
void reset_frame_dialog_state();
