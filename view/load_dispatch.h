// The load-drawing dispatcher of the model view: the view's load choice becomes one factor per
// load category, and each load layer the view shows draws with it.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Foundation program: a load category (fnd_load_kind 3) shows that category with factor 1, a
// load combination (2) its category factors. Kind 1 point loads, 3 area loads, 4 line loads, -1
// every kind the view shows; `item` -1 for every item. The other programs' load layers are not
// drawn here yet.
void draw_loads(HDC dc, void* graphics, int32_t item, int32_t kind);

// The factors of the current view's load choice, one per foundation load category; all 0 when it
// shows no loads.
void fnd_view_load_factors(double factors[65]);
