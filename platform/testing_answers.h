// Scripted answers to the modal questions the program asks (message boxes, popup menus) and the
// logs of what was shown. Headless there is nobody to answer, so a test queues the answers first;
// a question with no answer queued fails the test through the test kit and returns at once.
#pragma once

#include "platform/win_types.h"

#include <string>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Message boxes. An answer names a button result (IDOK, IDYES, ...) or a key: Enter presses the
// default button, Esc presses Cancel (OK in an OK-only box; nothing in a box without either, as
// on the platform, so the next answer is taken). IDHELP presses Help: the owner gets WM_HELP and
// the box stays open for the next answer. A result the box has no button for fails the test.
enum class plat_box_key { none, enter, escape };

struct plat_box_answer {
    int result = 0;                 // a button's result when `key` is none
    plat_box_key key = plat_box_key::none;
    std::string text_contains;      // when not empty, the box's text must contain it
    std::string caption_contains;   // when not empty, the box's caption must contain it
    bool help_first = false;        // press Help once before answering
};

void plat_answer_message_box(const plat_box_answer& answer);
void plat_answer_message_box(int result);

struct plat_message_box_record {
    HWND owner;
    std::string text;
    std::string caption;
    UINT flags;
    int result;                     // what MessageBox returned
    int help_presses;               // WM_HELP sent while it was open
};
const std::vector<plat_message_box_record>& plat_message_box_log();

// ---------------------------------------------------------------------------------------------
// Popup menus (TrackPopupMenu). The answer is the chosen command, which must be an enabled item
// of the menu or its sub-menus, or 0 for a menu dismissed without a choice. `highlighted` items
// are passed over first, each giving the owner WM_MENUSELECT as on the platform.
struct plat_popup_answer {
    UINT command = 0;
    std::vector<UINT> highlighted;
};

void plat_answer_popup_menu(const plat_popup_answer& answer);
void plat_answer_popup_menu(UINT command);

struct plat_popup_menu_record {
    HWND owner;
    HMENU menu;
    UINT flags;
    int x;
    int y;
    UINT command;                   // the choice, 0 when dismissed
};
const std::vector<plat_popup_menu_record>& plat_popup_menu_log();

// ---------------------------------------------------------------------------------------------
// Answers queued but never asked for: empty when every answer was used, else one line each.
std::string plat_answers_unused();

// Forgets queued answers and the logs. The test kit does this at plat_testing_begin and at
// plat_testing_end, where answers left unused fail the test.
void plat_answers_reset();
