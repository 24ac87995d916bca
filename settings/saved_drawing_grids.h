// The named drawing grids the user saved from the drawing-grid dialog, read once at start-up.
#pragma once

#include <cstdint>

constexpr int32_t saved_grid_capacity = 200;
constexpr int32_t saved_grid_name_size = 200;
constexpr int32_t saved_grid_text_size = 1000;
constexpr int32_t saved_grid_radial_size = 300;

struct saved_drawing_grid {
    char name[saved_grid_name_size];
    int32_t plane;    // 1 X-Y, 2 X-Z, 3 Y-Z
    int32_t show_as;  // 1 or 2
    int32_t type;     // 0 rectangular, 1 radial
    double origin[3];  // current length unit
    double start_angle;
    double skew_angle;
    char a_text[3][saved_grid_text_size];
    char b_text[3][saved_grid_text_size];
    char angle_text[saved_grid_radial_size];
    char radial_text[saved_grid_radial_size];
};

extern saved_drawing_grid draw_grid_list[saved_grid_capacity];
extern int32_t draw_grid_count;
