// Applying the armed edit tool of a model view to the item the user clicked.
#pragma once

#include <cstdint>

#include "platform/windows.h"

struct view_record;

// Click modes of the view's armed tool.
enum click_tool_mode : int32_t {
    click_member_modify = 1,
    click_member_design = 2,
    click_member_split = 3,
    click_plate_modify = 4,
    click_plate_submesh = 5,
    click_triangle_split = 6,
    click_delete_items = 120,
};

// Applies the view's armed tool (its click mode) to the clicked item (kind 1 joint, 2 member,
// 3 plate, 7 wall panel; index from 1), taking an undo snapshot first. Returns 0 when the click
// was consumed, with *changed set when the model changed; 1 when the click is left to the
// selection. None of the tools is available yet, so every click is left to the selection.
int32_t click_modify(HWND window, LPARAM cursor, view_record* view, int32_t kind, int32_t index,
                     int32_t* changed);

// Applies the view's armed edit tool to the items inside the client box (left, top, right,
// bottom), taking an undo snapshot first; *changed is set when the model changed. None of the
// tools is available yet, so the box changes nothing.
void click_select(HWND window, view_record* view, int32_t left, int32_t top, int32_t right, int32_t bottom,
                  int32_t* changed);
