// The quick display commands of a model view: the View menu and view toolbar toggles and the
// choices of the toolbar buttons' drop-down menus, each changing the view's display options.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

struct view_record;

// Executes display command `id` for the model view `view_window` (current_view its record),
// ending with the view's refresh tail where the command calls for it. False when `id` is not a
// display command.
bool display_option_command(HWND view_window, int32_t id);

// The options a toggle changes, on plain data, for the running program. Returns false when `id`
// is not one of the toggles this handles (5619, 5623, 5628 and the drop-down buttons need the
// window and are not handled here).
bool toggle_display_option(view_record& view, int32_t id);
// A drop-down menu choice on plain data; false when `id` is not a menu choice. `loads_wanted`
// is set when the choice wants the loads shown (the area load type choices).
bool apply_display_choice(view_record& view, int32_t id, bool* loads_wanted = nullptr);
// The loads toggle and the switch between combinations and categories, on plain data.
void toggle_loads(view_record& view);
void switch_combinations_and_categories(view_record& view);
