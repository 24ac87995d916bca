// The benchmark's plot: time against model size on log-log axes, drawn with the program's own
// drawing layer into a memory bitmap and saved as PNG.
#pragma once

#include <string>
#include <vector>

struct bench_series {
    std::string name;
    unsigned long color;          // COLORREF
    std::vector<double> x, y;     // points, seconds (non-positive values are skipped)
};

// False when the PNG could not be written.
bool draw_bench_plot(const std::vector<bench_series>& series, const std::string& title, const std::string& png_path);
