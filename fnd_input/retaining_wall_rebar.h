// The pictures of the retaining wall's reinforcing page: one per pair of bar locations (wall
// and footing, each single layer or each face). Start-up loads them with the other bitmaps.
#pragma once

#include "platform/windows.h"

#include <cstdint>

// Bitmap resources in load order: wall single / footing single, wall single / footing each
// face, wall each face / footing single, both each face.
constexpr int32_t retwall_rebar_bitmap_ids[4] = {50024, 50026, 50025, 50027};
extern HBITMAP retwall_rebar_bitmaps[4];

// The picture control of the reinforcing page.
constexpr int32_t retwall_rebar_picture_control = 1076;

// The picture for the bar locations (0 single layer, 1 each face).
HBITMAP retwall_rebar_picture(int32_t wall_each_face, int32_t footing_each_face);

// The reinforcing page: shows the picture of single-layer bars in its picture control.
INT_PTR CALLBACK retaining_wall_rebar_dialog(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
