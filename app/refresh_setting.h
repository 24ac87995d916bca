// The "refresh" preference: redraw the other open windows right after each edit.
#pragma once

#include <cstdint>

extern int32_t immediate_refresh;
