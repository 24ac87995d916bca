// A frame with an MDI client for model view tests, over the foundation program's start-up state.
#pragma once

#include <gtest/gtest.h>

#include "core/frame_windows.h"
#include "platform/testing.h"
#include "platform/windows.h"
#include "resources/program_resources.h"
#include "tests/support/program/fnd_state.h"
#include "view/model_view_window.h"
#include "view/view_classes.h"
#include "view/view_helpers.h"
#include "view/view_record.h"

// The frame hands its commands to the active child, as the program's frame does for view commands.
inline LRESULT CALLBACK view_test_frame_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_COMMAND && mdi_client_window) {
        if (HWND child = active_mdi_child())
            return SendMessage(child, WM_COMMAND, wparam, lparam);
        return 0;
    }
    return DefFrameProc(window, mdi_client_window, message, wparam, lparam);
}

class view_window_test : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        register_program_resources();
        plat_set_screen_size(1280, 1024);
        ASSERT_NE(register_view_classes(0), 0);
        WNDCLASS frame_class = {};
        frame_class.lpfnWndProc = view_test_frame_proc;
        frame_class.lpszClassName = "View Test Frame";
        RegisterClass(&frame_class);
        frame = CreateWindowEx(0, "View Test Frame", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1000, 800, nullptr,
                               nullptr, GetModuleHandle(nullptr), nullptr);
        ASSERT_NE(frame, nullptr);
        CLIENTCREATESTRUCT client = {nullptr, 50000};
        mdi_client_window = CreateWindowEx(0, "MDICLIENT", "", WS_CHILD | WS_VISIBLE, 0, 0, 980, 740, frame, nullptr,
                                           GetModuleHandle(nullptr), &client);
        ASSERT_NE(mdi_client_window, nullptr);
        main_window = frame;
        middle_button_navigation = 1;
    }

    void TearDown() override
    {
        if (mdi_client_window)
            EnumChildWindows(mdi_client_window, [](HWND w, LPARAM) {
                if (GetParent(w) == mdi_client_window)
                    SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(w), 0);
                return TRUE;
            }, 0);
        plat_run_pending();
        main_window = nullptr;
        mdi_client_window = nullptr;
        fnd_state_test::TearDown();
    }

    // A model view of the given outer size at (x, y) of the MDI client.
    HWND open_view(int32_t x = 0, int32_t y = 0, int32_t width = 600, int32_t height = 400)
    {
        HWND view = CreateMDIWindow("Model View", "Model View", 0, x, y, width, height, mdi_client_window,
                                    GetModuleHandle(nullptr), 0);
        plat_run_pending();
        return view;
    }

    static HWND client_of(HWND view) { return GetDlgItem(view, view_client_control); }
    static view_record* record_of(HWND view) { return view_of_window(view); }

    void add_point(double x, double z)
    {
        fnd_point& p = fnd_points[fnd_point_count++];
        init_fnd_point(&p);
        p.x = x;
        p.z = z;
    }
    void add_beam(int32_t from, int32_t to)
    {
        fnd_beam& b = fnd_beams[fnd_beam_count++];
        init_fnd_member(&b);
        b.start_point = from;
        b.end_point = to;
        b.member_flags |= 2;
    }

    plat_test_session session;
    HWND frame = nullptr;
};
