// The foundation program's printed report: the title block, then every result table of the
// current report item list with its heads and rows, page breaks and the last footer.
#pragma once

#include "platform/windows.h"

#include <cstdint>

void print_fnd_report_tables(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y_out, int32_t selected_rows);
