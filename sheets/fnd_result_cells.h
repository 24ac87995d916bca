// The foundation program's element result tables: footings, design cuts, design strips and
// grade beam section forces, footing soil pressures, and the cell rules the foundation tables share.
#pragma once

#include <cstdint>

#include "sheets/result_cells.h"

// The rows of the footing (900-904, 30147), design cut (30102), design strip (30108) and beam
// section force (30104) tables: 1 written, -1 not one of these tables.
int32_t fnd_element_cell_texts(int32_t table_id, int32_t row, result_cell* cells);

struct node_stress_result;
// UC, Soil Pressure and Allowable Bearing of one point's soil stress record, into three cells:
// "NC" for the not-computed marker, "0" below zero or for a zero allowable.
void fnd_soil_pressure_cells(const node_stress_result& record, result_cell* cells);

// A label cut to its field, flagged.
void cell_label(result_cell& cell, const char* label, int32_t width);
// A value with the result-browser decimals.
void cell_number(result_cell& cell, double value);
// The unity rule: above 9.999 "9.999+", otherwise the value.
void cell_unity(result_cell& cell, double value);
// The combination rule: "%d" of the stored number, "NC" for -1.
void cell_combination(result_cell& cell, int32_t stored);
// Ties: the bar's name, "@" and the whole-number spacing with its dimension unit.
void cell_ties(result_cell& cell, int32_t bar, int32_t spacing);
