// The dimensions step of a units change over the foundation program's tables and results:
// design cuts and strips, pedestals, piles, definitions, pile caps, footings, retaining walls,
// plate and slab thicknesses, three global settings and the parametric concrete shape names of
// grade beams and pedestals.
#pragma once

// Runs only as part of convert_model_units, when the dimensions choice changed.
void convert_fnd_dimensions();
