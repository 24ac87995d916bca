// The frame's context toolbar, built for the kind of child that is active (841 for model views,
// 840 the empty row), and the result-dependent buttons of the View Select bar.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

struct view_record;

// 0, or 110 while the connection-program button sits on the View Select bar.
extern int32_t select_bar_offset;

// Destroys the context toolbar and the View Select bar's result buttons and builds set `set`.
// Nothing while rebuilds are suppressed or the toolbars are hidden.
void build_results_toolbar(int32_t set);

// The View Select bar's result buttons: each removes its button and creates it again when its
// condition holds.
void add_detail_report_button();
void add_design_button();
void add_cut_button();
void add_contour_cut_button();

// Subclass of the context toolbars with solve and generator push buttons.
LRESULT CALLBACK context_toolbar_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// One context toolbar set: the toolbar it makes, its buttons, bitmap strip and subclass.
enum class toolbar_subclass : int32_t { none, context, mode };
struct context_set {
    int32_t set;
    int32_t toolbar_id;
    int32_t buttons;
    int32_t strip;
    toolbar_subclass subclass;
};
// The set's entry, or null for an unknown set (built as the empty row).
const context_set* context_set_of(int32_t set);

// Where the View Select bar's result buttons go, on plain data.
struct select_bar_state {
    int32_t program;           // product variant: 0 floor, 1 2D, 2 3D, 3 foundation
    int32_t static_results;    // frame programs' static results
    int32_t envelope;          // those results are an envelope
    int32_t fnd_results;
    int32_t floor_results;
    int32_t real_floor;        // the floor program's view shows one floor, not "Full Model"
    int32_t connection;        // connection program found with its results loaded (2D/3D, floor)
    int32_t contour_shown;     // the contour rule holds
};
struct select_bar_button {
    int32_t id;
    int32_t y;
    int32_t height;
};
// The result buttons shown for `state` in creation order; returns their count (at most 7).
int32_t select_bar_buttons(const select_bar_state& state, select_bar_button out[7]);

