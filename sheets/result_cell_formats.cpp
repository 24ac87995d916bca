#include "sheets/result_cell_formats.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/number_format.h"

void format_unity_check(double value, char* out, int32_t size)
{
    char text[32];
    std::snprintf(text, sizeof text, "%5.3f", std::min(value, 9.999));
    const char* start = text[0] == '0' ? text + 1 : text;
    std::snprintf(out, static_cast<size_t>(size), "%s", start);
}

const char* code_check_note(check_family family, int32_t code)
{
    if (code != 91)
        return nullptr;
    switch (family) {
    case check_steel: return "  - Steel code check not calculated -                         ";
    case check_wood: return "  - Wood code check not calculated -                          ";
    case check_cold_formed: return "  - AISI code check not calculated -                          ";
    case check_aluminum: return " - Aluminum code check not calculated -                        ";
    }
    return nullptr;
}

int32_t write_check_note(result_cell* cells, int32_t column, int32_t columns, const char* note)
{
    set_cell_text(cells[column], note);
    cells[column].label_flag = 1;
    for (int32_t c = column + 1; c < columns; ++c)
        cells[c].text[0] = '\0';
    return 0;
}

double member_station_location(double clear_length, int32_t stations, int32_t station)
{
    // A single station has no spacing to divide by.
    if (stations < 2)
        return 0.0;
    return clear_length / (stations - 1) * (station - 1);
}

void format_reaction_value(double value, char* out, int32_t size)
{
    if (value == locked_reaction_value)
        std::snprintf(out, static_cast<size_t>(size), "LOCKED");
    else if (value == not_calculated_value)
        std::snprintf(out, static_cast<size_t>(size), "NC");
    else
        std::snprintf(out, static_cast<size_t>(size), "%s", format_browse_number(value));
}
