#include "tools/copy_rotate_picks.h"

picked_copy_request last_picked_copy;

void linear_copy(HWND window, double dx, double dy, double dz)
{
    last_picked_copy = {picked_copy_kind::linear_copy, window, -1, dx, dy, dz};
}

void copy_floor_items(HWND window, int32_t floor, int32_t, int32_t, int32_t, int32_t, const double* dx,
                      const double* dz)
{
    if (!dx || !dz)
        return;
    last_picked_copy = {picked_copy_kind::floor_copy, window, floor, *dx, 0.0, *dz};
}

void copy_rotate(HWND window, double x, double y, double z)
{
    last_picked_copy = {picked_copy_kind::copy_rotate, window, -1, x, y, z};
}

void rotate_selected(HWND window, double x, double y, double z)
{
    last_picked_copy = {picked_copy_kind::rotate_selected, window, -1, x, y, z};
}

void copy_member_at_offset(int32_t member)
{
    last_picked_copy = {picked_copy_kind::member_offset, nullptr, -1, 0.0, 0.0, 0.0, member};
}

void copy_member_offset_side(int32_t floor, int32_t member, int32_t x, int32_t y)
{
    last_picked_copy = {picked_copy_kind::member_offset_side, nullptr, floor, static_cast<double>(x), 0.0,
                        static_cast<double>(y), member};
}
