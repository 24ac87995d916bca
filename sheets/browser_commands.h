// The commands a results browser carries out on its own rows: copying the block as text,
// selecting the whole table, marking and unmarking every line, the presentation by combination or
// by item, and the commands it hands to the frame. Commands it does not know do nothing.
#pragma once

#include <cstdint>

#include "platform/windows.h"
#include "sheets/result_tables.h"

LRESULT browser_command(HWND window, result_grid_def& def, int32_t command);
// Reacts to a new choice in the control strip's selector (control 847): a floor for the floor
// tables and table 592, a force component for tables 12056-12058.
void browser_selector_changed(HWND window, result_grid_def& def, HWND selector);
