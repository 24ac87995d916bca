// The saved views of the foundation program: a description and a record per view.
#pragma once

#include <cstdint>

constexpr int32_t fnd_saved_view_rows = 105;   // allocated
constexpr int32_t fnd_saved_view_limit = 99;   // a list holds at most 99 views
constexpr int32_t saved_view_desc_size = 201;  // 200 characters, blank-padded, and a terminator
constexpr int32_t saved_view_int_count = 24;
constexpr int32_t saved_view_real_count = 37;
constexpr int32_t plot_option_count = 120;

// The view state (24 integers, then 37 reals) and the plot options of one view.
struct fnd_saved_view {
    int32_t ints[saved_view_int_count];
    double reals[saved_view_real_count];
    int32_t plot_options[plot_option_count];
};

extern fnd_saved_view fnd_saved_views[fnd_saved_view_rows];
extern char fnd_saved_view_desc[fnd_saved_view_rows][saved_view_desc_size];
extern int32_t fnd_saved_view_count;
