#include "sheets/result_cells.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "analysis/frame_solution_state.h"
#include "analysis/fnd_results_recovery.h"
#include "analysis/fnd_soil_pressure.h"
#include "analysis/plate_element_forces.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "core/warning_log.h"
#include "files/fnd_results_file.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "results/solution_flags.h"
#include "sheets/result_cell_formats.h"
#include "sheets/result_tables.h"

int32_t result_row_highlight = 0;

void set_cell_text(result_cell& cell, const char* text)
{
    const size_t n = std::min(std::strlen(text), static_cast<size_t>(result_cell_text_size - 1));
    std::memmove(cell.text, text, n);
    cell.text[n] = '\0';
}

void clear_result_row(result_cell* cells, int32_t count)
{
    for (int32_t c = 0; c < count; ++c) {
        cells[c].text[0] = '\0';
        cells[c].label_flag = 0;
    }
}

namespace {

// The start every routine shares: cleared labels and highlight, the availability gate, "No Val".
// -1 when the product's results are missing (the routine then returns 0 without writing texts),
// else the table's column count.
int32_t begin_row(int32_t table_id, result_cell* cells)
{
    const result_grid_def* def = browser_table_for_id(table_id);
    const int32_t columns = def ? def->grid.col_count : 0;
    for (int32_t c = 0; c < columns; ++c)
        cells[c].label_flag = 0;
    result_row_highlight = 0;
    bool available = false;
    switch (product_variant) {
    case 0:
        available = floor_solution_state != 0 || table_id == 12061;
        break;
    case 3:
        available = fnd_results_available || table_id == 12062;
        if (available && (table_id == 30105 || table_id == 30106 || table_id == 30107 || table_id == 30120 ||
                          table_id == 30121 || table_id == 30123))
            available = strength_combination_solved() != 0;
        break;
    default:
        available = frame_solution_done || dynamic_results_present || table_id == 12061;
        break;
    }
    if (!available)
        return -1;
    for (int32_t c = 0; c < columns; ++c)
        set_cell_text(cells[c], "No Val");
    return columns;
}

// The common end of a filled row: trailing blanks off every cell text.
int32_t end_row(result_cell* cells, int32_t columns)
{
    for (int32_t c = 0; c < columns; ++c)
        trim_text(cells[c].text, 2);
    return 1;
}

void set_label(result_cell& cell, const char* label, int32_t width)
{
    char text[result_cell_text_size];
    const size_t n = strnlen(label, static_cast<size_t>(width));
    std::memcpy(text, label, n);
    text[n] = '\0';
    set_cell_text(cell, text);
    cell.label_flag = 1;
}

void set_number(result_cell& cell, double value)
{
    set_cell_text(cell, format_browse_number(value));
}

// The combination number, 1-based, as the first column of the combination tables shows it.
void set_combination(result_cell& cell, int32_t combination)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", combination + 1);
    set_cell_text(cell, text);
}

bool lut_row(const result_grid_def& def, int32_t row, int32_t* key1, int32_t* key2)
{
    if (row < 0 || row >= static_cast<int32_t>(def.row_key1.size()) || row >= static_cast<int32_t>(def.row_key2.size()))
        return false;
    *key1 = def.row_key1[static_cast<size_t>(row)];
    *key2 = def.row_key2[static_cast<size_t>(row)];
    return *key1 >= 0 && *key1 < static_cast<int32_t>(fnd_results.combinations.size());
}

void point_label(result_cell& cell, int32_t point)
{
    if (point >= 0 && point < fnd_point_count)
        set_label(cell, fnd_points[point].label, label_size - 1);
}

void soil_pressure_row(const result_grid_def& def, int32_t row, result_cell* cells)
{
    int32_t combination = 0, point = 0;
    if (!lut_row(def, row, &combination, &point))
        return;
    set_combination(cells[0], combination);
    cells[0].label_flag = 1;
    point_label(cells[1], point);
    const auto& stresses = fnd_results.combinations[static_cast<size_t>(combination)].node_stresses;
    if (point < 0 || point >= static_cast<int32_t>(stresses.size()))
        return;
    const double pressure = stresses[static_cast<size_t>(point)].values[fnd_ns_soil_pressure];
    const double allowable = stresses[static_cast<size_t>(point)].values[fnd_ns_allowable];
    if (pressure == no_soil_pressure)
        return;  // a footing, pile or pile cap carries the point
    if (allowable != 0.0)
        set_cell_text(cells[2], format_fixed_number(pressure / allowable, 3));
    set_number(cells[3], pressure);
    set_number(cells[4], allowable);
}

void reaction_row(const result_grid_def& def, int32_t row, result_cell* cells)
{
    int32_t combination = 0, index = 0;
    if (!lut_row(def, row, &combination, &index))
        return;
    const auto& reactions = fnd_results.combinations[static_cast<size_t>(combination)].reactions;
    if (index < 0 || index >= static_cast<int32_t>(reactions.size()))
        return;
    const reaction_result& r = reactions[static_cast<size_t>(index)];
    set_combination(cells[0], combination);
    cells[0].label_flag = 1;
    if (r.item == reaction_total_number) {
        set_cell_text(cells[1], "Total");
        cells[1].label_flag = 1;
    } else {
        point_label(cells[1], r.item - 1);
    }
    for (int32_t k = 0; k < 6; ++k) {
        char text[64];
        format_reaction_value(r.values[k], text, sizeof text);
        set_cell_text(cells[2 + k], text);
    }
}

void warning_row(int32_t row, result_cell* cells)
{
    const warning_list& log = error_log_strings.foundation;
    if (row >= 0 && row < log.count && log.entries[row])
        set_cell_text(cells[0], log.entries[row]);
}

// The point label and combination of the tables whose values are not shown yet.
void combination_point_row(const result_grid_def& def, int32_t row, result_cell* cells)
{
    int32_t combination = 0, item = 0;
    if (!lut_row(def, row, &combination, &item))
        return;
    set_combination(cells[0], combination);
    cells[0].label_flag = 1;
    if (def.grid.table_id == 30109)
        point_label(cells[1], item);
}

} // namespace

int32_t concrete_results_cell_texts(int32_t table_id, int32_t row, int32_t, result_cell* cells)
{
    const int32_t columns = begin_row(table_id, cells);
    if (columns < 0)
        return 0;
    const result_grid_def* def = browser_table_for_id(table_id);
    switch (table_id) {
    case 12062: warning_row(row, cells); break;
    case 30103: soil_pressure_row(*def, row, cells); break;
    case 30110: reaction_row(*def, row, cells); break;
    case 30109: combination_point_row(*def, row, cells); break;
    default:
        if (table_id >= 30102 && table_id <= 30166)
            break;  // a foundation table whose cells are not written yet shows "No Val"
        if (table_id >= 900 && table_id <= 904)
            break;
        return -1;
    }
    return end_row(cells, columns);
}

int32_t results_cell_texts(int32_t table_id, int32_t, int32_t, result_cell* cells)
{
    // The frame programs' tables have no cases yet: every row shows the defaults.
    return begin_row(table_id, cells) < 0 ? 0 : -1;
}

int32_t design_results_cell_texts(int32_t table_id, int32_t, int32_t, result_cell* cells)
{
    // The floor program's tables have no cases yet.
    return begin_row(table_id, cells) < 0 ? 0 : -1;
}

void results_cell_dispatch(int32_t table_id, int32_t row, int32_t floor, result_cell* cells)
{
    using routine = int32_t (*)(int32_t, int32_t, int32_t, result_cell*);
    routine order[3] = {results_cell_texts, design_results_cell_texts, concrete_results_cell_texts};
    if (product_variant == 0)
        order[0] = design_results_cell_texts, order[1] = results_cell_texts;
    else if (product_variant == 3)
        order[0] = concrete_results_cell_texts, order[1] = results_cell_texts, order[2] = design_results_cell_texts;
    for (routine r : order)
        if (r(table_id, row, floor, cells) != -1)
            return;
}
