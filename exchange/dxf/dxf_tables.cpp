#include "exchange/dxf/dxf_tables.h"

#include <cmath>
#include <cstdio>

#include "exchange/dxf/dxf_writer.h"
#include "exchange/dxf/plan_drawing.h"

namespace {

void write_cell(std::FILE* file, const char* layer, double h, double c, double x, double y, const dxf_cell& cell)
{
    const double w = cell.width;
    const double xs[] = {x, x, x + w, x + w};
    const double ys[] = {y, y + c, y + c, y};
    write_dxf_polyline(file, layer, 4, 1, 1, xs, ys);
    write_dxf_text(file, layer, x + w / 2, y + c / 2, 0, 0, dxf_text_value(cell.text).c_str(), h, 1, 1, 2);
}

// A zero vector stays zero.
void make_unit(double& x, double& y)
{
    const double length = std::hypot(x, y);
    if (length > 0) {
        x /= length;
        y /= length;
    }
}

}  // namespace

void set_dxf_cell(dxf_cell& cell, const char* text, double width)
{
    std::snprintf(cell.text, sizeof cell.text, "%s", text ? text : "");
    cell.width = width;
}

void write_dxf_cell_row(std::FILE* file, const char* layer, int32_t n, double h, double c, double x, double y,
                        const dxf_cell* cells)
{
    for (int32_t k = 0; k < n; ++k) {
        write_cell(file, layer, h, c, x, y, cells[k]);
        x += cells[k].width;
    }
}

void write_dxf_cell_column(std::FILE* file, const char* layer, int32_t n, double h, double c, double x, double y,
                           const dxf_cell* cells)
{
    for (int32_t k = 0; k < n; ++k) {
        write_cell(file, layer, h, c, x, y, cells[k]);
        y -= c;
    }
}

void write_dxf_arrow(std::FILE* file, const char* layer, double x1, double y1, double x2, double y2, double L,
                     double angle)
{
    write_dxf_line(file, layer, x1, y1, 0, x2, y2, 0);
    double ux = x1 - x2, uy = y1 - y2;
    make_unit(ux, uy);
    const double c = std::cos(angle), s = std::sin(angle);
    double u1x = ux * c - uy * s, u1y = ux * s + uy * c;
    double u2x = ux * c + uy * s, u2y = -ux * s + uy * c;
    make_unit(u1x, u1y);
    make_unit(u2x, u2y);
    write_dxf_line(file, layer, x2, y2, 0, x2 + L * u1x, y2 + L * u1y, 0);
    write_dxf_line(file, layer, x2, y2, 0, x2 + L * u2x, y2 + L * u2y, 0);
}

dxf_cell_list& dxf_cell_list::add(const char* text, double columns)
{
    if (count_ < capacity)
        set_dxf_cell(cells_[count_++], text, columns * unit_);
    return *this;
}
