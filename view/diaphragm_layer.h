// Diaphragms of the frame programs in the model view: each rigid diaphragm as a frame of two
// nested rectangles in its plane through the master joint, the back half drawn before the
// model and the front half after it; in a model linked to a floor model, the floor's diaphragm
// regions and openings as thick outlines instead.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Pass 0 the back half, 1 the front half.
void draw_diaphragms(HDC dc, int32_t pass);
