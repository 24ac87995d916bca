// The design cuts of each design strip, in order along the strip, found by the strip's row.
#pragma once

#include <vector>

#include "model/fnd_tables.h"
#include "results/design_cut.h"

extern std::vector<design_cut> fnd_strip_cuts[fnd_strip_capacity];
