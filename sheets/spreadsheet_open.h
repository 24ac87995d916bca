// Opening the data-entry spreadsheet windows: from a command or table id, from the Ctrl+Alt
// letters, and finding a sheet's definition by its window title.
#pragma once

#include <cstdint>

#include "sheets/grid_definitions.h"

// Opens or brings up the spreadsheet of a command or table id; x = -1 places a new window at its
// stored rectangle. Refuses with a message box when the model holds nothing the sheet can show.
void open_spreadsheet(int32_t id, int32_t x, int32_t y, int32_t width, int32_t height);
// The sheet (or, with results, the result browser) bound to a Ctrl+Alt key.
void open_spreadsheet_by_key(int32_t virtual_key);
// The definition whose sheet title is `title`, or null.
grid_def* grid_definition_by_title(const char* title);
