// The slab tool of the foundation plan view: "Draw Slabs" sets the material and thickness of the
// slab polygons drawn next, "Modify Slabs" changes them on existing slabs.
#pragma once

#include <cstdint>

#include "platform/windows.h"
#include "tools/fnd_tool_dialog.h"

extern const fnd_tool_kind slab_tool;

INT_PTR CALLBACK fnd_slab_new_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK fnd_slab_mod_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

void switch_slab_tab(HWND dialog, int32_t tab);

// With the material Use flag the slab's (index from 0) material becomes the template's; with the
// thickness Use flag its thickness.
void modify_slab(fnd_slab_tool_values slab_values, int32_t index);

// After slab `index` (from 0) was edited: which 1 gives every plate meshed from it the slab's
// material, which 0 its thickness; other values change nothing.
void update_slab_plates(int32_t index, int32_t which);
