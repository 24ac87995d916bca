// A view record's life: set-up, copy and release.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

struct view_record;

// Side of every view's square off-screen picture, and the margin the window keeps inside it.
constexpr int32_t picture_side = 2500;
constexpr int32_t picture_margin = 50;
constexpr int32_t axes_window_size = 80;

// Free design cuts a view keeps flags for: the most the free-cut list holds.
constexpr int32_t design_cut_flag_capacity = 2001;

// Floor given to the next new view (floor program).
extern int32_t new_view_floor;

// Every default of a new view for the drawing area (left, top)-(right, bottom): selection
// arrays all selected, the program's starting orientation, fitted to the model.
void view_state_init(view_record* view, int32_t left, int32_t top, int32_t right, int32_t bottom);
// Copies the settings and selections of `source` into `target` (which keeps its own arrays and
// picture).
void view_state_copy(const view_record* source, view_record* target);
// Frees the selection arrays and the record itself (made with new).
void view_state_free(view_record* view);
