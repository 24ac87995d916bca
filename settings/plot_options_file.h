// The plot options: the defaults every new model view starts from, and their file in the data
// folder ("%s_plot_opt_fnd.def", "%s_plot_opt_2d.def", "%s_plot_opt_3d_kz.def"; the older
// positional "%s_plopt.def" and "%s_plopt_2d.def" are only read).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/win_types.h"

// Elements of the display options block (a view's display_options, default_plot_settings).
constexpr int32_t display_option_count = 120;

extern int32_t default_diagram_scale;
extern int32_t default_reaction_scale;
extern COLORREF default_plate_color;
extern COLORREF default_wall_color;
extern COLORREF default_solid_color;
extern COLORREF default_grid_line_color;
extern int32_t default_anim_frames;
extern double default_deflection_scale;
extern double default_contour_max;
extern double default_contour_min;
extern double default_solid_contour_max;
extern double default_solid_contour_min;
extern double default_rotation_increment;  // radians
extern double default_pullback_distance;
extern int32_t default_reaction_decimals;
extern double default_zoom_ratio;
extern int32_t default_plot_settings[display_option_count];

// Every default for the running product, then the older file and the plot options file, and the
// checks of what they held.
void init_plot_options();
// Each reads its file when it exists; a missing or short file leaves what was not read alone.
void read_legacy_plot_options();
void read_plot_options();
// The same readers on a text already in memory (line feeds only). The newer one returns whether
// the text had the plot options block.
void read_legacy_plot_options_text(const char* text);
bool read_plot_options_text(const char* text);

// The file's path for the running product.
void plot_options_path(char* path, size_t size);
// The file's text for the current defaults (no line end after the last tag).
std::string plot_options_text();
// Writes the file through a temporary file; a failed write leaves the old file and says nothing.
void write_plot_options_file();
