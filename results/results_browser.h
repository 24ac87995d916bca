// The results browser windows.
#pragma once

#include <cstdint>

// Opens or brings up the result browser of a result id at a place (-1: the stored one). Nothing
// opens until result browsers exist.
void open_results_browser(int32_t result_id, int32_t x, int32_t y, int32_t width, int32_t height);
