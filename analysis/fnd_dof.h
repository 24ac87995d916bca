// Equation numbers of the foundation mesh: the node order that keeps the band narrow, one equation
// per free direction of every point an element uses, and the profile of the skyline storage.
// Directions per point: 0..2 translation X, Y (vertical), Z; 3..5 rotation about X, Y, Z.
#pragma once

#include <cstdint>

// One row per point (row = point number - 1): the 1-based equation of each direction, 0 = none.
extern int32_t (*fnd_nodedof)[6];
extern int32_t fnd_num_equations;

// Points (numbers from 1) in the order they receive their equations, one per point. Built by
// minimize_bandwidth, released by set_fnd_dofs.
extern int32_t* fnd_node_order;
// Where the wave starts (a point number, 1 at first); kept between solutions.
extern int32_t fnd_node_order_start;

// With `point` 0 or more (0-based) and no flags: 1 when an element, footing, pile, pile cap or
// retaining wall uses that point, else 0 (also for a point outside the table). With a negative
// `point`: flags[i] = 1 for every used point i (0-based) and 0 for the others; returns 0.
int32_t point_has_support_or_wall(int32_t point, int32_t* flags);

// Builds fnd_node_order by a breadth-first wave over beams and active plates from the start
// point, then reversed. error_id 2012 (a point in two boundary records) or 2062 (cancelled).
void minimize_bandwidth();
// Numbers the equations in fnd_node_order. error_id 2000 (none), 2002 (the supports cannot hold
// the model) or 2062 (cancelled); a failure releases everything it built.
void set_fnd_dofs();
// Column heights of the skyline profile from fnd_nodedof, published as the skyline solver's
// running sums, term count and largest height.
void calc_column_heights();

// Releases fnd_nodedof (the count becomes 0) and any node order.
void free_fnd_dofs();
