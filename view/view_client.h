// The "View Client" child of a model view: the off-screen picture on the screen, scrolling,
// keys, and the mouse's navigation and picking.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

struct view_record;

LRESULT CALLBACK view_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// A scroll request on one bar (SB_HORZ or SB_VERT) as a change of pan; returns the whole-pixel
// shift of the picture (0: nothing to move). `track` is the thumb position of SB_THUMBTRACK.
int32_t scroll_pan(view_record& view, int32_t bar, int32_t request, int32_t track);
// A resize of the client to width x height: keeps the picture centred on the same model point.
void resize_view(view_record& view, int32_t width, int32_t height);
