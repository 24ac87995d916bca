// One assembled foundation stiffness (upper triangle in compressed rows, the program's equation
// numbering) with its first load vector, and the equation solvers run side by side on it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct bench_matrix {
    int32_t n = 0;
    std::vector<int32_t> row_start;   // n + 1
    std::vector<int32_t> column;      // columns >= row
    std::vector<double> value;
    std::vector<double> rhs;          // n
};

bool save_bench_matrix(const bench_matrix& m, const std::string& path);
bool load_bench_matrix(bench_matrix& m, const std::string& path);

// || K x - b || / || b ||
double relative_residual(const bench_matrix& m, const std::vector<double>& x);

struct bench_solver_run {
    std::string solver;
    int32_t ok = 0;
    double analyze_seconds = 0;   // ordering and symbolic factorization
    double factor_seconds = 0;
    double solve_seconds = 0;
    int64_t factor_entries = 0;
    double residual = 0;
    std::string note;
    std::vector<double> x;
};

// The program's skyline solver on the profile of the matrix in its own numbering.
bench_solver_run run_skyline(const bench_matrix& m);
// The program's sparse solver context with ordering variant `variant`.
bench_solver_run run_spooles(const bench_matrix& m, int32_t variant);
// CHOLMOD from SuiteSparse, its default ordering choice; a run with ok 0 when not built in.
bench_solver_run run_cholmod(const bench_matrix& m);
