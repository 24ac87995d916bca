// The foundation program's printed report: the title block, then every result table of the
// current report item list with its heads and rows, page breaks and the last footer.
#pragma once

#include "platform/windows.h"

#include <cstdint>

void print_fnd_report_tables(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y_out, int32_t selected_rows);

// One result table with its heads, rows first_row to last_row (-1 the last), page breaks and the
// last footer.
void print_result_table_rows(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y_out, int32_t table_id,
                             int32_t first_row, int32_t last_row);
