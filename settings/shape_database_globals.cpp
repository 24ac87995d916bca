#include "settings/shape_database_globals.h"

double general_tolerance = 1e-8;
int32_t wood_product_catalog_count = 0;

int32_t family_current_shape_db[10] = {};
int32_t loaded_shape_count = 0;

const char* shape_db_display_name(int32_t row)
{
    static const char* names[] = {
        "General Shapes", "Trade Arbed", "Canadian", "", "", "AISC", "NDS Wood Shapes", "Concrete Shapes",
        "British", "Japanese", "Euro Shapes", "Indian", "German", "Chilean", "Australian", "Chinese", "Korean",
        "Mexican", "Aluminum US", "Aluminum CAN", "AISI 2007", "AISI Custom", "Steel Joists", "", "", "", "",
        "SSMA", "Dietrich", "Marino-Ware", "Dale-Incor", "Wood I-Joist", "AISC_Backup"};
    constexpr int32_t named = static_cast<int32_t>(sizeof names / sizeof names[0]);
    return row >= 0 && row < named ? names[row] : "";
}

int32_t shape_db_family(int32_t row)
{
    static const int8_t families[] = {0, 1, 1, 0, 0, 1, 3, 5, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                      1, 6, 6, 2, 2, 7, -1, -1, -1, -1, 2, 2, 2, 2, 8, 1};
    constexpr int32_t named = static_cast<int32_t>(sizeof families);
    return row >= 0 && row < named ? families[row] : -1;
}

int32_t shapes_modified = 0;

namespace {
int32_t db_modified[shape_db_table_rows] = {};
}

void mark_shape_db_modified(int32_t row)
{
    if (row >= 0 && row < shape_db_table_rows)
        db_modified[row] = 1;
}

int32_t shape_db_modified(int32_t row)
{
    return row >= 0 && row < shape_db_table_rows ? db_modified[row] : 0;
}
