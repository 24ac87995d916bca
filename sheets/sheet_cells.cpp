#include "sheets/sheet_cells.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <cstdio>
#include <cstring>

#include "core/error_state.h"
#include "sheets/result_tables.h"
#include "core/frame_windows.h"
#include "core/number_format.h"
#include "core/text_fields.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/load_lists.h"
#include "model/material_tables.h"
#include "results/design_cut_list.h"
#include "results/solution_flags.h"
#include "settings/grid_col_widths.h"
#include "sheets/grid_tabs.h"
#include "sheets/grid_window.h"
#include "sheets/sheet_columns.h"
#include "units/unit_labels.h"
#include "sheets/input_grid_defs.h"
#include "sheets/sheet_rows.h"

namespace {

enum class cell_field { label, number, integer, choice, check };

// One column: how its cells read and store their field. Accessors take the absolute row.
struct column_layout {
    const char* header;
    int32_t width;
    int32_t kind;
    cell_field field;
    char* (*label)(int32_t row) = nullptr;
    int32_t label_width = label_size - 1;
    double* (*number)(int32_t row) = nullptr;
    int32_t* (*integer)(int32_t row) = nullptr;
    const char* const* choices = nullptr;  // null-ended, for choice columns
};

struct sheet_layout {
    int32_t table_id;
    const char* title;
    const column_layout* columns;
    int32_t column_count;
};

// Header patterns of each built table; "%s" slots take the column's unit label.
std::map<int32_t, std::array<const char*, grid_max_columns>> column_formats;

// The frame's status-line message: wParam the part, lParam the text.
constexpr UINT status_text_message = 1025;

constexpr int32_t error_invalid_entry = 1000;

column_layout label_column(const char* header, int32_t width, char* (*label)(int32_t), int32_t label_width = label_size - 1)
{
    column_layout c{header, width, 0, cell_field::label};
    c.label = label;
    c.label_width = label_width;
    return c;
}
column_layout number_column(const char* header, int32_t width, double* (*number)(int32_t))
{
    column_layout c{header, width, 0, cell_field::number};
    c.number = number;
    return c;
}
const column_layout frame_combination_columns[] = {
    label_column("Description", 140, [](int32_t r) { return LC_data[r].label; }),
    label_column("Category 1", 90, [](int32_t r) { return LC_data[r].entry_labels[0]; }),
    number_column("Factor 1", 60, [](int32_t r) { return &LC_data[r].factors[0]; }),
};

template <size_t N>
constexpr sheet_layout sheet(int32_t id, const char* title, const column_layout (&columns)[N])
{
    return {id, title, columns, static_cast<int32_t>(N)};
}

const sheet_layout sheets[] = {
    sheet(640, "Load Combinations", frame_combination_columns),
};

const sheet_layout* sheet_of(int32_t table_id)
{
    for (const sheet_layout& s : sheets)
        if (s.table_id == table_id)
            return &s;
    return nullptr;
}

const column_layout* column_of(const grid_def* def, int32_t column)
{
    const sheet_layout* s = def ? sheet_of(def->table_id) : nullptr;
    if (!s || column < 0 || column >= s->column_count)
        return nullptr;
    return &s->columns[column];
}

// The load sheets carry the load-category selector above their header.
int32_t strip_height(int32_t table_id)
{
    switch (table_id) {
    case 610: case 620: case 621: case 630: case 635: case 636: case 637: case 659: case 660:
    case 30003: case 30004: case 30005:
        return 32;
    }
    return 0;
}

bool read_number(const char* text, double* value)
{
    while (*text == ' ')
        ++text;
    if (*text == '+')
        ++text;
    const char* end = text + std::strlen(text);
    while (end > text && end[-1] == ' ')
        --end;
    if (end == text)
        return false;
    auto parsed = std::from_chars(text, end, *value);
    return parsed.ec == std::errc() && parsed.ptr == end;
}

int32_t choice_index(const column_layout& c, int32_t value)
{
    for (int32_t i = 0; c.choices[i]; ++i)
        if (i == value)
            return i;
    return -1;
}

// Another row of the table already holds the padded label (case ignored).
bool label_taken(const grid_def* def, const column_layout& c, int32_t row, const char* padded)
{
    const int32_t rows = sheet_row_count(def);
    char other[grid_title_size];
    for (int32_t r = 0; r < rows; ++r) {
        if (r == row)
            continue;
        std::snprintf(other, sizeof other, "%.*s", c.label_width, c.label(r));
        pad_text(other, c.label_width);
        if (compare_nocase(other, padded) == 0)
            return true;
    }
    return false;
}

// The sheets whose own columns are not written yet keep a plain field-by-field commit.
void store_legacy_cell(const grid_def* def, int32_t row, int32_t column, int32_t* result, char* typed)
{
    const column_layout* c = column_of(def, column);
    if (!c || row < 0 || row >= sheet_row_count(def) || c->kind < 0)
        return;
    switch (c->field) {
    case cell_field::label: {
        pad_text(typed, c->label_width);
        if (is_blank_text(typed)) {
            error_id = error_blank_label;
            return;
        }
        if (label_taken(def, *c, row, typed)) {
            set_error_entry_text(typed);
            error_id = error_label_used;
            return;
        }
        std::memcpy(c->label(row), typed, c->label_width + 1);
        break;
    }
    case cell_field::number: {
        double value = 0.0;
        if (!read_number(typed, &value)) {
            set_error_entry_text(typed);
            error_id = error_invalid_entry;
            return;
        }
        *c->number(row) = value;
        break;
    }
    case cell_field::integer: {
        double value = 0.0;
        if (!read_number(typed, &value) || value != static_cast<int32_t>(value)) {
            set_error_entry_text(typed);
            error_id = error_invalid_entry;
            return;
        }
        *c->integer(row) = static_cast<int32_t>(value);
        break;
    }
    case cell_field::choice: {
        trim_text(typed, 2);
        int32_t found = -1;
        for (int32_t i = 0; c->choices[i] && found < 0; ++i)
            if (std::strcmp(c->choices[i], typed) == 0)
                found = i;
        if (found < 0) {
            error_id = error_invalid_entry;
            return;
        }
        *c->integer(row) = found;
        break;
    }
    case cell_field::check:
        *c->integer(row) = (typed[0] == 'n' || typed[0] == 'N' || typed[0] == '0') ? 0 : 1;
        break;
    }
    model_saved = 0;
    *result = 1;
}

} // namespace

void input_grid_def(int32_t table_id, grid_def* def)
{
    def->tab_group = -1;
    def->table_id = table_id;
    def->row_number_width = 50;
    def->header_top = strip_height(table_id);
    def->host_kind = (table_id >= 688 && table_id <= 692) ? 1 : 0;
    def->header_stride = grid_header_stride;
    def->win_x = def->win_y = def->win_w = def->win_h = grid_unset_position;
    const grid_width_entry* saved = find_grid_col_widths(table_id);
    for (int32_t k = 0; k < grid_max_columns; ++k) {
        def->col_width[k] = saved ? std::min(saved->widths[k], grid_max_saved_width) : grid_default_col_width;
        def->col_rule[k] = 1;
        column_formats[table_id][k] = " ";
    }
    if (const sheet_definition* s = find_sheet_definition(table_id)) {
        std::snprintf(def->sheet_title, sizeof def->sheet_title, "%s", s->title);
        std::snprintf(def->popup_menu, sizeof def->popup_menu, "%s", s->popup_menu);
        def->toolbar_kind = s->toolbar_id;
        def->col_count = s->column_count;
        for (int32_t k = 0; k < s->column_count; ++k) {
            def->col_kind[k] = s->columns[k].kind;
            column_formats[table_id][k] = s->columns[k].header_now ? s->columns[k].header_now() : s->columns[k].header;
        }
    } else if (const sheet_layout* legacy = sheet_of(table_id)) {
        std::snprintf(def->sheet_title, sizeof def->sheet_title, "%s", legacy->title);
        std::snprintf(def->popup_menu, sizeof def->popup_menu, "%s", "GRIDPOPUP");
        def->toolbar_kind = 851;
        def->col_count = legacy->column_count;
        for (int32_t k = 0; k < legacy->column_count; ++k) {
            def->col_kind[k] = legacy->columns[k].kind;
            column_formats[table_id][k] = legacy->columns[k].header;
            if (!saved)
                def->col_width[k] = legacy->columns[k].width;
        }
    } else {
        // Sheets whose columns are not written yet still need a caption to be found by.
        std::snprintf(def->sheet_title, sizeof def->sheet_title, "Spreadsheet %d", table_id);
        def->col_count = 0;
    }
    // A tabbed sheet keeps room for its tab strip above the headers.
    def->tab_group = input_tab_strip(table_id);
    if (def->tab_group > 0)
        def->header_top += grid_tab_margin;
    grid_unit_headers(table_id, def);
    std::snprintf(def->sheet_caption, sizeof def->sheet_caption, "%s", def->sheet_title);
    def->col_left[0] = def->row_number_width;
    for (int32_t k = 1; k <= def->col_count; ++k)
        def->col_left[k] = def->col_left[k - 1] + def->col_width[k - 1];
}

void grid_unit_headers(int32_t table_id, grid_def* def)
{
    auto formats = column_formats.find(table_id);
    if (formats == column_formats.end())
        return;
    const sheet_definition* s = find_sheet_definition(table_id);
    for (int32_t k = 0; k < def->col_count; ++k) {
        const char* format = formats->second[k] ? formats->second[k] : " ";
        const int32_t slot = s ? s->columns[k].unit_slot : no_unit;
        const int32_t second = s ? s->columns[k].unit_slot_2 : no_unit;
        if (slot != no_unit && second != no_unit)
            std::snprintf(def->header_text[k], grid_header_stride, format, units_labels[slot], units_labels[second]);
        else if (slot != no_unit)
            std::snprintf(def->header_text[k], grid_header_stride, format, units_labels[slot]);
        else
            std::snprintf(def->header_text[k], grid_header_stride, "%s", format);
    }
    if (!mdi_client_window || !def->sheet_caption[0])
        return;
    HWND open = FindWindowEx(mdi_client_window, nullptr, "Grid Window", def->sheet_caption);
    if (open && GetDlgItem(open, grid_header_id))
        set_grid_header_items(open, *def);
}

void build_input_grid_defs()
{
    int32_t count = 0;
    const int32_t* ids = grid_table_ids(&count);
    for (int32_t i = 0; i < count; ++i)
        if (grid_def* def = grid_definition_of(ids[i]))
            input_grid_def(ids[i], def);
    fill_result_tables_again();
    build_grid_tab_defs();
}

void input_cell_texts(const grid_def* def, int32_t row, int32_t column, int32_t, char* text, COLORREF* colour,
                      int32_t* flag)
{
    std::snprintf(text, grid_title_size, "%s", "No Val");
    if (colour)
        *colour = RGB(0, 0, 0);
    int32_t is_name = 0;
    if (const sheet_definition* s = def ? find_sheet_definition(def->table_id) : nullptr) {
        if (column >= 0 && column < s->column_count && row >= 0 && row < s->row_count()) {
            s->columns[column].text(row, text, &is_name);
            trim_right(text);
            if (colour && s->columns[column].greyed && s->columns[column].greyed(row))
                *colour = RGB(128, 128, 128);
        }
        if (flag)
            *flag = is_name;
        return;
    }
    if (flag)
        *flag = 0;
    const column_layout* c = column_of(def, column);
    if (!c || row < 0 || row >= sheet_row_count(def))
        return;
    text[0] = '\0';
    switch (c->field) {
    case cell_field::label:
        std::snprintf(text, grid_title_size, "%.*s", c->label_width, c->label(row));
        trim_right(text);
        break;
    case cell_field::number:
        std::snprintf(text, grid_title_size, "%s", format_spread_number(*c->number(row)));
        break;
    case cell_field::integer:
    case cell_field::check:
        std::snprintf(text, grid_title_size, "%d", *c->integer(row));
        break;
    case cell_field::choice: {
        const int32_t index = choice_index(*c, *c->integer(row));
        std::snprintf(text, grid_title_size, "%s", index >= 0 ? c->choices[index] : "");
        break;
    }
    }
}

void input_cell_texts_simple(const grid_def* def, int32_t row, int32_t column, char* text)
{
    COLORREF colour = 0;
    int32_t flag = 0;
    input_cell_texts(def, row, column, 0, text, &colour, &flag);
}

bool sheet_edit_allowed(int32_t table_id)
{
    switch (table_id) {
    case 685: case 686: case 687: case 30006: case 30007:
        return true;  // these close their reports or redesign in place instead
    }
    return clear_results_for_edit(0) != 0;
}

int32_t store_cell_value(const grid_def* def, int32_t row, int32_t column, int32_t* result, const char* text)
{
    *result = 0;
    if (!def)
        return 1;
    if (!sheet_edit_allowed(def->table_id))
        return 0;
    error_id = 0;
    char typed[grid_title_size];
    std::snprintf(typed, sizeof typed, "%s", text ? text : "");
    if (const sheet_definition* s = find_sheet_definition(def->table_id)) {
        if (column < 0 || column >= s->column_count || row < 0 || row >= s->row_count() || s->columns[column].kind <= 0)
            return 1;
        int32_t repaint = 1;
        s->columns[column].commit(row, typed, &repaint);
        // Only an accepted value changes the model; a notice keeps the value it reports on.
        if (error_id == 0 || error_id == notice_shear_modulus_mismatch) {
            if (s->accepted)
                s->accepted();
            model_saved = 0;
            *result = repaint;
        }
        return 1;
    }
    store_legacy_cell(def, row, column, result, typed);
    return 1;
}

void fill_cell_choices(HWND combo, int32_t table_id, int32_t column, int32_t screen_row, int32_t first_row)
{
    const grid_def* def = grid_definition_of(table_id);
    const int32_t row = first_row + screen_row;
    if (const sheet_definition* s = find_sheet_definition(table_id)) {
        if (column < 0 || column >= s->column_count || !s->columns[column].choices || row < 0 || row >= s->row_count())
            return;
        cell_choices choices;
        s->columns[column].choices(row, &choices);
        for (const std::string& item : choices.items)
            SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        SendMessage(combo, CB_SETCURSEL, choices.selected, 0);
        return;
    }
    const column_layout* c = column_of(def, column);
    if (!c || !c->choices)
        return;
    for (int32_t i = 0; c->choices[i]; ++i)
        SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(c->choices[i]));
    if (row >= 0 && row < sheet_row_count(def))
        SendMessage(combo, CB_SETCURSEL, choice_index(*c, *c->integer(row)), 0);
}

// The check-box column of a sheet definition, or null.
static const sheet_column* defined_check(const grid_def* def, int32_t row, int32_t column)
{
    const sheet_definition* s = def ? find_sheet_definition(def->table_id) : nullptr;
    if (!s || column < 0 || column >= s->column_count || s->columns[column].kind != col_kind_check || row < 0 ||
        row >= s->row_count())
        return nullptr;
    return &s->columns[column];
}

int32_t check_cell_value(const grid_def* def, int32_t row, int32_t column)
{
    if (const sheet_column* c = defined_check(def, row, column)) {
        char text[cell_text_size] = "";
        int32_t ignored = 0;
        c->text(row, text, &ignored);
        return typed_whole(text) ? 1 : 0;
    }
    const column_layout* c = column_of(def, column);
    if (!c || c->field != cell_field::check || row < 0 || row >= sheet_row_count(def))
        return 0;
    return *c->integer(row) ? 1 : 0;
}

void set_check_cell_value(const grid_def* def, int32_t row, int32_t column, int32_t value)
{
    if (const sheet_column* c = defined_check(def, row, column)) {
        int32_t repaint = 0;
        c->commit(row, value ? "1" : "0", &repaint);
        model_saved = 0;
        return;
    }
    const column_layout* c = column_of(def, column);
    if (!c || c->field != cell_field::check || row < 0 || row >= sheet_row_count(def))
        return;
    *c->integer(row) = value ? 1 : 0;
    model_saved = 0;
}

void status_help_text(int32_t table_id, int32_t column, int32_t row, int32_t rows)
{
    if (!main_window)
        return;
    for (WPARAM part = 0; part < 3; ++part)
        SendMessage(main_window, status_text_message, part, reinterpret_cast<LPARAM>(""));
    if (table_id == 0 && column == 0)
        return;
    if (rows == 0) {
        if (table_id != 621 && table_id != 636)
            SendMessage(main_window, status_text_message, 0,
                        reinterpret_cast<LPARAM>("Press a key or click the mouse to begin data entry..."));
        return;
    }
    const sheet_definition* s = find_sheet_definition(table_id);
    if (!s || column < 0 || column >= s->column_count)
        return;
    const sheet_column& c = s->columns[column];
    const char* help = c.help_now && c.help_now() ? c.help_now() : c.help;
    if (c.help_of_row && row >= 0 && row < s->row_count())
        help = c.help_of_row(row);
    if (!help)
        return;
    SendMessage(main_window, status_text_message, 0, reinterpret_cast<LPARAM>(help));
    if (c.unit_now) {
        char unit[grid_header_stride];
        std::snprintf(unit, sizeof unit, "\t%s", c.unit_now());
        SendMessage(main_window, status_text_message, 1, reinterpret_cast<LPARAM>(unit));
    } else if (c.unit_text) {
        char unit[grid_header_stride];
        std::snprintf(unit, sizeof unit, "\t%s", c.unit_text);
        SendMessage(main_window, status_text_message, 1, reinterpret_cast<LPARAM>(unit));
    } else if (c.unit_slot != no_unit) {
        char unit[grid_header_stride];
        if (c.unit_slot_2 != no_unit)
            std::snprintf(unit, sizeof unit, "\t%s,%s", units_labels[c.unit_slot], units_labels[c.unit_slot_2]);
        else
            std::snprintf(unit, sizeof unit, "\t%s", units_labels[c.unit_slot]);
        SendMessage(main_window, status_text_message, 1, reinterpret_cast<LPARAM>(unit));
    }
}
