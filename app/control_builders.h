// Small builders of the controls that the frame dialogs lay out by hand, and the window
// procedures of the standard controls that the dialogs' subclass procedures chain to.
#pragma once

#include "platform/windows.h"

#include <cstdint>

// The kinds whose procedures record_control_procs keeps, in its order of creation.
enum control_kind : int32_t {
    client_edge_edit,
    tab_stop_edit,
    scrolling_edit,
    dropdown_list_combo,
    push_button,
    check_box,
    owner_drawn_button,
    radio_button,
    control_kind_count
};
extern WNDPROC recorded_control_procs[control_kind_count];

void record_control_procs(HWND frame);

// Chains every message to the recorded procedure of the control's kind (edits and check boxes
// made by the builders below).
LRESULT CALLBACK dialog_control_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Kind of an edit box's text: 1 the number, 2 the integer, 3 the text, else empty.
void create_labeled_edit(HWND parent, int32_t edit_id, double number, int32_t integer, const char* text, int32_t kind,
                         int32_t label_left, int32_t edit_left, int32_t top, int32_t edit_width, int32_t height,
                         int32_t units_width, const char* label_text, int32_t units_id, const char* units_text,
                         int32_t label_id);

void create_check_box(HWND parent, int32_t id, int32_t checked, int32_t left, int32_t top, int32_t width,
                      int32_t height, const char* text, int32_t label_left, const char* label_text);
