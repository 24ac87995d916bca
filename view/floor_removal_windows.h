// The open windows' side of removing a floor plan: model views and spreadsheets of the removed
// floor close, those of higher floors follow their floor's new number. Floors are numbered from 0;
// choosers show number + 1.
#pragma once

#include <cstdint>

#include "platform/windows.h"

// Control ids of the floor chooser of the model views: combo 847 on the view toolbar 841.
constexpr int32_t view_toolbar_id = 841;
constexpr int32_t view_floor_chooser_id = 847;

// Window enumerator run after floor `removed` went away (delete_floor_plan in
// model/floor_plan_delete.h). Always continues the enumeration.
BOOL CALLBACK floor_removed_window_enum(HWND window, LPARAM removed);

// Fills a floor chooser: "No Floor Plans Exist" without floors, else "%-d: %s" per floor (number
// from 1, label) followed by "Full Model"; selects `floor` (-1: "Full Model").
void fill_view_floor_chooser(HWND combo, int32_t floor);
