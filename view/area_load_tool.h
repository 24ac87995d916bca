// The area-load tool of a model view: a load on the corners picked in the current view, with the
// view's tool settings.
#pragma once

#include <cstdint>

// 1 when the load was added (see add_area_load_at in model/load_adders.h); 0 without a current
// view.
int32_t add_area_load();
