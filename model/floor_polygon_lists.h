// The slab and opening polygons of the floor model, built when the floor program hands its model
// to the 3D program and kept until the programs switch back, the model is reset or the program
// ends. Two sets; the first is the current one.
#pragma once

#include <cstdint>
#include <vector>

struct floor_slab_polygon_row {
    int32_t corner_count;
    int32_t inactive;
    int32_t slab_id;            // the floor slab's exchange identifier
    double elevation;
    double eccentricities[4];   // -5.0 when built: negative is a percentage of the extent
    int32_t first_corner;       // first of its corners in the set's slab coordinates
};

struct floor_opening_polygon_row {
    int32_t corner_count;
    int32_t slab_row;           // its slab's row in the set's slab rows
    double elevation;
    int32_t first_corner;       // first of its corners in the set's opening coordinates
};

// The coordinates live beside the rows, found through each row's first corner and count.
struct floor_polygon_set {
    std::vector<floor_slab_polygon_row> slab_rows;
    std::vector<double> slab_x;
    std::vector<double> slab_y;
    int32_t slab_count = 0;
    std::vector<floor_opening_polygon_row> opening_rows;
    std::vector<double> opening_x;
    std::vector<double> opening_y;
    int32_t opening_count = 0;
};

extern floor_polygon_set floor_polygon_sets[2];

// Appends a slab polygon of `count` corners to set `which`; returns its row.
int32_t append_floor_slab_polygon(int32_t which, int32_t slab_id, int32_t inactive, double elevation,
                                  int32_t count, const double* x, const double* y);
// Appends an opening polygon of slab row `slab_row` to set `which`; returns its row.
int32_t append_floor_opening_polygon(int32_t which, int32_t slab_row, double elevation, int32_t count,
                                     const double* x, const double* y);

// 0 frees the first set, 1 the second, 2 both: rows and coordinates go and the counts become 0.
void free_floor_polygon_lists(int32_t which);
