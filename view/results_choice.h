// Which load combination a model view shows results for, and the lists it is chosen from: the
// results toolbar's load list (basic load cases, combinations or categories) and the results list
// of every plot-option page.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

struct view_record;

// The results toolbar; its control results_toolbar_list is the load list.
extern HWND results_toolbar;
constexpr int32_t results_toolbar_list = 844;

// The results group of a plot-option page: its list, group box and label.
constexpr int32_t page_results_list = 3364;
constexpr int32_t page_results_group = 3366;
constexpr int32_t page_results_label = 3367;

// 1 when current_view can show the results of one combination, else 0. In the foundation and
// frame programs a results combination without results moves to the first solved one.
int32_t results_shown_for_view();

// Refills the results toolbar's load list for the view's load mode (1 basic load cases, 2 load
// combinations, 3 load categories) and selects the view's entry, resetting a choice that is out of
// range to 0. Nothing while the toolbar lists solved combinations only.
void fill_lc_combo(view_record* view);

// Lists the solved combinations in the page's list `list_id` (fill non-zero) and selects the
// view's results combination among them; position 0 with reset or when it is not listed.
void fill_results_combo(HWND page, int32_t fill, int32_t list_id, int32_t reset);
// fill_results_combo on the page's results list without reset.
void set_lc_combo_selection(HWND page, int32_t fill);
// Enables or disables the page's results group.
void enable_group_controls(HWND page, int32_t enable);

// The combination chosen for results display back into the view; nothing when `allowed` is 0.
// With "Same LC for Loads and Results" the toolbar's choice is taken, else the page's list.
void apply_page_results_combination(HWND page, view_record* view, int32_t allowed);
void update_results_toolbar_choice(HWND page, view_record* view, int32_t allowed);

// A position of the results toolbar's load list into current_view, by the view's load mode.
int32_t view_apply_results_choice(int32_t position);
// With "Same LC for Loads and Results", the position's combination becomes the results
// combination of current_view, provided results exist.
int32_t view_set_results_combination(int32_t position);

// The program's results exist and are not an envelope: the pages may show the results group.
int32_t program_results_allowed();
