// Clearing every stored result of analysis and design, and the windows that show them.
#pragma once

#include <cstdint>

// Drops every result of analysis and design: the per-combination stores, pile, pile-cap, wall
// and slab stability results, footing records, beam envelopes and design chains, the results of
// every design cut and strip, and the points the mesher generated; views lose their contour cuts
// and windows showing footing results close. The frame and floor stores are cleared only while
// one of those programs runs. Calling it again finds nothing to free.
void clear_results();

// Frees the footing records (those of the running program family) and closes the footing detail
// windows and the browsers of the footing result sheets.
void close_report_windows();

// A new foundation beam row starts without section arrays; the pointers are nulled, not freed.
// Returns the row.
int32_t reset_member_results_slot(int32_t beam_row);

// What the windows do when results are cleared; installed by the windows layer, null without
// windows. The first frees the contour cut of every model view; the second closes the footing
// detail windows (unless keep_footing_details) and the browsers of the footing result sheets.
extern void (*release_view_objects_hook)();
extern void (*close_report_windows_hook)(int32_t keep_footing_details);

// Table ids of the result sheets whose rows are the footing records.
constexpr int32_t footing_result_tables[6] = {900, 901, 902, 903, 904, 30147};
