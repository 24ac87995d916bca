// Plot options: making a view's settings the defaults, and the display setting that model views
// and spreadsheets read.
#pragma once

#include <cstdint>

#include "settings/plot_options_file.h"

struct view_record;

extern int32_t view_display_setting;

// A new model sets the display setting to 2 in the floor, 2D and foundation programs.
void reset_view_display_setting();

// The view's scales, colours, ranges and display options become the defaults, with the choices
// that only make sense for results switched off, and the plot options file is written.
void write_plot_options(const view_record& view);
