// Opening the data-entry spreadsheet windows: from a command or table id, from the Ctrl+Alt
// letters, and finding a sheet's definition by its window title.
#pragma once

#include <cstdint>

#include "platform/windows.h"
#include "sheets/grid_definitions.h"

// Opens or brings up the spreadsheet of a command or table id; x = -1 places a new window at its
// stored rectangle. Refuses with a message box when the model holds nothing the sheet can show.
void open_spreadsheet(int32_t id, int32_t x, int32_t y, int32_t width, int32_t height);
// The sheet (or, with results, the result browser) bound to a Ctrl+Alt key.
void open_spreadsheet_by_key(int32_t virtual_key);
// The definition whose sheet title is `title`, or null.
grid_def* grid_definition_by_title(const char* title);

// The command ids of the open spreadsheets, one per "Grid Window", as collect_open_sheet_commands
// last listed them.
constexpr int32_t open_sheet_capacity = 200;
extern int32_t open_sheet_commands[open_sheet_capacity];
extern int32_t open_sheet_count;

// Window enumeration steps over the children of the MDI client; each goes on to the next window.
// Appends the command that opens the window's table (its sheet group) to open_sheet_commands.
BOOL CALLBACK collect_open_sheet_commands(HWND window, LPARAM);
// Destroys a grid window whose command is not in open_sheet_commands.
BOOL CALLBACK close_unlisted_sheets(HWND window, LPARAM);
// Destroys and opens again: with mode 0 or 1 every grid window, with mode 0 or 2 every result
// browser (after changes that alter the columns of all sheets).
BOOL CALLBACK reopen_all_sheets(HWND window, LPARAM mode);
