// The free design cuts of the foundation program, picked across the slab mesh.
#pragma once

#include <cstdint>
#include <vector>

#include "results/design_cut.h"

extern std::vector<design_cut> free_design_cuts;

// Deletes design cut n (row from 0) of the list, or every cut when n is -1; a row outside the
// list changes nothing. No window shows a cut yet, so none is closed.
void delete_design_cut(int32_t n);
