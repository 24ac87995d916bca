// The small modal dialogs of the results browser: the sort order of a column (RESSORTDLG) and
// the label that Find looks for (FINDDLG), with the look-up of the found row.
#pragma once

#include <cstdint>

#include "platform/windows.h"

// Screen position at which the sort and Find dialogs open (raised when they would pass the
// bottom of the screen, and the raised position kept).
extern int32_t sort_dialog_x;
extern int32_t sort_dialog_y;
// The kind of item the current Find looks up (1 points or joints, 2 beams or members, 3 plates).
extern int32_t find_kind;
// The text typed into FINDDLG (at most 190 characters).
extern char find_text[200];

constexpr int32_t find_prompt_id = 5034;
constexpr int32_t find_edit_id = 5035;

// Asks for the order of a sort on the column `heading` of kind `column_kind` (a text column, 97,
// can only go back to input order). On OK stores the choice in result_sort_mode and returns 1;
// Cancel returns 0.
int32_t results_sort_dialog(HWND owner, const char* heading, int32_t column_kind);

// Find in a result browser: asks for the label of an item and gives the first row of the table
// that shows it. 1 and *row on success; 0 after a cancel or a message (*row 0), or without a
// message for a table that has no browser.
int32_t find_dialog(HWND window, int32_t table_id, int32_t* row);
