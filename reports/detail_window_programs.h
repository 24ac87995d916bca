// What the detail window does differently in each program: the frame programs' members and the
// floor program's beams and columns beside the foundation elements. The window itself is in
// reports/detail_window; these are the rules it asks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct detail_request;

// The floor program's combination categories: long name (as the selector shows it), short name
// (as titles show it) and the mask of the internal load-category slots each one covers.
constexpr int32_t floor_detail_category_count = 14;
struct floor_detail_category {
    const char* long_name;
    const char* short_name;
    uint32_t slot_mask;
};
extern const floor_detail_category floor_category_masks[floor_detail_category_count];

// A fixed-width text field without its trailing blanks (and its leading ones with `leading`).
std::string trimmed_field(const char* text, size_t size, bool leading);

// Frame programs: the preferred combination when it has results, else the first with results
// (0 when none has).
int32_t frame_detail_start_combination(int32_t preferred);
// The row of the n-th frame combination with results, -1 when there is none.
int32_t frame_combination_with_results(int32_t n);

// A concrete frame member or a concrete floor column: its report is an envelope and the selector
// offers only "Envelope".
bool detail_shows_envelope(const detail_request& request);

// The selector's items and the one to select for the window's element; empty when the program and
// kind have no selector.
void detail_selector_items(const detail_request& request, std::vector<std::string>* items, int32_t* chosen);

// Floor program: the request's 22 category factors from its category (category mode) or its
// combination (combination mode).
void set_floor_category_factors(detail_request& request);

// Frame and floor programs: the next (1) or previous (-1) element after `from`, cyclically, over
// the frame members (active and included) or the floor's beams or columns (not marked 2); -1 when
// none qualifies.
int32_t step_program_element(const detail_request& request, int32_t from, int32_t step);

// Frame and floor titles; the foundation's are the window's own.
std::string program_detail_title(const detail_request& request);

// The diagram code a click on cell (column, row) opens, 0 none, by program; `concrete_frame_rows`
// marks a concrete frame member whose first design parameter is 1 or 2.
int32_t detail_expand_code(const detail_request& request, int32_t column, int32_t row);
// Whether a click opens expanded diagrams at all for the element (the diagrams option and the
// combinations that give diagrams).
bool detail_click_opens_diagrams(const detail_request& request);
// A concrete frame member whose first design parameter is 1 or 2: rows 1 and 4 of its diagram
// grid do not count.
bool concrete_frame_member_rows_limited(const detail_request& request);
