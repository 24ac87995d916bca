// Working polygons: plan rings of vertices in doubly linked chains that the plan routines build,
// test and free. A plan point is (x, z): the first and second stored coordinates of a point.
#pragma once

#include <cstdint>

struct polygon_vertex {
    double x;
    double z;
    polygon_vertex* next;
    polygon_vertex* previous;
    polygon_vertex* spare;
};

struct polygon_record {
    double min_x;
    double max_x;
    double min_z;
    double max_z;
    polygon_record* forward;
    polygon_record* backward;
    polygon_vertex* ring;      // any vertex of the closed ring; null when empty
};

// A new empty polygon, bounds 0 and links empty; the out-of-memory exit names `what` on failure.
polygon_record* new_polygon(const char* what);
// A new vertex with all links empty; the out-of-memory exit names `what` on failure.
polygon_vertex* new_polygon_vertex(double x, double z, const char* what);

// Puts a closed ring through the n points (x, z) into `polygon`, whose ring is empty, with its
// bounds around them; the out-of-memory exit names `what` on failure.
void set_polygon_ring(polygon_record* polygon, const double* xs, const double* zs, int32_t n, const char* what);

// Number of vertices of the ring.
int32_t polygon_vertex_count(const polygon_record* polygon);

// Removes `vertex` from the ring of `polygon` and frees it.
void polygon_drop_vertex(polygon_record* polygon, polygon_vertex* vertex);

void free_polygon(polygon_record* polygon);
// Frees the chain from `head` forward.
void free_polygon_list(polygon_record* head);

// Reverses the direction of the ring.
void polygon_reverse(polygon_record* polygon);

// Normalised turn at b of the path a-b-c (sine of the angle between the legs, positive turning
// left); 0 when a leg is shorter than 0.001.
double turn_direction(double ax, double az, double bx, double bz, double cx, double cz);

// 1 when the ring turns only one way, 2 only the other way, 3 both (concave); 0 when it never
// turns.
int32_t polygon_turn_flags(const polygon_record* polygon);
