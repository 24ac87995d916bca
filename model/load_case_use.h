// How far the basic load cases are in use, for the load dialogs' case lists.
#pragma once

#include <cstdint>

// The last case (1 to 1,000) that holds any load, a description, a gravity factor or a category,
// plus 10, at most 999; 10 when no case is used.
int32_t last_used_blc_row();
