// The Preferences property sheet of the Tools menu: six pages that edit the program-wide settings
// of the settings file.
#pragma once

#include "platform/windows.h"

#include <cstdint>

// The page shown first the next time the sheet opens (0 to 5); each page records itself when made.
extern int32_t preferences_last_page;

// Set when a changed setting takes effect only after the program starts again.
extern int32_t preferences_restart_needed;

// Shows the modal sheet owned by `owner`. After OK: asks about a changed default region, writes
// the settings file and refreshes the frame's child windows; after either end tells the user when
// a restart is needed. Returns what PropertySheet returned.
INT_PTR open_preferences_sheet(HWND owner);

// Copies the default-value files of the current default region from the region defaults folder
// of the data folder into the data folder.
void region_defaults_folder();
