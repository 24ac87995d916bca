// Finding a model item by the label the user typed, and the maps between sheet groups (the
// tabbed windows that menus and bars open) and the tables they show.
#pragma once

#include <cstdint>

constexpr int32_t label_kind_member = 2;

// Finds the item of `kind` whose label equals `text` without regard to case once both are
// blank-padded to 32 characters (kind 2: members, in the foundation program its beams; 3:
// plates, in the foundation program the slab mesh; 4: solids). Sets *row to its 0-based row, or
// -1 when there is none (also for kinds not kept here).
void find_label(int32_t kind, const char* text, int32_t* row);

// Removes every blank from the first `width` characters of `text`, upper-cases them unless
// keep_case, pads the result to `width` and looks it up in `list` (entries of width + 1
// characters). *index is the first match or -1; an all-blank text sets error_id 1006.
void normalize_label(char* text, const char* list, int32_t width, int32_t count, int32_t keep_case, int32_t* index);

// The table or result id that a group's command shows now (its current tab), or the id itself.
void sheet_for_command(int32_t command, int32_t* sheet);
// The group (command id) a table or result id belongs to, or the id itself.
void browser_group_for_id(int32_t id, int32_t* group);

// The current tab of a sheet group; 0 until a tab is chosen.
int32_t group_current_tab(int32_t group);
void set_group_current_tab(int32_t group, int32_t tab);
