// What one Solve keeps between its spring cycles and its combinations: the equation numbering,
// the sparse structure and the element part of the stiffness. Between cycles only the spring
// diagonals change, so a cycle whose model is the one kept restores these instead of building
// them again. The Solve releases everything kept at its end (release_kept_fnd_ordering).
#pragma once

#include <cstdint>

// Set while the foundation stiffness is assembled and decomposed for reuse by the next
// combination; a support edit clears it so that the next solution assembles it again.
extern int32_t stiffness_decomposed;

// Off: every cycle numbers, builds the structure and assembles afresh (the reference path).
extern bool fnd_keep_between_cycles;

// True when the kept numbering belongs to the current model: fnd_nodedof and the equation count
// are then restored and the numbering steps can be skipped.
bool restore_kept_fnd_numbering();
// Keeps the numbering just made; what was kept for another numbering goes.
void keep_fnd_numbering();

// Sparse storage: a new sparse_matrix with the kept structure; false when none is kept.
bool restore_kept_fnd_structure();
// Element part of the stiffness: copied into sparse_matrix; false when none is kept for its
// structure.
bool restore_kept_fnd_element_values();
// Keeps sparse_matrix's structure and its values (beams and plates, before the springs).
void keep_fnd_element_values();

// An identity of the model whose numbering is kept (its points, plates, beams, supports and
// records), for what else may be kept with it; 0 when nothing is kept.
uint64_t kept_fnd_model();

// Releases what the numbering, structure and element values kept.
void release_kept_fnd_system();
