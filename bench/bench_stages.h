// Timing the stages of the program's own Solve by wrapping the entries of its step tables, and
// keeping the first assembled stiffness for the side-by-side solver runs.
#pragma once

#include "bench/bench_matrix.h"

#include <cstdint>
#include <string>
#include <vector>

struct bench_stage_time {
    const char* name;
    double seconds;
    int32_t calls;
};

struct bench_solve_report {
    int32_t solved = 0;
    double open_seconds = 0;
    double whole_seconds = 0;        // the Solve command, meshing to design
    int32_t points = 0;              // after meshing
    int32_t plates = 0;
    int32_t equations = 0;
    std::vector<bench_stage_time> stages;
    std::vector<double> combination_seconds;
    std::vector<int32_t> combination_cycles;
    std::string warnings;
};

// Opens the model file through the program's opener and runs its Solve at the mesh size given
// with the stages timed, the equation solver `solver` (solver_kind) chosen. When `capture` is given, the first combination's first
// assembled stiffness and load vector are copied into it (sparse solver only). When `ccx` is
// given, the first cycle's equations, springs, loads and solution are taken for the CalculiX deck.
struct bench_ccx_capture;
bench_solve_report run_timed_solve(const std::string& model_path, double mesh_size, int32_t solver, bench_matrix* capture,
                                   bench_ccx_capture* ccx = nullptr);

// The vertical deflection (up positive) of every point of combination `row` after the Solve.
std::vector<double> solved_vertical_deflections(int32_t row);
