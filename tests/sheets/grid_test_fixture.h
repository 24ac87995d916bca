// A frame with an MDI client, the drawing resources and the "Grid Window" class, for tests that
// open spreadsheets and drive them with keys, clicks and the wheel.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/drawing_resources.h"
#include "core/error_state.h"
#include "core/frame_windows.h"
#include "core/text_fields.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "platform/testing.h"
#include "resources/program_resources.h"
#include "settings/settings_values.h"
#include "sheets/grid_definitions.h"
#include "sheets/grid_window.h"
#include "sheets/sheet_cells.h"
#include "sheets/sheet_rows.h"
#include "sheets/spreadsheet_open.h"
#include "tests/support/program/fnd_state.h"

namespace grid_test {

inline LRESULT CALLBACK frame_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefFrameProc(window, mdi_client_window, message, wparam, lparam);
}

// Footing definitions "Footing 1" .. "Footing n" with their insertion defaults.
inline void add_footings(int32_t n)
{
    for (int32_t k = 0; k < n; ++k) {
        footing_def& f = fnd_footing_defs[fnd_footing_def_count++];
        init_footing(&f);
        std::snprintf(f.label, sizeof f.label, "Footing %d", k + 1);
        pad_text(f.label, 32);
        f.max_length = 10.0 * (k + 1);
    }
}

// Points "N1" .. "Nn" at x = 10 + k, z = 20 + k.
inline void add_points(int32_t n)
{
    for (int32_t k = 0; k < n; ++k) {
        fnd_point& p = fnd_points[fnd_point_count++];
        init_fnd_point(&p);
        std::snprintf(p.label, sizeof p.label, "N%d", k + 1);
        pad_text(p.label, 32);
        p.x = 10.0 + k;
        p.z = 20.0 + k;
    }
}

// The text an input sheet shows in a cell.
inline std::string input_cell(int32_t table, int32_t row, int32_t column)
{
    char text[200] = {};
    COLORREF colour = 0;
    int32_t name = 0;
    input_cell_texts(grid_definition_of(table), row, column, 0, text, &colour, &name);
    return text;
}

inline std::string trimmed(const char* text, int width = 32)
{
    std::string s(text, strnlen(text, width));
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

} // namespace grid_test

class grid_window_test : public fnd_state_test {
protected:
    plat_test_session session;

    void SetUp() override
    {
        fnd_state_test::SetUp();
        clear_grid_definitions();
        grid_row_height = grid_header_height = 18;
        auto_refresh = 1;
        app_closing = 0;
        register_program_resources();
        create_pens_brushes();
        create_fonts();
        load_bitmaps();
        WNDCLASS frame_class = {};
        frame_class.lpfnWndProc = grid_test::frame_proc;
        frame_class.lpszClassName = "Grid Test Frame";
        RegisterClass(&frame_class);
        ASSERT_TRUE(register_grid_window_class());
        main_window = CreateWindowEx(0, "Grid Test Frame", "Grundo", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1100, 800,
                                     nullptr, nullptr, nullptr, nullptr);
        CLIENTCREATESTRUCT create = {nullptr, 20000};
        mdi_client_window = CreateWindowEx(0, "MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 1000, 700,
                                           main_window, nullptr, nullptr, &create);
    }
    void TearDown() override
    {
        if (main_window)
            DestroyWindow(main_window);
        main_window = mdi_client_window = nullptr;
        free_bitmaps();
        delete_fonts();
        delete_pens_brushes();
        clear_grid_definitions();
        fnd_state_test::TearDown();
    }

public:
    // Opens the sheet and returns the window that is then active.
    HWND open(int32_t table_id)
    {
        open_spreadsheet(table_id, -1, -1, -1, -1);
        plat_run_pending();
        return active();
    }
    HWND active() const
    {
        return reinterpret_cast<HWND>(SendMessage(mdi_client_window, WM_MDIGETACTIVE, 0, 0));
    }
    static grid_def& def(int32_t table_id) { return *grid_definition_of(table_id); }
    static int32_t current_row(int32_t table_id) { return def(table_id).first_row + def(table_id).cur_row; }

    void press(int key, unsigned modifiers = 0)
    {
        plat_press_key(key, modifiers);
        plat_run_pending();
    }
    // Client point in the middle of a data cell of the window.
    static POINT cell_point(int32_t table_id, int32_t screen_row, int32_t column)
    {
        const grid_def& d = def(table_id);
        return {(d.col_left[column] + d.col_left[column + 1]) / 2, d.rows_top + screen_row * grid_row_height + grid_row_height / 2};
    }
    static std::string editor_text(HWND grid)
    {
        char text[200] = {};
        GetWindowText(GetDlgItem(grid, grid_editor_id), text, sizeof text);
        return text;
    }
};
