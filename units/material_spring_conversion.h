// The material strengths, weight densities, translational and rotational springs and
// temperatures steps of a units change: materials, footing parameters, soil, supports, piles,
// joint temperatures and thermal loads.
#pragma once

#include <cstdint>

// Rows of a per-case load store of the frame programs over every basic load case: the sum of
// the per-case counts, bounded by the store's capacity.
int32_t counted_store_rows(int32_t kind);

// Each runs only as part of convert_model_units, when its own kind changed.
void convert_material_strengths();
void convert_weight_densities();
void convert_translational_springs();
void convert_rotational_springs();
void convert_temperatures();
