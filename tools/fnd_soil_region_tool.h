// The soil region tool of the foundation plan view: "Draw Soil Regions" sets the subgrade modulus,
// allowable bearing and gross/net choice of the regions drawn next, "Modify Soil Regions" changes
// them on existing regions.
#pragma once

#include <cstdint>

#include "platform/windows.h"
#include "tools/fnd_tool_dialog.h"

extern const fnd_tool_kind soil_region_tool;

INT_PTR CALLBACK fnd_spring_new_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK fnd_spring_mod_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

void switch_soil_region_tab(HWND dialog, int32_t tab);

// Copies into region `index` (from 0) the subgrade modulus, allowable bearing and gross flag of
// the template, each under its Use flag.
void modify_soil_region(fnd_soil_region_tool_values region_values, int32_t index);
