// Boxed text cells and three-line arrows of the foundation DXF drawings: every schedule is built
// from rows and columns of cells.
#pragma once

#include <cstdint>
#include <cstdio>

constexpr int32_t dxf_cell_text_size = 56;  // 55 characters and a terminator

struct dxf_cell {
    char text[dxf_cell_text_size];
    double width;
};

// Sets a cell's text (cut to its field) and width.
void set_dxf_cell(dxf_cell& cell, const char* text, double width);

// n cells side by side from (x, y) rightwards, each a box of its width and height c with its
// text centred at height h. Nothing for n below 1.
void write_dxf_cell_row(std::FILE* file, const char* layer, int32_t n, double h, double c, double x, double y,
                        const dxf_cell* cells);
// n cells one below the other, the first with its bottom at y.
void write_dxf_cell_column(std::FILE* file, const char* layer, int32_t n, double h, double c, double x, double y,
                           const dxf_cell* cells);
// A line from the tail to the tip and two head strokes of length L at `angle` radians either
// side of the line back from the tip.
void write_dxf_arrow(std::FILE* file, const char* layer, double x1, double y1, double x2, double y2, double L,
                     double angle);

// One row of a schedule being filled: cells of widths counted in column units.
class dxf_cell_list {
public:
    explicit dxf_cell_list(double unit) : unit_(unit) {}
    dxf_cell_list& add(const char* text, double columns);
    void clear() { count_ = 0; }
    int32_t count() const { return count_; }
    const dxf_cell* cells() const { return cells_; }

private:
    static constexpr int32_t capacity = 16;
    double unit_;
    int32_t count_ = 0;
    dxf_cell cells_[capacity] = {};
};
