// The drawing grid and drawing snap that new model views start from.
#pragma once

#include <cstdint>

constexpr int32_t grid_text_size = 1000;        // one increment text of an axis
constexpr int32_t grid_radial_text_size = 400;  // the radial grid's angle and radius texts

struct drawing_grid_settings {
    int32_t plane;        // 1 X-Y, 2 X-Z, 3 Y-Z
    int32_t show_as;      // 1 points, 2 lines
    int32_t radial;       // 0 rectangular, 1 radial
    double origin[3];
    double skew_angle;    // degrees
    double start_angle;   // degrees
    char a_text[3][grid_text_size];
    char b_text[3][grid_text_size];
    char angle_text[grid_radial_text_size];
    char radial_text[grid_radial_text_size];
    // Kept with the defaults; a new view counts its lines from the texts.
    int32_t grid_x_count;
    int32_t grid_y_count;
    int32_t grid_angle_count;
    int32_t grid_radius_count;
};

struct drawing_snap_settings {
    int32_t quarter_points;
    int32_t third_points;
    int32_t universal;
    int32_t plane;        // 1 X-Z, 2 X-Y, 3 Y-Z
    double increment_1;
    double increment_2;
    double location;
};

extern drawing_grid_settings drawing_grid_defaults;
extern drawing_snap_settings drawing_snap_defaults;

// The built-in grid and snap of a new model, lengths in the current length unit.
void set_drawing_grid_defaults();
// The saved grid and snap defaults of the program's "dwgrid" and "dwsnap" files: each section
// present replaces its value; a missing file or block changes nothing. Grid lengths are kept in
// inches in the file (when it has a version) and come back in the current length unit.
void read_dwgrid_defaults();
void read_dwsnap_defaults();
