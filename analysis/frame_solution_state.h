// State of the frame programs' static solution, and the joint lists along members that the
// solution and the editing tools share.
#pragma once

#include <cstdint>

extern int32_t frame_solution_done;     // a single or batch static solution exists
extern int32_t envelope_solution_done;  // the existing static solution is an envelope solution
extern int32_t current_combination;     // the load combination of the single solution

// The frame programs' solution the user chose in "Solution Choices"; the design reads it to pick
// the results it designs for.
enum solution_kinds : int32_t {
    solution_single = 0,
    solution_envelope = 1,
    solution_batch = 2,
    solution_dynamics = 3,
    solution_design_footings = 4,
    solution_design_connections = 5,
};
extern int32_t solution_kind;

// Lists the joints along member row `member` into `joints`: its I joint, the joints lying inside
// a physical member ordered from I to J, its J joint. `count` holds the room of `joints` on entry
// and the number listed on return, which is also the result. A physical member keeps its first
// five interior joints in its cache, ended by -1 when there are fewer; a cache that holds the
// whole list answers later calls.
int32_t get_member_node_list(int32_t member, int32_t* joints, int32_t* count);

// True when joints a, b, c and d (numbers from 1) lie on one line within the merge tolerance.
bool points_collinear(int32_t a, int32_t b, int32_t c, int32_t d);
