// CalculiX (ccx) side by side with the program's Solve: the first cycle of the first combination
// (every spring pressing, so a linear system) written as a ccx input deck on the same mesh, ccx
// run on it, and the vertical deflections of both compared.
#pragma once

#include "bench/bench_records.h"

#include <cstdint>
#include <string>
#include <vector>

// What the deck needs of the Solve, taken while its tables stand: per point (row = number - 1)
// the equation of each of the six directions (0 none), the spring stiffness the assembly adds to
// each direction, the assembled load vector and the solved displacements of that cycle.
struct bench_ccx_capture {
    int32_t captured = 0;          // 1 system taken, 2 solution taken too
    std::vector<int32_t> dof;      // 6 per point
    std::vector<double> spring;    // 6 per point, kip-inch
    std::vector<double> loads;     // per equation
    std::vector<double> x;         // per equation
};

// Called before the first factorization and after its solve.
void ccx_capture_system(bench_ccx_capture& c, const double* loads);
void ccx_capture_solution(bench_ccx_capture& c, const double* displacements);

// Writes `base`.ccx.inp from the capture and the mesh tables (points, active plates) and our
// vertical deflections to `base`.ccx.ours (point, w, 1 when a point load acts there). Counts go
// into `record`. False when nothing was captured or a file could not be written.
bool write_calculix_deck(const bench_ccx_capture& c, const std::string& base, bench_record& record);

// Runs ccx on `base`.ccx.inp (working in its folder) in a child with the time limit given and
// `threads` threads (OpenMP, BLAS and its equation solver), and
// compares its vertical deflections with ours. The record gets ok, seconds, peak_mb, the largest
// and RMS differences at the load points and over all nodes (over our largest deflection) and a
// note.
void run_calculix(const std::string& base, int32_t seconds, int32_t threads, bench_record& record);

// Vertical (second) displacement of each node in the ccx .dat node print: node -> value.
std::vector<std::pair<int32_t, double>> read_ccx_vertical_displacements(const std::string& dat_path);

struct bench_deflection_difference {
    double max_load = -1, rms_load = -1;   // at the load points
    double max_all = -1, rms_all = -1;     // over every node
    double ours_max = 0;                   // largest |w| of ours, the scale
    int32_t compared = 0;
};
// Differences of `theirs` from `ours` (w per point, index = point - 1, NaN where not a node),
// relative to the largest |w| of ours; `load_point` flags the load points.
bench_deflection_difference compare_deflections(const std::vector<double>& ours, const std::vector<int32_t>& load_point,
                                                const std::vector<std::pair<int32_t, double>>& theirs);
