// Detail drawings of spread footings written to a DXF file.
#pragma once

#include <cstdint>

// Appends one footing's detail drawing to the DXF file at the running offsets; index -1 finishes
// and closes the file. Returns non-zero when it wrote. The footing drawings are not built yet, so
// nothing is written and the result is 0.
int32_t write_footing_dxf(const void* footing_result, const char* path, int32_t index,
                          double* offsets, int32_t flag);
