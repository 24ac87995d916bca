// Refresh of the open data spreadsheets after the model changed.
#pragma once

#include <cstdint>

// Repaints every open data spreadsheet from the model.
void refresh_all_grids(int32_t mode);
