// The small-value threshold of the settings file, which the slab mesher reads.
#pragma once

// Distances below it count as zero in the mesher's geometric tests.
extern double small_value_threshold;
constexpr double default_small_value_threshold = 1e-8;
