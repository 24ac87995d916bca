// Boolean combination of two plan polygons of the polygon engine: the overlap and the two
// differences, and the cases without crossing edges (disjoint, touching, contained, identical).
#pragma once

#include <cstdint>

struct polygon_record;

constexpr int32_t boolean_no_overlap = 22012;     // disjoint, touching from outside or degenerate
constexpr int32_t boolean_built = 22013;          // the requested result lists are built
constexpr int32_t boolean_b_inside_a = 22014;     // inner_polygon_copy holds B
constexpr int32_t boolean_a_inside_b = 22015;     // no copy: the caller uses A
constexpr int32_t boolean_identical = 22016;      // inner_polygon_copy holds B
constexpr int32_t boolean_result_3_empty = -97;
constexpr int32_t boolean_result_1_empty = -98;

// The operands, set by the caller before the call: rings of at least three vertices, bounds set,
// clockwise (negative signed area). The call leaves them as they were.
extern polygon_record* working_polygon_a;
extern polygon_record* working_polygon_b;

// Result lists (first polygon; chained by forward/backward) of the last call, owned by the caller
// who frees them with free_polygon_list: 1 is B minus A, 2 the overlap, 3 A minus B. Rings are
// clockwise. The call sets to null every list it does not build, without freeing it.
extern polygon_record* boolean_result_1;
extern polygon_record* boolean_result_2;
extern polygon_record* boolean_result_3;

// A copy of B left by codes 22014 and 22016; each such call frees the previous copy.
extern polygon_record* inner_polygon_copy;

// Mode 0 or below builds result 1, mode 1 results 1, 2 and 3, mode 2 or above result 2 only.
// Returns one of the codes above.
int32_t polygon_boolean(int32_t mode);

// Removes from every polygon of the list from *head the vertices whose edge to the next is
// shorter than 0.2 inches (a ring keeps at least 3), then the polygons whose area is negligible,
// relinking the list. True when anything was removed.
bool clean_result_polygons(polygon_record** head);
