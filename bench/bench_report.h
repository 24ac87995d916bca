// The benchmark's results per model size, the comparison of the solvers' solutions, the text
// table with growth exponents and targets, and the plot.
#pragma once

#include "bench/bench_models.h"
#include "bench/bench_records.h"

#include <string>
#include <vector>

struct bench_solver_result {
    std::string solver;
    bench_record record;
    double peak_mb = 0;
    double max_difference = -1;   // largest |x - x_cholmod| / max |x_cholmod|
};

struct bench_size_result {
    bench_model_layout layout{};
    bench_record solve;        // the Solve at one core
    double solve_peak_mb = 0;
    bench_record solve_all;    // the same Solve with the libraries' threads at every core
    std::vector<bench_solver_result> solvers;
    bench_record calculix;   // ccx on the same mesh (bench_calculix.h)
};

// Fills each solver's max_difference against CHOLMOD's solution (or SPOOLES v0's without it).
void compare_solutions(const std::string& base, bench_size_result& result);

// The slope of log(y) against log(x) by least squares over the positive pairs; 0 with fewer than 2.
double growth_exponent(const std::vector<double>& x, const std::vector<double>& y);

bool write_bench_table(const std::vector<bench_size_result>& results, const std::string& path);
bool plot_bench_results(const std::vector<bench_size_result>& results, const std::string& png_path);
