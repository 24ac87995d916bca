// Opening the data-entry spreadsheet windows.
#pragma once

#include <cstdint>

// Open or bring up the spreadsheet of a table id (-1 placement: the stored one), or the one bound
// to a Ctrl+Alt letter. No spreadsheet window exists yet, so neither opens anything.
void open_spreadsheet(int32_t table_id, int32_t x, int32_t y, int32_t width, int32_t height);
void open_spreadsheet_by_key(int32_t virtual_key);
