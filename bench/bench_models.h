// Foundation models of growing size for the benchmark: square and L-shaped mats on soil regions,
// with column point loads, area loads, a few load combinations and one that lifts a corner.
#pragma once

#include <cstdint>
#include <string>

struct bench_model_layout {
    char name[40];
    int32_t l_shaped;        // 0 square, 1 L-shaped (the square less one quadrant)
    int32_t patchy_soil;     // 0 one soil region, 1 a grid of regions of varying modulus
    int32_t target_points;   // mesh points aimed at
    double side;             // plan size of the square, inches
    double mesh_size;        // the mesher's element size for that target
};

// The layout of a model of about `target_points` points; sizes alternate shapes and soils so
// every kind appears along a run.
bench_model_layout bench_layout_for(int32_t target_points, int32_t l_shaped, int32_t patchy_soil);

// Fills the model tables with the model (after the New-model reset) in kip-inch units and sets
// the mesh size. The number of input points it made is returned.
int32_t build_bench_model(const bench_model_layout& layout);

// Builds the model and writes it as a model file through the program's own writer. 1 written.
int32_t write_bench_model(const bench_model_layout& layout, const std::string& path);
