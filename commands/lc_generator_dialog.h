// The load-combination generator dialog of the running program, opened from the spreadsheets'
// context toolbar.
#pragma once

#include <cstdint>

// The generator dialog's template id: 10600 foundation, 10630 floor, 10650 2D, 10617 3D.
int32_t lc_generator_dialog_id();
// Opens that dialog modally over the frame; its result is not used.
void open_lc_generator();
