// A model view with the frame's context toolbar built for it by its activation, optionally with a
// View Select bar, and the foundation combinations that the load list shows.
#pragma once

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "app/main_frame.h"
#include "app/toolbar_buttons.h"
#include "floor/floor_plans.h"
#include "model/fnd_definitions.h"
#include "tests/view/view_window_fixture.h"
#include "view/results_choice.h"
#include "view/view_extent.h"
#include "view/view_orientation.h"
#include "view/view_projection.h"

// `count` combinations "Comb A", "Comb B", ... of which the rows in `solved` have results.
inline void set_fnd_combinations(int32_t count, std::initializer_list<int32_t> solved)
{
    fnd_LC_count = count;
    for (int32_t row = 0; row < count; ++row) {
        init_fnd_load_combination(&fnd_LC_data[row]);
        std::snprintf(fnd_LC_data[row].label, sizeof fnd_LC_data[row].label, "Comb %c", 'A' + row);
        fnd_LC_data[row].solved = 0;
    }
    for (int32_t row : solved)
        fnd_LC_data[row].solved = 1;
}

class toolbar_view_test : public view_window_test {
protected:
    // Two points 10 apart along X with a point load of 10 in category DL on the first, in a
    // front elevation fitted to them; returns the picture pixel of the loaded point.
    std::pair<int, int> loaded_point_in_elevation()
    {
        add_point(0.0, 0.0);
        add_point(10.0, 0.0);
        add_fnd_point_load(0, 1, 'Y', -10.0);
        record->display_options.show_point_loads = 1;
        reset_view_elevation(record);
        view_model_extent(1, 1.0);
        double px = 0, py = 0;
        world_to_client(0.0, 0.0, 0.0, &px, &py);
        return {record->blit_x + static_cast<int>(std::lround(px)), record->blit_y + static_cast<int>(std::lround(py))};
    }
    // Rows y + 30 .. y + 70 below picture pixel (x, y) of the view with any of columns x - 1 .. x + 1
    // drawn: the shaft of an 80-pixel load arrow whose head is at (x, y).
    int arrow_rows_below(int x, int y) const
    {
        int rows = 0;
        for (int dy = 30; dy <= 70; ++dy) {
            bool any = false;
            for (int dx = -1; dx <= 1; ++dx)
                any = any || GetPixel(record->mem_dc, x + dx, y + dy) != 0xFFFFFF;
            rows += any ? 1 : 0;
        }
        return rows;
    }

    void SetUp() override
    {
        view_window_test::SetUp();
        init_toolbar_buttons();
        show_toolbars = 1;
        if (with_select_bar) {
            view_select_bar = CreateWindowEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 60, 30, 700, frame, nullptr,
                                             nullptr, nullptr);
            CreateWindowEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 30, 340, view_select_bar,
                           reinterpret_cast<HMENU>(846), nullptr, nullptr);
        }
        view = open_view();
        ASSERT_NE(view, nullptr);
        record = record_of(view);
        current_view = record;
        ASSERT_NE(view_toolbar, nullptr);
    }
    void TearDown() override
    {
        if (view_toolbar)
            DestroyWindow(view_toolbar);
        view_toolbar = results_toolbar = nullptr;
        if (view_select_bar)
            DestroyWindow(view_select_bar);
        view_select_bar = nullptr;
        clear_floor_plans();
        view_window_test::TearDown();
    }

    bool with_select_bar = false;
    HWND view = nullptr;
    view_record* record = nullptr;
};
