// "Area Loads", "Point Loads and Moments", "Line Loads " and "Load Categories" of the foundation
// program. The three load sheets show the working list of their current load category; every
// accepted commit is written back into the whole table.
#include <cstdio>
#include <cstring>

#include "app/load_category_names.h"
#include "core/error_state.h"
#include "core/text_fields.h"
#include "model/fnd_tables.h"
#include "model/load_lists.h"
#include "results/combination_expansion.h"
#include "sheets/sheet_columns.h"
#include "sheets/sheet_rows.h"
#include "units/unit_choices.h"

namespace {

constexpr int32_t label_width = label_size - 1;

// The working list's records go back over the category's records of the whole table, in order.
template <typename Load>
void write_back(const Load* working, int32_t working_count, Load* table, int32_t table_count, int32_t category)
{
    int32_t k = 0;
    for (int32_t i = 0; i < table_count && k < working_count; ++i)
        if (table[i].category == category)
            table[i] = working[k++];
}

void area_written_back()
{
    write_back(cur_FNDarea_loads, cur_FNDarea_load_count, fnd_area_loads, fnd_area_load_count, cur_area_load_category);
}
void point_written_back()
{
    write_back(cur_FNDpoint_loads, cur_FNDpoint_load_count, fnd_point_loads, fnd_point_load_count,
               cur_point_load_category);
}
void line_written_back()
{
    write_back(cur_FNDline_loads, cur_FNDline_load_count, fnd_line_loads, fnd_line_load_count, cur_line_load_category);
}

// Row of the whole area-load table behind working row r; -1 when none is.
int32_t area_table_row(int32_t r)
{
    for (int32_t i = 0, k = 0; i < fnd_area_load_count; ++i)
        if (fnd_area_loads[i].category == cur_area_load_category && k++ == r)
            return i;
    return -1;
}

const char* area_label(int32_t r) { return fnd_area_loads[r].label; }

int32_t area_rows() { return cur_FNDarea_load_count; }
int32_t point_rows() { return cur_FNDpoint_load_count; }
int32_t line_rows() { return cur_FNDline_load_count; }
int32_t category_rows() { return used_load_categories(); }

// Force codes 'X' 'Y' 'Z'; moments about an axis are the lower-case letters.
constexpr int32_t direction_codes[6] = {'X', 'Y', 'Z', 'x', 'y', 'z'};
constexpr const char* direction_texts[6] = {"X", "Y", "Z", "MX", "MY", "MZ"};

void direction_text(int32_t code, char* out)
{
    out[0] = '\0';
    if (code > 119)
        std::snprintf(out, cell_text_size, "M%c", static_cast<char>(code - 32));
    else if (code > 0 && code < 128)
        std::snprintf(out, cell_text_size, "%c", static_cast<char>(code));
}

void store_direction(int32_t r, const char* t)
{
    const char* p = t;
    while (*p == ' ')
        ++p;
    char c = *p;
    if (c == 'M' || c == 'm') {
        c = p[1];
        if (c == 'X' || c == 'Y' || c == 'Z')
            c = static_cast<char>(c + 32);
    }
    if (!c || !std::strchr("XYZxyz", c)) {
        set_error_entry_text(t);
        error_id = error_bad_direction;
        return;
    }
    cur_FNDpoint_loads[r].direction = c;
}

void magnitude_text(double v, char* out) { blank_number_cell_text(v, 0.0, out); }

const sheet_column area_columns[] = {
    {"Label", 3, no_unit, "Area Load Label",
     [](int32_t r, char* out, int32_t* name) { label_cell_text(cur_FNDarea_loads[r].label, label_width, out, name); },
     [](int32_t r, const char* t, int32_t*) {
         // Labels are unique among the area loads of every category.
         char padded[label_size];
         if (accept_label(t, area_table_row(r), fnd_area_load_count, area_label, label_width, padded))
             std::memcpy(cur_FNDarea_loads[r].label, padded, label_size);
     }},
    {"Magnitude[%s]", 1, label_slot_area_loads, "Magnitude",
     [](int32_t r, char* out, int32_t*) { magnitude_text(cur_FNDarea_loads[r].magnitude, out); },
     [](int32_t r, const char* t, int32_t*) { cur_FNDarea_loads[r].magnitude = typed_real(t); }},
};

const sheet_column point_columns[] = {
    {"Label", 3, no_unit, "Point load is applied to",
     [](int32_t r, char* out, int32_t* name) { fnd_point_number_text(cur_FNDpoint_loads[r].point, out, name); },
     [](int32_t r, const char* t, int32_t*) { store_fnd_point_number(&cur_FNDpoint_loads[r].point, t); }},
    {"Direction", 4, no_unit, "Direction for the Concentrated Load or Moment",
     [](int32_t r, char* out, int32_t* name) {
         direction_text(cur_FNDpoint_loads[r].direction, out);
         *name = 1;
     },
     [](int32_t r, const char* t, int32_t*) { store_direction(r, t); },
     [](int32_t r, cell_choices* out) {
         for (int32_t k = 0; k < 6; ++k) {
             out->items.emplace_back(direction_texts[k]);
             if (direction_codes[k] == cur_FNDpoint_loads[r].direction)
                 out->selected = k;
         }
     }},
    {"Magnitude[%s,%s]", 1, label_slot_forces, "Load or Moment Magnitude",
     [](int32_t r, char* out, int32_t*) { magnitude_text(cur_FNDpoint_loads[r].magnitude, out); },
     [](int32_t r, const char* t, int32_t*) { cur_FNDpoint_loads[r].magnitude = typed_real(t); },
     nullptr, label_slot_moments},
};

const sheet_column line_columns[] = {
    {"Start Point", 3, no_unit, "Start point for the line load",
     [](int32_t r, char* out, int32_t* name) { fnd_point_number_text(cur_FNDline_loads[r].start_point, out, name); },
     [](int32_t r, const char* t, int32_t*) { store_fnd_point_number(&cur_FNDline_loads[r].start_point, t); }},
    {"End Point", 3, no_unit, "End point for the line load",
     [](int32_t r, char* out, int32_t* name) { fnd_point_number_text(cur_FNDline_loads[r].end_point, out, name); },
     [](int32_t r, const char* t, int32_t*) { store_fnd_point_number(&cur_FNDline_loads[r].end_point, t); }},
    {"Start Magnitude[%s]", 1, label_slot_linear_forces, "Start magnitude",
     [](int32_t r, char* out, int32_t*) { magnitude_text(cur_FNDline_loads[r].start_magnitude, out); },
     [](int32_t r, const char* t, int32_t*) { cur_FNDline_loads[r].start_magnitude = typed_real(t); }},
    {"End Magnitude[%s]", 1, label_slot_linear_forces, "End magnitude",
     [](int32_t r, char* out, int32_t*) { magnitude_text(cur_FNDline_loads[r].end_magnitude, out); },
     [](int32_t r, const char* t, int32_t*) { cur_FNDline_loads[r].end_magnitude = typed_real(t); }},
};

void count_text(int32_t count, char* out)
{
    out[0] = '\0';
    if (count != 0)
        std::snprintf(out, cell_text_size, "%d", count);
}

void stores_nothing(int32_t, const char*, int32_t*) {}

// The code column's help line is the full name of the row's category.
const sheet_column category_columns[] = {
    {"Category", 3, no_unit, nullptr,
     [](int32_t r, char* out, int32_t* name) {
         const int32_t c = used_category_list[r];
         label_cell_text(c >= 0 && c < load_category_count ? load_category_codes[c + 1] : "", 11, out, name);
     },
     stores_nothing, nullptr, no_unit, nullptr, nullptr, nullptr, nullptr, nullptr,
     [](int32_t r) { return load_category_name(used_category_list[r]); }},
    {"Point Loads", -2, no_unit, nullptr,
     [](int32_t r, char* out, int32_t*) { count_text(used_category_point_counts[r], out); }, stores_nothing},
    {"Line Loads", -2, no_unit, nullptr,
     [](int32_t r, char* out, int32_t*) { count_text(used_category_line_counts[r], out); }, stores_nothing},
    {"Area Loads", -2, no_unit, nullptr,
     [](int32_t r, char* out, int32_t*) { count_text(used_category_area_counts[r], out); }, stores_nothing},
};

const sheet_definition load_sheets[] = {
    // Every accepted commit goes back into the whole load table.
    define_sheet(30003, "Area Loads", "FND_SLAB_GRID_POPUP_MENU", 905, 0, area_columns, area_rows, area_written_back),
    define_sheet(30004, "Point Loads and Moments", "FND_LOADGRID_POPUP_MENU", 850, 0, point_columns, point_rows,
                 point_written_back),
    define_sheet(30005, "Line Loads ", "FND_LOADGRID_POPUP_MENU", 850, 0, line_columns, line_rows, line_written_back),
    define_sheet(30014, "Load Categories", "FNDLOADCATGRID_POPUP_MENU", 906, 0, category_columns, category_rows),
};

} // namespace

const sheet_definition* fnd_load_sheet(int32_t table_id)
{
    for (const sheet_definition& s : load_sheets)
        if (s.table_id == table_id)
            return &s;
    return nullptr;
}
