// Every mat checked as a rigid block against overturning about the edges of its bounding
// rectangle and against sliding, under the service combinations marked for solution.
#pragma once

#include <cstdint>
#include <vector>

// Per combination row of one slab: overturning and resisting moments of the governing edge of
// each pair (moment units) and the sliding and resisting forces (force units).
struct slab_stability_results {
    std::vector<double> Mo_xx, Mo_zz, Ms_xx, Ms_zz;
    std::vector<double> Va_xx, Va_zz, Vr_xx, Vr_zz;
};

// By slab row.
extern std::vector<slab_stability_results> fnd_slab_stability;

// Edge moments of a downward force P at plan (x, z) about the rectangle's edges A (x = x_min),
// C (z = z_max), B (x = x_max) and D (z = z_min): A and C positive, B and D negative where the
// force holds the block down.
void load_edge_moments(double P, double x_min, double x_max, double z_min, double z_max, double x, double z, double* mA,
                       double* mC, double* mB, double* mD);

// Adds the edge values into the overturning and resisting sums of A, B, C, D (sums[0..7]:
// overturning A, resisting A, overturning B, resisting B, overturning C, resisting C,
// overturning D, resisting D).
void split_edge_moments(double a, double b, double c, double d, double sums[8]);

void overturning_sliding_check();
void overturning_sliding_slab();
