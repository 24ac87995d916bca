// Line loads of the combination being solved, put onto the foundation equations.
#pragma once

// Adds every line load of the combination to load_vector: along beams by statics of each beam
// segment, across slab plates one piece per plate.
void calc_line_loads();
