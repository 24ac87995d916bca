// What the copy and rotate dialogs receive from the points picked in a model view: the distance
// of a copy, the member copied at an offset and its side, and the axis point of Copy Rotate and
// Rotate Selected. The dialogs run the copy or rotation with the values kept here.
#pragma once

#include <cstdint>

#include "platform/windows.h"

enum class picked_copy_kind : int32_t {
    none, linear_copy, floor_copy, copy_rotate, rotate_selected, member_offset, member_offset_side
};

struct picked_copy_request {
    picked_copy_kind kind = picked_copy_kind::none;
    HWND window = nullptr;
    int32_t floor = -1;        // floor program copies
    double x = 0, y = 0, z = 0;  // the distance of a copy, the axis point, or the side's click pixel
    int32_t member = -1;       // the member copied at an offset (row from 0)
};

extern picked_copy_request last_picked_copy;

// Copy by picked distance, frame programs.
void linear_copy(HWND window, double dx, double dy, double dz);
// Copy by picked distance, floor program: the items of `floor` selected for copying (the three
// item flags and the linked flag as the dialog passes them) by plan (dx, dz).
void copy_floor_items(HWND window, int32_t floor, int32_t points, int32_t beams, int32_t loads, int32_t linked,
                      const double* dx, const double* dz);
// The member copied at the offset of its dialog (3D program), and the floor beam copied at the
// offset to the side of client pixel (x, y) (floor program).
void copy_member_at_offset(int32_t member);
void copy_member_offset_side(int32_t floor, int32_t member, int32_t x, int32_t y);
// The axis point of Copy Rotate and of Rotate Selected.
void copy_rotate(HWND window, double x, double y, double z);
void rotate_selected(HWND window, double x, double y, double z);
