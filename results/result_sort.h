// Sorting of the result sheets on one of their columns.
//
// Listed by combination, a sort gives each solved combination a display order of its records;
// listed by item, it writes each record's rank among its item's combinations. The records
// themselves never move: the views, the design cuts and the results file read them by position.
// A display order holds only while the records it was made from are unchanged, so new results
// (a solve, a results file) show in input order again.
#pragma once

#include <cstdint>
#include <vector>

// 1 when the result sheets list results by item, 0 by combination.
extern int32_t results_listed_by_item;

// The order chosen in the sort dialog: 1 max to min, 2 min to max, 3 abs max to abs min,
// 4 input order.
extern int32_t result_sort_mode;

// Sorts n keys stably, largest first (direction 1) or smallest first (direction 2): the double
// keys for kind 1, the integer keys for kind 2; `carried` (may be null) moves in step. Equal
// keys keep their order. Any other kind or direction leaves the arrays as they are.
void index_sort(int32_t n, double* keys, int32_t* int_keys, int32_t* carried, int32_t kind, int32_t direction);

// Sorts the result sheet `table_id` on its 0-based column in `result_sort_mode`. Tables without
// a sort change nothing.
void res_sort(int32_t table_id, int32_t column);

// Puts every sheet back into input order.
void sort_results_menu();

// The records of combination `combination` of a sheet listed by combination in display order
// (`count` records stored), or null for input order.
const std::vector<int32_t>* display_order(int32_t table_id, int32_t combination, int32_t count);

// The soil pressure sheet's ranks of the reaction records of a combination for the by-item
// listing (-1 none), or null when it has none.
const std::vector<int32_t>* soil_pressure_ranks(int32_t combination);

// Forgets every display order and soil pressure rank.
void forget_result_orders();
