// A frame with an MDI client, model views and spreadsheets, and floors with points, for the
// floor point and floor plan tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/program/model_state.h"
#include "app/main_frame.h"
#include "floor/current_floor.h"
#include "platform/testing.h"
#include "sheets/grid_definitions.h"
#include "view/view_record.h"
#include "walls/wall_floor_joints.h"

namespace floor_test {

inline HWND client_window = nullptr;

inline LRESULT CALLBACK frame_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefFrameProc(window, client_window, message, wparam, lparam);
}

inline LRESULT CALLBACK child_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefMDIChildProc(window, message, wparam, lparam);
}

// A view record with its own point flags, each flag at the table's capacity.
struct test_view {
    view_record record{};
    std::vector<uint8_t> flags = std::vector<uint8_t>(floor_point_capacity + 1, 0);
    HWND window = nullptr;
};

class floor_windows_test : public model_state_test {
protected:
    plat_test_session session;
    std::vector<std::unique_ptr<test_view>> views;
    HWND view_toolbar = nullptr;
    HWND view_chooser = nullptr;

    void SetUp() override
    {
        model_state_test::SetUp();
        product_variant = 0;
        clear_wall_floor_joints();
        current_floor = -1;
        current_view = nullptr;
        WNDCLASS window_class = {};
        window_class.lpfnWndProc = frame_proc;
        window_class.lpszClassName = "VexaMainWin";
        RegisterClass(&window_class);
        window_class.lpfnWndProc = child_proc;
        window_class.lpszClassName = "Model View";
        RegisterClass(&window_class);
        window_class.lpszClassName = "Grid Window";
        RegisterClass(&window_class);
        main_window = CreateWindowEx(0, "VexaMainWin", "Kazmira", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800,
                                     600, nullptr, nullptr, nullptr, nullptr);
        CLIENTCREATESTRUCT create = {nullptr, 20000};
        client_window = CreateWindowEx(0, "MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE, 0, 40, 600, 400,
                                       main_window, nullptr, nullptr, &create);
        view_toolbar = CreateWindowEx(0, "Static", "", WS_CHILD | WS_VISIBLE, 0, 0, 600, 30, main_window,
                                      reinterpret_cast<HMENU>(841), nullptr, nullptr);
        view_chooser = CreateWindowEx(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 0, 0, 200, 200,
                                      view_toolbar, reinterpret_cast<HMENU>(847), nullptr, nullptr);
    }
    void TearDown() override
    {
        current_view = nullptr;
        main_window = nullptr;
        client_window = nullptr;
        clear_wall_floor_joints();
        model_state_test::TearDown();
    }

    HWND mdi_child(const char* class_name, const char* title)
    {
        MDICREATESTRUCT create = {class_name, title, nullptr, CW_USEDEFAULT, CW_USEDEFAULT, 300, 200, 0, 0};
        return reinterpret_cast<HWND>(SendMessage(client_window, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
    }
    test_view& open_view(int32_t floor)
    {
        views.push_back(std::make_unique<test_view>());
        test_view& view = *views.back();
        view.record.floor_index = floor;
        view.record.joint_selection = view.flags.data();
        view.window = mdi_child("Model View", "view");
        SetWindowLong(view.window, GWL_USERDATA, reinterpret_cast<LONG_PTR>(&view.record));
        return view;
    }
    // A spreadsheet of the table showing the floor, with a floor chooser listing every floor.
    HWND open_sheet(int32_t table_id, int32_t floor)
    {
        grid_definition_of(table_id)->floor_index = floor;
        HWND sheet = mdi_child("Grid Window", "sheet");
        SetWindowLong(sheet, GWL_USERDATA, table_id);
        HWND chooser = CreateWindowEx(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 0, 0, 200,
                                      200, sheet, reinterpret_cast<HMENU>(847), nullptr, nullptr);
        for (int32_t f = 0; f < floor_count; ++f)
            SendMessage(chooser, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(floor_plan_table[f]->label));
        SendMessage(chooser, CB_SETCURSEL, floor, 0);
        return sheet;
    }
    HWND active_child()
    {
        return reinterpret_cast<HWND>(SendMessage(client_window, WM_MDIGETACTIVE, 0, 0));
    }
    static std::vector<std::string> combo_items(HWND combo)
    {
        std::vector<std::string> items;
        const auto count = static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[128] = {};
            SendMessage(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            items.push_back(text);
        }
        return items;
    }

    // Floor `f` with the label and `points` points at x = 10 k, z = 0, labelled "P1".. and,
    // for a copy, linked row by row to the source's points.
    floor_plan& add_floor(const char* label, int32_t points, int32_t source = -1)
    {
        floor_plan* plan = create_floor_plan(nullptr);
        set_padded_text(plan->label, label, label_size - 1);
        plan->linked_floor = source;
        for (int32_t k = 0; k < points; ++k) {
            floor_point& point = plan->points[k];
            point.x = 10.0 * k;
            point.parent_link = source >= 0 ? k : -1;
            set_padded_text(point.label, ("P" + std::to_string(k + 1)).c_str(), label_size - 1);
        }
        plan->point_count = points;
        floor_plan_table[floor_count++] = plan;
        return *plan;
    }
};

}  // namespace floor_test
