// The records through which every front end (foundation slabs, wall panels, decks, diaphragms)
// talks to the quad mesher: parameters, input geometry, the generated mesh and the error record.
// The mesher works in inches in a frame whose y axis is vertical.
#pragma once

#include <cstdint>
#include <cstdio>

struct quadmesher_param {
    int32_t print_level;        // mesher log: 0 nothing, >= 1 summaries, >= 2 also quality statistics
    std::FILE* log_stream;      // receives the mesher log; null = no log (not owned)
    double tolerance_zero;      // plane and line tolerance of the input checks
    double tolerance_distance;  // smallest distance between input points
    int32_t method;             // meshing method of the first stage (1 to 3)
    int32_t reserved;
    double meshsize;            // target element size, inches
    double min_size;            // smallest element size
    double gradient;            // growth of element size from one element to the next
    int32_t double_meshsize;    // switch of the first stage
    int32_t acceleration;       // switch of the first stage
    int32_t smoothing_iterations;  // number of smoothing sweeps of the refinement
    int32_t smoothing_method;   // 0, 1, 2, 3, 4: Laplace, considered Laplace, angle, hard and light
                                // Laplace-functional
    double small_angle;         // quality limit: smallest good corner angle, degrees
    double big_angle;           // quality limit: largest good corner angle, degrees
    double big_ratio;           // quality limit: largest good aspect ratio
    int32_t clean_up;           // non-zero: the refinement starts with a clean-up
    int32_t subdivision_mode;   // 0 subdivide then smooth again, 1 conditional subdivision, 2 none
    int32_t refine_flag;        // exactly 1: smoothing keeps only the input points fixed
};

// A point of the input or of the generated mesh.
struct quadmesher_point {
    int32_t index;   // equals its place in its table
    double x, y, z;  // inches
    double size;     // local element size; -1.0 = none given
    int32_t kind;    // 0 from the front ends; in the mesh, the input point it came from
};

struct quadmesher_edge {
    int32_t index;
    int32_t first_point;
    int32_t second_point;  // the same as first_point for an edge that carries a single point
    double size;           // local element size in inches; -1.0 = none given
    int32_t reserved_1;
    int32_t reserved_2;
};

enum quadmesher_entry_kind : int32_t {
    entry_first_to_second = 1,  // along the boundary from first to second point, region on the left
    entry_second_to_first = 2,
    entry_isolated_point = 3,   // an edge whose two points coincide: a point inside the polygon
};

struct quadmesher_polygon_entry {
    int32_t position;  // its place in the entry list
    int32_t edge;      // edge number
    int32_t kind;      // quadmesher_entry_kind
};

// Oriented so that the region lies to the left of each boundary entry seen from the side the
// normal points to.
struct quadmesher_polygon {
    int32_t index;
    int32_t entry_count;
    quadmesher_polygon_entry* entries;  // held by the front end
    quadmesher_point origin;            // a point of the polygon's plane (x, y, z used)
    quadmesher_point normal;            // x, y, z is the plane normal, any length
    int32_t reserved_1;
    int32_t reserved_2;
};

// Tables are held by the front end that builds them and freed by it after the run.
struct quadmesher_input {
    int32_t point_count;
    quadmesher_point* points;
    int32_t edge_count;
    quadmesher_edge* edges;
    int32_t polygon_count;
    quadmesher_polygon* polygons;
};

struct quadmesher_output_edge {
    int32_t index;
    int32_t first_point;
    int32_t second_point;
    int32_t line;  // the input edge this mesh edge lies on; -1 when none
};

struct quadmesher_element_side {
    int32_t edge;       // mesh edge number
    int32_t direction;  // +1 when the element runs the edge from its first to its second point, else -1
    int32_t value;      // the input edge reference, -1 when none
};

struct quadmesher_element {
    int32_t number;
    quadmesher_element_side sides[4];
};

struct quadmesher_output_polygon {
    int32_t polygon;  // index of the input polygon
    int32_t element_count;
    quadmesher_element* elements;
};

// The mesher allocates these tables on the C heap; the caller releases them with
// free_quadmesher_output.
struct quadmesher_output {
    int32_t point_count;
    quadmesher_point* points;
    int32_t edge_count;
    quadmesher_output_edge* edges;
    int32_t polygon_count;
    quadmesher_output_polygon* polygons;
};

// Detail words 1 to 10 in order: point values 1-2, edge values 1-2, polygon values 1-6.
struct quadmesher_error {
    int32_t err_code;
    int32_t point_value_1;    // word 1: an input point number
    int32_t point_value_2;
    int32_t edge_value_1;     // word 3
    int32_t edge_value_2;
    int32_t polygon_value_1;  // word 5: the polygon
    int32_t polygon_value_2;  // word 6: the second polygon
    int32_t polygon_value_3;
    int32_t polygon_value_4;
    int32_t polygon_value_5;  // word 9: a point on the polygon
    int32_t polygon_value_6;
    double x, y, z;           // an offending position; -10000 when unset
    int32_t out_err_point_1;
    int32_t out_err_point_2;
    int32_t out_err_edge_1;
    int32_t out_err_edge_2;
    int32_t out_err_edge_3;
    int32_t out_err_polygon;
    int32_t out_err_element_1;
    int32_t out_err_element_2;
};

constexpr int32_t quadmesher_error_words = 10;
constexpr double quadmesher_unset_position = -10000.0;
constexpr double quadmesher_no_size = -1.0;

// The foundation slabs' parameters for a target element size in inches.
void init_quadmesher_param(quadmesher_param& param, double meshsize_inches);

void init_quadmesher_point(quadmesher_point& point, int32_t index, double x, double y, double z);
void init_quadmesher_edge(quadmesher_edge& edge, int32_t index, int32_t first_point, int32_t second_point);
void init_quadmesher_polygon(quadmesher_polygon& polygon, int32_t index);
void init_quadmesher_input(quadmesher_input& input);
void init_quadmesher_output(quadmesher_output& output);

// err_code 0, every other word -1 and the position -10000.
void init_quadmesher_error(quadmesher_error& error);

// Word 0 is err_code, words 1 to 10 the detail words; word must be 0 to 10.
int32_t& quadmesher_error_word(quadmesher_error& error, int32_t word);

// Frees the mesh tables and every polygon's elements, and leaves the record empty.
void free_quadmesher_output(quadmesher_output& output);
