// What the menu, accelerator, message-box and MDI code share beyond the public calls.
#pragma once

#include "platform/win_types.h"

#include <cstddef>
#include <vector>

// One step from a menu towards an item: the menu and the item's position in it.
struct plat_menu_step {
    HMENU menu;
    int position;
};

// The chain of popup items from `menu` down to the command item `id` (the last step names the
// item itself). False when `id` is not in `menu` or its sub-menus.
bool plat_menu_path(HMENU menu, UINT id, std::vector<plat_menu_step>& path);

// An item's flags as GetMenuState gives them, without the item count that fills the high byte
// for an item that opens a sub-menu (a count of 8 reads as MF_SEPARATOR); 0xFFFFFFFF when the
// item does not exist.
UINT plat_menu_item_flags(HMENU menu, int position);

// The system menu's owner when `menu` is some window's system menu, else null.
HWND plat_system_menu_owner(HMENU menu);

// The test kit's queues (testing_answers.cpp): the next answer, false when none is queued.
struct plat_box_answer;
struct plat_popup_answer;
struct plat_message_box_record;
struct plat_popup_menu_record;
bool plat_take_box_answer(plat_box_answer& answer);
bool plat_take_popup_answer(plat_popup_answer& answer);
// Logs a box as it opens; the result and help presses are filled in through the entry later.
size_t plat_log_message_box(const plat_message_box_record& record);
plat_message_box_record& plat_message_box_entry(size_t index);
void plat_log_popup_menu(const plat_popup_menu_record& record);
