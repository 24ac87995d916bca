// Plate forces, stresses and corner forces of the combination just solved.
#pragma once

// Sizes the plate result rows of current_combination afresh (node stresses zeroed), recovers
// every slab plate's corner forces, centre forces and corner moments, then averages the node
// sums over the corners that met at each point. A cancel returns at once with error_id 2062.
void plate_results();
