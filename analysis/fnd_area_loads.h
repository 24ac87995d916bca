// Area loads of the combination being solved, put onto the slab plates they cover.
#pragma once

// Clips every area load of the combination against each slab plate and adds the force of each
// overlap patch, split by the plate's shape functions at the patch's centroid, to the Y equations
// of the plate's corners (a positive pressure pushes down). A load that covers no plate is left
// out with a warning. Cancellable (error 2062); error 2068 for a plate that is not flat, the
// remaining loads still being applied.
void calc_area_loads();
