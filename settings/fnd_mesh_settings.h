// Settings that the slab mesher reads: the foundation mesh size of the Global Parameters and the
// small-value threshold of the settings file.
#pragma once

// Target size of the slab mesh, in the current dimension unit.
extern double fnd_mesh_size;
constexpr double default_fnd_mesh_size = 12.0;

// Distances below it count as zero in the mesher's geometric tests.
extern double small_value_threshold;
constexpr double default_small_value_threshold = 1e-8;
