// The "Units Selection" dialog: the unit of each of the thirteen kinds, a standard imperial or
// metric set in one click, whether existing data is converted, and saving the choice as the
// default for new models. OK applies the choice through convert_model_units.
#pragma once

#include <cstdint>

#include "platform/windows.h"

constexpr int units_first_list_id = 3100;     // + kind - 1
constexpr int units_first_picture_id = 3130;  // + kind - 1
constexpr int units_help_id = 3052;
constexpr int units_save_default_id = 3054;
constexpr int units_imperial_id = 3160;
constexpr int units_metric_id = 3161;
constexpr int units_convert_id = 3163;
constexpr int units_command_id = 170;

// 1 when the last OK converted the existing data, 0 when it did not; read by the dialogs that
// open this one from their Units button.
extern int32_t units_data_converted;

INT_PTR CALLBACK units_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// The template of the running program: FND_UNITS_DIALOG, UNITS_DIALOG_2D or UNITS_DIALOG.
const char* units_dialog_template();

// The frame's Units command: the dialog, modal over the MDI client window.
void run_units_command();

// File New: the units of the default file become current, converting what the reset model
// holds (global parameters, tool values, the rebar layout database) into them.
void start_new_model_units();

// What a units change asks of the windows: the open plate force browsers are rebuilt when
// lengths change, and every open spreadsheet is refreshed at the end.
void install_unit_change_hooks();

// The dialog's parts, also used by the procedure.
void fill_unit_choice_lists(HWND dialog);
void show_unit_pictures(HWND dialog);
