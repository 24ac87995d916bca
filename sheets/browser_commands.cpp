#include "sheets/browser_detail.h"
#include "sheets/browser_commands.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "app/help_launcher.h"
#include "analysis/frame_solution_state.h"
#include "app/main_frame.h"
#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "floor/floor_plans.h"
#include "model/fnd_definitions.h"
#include "model/frame_tables.h"
#include "platform/clipboard.h"
#include "platform/memory.h"
#include "reports/print_data.h"
#include "settings/grid_col_widths.h"
#include "settings/product_setup.h"
#include "settings/settings_values.h"
#include "model/undo_snapshots.h"
#include "results/result_sort.h"
#include "sheets/browser_dialogs.h"
#include "sheets/browser_view_selection.h"
#include "sheets/result_cells.h"
#include "sheets/browser_controls.h"
#include "sheets/browser_rows.h"
#include "sheets/grid_window.h"
#include "sheets/results_browser.h"

namespace {

void set_block_buttons(bool block)
{
    set_frame_button_state(5015, block);
    set_frame_button_state(132, block);
}

// Switches the presentation and reopens every browser under its new title, this table last so
// that it comes to the front.
void set_presentation(int32_t table_id, int32_t by_item)
{
    if (results_listed_by_item == by_item)
        return;
    // Sorted orders and ranks belong to one presentation: every sheet goes back to input order.
    sort_results_menu();
    results_listed_by_item = by_item;
    std::vector<HWND> windows;
    for (HWND child = mdi_client_window ? GetWindow(mdi_client_window, GW_CHILD) : nullptr; child;
         child = GetWindow(child, GW_HWNDNEXT)) {
        char name[32] = {};
        GetClassName(child, name, sizeof name);
        if (std::string_view(name) == "Browser Window")
            windows.push_back(child);
    }
    for (HWND child : windows) {
        const int32_t id = static_cast<int32_t>(GetWindowLongPtr(child, GWLP_USERDATA));
        SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(child), 0);
        if (id)
            open_results_browser(id, -1, -1, -1, -1);
    }
    if (HMENU menu = main_window ? GetMenu(main_window) : nullptr) {
        CheckMenuItem(menu, 226, MF_BYCOMMAND | (by_item ? MF_UNCHECKED : MF_CHECKED));
        CheckMenuItem(menu, 227, MF_BYCOMMAND | (by_item ? MF_CHECKED : MF_UNCHECKED));
    }
    open_results_browser(table_id, -1, -1, -1, -1);
}

// Tables that take a floor chosen in one of them.
void floor_siblings(int32_t table, int32_t* first, int32_t* last)
{
    static const int32_t ranges[][2] = {{12001, 12006}, {12011, 12014}, {12021, 12024}, {12031, 12034},
                                        {12041, 12043}, {12067, 12069}, {12121, 12126}};
    *first = *last = table;
    for (const auto& r : ranges) {
        // 12127 shares the selector of the reinforcement group but keeps its own floor.
        const int32_t top = r[0] == 12121 ? 12124 : r[1];
        if (table >= r[0] && table <= top) {
            *first = r[0];
            *last = r[1];
        }
    }
}

void refresh_with_flag(HWND window)
{
    browser_refresh_in_progress = 1;
    SendMessage(window, browser_reset_message, 0, 0);
    browser_refresh_in_progress = 0;
}

// Whether the copy starts with a header line: never, always, or as the user answers.
bool copy_headers()
{
    if (ask_about_headers == 0)
        return false;
    if (ask_about_headers != -1)
        return true;
    return MessageBox(mdi_client_window, "Include Column Headers?", "", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// The block, or the current cell without one, as TAB-separated lines with CR LF between them.
void copy_to_clipboard(HWND window, result_grid_def& def)
{
    if (!OpenClipboard(window))
        return;
    EmptyClipboard();
    const grid_def& g = def.grid;
    if (def.row_count < 1 || g.col_count < 1) {
        CloseClipboard();
        return;
    }
    int32_t row0 = g.first_row + g.cur_row, row1 = row0, col0 = g.cur_col, col1 = col0;
    if (g.block_row0 >= 0) {
        row0 = std::min(g.block_row0, g.block_row1);
        row1 = std::max(g.block_row0, g.block_row1);
        col0 = std::min(g.block_col0, g.block_col1);
        col1 = std::max(g.block_col0, g.block_col1);
    }
    row0 = std::clamp(row0, 0, def.row_count - 1);
    row1 = std::clamp(row1, 0, def.row_count - 1);
    col0 = std::clamp(col0, 0, g.col_count - 1);
    col1 = std::clamp(col1, 0, g.col_count - 1);
    std::string text;
    if (copy_headers()) {
        for (int32_t c = col0; c <= col1; ++c) {
            text += g.header_text[c];
            text += c < col1 ? "\t" : "\r\n";
        }
    }
    std::vector<result_cell> cells(static_cast<size_t>(g.col_count + 1));
    for (int32_t r = row0; r <= row1; ++r) {
        clear_result_row(cells.data(), g.col_count + 1);
        results_cell_dispatch(g.table_id, r, g.floor_index, cells.data());
        for (int32_t c = col0; c <= col1; ++c) {
            text += cells[static_cast<size_t>(c)].text;
            if (c < col1)
                text += '\t';
        }
        if (r < row1)
            text += "\r\n";
    }
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1002)) {
        if (char* bytes = static_cast<char*>(GlobalLock(memory))) {
            std::memcpy(bytes, text.c_str(), text.size() + 1);
            GlobalUnlock(memory);
            SetClipboardData(CF_TEXT, memory);
        } else {
            GlobalFree(memory);
        }
    }
    CloseClipboard();
}

// Back to the factory widths: the saved width row of the table is reset, the widths are read
// from it again, and the frame replaces this window by a new one of the table.
void reset_column_widths(HWND window, result_grid_def& def)
{
    grid_def& g = def.grid;
    set_grid_width_defaults(g.table_id);
    const grid_width_entry* saved = nullptr;
    for (const grid_width_entry& entry : grid_col_widths)
        if (entry.table_id == g.table_id)
            saved = &entry;
    for (int32_t c = 0; c < g.col_count; ++c) {
        const int32_t w = saved && c < grid_width_columns ? saved->widths[c] : grid_default_col_width;
        g.col_width[c] = w <= 0 ? grid_default_col_width : std::min(w, grid_max_saved_width);
        g.col_left[c + 1] = g.col_left[c] + g.col_width[c];
    }
    if (main_window)
        SendMessage(main_window, open_result_message, reinterpret_cast<WPARAM>(window), g.table_id);
}

// Solved combinations as the sort counts them: with results (foundation) or marked solved.
int32_t sortable_combinations()
{
    int32_t n = 0;
    if (product_variant == 3) {
        for (int32_t k = 0; k < fnd_LC_count; ++k)
            n += fnd_LC_data[k].solved != 0;
    } else {
        for (int32_t k = 0; LC_data && k < LC_count; ++k)
            n += LC_data[k].solved != 0;
    }
    return n;
}

// Sorts the table on its current column in the order the user chooses; the view then starts
// again at the first row whatever the answer.
void sort_on_current_column(HWND window, result_grid_def& def)
{
    grid_def& g = def.grid;
    if (product_variant == 0) {
        MessageBox(mdi_client_window, "Sorting for this spreadsheet is not yet available!", "", MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (results_listed_by_item && !envelope_solution_done && sortable_combinations() < 2) {
        const int answer = MessageBox(
            mdi_client_window,
            "Since the program is currently presenting results \"by item\" \nthey will be kept in their original item "
            "order. You've only \nsolved one combination so this in effect makes sorting not \navailable. If you wish "
            "to sort these results, you must change \nthe results presentation to \"by combination\".\n\nWould you "
            "like to change the results presentation to \n\"by combination\" now?",
            "", MB_YESNO | MB_ICONQUESTION);
        if (answer == IDYES) {
            set_presentation(g.table_id, 0);
            return;
        }
    }
    const int32_t kind = g.cur_col >= 0 && g.cur_col < g.col_count ? g.col_kind[g.cur_col] : 0;
    if (kind != result_kind_capacity && kind != result_kind_value && kind != result_kind_text &&
        kind != result_kind_unity) {
        MessageBox(mdi_client_window, "Sorry, you can't sort based on the information in this column!", "",
                   MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (g.block_row0 >= 0)
        set_block_buttons(false);
    g.block_row0 = g.block_col0 = g.block_row1 = g.block_col1 = -1;
    RECT r{};
    GetWindowRect(window, &r);
    sort_dialog_x = r.left + 100;
    sort_dialog_y = r.top + 60;
    if (results_sort_dialog(window, g.header_text[g.cur_col], kind)) {
        save_undo_state();
        HCURSOR cursor = SetCursor(LoadCursor(nullptr, IDC_WAIT));
        res_sort(g.table_id, g.cur_col);
        SetCursor(cursor);
    }
    browser_rows_build(g.table_id, g.floor_index);
    browser_lut_build(g.table_id, g.floor_index);
    g.first_row = g.cur_row = 0;
    SendMessage(window, browser_update_message, 0, 0);
    InvalidateRect(window, nullptr, FALSE);
}

// Find: the found row goes to the top, or onto the last full window when fewer rows follow.
void find_row(HWND window, result_grid_def& def)
{
    grid_def& g = def.grid;
    int32_t row = 0;
    if (!find_dialog(window, g.table_id, &row))
        return;
    const int32_t visible = std::max(1, g.visible_rows);
    g.first_row = row;
    if (def.row_count < visible + row)
        g.first_row = def.row_count - visible;
    if (g.first_row < 0)
        g.first_row = 0;
    g.cur_row = row - g.first_row;
    SendMessage(window, browser_update_message, 0, 0);
    InvalidateRect(window, nullptr, FALSE);
}

} // namespace

LRESULT browser_command(HWND window, result_grid_def& def, int32_t command)
{
    grid_def& g = def.grid;
    const int32_t last = def.row_count - 1;
    switch (command) {
    case 132:
        copy_to_clipboard(window, def);
        return 0;
    case 5009:
        if (last < 0)
            return 0;
        g.block_row0 = 0;
        g.block_col0 = 0;
        g.block_row1 = last;
        g.block_col1 = g.col_count - 1;
        set_block_buttons(true);
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case 5021:
        if (last < 0)
            return 0;
        g.lines_first = 0;
        g.lines_last = last;
        set_line_buttons(true);
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case 5014:
        if (g.lines_first >= 0)
            InvalidateRect(window, nullptr, FALSE);
        g.lines_first = g.lines_last = -1;
        set_line_buttons(false);
        return 0;
    case 5053:
        reset_column_widths(window, def);
        return 0;
    case 5020:
        show_help_topic(window, help_file_path, help_context_command, g.table_id);
        return 0;
    case 202:
        open_beam_detail(g.table_id, g.first_row + g.cur_row, -1);
        return 0;
    case 206:
        if (main_window)
            SendMessage(main_window, WM_COMMAND, 206, 0);
        return 0;
    case 5004:
        sort_on_current_column(window, def);
        return 0;
    case 5024:
        find_row(window, def);
        return 0;
    case 5050:
    case 5051:
        if (g.lines_first >= 0 && g.lines_last >= 0)
            select_rows_in_view(g.table_id, g.floor_index, g.lines_first, g.lines_last, command == 5050 ? 1 : 0);
        return 0;
    case 105:
    case 5501:
        print_data_first_line = g.lines_first;
        print_data_last_line = g.lines_last;
        print_data_table = g.table_id;
        print_data_dialog(window);
        return 0;
    case 5025:
    case 5031:
        browser_lut_free(def);
        if (command == 5025)
            exclude_rows_after(g.table_id, g.first_row + g.cur_row);
        else
            unexclude_table_results(g.table_id);
        browser_rows_build(g.table_id, g.floor_index);
        browser_lut_build(g.table_id, g.floor_index);
        SendMessage(window, browser_reset_message, 0, 0);
        return 0;
    case 226:
    case 227:
        set_presentation(g.table_id, command == 227 ? 1 : 0);
        return 0;
    default:
        return 0;
    }
}

void browser_selector_changed(HWND window, result_grid_def& def, HWND selector)
{
    const int32_t table = def.grid.table_id;
    const auto chosen = static_cast<int32_t>(SendMessage(selector, CB_GETCURSEL, 0, 0));
    if (chosen < 0)
        return;
    if (table >= 12056 && table <= 12058) {
        // Forces (0-2) and moments (3-6) have different column titles.
        const bool retitle = (def.force_component >= 3) != (chosen >= 3);
        def.force_component = chosen;
        if (retitle)
            set_browser_column_titles(table, def);
        refresh_with_flag(window);
        return;
    }
    const auto number = static_cast<int32_t>(SendMessage(selector, CB_GETITEMDATA, static_cast<WPARAM>(chosen), 0));
    int32_t floor = -1;
    for (int32_t f = 0; f < floor_count && floor < 0; ++f)
        if (floor_plan_table[f] && floor_plan_table[f]->level == number)
            floor = f;
    if (floor < 0 || floor == def.grid.floor_index)
        return;
    int32_t first = 0, last = 0;
    floor_siblings(table, &first, &last);
    for (int32_t id = first; id <= last; ++id)
        if (result_grid_def* sibling = browser_table_for_id(id))
            sibling->grid.floor_index = floor;
    def.grid.floor_index = floor;
    refresh_with_flag(window);
}
