// Bringing the open spreadsheets, browsers and views up to date after a model change: the
// refresh message to every window below the MDI client, with the sheet definitions rebuilt first
// when units, codes or the model changed.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

struct grid_def;
struct result_grid_def;

// The refresh message (WM_APP + 5), sent with both parameters 0.
constexpr UINT refresh_message = 0x8000 + 5;

// 1 while refresh_all_grids runs: windows answering its message do not rebuild the results toolbar.
extern int32_t refresh_in_progress;

// Flag 1 first rebuilds every input and result sheet definition; then (either flag) sends the
// refresh message to every window below the MDI client, keeping current_view. Returns non-zero
// when the enumeration ran to its end.
int32_t refresh_all_grids(int32_t flag);

// The refresh message to the open spreadsheet of one input sheet definition, found among the
// "Grid Window" children by its title; nothing when none is open.
void find_grid_window(const grid_def* def);

// A sheet whose column set follows the settings is rebuilt whole; when its column count changed,
// its open window is closed and opened again at the default place with the new columns. Other
// sheets only get their unit headers again.
void refresh_input_sheet_def(int32_t table_id, grid_def* def);
void refresh_result_sheet_def(int32_t table_id, result_grid_def* def);
