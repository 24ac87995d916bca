// Model views under a frame that carries the View Select bar (with its holder and selection
// toolbar) and a status bar, as the program's frame does.
#pragma once

#include <string>

#include "analysis/frame_solution_state.h"
#include "app/main_frame.h"
#include "app/toolbar_buttons.h"
#include "files/fnd_results_file.h"
#include "platform/commctrl.h"
#include "results/solution_flags.h"
#include "tests/view/view_window_fixture.h"
#include "view/view_projection.h"
#include "view/view_select_bar.h"

class selection_view_test : public view_window_test {
protected:
    void SetUp() override
    {
        view_window_test::SetUp();
        init_toolbar_buttons();
        HINSTANCE instance = GetModuleHandle(nullptr);
        view_select_bar = CreateWindowEx(0, "View Select", "", WS_CHILD | WS_VISIBLE, 0, 0, 40, 700, frame,
                                         reinterpret_cast<HMENU>(351), instance, nullptr);
        ASSERT_NE(view_select_bar, nullptr);
        ASSERT_NE(CreateWindowEx(0, "View Select", "", WS_CHILD | WS_VISIBLE, 0, 0, 40, 340, view_select_bar,
                                 reinterpret_cast<HMENU>(select_holder_control), instance, nullptr),
                  nullptr);
        status_bar = CreateStatusWindow(WS_CHILD | WS_VISIBLE, "", frame, 999);
        ASSERT_NE(status_bar, nullptr);
        int parts[3] = {400, 700, -1};
        SendMessage(status_bar, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(parts));
    }
    void TearDown() override
    {
        view_window_test::TearDown();
        view_select_bar = nullptr;
        status_bar = nullptr;
        fnd_results_available = 0;
        frame_solution_done = envelope_solution_done = 0;
        floor_solution_state = 0;
    }

    // A model view made active, with its selection toolbar as the activation leaves it.
    HWND open_active_view()
    {
        HWND view = open_view(0, 0, 640, 480);
        SendMessage(mdi_client_window, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(view), 0);
        plat_run_pending();
        if (!selection_toolbar())
            create_selection_toolbar(record_of(view));
        return view;
    }

    void command(int32_t id)
    {
        SendMessage(view_select_bar, WM_COMMAND, id, 0);
        plat_run_pending();
    }
    static bool pressed(int32_t id) { return SendMessage(selection_toolbar(), TB_ISBUTTONPRESSED, id, 0) != 0; }
    static bool hidden(int32_t id) { return SendMessage(selection_toolbar(), TB_ISBUTTONHIDDEN, id, 0) != 0; }

    static std::string status(int32_t part)
    {
        char text[300] = "";
        SendMessage(status_bar, SB_GETTEXT, part, reinterpret_cast<LPARAM>(text));
        return text;
    }

    // Client pixel of a plan point (x, z) of the current view.
    static POINT pixel_of(double x, double z)
    {
        double px, py;
        world_to_client(x, 0.0, z, &px, &py);
        return {static_cast<LONG>(px), static_cast<LONG>(py)};
    }
};
