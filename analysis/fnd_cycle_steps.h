// Steps of a foundation solution cycle around the assembly and the solve: pinning beams that
// rest on nothing in category solutions, releasing the matrix, and discarding the results of a
// cycle that is to be redone.
#pragma once

// For each beam whose points (start to end) carry boundary records but no support (footing,
// pile or pile cap), with a record at its last point: the vertical code of the records of both
// end points becomes 4 (rigid). Run by the category solutions of the footing design.
void set_beam_end_boundary_kind();

// Frees the stiffness of solver_kind: the skyline values (0) or the sparse context (1).
void release_fnd_matrix();

// Frees the deflection, reaction, beam force and beam displacement rows of current_combination,
// so that the next cycle writes fresh ones.
void free_fnd_cycle_results();
