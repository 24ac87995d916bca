#include "model/drawing_grids.h"

int32_t pg_h_count = 0;
char pg_h_label[grid_line_capacity][label_size];
double pg_h_location[grid_line_capacity];
double pg_h_increment[grid_line_capacity];

int32_t pg_v_count = 0;
char pg_v_label[grid_line_capacity][label_size];
double pg_v_location[grid_line_capacity];
double pg_v_increment[grid_line_capacity];

int32_t project_grid_plane = 2;
double project_grid_elevation = 0.0;
