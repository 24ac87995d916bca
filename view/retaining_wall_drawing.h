// Retaining walls in the model view, wire-frame or rendered, with labels or local axes.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

struct view_record;

// Every wall row from 0 to the wall count − 1.
void draw_retaining_walls(HDC dc, view_record& view);
void draw_retaining_wall(HDC dc, view_record& view, int32_t row);
