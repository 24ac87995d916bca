// The footing and pedestal detail drawings, one framed cell per footing or pedestal, four cells
// to a row, written into one DXF file.
#pragma once

#include <cstdint>
#include <cstdio>

struct footing_solution;

// A dimension line with end ticks on "LINES" and its text (height 3) on "TITLE"; direction 1
// horizontal, 2 vertical (text turned 90 degrees); side 1 or 2 puts the text either side.
void write_dxf_dimension(std::FILE* file, double x, double y, double length, double tick, int32_t direction,
                         int32_t side, const char* text);

// Pedestal sizes (dimension units) the footing drawing uses: width along local x, along z, height.
struct footing_drawing_pedestal {
    double x = 0, z = 0, height = 0;
};

// One footing's detail with its top left at (x, *y); *y moves below it. False when the record
// cannot be drawn (no footing definition).
bool write_footing_dxf(std::FILE* file, const footing_solution& footing, const footing_drawing_pedestal& pedestal,
                       double* y, double x);
// One pedestal's section with its bars and ties; false for a row outside the table.
bool write_foundation_dxf(std::FILE* file, int32_t pedestal, double* y, double x);

// Both return 1 after a complete file; 0 when nothing was exported (no file, no message) or a
// drawing failed (no file; the cause has been shown).
int32_t export_footing_details_dxf(const char* path);
int32_t export_pedestal_details_dxf(const char* path);

// The cell layout of the sheet: each record's cell width and height from its two sizes
// (inches), rows of four, shares of their row. Filled per record in export order.
struct detail_cell_layout {
    double width = 0;      // after layout: the drawn cell width
    double height = 0;     // after layout: the drawn cell height
    double share = 0;
};
// w and h: the record's first and second size in inches.
void lay_out_detail_cells(detail_cell_layout* cells, int32_t n, const double* w, const double* h);
