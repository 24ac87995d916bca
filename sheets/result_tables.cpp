#include "sheets/result_tables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "settings/global_params.h"
#include "settings/grid_col_widths.h"
#include "sheets/grid_window.h"
#include "units/unit_labels.h"

namespace {

// A map keeps each record at one address for the run of the program.
std::map<int32_t, result_grid_def> tables;

// Copies at most size - 1 characters and always terminates.
void copy_bounded(char* out, int32_t size, const char* text)
{
    if (size <= 0)
        return;
    const size_t n = std::min(std::strlen(text), static_cast<size_t>(size - 1));
    std::memcpy(out, text, n);
    out[n] = '\0';
}

// Tables whose code-symbol columns drop "Phi*" under some foundation concrete codes.
bool drops_phi(int32_t table_id, int32_t code)
{
    if (table_id == 30105)
        return code == 4 || code == 5 || code == 7 || code == 13 || code == 14;
    if (table_id == 30102 || table_id == 30120 || table_id == 30126)
        return code == 14;
    return false;
}

bool is_code_symbol_column(int32_t table_id, int32_t column)
{
    switch (table_id) {
    case 30102: return column >= 4 && column <= 6;
    case 30105: return column >= 8 && column <= 10;
    case 30120: return column == 8;
    case 30126: return column == 6;
    default: return false;
    }
}

HWND open_browser_named(const char* name)
{
    if (!mdi_client_window || !name[0])
        return nullptr;
    for (HWND child = GetWindow(mdi_client_window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char class_name[64] = {};
        char caption[grid_title_size] = {};
        GetClassName(child, class_name, sizeof class_name);
        GetWindowText(child, caption, sizeof caption);
        if (std::strcmp(class_name, "Browser Window") == 0 && std::strcmp(caption, name) == 0)
            return child;
    }
    return nullptr;
}

} // namespace

void format_header(char* out, int32_t size, const char* format, const char* const* args, int32_t arg_count)
{
    if (size <= 0)
        return;
    int32_t n = 0;
    int32_t next_arg = 0;
    auto put = [&](char c) {
        if (n < size - 1)
            out[n++] = c;
    };
    for (const char* p = format; *p; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            const char* arg = next_arg < arg_count ? args[next_arg] : "";
            ++next_arg;
            for (const char* a = arg; *a; ++a)
                put(*a);
            ++p;
        } else if (p[0] == '%' && p[1] == '%') {
            put('%');
            ++p;
        } else {
            put(*p);
        }
    }
    out[n] = '\0';
}

void unit_kind_label(result_unit kind, char* out, int32_t size)
{
    int32_t slot = -1;
    switch (kind) {
    case u_length: case u_length_sq: slot = label_slot_lengths; break;
    case u_dimension: case u_dimension_sq: case u_dimension_4: slot = label_slot_dimensions; break;
    case u_material_strength: slot = label_slot_material_strengths; break;
    case u_force: slot = label_slot_forces; break;
    case u_linear_force: slot = label_slot_linear_forces; break;
    case u_moment: slot = label_slot_moments; break;
    case u_area_load: slot = label_slot_area_loads; break;
    case u_stress: slot = label_slot_stresses; break;
    case u_deflection: slot = label_slot_deflections; break;
    case u_weight: slot = label_slot_density_weight; break;
    case u_moment_per_length: {
        const char* args[2] = {units_labels[label_slot_moments], units_labels[label_slot_lengths]};
        format_header(out, size, "%s/%s", args, 2);
        return;
    }
    default: break;
    }
    copy_bounded(out, size, slot >= 0 ? units_labels[slot] : "");
}

void clear_result_tables()
{
    tables.clear();
}

namespace {

// The saved widths of the table: the last row that carries its id wins; widths above 800 are cut
// and a missing or unusable width (0 or less, as a damaged file gives) takes the default.
void saved_widths(int32_t table_id, int32_t* widths)
{
    const grid_width_entry* found = nullptr;
    for (const grid_width_entry& entry : grid_col_widths)
        if (entry.table_id == table_id && table_id != 0)
            found = &entry;
    for (int32_t c = 0; c < grid_max_columns; ++c) {
        const int32_t w = found && c < grid_width_columns ? found->widths[c] : grid_default_col_width;
        widths[c] = w <= 0 ? grid_default_col_width : std::min(w, grid_max_saved_width);
    }
}

} // namespace

void results_grid_def(int32_t table_id, result_grid_def& def)
{
    grid_def& g = def.grid;
    g.table_id = table_id;
    def.paint_mode = 1;
    def.row_count = 0;
    g.win_x = g.win_y = g.win_w = g.win_h = grid_unset_position;
    g.tab_group = -1;
    g.host_kind = 0;
    def.rebuild_flag = 0;
    def.grid_top = 0;
    g.row_number_width = result_row_number_width;
    g.header_stride = result_header_width;
    def.current_choice = 0;
    def.row_key1.clear();
    def.row_key2.clear();
    def.row_key3.clear();
    def.row_group_start.clear();
    def.row_line_mark.clear();
    for (int32_t c = 0; c < grid_max_columns; ++c) {
        g.col_rule[c] = 1;
        g.col_kind[c] = 0;
        def.header_formats[c] = " ";
    }
    saved_widths(table_id, g.col_width);

    const result_table_layout* layout = result_table_layout_of(table_id);
    if (!layout) {
        g.col_count = 0;
        g.sheet_title[0] = '\0';
        g.popup_menu[0] = '\0';
        for (auto& text : g.header_text)
            text[0] = '\0';
        return;
    }
    copy_bounded(g.sheet_title, grid_title_size, layout->title);
    copy_bounded(g.popup_menu, grid_popup_menu_size, layout->popup_menu);
    g.toolbar_kind = layout->toolbar_id;
    g.tab_group = layout->tab_group;
    def.grid_top = layout->grid_top;
    g.col_count = std::clamp(layout->column_count, 0, grid_max_columns);
    for (int32_t c = 0; c < g.col_count; ++c) {
        g.col_kind[c] = layout->columns[c].kind;
        def.header_formats[c] = layout->columns[c].format;
    }
    set_browser_column_titles(table_id, def);
    copy_bounded(def.window_name, grid_title_size, g.sheet_title);
    g.col_left[0] = g.row_number_width;
    for (int32_t c = 0; c < g.col_count; ++c)
        g.col_left[c + 1] = g.col_left[c] + g.col_width[c];
    // The initial width fits every column unless that is wider than the screen allows.
    const int32_t width = g.col_left[g.col_count] + grid_scrollbar_width + 10;
    if (width < GetSystemMetrics(SM_CXSCREEN) - 100)
        g.win_w = width;
}

void set_grid_width_defaults(int32_t table_id)
{
    int32_t count = 0;
    const result_table_layout* layouts = result_table_layouts(&count);
    for (int32_t t = 0; t < count; ++t) {
        const result_table_layout& layout = layouts[t];
        if (table_id != 0 && layout.table_id != table_id)
            continue;
        grid_width_entry* row = nullptr;
        for (grid_width_entry& entry : grid_col_widths)
            if (entry.table_id == layout.table_id)
                row = &entry;
        for (grid_width_entry& entry : grid_col_widths) {
            if (row)
                break;
            if (entry.table_id == 0)
                row = &entry;
        }
        if (!row)
            return;  // the table is full: the defaults of 60 apply
        *row = {};
        row->table_id = layout.table_id;
        for (int32_t c = 0; c < grid_width_columns; ++c)
            row->widths[c] = c < layout.column_count ? layout.columns[c].factory_width : grid_default_col_width;
    }
}

result_grid_def* browser_table_for_id(int32_t table_id)
{
    auto found = tables.find(table_id);
    if (found != tables.end())
        return &found->second;
    if (!result_table_layout_of(table_id))
        return nullptr;
    result_grid_def& def = tables.emplace(table_id, result_grid_def{}).first->second;
    def.grid.win_x = def.grid.win_y = def.grid.win_w = def.grid.win_h = grid_unset_position;
    results_grid_def(table_id, def);
    def.window_name[0] = '\0';
    return &def;
}

void fill_result_tables_again()
{
    for (auto& [id, def] : tables) {
        const bool open = def.window_name[0] && open_browser_named(def.window_name);
        // An open browser keeps the definition it shows; the refresh of all sheets redoes it.
        if (!open)
            results_grid_def(id, def);
    }
}

result_grid_def* browser_table_for_title(const char* name)
{
    for (auto& [id, def] : tables)
        if (id != 12062 && std::strcmp(def.window_name, name) == 0)
            return &def;
    auto log = tables.find(12062);
    if (log != tables.end() && std::strcmp(log->second.window_name, name) == 0)
        return &log->second;
    return nullptr;
}

void set_browser_column_titles(int32_t table_id, result_grid_def& def)
{
    const result_table_layout* layout = result_table_layout_of(table_id);
    if (!layout)
        return;
    const int32_t code = global_params.fnd_concrete_code;
    for (int32_t c = 0; c < layout->column_count && c < grid_max_columns; ++c) {
        const result_column_layout& column = layout->columns[c];
        const char* format = def.header_formats[c] && c < def.grid.col_count ? def.header_formats[c] : column.format;
        // The codes that name the capacities without a reduction factor.
        if (is_code_symbol_column(table_id, c) && drops_phi(table_id, code) && std::strncmp(format, "Phi*", 4) == 0)
            format += 4;
        char unit[2 * unit_label_size + 2];
        unit_kind_label(column.title_unit, unit, sizeof unit);
        const char* args[1] = {unit};
        format_header(def.grid.header_text[c], result_header_width, format, args, 1);
    }
    if (HWND window = open_browser_named(def.window_name))
        refresh_browser_header_texts(window, def);
}

void retitle_result_tables()
{
    for (auto& [id, def] : tables)
        set_browser_column_titles(id, def);
}
