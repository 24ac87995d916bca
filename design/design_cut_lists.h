// Releasing the design-cut list of a design strip.
#pragma once

#include <vector>

#include "results/design_cut.h"

// Frees every cut of the list; the list is left empty.
void free_design_cut_list(std::vector<design_cut>& list);
