// The lengths step of a units change over the foundation program's own tables and results:
// plan coordinates, strip outlines, definition lengths, footing, pile cap and retaining wall
// results, and the per-combination plate and node values per unit length.
#pragma once

// Runs only as part of convert_model_units, when the lengths choice changed.
void convert_fnd_lengths();
