// How far the basic load cases are in use, for the load dialogs' case lists.
#pragma once

#include <cstdint>

// 1 when basic load case `number` (from 1) holds no load, no description, no gravity factor and
// no category (0 or below), else 0.
int32_t blc_row_empty(int32_t number);

// The last case (1 to 1,000) that is not empty, plus 10, at most 999; 10 when every case is empty.
int32_t last_used_blc_row();
