#include "settings/shape_records.h"

std::vector<db_parms_record> db_parms;
std::vector<std::array<char, 33>> shapename;
int32_t shape_count = 0;

void alloc_shape_records()
{
    if (!db_parms.empty())
        return;
    db_parms.assign(shape_record_capacity, db_parms_record{});
    std::array<char, 33> blank;
    blank.fill(' ');
    blank[32] = '\0';
    shapename.assign(shape_record_capacity, blank);
}

const db_parms_record& shape_record(int32_t index)
{
    static const db_parms_record none{};
    if (index < 0 || index > shape_count || index >= static_cast<int32_t>(db_parms.size()))
        return none;
    return db_parms[index];
}
