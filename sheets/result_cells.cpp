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
#include "sheets/browser_rows.h"
#include "sheets/fnd_result_cells.h"
#include "model/frame_tables.h"
#include "model/member_geometry.h"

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
    cell_label(cell, label, width);
}

void set_number(result_cell& cell, double value)
{
    cell_number(cell, value);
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

int32_t lut_third(const result_grid_def& def, int32_t row)
{
    return row >= 0 && row < static_cast<int32_t>(def.row_key3.size()) ? def.row_key3[static_cast<size_t>(row)] : 0;
}

void point_label(result_cell& cell, int32_t point)
{
    if (point >= 0 && point < fnd_point_count)
        set_label(cell, fnd_points[point].label, label_size - 1);
}

// The LC cell always; the item label only on the first row of an item's group when rows are
// listed by item.
bool group_label_shown(const result_grid_def& def, int32_t row)
{
    if (!results_listed_by_item)
        return true;
    return row >= 0 && row < static_cast<int32_t>(def.row_group_start.size()) &&
           def.row_group_start[static_cast<size_t>(row)] == 1;
}

} // namespace

void fnd_soil_pressure_cells(const node_stress_result& record, result_cell* cells)
{
    const double p = record.values[fnd_ns_soil_pressure];
    const double q = record.values[fnd_ns_allowable];
    if (p == no_soil_pressure)
        set_cell_text(cells[0], "NC");
    else if (p < 0.0)
        set_cell_text(cells[0], "0");
    else if (q == 0.0)
        set_number(cells[0], 0.0);
    else
        cell_unity(cells[0], p / q);
    if (p == no_soil_pressure)
        set_cell_text(cells[1], "NC");
    else
        set_cell_text(cells[1], p < 0.0 ? "0" : format_browse_number(p));
    if (q == no_soil_pressure)
        set_cell_text(cells[2], "NC");
    else
        set_cell_text(cells[2], q < 0.0 ? "0" : format_browse_number(q));
}

namespace {

const node_stress_result* node_stress(int32_t combination, int32_t point)
{
    const auto& stresses = fnd_results.combinations[static_cast<size_t>(combination)].node_stresses;
    if (point < 0 || point >= static_cast<int32_t>(stresses.size()))
        return nullptr;
    return &stresses[static_cast<size_t>(point)];
}

void soil_pressure_row(const result_grid_def& def, int32_t row, result_cell* cells)
{
    int32_t combination = 0, point = 0;
    if (!lut_row(def, row, &combination, &point))
        return;
    set_combination(cells[0], combination);
    if (group_label_shown(def, row))
        point_label(cells[1], point);
    else
        set_cell_text(cells[1], " ");
    if (const node_stress_result* record = node_stress(combination, point))
        fnd_soil_pressure_cells(*record, cells + 2);
}

// A reaction component: "NC" in the no-value band, "LOCKED" for a locked support.
void reaction_component(result_cell& cell, double value)
{
    if (value > 1.23398766e-10 && value < 1.23401234e-10) {
        set_cell_text(cell, "NC");
        cell.label_flag = 1;
    } else if (value == locked_reaction_value) {
        set_cell_text(cell, "LOCKED");
        cell.label_flag = 1;
    } else {
        set_number(cell, value);
    }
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
    const bool total = r.item == reaction_total_number;
    if (!group_label_shown(def, row)) {
        set_cell_text(cells[1], " ");
    } else if (total) {
        set_cell_text(cells[1], "Totals:");
        cells[1].label_flag = 1;
    } else if (r.assembled == reaction_kind_wall) {
        const int32_t wall = r.item - 1;
        if (fnd_retainingwall_values && wall >= 0 && wall < fnd_retaining_wall_count) {
            set_label(cells[1], fnd_retainingwall_values[wall].label, label_size - 1);
        }
    } else {
        point_label(cells[1], r.item - 1);
    }
    // The two-dimensional program's form of the table shows X, Y and MZ only: never write past
    // the row's cells.
    const int32_t columns = def.grid.col_count;
    static const int32_t all[6] = {0, 1, 2, 3, 4, 5};
    static const int32_t in_plane[3] = {0, 1, 5};
    const int32_t* components = columns == 5 ? in_plane : all;
    const int32_t shown = columns == 5 ? 3 : 6;
    for (int32_t k = 0; k < shown && 2 + k < columns; ++k) {
        const int32_t component = components[k];
        if (total && component >= 3)
            set_cell_text(cells[2 + k], " ");
        else
            reaction_component(cells[2 + k], r.values[component]);
    }
    if (total || r.item < 1 || r.assembled == reaction_kind_wall)
        return;
    int32_t position = -1;
    find_joint_boundary(r.item - 1, &position, 1);
    if (position < 0 || !fnd_boundary_codes || position >= fnd_boundary_record_count)
        return;
    for (int32_t k = 0; k < shown && 2 + k < columns; ++k)
        if (fnd_boundary_codes[position].codes[components[k]] == 1) {
            set_cell_text(cells[2 + k], "NC");
            cells[2 + k].label_flag = 1;
        }
}

void deflection_row(const result_grid_def& def, int32_t row, result_cell* cells)
{
    int32_t combination = 0, index = 0;
    if (!lut_row(def, row, &combination, &index))
        return;
    const auto& deflections = fnd_results.combinations[static_cast<size_t>(combination)].deflections;
    set_combination(cells[0], combination);
    if (index < 0 || index >= static_cast<int32_t>(deflections.size()))
        return;
    const force_result& d = deflections[static_cast<size_t>(index)];
    if (group_label_shown(def, row))
        point_label(cells[1], index);
    else
        set_cell_text(cells[1], " ");
    set_number(cells[2], d.values[1]);
    set_cell_text(cells[3], format_browse_exp_number(d.values[3]));
    set_cell_text(cells[4], format_browse_exp_number(d.values[5]));
}

void plate_label(result_cell& cell, int32_t plate)
{
    if (fnd_plate_data && plate >= 0 && plate < fnd_plate_count)
        set_label(cell, fnd_plate_data[plate].label, label_size - 1);
}

void plate_force_row(const result_grid_def& def, int32_t row, result_cell* cells)
{
    int32_t combination = 0, index = 0;
    if (!lut_row(def, row, &combination, &index))
        return;
    const auto& elements = fnd_results.combinations[static_cast<size_t>(combination)].elements;
    set_combination(cells[0], combination);
    if (index < 0 || index >= static_cast<int32_t>(elements.size()))
        return;
    const plate_element_result& e = elements[static_cast<size_t>(index)];
    if (group_label_shown(def, row))
        plate_label(cells[1], e.header.item >= 0 ? e.header.item : index);
    else
        set_cell_text(cells[1], " ");
    for (int32_t k = 0; k < 5; ++k)
        set_number(cells[2 + k], e.values[k]);
}

void plate_corner_row(const result_grid_def& def, int32_t row, result_cell* cells)
{
    int32_t combination = 0, index = 0;
    if (!lut_row(def, row, &combination, &index))
        return;
    const int32_t corner = std::clamp(lut_third(def, row), 0, 3);
    const auto& corners = fnd_results.combinations[static_cast<size_t>(combination)].corner_forces;
    if (index < 0 || index >= static_cast<int32_t>(corners.size()))
        return;
    const corner_forces_result& f = corners[static_cast<size_t>(index)];
    const int32_t plate = f.header.item >= 0 ? f.header.item : index;
    if (corner == 0)
        set_combination(cells[0], combination);
    else
        set_cell_text(cells[0], " ");
    if (!group_label_shown(def, row) && corner == 0) {
        set_cell_text(cells[1], " ");
    } else if (corner == 0) {
        plate_label(cells[1], plate);
    } else {
        set_cell_text(cells[1], " ");
        cells[1].label_flag = 1;
    }
    const int32_t* points = fnd_plate_data && plate >= 0 && plate < fnd_plate_count ? fnd_plate_data[plate].corners : nullptr;
    const bool triangle = points && (points[3] == 0 || points[3] == points[2] || points[3] == points[0]);
    if (corner == 3 && triangle) {
        set_cell_text(cells[2], " ");
        cells[2].label_flag = 1;
        for (int32_t k = 3; k < 6; ++k)
            set_cell_text(cells[k], " ");
        return;
    }
    if (points)
        point_label(cells[2], points[corner] - 1);
    static const int32_t components[3] = {1, 3, 5};  // Y, MX, MZ of the corner's six
    for (int32_t k = 0; k < 3; ++k)
        set_number(cells[3 + k], f.values[6 * corner + components[k]]);
}

void warning_row(int32_t row, result_cell* cells, int32_t columns)
{
    if (row == -1) {
        for (int32_t c = 0; c < columns; ++c)
            set_cell_text(cells[c], "Err");
        return;
    }
    const warning_list& log = error_log_strings.foundation;
    if (row >= 0 && row < log.count && log.entries[row]) {
        set_cell_text(cells[0], trim_copy(log.entries[row], 2));
        cells[0].label_flag = 1;
    }
}

} // namespace

int32_t concrete_results_cell_texts(int32_t table_id, int32_t row, int32_t, result_cell* cells)
{
    const int32_t columns = begin_row(table_id, cells);
    if (columns < 0)
        return 0;
    const result_grid_def* def = browser_table_for_id(table_id);
    switch (table_id) {
    case 12062: warning_row(row, cells, columns); break;
    case 30103: soil_pressure_row(*def, row, cells); break;
    case 30109: deflection_row(*def, row, cells); break;
    case 30110: reaction_row(*def, row, cells); break;
    case 30114: plate_force_row(*def, row, cells); break;
    case 30115: plate_corner_row(*def, row, cells); break;
    default:
        if (fnd_element_cell_texts(table_id, row, cells) >= 0)
            break;
        if (table_id >= 30102 && table_id <= 30166)
            break;  // a foundation table whose records the design does not keep yet shows "No Val"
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
