// Writing a working load list back into the store of all basic load cases.
#pragma once

#include <cstdint>

// Stores the working list of one load kind (0 all, 1 joint, 2 member point, 3 distributed,
// 4 surface, 5 direct distributed, 6 area) back at the place of its current case, moving the
// loads of later cases, and sets the case's count. A list that would overflow the store is cut
// to what fits.
void store_current_blc_loads(int32_t kind);
