// Values of the defaults and settings that the shape dialogs read: the general tolerance and the
// count of wood-product catalogues. The settings file and the catalogue loader fill them once
// they are read; until then they keep their start values.
#pragma once

#include <cstdint>

// Two stored values are equal when the square of their difference does not exceed it.
extern double general_tolerance;              // 1e-8 at start
extern int32_t wood_product_catalog_count;    // 0 until catalogues are loaded

// The shape database table: 100 rows, of which the rows set up at start-up have their display
// names ("General Shapes", "AISC" ...); the others are blank until a database fills them.
constexpr int32_t shape_db_table_rows = 100;
const char* shape_db_display_name(int32_t row);
// The material family of a row as start-up sets it up (3 and 4, the section-program and second
// general databases, are general), -1 for a row that is free.
int32_t shape_db_family(int32_t row);

// Per material family the row of its current database (0 after a reset).
extern int32_t family_current_shape_db[10];

// Shape records loaded from the databases; 0 until the shape database loader fills them.
extern int32_t loaded_shape_count;

// 1 once any database shape was added, edited, renamed or deleted since the program started.
extern int32_t shapes_modified;
// The modified flag of a shape database row (rows outside the table are ignored).
void mark_shape_db_modified(int32_t row);
int32_t shape_db_modified(int32_t row);
