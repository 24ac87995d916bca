// Plot options and the display setting that model views and spreadsheets read.
#pragma once

#include <cstdint>

extern int32_t view_display_setting;

// A new model sets the display setting to 2 in the floor, 2D and foundation programs.
void reset_view_display_setting();
// Sets the default plot options and reads the plot options file. No plot options exist yet.
void init_plot_options();
