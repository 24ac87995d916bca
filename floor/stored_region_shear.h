// The floor program's span summaries as the frame programs' beam shear design reads them.
#pragma once

#include <cstdint>

struct cur_3D_term;

// Shear stored in span summary `node` for the region holding station `station`: the region's
// largest shear strictly inside it, the larger of the two regions' shears on a boundary where
// two meet. 0 with no node or outside every region. Regions: 0 from bound 0 to 1, 1 from bound
// 1 to 2, 2 from bound 3 to 4, 3 from bound 4 to 5; a bound of -1 leaves its region out.
void stored_region_shear(const cur_3D_term* node, int32_t station, double* shear);
