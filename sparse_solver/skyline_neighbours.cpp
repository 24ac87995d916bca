#include "sparse_solver/skyline_neighbours.h"

[[gnu::weak]] double zero_tolerance = 1.0e-8;
[[gnu::weak]] double stiffness_unit_factor = 1.0;
