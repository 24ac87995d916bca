// A frame window with an MDI client, the model tables as after start-up and the dialogs' own
// state at its start values, for driving the frame dialogs headless.
#pragma once

#include "tests/support/program/model_state.h"
#include "app/frame_dialogs.h"
#include "app/main_frame.h"
#include "core/product_variant.h"
#include "platform/testing.h"
#include "resources/program_resources.h"

#include <gtest/gtest.h>

#include <string>

class frame_dialog_test : public ::testing::Test {
protected:
    plat_test_session session;
    HWND saved_main = main_window;
    HWND saved_client = mdi_client_window;

    void SetUp() override
    {
        register_program_resources();
        restore_model_startup_state();
        reset_frame_dialog_state();
        main_window = CreateWindowEx(0, "Static", "Frame", WS_POPUP | WS_VISIBLE, 100, 50, 900, 700,
                                     nullptr, nullptr, GetModuleHandle(nullptr), nullptr);
        CLIENTCREATESTRUCT client = {};
        mdi_client_window = CreateWindowEx(0, "MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 900,
                                           700, main_window, nullptr, GetModuleHandle(nullptr), &client);
    }
    void TearDown() override
    {
        clear_diaphragm_reports();
        reset_frame_dialog_state();
        restore_model_startup_state();
        main_window = saved_main;
        mdi_client_window = saved_client;
    }
};

// Presses a dialog's button as a click would.
inline void press(HWND dialog, int id)
{
    SendMessage(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

inline std::string item_text(HWND dialog, int id)
{
    char text[256] = "";
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}
