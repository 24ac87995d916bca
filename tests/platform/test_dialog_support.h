// Shared by the dialog, button, static and property sheet tests: a test session with the test
// resources, an owner window, an edit-like "TestField" class, a recording dialog procedure and
// a loop that drives modeless dialogs as the program's main loop does.
#pragma once

#include "platform/testing.h"
#include "platform/property_sheet.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

void register_test_resources();

// What the recording procedures saw, in order: "kill <id>", "focus <id>" (TestField),
// "select <id>" (EM_SETSEL), "command <id> <code>", "help <id> <context>", "init".
std::vector<std::string>& dialog_events();

// What a test wants the recording dialog procedure to do.
struct dialog_probe {
    std::function<void(HWND)> on_init;
    INT_PTR init_result = TRUE;
    std::vector<int> ending_ids{IDOK, IDCANCEL};  // BN_CLICKED from these ends the dialog
    HBRUSH colour_brush = nullptr;                // answer to WM_CTLCOLOR* when set
    COLORREF text_colour = 0;
    std::vector<std::pair<UINT, int>> colour_requests;  // (message, control id)
    std::vector<DRAWITEMSTRUCT> drawn;
    std::vector<HELPINFO> help;
};

INT_PTR CALLBACK probe_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// Runs the queue through IsDialogMessage, as a modeless dialog's host loop does.
void pump_dialog(HWND dialog);

// The centre of a control in its own client coordinates.
POINT centre_of(HWND control);

class DialogTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    HWND owner = nullptr;
};
