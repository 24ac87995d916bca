// The free design cuts of the foundation program, picked across the slab mesh.
#pragma once

#include <cstdint>
#include <vector>

#include "results/design_cut.h"

extern std::vector<design_cut> free_design_cuts;

// Told after a single free cut was deleted (the windows move their per-cut flags); its result
// is delete_design_cut's. Installed by the windows layer, null without windows.
extern int32_t (*design_cut_deleted_hook)(int32_t n);

// Deletes design cut n (row from 0) of the list, or every cut when n is -1; a row outside the
// list changes nothing. Returns 0, or after a single deletion the hook's result.
int32_t delete_design_cut(int32_t n);
