// Beam results of a solved foundation combination: forces and deflections at the result sections.
#pragma once

#include <cstdint>
#include <vector>

// The solution of the last recovered cycle (base units, one value per equation), kept for the
// beam results that follow the last cycle.
extern std::vector<double> fnd_recovered_solution;

// Writes the beam force and displacement rows of current_combination (beam x sections + section);
// a cancel or an error leaves both empty.
void alloc_fnd_result_arrays();
