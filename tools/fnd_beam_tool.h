// The beam tool of the foundation plan view: "Draw Beams" sets what every beam drawn point to
// point receives, "Modify Properties" changes chosen properties of existing beams.
#pragma once

#include <cstdint>

#include "platform/windows.h"
#include "tools/fnd_tool_dialog.h"

extern const fnd_tool_kind beam_tool;

INT_PTR CALLBACK fnd_beam_new_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK fnd_beam_mod_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// Remembers the tab and the dialog's place, closes it and opens tab 0 or 1 (no dialog otherwise).
void switch_beam_tab(HWND dialog, int32_t tab);

// Copies into beam `index` (from 0) each property whose Use flag is set: the template's material
// and design rule, the current shape, and the chosen flexural and shear layouts ("Optimize" for
// choice 0; a choice past the end of its list leaves the name).
void modify_beam(int32_t index);
