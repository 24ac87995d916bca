// The status bar's explanation of the column that holds a browser's current cell.
#pragma once

#include <cstdint>

// Status part 0 gets the column's description, status part 1 its unit (centred); both stay
// empty without an entry.
void browser_column_descriptions(int32_t table_id, int32_t column, int32_t rows);
// The two texts that browser_column_descriptions shows; false when the column has no entry.
bool column_description_texts(int32_t table_id, int32_t column, const char** description, char* unit, int32_t unit_size);
