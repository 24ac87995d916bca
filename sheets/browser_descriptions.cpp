#include "sheets/browser_descriptions.h"

#include <cstdio>

#include "app/main_frame.h"
#include "core/product_variant.h"
#include "platform/commctrl.h"
#include "sheets/result_tables.h"

namespace {

// The foundation tables that the 2D program describes too.
bool in_2d_branch(int32_t table_id)
{
    switch (table_id) {
    case 30106: case 30107: case 30120: case 30121: case 30123: case 30126: case 30127: case 30129:
    case 30131: case 30132: case 30133: case 30134: case 30135: case 30141: case 30142:
        return true;
    default:
        return table_id >= 30161 && table_id <= 30166;
    }
}

void set_part(int32_t part, const char* text)
{
    if (status_bar)
        SendMessage(status_bar, SB_SETTEXT, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(text));
}

} // namespace

bool column_description_texts(int32_t table_id, int32_t column, const char** description, char* unit, int32_t unit_size)
{
    *description = "";
    unit[0] = '\0';
    if (table_id == 0 && column == 0)
        return false;
    const result_table_layout* layout = result_table_layout_of(table_id);
    if (!layout || column < 0 || column >= layout->column_count)
        return false;
    if (product_variant == 1 && !in_2d_branch(table_id))
        return false;
    const result_column_layout& entry = layout->columns[column];
    if (!entry.description)
        return false;
    *description = product_variant != 3 && entry.other_description ? entry.other_description : entry.description;
    char label[2 * 12 + 2];
    unit_kind_label(entry.description_unit, label, sizeof label);
    switch (entry.description_unit) {
    case u_none: break;
    case u_dimension_sq: case u_length_sq: std::snprintf(unit, static_cast<size_t>(unit_size), "\t%s^2", label); break;
    case u_dimension_4: std::snprintf(unit, static_cast<size_t>(unit_size), "\t%s^4", label); break;
    case u_radians: std::snprintf(unit, static_cast<size_t>(unit_size), "\tradians"); break;
    case u_hz: std::snprintf(unit, static_cast<size_t>(unit_size), "\tHz"); break;
    case u_seconds: std::snprintf(unit, static_cast<size_t>(unit_size), "\tseconds"); break;
    case u_percent: std::snprintf(unit, static_cast<size_t>(unit_size), "\t%%"); break;
    default: std::snprintf(unit, static_cast<size_t>(unit_size), "\t%s", label); break;
    }
    return true;
}

void browser_column_descriptions(int32_t table_id, int32_t column, int32_t)
{
    set_part(0, "");
    set_part(1, "");
    const char* description = "";
    char unit[40];
    if (!column_description_texts(table_id, column, &description, unit, sizeof unit))
        return;
    set_part(0, description);
    set_part(1, unit);
}
