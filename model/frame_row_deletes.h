// Deleting the frame programs' joints, members, plates and solids, each with every reference
// that points at it; emptying a basic load case; renumbering material references. Every delete
// closes the gap at once so that numbers stay dense and 1-based. Saving an undo snapshot first is
// the caller's business.
#pragma once

#include <cstdint>

// The frame solution's joint numbering is current.
extern int32_t model_prepared;
// Basic load cases 1 to this count were created by the floor program.
extern int32_t floor_created_case_count;

// 1 when joint n was deleted; 0 when refused (generated from the floor program, or, while
// attached to it, used by a generated member or an active floor's wall panel, or used by a member
// that cannot be deleted). A refused delete changes nothing.
int32_t delete_joint(int32_t n);
// 1 when member n was deleted; 0 when refused (generated from the floor program).
int32_t delete_member(int32_t n);
// Plate n of the frame model, with its surface loads. 1 when deleted.
int32_t delete_frame_plate(int32_t n);
int32_t delete_solid(int32_t n);

// Empties basic load case n (1 to 1000) and resets its row; later cases keep their numbers.
// Refuses with a message the cases that the floor program created while attached.
void clear_basic_load_case(int32_t n);

// After row `index` (from 0) of material type `type` (0 general, 1 hot-rolled, 2 cold-formed,
// 3 wood, 4 masonry, 5 concrete, 6 aluminum) was removed: references to it go to 0, later ones
// drop by one.
void renumber_material_refs(int32_t type, int32_t index);
