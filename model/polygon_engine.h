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

// Engine tolerances in model units, from the length unit by set_polygon_tolerances; until the
// first call they hold the values for feet.
extern double poly_tol_fine;   // 0.000012 in: box pre-test of two edges
extern double poly_tol_tiny;   // 0.00012 in: box pre-test of two polygons, edge intersections
extern double poly_tol_small;  // 0.0012 in: least edge length, coincidence, turn and side bands
extern double poly_tol_area;   // 1.2e-7 in^2 / inches per unit: least area of a polygon or loop
void set_polygon_tolerances();

// Turns beyond the band of poly_tol_small: bit 1 a right turn somewhere (1 = convex clockwise),
// bit 2 a left turn (2 = convex counter-clockwise); 3 concave, 0 no turn.
int32_t polygon_turn_flags(const polygon_record* polygon);

// A new polygon with the bounds and a copy of the ring (x, z in order); list links empty. Also
// the polygon's full copy: the record carries nothing else. Null for a null polygon.
polygon_record* copy_polygon_outline(const polygon_record* polygon);
polygon_record* copy_polygon(const polygon_record* polygon);

// Removes vertices whose edge to the next is shorter than 0.2 inches, keeping the first vertex
// (the vertex after it goes instead) and at least 3 vertices. True when one was removed.
bool remove_short_polygon_edges(polygon_record* polygon);

// 1 when edge P1P2 meets edge P3P4, with the meeting point in (*x, *z); P3 for collinear edges.
int32_t edges_intersect(double x1, double z1, double x2, double z2, double x3, double z3, double x4, double z4,
                        double* x, double* z);

// 1 with the place in (*x, *z) when two edges of the ring cross or overlap or the ring turns
// straight back on itself, else 0. A null polygon counts as intersecting and leaves a line in the
// warning log.
int32_t polygon_self_intersects(const polygon_record* polygon, double* x, double* z);
